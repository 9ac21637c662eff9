// A small league for the trade and free-agency suites: full rosters built by
// position and a player creation routine that records what it made.
#pragma once

#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "managers/free_agency.h"
#include "managers/trades.h"
#include "valuation_fixture.h"

#include <set>

class MarketTest : public ValuationTest {
  protected:
    // The positions of a 53-man roster that meets every position minimum,
    // offence first (QB..C), then defence (DE..S), then kicker and punters.
    static constexpr int ROSTER_AT_POSITION[NUM_POSITIONS] = {3, 4, 4, 6, 4, 4, 2, 4, 4, 6, 5, 4, 1, 2};

    void SetUp() override {
        ValuationTest::SetUp();
        Set_League_Value(LV_SALARY_CAP, 100000000);
        for (int t = 0; t < TEAMS; ++t) Team_Block(t).financial[68] = 20000000;
    }

    // The cash rating (financial statistic 98) alone, the others at the norm.
    static void Set_Cash_Rating(int nTeam, int32_t rating) { Set_Ratings(nTeam, rating, 1000); }

    // A 53-man roster grouped by unit, each player's worth rising with his
    // slot so that no two players look alike.
    static void Fill_Roster(int nTeam, int count = 53) {
        int slot = 0;
        while (slot < count) {
            for (int p = 0; p < NUM_POSITIONS && slot < count; ++p) {
                for (int k = 0; k < ROSTER_AT_POSITION[p] && slot < count; ++k, ++slot) {
                    PLAYER_RECORD& r = Add_Player(nTeam, slot, p, 24 + slot % 9);
                    for (int type : {PREDICTED, LAST_SEASON}) {
                        r.season[type][0] = 16;
                        r.season[type][1] = 10 + slot % 7;
                        r.season[type][2] = 20 + (slot * 7 + nTeam * 3) % 40;
                        r.season[type][3] = 300 + (slot * 13 + nTeam * 11) % 500;
                    }
                }
            }
        }
    }

    static int32_t Id(int nTeam, int nPlayer) { return Player_Record(nTeam, nPlayer).vital[VS_ID]; }

    static bool Contiguous(int nTeam) {
        int n = Count_Players(nTeam);
        for (int s = n; s < PLAYERS_PER_TEAM; ++s)
            if (Id(nTeam, s) != 0) return false;
        return true;
    }

    static std::set<int32_t> Roster_Ids(int nTeam) {
        std::set<int32_t> ids;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s)
            if (Id(nTeam, s) != 0) ids.insert(Id(nTeam, s));
        return ids;
    }

    static TRADE_OFFER Offer(int nTeamA, int nTeamB) {
        TRADE_OFFER offer;
        Clear_Trade_Offer(offer);
        offer.teamA = static_cast<TNUM>(nTeamA);
        offer.teamB = static_cast<TNUM>(nTeamB);
        return offer;
    }

    // Every team owns its own picks of the three coming drafts.
    static void Own_Picks() {
        for (int y = 0; y < DRAFT_YEARS; ++y)
            for (int r = 0; r < DRAFT_ROUNDS; ++r)
                for (int t = 0; t < TEAMS; ++t) Set_Pick_Owner(y, r, t, t);
    }
};
