// Tests that drive the desktop's main window headless: the database league
// with its standings, the hall-of-fame file, the window created and connected
// to the season driver as the program connects it, a game in play.
#pragma once

#include "game_folders.h"
#include "platform/headless/headless_platform.h"

class Main_Window_Test : public Game_Folders_Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    static Headless_Platform& P();
};
