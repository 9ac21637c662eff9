// The Trading Block: each team's offer for the players the user lists, and
// the order the offers are shown in.
#include "managers/trading_block.h"

#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/user_trades.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <utility>

namespace {

// Collects other teams' offers for the items the user lists and keeps them sorted in a fixed set
// of slots. In each slot team A is the listing team and team B the one answering; a slot with
// either team unset is free. Search_Block_Offers copies the block into a free slot for each team
// it asks, Build_Block_Offer adds what that team gives, and a failed attempt is cleared again. The
// request number indexes these labels, and numbers below NUM_POSITIONS double as position numbers,
// so the order must not change.
constexpr const char* REQUEST_LABELS[BLOCK_REQUESTS] = {
    "Quarterbacks",   "Running Backs",     "Tight Ends",  "Wide Receivers", "Tackles",  "Guards",  "Centers",
    "Defensive Ends", "Defensive Tackles", "Linebackers", "Cornerbacks",    "Safeties", "Kickers", "Punters",
    "Any Players",    "Prospects",         "Veterans",    "Draft Picks",    "Cash"};

// What a team must still gain, and what the user must gain, for an offer.
constexpr int32_t TEAM_GAIN = 1000;
// On the evaluation's scale 1000 is even, so the user's side need only get more than a quarter of
// what it gives.
constexpr int32_t USER_GAIN = 250;
// Attempts at one more item before the team gives up.
constexpr int PICK_ATTEMPTS = 100;
constexpr int PLAYER_ATTEMPTS = 1000;
// The key of a slot that holds no legal offer: sorted last.
constexpr int32_t NO_OFFER_KEY = std::numeric_limits<int32_t>::max();

// Items are compared place by place, so the same items in another order count as a different
// offer.
bool Same_Offer(const TRADE_OFFER& a, const TRADE_OFFER& b) {
    return a.teamA == b.teamA && a.teamB == b.teamB &&
           std::equal(a.itemsA, a.itemsA + TRADE_ITEMS, b.itemsA) &&
           std::equal(a.itemsB, a.itemsB + TRADE_ITEMS, b.itemsB) && a.cash == b.cash;
}

// Multiplies first to lose less to rounding: 1000 becomes 1333, where dividing first would give
// 1332. A need of 0 stays 0.
void Raise_By_A_Third(int32_t& need) {
    need = need * 4 / 3;
}

// One more item of the team's: a random draft pick, or a player drawn by
// his desirability.
bool Add_Offered_Item(TRADE_OFFER& slot, int request, DESIRABILITY& desirability) {
    const bool bPick = request == REQUEST_DRAFT_PICKS;
    const int attempts = bPick ? PICK_ATTEMPTS : PLAYER_ATTEMPTS;
    // A refused player has his desirability set to 0, so repeated draws move on to others.
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Both calls extend team B's list despite the different side numbers:
        // Add_Random_Draft_Pick takes the side opposite the giving team, Add_Weighted_Player the
        // giving side itself.
        if (bPick ? Add_Random_Draft_Pick(slot, 0) != 0 : Add_Weighted_Player(slot, 1, desirability))
            return true;
    }
    return false;
}

// The most the team pays for the listed players: from all its cash in whole
// millions down, a million at a time, until it still gains.
bool Build_Cash_Offer(TRADE_OFFER& slot, const TEAM_NEEDS& needsTeam) {
    // Cash of 2700000 tries payments of 2, 1 and 0 million. Since each step down raises the team's
    // gain, the first payment that passes is the largest.
    for (int32_t payment = Get_Team_Financial_Stat(slot.teamB, FS_CASH) / 1000000; payment >= 0; --payment) {
        slot.cash = -payment;
        // Legality does not depend on cash, so a refusal now would be repeated at each lower
        // payment.
        if (!Validate_Trade(slot)) return false;
        if (Evaluate_Trade_Offer(slot, needsTeam) >= TEAM_GAIN) return true;
    }
    return false;
}

