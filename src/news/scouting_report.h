// The scouting report (127): one player shown whole — name, status and
// position, body, age, contract and draft facts, the ratings of his
// position, the scout's sentence and every season he has played, college
// seasons included, with his career totals — and the user's action on him
// (negotiate, go get, draft, edit). Every list of players opens it.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY SCOUTING_REPORT_DIALOG;

enum SCOUTING_REPORT_CONTROL : int32_t {
    IDC_REPORT_NEXT = 1088,
    IDC_REPORT_LAST = 1090,
    IDC_REPORT_ACTION = 1216,
    IDC_REPORT_PAGE = 1217, // the owner-drawn report behind the buttons
};

// The report is drawn on a design grid of this size, scaled to the window.
inline constexpr int32_t REPORT_GRID_WIDTH = 559;
inline constexpr int32_t REPORT_GRID_HEIGHT = 419;
// Seasons shown at once; a click on the report shows the older ones.
inline constexpr int32_t REPORT_SEASON_ROWS = 13;
inline constexpr char SCOUTING_PICTURE[] = "dialogs/scouting/scouting.jpg";

// How the report is opened (its Do_Dialog parameter): with the action
// button, or with it disabled whatever the player, for screens under which
// the action would go wrong (the trade screens, the Contract Offer).
enum REPORT_OPENING : intptr_t { REPORT_WITH_ACTION = 0, REPORT_WITHOUT_ACTION = 1 };

// Shows the player's report (settings 29 and 30 remember him). A slot
// without a player is told in "Couldn't find: TEAM:%d  PLAYER:%d" titled
// "Scouting Error", and the report still opens. When the user chose to go
// after the player, the Trades or the Free Agents screen follows.
void Show_Scouting_Report(int nTeam, int nPlayer, REPORT_OPENING opening = REPORT_WITH_ACTION);
// The report opened from the trade screens: the action button is disabled.
void Show_Scouting_Report_From_Trade(int nTeam, int nPlayer);
