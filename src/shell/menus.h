// The parts of the main window's menu and title that follow the game: the
// Play menu by season phase, the fantasy-draft labels, the Help item of the
// page shown and the title bar.
#pragma once

#include <cstdint>

// Commands whose menu items change.
enum MENU_COMMAND_ID : int32_t {
    CMD_ONE_WEEK = 40045,
    CMD_ONE_MONTH = 40046,
    CMD_TWO_MONTHS = 40047,
    CMD_ENTIRE_SEASON = 40048,
    CMD_END_DRAFT = 40050,
    CMD_HELP_ON_PAGE = 40057,
    CMD_STOP = 40058,
};

// The Play menu for the state of the season: only "&Stop" while games are
// simulated, only "&End Draft" during a college draft, the regular season's
// four items or the playoffs' two up to the all-star week, then "&Start Next
// Season".
void Rebuild_Play_Menu();
// The menu while a Play command runs (playing) or after it.
void Set_Play_Menu_Stop(bool bPlaying);
// The Play menu and the fantasy-draft items (shell/fantasy_draft_menus.h)
// for the game in memory (after every load).
void Update_Game_Menus();

// The Help menu item 40057 for a page ("&Help on News Page" for others).
const char* Help_Item_Title(int32_t page);

// "Fantasy Draft: Round %d, Pick %d" during a fantasy draft, otherwise
// "Football Brixo: %d, Week %d" with "  (Playing...)" while games are
// simulated; just "Football Brixo" while no game is being played.
void Update_Title();
