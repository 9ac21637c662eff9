// Tests of the news pages: drawn headless with the recording context, a game
// in play while a test runs.
#pragma once

#include "game_folders.h"
#include "platform/headless/recording_context.h"

#include <cstdint>

class News_Page_Test : public Game_Folders_Test {
  protected:
    void TearDown() override;
    // The page (its command number) drawn on its own, its calls recorded.
    static Recording_Context Draw_Page(int32_t page);
};
