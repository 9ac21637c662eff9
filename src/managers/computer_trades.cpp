// The computer managers' trade search: which players a team can spare, the
// package built by weighted draws, the trades computer teams make among
// themselves and the offers they send to the user's teams.
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "managers/trades.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"

#include <cstdlib>

namespace {

Present_Offer_Function g_pPresentOffer = nullptr;

// A need this high means the team never offers a player of that position.
constexpr int32_t KEEP_NEED = 1400;
// What each team must gain for a computer-computer trade to go through.
constexpr int32_t ACCEPT_VALUE = 1200;
// What the user's team must gain for a computer team to offer it a trade.
constexpr int32_t USER_ACCEPT_VALUE = 1000;
constexpr int MAX_DRAWS = 10;
constexpr int MAX_FAILURES = 3;

bool Position_On_Side(const TRADE_OFFER& offer, int side, int position) {
    int nTeam = side == 0 ? offer.teamA : offer.teamB;
    const int8_t* items = side == 0 ? offer.itemsA : offer.itemsB;
    for (int i = 0; i < TRADE_ITEMS && items[i] != NO_TRADE_ITEM; ++i) {
        TRADE_ITEM resolved = Resolve_Trade_Item(nTeam, items[i]);
        if (resolved.kind == ITEM_PLAYER && Get_Vital_Stat(nTeam, resolved.nPlayer, VS_POSITION) == position)
            return true;
    }
    return false;
}

struct OFFER_VALUES {
    bool bLegal;
    int32_t vA;
    int32_t vB;
};
OFFER_VALUES Value_Offer(const TRADE_OFFER& offer, const TEAM_NEEDS& needsA, const TEAM_NEEDS& needsB) {
    if (!Validate_Trade(offer)) return {false, 0, 0};
    TRADE_OFFER reversed = offer;
    Reverse_Trade_Offer(reversed);
    return {true, Evaluate_Trade_Offer(reversed, needsA), Evaluate_Trade_Offer(offer, needsB)};
}

// Phase 1 rewards the product of the two gains, phase 2 their balance.
int32_t Score_Offer(const OFFER_VALUES& v, int phase) {
    if (!v.bLegal || v.vA < 0 || v.vB < 0) return NO_TRADE_VALUE;
    if (phase == 2) return -std::abs(v.vA - v.vB);
    if (v.vA == 0 && v.vB == 0) return -1;
    return Mul_Div(v.vB, v.vA, 1000);
}

// The team a uniform draw over the league lands on until it is accepted.
template <typename Accept> int Draw_Team(Accept accept) {
    int teams = Count_Teams();
    for (;;) {
        int nTeam = Random_Index(teams);
        if (accept(nTeam)) return nTeam;
    }
}

// Counted over the teams Draw_Team can land on, so that its draws end.
int Count_Computer_Teams() {
    int teams = Count_Teams();
    int n = 0;
    for (int t = 0; t < teams; ++t)
        if (Is_Computer_Team(t)) ++n;
    return n;
}

// The picks a team holds that are still to be made, over every draft year.
int Count_Available_Picks(int nTeam) {
    int teams = Count_Teams();
    int n = 0;
    for (int y = 0; y < DRAFT_YEARS; ++y)
        for (int r = 0; r < DRAFT_ROUNDS; ++r)
            for (int t = 0; t < teams; ++t)
                if (Get_Pick_Owner(y, r, t) == nTeam && !Is_Pick_Used(y, r, t)) ++n;
    return n;
}

// Builds the package between the offer's two teams, valued with their needs
// as they stand, and tells whether it is good enough: team B must gain more
// than gainB, team A more than ACCEPT_VALUE beyond marginA.
bool Build_Acceptable_Trade(TRADE_OFFER& offer, int32_t gainB, int32_t marginA) {
    TEAM_NEEDS league[LEAGUE_TEAMS];
    Get_League_Needs(league);
    const TEAM_NEEDS& needsA = league[offer.teamA];
    const TEAM_NEEDS& needsB = league[offer.teamB];
    Build_Computer_Trade(offer, needsA, needsB);
    TRADE_OFFER reversed = offer;
    Reverse_Trade_Offer(reversed);
    return Evaluate_Trade_Offer(offer, needsB) > gainB &&
           Evaluate_Trade_Offer(reversed, needsA) - marginA > ACCEPT_VALUE;
}

} // namespace

void Compute_Desirability(int nTeam, const TEAM_NEEDS& own, int nOther, const TEAM_NEEDS& other,
                          DESIRABILITY& desirability) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        desirability[s] = 0;
        if (!Player_Exists(nTeam, s)) continue;
        int position = Get_Vital_Stat(nTeam, s, VS_POSITION);
        if (!Known_Position(position)) continue;
        int32_t o = other.need[Need_Index(position, Get_Player_Category(nOther, nTeam, s))];
        int32_t w = own.need[Need_Index(position, Get_Player_Category(nTeam, nTeam, s))];
        if (w >= KEEP_NEED) continue;
        desirability[s] = Max(0, Mul_Div(1000, o, w) - 1000);
    }
}

