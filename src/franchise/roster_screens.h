// The Roster (177), a sortable list of a team's players from which a
// scouting report opens and a player is released, and the History (174),
// the franchise's completed seasons with their yearly averages.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY ROSTER_DIALOG;
extern const DIALOG_ENTRY HISTORY_DIALOG;

enum ROSTER_CONTROL : int32_t {
    IDC_ROSTER_TEAM = 1001,
    IDC_ROSTER_COUNT = 1002,
    IDC_ROSTER_CAP = 1003,
    IDC_ROSTER_LIST = 1010,
    IDC_ROSTER_SCOUTING = 1045,
    IDC_ROSTER_RELEASE = 1046,
    // The orders of "Sort By:", in the order of ROSTER_ORDER.
    IDC_ROSTER_BY_SLOT = 1061,
    IDC_ROSTER_BY_SALARY = 1062,
    IDC_ROSTER_BY_POSITION = 1063,
    IDC_ROSTER_BY_AGE = 1064,
    IDC_ROSTER_BY_NAME = 1065,
};

enum HISTORY_CONTROL : int32_t {
    IDC_HISTORY_LIST = 1010,
    IDC_HISTORY_ATTENDANCE = 1021,
    IDC_HISTORY_PROFIT = 1022,
    IDC_HISTORY_RECORD = 1023,
    IDC_HISTORY_RANK = 1024,
};
