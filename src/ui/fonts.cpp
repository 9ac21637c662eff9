/*
 * Scales the program fonts to the main window and hands them out by number. The first Get_Font
 * computes every height and passes them to the platform; later calls just count uses. A count
 * falling to 0 frees nothing: the fonts last until Free_All_Fonts, which a change of window size
 * also calls before making them anew.
 */
#include "ui/fonts.h"

#include "platform/error_log.h"
#include "platform/fonts.h"
#include "platform/messages.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "ui/back_buffer.h"
#include "ui/pictures.h"

#include <array>

namespace {

struct FONT_STATE {
    bool bExist = false;
    std::array<int, NUM_PROGRAM_FONTS> useCounts{};
    int32_t windowWidth = 0; // the main window's outer size at the last creation
    int32_t windowHeight = 0;
};
FONT_STATE g_Fonts;

void Create_Fonts() {
    const Rect window = Platform().Main_Window_Rect();
    g_Fonts.windowWidth = window.Width();
    g_Fonts.windowHeight = window.Height();
    std::array<int32_t, NUM_PROGRAM_FONTS> heights{};
    for (int i = 0; i < NUM_PROGRAM_FONTS; ++i) {
        const int32_t base = PROGRAM_FONTS[i].baseHeight;
        // Multiplying before the integer division matters: dividing first would cut the scale down
        // to a whole number.
        heights[i] = g_Fonts.windowWidth < g_Fonts.windowHeight ? base * g_Fonts.windowWidth / PAGE_WIDTH
                                                                : base * g_Fonts.windowHeight / PAGE_HEIGHT;
    }
    Set_Program_Font_Heights(heights);
    Platform().Fonts_Changed();
    g_Fonts.bExist = true;
}

} // namespace

int Get_Font(int nFont) {
    if (!Valid_Font(nFont)) return FONT_NONE;
    if (!g_Fonts.bExist) Create_Fonts();
    ++g_Fonts.useCounts[nFont];
    return nFont;
}

void Release_Font(int nFont) {
    if (!g_Fonts.bExist || !Valid_Font(nFont)) return;
    if (g_Fonts.useCounts[nFont] == 0) {
        Show_Message("Font Error", "Trying to free a font more times than it has been allocated.");
        return;
    }
    --g_Fonts.useCounts[nFont];
}

int Free_All_Fonts() {
    if (!g_Fonts.bExist) return 0;
    for (int& count : g_Fonts.useCounts) {
        // A count above 0 is logged but does not stop the freeing.
        if (count != 0) Log_Error("Trying to free a font I think is in use.");
        count = 0;
    }
    Platform().Fonts_Changed();
    g_Fonts.bExist = false;
    return 1;
}

bool Fonts_Exist() {
    return g_Fonts.bExist;
}

void Rebuild_For_Window_Size() {
    const Rect window = Platform().Main_Window_Rect();
    // A window exactly the page's size passes; a smaller one keeps the present fonts, pictures and
    // buffer.
    if (window.Height() <= PAGE_HEIGHT - 1 || window.Width() < PAGE_WIDTH) return;
    if (window.Width() == g_Fonts.windowWidth && window.Height() == g_Fonts.windowHeight) return;
    // Pictures go too, because the size a JPEG is decoded at depends on the client area.
    Clear_Picture_Caches();
    Free_All_Fonts();
    Destroy_Back_Buffer();
    Create_Back_Buffer();
    Create_Fonts();
}
