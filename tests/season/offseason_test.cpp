// The off-season of the default league: the progress bar, the warning about
// expiring contracts, the order of the yearly steps up to the college
// draft, and whole season cycles one after another.
#include "../lifecycle/lifecycle_support.h"
#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "default_league.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "season/new_season.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/season_figures.h"
#include "sim/play_by_play.h"
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char WARNING_TITLE[] = "Start New Season";
constexpr char WARNING_TEXT[] =
    "Your team(s) have players with expiring contracts. You should renegotiate these contracts before "
    "starting a new season (especially if you are close to the salary cap), or you may lose important "
    "players. Start a new season anyway?";

// The bar's steps after each computer team add up to 99 (1 comes first),
// the first (99 mod k) teams taking one more.
TEST(OffseasonProgress, StepsReachOneHundredAfterTheLastComputerTeam) {
    struct CASE {
        int k;
        int32_t first;  // the whole advance of one of the first teams
        int firstTeams; // how many take it
        int32_t others; // the advance of each of the others
    };
    const CASE cases[] = {{30, 4, 9, 3}, {1, 99, 1, 0}, {36, 3, 27, 2}, {32, 4, 3, 3}};
    for (const CASE& c : cases) {
        int32_t bar = 1;
        for (int n = 0; n < c.k; ++n) {
            int32_t advance = 1 + Offseason_Progress_Step(n, c.k);
            EXPECT_EQ(advance, n < c.firstTeams ? c.first : c.others) << c.k << " teams, team " << n;
            bar += advance;
        }
        EXPECT_EQ(bar, 100) << c.k << " teams";
    }
    EXPECT_EQ(Offseason_Progress_Step(0, 0), 0);
}

int Count_Questions(const char* title) {
    int n = 0;
    for (const Recorded_Message& m : Test_Platform().messages) n += m.title == title;
    return n;
}

std::vector<int32_t> Pool_Ids(int nTeam) {
    std::vector<int32_t> ids;
    for (int s = 0; s < Count_Players(nTeam); ++s) ids.push_back(Get_Vital_Stat(nTeam, s, VS_ID));
    return ids;
}

// The default league as the programs run it: every hook of the season cycle
// installed, new players made from the league's starters.
class OffseasonTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Test_Platform().Clear();
        Clear_Log();
        Set_Play_By_Play_Enabled(false);
        Start_Default_League_Cycle();
        Seed_Random(2025);
        Test_Platform().Clear();
    }
    void TearDown() override {
        Set_Human_Draft_Pick_Function(nullptr);
        End_Default_League_Season();
        Set_Play_By_Play_Enabled(true);
        Test_Platform().Clear();
    }
    // The state the Play command that crowned the champion leaves.
    static void End_Season_Here() {
        Set_Week(Get_Phase_Week(5) + 1);
        Set_Playoff_Team(CHAMPION_SLOT, Count_Teams() - 1);
        Set_Setting(SETTING_NEWS_PAGE, PAGE_CHAMPIONS);
        Order_Computer_Depth_Charts();
        ASSERT_TRUE(Is_Season_Over());
    }
    Data_Folder_Scope m_Data{BRIXO_DATA_SOURCES}; // the name files
};

// One human team has no expiring contract, the other has one: the user is
// warned, and saying No (or closing the box) leaves every byte as it was.
TEST_F(OffseasonTest, DecliningTheWarningLeavesTheLeagueAsItWas) {
    for (int nTeam : {0, 1}) {
        Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN);
        for (int s = 0; s < Count_Players(nTeam); ++s) {
            if (Get_Vital_Stat(nTeam, s, VS_CONTRACT_YEARS) <= 1)
                Set_Vital_Stat(nTeam, s, VS_CONTRACT_YEARS, 2);
        }
    }
    Set_Vital_Stat(1, 3, VS_CONTRACT_YEARS, 1);
    End_Season_Here();
    auto pBefore = std::make_unique<UNIVERSE>(Universe());
    for (int answer : {ID_NO, ID_CANCEL}) {
        Test_Platform().Clear();
        Test_Platform().Script_Answers({answer});
        Play_Weeks(1);
        ASSERT_EQ(Test_Platform().messages.size(), 1u) << answer;
        const Recorded_Message& m = Test_Platform().messages[0];
        EXPECT_EQ(m.title, WARNING_TITLE);
        EXPECT_EQ(m.text, WARNING_TEXT);
        EXPECT_EQ(m.buttons, MB_NO_YES);
        EXPECT_EQ(std::memcmp(&Universe(), pBefore.get(), sizeof(UNIVERSE)), 0) << answer;
    }
}

// What the off-season has done by the time the draft reaches the first
// human pick.
struct DRAFT_SNAPSHOT {
    bool bTaken = false;
    int32_t seasonIndex = 0;
    int32_t week = -1;
    std::vector<int32_t> pool;
    int32_t age = 0; // of the free agent who followed the retiree
    std::string invariants;
};
DRAFT_SNAPSHOT g_Snapshot;
int32_t g_FollowerId = 0;

