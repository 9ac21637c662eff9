// Editing a trade offer, the legality check and the carrying out of a trade.
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "managers/depth_charts.h"
#include "managers/trades.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

// Edits the item lists of an offer, decides whether a trade is legal, and moves players, picks and
// cash between the two teams. Each list is packed from the front and ends at the first
// NO_TRADE_ITEM, so the editing functions must leave no gap: the readers stop there.
// Validate_Trade changes nothing; Implement_Trade runs it first, then reads all it needs before
// its first write. That order matters because items name roster slots and owned picks by position,
// and their meaning shifts once a roster or pick owner changes.
int8_t* Side_Items(TRADE_OFFER& offer, int side) {
    return side == 0 ? offer.itemsA : offer.itemsB;
}
const int8_t* Side_Items(const TRADE_OFFER& offer, int side) {
    return side == 0 ? offer.itemsA : offer.itemsB;
}
// Callers check here before Side_Items, which takes any side other than 0 as team B. The function
// name goes into the log so the bad call can be traced.
bool Valid_Side(int side, const char* function) {
    if (side == 0 || side == 1) return true;
    Log_Error("Invalid side in %s(%d)", function, side);
    return false;
}

// The players one side gives, as roster slots of its team, in list order.
struct SIDE_PLAYERS {
    int count = 0;
    // One item names at most one player, so TRADE_ITEMS places are enough for a full list.
    int slots[TRADE_ITEMS] = {};
};

// The players a side gives; false when a player appears twice on the side.
bool Side_Players(const TRADE_OFFER& offer, int side, SIDE_PLAYERS& players) {
    int nTeam = side == 0 ? offer.teamA : offer.teamB;
    const int8_t* items = Side_Items(offer, side);
    for (int i = 0; i < TRADE_ITEMS && items[i] != NO_TRADE_ITEM; ++i) {
        TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, items[i]);
        // Picks and items that name nothing are passed over, so count holds players only.
        if (resolved.kind != ITEM_PLAYER) continue;
        // Compares roster slots. A slot listed twice would be copied and emptied twice by
        // Implement_Trade, and the second copy would be of an already emptied slot.
        for (int k = 0; k < players.count; ++k)
            if (players.slots[k] == resolved.nPlayer) return false;
        players.slots[players.count++] = resolved.nPlayer;
    }
    return true;
}

// The sum is in the unit of FS_PAYROLL, since Validate_Trade adds it to the payroll directly; a
// side without players gives 0.
int32_t Cap_Total(int nTeam, const SIDE_PLAYERS& players) {
    int32_t total = 0;
    for (int k = 0; k < players.count; ++k) total += Get_Vital_Stat(nTeam, players.slots[k], VS_ANNUAL_COST);
    return total;
}

void Nickname(int nTeam, char* dst) {
    Get_Team_String(dst, nTeam, TS_NICKNAME);
}

// Looks at every slot instead of deriving the number from Count_Players, so holes between players
// are counted as well.
int Count_Empty_Slots(int nTeam) {
    int n = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (!Player_Exists(nTeam, s)) ++n;
    return n;
}

// The player IDs of a team's two returners, so that a returner whose player
// left can be chosen again.
struct RETURNER_IDS {
    int32_t id[2];
};
RETURNER_IDS Returner_Ids(int nTeam) {
    RETURNER_IDS ids{};
    for (int which = 0; which < 2; ++which) {
        int slot = Get_Returner_Slot(nTeam, which);
        // Identity is kept by player ID because a slot may hold someone else after the trade. ID 0
        // marks a returner place that was empty.
        ids.id[which] = slot == NO_PLAYER ? 0 : Get_Vital_Stat(nTeam, slot, VS_ID);
    }
    return ids;
}
// Keeps each returner whose slot still holds the same player and has the others chosen anew. With
// IDs 11 and 12 before the trade and 12 traded away, Choose_Returners runs, then the slot of 11 is
// written back over its choice. A place that was empty before the trade also counts as lost.
void Repair_Returners(int nTeam, const RETURNER_IDS& before) {
    int slot[2];
    bool bLost = false;
    for (int which = 0; which < 2; ++which) {
        slot[which] = Get_Returner_Slot(nTeam, which);
        bool bKept = slot[which] != NO_PLAYER && before.id[which] != 0 &&
                     Get_Vital_Stat(nTeam, slot[which], VS_ID) == before.id[which];
        if (!bKept) {
            slot[which] = NO_PLAYER;
            bLost = true;
        }
    }
    // With both returners still in place the current choice is left untouched.
    if (!bLost) return;
    Choose_Returners(nTeam);
    for (int which = 0; which < 2; ++which)
        if (slot[which] != NO_PLAYER) Set_Returner_Slot(nTeam, which, slot[which]);
}

