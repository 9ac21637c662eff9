// The screens of a game's beginning and its files: Welcome (110), from which
// a new game is started or a saved one resumed, New Game (105), Save Game
// (120) and Resume Game (118).
#pragma once

#include "ui/navigation.h"

extern const DIALOG_ENTRY WELCOME_DIALOG;
extern const DIALOG_ENTRY NEW_GAME_DIALOG;
extern const DIALOG_ENTRY SAVE_GAME_DIALOG;
extern const DIALOG_ENTRY RESUME_GAME_DIALOG;

// Welcome controls; a choice ends the dialog with its control number.
enum WELCOME_CONTROL : int32_t {
    IDC_WELCOME_NEW_GAME = 1031,
    IDC_WELCOME_RESUME = 1034,
    IDC_WELCOME_ONLINE = 1221,
    IDC_WELCOME_PICTURE = 1356,
};
inline constexpr char SPLASH_PICTURE[] = "dialogs/splash/brixo.jpg";

// New Game controls.
enum NEW_GAME_CONTROL : int32_t {
    IDC_NEW_GAME_CITY = 1132,
    IDC_NEW_GAME_TEAM_NAME = 1140,
    IDC_NEW_GAME_MANAGER = 1141,
    IDC_NEW_GAME_DIFFICULTY = 1142,
    IDC_SHUFFLE_PLAYERS = 1150,
    IDC_RANDOM_PLAYERS = 1151,
    IDC_EQUALIZE_CITIES = 1152,
    IDC_SIMULATION_MODE = 1153,
    IDC_FANTASY_DRAFT = 1154,
    IDC_SUMMARY_FAN_BASE = 1160,
    IDC_SUMMARY_LOYALTY = 1161,
    IDC_SUMMARY_INCOME = 1162,
    IDC_SUMMARY_VALUE = 1163,
    IDC_SUMMARY_CAPACITY = 1164,
    IDC_SUMMARY_PAYROLL = 1165,
};

// The Save Game screen: refused while games are simulated. 1 when the game
// was saved.
int Save_Game_Dialog();
// The Resume Game screen; true when a game was resumed.
bool Resume_Game_Dialog();
// 1 when the game in memory may be left (new game, resume, exit), 0 to stay:
// the rating warning, then the offer to save unsaved changes.
int Confirm_Leave_Game();

// The game just loaded becomes the game played, as the Resume Game screen
// makes it: the Brixo Rating no longer counts, the menus, page and title
// follow it, and before the trading deadline computer teams may offer trades.
void Resume_Loaded_Game();

// Save Game and Resume Game controls.
enum SAVED_GAME_CONTROL : int32_t {
    IDC_SAVE_NAME = 1090,
    IDC_SAVE_DESCRIPTION = 1091,
    IDC_SAVED_GAMES = 1180,
    IDC_DELETE_GAME = 1181,
    IDC_RESUME_DESCRIPTION = 1182,
};
