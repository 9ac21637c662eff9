/*
 * Checks the functions that read and write a team's strings, values, statistics, records and
 * schedule. Each test starts a new league, makes the few teams it needs and works on that shared
 * league through the accessors, writing to a team's block directly where a value has to get past
 * their checks. Bad arguments give a neutral result and usually a log line, so the log is cleared
 * before a case whose message matters. Derived figures are compared with results worked out by
 * hand.
 */
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

class TeamRecordTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Test_League(); }
};

TEST_F(TeamRecordTest, StringsOfLeagueTeamsAndPools) {
    Make_Team(2, "Boston", "Minutemen", 0, "BOS");
    struct CASE {
        int team;
        int index;
        const char* expected;
        const char* log;
    };
    const CASE cases[] = {
        {2, TS_CITY, "Boston", nullptr},
        {2, TS_ABBREVIATION, "BOS", nullptr},
        {FREE_AGENTS, TS_ABBREVIATION, "---", nullptr},
        {FREE_AGENTS, TS_CITY, "Free Agent", nullptr},
        {HALL_OF_FAME, TS_CITY, "Hall Of Fame", nullptr},
        {38, TS_CITY, "Undrafted", nullptr},
        {40, TS_ABBREVIATION, "UND", nullptr},
        {-5, TS_CITY, "OUTOFRANGE", "nTeam < COLLEGE_FRESHMAN in Get_Team_String()"},
        {41, TS_CITY, "OUTOFRANGE", "nTeam > TOTAL_NUMBER_OF_TEAMS in Get_Team_String()"},
    };
    for (const auto& c : cases) {
        // Without this, a message left by an earlier row could satisfy the search or spoil the
        // check for an empty log.
        Clear_Log();
        char text[TEAM_STRING_SIZE];
        Get_Team_String(text, c.team, c.index);
        EXPECT_STREQ(text, c.expected);
        if (c.log) {
            EXPECT_NE(Read_Log().find(c.log), std::string::npos) << c.team;
        } else {
            EXPECT_EQ(Read_Log(), "") << c.team;
        }
    }

    // Names are cut to 31 characters, which leaves room for the terminating zero.
    Set_Team_String("A name much longer than the thirty-one characters", 2, TS_STADIUM);
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 2, TS_STADIUM);
    EXPECT_STREQ(text, "A name much longer than the thi");
    Clear_Log();
    // NO_TEAM is ignored without a message, while a number beyond the table is logged.
    Set_Team_String("x", NO_TEAM, TS_CITY);
    EXPECT_EQ(Read_Log(), "");
    Set_Team_String("x", 41, TS_CITY);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Set_Team_String()"), std::string::npos);
}

TEST_F(TeamRecordTest, ValuesStadiumAndReturnersCheckTheirRanges) {
    Make_Team(0, "A", "A", 0);
    Set_Team_Stat(0, TEAM_CITY, 4);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 4);
    Set_Team_Stat(36, TEAM_CITY, 4);
    // The message carries the rejected team, the index and the value, so TEAM_CITY shows up as 3.
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Set_Team_Stat(<36>,3,4)"), std::string::npos);
    Clear_Log();
    EXPECT_EQ(Get_Team_Stat(41, 0), 0);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Get_Team_Stat()"), std::string::npos);

    Set_Stadium_Value(0, SV_CAPACITY, 55000);
    EXPECT_EQ(Get_Stadium_Value(0, SV_CAPACITY), 55000);
    Clear_Log();
    EXPECT_EQ(Get_Stadium_Value(0, 20), 0);
    Set_Stadium_Value(-1, 0, 1);
    EXPECT_NE(Read_Log(), "");

    Set_Returner_Slot(0, 1, 17);
    EXPECT_EQ(Get_Returner_Slot(0, 1), 17);
    // Written straight into the block, because the setter would refuse it. The getter has to check
    // too, so a bad slot from a file is not used to index the roster.
    Team_Block(0).returners[0] = 90; // as a loaded file might hold
    EXPECT_EQ(Get_Returner_Slot(0, 0), NO_PLAYER);
    Clear_Log();
    // There are returners 0 and 1 only, and 80 is not a roster slot. Both writes are refused, and
    // the 17 stored earlier survives.
    Set_Returner_Slot(0, 2, 1);
    Set_Returner_Slot(0, 0, 80);
    EXPECT_EQ(Get_Returner_Slot(0, 2), NO_PLAYER);
    EXPECT_EQ(Get_Returner_Slot(0, 1), 17);
    EXPECT_NE(Read_Log(), "");
}

