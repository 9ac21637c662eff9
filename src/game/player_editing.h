// The commissioner's editing of one player's record: his names, body,
// contract and draft facts, his position and every statistics line, and the
// copy, clearing and deletion of the whole player. The Edit Player screen
// shows what these rules give as texts and hands back what was typed. A slot
// without a player is left alone by every change.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <string>

// The statistics lines of a player: the four season types ("This Season",
// "Last Season", "Career", "Predicted"), then one line a history row.
inline constexpr int SEASON_LINES = FIRST_HISTORY_TYPE;
int Count_Statistics_Lines(int nTeam, int nPlayer);
// The line of setting 40, lowered to the last line when it lies beyond them.
int Shown_Statistics_Line(int nTeam, int nPlayer);
// The line of a history row of the player's list, -1 when it is none of his.
int Line_Of_History_Row(int nTeam, int nPlayer, int32_t row);
// A season type's name, or "%d (%s)": a history row's year and its team's
// abbreviation.
void Statistics_Line_Label(int nTeam, int nPlayer, int line, char* dst, std::size_t capacity);

// What the editor shows of a player, and what it hands back: the texts of
// its fields and the choices of its lists.
enum PLAYER_FIELD : int {
    PF_FIRST_NAME,
    PF_LAST_NAME,
    PF_COLLEGE,
    PF_AGE,
    PF_HEIGHT,
    PF_WEIGHT,
    PF_SEASONS,
    PF_SALARY, // dollars
    PF_BONUS,  // dollars
    PF_CONTRACT_LENGTH,
    PF_YEARS_LEFT,
    PF_DRAFT_YEAR,
    PF_DRAFT_ROUND,
    PF_DRAFT_PICK,
    PF_HISTORY_YEAR, // empty for a season type
    PLAYER_FIELDS
};
// The "Draft Team:" list: entry 0 "<Unknown>", entry k + 1 league team k.
inline constexpr int UNKNOWN_DRAFT_TEAM = 0;
struct PLAYER_ENTRY {
    std::string fields[PLAYER_FIELDS];
    int draftTeam = -1;   // the chosen entry of the draft-team list, -1 none
    int historyTeam = -1; // a history row's team chosen in the team list, -1 none
    std::string counters[SEASON_STATS];
};
// The player and his statistics line as the editor shows them. A draft team
// that is no entry of the list, and a history row's team that is no league
// team (a college season), are shown as no choice (-1).
PLAYER_ENTRY Read_Player_Entry(int nTeam, int nPlayer, int line);
// The longest text each field takes.
int Player_Field_Limit(int field);

// Stores into the player and his statistics line what the user changed from
// what was shown; what he left as it was stays exactly as stored (a capped
// Predicted counter, a history row's college class). Names and college as
// typed (cut to their fields); salary and bonus are typed in dollars and
// stored in thousands, the salary at least 225; contract length and years
// left at least 1; the draft fields are packed as team entry x 10000 + year
// and round x 10000 + pick. A changed history year re-sorts the player's
// history list. A number outside its field's range is refused with "'%s'
// must be from %d to %d." titled "Invalid Entry" and that field keeps its
// value. Returns the line the stored statistics now stand at (a history row
// may have moved).
int Store_Player_Entry(int nTeam, int nPlayer, int line, const PLAYER_ENTRY& shown,
                       const PLAYER_ENTRY& typed);

// The label of counter stat of the player's position group ("" when unused).
const char* Counter_Label(int nTeam, int nPlayer, int stat);
// Line i (0..4) under the counters: "%s: %d", the i-th rating of his
// position and its Predicted value, or "" where the position has none.
void Rating_Line_Text(int nTeam, int nPlayer, int i, char* dst, std::size_t capacity);

// A change of position from p to q asks first when it crosses the four-class
// groups or either is the quarterback.
bool Position_Change_Asks(int p, int q);
// Changes the player's position. When it asks, an OK/Cancel box titled
// "Position Change" says "Changing this player from %s to %s will clear the
// player's stats and cause a re-sorting of your team."; OK resets his
// statistics, makes his Predicted line the rating norms of the new position
// and regroups his team by unit; Cancel changes nothing (false). Returns
// through *pPlayer the slot he stands in afterwards.
bool Change_Player_Position(int nTeam, int* pPlayer, int position);

// "&Add": a history row of the current season for the player's team; the
// line it is, or -1 when neither his list nor the table has room.
int Add_History_Line(int nTeam, int nPlayer);
// "&Erase" of a history line and "&Clear" of his statistics: both ask "This
// will clear all the player's real, simulated, and 'typical' statistics."
// (OK/Cancel, "Please verify"). Erase removes that history row (a season
// line is left alone without a question); Clear resets every season and
// history line and zeroes the line shown. True when something was done.
bool Erase_History_Line(int nTeam, int nPlayer, int line);
bool Clear_Player_Statistics(int nTeam, int nPlayer, int line);

// "Co&py": a copy of the player in his team's first empty slot, with a new
// player ID, named "New" "Player", and no history of his own (the rows stay
// with the player copied); a league team is then regrouped by unit. The
// copy's slot, or NO_PLAYER after "The %s do not have space for another
// player." titled "Cannot Copy Player" when the team is full.
int Copy_Edited_Player(int nTeam, int nPlayer);
// "&Delete": asks "Completely eliminate player from game?" when his team
// keeps 54 players or more, otherwise warns that the team falls below the
// players it needs (OK/Cancel, "Delete Player"); OK deletes him (true).
bool Delete_Edited_Player(int nTeam, int nPlayer);
