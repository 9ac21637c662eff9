/*
 * Paints a title screen and answers the window's command, mouse and resize events while it is
 * shown. Painting goes through the shared back buffer when there is one and straight to the window
 * otherwise. The picture is laid down from back to front: colour gradient, gold frame, title
 * texts, football field, version line. Positions are fixed page coordinates, and the mouse is
 * tested against a hot spot over the title.
 */
#include "title_page.h"

#include "database/arithmetic.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "shell/back_buffer.h"
#include "shell/fonts.h"
#include "shell/sound.h"
#include "shell/text_drawing.h"

#include <cstdio>

namespace {

constexpr int32_t EXIT_COMMAND = 40007;
constexpr int32_t TITLE_SPOT = 1;
constexpr HOT_SPOT HOT_SPOTS[] = {{{40, 50, 596, 130}, TITLE_SPOT, CURSOR_132}};

constexpr Colour SKY_TOP{14, 28, 72};
constexpr Colour SKY_BOTTOM{96, 26, 30};
constexpr Colour GOLD{255, 204, 51};
constexpr Colour FIELD{38, 118, 48};
constexpr Colour END_ZONE{24, 84, 34};
constexpr Colour CHALK{235, 240, 230};

constexpr Rect FIELD_RECT{48, 196, 588, 380};
constexpr int32_t END_ZONE_WIDTH = 45;
constexpr int32_t FIELD_YARDS = 100;
constexpr int32_t HASH_LENGTH = 4;

// Moves from a to b in proportion to step: from 14 to 96, halfway gives 55. The difference is a
// signed int, so a channel that gets darker works too.
uint8_t Blend(uint8_t a, uint8_t b, int32_t step, int32_t steps) {
    return static_cast<uint8_t>(a + Mul_Div(b - a, step, steps));
}

// A line every five yards, a number every ten, hash marks every yard.
void Draw_Field(Draw_Context& dc) {
    Fill_Page_Rectangle(dc, FIELD_RECT, FIELD);
    const Rect leftZone{FIELD_RECT.left, FIELD_RECT.top, FIELD_RECT.left + END_ZONE_WIDTH, FIELD_RECT.bottom};
    const Rect rightZone{FIELD_RECT.right - END_ZONE_WIDTH, FIELD_RECT.top, FIELD_RECT.right,
                         FIELD_RECT.bottom};
    Fill_Page_Rectangle(dc, leftZone, END_ZONE);
    Fill_Page_Rectangle(dc, rightZone, END_ZONE);
    const int32_t left = FIELD_RECT.left + END_ZONE_WIDTH;
    // The playing field between the end zones is 540 - 90 = 450 wide, so a yard is 4.5 units and
    // the 50-yard line falls at 93 + 225 = 318, the middle of the field.
    const int32_t width = FIELD_RECT.Width() - 2 * END_ZONE_WIDTH;
    const int32_t upperHash = FIELD_RECT.top + FIELD_RECT.Height() / 3;
    const int32_t lowerHash = FIELD_RECT.bottom - FIELD_RECT.Height() / 3;
    dc.Select_Font(2);
    dc.Set_Text_Colour(CHALK);
    // The upper bound is included so that both goal lines, 0 and 100, are drawn.
    for (int32_t yard = 0; yard <= FIELD_YARDS; ++yard) {
        const int32_t x = left + Mul_Div(width, yard, FIELD_YARDS);
        // Yards between the five-yard lines get only two short hash marks, both pointing towards
        // the middle of the field, and skip the rest of the loop.
        if (yard % 5 != 0) {
            Draw_Page_Line(dc, x, upperHash, x, upperHash + HASH_LENGTH, CHALK, 1);
            Draw_Page_Line(dc, x, lowerHash - HASH_LENGTH, x, lowerHash, CHALK, 1);
            continue;
        }
        // The goal lines and midfield, at 0, 50 and 100, are drawn two wide and the other lines
        // one.
        Draw_Page_Line(dc, x, FIELD_RECT.top + 2, x, FIELD_RECT.bottom - 2, CHALK, yard % 50 == 0 ? 2 : 1);
        // Numbers count up to 50 and down again, so yard 70 is labelled 30. Both goal lines come
        // out as 0 and get no label.
        const int32_t number = yard <= 50 ? yard : FIELD_YARDS - yard;
        if (yard % 10 != 0 || number == 0) continue;
        char label[8];
        std::snprintf(label, sizeof label, "%d", number);
        Draw_Page_Text(dc, label, {x - 20, FIELD_RECT.bottom - 34, x + 20, FIELD_RECT.bottom - 16},
                       TEXT_CENTRE | TEXT_SINGLE_LINE);
        Draw_Page_Text(dc, label, {x - 20, FIELD_RECT.top + 16, x + 20, FIELD_RECT.top + 34},
                       TEXT_CENTRE | TEXT_SINGLE_LINE);
    }
    // The frame comes after the fills and yard lines so that they can't paint over it.
    Frame_Page_Rectangle(dc, FIELD_RECT, CHALK, 2);
    dc.Select_Font(4);
    for (const Rect& zone : {leftZone, rightZone}) {
        // The line breaks stack the letters down the end zone, which is why TEXT_SINGLE_LINE is
        // not passed here.
        Draw_Shadowed_Text(dc, "B\nR\nI\nX\nO", GOLD, zone, TEXT_CENTRE | TEXT_VCENTRE);
    }
}

} // namespace

