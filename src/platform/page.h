// The news page: a fixed 636 x 438 page drawn into the main window's client
// area, each axis scaled on its own. Pages draw at page coordinates through
// these helpers; a client of exactly the page's size draws one to one.
#pragma once

#include "platform/draw_context.h"

#include <cstdint>
#include <span>
#include <string_view>

inline constexpr int32_t PAGE_WIDTH = 636;
inline constexpr int32_t PAGE_HEIGHT = 438;

// The client area's size in pixels (set by the back end as the window changes).
int32_t Client_Width();
int32_t Client_Height();
void Set_Client_Size(int32_t width, int32_t height);

int32_t Page_To_Client_X(int32_t x);
int32_t Page_To_Client_Y(int32_t y);
int32_t Client_To_Page_X(int32_t x);
int32_t Client_To_Page_Y(int32_t y);
Rect Page_Rect_To_Client(const Rect& pageRect);

// Text in the context's selected font and colour, the box in page units.
void Draw_Page_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format);
void Fill_Page_Rectangle(Draw_Context& dc, const Rect& pageRect, Colour colour);
void Frame_Page_Rectangle(Draw_Context& dc, const Rect& pageRect, Colour colour, int32_t width);
void Draw_Page_Line(Draw_Context& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                    int32_t width);

// Asks for a repaint of part of the page (page units) or of the whole client.
void Invalidate_Page_Rect(const Rect& pageRect);
void Invalidate_Client();

// Cursor kinds over the page (setting 95): the arrow, the three program
// cursors 130..132 and the hourglass.
enum CURSOR_KIND : int {
    CURSOR_ARROW = 0,
    CURSOR_130 = 1,
    CURSOR_131 = 2,
    CURSOR_132 = 3,
    CURSOR_HOURGLASS = 4
};
void Set_Cursor_Kind(int kind);

// Mouse events on the client area, in client pixels.
enum MOUSE_EVENT : int { MOUSE_MOVE, MOUSE_LEFT_CLICK, MOUSE_LEFT_DOUBLE_CLICK, MOUSE_RIGHT_CLICK };

// A hot spot of a page: a page rectangle, what it stands for and the cursor
// shown over it.
struct HOT_SPOT {
    Rect rect;
    int32_t id;
    int cursor = CURSOR_ARROW;
};

// The first hot spot holding the client point, or nullptr.
const HOT_SPOT* Find_Hot_Spot(std::span<const HOT_SPOT> spots, int32_t clientX, int32_t clientY);
