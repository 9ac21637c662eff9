// The screens of a game's beginning: Welcome (110), from which a new game is
// started or a saved one resumed, New Game (105) and the end of Resume Game.
#pragma once

#include "platform/dialog.h"

#include <memory>

// The game just loaded becomes the game played, as the Resume Game screen
// makes it: the Brixo Rating no longer counts, the menus, page and title
// follow it, and before the trading deadline computer teams may offer trades.
void Resume_Loaded_Game();

extern const DIALOG_TEMPLATE WELCOME_TEMPLATE;
extern const DIALOG_TEMPLATE NEW_GAME_TEMPLATE;
std::unique_ptr<Dialog_Handler> Create_Welcome_Handler();
std::unique_ptr<Dialog_Handler> Create_New_Game_Handler();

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
