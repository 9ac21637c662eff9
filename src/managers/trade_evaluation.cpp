// Trade offers: what their items name, and how the receiving side weighs the
// players, picks and cash it gets against what it gives.
#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "managers/trade_offer.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <algorithm>

namespace {

// The ratio of a one-sided offer.
constexpr int32_t MAXIMUM_RATIO = 20000;
// A given player in one of the first 24 roster slots (the starters) weighs
// more than the team's need alone says.
constexpr int STARTER_SLOTS = 24;

// Holds the league team count fixed for the duration of one evaluation.
class Team_Count_Cache {
  public:
    Team_Count_Cache() { Set_Team_Count_Cache(true); }
    ~Team_Count_Cache() { Set_Team_Count_Cache(false); }
    Team_Count_Cache(const Team_Count_Cache&) = delete;
    Team_Count_Cache& operator=(const Team_Count_Cache&) = delete;
};

int Position_Of(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_POSITION];
}

// The players B receives, weighed by B's needs; several players of the same
// position and category dilute the package.
int32_t Received_Players(const TRADE_OFFER& offer, const TEAM_NEEDS& needs) {
    int count[TEAM_NEEDS_SIZE] = {};
    int32_t total = 0;
    for (int8_t item : offer.itemsA) {
        TRADE_ITEM resolved = Resolve_Trade_Item(offer.teamA, item);
        if (resolved.kind != ITEM_PLAYER) continue;
        int position = Position_Of(offer.teamA, resolved.nPlayer);
        if (!Known_Position(position)) continue;
        int32_t v = Get_Received_Player_Value(offer.teamB, offer.teamA, resolved.nPlayer);
        int cell = Need_Index(position, Get_Player_Category(offer.teamB, offer.teamA, resolved.nPlayer));
        total += Mul_Div(v, needs.need[cell], 1000);
        ++count[cell];
    }
    int duplicates = 0;
    for (int c : count) duplicates += std::max(0, c - 1);
    return Mul_Div(total, 5, duplicates + 5);
}

// The players B gives up, at their value to B.
int32_t Given_Players(const TRADE_OFFER& offer, const TEAM_NEEDS& needs) {
    int32_t total = 0;
    for (int8_t item : offer.itemsB) {
        TRADE_ITEM resolved = Resolve_Trade_Item(offer.teamB, item);
        if (resolved.kind != ITEM_PLAYER) continue;
        int position = Position_Of(offer.teamB, resolved.nPlayer);
        if (!Known_Position(position)) continue;
        int32_t v = Get_Player_Trade_Value(offer.teamB, resolved.nPlayer);
        int32_t f =
            needs.need[Need_Index(position, Get_Player_Category(offer.teamB, offer.teamB, resolved.nPlayer))];
        if (resolved.nPlayer < STARTER_SLOTS) f = Mul_Div(f - 600, 1000, 1400) + 1000;
        total += Mul_Div(v, f, 1000);
    }
    return total;
}

int32_t Pick_Items(int nTeam, const int8_t (&items)[TRADE_ITEMS]) {
    int32_t total = 0;
    bool bPrepared = false;
    for (int8_t item : items) {
        TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, item);
        if (resolved.kind != ITEM_PICK) continue;
        if (!bPrepared) {
            Prepare_Pick_Values();
            bPrepared = true;
        }
        total += Get_Owned_Pick_Value(resolved.year, resolved.round, resolved.nIssuingTeam);
    }
    return total;
}

// Cash in B's eyes: what a million is worth to B's finances, discounted when
// the user pays or asks for it, and weighing less than players.
int32_t Cash_Value(const TRADE_OFFER& offer, bool bUserOffer) {
    int32_t rating = Min(Get_Team_Financial_Stat(offer.teamB, FS_CASH_INDEX), 2000);
    int32_t x = Mul_Div(1000 * offer.cash, 1000, rating);
    if (bUserOffer) {
        int32_t d = Get_Difficulty();
        x = x > 0 ? Mul_Div(x, 100 - 20 * d, 100) : Mul_Div(x, 100 + 20 * d, 100);
    }
    return x > 0 ? x / 4 : x / 2;
}

} // namespace

void Clear_Trade_Offer(TRADE_OFFER& offer) {
    offer.teamA = NO_TEAM;
    offer.teamB = NO_TEAM;
    std::fill(std::begin(offer.itemsA), std::end(offer.itemsA), NO_TRADE_ITEM);
    std::fill(std::begin(offer.itemsB), std::end(offer.itemsB), NO_TRADE_ITEM);
    offer.cash = 0;
}

void Reverse_Trade_Offer(TRADE_OFFER& offer) {
    std::swap(offer.teamA, offer.teamB);
    std::swap(offer.itemsA, offer.itemsB);
    offer.cash = -offer.cash;
}

TRADE_ITEM Resolve_Trade_Item(int nTeam, int item) {
    TRADE_ITEM resolved{ITEM_NONE, NO_PLAYER, 0, 0, NO_TEAM};
    if (item < 0 || !Team_In_Range(nTeam)) return resolved;
    int players = Count_Players(nTeam);
    if (item < players) {
        resolved.kind = ITEM_PLAYER;
        resolved.nPlayer = item;
    } else if (Find_Owned_Pick(nTeam, item - players, &resolved.year, &resolved.round,
                               &resolved.nIssuingTeam)) {
        resolved.kind = ITEM_PICK;
    }
    return resolved;
}

int32_t Evaluate_Trade_Offer(const TRADE_OFFER& offer, const TEAM_NEEDS& needs) {
    if (!Team_In_Range(offer.teamA) || !Team_In_Range(offer.teamB) || offer.teamA == offer.teamB) {
        Log_Error("Invalid teams in Evaluate_Trade_Offer(%d,%d)", offer.teamA, offer.teamB);
        return NO_TRADE_VALUE;
    }
    bool bUserOffer = offer.teamA == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
    // The user asking for something while giving nothing is no offer at all.
    if (bUserOffer && offer.itemsA[0] == NO_TRADE_ITEM && offer.cash <= 0) return NO_TRADE_VALUE;

    Team_Count_Cache cache;
    int32_t x = Cash_Value(offer, bUserOffer);
    int32_t received = Received_Players(offer, needs) + Pick_Items(offer.teamA, offer.itemsA) + Max(x, 0);
    int32_t given = Given_Players(offer, needs) + Pick_Items(offer.teamB, offer.itemsB) + Max(-x, 0);
    // Nothing given weighs as a twentieth of what is received. A ratio whose
    // denominator is still not positive (both sides worth nothing or less)
    // is no gain; a one-sided offer is held to 20000.
    int32_t denominator = Max(given, received / 20);
    int32_t result = denominator > 0 ? Min(Mul_Div(1000, received, denominator), MAXIMUM_RATIO) : 0;
    if (bUserOffer) {
        result += Get_League_Value(LV_TRADE_GOODWILL) / 10 - 200 * Get_Difficulty() + 200;
    }
    return result;
}
