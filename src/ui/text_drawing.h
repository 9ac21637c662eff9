// Text on pages and in dialogs: text that shrinks to fit its box, shadowed
// and coloured text. Boxes named page... are in page units (platform/page.h),
// the others in the context's pixels.
#pragma once

#include "platform/dialog.h"
#include "platform/draw_context.h"

#include <string_view>

inline constexpr Colour HIGHLIGHT_TEXT{255, 255, 191};

// Draws the text in the largest of the fonts 9, 3, 2, 1, 0 (from startFont's
// place in that order; font 3 when it is not there) that fits the box, font 0
// when none does, centred in the box; returns the font used.
int Fit_Text(Draw_Context& dc, const Rect& box, std::string_view text, uint32_t format, int startFont);
int Fit_Text_In_Control(const Dialog& dialog, Draw_Context& dc, int32_t control, std::string_view text,
                        uint32_t format, int startFont);
int Fit_Page_Text(Draw_Context& dc, const Rect& pageBox, std::string_view text, uint32_t format,
                  int startFont);

// Black one pixel right and down, then the context's text colour on top.
void Draw_Shadowed_Page_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format);
// Black one page unit right and down, then the colour on top.
void Draw_Shadowed_Text(Draw_Context& dc, std::string_view text, Colour colour, const Rect& pageBox,
                        uint32_t format);
void Draw_Highlight_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format);
void Draw_Coloured_Page_Text(Draw_Context& dc, std::string_view text, Colour colour, const Rect& pageBox,
                             uint32_t format);
