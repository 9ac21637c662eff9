// The page the window shows until the game's start-up takes over: the
// program's title over a football field, drawn through the page context.
#pragma once

#include "platform/main_window.h"

class Title_Page : public Main_Window_Handler {
  public:
    void Command(int32_t command) override;
    void Paint(Draw_Context& windowDc) override;
    void Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY) override;
    void Size_Changed() override;
};

// Draws the page at page coordinates.
void Draw_Title_Page(Draw_Context& dc);
