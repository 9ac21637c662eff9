// Computer free agency: roster filling, the weekly free-agent move, salary
// cuts and the post-draft signing round.
#include "managers/free_agency.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "managers/depth_charts.h"
#include "managers/trades.h"
#include "managers/valuation_support.h"
#include "platform/error_log.h"
#include "platform/progress_window.h"

namespace {

Price_Function g_pSetPrices = nullptr;

constexpr int TRIMMED_ROSTER = 77;
// Above this many players a team cuts one before it fills a position.
constexpr int CUT_BEFORE_FILLING = 65;
// The free-agent slots a rich team looks at (the pool is refilled to 65).
constexpr int FREE_AGENT_LOOK = 65;
constexpr int MAX_SALARY_CUTS = 100;
constexpr int32_t SPREE_MINIMUM_SALARY = 1000;

bool Commissioner_Mode() {
    return Get_Setting(SETTING_COMMISSIONER) != 0;
}
// The pool is no league team, so occupancy is read straight from the slot.
bool Occupied_Slot(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer).vital[VS_ID] != 0;
}
bool Is_Healthy(int nTeam, int nPlayer) {
    return Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS) == 0;
}
int32_t Salary_Cap() {
    return Get_League_Value(LV_SALARY_CAP) / 1000;
}
int32_t Payroll(int nTeam) {
    return Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
}

int Surplus_Position(int nTeam) {
    int best = 0;
    int bestSurplus = Count_Healthy_Players_At_Position(nTeam, 0) - DEPTH_TARGET[0];
    for (int p = 1; p < NUM_POSITIONS; ++p) {
        int surplus = Count_Healthy_Players_At_Position(nTeam, p) - DEPTH_TARGET[p];
        if (surplus >= bestSurplus) {
            best = p;
            bestSurplus = surplus;
        }
    }
    return best;
}

// The pool gives one free agent to nTeam for his salary in millions.
TRADE_OFFER Signing_Offer(int nTeam, int nFreeAgent) {
    TRADE_OFFER offer;
    Clear_Trade_Offer(offer);
    offer.teamA = FREE_AGENTS;
    offer.teamB = static_cast<TNUM>(nTeam);
    offer.itemsA[0] = static_cast<int8_t>(nFreeAgent);
    offer.cash = -(Get_Vital_Stat(FREE_AGENTS, nFreeAgent, VS_SALARY) / 1000);
    return offer;
}

int Sign_Free_Agent(int nTeam, int nFreeAgent) {
    return Move_Player_To_Team(nTeam, FREE_AGENTS, nFreeAgent);
}

// The first present, healthy free agent of a position, scanning from the
// cheapest end of the pool.
int Find_Cheap_Free_Agent(int position) {
    for (int s = PLAYERS_PER_TEAM - 1; s >= 0; --s) {
        if (Occupied_Slot(FREE_AGENTS, s) && Get_Vital_Stat(FREE_AGENTS, s, VS_POSITION) == position &&
            Is_Healthy(FREE_AGENTS, s))
            return s;
    }
    return NO_PLAYER;
}

// Moves the player in nPlayer up to just after the last player of his unit
// (or of an earlier unit), so that the units stay grouped in roster order.
void Join_Unit(int nTeam, int nPlayer) {
    int unit = Class_Of_Position(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION));
    int target = 0;
    for (int s = 0; s < nPlayer; ++s)
        if (Class_Of_Position(Get_Vital_Stat(nTeam, s, VS_POSITION)) <= unit) target = s + 1;
    for (int s = nPlayer; s > target; --s) Swap_Players(nTeam, s, nTeam, s - 1);
}

// Makes one more healthy player of the position: a free agent, else a
// created veteran. When the roster is large a salary cut at another
// position makes room first.
void Fill_Position_Once(int nTeam, int position) {
    if (Count_Players(nTeam) > CUT_BEFORE_FILLING) {
        int cut = Choose_Salary_Cut(nTeam);
        if (cut != NO_PLAYER && Get_Vital_Stat(nTeam, cut, VS_POSITION) != position)
            Release_Player(nTeam, cut);
    }
    int agent = Find_Cheap_Free_Agent(position);
    if (agent != NO_PLAYER) {
        Sign_Free_Agent(nTeam, agent);
        return;
    }
    int count = Count_Players(nTeam);
    if (count < PLAYERS_PER_TEAM && Create_Player(nTeam, count, position)) Join_Unit(nTeam, count);
}