int32_t Sort_Key(const TRADE_OFFER& slot, int request, const TEAM_NEEDS& needsUser) {
    if (!Block_Slot_Filled(slot) || !Validate_Trade(slot)) return NO_OFFER_KEY;
    // Payments by the team are negative, so in ascending order a payment of 12 million (-12) comes
    // before one of 5 (-5).
    return request == REQUEST_CASH ? slot.cash : Evaluate_Trade_Offer(slot, needsUser);
}

int Count_Filled(const BLOCK_OFFERS& offers) {
    return static_cast<int>(std::count_if(std::begin(offers.slot), std::end(offers.slot), Block_Slot_Filled));
}

} // namespace

// An unknown request gives an empty string, never null, so the result can be printed directly.
const char* Block_Request_Label(int request) {
    return request >= 0 && request < BLOCK_REQUESTS ? REQUEST_LABELS[request] : "";
}

void Clear_Block_Offers(BLOCK_OFFERS& offers) {
    for (TRADE_OFFER& slot : offers.slot) Clear_Trade_Offer(slot);
}

bool Block_Slot_Filled(const TRADE_OFFER& slot) {
    return slot.teamA != NO_TEAM && slot.teamB != NO_TEAM;
}

// Raises the needs that fit the request by a third and sets the rest to 0, which makes received
// players of those kinds worth nothing in the evaluation. Requests for any players or for draft
// picks leave the needs as they are.
void Shape_Needs_For_Request(TEAM_NEEDS& needs, int request) {
    for (int cell = 0; cell < TEAM_NEEDS_SIZE; ++cell) {
        // The cells run through all positions of one category before the next, so the remainder
        // gives the position and the quotient the category.
        const int position = cell % NUM_POSITIONS;
        const bool bYoung = cell / NUM_POSITIONS == NEED_YOUNG;
        bool bKept = true;
        if (request >= 0 && request < NUM_POSITIONS)
            bKept = position == request;
        else if (request == REQUEST_PROSPECTS)
            bKept = bYoung;
        else if (request == REQUEST_VETERANS)
            bKept = !bYoung;
        else
            continue;
        if (bKept)
            Raise_By_A_Third(needs.need[cell]);
        else
            needs.need[cell] = 0;
    }
}

// Expects the listed items on side 0 and team B set. On false the slot may hold a half-built
// offer, which the caller has to clear.
bool Build_Block_Offer(TRADE_OFFER& slot, int request, const TEAM_NEEDS& needsUser) {
    TEAM_NEEDS needsTeam;
    Get_Team_Needs(slot.teamB, needsTeam);
    if (request == REQUEST_CASH) return Build_Cash_Offer(slot, needsTeam);
    // Shaped on a copy: the caller uses the plain needs again for sorting and for the next team.
    TEAM_NEEDS needsWanted = needsUser;
    Shape_Needs_For_Request(needsWanted, request);
    DESIRABILITY desirability;
    Compute_Desirability(slot.teamB, needsTeam, slot.teamA, needsWanted, desirability);
    // Each pass adds one item or gives up. An offer is weighed only after an addition, so the
    // listed players are never asked for in return for nothing.
    for (;;) {
        if (!Add_Offered_Item(slot, request, desirability) || !Validate_Trade(slot)) return false;
        // The evaluation speaks for team B, so the user's view needs the offer turned round. A
        // copy is turned, leaving the slot in its usual direction.
        TRADE_OFFER reversed = slot;
        Reverse_Trade_Offer(reversed);
        // Both sides must agree: 1000 is enough for the team, but the user's value must exceed
        // 250, so 1040 with 251 passes and 1040 with 250 does not.
        if (Evaluate_Trade_Offer(slot, needsTeam) >= TEAM_GAIN &&
            Evaluate_Trade_Offer(reversed, needsWanted) > USER_GAIN)
            return true;
    }
}

