// The fantasy draft: every player of the league teams, the free-agent pool and
// the college pool goes back into one pool, and the league teams draft them
// round after round in a chosen order. Computer teams pick by value, cap room
// and positional need; a human team's pick comes from the user. While the
// draft runs each player's destination (vital 26) names the team that drafted
// him; at the end everybody moves there at once.
#pragma once

#include "database/player_record.h"
#include "database/universe.h"
#include "platform/atomic_file.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

inline constexpr int FANTASY_ROUNDS = 80;

// Order kinds of the first round and of the rounds after it.
enum FANTASY_ORDER : int32_t {
    ORDER_RANDOM = 1,
    ORDER_CASH = 2,    // offered by no dialog: team-number order
    ORDER_REVENUE = 3, // offered by no dialog: team-number order
    ORDER_ALPHABETICAL = 4,
    ORDER_SNAKE = 5,
    ORDER_REPEAT_FIRST = 6,
    ORDER_REVERSE_FIRST = 7,
};

// League-state value 5: each pick is announced in a message box.
inline constexpr int LV_ANNOUNCE_PICKS = LV_FANTASY_DRAFT_VALUE;

// League-state value 4.
enum FANTASY_DRAFT_PHASE : int32_t { FANTASY_NONE = 0, FANTASY_RUNNING = 1, FANTASY_AUTOMATIC = 2 };

// The draft's working state, written verbatim at the start of the ".draft"
// file beside a saved game.
struct FANTASY_DRAFT_STATE {
    int32_t firstOrder;
    int32_t laterOrder;
    int32_t round; // 0-based
    int32_t pick;  // 0-based, within the round
    int32_t pickIds[FANTASY_ROUNDS][LEAGUE_TEAMS];
    int8_t pickTeams[FANTASY_ROUNDS][LEAGUE_TEAMS];
};
static_assert(sizeof(FANTASY_DRAFT_STATE) == 14416);
static_assert(offsetof(FANTASY_DRAFT_STATE, pickIds) == 16);
static_assert(offsetof(FANTASY_DRAFT_STATE, pickTeams) == 11536);

// The ".draft" file: the state, then the change checksum (setting 98) of the
// saved game it was written with. A game file and a draft file of different
// saves (a crash between the two, or one of them copied) do not match, and
// the draft is not carried on from the wrong picks. A file of the state alone
// (written before the binding) is read without the check.
struct FANTASY_DRAFT_FILE {
    FANTASY_DRAFT_STATE state;
    int32_t gameChecksum;
};
static_assert(sizeof(FANTASY_DRAFT_FILE) == sizeof(FANTASY_DRAFT_STATE) + 4);

// The message posted to the main window after each pick; its handler calls
// Next_Fantasy_Pick, so that the window stays responsive between picks.
inline constexpr int32_t FANTASY_PICK_MESSAGE = 1024;

// The report of the picks, in the game folder.
inline constexpr char FANTASY_DRAFT_REPORT[] = "Fantasy Draft.txt";

// Computer teams weigh each position by this need while they have fewer
// than its depth target.
inline constexpr int32_t FANTASY_NEED_BASE[NUM_POSITIONS] = {1000, 1200, 1000, 1100, 1100, 1100, 1000,
                                                             1300, 1300, 1000, 1000, 800,  1000, 1000};

const FANTASY_DRAFT_STATE& Get_Fantasy_Draft_State();
int32_t Get_Fantasy_Draft_Phase();
// The team on the clock, NO_TEAM while no draft runs or when the rounds are over.
int Fantasy_Team_On_Clock();

// The board of picks (the Fantasy Draft Order screen) filters by the team on
// the clock (setting 86: a league team, or the number of league teams for
// all of them) and by the player's position (setting 87: 0..13, or POS_ANY).
inline constexpr int SETTING_BOARD_TEAM = 86;
inline constexpr int SETTING_BOARD_POSITION = 87;

