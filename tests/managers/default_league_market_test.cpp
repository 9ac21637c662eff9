// The market on the default league: a new game's computer trades, then a few
// weeks of roster management and the signing round, must leave every roster
// legal.
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "default_league.h"
#include "finance/finance.h"
#include "managers/free_agency.h"
#include "managers/trades.h"
#include "platform/platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace {

class DefaultLeagueMarketTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
        Set_Free_Agent_Trim_Function(nullptr);
    }
};

TEST_F(DefaultLeagueMarketTest, TradesAndSigningsKeepRostersLegal) {
    RANDOM_STATE saved = Get_Random_State();
    std::unique_ptr<UNIVERSE> pLeague = std::make_unique<UNIVERSE>();
    Universe_Scope scope(*pLeague);
    Copy_Default_League();
    Install_Valuation_Hooks();
    Rebuild_Player_Index();

    std::map<int32_t, int> teamOf;
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        for (int s = 0; s < Count_Players(t); ++s) teamOf[Get_Vital_Stat(t, s, VS_ID)] = t;

    // The league's rosters hold exactly 53 players, at which no team can
    // give a player away: each team first signs two of the free agents.
    for (int t = 0; t < Count_Teams(); ++t)
        for (int k = 0; k < 2 && Count_Players(FREE_AGENTS) > 0; ++k) Move_Player_To_Team(t, FREE_AGENTS, 0);
    Seed_Random(11);
    for (int week = 0; week < 6; ++week) {
        Set_Week(week);
        Manage_Computer_Rosters();
    }
    Free_Agent_Spree(false);
    for (int k = 0; k < 59; ++k) Try_Computer_Trade();
    int moved = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t)
        for (int s = 0; s < Count_Players(t); ++s) {
            auto it = teamOf.find(Get_Vital_Stat(t, s, VS_ID));
            if (it != teamOf.end() && it->second != t) ++moved;
        }
    EXPECT_GT(moved, 0);
    Set_Random_State(saved);

    std::set<int32_t> ids;
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        int n = Count_Players(t);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int32_t id = Get_Vital_Stat(t, s, VS_ID);
            EXPECT_EQ(id != 0, s < n) << "team " << t << " slot " << s;
            if (id != 0) {
                EXPECT_TRUE(ids.insert(id).second) << "duplicate ID " << id;
            }
        }
        if (t < Count_Teams()) {
            EXPECT_GE(n, 53) << "team " << t;
            EXPECT_LE(n, 77) << "team " << t;
        }
    }
}

} // namespace