TEST_F(TeamRecordTest, TeamCityStatReadsTheTeamsCity) {
    Make_Team(0, "A", "A", 0);
    Set_City_Name(0, "Zero");
    Set_City_Value(0, CV_LATITUDE, 40000);
    Set_City_Name(3, "Three");
    Set_City_Value(3, CV_LATITUDE, 33000);
    Set_Team_Stat(0, TEAM_CITY, 3);
    EXPECT_EQ(Get_Team_City_Stat(0, CV_LATITUDE), 33000);
    Team_Block(0).values[TEAM_CITY] = 250; // no such city: city 0
    EXPECT_EQ(Get_Team_City_Stat(0, CV_LATITUDE), 40000);
    // Get_Team_Stat logs the missing team and returns 0, and that 0 is then used as the city
    // number.
    EXPECT_EQ(Get_Team_City_Stat(5, CV_LATITUDE), 40000); // no team in slot 5
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Get_Team_Stat()"), std::string::npos);
}

TEST_F(TeamRecordTest, DerivedUnitStatistics) {
    Make_Team(0, "A", "A", 0);
    auto& offence = Team_Block(0).unitStats[UNIT_OFFENCE][THIS_SEASON];
    auto& defence = Team_Block(0).unitStats[UNIT_DEFENCE][THIS_SEASON];
    offence[4] = 7;
    offence[7] = 400;   // rushes
    offence[8] = 1700;  // rushing yards
    offence[9] = 12;    // rushing touchdowns
    offence[10] = 300;  // receptions
    offence[11] = 3500; // receiving yards
    offence[12] = 20;   // receiving touchdowns
    offence[16] = 3;    // return touchdowns: not counted
    defence[9] = 2;     // defensive touchdowns
    // The 10 + 5 + 1 = 16 games are the divisor for the averages per game.
    Set_Team_Record_Stat(0, SR_WINS, 10);
    Set_Team_Record_Stat(0, SR_LOSSES, 5);
    Set_Team_Record_Stat(0, SR_TIES, 1);
    struct CASE {
        int stat;
        int32_t expected;
    };
    // Averages are in tenths and rounded: 17000 / 400 = 42.5 gives 43 for statistic 112, and 17000
    // / 16 = 1062.5 gives 1063 for 132. Statistic 129 adds the yards, 1700 + 3500. Statistic 130
    // adds the touchdowns, 12 + 20 = 32, and 136 adds the two defensive ones to make 34.
    const CASE cases[] = {{8, 1700},   {112, 43},   {113, 117}, {129, 5200}, {130, 32}, {131, 3250},
                          {132, 1063}, {133, 2188}, {136, 34},  {140, 35},   {139, 0},  {999, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Team_Unit_Stat(0, UNIT_OFFENCE, THIS_SEASON, c.stat), c.expected) << c.stat;
    // An unknown statistic such as 999 gives 0 silently; only the bad unit below is logged.
    EXPECT_EQ(Read_Log(), "");
    EXPECT_EQ(Get_Team_Unit_Stat(0, 6, THIS_SEASON, 0), 0);
    EXPECT_NE(Read_Log(), "");

    Make_Team(1, "B", "B", 0);
    Make_Team(2, "C", "C", 0);
    Set_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 8, 1800);
    Set_Team_Unit_Stat(2, UNIT_OFFENCE, THIS_SEASON, 8, 1700);
    // The rank is the number of teams with a higher value, so 1800 ranks 0 and the two teams with
    // 1700 share rank 1.
    EXPECT_EQ(Rank_Team_Unit_Stat(0, UNIT_OFFENCE, THIS_SEASON, 8), 1);
    EXPECT_EQ(Rank_Team_Unit_Stat(1, UNIT_OFFENCE, THIS_SEASON, 8), 0);
    EXPECT_EQ(Rank_Team_Unit_Stat(2, UNIT_OFFENCE, THIS_SEASON, 8), 1);

    Clear_Team_Totals();
    EXPECT_EQ(Get_Team_Unit_Stat(0, UNIT_OFFENCE, THIS_SEASON, 8), 0);
    EXPECT_EQ(Get_Team_Unit_Stat(0, UNIT_DEFENCE, THIS_SEASON, 9), 0);
}

TEST_F(TeamRecordTest, FinancialRanks) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 0);
    Set_Team_Financial_Stat(0, FS_CASH, 5000000);
    Set_Team_Financial_Stat(1, FS_CASH, 7000000);
    EXPECT_EQ(Rank_Team_Financial_Stat(0, FS_CASH), 1);
    EXPECT_EQ(Rank_Team_Financial_Stat(1, FS_CASH), 0);
    // Computed indexes rank too: team 0 earned more this year.
    Set_Team_Financial_Stat(0, FS_TICKET_REVENUE_YEAR, 100);
    EXPECT_EQ(Rank_Team_Financial_Stat(0, FS_REVENUE_YEAR), 0);
    EXPECT_EQ(Rank_Team_Financial_Stat(1, FS_REVENUE_YEAR), 1);
}

