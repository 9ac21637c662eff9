/*
 * Keeps font and text colour on a stack; restoring with nothing saved changes nothing.
 */
#include "platform/draw_context.h"

void Draw_Context::Save_State() {
    m_Saved.push_back({m_nFont, m_TextColour});
}

void Draw_Context::Restore_State() {
    if (m_Saved.empty()) return;
    m_nFont = m_Saved.back().nFont;
    m_TextColour = m_Saved.back().textColour;
    m_Saved.pop_back();
}
