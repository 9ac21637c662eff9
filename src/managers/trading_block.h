// The Trading Block: the user lists what he wants to sell (side A of an
// offer from his team), says what he wants for it, and every other league
// team builds its best offer; the offers are kept sorted by their value to
// the user.
#pragma once

#include "managers/trades.h"

#include <cstddef>
#include <cstdint>

// The request of the block (setting 88): positions 0..13 (QB..P), then the
// kinds below.
inline constexpr int SETTING_BLOCK_REQUEST = 88;
enum BLOCK_REQUEST : int {
    REQUEST_ANY_PLAYERS = 14,
    REQUEST_PROSPECTS = 15,
    REQUEST_VETERANS = 16,
    REQUEST_DRAFT_PICKS = 17,
    REQUEST_CASH = 18,
};
inline constexpr int BLOCK_REQUESTS = 19;
// "Quarterbacks" .. "Punters", "Any Players", "Prospects", "Veterans",
// "Draft Picks", "Cash".
const char* Block_Request_Label(int request);

// The offers collected, one team's in each slot; an empty slot is cleared
// (no teams).
inline constexpr int BLOCK_OFFER_SLOTS = 36;
struct BLOCK_OFFERS {
    TRADE_OFFER slot[BLOCK_OFFER_SLOTS];
};
void Clear_Block_Offers(BLOCK_OFFERS& offers);
bool Block_Slot_Filled(const TRADE_OFFER& slot);

// The user's needs as the request asks: a position keeps only its own three
// entries, prospects only the young entries, veterans only the starter and
// backup entries, each raised by a third; the other requests leave them.
void Shape_Needs_For_Request(TEAM_NEEDS& needs, int request);

// Team B of the slot builds its offer for side A's listed players and cash:
// the most cash it is willing to pay, draft picks, or players, added until
// it still gains (valued at 1000 or more) and the user gains more than 250.
// needsUser are the user's needs unshaped. False when the team makes no
// offer; the slot then holds what was tried.
bool Build_Block_Offer(TRADE_OFFER& slot, int request, const TEAM_NEEDS& needsUser);

// Clears the slots repeated in a later slot, then orders the slots: the
// legal offers first, for "Cash" the largest payment first, otherwise by the
// team's valuation with the user's unshaped needs, smallest first.
void Sort_Block_Offers(BLOCK_OFFERS& offers, int request, const TEAM_NEEDS& needsUser);

// False, with "%s would have less than %d players." in message
// (TRADE_MESSAGE_SIZE bytes), when the listed players would take the user's
// roster below its minimum.
bool Block_Keeps_Roster(const TRADE_OFFER& block, char* message);

// Told of the search's progress: before each team is asked, and after each
// offer found with the number found so far.
class Block_Search_Observer {
  public:
    virtual ~Block_Search_Observer() = default;
    virtual void Team_Asked(int /*teamsAsked*/) {}
    virtual void Offer_Found(const BLOCK_OFFERS& /*offers*/, int /*found*/) {}
};

// Every league team but the user's, in team-number order, builds its offer
// for the block; the offers found are sorted after each. The number found.
int Search_Block_Offers(const TRADE_OFFER& block, int request, BLOCK_OFFERS& offers,
                        Block_Search_Observer& observer);

// A row of the offers list: "%s offers\t%s" (the team's abbreviation and
// what it gives), empty for an offer that is no longer legal.
void Block_Offer_Row(const TRADE_OFFER& slot, char* dst, std::size_t capacity);