int Find_Free_Agent_By_Id(int32_t id) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
        if (Occupied_Slot(FREE_AGENTS, s) && Get_Vital_Stat(FREE_AGENTS, s, VS_ID) == id) return s;
    return NO_PLAYER;
}

void Trim_Computer_Rosters() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        if (Is_Computer_Team(t)) Trim_Roster(t);
}

} // namespace

void Set_Computer_Price_Function(Price_Function pFunction) {
    g_pSetPrices = pFunction;
}

int Choose_Player_To_Cut(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Choose_Player_To_Cut(%d)", nTeam);
        return NO_PLAYER;
    }
    int position = Surplus_Position(nTeam);
    for (int s = PLAYERS_PER_TEAM - 1; s >= 0; --s)
        if (Occupied_Slot(nTeam, s) && Get_Vital_Stat(nTeam, s, VS_POSITION) == position) return s;
    return NO_PLAYER;
}

int Choose_Salary_Cut(int nTeam) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Choose_Salary_Cut(%d)", nTeam);
        return NO_PLAYER;
    }
    int position = Surplus_Position(nTeam);
    int best = NO_PLAYER;
    int32_t bestValue = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (!Occupied_Slot(nTeam, s) || Get_Vital_Stat(nTeam, s, VS_POSITION) != position) continue;
        int32_t value = Get_Player_Worth(nTeam, s) - Get_Vital_Stat(nTeam, s, VS_SALARY);
        if (best == NO_PLAYER || value < bestValue) {
            best = s;
            bestValue = value;
        }
    }
    return best;
}

int Choose_Free_Agent_To_Trim() {
    int slot = Choose_Player_To_Cut(FREE_AGENTS);
    return slot == NO_PLAYER ? PLAYERS_PER_TEAM - 1 : slot;
}

bool Is_Cash_Rich(int nTeam) {
    if (!Valid_Team(nTeam)) return false;
    return Get_Team_Financial_Stat(nTeam, FS_CASH_INDEX) + Mul_Div(1000, 65, Count_Players(nTeam)) >= 2000;
}

void Trim_Roster(int nTeam) {
    if (!Valid_Team(nTeam)) return;
    while (Count_Players(nTeam) > TRIMMED_ROSTER) Release_Player(nTeam, Count_Players(nTeam) - 1);
}

int Fill_Roster_Minimums(int nTeam) {
    if (!Is_Computer_Team(nTeam) || Commissioner_Mode()) return 0;
    int result = 1;
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        while (Count_Healthy_Players_At_Position(nTeam, p) < MINIMUM_AT_POSITION[p]) {
            result = 0;
            int before = Count_Healthy_Players_At_Position(nTeam, p);
            Fill_Position_Once(nTeam, p);
            // No free agent, no room and no player creation: leave the
            // position short rather than loop.
            if (Count_Healthy_Players_At_Position(nTeam, p) <= before) {
                Log_Error("Unable to fill position %d in Fill_Roster_Minimums(%d)", p, nTeam);
                break;
            }
        }
    }
    return result;
}

