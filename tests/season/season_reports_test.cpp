// The season's text reports on small leagues: the playoff headings by league
// layout, the award places, the money lines, and the options that switch
// the files off.
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "platform/error_log.h"
#include "platform/platform.h"
#include "season/playoffs.h"
#include "season/season_reports.h"
#include "test_league.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The season of the test league is 2002: the files end in "02".
const char* const STANDINGS_FILE = "Output/Stndng02.txt";
const char* const AWARDS_FILE = "Output/Awards02.txt";
const char* const MONEY_FILE = "Output/Money-02.txt";

std::vector<std::string> Read_Lines(const char* name) {
    std::ifstream in(Game_Path(name));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void Write_File(const char* name, const char* text) {
    std::ofstream(Game_Path(name)) << text << "\n";
}

class SeasonReportsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Set_League_Value(LV_BASE_YEAR, 2002);
        Set_League_Name(0, "Atlantic");
        Set_League_Name(1, "Pacific");
        fs::remove_all(Game_Path("Output"));
        fs::create_directories(Game_Path("Output"));
        for (int setting : {SETTING_STANDINGS_REPORT, SETTING_AWARDS_REPORT, SETTING_FINANCES_REPORT})
            Set_Setting(setting, 1);
    }
    void TearDown() override {
        fs::remove_all(Game_Path("Output"));
        Set_Financial_Stat_Function(nullptr);
    }
};

// The round headings follow the largest conference: wild-card and division
// rounds only with three divisions, the conference round with more than one,
// the championship with two conferences. Pairs with equal scores give no line.
TEST_F(SeasonReportsTest, PlayoffHeadingsFollowTheLeagueLayout) {
    struct CASE {
        std::vector<int> divisions; // of teams 0, 1, 2, ...
        std::vector<std::string> headings;
    };
    const CASE cases[] = {
        {{0, 1, 2, 4}, {"WILD CARD GAMES", "DIVISION PLAYOFFS", "CONFERENCE CHAMPIONSHIPS", "SUPER BOWL"}},
        {{0, 1, 2, 3, 4, 5, 6, 7}, {"CONFERENCE CHAMPIONSHIPS", "SUPER BOWL"}},
        {{0, 4}, {"SUPER BOWL"}},
        {{0, 1, 2}, {"WILD CARD GAMES", "DIVISION PLAYOFFS", "CONFERENCE CHAMPIONSHIPS"}},
    };
    for (const CASE& c : cases) {
        SetUp();
        static const char* const NICKNAMES[] = {"Owls",  "Hawks", "Crows", "Larks",
                                                "Wrens", "Jays",  "Kites", "Terns"};
        for (std::size_t t = 0; t < c.divisions.size(); ++t)
            Make_Team(static_cast<int>(t), "City", NICKNAMES[t], c.divisions[t]);
        Compute_Standings();
        Set_Playoff_Team(0, 0);
        Set_Playoff_Score(0, 10);
        Set_Playoff_Team(1, 1);
        Set_Playoff_Score(1, 24);
        Set_Playoff_Team(2, 2);
        Set_Playoff_Team(3, 0); // equal scores: not played
        Set_Playoff_Team(CONFERENCE_CHAMPION_SLOT, 1);
        Set_Playoff_Score(CONFERENCE_CHAMPION_SLOT, 31);
        Set_Playoff_Team(CONFERENCE_CHAMPION_SLOT + 1, 0);
        Set_Playoff_Score(CONFERENCE_CHAMPION_SLOT + 1, 7);
        Write_Standings_Report();

        std::vector<std::string> lines = Read_Lines(STANDINGS_FILE);
        std::vector<std::string> headings;
        std::vector<std::string> results;
        bool bPlayoffs = false;
        for (const std::string& line : lines) {
            bool bHeading = line == "WILD CARD GAMES" || line == "DIVISION PLAYOFFS" ||
                            line == "CONFERENCE CHAMPIONSHIPS" || line == "SUPER BOWL";
            if (bHeading) headings.push_back(line);
            if (line.find(" defeat ") != std::string::npos) results.push_back(line);
            bPlayoffs = bPlayoffs || bHeading;
            EXPECT_FALSE(line.empty());
        }
        EXPECT_EQ(headings, c.headings) << c.divisions.size() << " teams";
        EXPECT_EQ(results,
                  (std::vector<std::string>{" Hawks defeat Owls, 24-10", " Hawks defeat Owls, 31-7"}));
    }
}

