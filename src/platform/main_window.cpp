/*
 * Keeps a window being resized at or above its minimum size and in the minimum's proportions,
 * holding still the sides that are not moved.
 */
#include "platform/main_window.h"

#include "base/arithmetic.h"

Rect Adjust_Sizing_Rect(const Rect& proposed, SIZING_EDGE edge, const WINDOW_FRAME& frame) {
    const int32_t minWidth = PAGE_WIDTH + 2 * frame.edgeWidth;
    const int32_t minHeight = PAGE_HEIGHT + frame.captionAndMenu + 2 * frame.edgeHeight;
    const bool bHeightDrives = edge == SIZE_TOP || edge == SIZE_BOTTOM;
    int32_t width = 0;
    int32_t height = 0;
    if (bHeightDrives) {
        height = Max(proposed.Height(), minHeight);
        // Only the driving side is clamped; the other, scaled from it, then meets its minimum too.
        // With edges of 4 and captionAndMenu 40 the minimum is 644 x 486, so height 972 gives
        // width 1288.
        width = Mul_Div(height, minWidth, minHeight);
    } else {
        width = Max(proposed.Width(), minWidth);
        height = Mul_Div(width, minHeight, minWidth);
    }
    const bool bMoveLeft = edge == SIZE_LEFT || edge == SIZE_TOP_LEFT || edge == SIZE_BOTTOM_LEFT;
    const bool bMoveTop = edge == SIZE_TOP || edge == SIZE_TOP_LEFT || edge == SIZE_TOP_RIGHT;
    Rect r = proposed;
    if (bMoveLeft) {
        r.left = r.right - width;
    } else {
        r.right = r.left + width;
    }
    if (bMoveTop) {
        r.top = r.bottom - height;
    } else {
        r.bottom = r.top + height;
    }
    return r;
}
