/*
 * Draws one news page into a recording context and ends the game in play after each test.
 */
#include "news_page_test.h"

#include "game/game_state.h"
#include "news/news_page.h"
#include "platform/page.h"

void News_Page_Test::TearDown() {
    Set_Game_In_Play(false);
    Game_Folders_Test::TearDown();
}

Recording_Context News_Page_Test::Draw_Page(int32_t page) {
    Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
    Draw_News_Page(dc, page);
    return dc;
}
