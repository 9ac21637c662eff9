#include "database/league_structure.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "main_window_test.h"
#include "news/league_pages.h"
#include "resources/dialog_numbers.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/start_up.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// The pages' spots as the main window hands them the mouse.
using LeaguePagesWindowTest = Main_Window_Test;

TEST_F(LeaguePagesWindowTest, TheLeadersSpotsChooseHeadingsAndCycleTheHeader) {
    Show_Page(PAGE_LEADERS);
    P().Mouse(MOUSE_MOVE, 400, 70); // the second box's title
    EXPECT_EQ(P().cursor, CURSOR_130);
    P().Mouse(MOUSE_MOVE, 500, 30); // the period header
    EXPECT_EQ(P().cursor, CURSOR_132);
    P().Script_Dialog(IDD_LEADER_HEADING, {User_Click(1242 + 24)});
    P().Mouse(MOUSE_LEFT_CLICK, 400, 70);
    EXPECT_EQ(Get_Setting(10), 24);
    Set_Setting(13, 1);
    P().Mouse(MOUSE_LEFT_CLICK, 100, 30);
    EXPECT_EQ(Get_Setting(13), 2);
}

TEST_F(LeaguePagesWindowTest, TheDraftPageOpensOnTheSeasonsDraft) {
    Set_Setting(SETTING_SEASON_INDEX, 2);
    Set_Setting(38, 0);
    Show_Page(PAGE_DRAFT);
    EXPECT_EQ(Get_Setting(38), 1);
    EXPECT_EQ(Get_Setting(39), Get_Season_Year());
    P().Mouse(MOUSE_LEFT_CLICK, 580, 40); // Next Round
    EXPECT_EQ(Get_Setting(38), 2);
    P().Mouse(MOUSE_LEFT_CLICK, 50, 40); // Next Year: there is none yet
    EXPECT_EQ(Get_Setting(39), Get_Season_Year());
}

} // namespace