TEST_F(TeamRecordTest, RecordShortcutsAndText) {
    Make_Team(0, "A", "A", 0);
    Set_Team_Record_Stat(0, SR_WINS, 10);
    Set_Team_Record_Stat(0, SR_LOSSES, 5);
    Set_Team_Record_Stat(0, SR_TIES, 1);
    Set_Team_Record_Stat(0, SR_HOME_WINS, 6);
    Set_Team_Record_Stat(0, SR_HOME_LOSSES, 2);
    // In thousandths, with a tie as half a win: 10.5 / 16 = 0.65625 gives 656.
    EXPECT_EQ(Get_Team_Winning_Percentage(0), 656);
    EXPECT_EQ(Get_Team_Games_Played(0), 16);
    // Road figures are the total less the home figure: 10 - 6 wins and 5 - 2 losses. No home tie
    // was entered, so the one tie counts as a road tie.
    EXPECT_EQ(Get_Team_Road_Wins(0), 4);
    EXPECT_EQ(Get_Team_Road_Losses(0), 3);
    EXPECT_EQ(Get_Team_Road_Ties(0), 1);
    char text[TEAM_RECORD_TEXT_SIZE];
    Get_Team_Record_Text(0, text);
    EXPECT_STREQ(text, "(10-5-1)");
    Set_Team_Record_Stat(0, SR_TIES, 0);
    Get_Team_Record_Text(0, text);
    EXPECT_STREQ(text, "(10-5)");
    EXPECT_EQ(Get_Team_Winning_Percentage(1), 0); // no games: Mul_Div by 0
}

TEST_F(TeamRecordTest, RecordRowsDuringADraftAndOutOfRange) {
    Make_Team(0, "A", "A", 0);
    // The current season is row 4 and the last one row 3. While a draft round is set, reads of the
    // record come from row 3 but writes still go to row 4, so a value just written is not the one
    // read back.
    Set_Setting(SETTING_SEASON_INDEX, 4);
    Set_Team_Yearly_Stat(0, 3, SR_WINS, 11);
    Set_Team_Record_Stat(0, SR_WINS, 2);
    EXPECT_EQ(Get_Team_Wins(0), 2);
    Set_Setting(SETTING_DRAFT_ROUND, 3);
    EXPECT_EQ(Get_Team_Wins(0), 11);     // last season's record stays visible
    Set_Team_Record_Stat(0, SR_WINS, 5); // but writes go to this season
    EXPECT_EQ(Get_Team_Yearly_Stat(0, 4, SR_WINS), 5);

    // Rows are 0..99: row 100 is neither read nor written.
    Clear_Log();
    Set_Team_Yearly_Stat(0, 100, SR_WINS, 9);
    EXPECT_EQ(Get_Team_Yearly_Stat(0, 100, SR_WINS), 0);
    EXPECT_EQ(Team_Block(0).schedule[0][0], 0); // the bytes after the rows are untouched
    EXPECT_NE(Read_Log().find("Invalid nYear in Get_Team_Yearly_Stat: 100"), std::string::npos);
    EXPECT_EQ(Get_Team_Yearly_Stat(0, -1, SR_WINS), 0);
    EXPECT_EQ(Get_Team_Record_Stat(41, SR_WINS), 0);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Get_Team_Record_Stat()"), std::string::npos);
    Set_Team_Record_Stat(37, SR_WINS, 1);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Set_Team_Record_Stat()"), std::string::npos);
}