bool Is_Current_Team(int nTeam) {
    return Get_Setting(SETTING_ACTIVE_HUMAN_TEAM) == nTeam;
}

// An arriving player who is worth more than the last starter at his position
// on the user's team takes that starter's slot.
void Promote_Arrival(int nTeam, int nPlayer) {
    int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    // Must precede the STARTERS_AT_POSITION lookup, which uses the position as its index.
    if (!Known_Position(position)) return;
    // Depth places count from 0: with two starters at a position, the last one is at place 1.
    int last = Get_Depth_Player(nTeam, position, STARTERS_AT_POSITION[position] - 1);
    if (last == NO_PLAYER || last == nPlayer) return;
    // Equal worth leaves the starter where he is. The swap puts the displaced starter in the
    // arrival's slot, so no slot becomes empty or is filled twice.
    if (Get_Player_Worth(nTeam, nPlayer) > Get_Player_Worth(nTeam, last))
        Swap_Players(nTeam, nPlayer, nTeam, last);
}

} // namespace

TRADE_OFFER& Current_Trade_Offer() {
    // Built by Clear_Trade_Offer on the first call. A zeroed offer would not be empty: item 0
    // names roster slot 0, while an empty place is -1. All callers share and edit this one object.
    static TRADE_OFFER s_Offer = [] {
        TRADE_OFFER offer;
        Clear_Trade_Offer(offer);
        return offer;
    }();
    return s_Offer;
}

// Unlike Clear_Trade_Offer, this keeps the two teams.
void Clear_Trade_Items(TRADE_OFFER& offer) {
    Clear_Trade_Side(offer, 0);
    Clear_Trade_Side(offer, 1);
    offer.cash = 0;
}

void Clear_Trade_Side(TRADE_OFFER& offer, int side) {
    if (!Valid_Side(side, "Clear_Trade_Side")) return;
    std::fill_n(Side_Items(offer, side), TRADE_ITEMS, NO_TRADE_ITEM);
}

// In a packed list the result is also the index of the first free place: three items fill places 0
// to 2 and the next goes to 3.
int Count_Trade_Items(const TRADE_OFFER& offer, int side) {
    if (!Valid_Side(side, "Count_Trade_Items")) return 0;
    const int8_t* items = Side_Items(offer, side);
    int n = 0;
    while (n < TRADE_ITEMS && items[n] != NO_TRADE_ITEM) ++n;
    return n;
}

bool Can_Add_Trade_Item(const TRADE_OFFER& offer, int side, int item) {
    if (!Valid_Side(side, "Can_Add_Trade_Item")) return false;
    // Checked before the narrowing to int8_t below. A larger number would not fit the signed byte,
    // and -1 would read as an empty place.
    if (item < 0 || item > MAX_TRADE_ITEM) return false;
    const int8_t* items = Side_Items(offer, side);
    // Because the list has no gaps, a filled last place means a full list.
    if (items[TRADE_ITEMS - 1] != NO_TRADE_ITEM) return false;
    // Only this side is searched: the same number on the other side names something of another
    // team.
    return std::find(items, items + TRADE_ITEMS, static_cast<int8_t>(item)) == items + TRADE_ITEMS;
}

