// Ten off-seasons in a row on the default league: the yearly step of every
// player, the team development, a new college class, the free-agent pool
// refilled and the random development, as the season sequence runs them.
#include "database/bulk_moves.h"
#include "database/league_builder.h"
#include "database/player_record.h"
#include "database/random.h"
#include "database/team_record.h"
#include "lifecycle/development.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle/retirement.h"
#include "lifecycle_support.h"
#include "managers/player_valuation.h"
#include "test_support.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int YEARS = 10;
constexpr int FREE_AGENT_POOL = 65;

struct BEFORE {
    int nTeam;
    int32_t age;
    int32_t experience;
};

std::map<int32_t, BEFORE> Professionals() {
    std::map<int32_t, BEFORE> players;
    for (int t = 0; t <= FREE_AGENTS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            const PLAYER_RECORD& p = Player_Record(t, s);
            players[p.vital[VS_ID]] = {t, p.vital[VS_AGE], p.vital[VS_EXPERIENCE]};
        }
    }
    return players;
}

// The roster filling of the computer managers, at its simplest: a team left
// without a player of a position gets a created veteran. Returns how many.
int Fill_Missing_Positions() {
    int created = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int position = 0; Valid_Team(t) && position < NUM_POSITIONS; ++position) {
            if (Count_Players_At_Position(t, position) == 0 && Find_Empty_Slot(t) != NO_PLAYER)
                created += Create_Veteran(t, Find_Empty_Slot(t), position);
        }
    }
    return created;
}

void Run_Off_Season() {
    Process_Team_Year(FREE_AGENTS);
    for (int control : {CONTROL_HUMAN, CONTROL_COMPUTER}) {
        for (int t = 0; t < LEAGUE_TEAMS; ++t) {
            if (Valid_Team(t) && Team_Block(t).values[TEAM_CONTROL] == control) Process_Team_Year(t);
        }
    }
    Apply_Team_Development();
    Set_Setting(SETTING_SEASON_INDEX, Get_Season_Index() + 1);
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(t, s);
    }
    Create_College_Class();
    for (int s = Count_Players(FREE_AGENTS); s < FREE_AGENT_POOL; ++s) Create_Free_Agent(FREE_AGENTS, s);
    Apply_Random_Development();
}

class LeagueYearsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
        Set_Player_Creation_Function(nullptr);
    }
};

TEST_F(LeagueYearsTest, TenOffSeasonsKeepTheDefaultLeagueWhole) {
    Data_Folder_Scope data(BRIXO_DATA_SOURCES);
    LEAGUE_SOURCES sources;
    std::string error;
    ASSERT_TRUE(Read_League_Sources(sources, error)) << error;
    Build_League(sources, 2003);
    Rebuild_Player_Index();
    Install_Valuation_Hooks();
    Install_Player_Creation_Hook();
    Build_Player_Templates();
    Count_Name_Lines();
    Seed_Random(2003);
    Test_Platform().Clear();
    ASSERT_EQ(Check_Block_Invariants(), "");
    int teams = Count_Teams();

    std::map<int32_t, int> retiredAt[2]; // league players, free agents
    int inducted = 0;
    int filled = 0;
    for (int year = 0; year < YEARS; ++year) {
        auto before = Professionals();
        int hallOfFame = Count_Players(HALL_OF_FAME);
        Run_Off_Season();
        filled += Fill_Missing_Positions();
        inducted += Count_Players(HALL_OF_FAME) - hallOfFame;
        ASSERT_EQ(Check_Block_Invariants(), "") << "after off-season " << year + 1;

        // Everyone still here is a year older; a season counts for those who had one.
        int8_t slot[2];
        for (const auto& [id, player] : before) {
            if (!Find_Player_ID(slot, id) || slot[0] > FREE_AGENTS) {
                ++retiredAt[player.nTeam == FREE_AGENTS][player.age];
                continue;
            }
            const PLAYER_RECORD& p = Player_Record(slot[0], slot[1]);
            ASSERT_EQ(p.vital[VS_AGE], player.age + 1) << id;
            ASSERT_EQ(p.vital[VS_EXPERIENCE],
                      player.experience > 0 ? player.experience + 1 : player.experience)
                << id;
        }
        for (int t = 0; t < teams; ++t) {
            for (int position = 0; position < NUM_POSITIONS; ++position)
                ASSERT_GT(Count_Players_At_Position(t, position), 0)
                    << "team " << t << " position " << position;
        }
        EXPECT_EQ(Count_Players(FREE_AGENTS), FREE_AGENT_POOL);
        EXPECT_EQ(Count_Players(COLLEGE_POOL_FIRST) + Count_Players(COLLEGE_POOL_FIRST + 1) +
                      Count_Players(COLLEGE_POOL_LAST),
                  COLLEGE_CLASS_SIZE);
    }

    // Nobody retires before his age: 41 on a league team, 38 as a free agent
    // (a 37-year-old free agent may retire once he turns 38).
    int retired = 0;
    for (int pool = 0; pool < 2; ++pool) {
        std::printf("Retirement ages of %s:", pool ? "free agents" : "league players");
        for (auto [age, count] : retiredAt[pool]) {
            std::printf(" %d:%d", age, count);
            EXPECT_GE(age, pool ? FREE_AGENT_RETIREMENT_AGE - 1 : LEAGUE_RETIREMENT_AGE);
            retired += count;
        }
        std::printf("\n");
    }
    std::printf("%d retired, %d entered the hall of fame, %d veterans filled empty positions\n", retired,
                inducted, filled);
    EXPECT_GT(retired, 0);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

} // namespace
