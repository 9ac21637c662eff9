#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "finance/finance.h"
#include "game_builder.h"
#include "platform/platform.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"
#include "season/season_driver.h"
#include "sim/play_by_play.h"
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr int TEAMS = 8;
constexpr int32_t FIRST_PLAYOFF_WEEK = 17;

struct STEP_COUNTS {
    int rosters = 0;
    int trades = 0;
    int userOffers = 0;
    int newSeason = 0;
    std::vector<int32_t> tradeAccumulator; // setting 94 after each week
};
STEP_COUNTS g_Counts;
void (*g_pAfterWeek)() = nullptr;

void Count_Rosters() {
    ++g_Counts.rosters;
}
void Count_Trade() {
    ++g_Counts.trades;
}
void Count_User_Offers() {
    ++g_Counts.userOffers;
}
void Count_New_Season() {
    ++g_Counts.newSeason;
}
// What the main window was asked to do, in order: "stop menu", "season
// menu", "title playing" / "title" (by setting 33 at the time), "page N".
std::vector<std::string> g_WindowCalls;
void Record_Menu(bool bPlaying) {
    g_WindowCalls.push_back(bPlaying ? "stop menu" : "season menu");
}
void Record_Title() {
    g_WindowCalls.push_back(Get_Setting(SETTING_SIMULATING) ? "title playing" : "title");
}
void Record_Page(int32_t page) {
    g_WindowCalls.push_back("page " + std::to_string(page));
    Set_Setting(SETTING_NEWS_PAGE, page);
}

void After_Week() {
    g_Counts.tradeAccumulator.push_back(Get_Setting(SETTING_TRADE_ACCUMULATOR));
    if (g_pAfterWeek) g_pAfterWeek();
}

// A league of eight game-ready teams in two conferences of two divisions,
// with its random schedule of weeks 0..16 (all off in week 6).
class SeasonDriverTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Test_Platform().Clear();
        Clear_Log();
        Start_Game_League();
        static const char* const NAMES[TEAMS] = {"Harbor", "Prairie", "Summit", "Delta",
                                                 "Canyon", "Bayou",   "Ridge",  "Mesa"};
        static const int DIVISIONS[TEAMS] = {0, 0, 1, 1, 4, 4, 5, 5};
        for (int t = 0; t < TEAMS; ++t) Make_Game_Team(t, NAMES[t], "Team", NAMES[t], DIVISIONS[t]);
        Rebuild_Player_Index();
        Initialize_Finances();
        Fill_NFL_Schedule();
        Compute_Standings();
        Seed_Random(11);
        Set_Play_By_Play_Enabled(false);
        Set_Setting(SETTING_NEWS_PAGE, 40030);
        g_Counts = {};
        g_pAfterWeek = nullptr;
        Set_Computer_Rosters_Step(Count_Rosters);
        Set_Computer_Trade_Step(Count_Trade);
        Set_User_Trade_Offers_Step(Count_User_Offers);
        Set_New_Season_Step(Count_New_Season);
        Set_Week_Played_Observer(After_Week);
        g_WindowCalls.clear();
        Install_Play_Command_Window({Record_Menu, Record_Title, Record_Page});
    }
    void TearDown() override {
        Set_Computer_Rosters_Step(nullptr);
        Set_Computer_Trade_Step(nullptr);
        Set_User_Trade_Offers_Step(nullptr);
        Set_New_Season_Step(nullptr);
        Set_Week_Played_Observer(nullptr);
        Install_Play_Command_Window({});
        Set_Play_By_Play_Enabled(true);
    }

    static int Played_Records() {
        int n = 0;
        for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) n += Elapsed(Game_Record(slot)) >= 1;
        return n;
    }
};

