// The computer managers' judgement of players: statistical worth, current
// worth, potential, the age and salary discounts, the value of a player to his
// own team and to a team acquiring him, each team's needs by position and
// category, and the value of draft picks.
//
// Every value is an integer in worth points; a solid player at a position is
// worth about its POSITION_WEIGHT. An empty slot is worth 0; a team or slot
// out of range is logged and reads 0.
#pragma once

#include "database/player_record.h"

#include <cstdint>

// Position tables, indexed by position QB..P.
inline constexpr int32_t POSITION_WEIGHT[NUM_POSITIONS] = {3500, 1100, 800, 1300, 700,  700, 800,
                                                           1000, 700,  700, 1400, 1100, 600, 600};
inline constexpr int STARTERS_AT_POSITION[NUM_POSITIONS] = {1, 2, 1, 2, 2, 2, 1, 2, 2, 3, 2, 2, 1, 1};
inline constexpr int DEPTH_TARGET[NUM_POSITIONS] = {3, 6, 4, 7, 4, 4, 2, 6, 4, 9, 6, 5, 2, 2};
inline constexpr int MINIMUM_AT_POSITION[NUM_POSITIONS] = {2, 4, 4, 4, 4, 4, 2, 4, 4, 6, 4, 4, 1, 1};

// A player's role relative to a team.
enum PLAYER_CATEGORY : int { NEED_STARTER = 0, NEED_BACKUP = 1, NEED_YOUNG = 2 };
inline constexpr int PLAYER_CATEGORIES = 3;

// How badly a team needs a player of each position and category, per mille of
// the league's mean need mapped onto 600..2000 (450..1500 for K and P); 1100
// is the league mean, above 1400 a need well above the league's.
inline constexpr int TEAM_NEEDS_SIZE = NUM_POSITIONS * PLAYER_CATEGORIES;
struct TEAM_NEEDS {
    int32_t need[TEAM_NEEDS_SIZE];
};
inline constexpr int Need_Index(int position, int category) {
    return position + NUM_POSITIONS * category;
}

// Worth.
int32_t Get_Player_Stat_Worth(int nTeam, int nPlayer, int season);
int32_t Get_Player_Worth(int nTeam, int nPlayer);
// The worth expected at peak age; never below the current worth.
int32_t Get_Player_Potential(int nTeam, int nPlayer);
// The current worth blended toward the potential for a player before his peak.
int32_t Get_Blended_Worth(int nTeam, int nPlayer);
int32_t Get_Age_Adjusted_Value(int nTeam, int nPlayer, int32_t value);
// The part of a salary above $1,000,000 that weighs on a trade, in thousands.
int32_t Get_Salary_Burden(int nTeam, int nPlayer);

// Trade values.
// The value of a player to his own team.
int32_t Get_Player_Trade_Value(int nTeam, int nPlayer);
// The value of player (nTeam, nPlayer) to team nTeamReceiving, whose finances
// scale the salary it takes on.
int32_t Get_Received_Player_Value(int nTeamReceiving, int nTeam, int nPlayer);
// Starter when his worth reaches that of nTeamRef's last starter at his
// position; otherwise young before his peak age, else backup.
PLAYER_CATEGORY Get_Player_Category(int nTeamRef, int nTeam, int nPlayer);
// 1000 x the sum of the trade values of the roster, in dollars.
int32_t Get_Roster_Value(int nTeam);

// The slot of the depth-th (0-based) player of a position in a team's depth
// order, NO_PLAYER when there is none. Until the game simulation installs its
// line-up lookup (which skips injured players and falls back on substitute
// positions), it is the depth-th player of the position in roster order.
using Depth_Player_Function = int (*)(int nTeam, int position, int depth);
void Set_Depth_Player_Function(Depth_Player_Function pFunction);
int Get_Depth_Player(int nTeam, int position, int depth);
// True while no line-up lookup is installed: the depth order is the roster order.
bool Depth_Follows_Roster_Order();

// Team needs of one league team.
void Get_Team_Needs(int nTeam, TEAM_NEEDS& needs);
// The needs of every league team (teams 0..Count_Teams()-1) from one pass
// over the league, as Get_Team_Needs gives each of them.
void Get_League_Needs(TEAM_NEEDS (&needs)[LEAGUE_TEAMS]);
// While one is open, each team's part of the needs (its roster's raw needs)
// is computed once and kept until Forget_Team_Needs says that team changed.
// Whoever opens it must tell every change of a roster, a win or a loss, or a
// line-up: the weekly roster pass does, where each team's moves change only
// its own roster and the free-agent pool.
class Team_Needs_Cache {
  public:
    Team_Needs_Cache();
    ~Team_Needs_Cache();
    Team_Needs_Cache(const Team_Needs_Cache&) = delete;
    Team_Needs_Cache& operator=(const Team_Needs_Cache&) = delete;
};
void Forget_Team_Needs(int nTeam);

// Draft picks: year 0..2 (0 = the coming draft), round 0..6, projected
// position 0..N-1 among the N league teams.
int32_t Get_Draft_Pick_Value(int year, int round, int position);
// The position in the coming draft of the team that issued a pick. The college
// draft installs its projection; until then every team projects to the middle
// of the order.
using Draft_Position_Function = int (*)(int nTeam);
void Set_Draft_Position_Function(Draft_Position_Function pFunction);
// The value of the pick that nIssuingTeam issued for a draft year and round.
int32_t Get_Owned_Pick_Value(int year, int round, int nIssuingTeam);
// Recomputes the league ranking that the projection reads (only while a
// projection is installed); done before the picks of a trade side are valued.
void Prepare_Pick_Values();