TEST_F(TeamRecordTest, ResultsGoToTheRegularSeasonOrThePlayoffs) {
    Make_Team(0, "A", "A", 0);
    // Week 16 is the last that counts for the regular season. The second argument of each call
    // tells whether the game was at home.
    Set_Week(16);
    Add_Team_Win(0, true);
    Add_Team_Loss(0, false);
    Add_Team_Tie(0, true);
    Set_Week(17); // the first playoff week
    Add_Team_Win(0, false);
    Add_Team_Loss(0, true);
    Add_Team_Tie(0, false);
    EXPECT_EQ(Get_Team_Wins(0), 1);
    EXPECT_EQ(Get_Team_Home_Wins(0), 1);
    EXPECT_EQ(Get_Team_Losses(0), 1);
    EXPECT_EQ(Get_Team_Home_Losses(0), 0);
    // There is no separate count for playoff ties, so the tie of week 17 is added to the regular
    // one. It was on the road, so home ties stay at 1.
    EXPECT_EQ(Get_Team_Ties(0), 2);
    EXPECT_EQ(Get_Team_Home_Ties(0), 1);
    EXPECT_EQ(Get_Team_Record_Stat(0, SR_PLAYOFF_WINS), 1);
    EXPECT_EQ(Get_Team_Playoff_Losses(0), 1);
    EXPECT_EQ(Read_Log(), "");

    struct CASE {
        void (*add)(int, bool);
        int team;
        const char* log;
    };
    // The week is still 17, so a loss is passed on to the playoff function. Team 36 gets through
    // to that function and is reported there, while 37 is reported by Add_Team_Loss.
    const CASE cases[] = {
        {Add_Team_Win, 36, "nTeam out of bounds in Add_Team_Win()"},
        {Add_Team_Win, -2, "nTeam out of bounds in Add_Team_Win()"},
        {Add_Team_Loss, 37, "nTeam out of bounds in Add_Team_Loss()"},
        {Add_Team_Loss, NO_TEAM, "nTeam out of bounds in Add_Team_Loss()"},
        {Add_Team_Loss, 36, "nTeam out of bounds in Add_Team_Playoff_Loss()"},
        {Add_Team_Tie, 37, "nTeam out of bounds in Add_Team_Tie()"},
        {Add_Team_Tie, -1, "nTeam out of bounds in Add_Team_Tie()"},
    };
    for (const auto& c : cases) {
        Clear_Log();
        c.add(c.team, true);
        EXPECT_NE(Read_Log().find(c.log), std::string::npos) << c.log << " " << c.team;
    }
}

TEST_F(TeamRecordTest, FranchiseHistory) {
    Make_Team(0, "A", "A", 0);
    // Each row holds wins, losses, ties and finish for one season.
    const int32_t rows[3][4] = {
        {10, 6, 0, FINISH_DIVISION_WINNER}, {12, 4, 0, FINISH_LEAGUE_CHAMPION}, {4, 11, 1, FINISH_FOURTH}};
    for (int y = 0; y < 3; ++y) {
        Set_Team_Yearly_Stat(0, y, SR_WINS, rows[y][0]);
        Set_Team_Yearly_Stat(0, y, SR_LOSSES, rows[y][1]);
        Set_Team_Yearly_Stat(0, y, SR_TIES, rows[y][2]);
        Set_Team_Yearly_Stat(0, y, SR_FINISH, rows[y][3]);
    }
    Set_Team_Yearly_Stat(0, 1, SR_PLAYOFF_WINS, 3);
    Set_Team_Yearly_Stat(0, 0, SR_PLAYOFF_LOSSES, 1);
    Set_Team_Yearly_Stat(0, 3, SR_WINS, 99); // the season in progress is not counted
    Set_Setting(SETTING_SEASON_INDEX, 3);
    // Rows 0 to 2 are summed: 10 + 12 + 4 = 26 wins. The 99 in row 3 would show at once if the
    // current season were included.
    EXPECT_EQ(Get_Franchise_History(0, FH_WINS), 26);
    EXPECT_EQ(Get_Franchise_History(0, FH_LOSSES), 21);
    EXPECT_EQ(Get_Franchise_History(0, FH_TIES), 1);
    EXPECT_EQ(Get_Franchise_History(0, FH_PLAYOFF_WINS), 3);
    EXPECT_EQ(Get_Franchise_History(0, FH_PLAYOFF_LOSSES), 1);
    EXPECT_EQ(Get_Franchise_History(0, FH_PLAYOFF_APPEARANCES), 2);
    // The league champion's season counts as a conference title as well.
    EXPECT_EQ(Get_Franchise_History(0, FH_CONFERENCE_TITLES), 1);
    EXPECT_EQ(Get_Franchise_History(0, FH_LEAGUE_TITLES), 1);
    // p = Mul_Div(1000, 1 + 2 x 29, 96) = 615; n = sqrt(300000) = 548.
    Set_Team_Financial_Stat(0, FS_RATING_BONUS, 50);
    // The 29 is 26 regular and 3 playoff wins, the 1 is the tie, and 96 is twice the 48 regular
    // games. Three seasons out of ten give the 300000, so a short history counts for less. The
    // score is 665 x 548 / 1000 = 364.
    EXPECT_EQ(Get_Franchise_History(0, FH_SCORE), Mul_Div(615 + 50, 548, 1000));
    Set_Setting(SETTING_SEASON_INDEX, 12); // ten seasons or more count fully
    Set_Team_Financial_Stat(0, FS_RATING_BONUS, -900);
    // A bonus large enough to push the sum below zero gives a score of 0, not a negative one.
    EXPECT_EQ(Get_Franchise_History(0, FH_SCORE), 0);
}