int Snapshot_And_Pick(int nTeam) {
    if (!g_Snapshot.bTaken) {
        g_Snapshot.bTaken = true;
        g_Snapshot.seasonIndex = Get_Season_Index();
        g_Snapshot.week = Get_Week();
        g_Snapshot.pool = Pool_Ids(FREE_AGENTS);
        int8_t place[2];
        if (Find_Player_ID(place, g_FollowerId)) g_Snapshot.age = Get_Vital_Stat(place[0], place[1], VS_AGE);
        g_Snapshot.invariants = Check_Block_Invariants();
    }
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        if (Count_Players(t) > 0) return Record_Draft_Pick(nTeam, t, 0);
    }
    return 1;
}

// The off-season with two human teams (30 computer teams): a free agent who
// retires leaves no gap and the next one is processed in his slot, the hall
// of fame ages, the season statistics roll over, the bar reaches 100 before
// the draft starts with the season index moved on, and the season set up
// after the draft refills the pool to at least 65.
TEST_F(OffseasonTest, TheOffseasonRunsItsStepsInOrder) {
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    ASSERT_GE(Count_Players(FREE_AGENTS), 2);
    // No contract runs out, so no release fills the pool and trims it.
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) Set_Vital_Stat(t, s, VS_CONTRACT_YEARS, 3);
    }
    const int32_t retireeId = Get_Vital_Stat(FREE_AGENTS, 0, VS_ID);
    Set_Vital_Stat(FREE_AGENTS, 0, VS_AGE, 60);
    g_FollowerId = Get_Vital_Stat(FREE_AGENTS, 1, VS_ID);
    Set_Vital_Stat(FREE_AGENTS, 1, VS_AGE, 25);
    // A young league player's season line.
    int nTeam = 2;
    int nPlayer = 0;
    while (Get_Vital_Stat(nTeam, nPlayer, VS_AGE) > 26) ++nPlayer;
    const int32_t playerId = Get_Vital_Stat(nTeam, nPlayer, VS_ID);
    Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, 5, 321);
    const int32_t seasonIndex = Get_Season_Index();
    g_Snapshot = {};
    Set_Human_Draft_Pick_Function(Snapshot_And_Pick);
    Test_Platform().Clear();

    EXPECT_EQ(Process_Offseason(), 0);

    ASSERT_TRUE(g_Snapshot.bTaken);
    EXPECT_EQ(g_Snapshot.seasonIndex, seasonIndex + 1);
    EXPECT_EQ(g_Snapshot.week, 0);
    EXPECT_EQ(g_Snapshot.invariants, "");
    EXPECT_EQ(std::count(g_Snapshot.pool.begin(), g_Snapshot.pool.end(), retireeId), 0);
    EXPECT_EQ(std::count(g_Snapshot.pool.begin(), g_Snapshot.pool.end(), g_FollowerId), 1);
    EXPECT_EQ(g_Snapshot.age, 26);

    const std::vector<std::string>& captions = Test_Platform().progressCaptions;
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions[0], "Processing Offseason...");
    const std::vector<std::string>& labels = Test_Platform().progressLabels;
    ASSERT_GT(labels.size(), 101u);
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_EQ(labels[static_cast<std::size_t>(percent)], std::to_string(percent) + "%");

    int8_t place[2];
    ASSERT_TRUE(Find_Player_ID(place, playerId));
    EXPECT_EQ(Get_Season_Stat(place[0], place[1], LAST_SEASON, 5), 321);
    EXPECT_EQ(Get_Season_Stat(place[0], place[1], THIS_SEASON, 5), 0);
    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_GE(Count_Players(FREE_AGENTS), 65);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

