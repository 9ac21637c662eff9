// Depth charts of the default league as a new game orders them.
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "default_league.h"
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// The first (or last) slot of a unit.
int Unit_Bound(int nTeam, int unit, bool bFirst) {
    int bound = NO_PLAYER;
    for (int s = 0; s < Count_Players(nTeam); ++s) {
        if (Position_Class(nTeam, s) != unit) continue;
        bound = s;
        if (bFirst) break;
    }
    return bound;
}

class DefaultLeagueDepthChartTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
    }
};

// The default league, built from its sources and ordered as for a new game:
// every team starts its best players at their formation positions.
TEST_F(DefaultLeagueDepthChartTest, StartersAreTheBestAtTheirPositions) {
    RANDOM_STATE saved = Get_Random_State();
    std::unique_ptr<UNIVERSE> pLeague = std::make_unique<UNIVERSE>();
    Universe_Scope scope(*pLeague);
    Copy_Default_League();
    Install_Valuation_Hooks();
    Order_All_Depth_Charts();
    Set_Random_State(saved);
    ASSERT_EQ(Count_Teams(), 32);
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int unit = 0; unit < DEPTH_UNITS; ++unit) {
            int first = Unit_Bound(t, unit, true);
            int last = Unit_Bound(t, unit, false);
            int starters = unit == CLASS_KICKING ? 2 : FORMATION_SLOTS;
            ASSERT_GE(last, first + starters - 1) << t;
            for (int i = 0; i < starters; ++i)
                ASSERT_EQ(Player_Record(t, first + i).vital[VS_POSITION], FORMATION_POSITIONS[unit][i]) << t;
            for (int s = first; s < first + starters; ++s) {
                for (int r = first + starters; r <= last; ++r) {
                    if (Player_Record(t, r).vital[VS_POSITION] != Player_Record(t, s).vital[VS_POSITION])
                        continue;
                    EXPECT_GE(Get_Season_Stat(t, s, PREDICTED, STAT_SEASON_WORTH),
                              Get_Season_Stat(t, r, PREDICTED, STAT_SEASON_WORTH))
                        << t << " " << s << " " << r;
                }
            }
        }
    }
}

} // namespace