void Try_Free_Agent_Move(int nTeam) {
    if (!Is_Computer_Team(nTeam) || Commissioner_Mode()) return;
    Trim_Roster(nTeam);
    TEAM_NEEDS needs;
    Get_Team_Needs(nTeam, needs);
    if (Is_Cash_Rich(nTeam) && Payroll(nTeam) < Salary_Cap()) {
        int s = Random_Index(FREE_AGENT_LOOK);
        if (Occupied_Slot(FREE_AGENTS, s) && Evaluate_Trade_Offer(Signing_Offer(nTeam, s), needs) > 1000 &&
            Sign_Free_Agent(nTeam, s) != NO_PLAYER)
            Order_Team_Depth_Chart(nTeam);
    } else {
        int s = Random_Index(PLAYERS_PER_TEAM);
        if (Occupied_Slot(nTeam, s)) {
            TRADE_OFFER offer;
            Clear_Trade_Offer(offer);
            offer.teamA = FREE_AGENTS;
            offer.teamB = static_cast<TNUM>(nTeam);
            offer.itemsB[0] = static_cast<int8_t>(s);
            offer.cash = (1200 - Get_Team_Financial_Stat(nTeam, FS_CASH_INDEX)) / 200;
            if (Is_Eliminated(nTeam) && Evaluate_Trade_Offer(offer, needs) > 0) {
                Release_Player(nTeam, s);
                Order_Team_Depth_Chart(nTeam);
            }
        }
    }
    for (int round = 0; round < MAX_SALARY_CUTS && Payroll(nTeam) >= Salary_Cap(); ++round) {
        if (Count_Players(nTeam) <= ROSTER_LIMIT) break;
        int cut = Choose_Salary_Cut(nTeam);
        if (cut == NO_PLAYER) break;
        Release_Player(nTeam, cut);
    }
}

void Manage_Computer_Rosters() {
    // Each team's moves change its own roster and the free-agent pool only:
    // the other teams' needs, once computed, hold for the whole pass.
    Team_Needs_Cache cache;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        int filled = Fill_Roster_Minimums(t);
        Forget_Team_Needs(t);
        if (filled != 1) continue;
        if ((Get_Season_Index() + t + Get_Week()) % 6 != 0) continue;
        if (!Is_Computer_Team(t) || Commissioner_Mode()) continue;
        Try_Free_Agent_Move(t);
        Forget_Team_Needs(t);
        if (g_pSetPrices) g_pSetPrices(t);
    }
}

void Free_Agent_Spree(bool bProgress) {
    if (Commissioner_Mode()) {
        if (bProgress) Step_Progress(2 * LEAGUE_TEAMS);
        return;
    }
    Trim_Computer_Rosters();
    // The value of each free agent to each team, with the free agents
    // remembered by ID: each signing closes a gap in the pool.
    int32_t value[LEAGUE_TEAMS][PLAYERS_PER_TEAM];
    int32_t ids[PLAYERS_PER_TEAM];
    for (int f = 0; f < PLAYERS_PER_TEAM; ++f)
        ids[f] = Occupied_Slot(FREE_AGENTS, f) ? Get_Vital_Stat(FREE_AGENTS, f, VS_ID) : 0;
    // Valuing signings changes no roster: every team's needs come from one
    // pass over the league, made when the first team needs them.
    TEAM_NEEDS league[LEAGUE_TEAMS];
    bool bNeedsKnown = false;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int32_t& v : value[t]) v = 0;
        if (Is_Computer_Team(t) && Payroll(t) < Salary_Cap()) {
            TEAM_NEEDS needs;
            if (t < Count_Teams()) {
                if (!bNeedsKnown) Get_League_Needs(league);
                bNeedsKnown = true;
                needs = league[t];
            } else {
                Get_Team_Needs(t, needs); // logged; the league's mean needs
            }
            for (int f = 0; f < PLAYERS_PER_TEAM; ++f) {
                if (ids[f] == 0 || Get_Vital_Stat(FREE_AGENTS, f, VS_SALARY) < SPREE_MINIMUM_SALARY) continue;
                value[t][f] = Evaluate_Trade_Offer(Signing_Offer(t, f), needs);
            }
        }
        if (bProgress) Step_Progress(2);
    }
    for (int f = 0; f < PLAYERS_PER_TEAM; ++f) {
        if (ids[f] == 0) continue;
        int best = NO_TEAM;
        for (int t = 0; t < LEAGUE_TEAMS; ++t) {
            if (value[t][f] <= 0 || Count_Players(t) >= PLAYERS_PER_TEAM) continue;
            if (best == NO_TEAM || value[t][f] > value[best][f]) best = t;
        }
        if (best == NO_TEAM) continue;
        int slot = Find_Free_Agent_By_Id(ids[f]);
        if (slot == NO_PLAYER || Sign_Free_Agent(best, slot) == NO_PLAYER) continue;
        Order_Team_Depth_Chart(best);
        for (int32_t& v : value[best]) v = 0;
    }
    Trim_Computer_Rosters();
}
