/*
 * Text drawing comes in two kinds here. The fitting functions turn their box into client
 * coordinates and share one loop that measures the text in ever smaller fonts, then draws it once.
 * The shadowed and coloured ones draw at the size already selected, and differ in whether the
 * shadow's offset is in pixels or page units and in whose colour goes on top.
 */
#include "ui/text_drawing.h"

#include "platform/fonts.h"
#include "platform/page.h"
#include "ui/fonts.h"

#include <array>

namespace {

constexpr std::array<int, 5> FIT_ORDER = {9, 3, 2, 1, 0};
constexpr std::size_t DEFAULT_FIT_START = 1; // font 3

// Returns a place in FIT_ORDER, not a font number: font 2 gives 2, but font 9 gives 0.
std::size_t Fit_Start(int startFont) {
    for (std::size_t i = 0; i < FIT_ORDER.size(); ++i) {
        if (FIT_ORDER[i] == startFont) return i;
    }
    return DEFAULT_FIT_START;
}

} // namespace

int Fit_Text(Draw_Context& dc, const Rect& box, std::string_view text, uint32_t format, int startFont) {
    dc.Save_State();
    int nFont = FONT_NONE;
    Rect measured;
    for (std::size_t i = Fit_Start(startFont); i < FIT_ORDER.size(); ++i) {
        // Each rejected font is released before the next is taken, so one font at most is held;
        // the last is released after drawing.
        if (nFont != FONT_NONE) Release_Font(nFont);
        nFont = Get_Font(FIT_ORDER[i]);
        dc.Select_Font(nFont);
        measured = dc.Measure_Text(text, box, format);
        if (measured.right <= box.right && measured.bottom <= box.bottom) break;
    }
    // Only spare room is shared out: a text 60 wide in a box 100 wide moves 20 to the right, while
    // one that is too wide stays where it was measured.
    if (box.Width() > measured.Width()) measured = measured.Moved((box.Width() - measured.Width()) / 2, 0);
    if (box.Height() > measured.Height())
        measured = measured.Moved(0, (box.Height() - measured.Height()) / 2);
    dc.Draw_Text(text, measured, format);
    Release_Font(nFont);
    dc.Restore_State();
    return nFont;
}

int Fit_Text_In_Control(const Dialog& dialog, Draw_Context& dc, int32_t control, std::string_view text,
                        uint32_t format, int startFont) {
    return Fit_Text(dc, dialog.Control_Rect(control), text, format, startFont);
}

int Fit_Page_Text(Draw_Context& dc, const Rect& pageBox, std::string_view text, uint32_t format,
                  int startFont) {
    return Fit_Text(dc, Page_Rect_To_Client(pageBox), text, format, startFont);
}

void Draw_Shadowed_Page_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format) {
    const Rect box = Page_Rect_To_Client(pageBox);
    const Colour colour = dc.Text_Colour();
    dc.Set_Text_Colour(BLACK);
    // The offset is added after the conversion to client coordinates, so it is one pixel at
    // whatever scale the page has.
    dc.Draw_Text(text, box.Moved(1, 1), format);
    dc.Set_Text_Colour(colour);
    dc.Draw_Text(text, box, format);
}

void Draw_Shadowed_Text(Draw_Context& dc, std::string_view text, Colour colour, const Rect& pageBox,
                        uint32_t format) {
    dc.Set_Text_Colour(BLACK);
    Draw_Page_Text(dc, text, pageBox.Moved(1, 1), format);
    // The context keeps this colour afterwards; a caller that needs its old one must set it again.
    dc.Set_Text_Colour(colour);
    Draw_Page_Text(dc, text, pageBox, format);
}

void Draw_Highlight_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format) {
    Draw_Shadowed_Text(dc, text, HIGHLIGHT_TEXT, pageBox, format);
}

void Draw_Coloured_Page_Text(Draw_Context& dc, std::string_view text, Colour colour, const Rect& pageBox,
                             uint32_t format) {
    dc.Set_Text_Colour(colour);
    Draw_Page_Text(dc, text, pageBox, format);
}
