/*
 * Scales lengths from a design grid to pixels, and keeps a stack of font and colour pairs so that
 * nested drawing code can change both and put them back.
 */
#include "platform/draw_context.h"

#include "base/arithmetic.h"

int32_t Scale_To_Size(int32_t v, int32_t gridSize, int32_t size) {
    return size == gridSize ? v : Mul_Div(v, size, gridSize);
}

Rect Scale_Rect(const Rect& r, int32_t gridWidth, int32_t gridHeight, int32_t width, int32_t height) {
    return {Scale_To_Size(r.left, gridWidth, width), Scale_To_Size(r.top, gridHeight, height),
            Scale_To_Size(r.right, gridWidth, width), Scale_To_Size(r.bottom, gridHeight, height)};
}

void Draw_Context::Save_State() {
    m_Saved.push_back({m_nFont, m_TextColour});
}

void Draw_Context::Restore_State() {
    // A restore without a matching save leaves font and colour as they are.
    if (m_Saved.empty()) return;
    m_nFont = m_Saved.back().nFont;
    m_TextColour = m_Saved.back().textColour;
    m_Saved.pop_back();
}
