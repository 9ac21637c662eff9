// The owner's business screens: Tickets (135), Concessions (133), Broadcast
// (136) and Expenses (116). Each shows the viewed team's figures and, when
// the user may change them, steps prices and budgets one spin click at a
// time; the team selector (1132) of Tickets, Concessions and Expenses
// chooses the team.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY TICKETS_DIALOG;
extern const DIALOG_ENTRY CONCESSIONS_DIALOG;
extern const DIALOG_ENTRY BROADCAST_DIALOG;
extern const DIALOG_ENTRY EXPENSES_DIALOG;

inline constexpr char TICKETS_SOUND[] = "cash.wav";
inline constexpr char CONCESSIONS_SOUND[] = "pour.wav";

// Tickets controls.
enum TICKETS_CONTROL : int32_t {
    IDC_TICKET_PRICE = 1040, // edit, "%d.%02d"
    IDC_TICKET_SPIN = 1041,
    IDC_LAST_GAME_PRICE = 1042,
    IDC_LAST_GAME_ATTENDANCE = 1043,
    IDC_LAST_GAME_SALES = 1044,
    IDC_SALES_YEAR = 1045,
    IDC_SALES_PER_GAME = 1046,
    IDC_SALES_LAST_YEAR = 1047,
    IDC_SALES_LAST_PER_GAME = 1048,
    IDC_ATTENDANCE_LABEL_FIRST = 1050, // four labels: this year per game and total, then last year
    IDC_ATTENDANCE_VALUE_FIRST = 1054, // their four figures
    IDC_CITY_POPULATION = 1058,
    IDC_CITY_INCOME = 1059,
    IDC_STADIUM_CAPACITY = 1060,
};

// Concessions controls: a column each for beer, food and souvenirs, and the
// totals of the rows.
enum CONCESSIONS_CONTROL : int32_t {
    IDC_BEER_PRICE = 1070, // the three price edits, "%d.%02d"
    IDC_FOOD_PRICE = 1071,
    IDC_SOUVENIR_PRICE = 1072,
    IDC_BEER_SPIN = 1073,
    IDC_FOOD_SPIN = 1074,
    IDC_SOUVENIR_SPIN = 1075,
    IDC_BEER_PICTURE = 1076,
    IDC_FOOD_PICTURE = 1077,
    IDC_SOUVENIR_PICTURE = 1078,
    IDC_PROFIT_YEAR_LABEL = 1079,
    IDC_PROFIT_LAST_YEAR_LABEL = 1080,
    IDC_LAST_GAME_PROFIT_FIRST = 1081, // beer, food, souvenirs, totals
    IDC_PROFIT_PER_GAME_FIRST = 1085,
    IDC_LAST_PROFIT_PER_GAME_FIRST = 1089,
};

// Broadcast controls.
enum BROADCAST_CONTROL : int32_t {
    IDC_BROADCAST_PICTURE = 1100,
    IDC_BROADCAST_POLICY = 1101, // list of the three policies
    IDC_BROADCAST_DESCRIPTION = 1102,
    IDC_NATIONAL_LABEL_FIRST = 1103, // five labels each: last game, this year per game and
    IDC_NATIONAL_VALUE_FIRST = 1108, // total, last year per game and total
    IDC_LOCAL_LABEL_FIRST = 1113,
    IDC_LOCAL_VALUE_FIRST = 1118,
};

// Expenses controls.
enum EXPENSES_CONTROL : int32_t {
    IDC_SCOUTING_BUDGET = 1120, // edits, plain digits
    IDC_MEDICAL_BUDGET = 1121,
    IDC_SCOUTING_SPIN = 1122,
    IDC_MEDICAL_SPIN = 1123,
    IDC_PLAYER_SALARIES = 1124,
    IDC_OPERATING_EXPENSES = 1125,
    IDC_INCOME_TAX = 1126,
    IDC_OWNER_DIVIDENDS = 1127,
    IDC_REVENUE_YEAR = 1128,
    IDC_EXPENSES_YEAR = 1129,
    IDC_REVENUE_LAST_YEAR = 1130,
    IDC_EXPENSES_LAST_YEAR = 1131,
    IDC_CASH = 1133,
    IDC_EXPENSE_RANK_FIRST = 1140, // a rank label per line: the six per-game lines, then the five yearly
};
