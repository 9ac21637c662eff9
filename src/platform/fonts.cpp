/*
 * Keeps the current pixel height of each program font and one smoothing flag in file-level state.
 * The heights start as a copy of the table's base heights, so lookups work before anything sets
 * them.
 */
#include "platform/fonts.h"

namespace {

constexpr std::array<int32_t, NUM_PROGRAM_FONTS> Base_Heights() {
    std::array<int32_t, NUM_PROGRAM_FONTS> heights{};
    for (int i = 0; i < NUM_PROGRAM_FONTS; ++i) heights[i] = PROGRAM_FONTS[i].baseHeight;
    return heights;
}

std::array<int32_t, NUM_PROGRAM_FONTS> g_Heights = Base_Heights();
bool g_bSmoothing = true;

} // namespace

int32_t Program_Font_Height(int nFont) {
    return Valid_Font(nFont) ? g_Heights[nFont] : 0;
}

void Set_Program_Font_Heights(const std::array<int32_t, NUM_PROGRAM_FONTS>& heights) {
    g_Heights = heights;
}

bool Font_Smoothing() {
    return g_bSmoothing;
}
void Set_Font_Smoothing(bool bOn) {
    g_bSmoothing = bOn;
}