void Draw_Title_Page(Draw_Context& dc) {
    constexpr int32_t BAND = 2;
    // Each two-unit band has one colour. Since y stays below PAGE_HEIGHT, the last band stops just
    // short of SKY_BOTTOM.
    for (int32_t y = 0; y < PAGE_HEIGHT; y += BAND) {
        const Colour c{Blend(SKY_TOP.red, SKY_BOTTOM.red, y, PAGE_HEIGHT),
                       Blend(SKY_TOP.green, SKY_BOTTOM.green, y, PAGE_HEIGHT),
                       Blend(SKY_TOP.blue, SKY_BOTTOM.blue, y, PAGE_HEIGHT)};
        Fill_Page_Rectangle(dc, {0, y, PAGE_WIDTH, y + BAND}, c);
    }
    Frame_Page_Rectangle(dc, {6, 6, PAGE_WIDTH - 6, PAGE_HEIGHT - 6}, GOLD, 2);
    dc.Select_Font(6);
    Draw_Shadowed_Text(dc, "Football Brixo 2003", GOLD, {40, 50, 596, 110},
                       TEXT_CENTRE | TEXT_VCENTRE | TEXT_SINGLE_LINE);
    dc.Select_Font(3);
    Draw_Highlight_Text(dc, "Professional football management", {40, 112, 596, 140},
                        TEXT_CENTRE | TEXT_VCENTRE | TEXT_SINGLE_LINE);
    dc.Set_Text_Colour(CHALK);
    Fit_Page_Text(dc, {40, 146, 596, 186}, "General manager and owner: build a champion, season after season",
                  TEXT_CENTRE | TEXT_SINGLE_LINE, 2);
    Draw_Field(dc);
    // Draw_Field leaves its own font selected, so the version line has to choose its font again.
    dc.Select_Font(0);
    Draw_Coloured_Page_Text(dc, "Version 2.1.9.8", CHALK, {40, 396, 596, 412},
                            TEXT_CENTRE | TEXT_SINGLE_LINE);
}

void Title_Page::Command(int32_t command) {
    // The close request is made only for the exit command, and the program quits only if it
    // returns true.
    if (command == EXIT_COMMAND && Close_Requested()) Platform().Quit(0);
}

void Title_Page::Paint(Draw_Context& windowDc) {
    if (!Has_Back_Buffer()) Create_Back_Buffer();
    Draw_Context* pBuffer = Acquire_Back_Buffer();
    // Without a buffer the page is drawn directly on the window. Release is called only when a
    // buffer was acquired, so the two calls stay paired.
    Draw_Title_Page(pBuffer ? *pBuffer : windowDc);
    if (pBuffer) Release_Back_Buffer();
}

void Title_Page::Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY) {
    // The result is null outside the hot spot, so both uses below test it first. Moving off the
    // title brings back the arrow, and a left click on it plays a sound.
    const HOT_SPOT* pSpot = Find_Hot_Spot(HOT_SPOTS, clientX, clientY);
    if (event == MOUSE_MOVE) Set_Cursor_Kind(pSpot ? pSpot->cursor : CURSOR_ARROW);
    if (event == MOUSE_LEFT_CLICK && pSpot && pSpot->id == TITLE_SPOT) Play_Sound("button.wav");
}

void Title_Page::Size_Changed() {
    // The rebuild for the new size comes before the redraw, so the page is not repainted with what
    // was made for the old size.
    Rebuild_For_Window_Size();
    Redraw_Main_Window();
}
