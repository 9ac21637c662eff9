/*
 * Maps the fixed page onto the current client area and passes drawing, repaint and cursor requests
 * on. Every conversion reads the one stored client size, so it must be updated before painting or
 * hit testing relies on it. Drawing goes to the caller's context, invalidation and the cursor to
 * the installed back end.
 */
#include "platform/page.h"

#include "platform/platform.h"

namespace {

int32_t g_ClientWidth = PAGE_WIDTH;
int32_t g_ClientHeight = PAGE_HEIGHT;

} // namespace

int32_t Client_Width() {
    return g_ClientWidth;
}
int32_t Client_Height() {
    return g_ClientHeight;
}

// Only stores the size; a repaint has to be asked for separately.
void Set_Client_Size(int32_t width, int32_t height) {
    g_ClientWidth = width;
    g_ClientHeight = height;
}

int32_t Page_To_Client_X(int32_t x) {
    // On a client 1272 wide, page x 100 becomes 200.
    return Scale_To_Size(x, PAGE_WIDTH, g_ClientWidth);
}
int32_t Page_To_Client_Y(int32_t y) {
    return Scale_To_Size(y, PAGE_HEIGHT, g_ClientHeight);
}
int32_t Client_To_Page_X(int32_t x) {
    return Scale_To_Size(x, g_ClientWidth, PAGE_WIDTH);
}
int32_t Client_To_Page_Y(int32_t y) {
    return Scale_To_Size(y, g_ClientHeight, PAGE_HEIGHT);
}

Rect Page_Rect_To_Client(const Rect& r) {
    return Scale_Rect(r, PAGE_WIDTH, PAGE_HEIGHT, g_ClientWidth, g_ClientHeight);
}

void Draw_Page_Text(Draw_Context& dc, std::string_view text, const Rect& pageBox, uint32_t format) {
    dc.Draw_Text(text, Page_Rect_To_Client(pageBox), format);
}

void Fill_Page_Rectangle(Draw_Context& dc, const Rect& pageRect, Colour colour) {
    dc.Fill_Rect(Page_Rect_To_Client(pageRect), colour);
}

// The width is passed on unscaled, so a frame keeps its pixel thickness at any client size.
void Frame_Page_Rectangle(Draw_Context& dc, const Rect& pageRect, Colour colour, int32_t width) {
    dc.Frame_Rect(Page_Rect_To_Client(pageRect), colour, width);
}

void Draw_Page_Line(Draw_Context& dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Colour colour,
                    int32_t width) {
    dc.Draw_Line(Page_To_Client_X(x1), Page_To_Client_Y(y1), Page_To_Client_X(x2), Page_To_Client_Y(y2),
                 colour, width);
}

void Invalidate_Page_Rect(const Rect& pageRect) {
    Platform().Invalidate(Page_Rect_To_Client(pageRect));
}

void Invalidate_Client() {
    Platform().Invalidate(Rect{0, 0, g_ClientWidth, g_ClientHeight});
}

void Set_Cursor_Kind(int kind) {
    Platform().Set_Cursor(kind);
}

const HOT_SPOT* Find_Hot_Spot(std::span<const HOT_SPOT> spots, int32_t clientX, int32_t clientY) {
    const int32_t x = Client_To_Page_X(clientX);
    const int32_t y = Client_To_Page_Y(clientY);
    for (const HOT_SPOT& spot : spots) {
        // Where spots overlap the earlier one wins. The result points into the caller's array and
        // lives only as long as that does.
        if (spot.rect.Contains(x, y)) return &spot;
    }
    return nullptr;
}
