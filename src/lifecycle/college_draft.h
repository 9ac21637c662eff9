// The college draft: after the off-season a new college class is created in
// the pool teams 38..40 and the league drafts it over seven rounds, worst team
// first. Computer teams pick at once by talent weighted with their needs; a
// human team's pick is handed to the draft screens. Every pick is written to
// the draft report "Output\Draft-%02d.txt". After the seventh round the pick
// table moves on a year, the unpicked college players become free agents and
// the next season is set up.
#pragma once

#include "database/universe.h"

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr int NO_DRAFT_ROUND = 7; // setting 36 while no draft runs
inline constexpr char DRAFT_REPORT_FORMAT[] = "Output\\Draft-%02d.txt";

// The college pool read as one list: the players of team 38 in slot order,
// then those of 39, then those of 40.
struct POOL_SLOT {
    int nTeam;
    int nPlayer;
};
struct POOL_LIST {
    std::array<POOL_SLOT, (COLLEGE_POOL_LAST - COLLEGE_POOL_FIRST + 1) * PLAYERS_PER_TEAM> slots;
    int count = 0;
};
POOL_LIST Collect_College_Pool();
// A pool player's row of the draft list: sort name, position, college year
// ("Fr", "So", "Jr", "Sr"), height "%d-%d" (feet, inches), weight and
// college, each followed by a tab.
void College_Pool_Row_Text(int nPoolTeam, int nPlayer, char* dst, std::size_t capacity);

// Run by the off-season right after the season index has advanced.
void Start_College_Draft();
// The draft order list from the season just finished: the champion picks
// last, the losing finalist second to last, the others by league rank and
// record, worst first; ties keep team-number order.
void Compute_Draft_Order();
// The team owning the current pick, NO_TEAM when no draft runs.
int Current_Pick_Owner();
// Computer picks until a human team's pick or the end of the draft, with
// the draft news page in view.
void Run_Computer_Picks();
void Make_Computer_Pick(int nTeam);
// The pool player with the best rank among his class's players of his
// position (by college score, per mille) weighted by the team's needs at the
// position: 1 and his pool team and slot, or 0 and NO_TEAM, NO_PLAYER when
// none is worth a pick.
int Choose_Draft_Player(int nTeam, int* pPoolTeam, int* pPlayer);
// The user's pick, after the contract was agreed: 1 when the player joined
// the team, 0 when the team is full (the user is told) or the arguments are
// not a college player and a league team.
int Record_Draft_Pick(int nTeam, int nPoolTeam, int nPlayer);
void Advance_Draft_Pick();
// The human team whose pick is on the clock: NO_TEAM while no draft runs or
// a computer team owns the current pick.
int Human_Pick_On_Clock();
// The user's pick of a pool player for the human team on the clock: refused
// when no human pick is on the clock or the player is not in the pool;
// refused with the message "Your team is currently full. You must release a
// player before you add %s." (title "Too Many Players") before any
// negotiation when the team holds 80 players; otherwise the player is
// offered his rookie contract at this pick (Offer_Contract; a declined one
// leaves his terms as they were) and, when the user accepts, joins the team and the draft moves to the next
// pick. The computer picks that follow are the caller's (Run_Computer_Picks).
enum USER_DRAFT_RESULT : int {
    USER_PICK_MADE,
    USER_PICK_NOT_ON_CLOCK,
    USER_PICK_NOT_IN_POOL,
    USER_PICK_ROSTER_FULL,
    USER_PICK_DECLINED,
};
USER_DRAFT_RESULT Draft_For_User(int nPoolTeam, int nPlayer);
// The user's request to let the computer make every remaining pick.
void End_College_Draft();
// After the last pick.
void Finish_College_Draft();
// Orders the pool by CSS, highest first (by position, then CSS, when setting
// 84 is on).
void Sort_College_Pool();
// Every pick of all three years owned by its original team (new league).
void Reset_Draft_Picks();
// The 0-based position of an original team in the projected order of the
// coming draft (the number of league teams when it is not found). The stored
// draft order follows the projection only while no draft runs.
int Get_Projected_Draft_Position(int nTeam);

// The draft screens' response to a human team's pick, called after the pick
// message: 1 when the pick was made (Record_Draft_Pick) or passed and the
// draft goes on, 0 when the draft waits for the dialog, which then calls
// Record_Draft_Pick, Advance_Draft_Pick and Run_Computer_Picks. With none
// installed a human team's pick is made as a computer pick.
using Human_Draft_Pick_Function = int (*)(int nTeam);
void Set_Human_Draft_Pick_Function(Human_Draft_Pick_Function pFunction);
// The draft news page: shown when the computer teams start picking and
// refreshed after each of their picks, so that the user sees the draft go
// by. Nothing until the main window installs it.
using Draft_Page_Function = void (*)();
void Set_Draft_Page_Function(Draft_Page_Function pFunction);
// The set-up of the next season, run at the end of the draft; nothing until
// the season sequence installs it.
using New_Season_Function = void (*)();
void Set_New_Season_Function(New_Season_Function pFunction);

// Makes the projection the valuation's draft position and the pool sort the
// college class's. Called once at start-up.
void Install_College_Draft_Hooks();