// Every played week: each game once, in its own record, linked from both
// teams' schedules.
void Expect_Games_Linked_To_Records(int32_t lastWeek) {
    for (int32_t w = 0; w <= lastWeek && w < SCHEDULE_WEEKS; ++w) {
        for (int t = 0; t < TEAMS; ++t) {
            if (Get_Game_Site(t, w) != SITE_HOME) continue;
            int32_t slot = Get_Schedule_Value(t, w, SCHED_GAME_RECORD);
            ASSERT_GE(slot, 0);
            ASSERT_LT(slot, NUM_GAME_RECORDS);
            int o = Get_Opponent(t, w);
            EXPECT_EQ(Get_Schedule_Value(o, w, SCHED_GAME_RECORD), slot);
            const GAME_RECORD& g = Game_Record(slot);
            EXPECT_EQ(g.teams[HOME_SIDE], t);
            EXPECT_EQ(g.teams[VISITOR_SIDE], o);
            EXPECT_EQ(g.week, w);
            EXPECT_GE(Elapsed(g), 1);
        }
    }
}

// The Play commands of a season: a part of the regular season, the rest of
// it ("Entire Season" stops at its end), the playoffs, and after the
// championship the start of the next season.
TEST_F(SeasonDriverTest, CommandsPlayTheSeasonInItsPhases) {
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Play_Weeks(3);
    EXPECT_EQ(Get_Week(), 3);
    EXPECT_EQ(g_WindowCalls,
              (std::vector<std::string>{"stop menu", "title playing", "title", "season menu"}));
    EXPECT_EQ(g_Counts.userOffers, 1);

    g_WindowCalls.clear();
    Play_Weeks(22);
    EXPECT_EQ(Get_Week(), FIRST_PLAYOFF_WEEK);
    // The Playoffs page follows the Standings page into the playoffs.
    EXPECT_EQ(g_WindowCalls,
              (std::vector<std::string>{"stop menu", "title playing", "page 40059", "title", "season menu"}));
    EXPECT_EQ(g_Counts.userOffers, 1);
    Expect_Games_Linked_To_Records(FIRST_PLAYOFF_WEEK - 1);
    for (int t = 0; t < TEAMS; ++t) EXPECT_EQ(Get_Team_Games_Played(t), 16) << t;
    EXPECT_EQ(Played_Records(), TEAMS * 16 / 2);
    EXPECT_FALSE(Is_Season_Over());

    Play_Weeks(22);
    EXPECT_EQ(Get_Week(), Get_Phase_Week(5) + 1);
    EXPECT_TRUE(Is_Season_Over());
    EXPECT_EQ(Played_Records(), TEAMS * 16 / 2 + 3); // two conference finals and the championship
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE) == 40074, Best_Human_Finish() != NO_TEAM);

    // Every week: the computer managers once, trades three times a week
    // before week 12 (counted in setting 94 from the start of each command).
    int32_t weeks = Get_Week();
    EXPECT_EQ(g_Counts.rosters, weeks);
    EXPECT_EQ(g_Counts.trades, 3 * 12);
    EXPECT_EQ(g_Counts.tradeAccumulator[2], 9);
    EXPECT_EQ(g_Counts.tradeAccumulator[3], 3);
    EXPECT_EQ(g_Counts.tradeAccumulator[11], 27);
    EXPECT_EQ(g_Counts.tradeAccumulator[12], 27);

    Play_Weeks(1);
    EXPECT_EQ(g_Counts.newSeason, 1);
    EXPECT_EQ(Get_Week(), weeks);
    EXPECT_EQ(Read_Log(), "");
}

// Stop ends the command once the week in progress is done. While the
// command runs it is marked as running, and another Play command does not
// start.
TEST_F(SeasonDriverTest, StopEndsTheCommandAfterTheWeek) {
    static bool s_bRunning;
    static int32_t s_Simulating;
    g_pAfterWeek = [] {
        s_bRunning = Play_Command_Running();
        s_Simulating = Get_Setting(SETTING_SIMULATING);
        Play_Weeks(4);
        Stop_Play_Command();
    };
    Play_Weeks(8);
    EXPECT_EQ(Get_Week(), 1);
    EXPECT_TRUE(s_bRunning);
    EXPECT_EQ(s_Simulating, 1);
    EXPECT_FALSE(Play_Command_Running());
    EXPECT_EQ(Get_Setting(SETTING_SIMULATING), 0);
    EXPECT_EQ(g_WindowCalls,
              (std::vector<std::string>{"stop menu", "title playing", "title", "season menu"}));
}

