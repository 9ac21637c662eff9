// The money side of the league: demand, attendance, the settlement of every
// game, loyalty, franchise value, the opening finances of a new game, the
// season-end books and the prices of computer-controlled teams.
#pragma once

#include "database/money.h"

#include <cstdint>

struct GAME_RECORD;

// Market and demand.
// (Sight Lines + 2 x (Convenience + Comfort)) / 5: 1000 for an average stadium.
int32_t Stadium_Quality(int nTeam);
// 1000 for a team alone in its region, less for every league team within
// 2000 thousandths of a degree.
int32_t Competition_Factor(int nTeam);
int32_t Market_Size(int nTeam);
// The league's average cash against $15,000,000, per mille, at least 500.
int32_t League_Cash_Factor();
// Scales a money figure down for a team richer than $100,000,000 and up for a
// team deeper in debt than $15,000,000.
int32_t Wealth_Correction(int32_t value, int32_t cash);
// Cents a fan of the team spends per game on ticket and concessions (at least 1).
int32_t Fan_Spending(int nTeam);

// One game, read from its record: the visitor, the home team, the week and,
// once set up, the attendance. The attendance demand is not capped: the game
// set-up stores min(demand, stadium capacity) as the game's attendance.
int32_t Compute_Attendance(const GAME_RECORD& game);
// Sells beer, food and souvenirs to the crowd; returns the profit in dollars.
int32_t Concession_Sales(int nHome, int32_t nAttendance);
int32_t Local_Broadcast_Revenue(int nTeam, bool bHome);
int32_t National_Broadcast_Revenue();
int32_t Dividend_Per_Game(int nTeam);
// Books the gate, concessions, broadcast money, expenses, dividends and tax of
// a played game into both teams' statistics and cash.
void Settle_Game_Finances(const GAME_RECORD& game);
// One team's side of a settled game: the game's profit before tax and what
// the game did to the cash (profit less dividend and tax), as booked before
// the cash is stored.
struct SETTLEMENT_SIDE {
    int nTeam;
    int64_t profit;
    int64_t cashChange;
};
// Watches every settlement, visitor first (the season's books are checked
// against it); none by default.
using Settlement_Observer = void (*)(const SETTLEMENT_SIDE& visitor, const SETTLEMENT_SIDE& home);
void Set_Settlement_Observer(Settlement_Observer pObserver);

// Loyalty.
// One point of loyalty lost, never below the floor of 700 (a loyalty already
// at or below the floor stays as it is).
void Lower_Loyalty(int nTeam);
// The home fans' reaction to the ticket price against $30.00 scaled by the
// local income: a cheaper ticket may earn a point, a dearer one cost a point
// (no floor or ceiling until the season end).
void React_To_Ticket_Price(int nHome);
void End_Season_Loyalty(int nTeam);

// Franchise value: roster value plus market value, in dollars.
int32_t Market_Value(int nTeam);
int32_t Franchise_Value(int nTeam);
// Every team's Brixo Rating bonus: +100 for the least valuable franchise down
// to -100 for the most valuable.
void Compute_Rating_Bonus();

// A new game.
void Set_Default_Concession_Prices(int nTeam);
void Initialize_Team_Finances(int nTeam);
// Plausible last-year figures for a team of a new game.
void Estimate_Last_Season(int nTeam);
void Initialize_Finances();

// Season end, in this order for each team.
// 8 champion, 7 finalist, 6 playoff winner, 5 division winner, 4 wild card,
// 3, 2, 1 second to fourth in the division, 0 otherwise.
int32_t Season_Result_Code(int nTeam);
void Archive_Season_Finances(int nTeam);
void Clear_Previous_Financial_Stats(int nTeam);

// Ticket and concession prices, broadcast policy and budgets of a
// computer-controlled team.
void Set_Computer_Prices(int nTeam);

// Installs the judgement of the computer managers and the money model where
// the lower layers call them: the worth functions into the player record (the
// overall rating reads the blended worth, never below 0; selector 300 the
// statistical worth), the ordering of every depth chart into the bulk player
// moves, the free-agent trimming rule into the player record, the computer
// teams' prices and every game's attendance. Called once at start-up.
void Install_Valuation_Hooks();
