/*
 * Chooses the Play menu, the Help item's text and the window title from the state of the game. The
 * Play submenu is replaced as a whole by one of five fixed lists, and the first condition that
 * holds decides: playing, then a college draft, then the season phase. The title is chosen in the
 * same manner. Nothing here watches the state, so these functions must be called again after it
 * changes.
 */
#include "shell/menus.h"

#include "database/league_structure.h"
#include "database/universe.h"
#include "game/game_state.h"
#include "lifecycle/fantasy_draft.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/menu_resources.h"
#include "shell/fantasy_draft_menus.h"

#include <cstdio>

namespace {

constexpr int ALL_STAR_PHASE = 5;

constexpr MENU_ITEM STOP_ITEMS[] = {{MENU_COMMAND, "&Stop", CMD_STOP}};
constexpr MENU_ITEM DRAFT_ITEMS[] = {{MENU_COMMAND, "&End Draft", CMD_END_DRAFT}};
constexpr MENU_ITEM REGULAR_SEASON_ITEMS[] = {
    {MENU_COMMAND, "One &Week\tCtrl+1 / F12", CMD_ONE_WEEK},
    {MENU_COMMAND, "One &Month\tCtrl+4", CMD_ONE_MONTH},
    {MENU_COMMAND, "&Two Months\tCtrl+8", CMD_TWO_MONTHS},
    {MENU_COMMAND, "&Entire Season\tCtrl+0", CMD_ENTIRE_SEASON},
};
constexpr MENU_ITEM PLAYOFF_ITEMS[] = {
    {MENU_COMMAND, "One &Week\tCtrl+1 / F12", CMD_ONE_WEEK},
    {MENU_COMMAND, "&Through Playoffs\tCtrl+0", CMD_ENTIRE_SEASON},
};
// Sends the same command as "Entire Season" and "Through Playoffs"; only the label differs, and
// the command's effect depends on where the season stands.
constexpr MENU_ITEM NEXT_SEASON_ITEMS[] = {{MENU_COMMAND, "&Start Next Season", CMD_ENTIRE_SEASON}};

struct HELP_TITLE {
    int32_t page;
    const char* title;
};
constexpr HELP_TITLE HELP_TITLES[] = {
    {40030, "&Help on Standings Page"},     {40032, "&Help on Leaders Page"},
    {40034, "&Help on Financial Page"},     {40036, "&Help on Calendar Page"},
    {40037, "&Help on Brixo Hall Of Fame"}, {40074, "&Help on Brixo Hall Of Fame"},
    {40059, "&Help on Playoffs Page"},      {40070, "&Help on Draft Page"},
    {40086, "&Help on Games Page"},
};
constexpr char DEFAULT_HELP_TITLE[] = "&Help on News Page";

std::span<const MENU_ITEM> Season_Items() {
    if (Draft_Is_Running()) return DRAFT_ITEMS;
    const int32_t week = Get_Week();
    // Strictly greater, so the phase's own week still gets a season or playoff list. If that week
    // were 21, week 21 would keep its list and week 22 would offer the next season.
    if (week > Get_Phase_Week(ALL_STAR_PHASE)) return NEXT_SEASON_ITEMS;
    if (!Is_Playoff_Week(week)) return REGULAR_SEASON_ITEMS;
    return PLAYOFF_ITEMS;
}

} // namespace

void Rebuild_Play_Menu() {
    Set_Play_Menu_Stop(Simulation_Running());
}

// Takes the flag from the caller instead of asking Simulation_Running, so the menu can be switched
// independently of the moment the running state changes.
void Set_Play_Menu_Stop(bool bPlaying) {
    Platform().Replace_Submenu(PLAY_MENU_POSITION,
                               bPlaying ? std::span<const MENU_ITEM>(STOP_ITEMS) : Season_Items());
}

void Update_Game_Menus() {
    Update_Fantasy_Draft_Menus(Get_Fantasy_Draft_Phase() != FANTASY_NONE);
    Rebuild_Play_Menu();
}

// The titles are string literals, so the returned pointer stays valid and must not be freed.
const char* Help_Item_Title(int32_t page) {
    for (const HELP_TITLE& h : HELP_TITLES) {
        if (h.page == page) return h.title;
    }
    return DEFAULT_HELP_TITLE;
}

void Update_Title() {
    char title[128];
    // Tested first, so that no draft, year or week is read while no game is in play.
    if (!Game_In_Play()) {
        std::snprintf(title, sizeof title, "%s", PRODUCT_NAME);
    } else if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
        const FANTASY_DRAFT_STATE& draft = Get_Fantasy_Draft_State();
        // Round and pick are stored from 0: round 0 and pick 4 are shown as "Round 1, Pick 5".
        std::snprintf(title, sizeof title, "Fantasy Draft: Round %d, Pick %d", draft.round + 1,
                      draft.pick + 1);
    } else {
        // The week is also stored from 0. The playing mark needs the setting to be exactly 1,
        // while Simulation_Running accepts any value but 0.
        std::snprintf(title, sizeof title, "%s: %d, Week %d%s", PRODUCT_NAME, Get_Season_Year(),
                      Get_Week() + 1, Get_Setting(SETTING_SIMULATING) == 1 ? "  (Playing...)" : "");
    }
    Platform().Set_Title(title);
}
