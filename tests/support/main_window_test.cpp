/*
 * Sets up the main window on a small database league and undoes it after each test. The league,
 * its standings and the fame file are ready before the window is created and connected.
 */
#include "main_window_test.h"

#include "database/league_structure.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "lifecycle/college_draft.h"
#include "season/season_driver.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/start_up.h"
#include "test_support.h"

#include <gtest/gtest.h>

void Main_Window_Test::SetUp() {
    Game_Folders_Test::SetUp();
    Build_Database_League();
    Compute_Standings();
    Create_Fame_File_If_Missing();
    ASSERT_TRUE(Create_Game_Window());
    Set_Game_In_Play(true);
    Connect_Game_Window();
}

void Main_Window_Test::TearDown() {
    // Detaches the handlers while the window's test state still exists; the base class restores
    // the folders last.
    Set_Week_Changed_Handler(nullptr);
    Set_Menu_Update_Step(nullptr);
    Install_Play_Command_Window({});
    Set_Human_Draft_Pick_Function(nullptr);
    Set_Draft_Page_Function(nullptr);
    Set_Game_In_Play(false);
    Game_Folders_Test::TearDown();
}

Headless_Platform& Main_Window_Test::P() {
    return Test_Platform();
}