// The user's expiring players come to the Contract Offer screen one by one
// during the off-season: the one he accepts stays on a new contract, the one
// he declines goes to the free agents.
TEST_F(OffseasonTest, AHumanTeamsExpiringPlayersComeToTheContractOffer) {
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        for (int s = 0; s < Count_Players(t); ++s) Set_Vital_Stat(t, s, VS_CONTRACT_YEARS, 3);
    }
    const int32_t keptId = Get_Vital_Stat(0, 2, VS_ID);
    const int32_t releasedId = Get_Vital_Stat(0, 5, VS_ID);
    Set_Vital_Stat(0, 2, VS_CONTRACT_YEARS, 1);
    Set_Vital_Stat(0, 5, VS_CONTRACT_YEARS, 1);
    Set_League_Value(LV_SALARY_CAP, 500000000);
    Set_Team_Financial_Stat(0, 68, 50000000);
    struct OFFER {
        std::string caption;
        int32_t id;
    };
    static std::vector<OFFER> s_Offers;
    s_Offers.clear();
    auto note = [](Headless_Dialog& d) {
        s_Offers.push_back({d.Caption(), Get_Vital_Stat(Get_Setting(SETTING_VIEW_TEAM),
                                                        Get_Setting(SETTING_VIEW_SLOT), VS_ID)});
    };
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [note](Headless_Dialog& d) {
        note(d);
        d.Click(1064); // ACCEPT
    });
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [note](Headless_Dialog& d) {
        note(d);
        d.Cancel(); // DECLINE
    });
    Set_Human_Draft_Pick_Function([](int nTeam) {
        for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
            if (Count_Players(t) > 0) return Record_Draft_Pick(nTeam, t, 0);
        }
        return 1;
    });

    EXPECT_EQ(Process_Offseason(), 0);

    ASSERT_EQ(s_Offers.size(), 2u);
    char title[TEXT_HELPER_SIZE];
    Get_Team_Label(0, title);
    EXPECT_EQ(s_Offers[0].caption, title);
    EXPECT_EQ(s_Offers[0].id, keptId);
    EXPECT_EQ(s_Offers[1].id, releasedId);
    int8_t place[2];
    ASSERT_TRUE(Find_Player_ID(place, keptId));
    EXPECT_EQ(place[0], 0);
    EXPECT_GE(Get_Vital_Stat(place[0], place[1], VS_CONTRACT_YEARS), 1);
    // Released into the pool, from which a computer team may have signed him since.
    ASSERT_TRUE(Find_Player_ID(place, releasedId));
    EXPECT_NE(place[0], 0);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

// Every team's opponents, week by week.
std::vector<int> Schedule() {
    std::vector<int> opponents;
    for (int t = 0; t < Count_Teams(); ++t) {
        for (int w = 0; w < SCHEDULE_WEEKS; ++w)
            opponents.push_back(Has_Game(t, w) ? Get_Opponent(t, w) : -1);
    }
    return opponents;
}

std::string Read_File(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Count_Of(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

// Two whole cycles, as the user plays them: the regular season, the
// playoffs to a champion, and Play once more for the off-season, the draft
// and the next season's set-up. The computer-run league is never asked
// about contracts; each season writes its three reports.
TEST_F(OffseasonTest, SeasonsFollowOneAnother) {
    fs::create_directories(Game_Path("Output"));
    for (int setting : {SETTING_STANDINGS_REPORT, SETTING_AWARDS_REPORT, SETTING_FINANCES_REPORT})
        Set_Setting(setting, 1);
    std::vector<int> schedule = Schedule();
    for (int cycle = 0; cycle < 2; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        Play_Weeks(22);
        Play_Weeks(22);
        ASSERT_TRUE(Is_Season_Over());
        EXPECT_NE(Get_League_Champion(), NO_TEAM);
        const int32_t seasonIndex = Get_Season_Index();
        const int32_t year = Get_Season_Year();

        Play_Weeks(1);
        EXPECT_EQ(Count_Questions(WARNING_TITLE), 0);
        EXPECT_EQ(Get_Season_Index(), seasonIndex + 1);
        EXPECT_EQ(Get_Week(), 0);
        EXPECT_FALSE(Is_Season_Over());
        EXPECT_FALSE(Draft_Is_Running());
        EXPECT_EQ(Compute_Season_Figures().games, 0);
        for (int t = 0; t < Count_Teams(); ++t) {
            int games = 0;
            for (int w = 0; w < SCHEDULE_WEEKS; ++w) games += Has_Game(t, w);
            EXPECT_EQ(games, Get_Games_Per_Season()) << t;
        }
        std::vector<int> next = Schedule();
        EXPECT_NE(next, schedule);
        schedule = next;
        EXPECT_GE(Count_Players(FREE_AGENTS), 65);
        EXPECT_EQ(Check_Block_Invariants(), "");

        // The default league's conferences have four divisions: the first
        // two rounds have no heading.
        char name[32];
        std::snprintf(name, sizeof name, "Output/Stndng%02d.txt", year % 100);
        const std::string standings = Read_File(Game_Path(name));
        EXPECT_EQ(Count_Of(standings, "WILD CARD GAMES"), 0);
        EXPECT_EQ(Count_Of(standings, "DIVISION PLAYOFFS"), 0);
        EXPECT_EQ(Count_Of(standings, "CONFERENCE CHAMPIONSHIPS"), 1);
        EXPECT_EQ(Count_Of(standings, "SUPER BOWL"), 1);
        EXPECT_EQ(Count_Of(standings, " defeat "), 11);
        std::snprintf(name, sizeof name, "Output/Awards%02d.txt", year % 100);
        EXPECT_EQ(Count_Of(Read_File(Game_Path(name)), "\n"), 2 * 25);
        EXPECT_EQ(Count_Of(Read_File(Game_Path(name)), ": none"), 0);
        std::snprintf(name, sizeof name, "Output/Money-%02d.txt", year % 100);
        EXPECT_EQ(Count_Of(Read_File(Game_Path(name)), "\n"), 2 + Count_Teams());
    }
    fs::remove_all(Game_Path("Output"));
}

} // namespace
