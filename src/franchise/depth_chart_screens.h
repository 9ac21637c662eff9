// The depth-chart screens: Offense (119), Defense (128) and Special Teams
// (162) show the viewed team's unit in roster order and let the user order
// it when the team is his (or in commissioner mode); Change Position (137)
// moves the player of settings 29 and 30 to another position.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY OFFENSE_DIALOG;
extern const DIALOG_ENTRY DEFENSE_DIALOG;
extern const DIALOG_ENTRY SPECIAL_TEAMS_DIALOG;
extern const DIALOG_ENTRY CHANGE_POSITION_DIALOG;

// The unit screens' controls. The kicking list of Special Teams is the
// starters list with its buttons.
enum DEPTH_CHART_CONTROL : int32_t {
    IDC_DEPTH_LOGO = 1300,
    IDC_STARTERS = 1301,
    IDC_RESERVES = 1302,
    IDC_STARTERS_UP = 1303,
    IDC_STARTERS_DOWN = 1304,
    IDC_STARTERS_SCOUTING = 1305,
    IDC_RESERVES_UP = 1306,
    IDC_RESERVES_DOWN = 1307,
    IDC_RESERVES_SCOUTING = 1308,
    IDC_SWAP = 1309,
    IDC_RELEASE = 1310,
    IDC_AUTO_SORT = 1311,
    IDC_CHANGE_POSITION = 1312, // opens Change Position for the selected player
    IDC_GO_OFFENSE = 1313,
    IDC_GO_DEFENSE = 1314,
    IDC_GO_SPECIAL_TEAMS = 1315,
    IDC_KICK_RETURNER = 1316, // drop-down lists of the eligible returners
    IDC_PUNT_RETURNER = 1317,
    IDC_KICK_RETURNER_SCOUTING = 1318,
    IDC_PUNT_RETURNER_SCOUTING = 1319,
    IDC_STARTER_LABEL_FIRST = 1320, // one label beside each starter row, 11
};

// Change Position controls.
enum CHANGE_POSITION_CONTROL : int32_t {
    IDC_CURRENT_POSITION = 1340,
    IDC_CURRENT_RATING_FIRST = 1341, // five
    IDC_NEW_POSITION = 1346,         // list of the 14 positions
    IDC_NEW_RATING_FIRST = 1347,     // five
    IDC_CONVERT = 1352,              // "&Change Position"
};