// The standings part: conference, division header with the four extra
// columns, human teams in capitals; a numbering hole between divisions is
// skipped, not printed empty. No playoff game was played: only the heading
// of the conference round (two divisions) is written.
TEST_F(SeasonReportsTest, StandingsLinesHaveTheReportColumns) {
    Set_Division_Name(0, "North");
    Set_Division_Name(2, "South");
    Make_Team(0, "Boston", "Minutemen", 0);
    Make_Team(1, "Albany", "Patroons", 2);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Play_Test_Game(0, 0, 1, 10, 24);
    Compute_Standings();
    Write_Standings_Report();
    const std::vector<std::string> expected = {
        "ATLANTIC CONFERENCE (2002)",
        " NORTH                  W   L   T   PCT    PF    PA   Yds   +/-",
        " Boston                 0   1   0  .000  10.0  24.0  0.00     0",
        " SOUTH                  W   L   T   PCT    PF    PA   Yds   +/-",
        " ALBANY                 1   0   0 1.000  24.0  10.0  0.00     0",
        "CONFERENCE CHAMPIONSHIPS",
    };
    EXPECT_EQ(Read_Lines(STANDINGS_FILE), expected);
}

// Every place of the base formation in order. A player already named is
// passed over for the next place of his position, even for a player of
// negative worth; a position with no one left names no one; on equal worth
// the lower team number wins.
TEST_F(SeasonReportsTest, AwardPlacesNameEachPlayerOnce) {
    Make_Team(0, "Boston", "Minutemen", 0, "BOS");
    Make_Team(1, "Albany", "Patroons", 1, "ALB");
    Make_Team(2, "Portland", "Loggers", 4, "POR"); // the other conference
    struct PLAYER {
        int nTeam, nPlayer, position;
        int32_t tackles; // worth: 10 a tackle, less 750
        const char* last;
    };
    const PLAYER players[] = {
        {0, 0, POS_LB, 10, "Weak"},  {1, 0, POS_LB, 50, "Strong"}, {1, 1, POS_DT, 80, "Second"},
        {0, 1, POS_DT, 80, "First"}, {0, 2, POS_CB, 0, "Only"},    {2, 0, POS_CB, 200, "Pacific"},
    };
    int32_t id = 1;
    for (const PLAYER& p : players) {
        Make_Player(p.nTeam, p.nPlayer, id++, p.position);
        Set_First_Name(p.nTeam, p.nPlayer, "Al");
        Set_Last_Name(p.nTeam, p.nPlayer, p.last);
        Set_Season_Stat(p.nTeam, p.nPlayer, THIS_SEASON, 2, p.tackles);
    }
    Write_Awards_Report();
    std::vector<std::string> expected = {"ATLANTIC CONFERENCE (2002): AWARD WINNERS"};
    for (const char* position : {"QB", "RB", "RB", "TE", "WR", "WR", "T", "G", "C", "G", "T", "DE"})
        expected.push_back(std::string("  ") + (position[1] ? "" : " ") + position + ": none");
    expected.insert(expected.end(),
                    {"  DT: Al First (BOS)", "  DT: Al Second (ALB)", "  DE: none", "  LB: Al Strong (ALB)",
                     "  LB: Al Weak (BOS)", "  LB: none", "  CB: Al Only (BOS)", "  CB: none", "   S: none",
                     "   S: none", "   K: none", "   P: none"});
    std::vector<std::string> lines = Read_Lines(AWARDS_FILE);
    ASSERT_EQ(lines.size(), 50u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 25), expected);
    EXPECT_EQ(lines[25], "PACIFIC CONFERENCE (2002): AWARD WINNERS");
    EXPECT_EQ(lines[44], "  CB: Al Pacific (POR)");
}