void Add_Trade_Item(TRADE_OFFER& offer, int side, int item) {
    if (!Can_Add_Trade_Item(offer, side, item)) return;
    // The count stays below TRADE_ITEMS here, since Can_Add_Trade_Item has found the last place
    // empty.
    Side_Items(offer, side)[Count_Trade_Items(offer, side)] = static_cast<int8_t>(item);
}

void Remove_Trade_Item(TRADE_OFFER& offer, int side, int index) {
    if (!Valid_Side(side, "Remove_Trade_Item")) return;
    const int count = Count_Trade_Items(offer, side);
    if (index < 0 || index >= count) return;
    int8_t* items = Side_Items(offer, side);
    // Moves the later items one place forward: removing index 0 from 4, 9, 12 gives 9, 12, 12, and
    // the line below then empties the last place.
    std::copy(items + index + 1, items + count, items + index);
    items[count - 1] = NO_TRADE_ITEM;
}

// Checks teams, repeated players, roster sizes and the salary cap in that order and stops at the
// first failure. The first two refusals leave message empty; the other two fill it.
int Validate_Trade(const TRADE_OFFER& offer, char* message) {
    char local[TRADE_MESSAGE_SIZE];
    // A caller without a buffer gets a local one, so the checks below can write without testing
    // for null.
    if (!message) message = local;
    message[0] = '\0';
    if (!Valid_Team(offer.teamA) || !Valid_Team(offer.teamB) || offer.teamA == offer.teamB) return 0;
    SIDE_PLAYERS players[2];
    if (!Side_Players(offer, 0, players[0]) || !Side_Players(offer, 1, players[1])) return 0;
    const int teams[2] = {offer.teamA, offer.teamB};
    int32_t capTotal[2];
    // Both totals are needed before the cap check, because what one side gives is what the other
    // takes on.
    for (int side = 0; side < 2; ++side) capTotal[side] = Cap_Total(teams[side], players[side]);
    char name[TEAM_STRING_SIZE];
    for (int side = 0; side < 2; ++side) {
        int nTeam = teams[side];
        // Players received minus players given: giving one and getting three makes 2, and the
        // other team's net is then -2.
        int net = players[1 - side].count - players[side].count;
        int count = Count_Players(nTeam) + net;
        Nickname(nTeam, name);
        if (count > PLAYERS_PER_TEAM) {
            std::snprintf(message, TRADE_MESSAGE_SIZE, "The %s do not have room for %d more players.", name,
                          net);
            return 0;
        }
        int minimum = Roster_Room(nTeam);
        // Only a team that loses players is held to the minimum, so one already below it can still
        // trade evenly or gain players.
        if (net < 0 && count < minimum) {
            std::snprintf(message, TRADE_MESSAGE_SIZE, "%s would have less than %d players.", name, minimum);
            return 0;
        }
    }
    // Divided by 1000 to match the unit of the payroll it is compared with.
    int32_t cap = Get_League_Value(LV_SALARY_CAP) / 1000;
    for (int side = 0; side < 2; ++side) {
        int nTeam = teams[side];
        int32_t incoming = capTotal[1 - side];
        int32_t outgoing = capTotal[side];
        // A team over the cap may still trade if it does not add salary. With a cap of 100 and a
        // payroll of 110, taking 5 for 8 leaves 107 and is legal; taking 8 for 5 is refused.
        if (Get_Team_Financial_Stat(nTeam, FS_PAYROLL) + incoming - outgoing > cap && incoming > outgoing) {
            Nickname(nTeam, name);
            std::snprintf(message, TRADE_MESSAGE_SIZE, "%s exceed league salary cap.", name);
            return 0;
        }
    }
    return 1;
}

