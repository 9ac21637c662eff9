// The small dialogs of the menus: Options (147), Injury Contingency (158),
// Database Notes (164), Other Team (131), About (103) and the players' Hall
// Of Fame (139). They keep nothing of their own: what they show and change
// lives in the game settings, the universe block or the permanent file.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY OPTIONS_DIALOG;
extern const DIALOG_ENTRY INJURY_CONTINGENCY_DIALOG;
extern const DIALOG_ENTRY DATABASE_NOTES_DIALOG;
extern const DIALOG_ENTRY OTHER_TEAM_DIALOG;
extern const DIALOG_ENTRY ABOUT_DIALOG;
extern const DIALOG_ENTRY HALL_OF_FAME_DIALOG;

enum OPTIONS_CONTROL : int32_t {
    IDC_OPTION_UPDATE_CHECK = 1022,
    IDC_OPTION_COMMISSIONER = 1023,
    IDC_OPTION_AUTO_SAVE = 1028,
    IDC_OPTION_COMPUTER_OFFERS = 1029,
    IDC_OPTION_SOUND = 1031,
    IDC_OPTION_STANDINGS_REPORT = 1033,
    IDC_OPTION_AWARDS_REPORT = 1034,
    IDC_OPTION_FINANCES_REPORT = 1035,
    IDC_OPTION_SEASON_END_MESSAGES = 1037,
};

enum INJURY_CONTINGENCY_CONTROL : int32_t {
    IDC_CONTINGENCY_WEEKS = 1021,
    IDC_CONTINGENCY_STOP = 1022,
};

inline constexpr int32_t IDC_DATABASE_NOTES = 1331;
inline constexpr int32_t DATABASE_NOTES_LIMIT = 500;

enum ABOUT_CONTROL : int32_t {
    IDC_ABOUT_ONLINE = 1221,
    IDC_ABOUT_VERSION = 1352,
    IDC_ABOUT_CREDITS = 1355, // hidden; does nothing
};

enum HALL_OF_FAME_CONTROL : int32_t {
    IDC_HALL_OF_FAME_SCOUTING = 1045,
    IDC_HALL_OF_FAME_LIST = 1210,
};