TEST_F(TeamRecordTest, Schedule) {
    for (int t = 0; t < 4; ++t) Make_Team(t, "C", "N", 0);
    Set_League_Value(LV_BASE_YEAR, 2002);
    Seed_Random(7);
    EXPECT_EQ(Schedule_Game(1, 5, 3), 1);
    // The home team stores 5 + 1 = 6 and the road team -(1 + 1) = -2, so each side can tell
    // opponent and site from one word.
    EXPECT_EQ(Get_Schedule_Value(1, 3, SCHED_OPPONENT), 6);
    EXPECT_EQ(Get_Schedule_Value(5, 3, SCHED_OPPONENT), -2);
    EXPECT_EQ(Get_Opponent(5, 3), 1);
    EXPECT_EQ(Get_Opponent(1, 3), 5);
    EXPECT_EQ(Get_Game_Site(1, 3), SITE_HOME);
    EXPECT_EQ(Get_Game_Site(5, 3), SITE_ROAD);
    EXPECT_EQ(Get_Game_Site(5, 22), SITE_NONE);
    EXPECT_EQ(Get_Opponent(5, 22), NO_TEAM);
    EXPECT_EQ(Get_Opponent(2, 3), NO_TEAM);
    EXPECT_TRUE(Has_Game(1, 3));
    EXPECT_FALSE(Has_Game(2, 3));
    int32_t kickoff = Get_Schedule_Value(1, 3, SCHED_KICKOFF);
    EXPECT_TRUE(kickoff == 100 || kickoff == 400 || kickoff == 830);
    // The time is drawn once for the game; separate draws could leave the two teams with different
    // times.
    EXPECT_EQ(Get_Schedule_Value(5, 3, SCHED_KICKOFF), kickoff);

    // A home team that already plays that week, or a road team that does, changes nothing.
    EXPECT_EQ(Schedule_Game(1, 2, 3), 0);
    EXPECT_EQ(Schedule_Game(2, 5, 3), 0);
    EXPECT_FALSE(Has_Game(2, 3));
    EXPECT_EQ(Get_Opponent(1, 3), 5);

    // Two empty places are passed over silently, but a single missing team is an error and is
    // logged.
    EXPECT_EQ(Schedule_Game(NO_TEAM, NO_TEAM, 4), 0);
    EXPECT_EQ(Read_Log(), "");
    EXPECT_EQ(Schedule_Game(NO_TEAM, 2, 4), 0);
    EXPECT_NE(Read_Log().find("Invalid TNUM in Schedule_Game()!"), std::string::npos);
    EXPECT_EQ(Schedule_Game(1, 2, 22), 0);

    // A loaded file may hold any opponent word.
    Set_Schedule_Value(2, 7, SCHED_OPPONENT, -200);
    EXPECT_EQ(Get_Opponent(2, 7), NO_TEAM);
    // INT32_MIN has no positive counterpart in 32 bits, so it cannot simply be negated to find the
    // team.
    Set_Schedule_Value(2, 8, SCHED_OPPONENT, INT32_MIN);
    EXPECT_EQ(Get_Opponent(2, 8), NO_TEAM);

    // Only team 1's own weeks are cleared; team 5 keeps its word for the same game.
    Clear_Scheduled_Games(1, 0, 4);
    EXPECT_FALSE(Has_Game(1, 3));
    EXPECT_TRUE(Has_Game(5, 3));
}

TEST_F(TeamRecordTest, KickoffTimesFollowTheCalendar) {
    Set_League_Value(LV_BASE_YEAR, 2002);
    Seed_Random(11);
    // In 2002 weeks 0, 7 and 14 are evening weeks; week 6 has one evening game in ten.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(Kickoff_Time_Code(0), 830);
        EXPECT_EQ(Kickoff_Time_Code(7), 830);
        EXPECT_NE(Kickoff_Time_Code(3), 830);
    }
    int evening = 0;
    for (int i = 0; i < 1000; ++i) evening += Kickoff_Time_Code(6) == 830;
    // One in ten of 1000 draws is about 100, with a standard deviation near 9.5. The limits lie
    // about five deviations away, so another seed should pass as well.
    EXPECT_GT(evening, 50);
    EXPECT_LT(evening, 150);
}

} // namespace