// The money lines: capitals for a human team, no cash below 0, tenths
// truncated; the old file of the season is replaced.
TEST_F(SeasonReportsTest, MoneyLinesShowEveryTeam) {
    Make_Team(0, "Boston", "Minutemen", 0);
    Make_Team(1, "Albany", "Patroons", 4);
    Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
    Write_File(MONEY_FILE, "last year's figures");
    Set_Financial_Stat_Function([](int nTeam, int index) -> int32_t {
        switch (index) {
        case FS_CASH:
            return nTeam == 0 ? 12345678 : -3000000;
        case FS_PAYROLL:
            return nTeam == 0 ? 63456 : 7999;
        case FS_TICKET_PRICE:
            return 4599;
        case FS_TICKET_REVENUE_YEAR:
            return nTeam == 0 ? 34567890 : 999999;
        case FS_AVERAGE_HOME_ATTENDANCE:
            return 65432;
        case FS_AVERAGE_ROAD_ATTENDANCE:
            return 800;
        default:
            return 0;
        }
    });
    Write_Money_Report();
    const std::vector<std::string> expected = {
        "                                             TICKETS        ATTENDANCE",
        "End Of 2002                Cash  Payroll  Price  Revenue   Home    Road",
        "BOSTON MINUTEMEN           12.3M  63.4M    $45    34.5M   65,432     800",
        "Albany Patroons             0.0M   7.9M    $45     0.9M   65,432     800",
    };
    EXPECT_EQ(Read_Lines(MONEY_FILE), expected);
}

// With the options off no file is written or deleted; without the Output
// folder nothing is written and none is made.
TEST_F(SeasonReportsTest, AReportIsReplacedWholeOrNotAtAllAndAFailureIsSaid) {
    Make_Team(0, "Boston", "Minutemen", 0);
    Make_Team(1, "Albany", "Patroons", 4);
    Compute_Standings();
    Set_Setting(SETTING_STANDINGS_REPORT, 1);
    Write_File(STANDINGS_FILE, "old standings");
    Clear_Output_Failure();
    Write_Standings_Report();
    EXPECT_NE(Read_Lines(STANDINGS_FILE).front(), "old standings");
    EXPECT_FALSE(Output_Failed());
    for (const auto& entry : fs::directory_iterator(Game_Path("Output")))
        EXPECT_EQ(entry.path().extension(), ".txt") << "no temporary file is left: " << entry.path();

    // A report that cannot be put in place (a folder stands in its name) is
    // said, once, and leaves what stood there.
    fs::remove(Game_Path(STANDINGS_FILE));
    fs::create_directories(Game_Path(STANDINGS_FILE) / "in the way");
    Write_Standings_Report();
    EXPECT_TRUE(Output_Failed());
    EXPECT_TRUE(fs::is_directory(Game_Path(STANDINGS_FILE) / "in the way"));
    fs::remove_all(Game_Path(STANDINGS_FILE));
    Clear_Output_Failure();
}

TEST_F(SeasonReportsTest, OptionsOffOrNoFolderLeaveTheFilesAlone) {
    Make_Team(0, "Boston", "Minutemen", 0);
    Make_Team(1, "Albany", "Patroons", 4);
    Compute_Standings();
    Write_File(STANDINGS_FILE, "old standings");
    for (int setting : {SETTING_STANDINGS_REPORT, SETTING_AWARDS_REPORT, SETTING_FINANCES_REPORT})
        Set_Setting(setting, 0);
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    EXPECT_EQ(Read_Lines(STANDINGS_FILE), std::vector<std::string>{"old standings"});
    EXPECT_FALSE(fs::exists(Game_Path(AWARDS_FILE)));
    EXPECT_FALSE(fs::exists(Game_Path(MONEY_FILE)));

    fs::remove_all(Game_Path("Output"));
    for (int setting : {SETTING_STANDINGS_REPORT, SETTING_AWARDS_REPORT, SETTING_FINANCES_REPORT})
        Set_Setting(setting, 1);
    Write_Awards_Report();
    Write_Money_Report();
    Write_Standings_Report();
    EXPECT_FALSE(fs::exists(Game_Path("Output")));
}

} // namespace
