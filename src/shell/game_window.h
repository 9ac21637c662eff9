// The game's main window: menu 101, accelerator table 101, and the news page
// of setting 26 drawn through the back buffer with the pages' hot spots.
#pragma once

#include "platform/main_window.h"

class Game_Window : public Main_Window_Handler {
  public:
    void Command(int32_t command) override;
    void Paint(Draw_Context& windowDc) override;
    void Mouse(MOUSE_EVENT event, int32_t clientX, int32_t clientY) override;
    bool Close_Requested() override;
    void Size_Changed() override;
    void Posted_Message(int32_t message) override;
};

Game_Window& The_Game_Window();

// Creates the window titled "Football Brixo" at the rectangle stored in the
// permanent file, or maximised.
bool Create_Game_Window();
