// The Brixo Hall Of Fame page: the ten best general managers of one
// difficulty level from the permanent file, with the four level buttons, and
// under them the career of the user's best team when its level is shown.
#pragma once

#include "platform/draw_context.h"

#include <cstdint>

void Draw_Fame_Page(Draw_Context& dc);

// The level buttons (page coordinates): a click shows that level's list
// (setting 24); true when it was on a button.
bool Fame_Page_Click(int32_t x, int32_t y);
int Fame_Page_Cursor(int32_t x, int32_t y);
