// Ten years in a row on the default league, without games: each season is
// played exactly as predicted, then the off-season runs in the order of the
// season sequence (the free agents' yearly step, then every team's with its
// depth chart, the roll of the season lines, the team development) and the
// college draft, whose end fills the rosters and sets up the next season.
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/development.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle/retirement.h"
#include "lifecycle_support.h"
#include "managers/depth_charts.h"
#include "managers/free_agency.h"
#include "managers/player_valuation.h"
#include "season/new_season.h"
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

constexpr int YEARS = 10;

struct BEFORE {
    int nTeam;
    int32_t age;
    int32_t experience;
    bool bPlayed; // his career line shows a game
};

// Every professional (league teams and free agents) by ID.
std::map<int32_t, BEFORE> Professionals() {
    std::map<int32_t, BEFORE> players;
    for (int t = 0; t <= FREE_AGENTS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            const PLAYER_RECORD& p = Player_Record(t, s);
            players[p.vital[VS_ID]] = {t, p.vital[VS_AGE], p.vital[VS_EXPERIENCE], p.season[CAREER][0] >= 1};
        }
    }
    return players;
}

// The season as predicted: every league player's predicted line is credited
// to this season, his career and his history row, and the two teams of each
// pair share their 16 results.
void Play_Predicted_Season() {
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            Add_Season_Stats(t, s, THIS_SEASON, PREDICTED);
            Add_Season_Stats(t, s, CAREER, PREDICTED);
            Record_Season_History(t, s, THIS_SEASON);
        }
        int32_t wins = t % 2 == 0 ? Random(17) : Get_Team_Record_Stat(t - 1, SR_LOSSES);
        Set_Team_Record_Stat(t, SR_WINS, wins);
        Set_Team_Record_Stat(t, SR_LOSSES, 16 - wins);
    }
}

// One team's yearly steps; a slot whose player left is processed again.
void Process_Team_Years(int nTeam, std::set<int32_t>& retired) {
    for (int s = 0; Player_Exists(nTeam, s);) {
        int32_t id = Get_Vital_Stat(nTeam, s, VS_ID);
        if (Process_Player_Year(nTeam, s)) {
            ++s;
            continue;
        }
        int8_t slot[2];
        if (!Find_Player_ID(slot, id) || slot[0] == HALL_OF_FAME) retired.insert(id);
    }
}

// The off-season and the draft; returns the IDs of those who retired.
std::set<int32_t> Run_Off_Season() {
    std::set<int32_t> retired;
    Process_Team_Years(FREE_AGENTS, retired);
    for (int t = 0; t < Count_Teams(); ++t) {
        Process_Team_Years(t, retired);
        Order_Team_Depth_Chart(t);
    }
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) {
            Copy_Season_Stats(t, s, LAST_SEASON, THIS_SEASON);
            Clear_Season_Stats(t, s, THIS_SEASON);
        }
    }
    Apply_Team_Development();
    Set_Setting(SETTING_SEASON_INDEX, Get_Season_Index() + 1);
    Set_Week(0);
    Start_College_Draft();
    return retired;
}

int32_t Median(const std::map<int32_t, int>& histogram) {
    int total = 0;
    for (auto [age, count] : histogram) total += count;
    int seen = 0;
    for (auto [age, count] : histogram) {
        seen += count;
        if (2 * seen >= total) return age;
    }
    return 0;
}

void Print(const char* heading, const std::map<int32_t, int>& histogram) {
    std::printf("%s:", heading);
    for (auto [age, count] : histogram) std::printf(" %d:%d", age, count);
    std::printf("\n");
}

class LeagueYearsTest : public ::testing::Test {
  protected:
    void TearDown() override {
        End_Default_League_Season();
        Set_Free_Agent_Trim_Function(nullptr);
        Set_Computer_Price_Function(nullptr);
    }
};

TEST_F(LeagueYearsTest, TenYearsKeepTheDefaultLeagueWholeAndItsCareersPlausible) {
    Data_Folder_Scope data(BRIXO_DATA_SOURCES);
    Start_Default_League_Cycle(false);
    Count_Name_Lines();
    Seed_Random(2003);
    Test_Platform().Clear();
    ASSERT_EQ(Check_Block_Invariants(), "");

    // Careers that ended, by age: by retirement, or by being dropped from a
    // full free-agent pool to make room for a released player.
    std::map<int32_t, int> retiredAt[2]; // league players, free agents
    std::map<int32_t, int> endedAt;
    int inducted = 0;
    for (int year = 1; year <= YEARS; ++year) {
        Play_Predicted_Season();
        auto before = Professionals();
        int hallOfFame = Count_Players(HALL_OF_FAME);
        std::set<int32_t> retired = Run_Off_Season();
        inducted += Count_Players(HALL_OF_FAME) - hallOfFame;
        ASSERT_EQ(Check_Block_Invariants(), "") << "year " << year;

        // Everyone still here is a year older; a season counts for those who had one.
        int8_t slot[2];
        for (const auto& [id, player] : before) {
            if (!Find_Player_ID(slot, id) || slot[0] > FREE_AGENTS) {
                ++endedAt[player.age];
                if (retired.count(id)) ++retiredAt[player.nTeam == FREE_AGENTS][player.age];
                continue;
            }
            const PLAYER_RECORD& p = Player_Record(slot[0], slot[1]);
            ASSERT_EQ(p.vital[VS_AGE], player.age + 1) << id;
            int32_t experience = player.experience > 0 ? player.experience + 1
                                 : player.bPlayed      ? 1
                                                       : player.experience;
            ASSERT_EQ(p.vital[VS_EXPERIENCE], experience) << id;
        }

        // Every team can field its starters at every position, and the
        // league does not grow old: few players of 36 or more, none past 44
        // (a league player's worth is gone at 42, and at 44 he retires).
        int players = 0, veterans = 0;
        int32_t oldest = 0;
        for (int t = 0; t < Count_Teams(); ++t) {
            for (int position = 0; position < NUM_POSITIONS; ++position)
                ASSERT_GE(Count_Players_At_Position(t, position), STARTERS_AT_POSITION[position])
                    << "team " << t << " position " << position << " year " << year;
            for (int s = 0; s < Count_Players(t); ++s, ++players) {
                int32_t age = Get_Vital_Stat(t, s, VS_AGE);
                EXPECT_LE(age, 44) << "team " << t << " slot " << s << " year " << year;
                veterans += age >= 36;
                oldest = std::max(oldest, age);
            }
        }
        EXPECT_LE(veterans, players / 20) << "year " << year;
        std::printf("year %d: %d league players, %d aged 36 or more, the oldest %d; %zu retired\n", year,
                    players, veterans, oldest, retired.size());
    }

    // Nobody retires before his age: 41 on a league team, 38 as a free agent
    // (a 37-year-old free agent may retire once he turns 38).
    Print("Retirement ages of league players", retiredAt[0]);
    Print("Retirement ages of free agents", retiredAt[1]);
    Print("Ages at which careers ended", endedAt);
    for (auto [age, count] : retiredAt[0]) EXPECT_GE(age, LEAGUE_RETIREMENT_AGE);
    for (auto [age, count] : retiredAt[1]) EXPECT_GE(age, FREE_AGENT_RETIREMENT_AGE - 1);
    int32_t median = Median(endedAt);
    std::printf("median %d, %d entered the hall of fame\n", median, inducted);
    EXPECT_GE(median, 29);
    EXPECT_LE(median, 37);
    // Most careers end in the full free-agent pool, and the best of them are
    // voted into the hall of fame from there as from retirement.
    EXPECT_GT(inducted, 0);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

} // namespace
