// The numbers screens are opened by (Do_Dialog), and the control numbers
// several screens share.
#pragma once

#include <cstdint>

enum DIALOG_NUMBER : int32_t {
    IDD_ABOUT = 103,
    IDD_NEW_GAME = 105,
    IDD_WELCOME = 110,
    IDD_TRADES = 111,
    IDD_EXPENSES = 116,
    IDD_RESUME_GAME = 118,
    IDD_OFFENSE = 119,
    IDD_SAVE_GAME = 120,
    IDD_SCOUTING_REPORT = 127,
    IDD_DEFENSE = 128,
    IDD_FREE_AGENTS = 130,
    IDD_OTHER_TEAM = 131,
    IDD_CONTRACT_OFFER = 132,
    IDD_CONCESSIONS = 133,
    IDD_TICKETS = 135,
    IDD_BROADCAST = 136,
    IDD_CHANGE_POSITION = 137,
    IDD_TRADE_OFFER_RESPONSE = 138,
    IDD_HALL_OF_FAME = 139,
    IDD_FIND_PLAYERS = 140,
    IDD_STANDINGS_HEADING = 143,
    IDD_LEADER_HEADING = 144,
    IDD_FINANCIAL_STAT = 145,
    IDD_STADIUM_EDITOR = 146,
    IDD_OPTIONS = 147,
    IDD_TRADE_HINT = 149,
    IDD_EDIT_PLAYER = 150,
    IDD_TEAM_NAMES = 151,
    IDD_TRADE_OFFER = 152,
    IDD_INJURY_CONTINGENCY = 158,
    IDD_LEAGUE_EDITOR = 159,
    IDD_EDIT_CITY = 160,
    IDD_RENAME_CITY = 161,
    IDD_SPECIAL_TEAMS = 162,
    IDD_SCHEDULE_STAT = 163,
    IDD_DATABASE_NOTES = 164,
    IDD_START_FANTASY_DRAFT = 165,
    IDD_FANTASY_DRAFT_ORDER = 169,
    IDD_DRAFT = 170,
    IDD_TRADING_BLOCK = 173,
    IDD_HISTORY = 174,
    IDD_ADVANCED_TOOLS = 175,
    IDD_ROSTER = 177,
};

// Controls found on many screens.
inline constexpr int32_t ID_HELP_BUTTON = 9;
inline constexpr int32_t IDC_TEAM_LIST = 1132;    // the list or combo box of teams
inline constexpr int32_t IDC_PERIOD_COMBO = 1223; // statistics period
