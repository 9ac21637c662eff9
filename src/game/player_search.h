// The search for players anywhere in the league by position, name, salary,
// age and minimum ratings, what it says of a player found and of his team,
// and what the user can do to get him.
#pragma once

#include "database/player_record.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int FIND_ANY_POSITION = POS_ANY;
inline constexpr int FIND_MINIMUMS = 5;
inline constexpr int MOST_FOUND_PLAYERS = 100;

// "Quarterbacks", "Safeties": the position lists of the search.
std::string Plural_Position_Name(int position);

struct PLAYER_SEARCH {
    int position = POS_QB;                                  // 0..13, or FIND_ANY_POSITION
    std::string name;                                       // part of the full name, any case; empty: anyone
    int32_t salaryLimit = 10000;                            // thousands of dollars, at most
    int32_t ageLimit = 50;                                  // younger than
    int32_t minimums[FIND_MINIMUMS] = {50, 50, 50, 50, 50}; // the position's five ratings
};
// The criteria of the last search kept in the game settings (63..70; the
// name is not kept), over the presets.
PLAYER_SEARCH Saved_Player_Search();
void Save_Player_Search(const PLAYER_SEARCH& search);

// The search dialog opened: the computer depth charts are ordered again
// before its first search (setting 97 remembers whether they were).
void Open_Player_Search();
// A player is taken when all hold: the position is the one asked for (or any
// position), the name is part of his full name ignoring case, his salary is
// at most the limit, he is younger than the limit, during a fantasy draft he
// is undrafted, and for a position asked for his Predicted rating reaches
// each minimum of the position's ratings.
bool Player_Matches(const PLAYER_SEARCH& search, int nTeam, int nPlayer);
struct FOUND_PLAYER {
    int nTeam;
    int nPlayer;
};
// Every league team, the free agents and, while the college draft runs, the
// college pool, in team and slot order; the first MOST_FOUND_PLAYERS taken.
// Their number.
int Find_Players(const PLAYER_SEARCH& search, FOUND_PLAYER (&found)[MOST_FOUND_PLAYERS]);

// A row of the result list: "%s, %s" of his names, a tab, and his team's
// label, "Undrafted" for a college player.
void Found_Player_Row(int nTeam, int nPlayer, char* dst, std::size_t capacity);

// The first status line while a fantasy draft runs.
inline constexpr char FANTASY_SEARCH_NOTE[] =
    "In Fantasy Draft Mode, this screen displays only UNDRAFTED players.";
// The two status lines about a player found: what he seeks and what his
// team wants, then how his team (the active human team for a pool player)
// stands with the salary cap; during a fantasy draft the draft's note and a
// line on the player himself.
void Found_Player_Status(int nTeam, int nPlayer, std::string* pLine1, std::string* pLine2);

// What "&Go Get" does with a player found.
enum GO_GET_ACTION : int {
    GO_GET_NOTHING,    // his own player, the hall of fame or the college pool
    GO_GET_DRAFT,      // a fantasy draft: the user's team on the clock picks him
    GO_GET_FREE_AGENT, // the Free Agents screen, settings 29 and 30 on him
    GO_GET_TRADE,      // the Trades screen, an offer for him prepared
};
GO_GET_ACTION Go_Get_Action(int nTeam, int nPlayer);
// Takes the action as far as the league goes: the pick recorded, or the
// player put in settings 29 and 30 for the screen that follows, for a trade
// the offer for him on the table. After the trading deadline the trade is
// refused with its message (GO_GET_NOTHING). The action taken.
GO_GET_ACTION Go_Get_Player(int nTeam, int nPlayer);
