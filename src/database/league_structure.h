// League structure: divisions and leagues, the standings with their
// tie-breaks, magic numbers, results counted from the game records, the
// playoff bracket and the ownership of draft picks.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>

inline constexpr int DIVISIONS_PER_LEAGUE = 4;
// The most teams one league (conference) may hold, and the whole database.
inline constexpr int MAX_TEAMS_PER_LEAGUE = 18;
inline constexpr int MAX_DATABASE_TEAMS = 32;
inline constexpr int STANDING_PLACES = 13;
inline constexpr int NO_DIVISION = 8; // the division of teams 36..40
inline constexpr int32_t ELIMINATED = INT32_MIN;

inline bool League_Team_Number(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAMS;
}
// A stored team byte as a league team number, NO_TEAM for any other value.
inline int Stored_League_Team(int v) {
    return League_Team_Number(v) ? v : NO_TEAM;
}

// Structure and counts (over the existing teams 0..35). A team whose stored
// division is not 0..7 belongs to no division.
int Get_Team_Division(int nTeam); // 8 for teams 36..40, NO_TEAM for others
int Get_Team_League(int nTeam);   // division / 4
int Get_Division_League(int division);
int Count_Teams_In_Division(int division);
int Count_Teams_In_League(int league);
int Count_Divisions_In_League(int league); // divisions with at least one team
int Max_Divisions_Per_League();
int Max_Teams_Per_League();
int Count_Leagues(); // leagues with a team, counted from league 0

// Orders the existing teams by city, then nickname (byte order); every stored
// team reference follows its team.
void Sort_Teams_By_Name();
// Moves the existing teams to the lowest numbers, keeping their order; every
// stored team reference follows its team.
void Compact_Teams();

// Standings.
// Ranks the league (season record field 10) and fills the standings table.
void Compute_Standings();
// The ordering keys of the standings (exposed for the season driver's seeding).
int64_t League_Key(int nTeam);
int64_t Division_Key(int nTeam);
// The team's place in its division row (0 = leader), NO_TEAM when not listed.
int Get_Team_Standing(int nTeam);
int Get_Standing_Entry(int division, int position);
// Games to clinch (0 or more) for the division leader and the best wild card;
// for others minus the games still needed, or ELIMINATED.
int32_t Get_Magic_Number(int nTeam);
bool Is_Eliminated(int nTeam);

// Results over the played game records.
enum GAME_RESULT : int { RESULT_NONE = -1, RESULT_WIN = 0, RESULT_LOSS = 1, RESULT_TIE = 2 };
inline constexpr int ANY_DIVISION_OPPONENT = 36;
inline constexpr int ANY_LEAGUE_OPPONENT = 37;
// The result of game record nGame for the team, RESULT_NONE when the game is
// not played or does not involve it; the opponent is written to pOpponent.
int Game_Result_For_Team(int nGame, int nTeam, int* pOpponent);
// Wins, losses or ties against one team, any team of the same division (36)
// or any team of the same league (37).
int Count_Results(int nTeam, int result, int opponent);
int32_t Sum_Points(int nTeam, bool bScored);
int32_t Sum_Game_Stat(int nTeam, int stat);
int Winning_Streak(int nTeam);
int Losing_Streak(int nTeam);
// "%d-%d-%d" (with ties) or "%d-%d" over the last n scored games.
inline constexpr std::size_t RECENT_RECORD_TEXT_SIZE = 40;
void Recent_Record_Text(char* dst, int nTeam, int n, std::size_t capacity = RECENT_RECORD_TEXT_SIZE);
int Last_Game_Slot(int nTeam);

// Playoff bracket, slots 0..30.
int Get_Playoff_Team(int slot);
int32_t Get_Playoff_Score(int slot);
void Set_Playoff_Team(int slot, int nTeam);
void Set_Playoff_Score(int slot, int32_t score);
int Get_Playoff_Slot(int nTeam);
// The season's championship game has been decided: a week has been played
// and the champion's slot (28 in a league of one conference, else 30) holds a
// team.
bool Championship_Decided();
// A contract with at most one year left once the championship is decided:
// it runs out before the next season.
bool Contract_Expiring(int nTeam, int nPlayer);

// Draft picks: owner[year 0..2][round 0..6][issuing team 0..35] and the draft
// order list of a running college draft.
bool Draft_Is_Running(); // setting 36 below 7
int Get_Pick_Owner(int year, int round, int issuingTeam);
void Set_Pick_Owner(int year, int round, int issuingTeam, int owner);
int Get_Draft_Order(int i);
void Set_Draft_Order(int i, int nTeam);
// True for a pick of the running draft that has been made already.
bool Is_Pick_Used(int year, int round, int issuingTeam);
// The picks of the running draft's year that the team holds and has not used.
int Count_Unused_Picks(int owner);
// The n-th (0-based) pick held by owner that is still to be made; 1 and the
// pick, or 0.
int Find_Owned_Pick(int owner, int n, int* pYear, int* pRound, int* pIssuingTeam);