void Sort_Block_Offers(BLOCK_OFFERS& offers, int request, const TEAM_NEEDS& needsUser) {
    for (int i = 0; i < BLOCK_OFFER_SLOTS; ++i) {
        for (int j = i + 1; j < BLOCK_OFFER_SLOTS; ++j) {
            // Of several equal offers the last one stays: each earlier one is cleared as soon as a
            // later match is found. Free slots are not compared.
            if (Block_Slot_Filled(offers.slot[i]) && Same_Offer(offers.slot[i], offers.slot[j])) {
                Clear_Trade_Offer(offers.slot[i]);
                break;
            }
        }
    }
    // The keys are worked out once; neighbours are exchanged only when the
    // second key is smaller, so equal keys keep their order.
    int32_t keys[BLOCK_OFFER_SLOTS];
    // Taken after the duplicates are cleared, so their slots get NO_OFFER_KEY and move behind the
    // legal offers.
    for (int i = 0; i < BLOCK_OFFER_SLOTS; ++i) keys[i] = Sort_Key(offers.slot[i], request, needsUser);
    // Each pass carries the largest remaining key to the end, so as many passes as there are slots
    // always suffice.
    for (int pass = 0; pass < BLOCK_OFFER_SLOTS; ++pass) {
        for (int i = 0; i + 1 < BLOCK_OFFER_SLOTS; ++i) {
            if (keys[i + 1] < keys[i]) {
                // Key and offer must move together, or later comparisons would use another offer's
                // key.
                std::swap(keys[i], keys[i + 1]);
                std::swap(offers.slot[i], offers.slot[i + 1]);
            }
        }
    }
}

// Tests the block as if nothing came back for it. message must not be null and needs
// TRADE_MESSAGE_SIZE bytes.
bool Block_Keeps_Roster(const TRADE_OFFER& block, char* message) {
    message[0] = '\0';
    int listed = 0;
    // Listed picks are left out, as giving them does not shrink the roster.
    for (int i = 0; i < Count_Trade_Items(block, 0); ++i)
        if (Resolve_Trade_Item(block.teamA, block.itemsA[i]).kind == ITEM_PLAYER) ++listed;
    const int minimum = Roster_Room(block.teamA);
    // Reaching the minimum exactly is allowed: with a minimum of 45 and 47 players, two may be
    // listed but not three. A block without players passes even for a team already short.
    if (listed == 0 || Count_Players(block.teamA) - listed >= minimum) return true;
    char name[TEXT_HELPER_SIZE];
    Team_Nickname(block.teamA, name);
    Write_Text(message, TRADE_MESSAGE_SIZE, "%s would have less than %d players.", name, minimum);
    return false;
}

int Search_Block_Offers(const TRADE_OFFER& block, int request, BLOCK_OFFERS& offers,
                        Block_Search_Observer& observer) {
    Clear_Block_Offers(offers);
    TEAM_NEEDS needsUser;
    Get_Team_Needs(block.teamA, needsUser);
    int asked = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (nTeam == block.teamA || !Valid_Team(nTeam)) continue;
        // Reports a running number of teams asked, not the team index, which has gaps where teams
        // are skipped.
        observer.Team_Asked(++asked);
        TRADE_OFFER* pSlot =
            std::find_if_not(std::begin(offers.slot), std::end(offers.slot), Block_Slot_Filled);
        if (pSlot == std::end(offers.slot)) break;
        *pSlot = block;
        // Set after the copy, so whatever team B the block holds is replaced.
        pSlot->teamB = static_cast<TNUM>(nTeam);
        if (Build_Block_Offer(*pSlot, request, needsUser)) {
            // Sorting after each success lets the observer see an ordered list. It may move the
            // new offer, so pSlot must not be used afterwards.
            Sort_Block_Offers(offers, request, needsUser);
            observer.Offer_Found(offers, Count_Filled(offers));
        } else {
            // The slot already has both teams set and would otherwise count as filled.
            Clear_Trade_Offer(*pSlot);
        }
    }
    return Count_Filled(offers);
}

void Block_Offer_Row(const TRADE_OFFER& slot, char* dst, std::size_t capacity) {
    dst[0] = '\0';
    // Leaves the row empty for an offer that is no longer legal and for a cleared slot, whose two
    // teams are equal.
    if (!Validate_Trade(slot)) return;
    char team[TEXT_HELPER_SIZE];
    Team_Abbreviation(slot.teamB, team);
    char gives[2 * TEXT_HELPER_SIZE];
    // Side 1 is what the answering team gives; the user's listed items are not repeated in the
    // row.
    Describe_Trade_Side(slot, 1, gives, sizeof gives);
    Write_Text(dst, capacity, "%s offers\t%s", team, gives);
}