bool Add_Weighted_Player(TRADE_OFFER& offer, int side, DESIRABILITY& desirability) {
    int nTeam = side == 0 ? offer.teamA : offer.teamB;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        int32_t sum = 0;
        for (int32_t d : desirability) sum += d;
        if (sum == 0) return false;
        int32_t r = Random_Index(sum);
        int slot = 0;
        for (int32_t running = desirability[0]; running <= r && slot < PLAYERS_PER_TEAM - 1;)
            running += desirability[++slot];
        if (!Can_Add_Trade_Item(offer, side, slot)) continue;
        if (Position_On_Side(offer, side, Get_Vital_Stat(nTeam, slot, VS_POSITION))) {
            desirability[slot] = 0;
            continue;
        }
        TRADE_OFFER before = offer;
        Add_Trade_Item(offer, side, slot);
        if (Validate_Trade(offer)) return true;
        offer = before;
        desirability[slot] = 0;
        return false;
    }
    return false;
}

int32_t Build_Computer_Trade(TRADE_OFFER& offer, const TEAM_NEEDS& needsA, const TEAM_NEEDS& needsB) {
    if (!Valid_Team(offer.teamA) || !Valid_Team(offer.teamB)) return NO_TRADE_VALUE;
    DESIRABILITY desirability[2];
    Compute_Desirability(offer.teamA, needsA, offer.teamB, needsB, desirability[0]);
    Compute_Desirability(offer.teamB, needsB, offer.teamA, needsA, desirability[1]);
    OFFER_VALUES values = Value_Offer(offer, needsA, needsB);
    int32_t score = 0;
    for (int phase = 1; phase <= 2; ++phase) {
        score = Score_Offer(values, phase);
        for (int failures = 0; failures < MAX_FAILURES;) {
            // The team that gains less receives another player.
            int side = values.vB < values.vA ? 0 : 1;
            TRADE_OFFER before = offer;
            if (Add_Weighted_Player(offer, side, desirability[side])) {
                OFFER_VALUES next = Value_Offer(offer, needsA, needsB);
                int32_t nextScore = Score_Offer(next, phase);
                if (nextScore > score) {
                    values = next;
                    score = nextScore;
                    failures = 0;
                    continue;
                }
            }
            offer = before;
            ++failures;
        }
    }
    return score;
}

void Try_Computer_Trade() {
    if (Count_Computer_Teams() < 2) return;
    TRADE_OFFER offer;
    Clear_Trade_Offer(offer);
    offer.teamA = static_cast<TNUM>(Draw_Team(Is_Computer_Team));
    int nTeamA = offer.teamA;
    offer.teamB =
        static_cast<TNUM>(Draw_Team([nTeamA](int t) { return t != nTeamA && Is_Computer_Team(t); }));
    if (Build_Acceptable_Trade(offer, ACCEPT_VALUE, 0)) Implement_Trade(offer);
}

void Offer_Computer_Trades_To_User() {
    if (Get_Setting(SETTING_COMMISSIONER) != 0 || Get_Setting(SETTING_COMPUTER_OFFERS) == 0) return;
    int humans[LEAGUE_TEAMS];
    int humanCount = 0;
    int teams = Count_Teams();
    for (int t = 0; t < teams; ++t)
        if (Is_Human_Team(t)) humans[humanCount++] = t;
    // Without a computer team there is no one to make an offer.
    if (humanCount == 0 || Count_Computer_Teams() == 0) return;
    int32_t difficulty = Get_Difficulty();
    int32_t count = (Mul_Div(Get_Setting(SETTING_TRADE_ACCUMULATOR), difficulty + 3, 3) + 5) / 6;
    for (int32_t k = 0; k < count; ++k) {
        TRADE_OFFER offer;
        Clear_Trade_Offer(offer);
        offer.teamB = static_cast<TNUM>(humans[Random_Index(humanCount)]);
        offer.teamA = static_cast<TNUM>(Draw_Team(Is_Computer_Team));
        // The user's team settles for less; the computer wants more the
        // harder the game.
        if (Build_Acceptable_Trade(offer, USER_ACCEPT_VALUE, 200 * difficulty)) Present_Computer_Offer(offer);
    }
}

int Add_Random_Draft_Pick(TRADE_OFFER& offer, int side) {
    if (side != 0 && side != 1) {
        Log_Error("Invalid side in Add_Random_Draft_Pick(%d)", side);
        return 0;
    }
    int target = 1 - side;
    int nTeam = target == 0 ? offer.teamA : offer.teamB;
    if (!Valid_Team(nTeam)) return 0;
    for (int draw = 0; draw < MAX_DRAWS; ++draw) {
        int k = Count_Available_Picks(nTeam);
        if (k == 0) return 0;
        int item = Count_Players(nTeam) + Random_Index(k);
        if (!Can_Add_Trade_Item(offer, target, item)) continue;
        TRADE_OFFER before = offer;
        Add_Trade_Item(offer, target, item);
        if (Validate_Trade(offer)) return 1;
        offer = before;
        return 0;
    }
    return 0;
}

void Set_Present_Offer_Function(Present_Offer_Function pFunction) {
    g_pPresentOffer = pFunction;
}

void Present_Computer_Offer(const TRADE_OFFER& offer) {
    if (g_pPresentOffer) g_pPresentOffer(offer);
}
