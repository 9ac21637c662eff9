// A trade offer between two teams, and how the receiving side values it.
#pragma once

#include "database/universe.h"
#include "managers/player_valuation.h"

#include <cstddef>
#include <cstdint>

inline constexpr int TRADE_ITEMS = 15;
inline constexpr int8_t NO_TRADE_ITEM = -1;
// The evaluation's answer for an offer that has no value at all; every caller
// treats it as a refusal.
inline constexpr int32_t NO_TRADE_VALUE = -2147483647;

// Team A proposes, team B receives. An item names, against the giving team's
// player count n, roster slot item (item < n) or the (item - n)-th draft pick
// the giving team owns. Items fill each list from the front; cash is in
// millions of dollars paid by A to B (negative: B pays A).
struct TRADE_OFFER {
    TNUM teamA;
    TNUM teamB;
    int8_t itemsA[TRADE_ITEMS];
    int8_t itemsB[TRADE_ITEMS];
    int32_t cash;
};
static_assert(sizeof(TRADE_OFFER) == 36);
static_assert(offsetof(TRADE_OFFER, teamA) == 0);
static_assert(offsetof(TRADE_OFFER, teamB) == 1);
static_assert(offsetof(TRADE_OFFER, itemsA) == 2);
static_assert(offsetof(TRADE_OFFER, itemsB) == 17);
static_assert(offsetof(TRADE_OFFER, cash) == 32);

// No teams, no items, no cash.
void Clear_Trade_Offer(TRADE_OFFER& offer);
// The same offer seen from the other side: teams and item lists swapped, cash negated.
void Reverse_Trade_Offer(TRADE_OFFER& offer);

// What one item of a giving team names.
enum TRADE_ITEM_KIND : int { ITEM_NONE = 0, ITEM_PLAYER = 1, ITEM_PICK = 2 };
struct TRADE_ITEM {
    TRADE_ITEM_KIND kind;
    int nPlayer; // ITEM_PLAYER: the roster slot
    int year;    // ITEM_PICK: draft year, round and issuing team
    int round;
    int nIssuingTeam;
};
TRADE_ITEM Resolve_Trade_Item(int nTeam, int item);

// How team B values the offer, x1000 (1000 = even, at most 20000 before the
// goodwill towards the user), or NO_TRADE_VALUE. needs are team B's.
int32_t Evaluate_Trade_Offer(const TRADE_OFFER& offer, const TEAM_NEEDS& needs);