// One pick of the board: made (its player found by his ID) or still to come.
struct FANTASY_BOARD_ROW {
    int round; // 0-based
    int pick;  // 0-based, within the round
    int nTeam; // the team picking there
    bool bMade;
    int8_t player[2]; // team and slot of the player taken, NO_TEAM when not made or not found
};
// A pick counts as made when its round is before the current one, or it is
// in the current round before the current pick.
bool Fantasy_Pick_Made(int round, int pick);
// Every pick of the draft round by round, with the filters: a team keeps the
// picks it makes, a position (0..13) only the made picks of a player of that
// position. pRows has room for FANTASY_ROUNDS x LEAGUE_TEAMS rows; the count.
int List_Fantasy_Board(int teamFilter, int positionFilter, FANTASY_BOARD_ROW* pRows);
// A board row: the round from 1 (padded to 2), then a made pick's player
// (sort name) and position (padded to 2), or "[%s]" with the label of the
// team on the clock; separated by tabs.
void Fantasy_Board_Row_Text(const FANTASY_BOARD_ROW& row, char* dst, std::size_t capacity);

// Starts a draft over the league teams and handles its first pick. Whether
// each pick is announced is league-state value 5, set by the caller.
void Start_Fantasy_Draft(int32_t firstOrder, int32_t laterOrder);
// Handles the pick on the clock: a computer team (or any team once the
// computer makes the remaining picks) picks at once; a human team is told it
// is on the clock and picks through the human-pick routine when one is
// installed (otherwise the user picks later through Record_Fantasy_Pick). When
// no player is left, or the last round is over, the draft is completed.
// While the progress window is open (a save or load under way) the pick is
// put off to a later message.
void Next_Fantasy_Pick();
// The best undrafted player for a team: true and his team and slot in pSlot,
// or false (pSlot NO_TEAM, NO_PLAYER).
bool Choose_Fantasy_Player(int nTeam, int8_t* pSlot);
// The team on the clock takes a player. Refused (logged, false) unless a
// draft runs, nPickingTeam is on the clock and the player is an undrafted
// player outside the Hall of Fame.
bool Record_Fantasy_Pick(int nTeamOfPlayer, int nPlayer, int nPickingTeam);
// The menu command while a draft runs: asks whether the computer should make
// the remaining picks (Yes), or whether the draft is abandoned (Cancel).
void End_Fantasy_Draft();
// Moves every drafted player to his team and ends the draft.
void Complete_Fantasy_Draft();
// Ends the draft with nobody moved.
void Abandon_Fantasy_Draft();

// The ".draft" file that belongs to a saved game: the saved file's own name
// with ".draft" in place of its extension, in the same folder.
std::filesystem::path Fantasy_Draft_File(const std::string& savedFileName);
// While a draft runs, writes its state for the game being saved into file
// (opened beside the game; the save commits it): false, with a message, when
// it cannot. Nothing is written and the result is true when no draft runs.
bool Save_Fantasy_Draft(const std::string& savedFileName, Atomic_File_Writer& file);
// Reads the state back after the game was loaded. A state that cannot be
// read, was written with another save of the game, or does not fit the league
// abandons the draft with a message.
void Load_Fantasy_Draft(const std::string& loadedFileName);
// After the game in memory came back without a load (a cancelled New Game):
// a draft in progress relabels the menus and goes on from the message loop.
void Continue_Fantasy_Draft();
// Makes saving and loading a game save and read the draft with it.
void Install_Fantasy_Draft_Hooks();

// Told when a draft starts or goes on after a load (true) and when it ends
// (false); the main window relabels its draft menu items. None by default.
using Fantasy_Draft_Observer = void (*)(bool bActive);
void Set_Fantasy_Draft_Observer(Fantasy_Draft_Observer pObserver);

// The user's pick for a human team on the clock: true with the player's team
// and slot in pSlot. The draft screens (or a test's script) install it.
using Human_Fantasy_Pick_Function = bool (*)(int nTeam, int8_t* pSlot);
void Set_Human_Fantasy_Pick_Function(Human_Fantasy_Pick_Function pFunction);