int Implement_Trade(const TRADE_OFFER& offer) {
    if (!Validate_Trade(offer)) {
        Log_Error("Invalid TRADE_OFFER passed to Implement_Trade()");
        return 0;
    }
    const int teams[2] = {offer.teamA, offer.teamB};
    SIDE_PLAYERS players[2];
    // The results can be ignored, as Validate_Trade has already refused repeated players.
    Side_Players(offer, 0, players[0]);
    Side_Players(offer, 1, players[1]);
    // Room is checked against the real empty slots before anything changes,
    // so a roster with holes never loses an arriving player.
    for (int side = 0; side < 2; ++side) {
        // Slots freed by the given players count as room: one empty slot and two given players can
        // take three arrivals, but not four.
        if (Count_Empty_Slots(teams[side]) + players[side].count < players[1 - side].count) {
            Log_Error("No room for the traded players in Implement_Trade(%d,%d)", offer.teamA, offer.teamB);
            return 0;
        }
    }
    int32_t cash[2];
    RETURNER_IDS returners[2];
    for (int side = 0; side < 2; ++side) {
        cash[side] = Get_Team_Financial_Stat(teams[side], FS_CASH);
        // Read while the old players are still in their slots; once these are emptied the IDs can
        // no longer be looked up.
        returners[side] = Returner_Ids(teams[side]);
    }

    // Picks are resolved against the unchanged rosters and owner table, so
    // their order in the offer does not matter.
    TRADE_ITEM picks[2][TRADE_ITEMS];
    int pickCount[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        const int8_t* items = Side_Items(offer, side);
        for (int i = 0; i < TRADE_ITEMS && items[i] != NO_TRADE_ITEM; ++i) {
            TRADE_ITEM resolved = Resolve_Trade_Item(teams[side], items[i]);
            if (resolved.kind == ITEM_PICK) picks[side][pickCount[side]++] = resolved;
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < pickCount[side]; ++k) {
            const TRADE_ITEM& pick = picks[side][k];
            // Year, round and issuing team identify the pick and stay the same; only its owner
            // changes.
            Set_Pick_Owner(pick.year, pick.round, pick.nIssuingTeam, teams[1 - side]);
        }
    }

    // The records travel with their history rows: the slots are emptied
    // without freeing them.
    PLAYER_RECORD moving[2][TRADE_ITEMS];
    // Both sides are lifted out before anyone is placed, so two full rosters can exchange players.
    // The copy must come before the slot is emptied.
    for (int side = 0; side < 2; ++side) {
        for (int k = 0; k < players[side].count; ++k) {
            Copy_Player_To_Memory(&moving[side][k], teams[side], players[side].slots[k]);
            Zero_Player(teams[side], players[side].slots[k]);
        }
    }
    for (int side = 0; side < 2; ++side) {
        int nReceiver = teams[1 - side];
        for (int k = 0; k < players[side].count; ++k) {
            // The room check above ensures that an empty slot is left for each arrival.
            int slot = Find_Empty_Slot(nReceiver);
            Copy_Player_From_Memory(nReceiver, slot, &moving[side][k]);
            Open_History_Row(nReceiver, slot, true);
            // Done per arrival, so a later one is measured against the starters as earlier
            // promotions left them.
            if (Is_Current_Team(nReceiver)) Promote_Arrival(nReceiver, slot);
        }
    }
    // Waits until all players are placed. From here on the slot numbers in players no longer
    // apply.
    for (int side = 0; side < 2; ++side) Compact_Roster(teams[side]);

    // The offer counts in millions, the team in single dollars. A cash of -3 adds 3000000 to team
    // A and takes the same from team B.
    Set_Team_Financial_Stat(offer.teamA, FS_CASH, cash[0] - 1000000 * offer.cash);
    Set_Team_Financial_Stat(offer.teamB, FS_CASH, cash[1] + 1000000 * offer.cash);

    for (int side = 0; side < 2; ++side) {
        int nTeam = teams[side];
        Repair_Returners(nTeam, returners[side]);
        // The active user team is grouped by unit instead of having its depth chart ordered; with
        // SETTING_COMMISSIONER nonzero this holds for both teams.
        if (Is_Current_Team(nTeam) || Get_Setting(SETTING_COMMISSIONER) != 0)
            Group_Roster_By_Unit(nTeam);
        else
            Order_Team_Depth_Chart(nTeam);
    }
    return 1;
}
