// Trades between teams: editing an offer, the legality check every trade path
// shares, carrying out an agreed trade, and the computer managers' search for
// trades among themselves and with the user's teams.
#pragma once
#include "managers/trade_offer.h"

#include <cstddef>

// The size of the explanation buffer Validate_Trade writes into.
inline constexpr std::size_t TRADE_MESSAGE_SIZE = 768;
// The largest item an offer can hold (items are signed bytes).
inline constexpr int MAX_TRADE_ITEM = 127;

// The offer on the table of the trade screens, kept for the program run (not
// saved). The Trades screen starts from it when setting 31 is NO_TEAM.
TRADE_OFFER& Current_Trade_Offer();

// Editing. side 0 is team A's list, 1 team B's.
void Clear_Trade_Items(TRADE_OFFER& offer);
void Clear_Trade_Side(TRADE_OFFER& offer, int side);
int Count_Trade_Items(const TRADE_OFFER& offer, int side);
// True when item is 0..127, not yet on that side, and the side has room.
bool Can_Add_Trade_Item(const TRADE_OFFER& offer, int side, int item);
// Writes the item into the first free position; a full list or an item
// Can_Add_Trade_Item refuses leaves the offer unchanged.
void Add_Trade_Item(TRADE_OFFER& offer, int side, int item);
// Takes the item at a place of the side's list off and closes the gap; a
// place without an item leaves the offer unchanged.
void Remove_Trade_Item(TRADE_OFFER& offer, int side, int index);

// 1 when the trade is legal, else 0 and, for a reason the user can act on,
// an explanation in message (TRADE_MESSAGE_SIZE bytes; may be null).
int Validate_Trade(const TRADE_OFFER& offer, char* message = nullptr);
// Carries out a legal trade on rosters, draft picks and cash; 1 when done, 0
// (logged, nothing changed) when the offer is illegal or cannot be fitted.
int Implement_Trade(const TRADE_OFFER& offer);

// How much more another team wants each of a team's players than the team
// itself does, by roster slot: the weights of the weighted draws below.
using DESIRABILITY = int32_t[PLAYERS_PER_TEAM];
// The desirability of nTeam's players for a trade with nOther, from both
// teams' needs; 0 for an empty slot and for a position nTeam badly needs.
void Compute_Desirability(int nTeam, const TEAM_NEEDS& own, int nOther, const TEAM_NEEDS& other,
                          DESIRABILITY& desirability);
// Adds to the list of side (0 team A, 1 team B) a player of that side's team,
// drawn with probability proportional to his desirability; a side never
// holds two players of one position. A player whose addition would make the
// offer illegal is not added, and his desirability becomes 0. True when a
// player was added.
bool Add_Weighted_Player(TRADE_OFFER& offer, int side, DESIRABILITY& desirability);

// The computer managers' search. Extends an offer whose teams are set with
// players the two teams can spare, first to raise both teams' gain, then to
// balance them; returns the final score.
int32_t Build_Computer_Trade(TRADE_OFFER& offer, const TEAM_NEEDS& needsA, const TEAM_NEEDS& needsB);
// One random trade attempt between two computer teams.
void Try_Computer_Trade();
// A batch of offers from computer teams to human teams, shown through the
// presentation routine.
void Offer_Computer_Trades_To_User();
// Adds one random draft pick of the team on the other side of side to that
// team's list: 1, or 0 with the offer unchanged.
int Add_Random_Draft_Pick(TRADE_OFFER& offer, int side);

// The routine that shows a computer team's offer to the user and carries it
// out if he accepts; the trade screens install it. Without one every offer is
// declined.
using Present_Offer_Function = void (*)(const TRADE_OFFER& offer);
void Set_Present_Offer_Function(Present_Offer_Function pFunction);
void Present_Computer_Offer(const TRADE_OFFER& offer);