// Commissioner mode is left on or turned off as the user answers.
TEST_F(SeasonDriverTest, CommissionerModeIsOfferedToBeTurnedOff) {
    Set_Setting(SETTING_COMMISSIONER, 1);
    Test_Platform().Script_Answers({ID_NO, ID_YES});
    Play_Weeks(1);
    EXPECT_EQ(Get_Setting(SETTING_COMMISSIONER), 1);
    Play_Weeks(1);
    EXPECT_EQ(Get_Setting(SETTING_COMMISSIONER), 0);
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Commissioner Mode");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Would you like to turn commissioner mode off before proceeding to play games?");
    EXPECT_EQ(Get_Week(), 2);
}

// The auto-save comes before the first command of every four weeks; when
// it fails the user is told and the week is still played.
TEST_F(SeasonDriverTest, AutoSaveBeforeTheCommand) {
    Set_Setting(SETTING_AUTO_SAVE, 1);
    std::filesystem::path file = Game_Path(AUTO_SAVE_FILE);
    std::filesystem::remove(file);
    Play_Weeks(1);
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    Play_Weeks(1); // week 1: 1 mod 4 is not below 1
    EXPECT_FALSE(std::filesystem::exists(file));
    Play_Weeks(4); // but below 4
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(Test_Platform().messages.empty());

    std::filesystem::path folder = Game_Folder();
    Set_Game_Folder("/dev/null/brixo");
    Set_Week(8);
    Play_Weeks(1);
    Set_Game_Folder(folder);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Auto Save");
    EXPECT_EQ(Test_Platform().messages[0].text, "Football Brixo could not auto-save the game file!");
    EXPECT_EQ(Get_Week(), 9);
}

// Schedules a file may hold: a team listed twice in a week plays once; a
// game against a slot without a team is not played and keeps no record; a
// week beyond the schedule has no games; with every record used nothing is
// played.
TEST_F(SeasonDriverTest, PlayWeekCopesWithStoredSchedules) {
    for (int t = 0; t < TEAMS; ++t) Clear_Scheduled_Games(t, 0, SCHEDULE_WEEKS);
    Schedule_Game(0, 1, 0);
    Schedule_Game(2, 3, 0);
    Set_Schedule_Value(4, 0, SCHED_OPPONENT, 1 + 1);  // 4 hosts 1 as well
    Set_Schedule_Value(5, 0, SCHED_OPPONENT, 20 + 1); // 5 hosts a team that does not exist
    Play_Week();
    EXPECT_EQ(Played_Records(), 2);
    EXPECT_EQ(Get_Team_Games_Played(1), 1);
    EXPECT_EQ(Get_Team_Games_Played(4), 0);
    EXPECT_EQ(Get_Schedule_Value(5, 0, SCHED_GAME_RECORD), NO_GAME_RECORD);
    EXPECT_EQ(Get_Schedule_Value(4, 0, SCHED_GAME_RECORD), 0);
    EXPECT_NE(Read_Log().find("Invalid TNUM parameter to Play_Game()"), std::string::npos);

    Set_Week(22);
    Clear_Log();
    Play_Week();
    EXPECT_EQ(Played_Records(), 2);

    Set_Week(1);
    Schedule_Game(6, 7, 1);
    for (int slot = 0; slot < NUM_GAME_RECORDS; ++slot) Set_Elapsed(Game_Record(slot), 3600);
    Play_Week();
    EXPECT_EQ(Get_Team_Games_Played(6), 0);
    EXPECT_EQ(Read_Log(), "");
}

// An injured player waiting for the injury contingency is reported when the
// command ends.
TEST_F(SeasonDriverTest, WaitingInjuryIsReportedAtTheEnd) {
    Set_Vital_Stat(2, 0, VS_INJURY, 0);
    Set_Vital_Stat(2, 0, VS_INJURY_WEEKS, 4);
    Set_Setting(SETTING_INJURY_CONTINGENCY_PLAYER, Get_Vital_Stat(2, 0, VS_ID));
    Play_Weeks(1);
    EXPECT_EQ(Get_Setting(SETTING_INJURY_CONTINGENCY_PLAYER), 0);
    ASSERT_FALSE(Test_Platform().messages.empty());
    EXPECT_EQ(Test_Platform().messages.back().title, "Injury");
}

} // namespace
