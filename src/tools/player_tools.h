// The commissioner's tools for single players anywhere in the league: the
// Edit Player dialog (150), the record editor the scouting report opens in
// commissioner mode, and the Find Players search (140) of the Players menu.
#pragma once

#include "game/player_editing.h"
#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY EDIT_PLAYER_DIALOG;
extern const DIALOG_ENTRY FIND_PLAYERS_DIALOG;

// Edit Player: the player of settings 29 and 30. It returns 1 when closed
// with "&DONE", 0 otherwise (Escape, a deleted player).
enum EDIT_PLAYER_CONTROL : int32_t {
    IDC_PLAYER_FIELD_FIRST = 1440, // the edits of the PLAYER_FIELD texts, in order
    IDC_PLAYER_POSITION = 1460,
    IDC_PLAYER_DRAFT_TEAM = 1461,
    IDC_PLAYER_STAT_LINE = 1462,
    IDC_PLAYER_HISTORY_TEAM = 1463,
    IDC_PLAYER_ADD = 1464,
    IDC_PLAYER_ERASE = 1465,
    IDC_PLAYER_CLEAR = 1466,
    IDC_PLAYER_COPY = 1467,
    IDC_PLAYER_DELETE = 1468,
    IDC_PLAYER_REFRESH = 1469,
    IDC_PLAYER_COUNTER_LABEL_FIRST = 1470, // the labels of the 20 counters
    IDC_PLAYER_COUNTER_FIRST = 1490,       // their edits
    IDC_PLAYER_RATING_FIRST = 1510,        // the five rating lines
};
constexpr int32_t Player_Field_Control(int field) {
    return IDC_PLAYER_FIELD_FIRST + field;
}
constexpr int32_t Counter_Control(int stat) {
    return IDC_PLAYER_COUNTER_FIRST + stat;
}

// Find Players controls.
enum FIND_PLAYERS_CONTROL : int32_t {
    IDC_FIND_POSITION = 1540,
    IDC_FIND_NAME = 1541,
    IDC_FIND_AGE = 1542,
    IDC_FIND_SALARY = 1543,
    IDC_FIND_MINIMUM_FIRST = 1544,       // the five minimum ratings
    IDC_FIND_MINIMUM_LABEL_FIRST = 1549, // and their labels
    IDC_FIND_RESULTS = 1554,
    IDC_FIND_SEARCH = 1555,
    IDC_FIND_SCOUTING = 1556,
    IDC_FIND_GO_GET = 1557,
    IDC_FIND_STATUS_FIRST = 1558, // the two status lines
    IDC_FIND_PLAYER_HEADING = 1560,
    IDC_FIND_TEAM_HEADING = 1561,
};
