// The commissioner's rules for the league: when it may be edited, the team
// and league figures brought within their limits, new and erased teams and
// the closing up of leagues and divisions.
#include "base/random.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/league_editing.h"
#include "game_folders.h"
#include "lifecycle/player_templates.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Starts each test with a cleared league and no recorded messages; the tests make the teams they
// need. The platform is one object for the whole program, so messages are cleared on the way out
// as well.
class LeagueEditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Test_Platform().Clear();
    }
    void TearDown() override { Test_Platform().Clear(); }
    // Returns the platform's own list, not a copy, so clearing it here resets what the next call
    // is measured against.
    static std::vector<Recorded_Message>& Messages() { return Test_Platform().messages; }
    static std::string Division_Name(int d) {
        // The buffer takes its size from the stored field, because the getter receives a bare
        // pointer and cannot tell how much room there is. Inside sizeof, Universe() is not called.
        char name[sizeof Universe().divisionNames[0]];
        Get_Division_Name(d, name);
        return name;
    }
    static std::string League_Name(int n) {
        char name[sizeof Universe().leagueNames[0]];
        Get_League_Name(n, name);
        return name;
    }
};

TEST_F(LeagueEditingTest, EditingNeedsCommissionerModeOutsideASeasonInProgress) {
    // Two teams in each league, because the championship slot used below is the one for two
    // leagues.
    for (int t = 0; t < 4; ++t) Make_Team(t, "C", "N", t < 2 ? 0 : 4);
    // Editing needs both conditions: commissioner mode on and no season in progress. Week 0 counts
    // as before the season. Week 21, the last playoff week counted from 0, is in progress until
    // the championship slot holds a team.
    const struct {
        int32_t commissioner;
        int32_t week;
        int champion; // in the championship slot of two leagues
        bool bInProgress;
        bool bAllowed;
    } CASES[] = {
        {1, 0, NO_TEAM, false, true},  {0, 0, NO_TEAM, false, false}, {1, 5, NO_TEAM, true, false},
        {1, 21, NO_TEAM, true, false}, {1, 21, 3, false, true},       {0, 21, 3, false, false},
    };
    for (const auto& c : CASES) {
        Set_Setting(SETTING_COMMISSIONER, c.commissioner);
        Set_Week(c.week);
        // Written in every pass, so a champion from one case cannot carry over into the next.
        Set_Playoff_Team(30, c.champion);
        EXPECT_EQ(Season_In_Progress(), c.bInProgress) << c.week << " " << c.champion;
        EXPECT_EQ(League_Editing_Allowed(), c.bAllowed)
            << c.commissioner << " " << c.week << " " << c.champion;
    }
}

TEST_F(LeagueEditingTest, LoyaltyIsEditedAsAGradeAndAnUntouchedGradeKeepsTheExactValue) {
    // Grades run from 0 to 12 in steps of 50 from 650, and a value takes the nearest grade, with a
    // half going up: 674 is still 0, 675 is 1, and 1037 is (1037 - 650) / 50 = 7.74, so 8. Values
    // beyond either end get the end grade.
    const int32_t GRADES[][2] = {{0, 0},    {674, 0},   {675, 1},   {1000, 7},
                                 {1037, 8}, {1250, 12}, {5000, 12}, {-300, 0}};
    for (const auto& g : GRADES) EXPECT_EQ(Loyalty_Grade(g[0]), g[1]) << g[0];
    EXPECT_EQ(Grade_Loyalty(0), 650);
    EXPECT_EQ(Grade_Loyalty(12), 1250);

    Make_Team(0, "C", "N", 0);
    Set_Team_Financial_Stat(0, FS_LOYALTY, 1037);
    // Grade 8 stands for 1050, but 1037 already shows as 8, so storing it would shift the value by
    // 13 without the user having changed anything.
    Set_Loyalty_Grade(0, 8);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_LOYALTY), 1037) << "the grade it has";
    // A different grade does replace the value, with 650 + 7 * 50 = 1000.
    Set_Loyalty_Grade(0, 7);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FS_LOYALTY), 1000) << "C+";
}

TEST_F(LeagueEditingTest, LeagueFiguresAreBroughtWithinTheirLimitsAndTheUserIsTold) {
    // Each case carries the function it tests, so both figures share one loop. What is typed is 64
    // bits wide and what is stored 32, which is why limits have to be applied before narrowing:
    // 5,000,000,000 cut to 32 bits would be 705,032,704, a salary cap within the limits. Games are
    // held between 8 and 16 and an odd number goes down to the even one below, so 15 gives 14 and
    // 9 gives 8.
    const struct {
        int32_t (*pStore)(int64_t);
        int64_t typed;
        int32_t stored;
        const char* text; // the message, nullptr for none
    } CASES[] = {
        {Store_Games_Per_Season, 15, 14, "'Games per season' has been set to 14."},
        {Store_Games_Per_Season, 16, 16, nullptr},
        {Store_Games_Per_Season, 8, 8, nullptr},
        {Store_Games_Per_Season, 7, 8, "'Games per season' has been set to 8."},
        {Store_Games_Per_Season, 9, 8, "'Games per season' has been set to 8."},
        {Store_Games_Per_Season, 40000000000, 16, "'Games per season' has been set to 16."},
        {Store_Games_Per_Season, -3, 8, "'Games per season' has been set to 8."},
        {Store_Salary_Cap, 25000000, 30000000, "'Salary Cap' has been set to $30 million."},
        {Store_Salary_Cap, 71100000, 71100000, nullptr},
        {Store_Salary_Cap, 999000001, 999000000, "'Salary Cap' has been set to $999 million."},
        {Store_Salary_Cap, 5000000000, 999000000, "'Salary Cap' has been set to $999 million."},
    };
    for (const auto& c : CASES) {
        Messages().clear();
        EXPECT_EQ(c.pStore(c.typed), c.stored) << c.typed;
        // The function under test decides which league value is read back; the returned figure and
        // the stored one must agree.
        const int value = c.pStore == Store_Salary_Cap ? LV_SALARY_CAP : LV_GAMES_PER_SEASON;
        EXPECT_EQ(Get_League_Value(value), c.stored) << c.typed;
        // A figure accepted as typed must pass in silence.
        if (!c.text) {
            EXPECT_TRUE(Messages().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u) << c.typed;
        EXPECT_EQ(Messages()[0].title, "Invalid Entry");
        EXPECT_EQ(Messages()[0].text, c.text);
    }
}

TEST_F(LeagueEditingTest, CashStaysWithinABillionEitherWay) {
    Make_Team(0, "C", "N", 0);
    // Both limits are themselves allowed: -1,000,000,000 is stored without a message, while
    // 1,000,000,001 is cut by one and reported. The large entries need the comparison in 64 bits;
    // 3,000,000,000 narrowed first would turn negative and fall foul of the debt limit instead.
    const struct {
        int64_t typed;
        int32_t stored;
        const char* title;
        const char* text;
    } CASES[] = {
        {25000000, 25000000, nullptr, nullptr},
        {-1000000000, -1000000000, nullptr, nullptr},
        {3000000000, 1000000000, "Cash Limit", "No team may have more than $1,000,000,000."},
        {1000000001, 1000000000, "Cash Limit", "No team may have more than $1,000,000,000."},
        {-5000000000, -1000000000, "Debt Limit", "No team may be in debt for more than $1,000,000,000."},
    };
    for (const auto& c : CASES) {
        Messages().clear();
        Store_Team_Cash(0, c.typed);
        EXPECT_EQ(Get_Team_Financial_Stat(0, FS_CASH), c.stored) << c.typed;
        if (!c.title) {
            EXPECT_TRUE(Messages().empty()) << c.typed;
            continue;
        }
        ASSERT_EQ(Messages().size(), 1u) << c.typed;
        EXPECT_EQ(Messages()[0].title, c.title);
        EXPECT_EQ(Messages()[0].text, c.text);
    }
}

TEST_F(LeagueEditingTest, TheStartYearIsAskedForAndAYearOutOfRangeIsRefused) {
    Set_League_Value(LV_BASE_YEAR, 2003);
    // There are four outcomes. The present year is accepted without a word, a new year within 1900
    // to 2100 is put to the user and either cancelled or confirmed, and a year outside is refused
    // without a question. Confirming also sets the season index back to 0; the other outcomes
    // leave it at 4.
    const struct {
        int64_t typed;
        int answer; // 0: no question
        int32_t year;
        int32_t seasonIndex;
        const char* refusal;
    } CASES[] = {
        {2003, 0, 2003, 4, nullptr},
        {2010, ID_CANCEL, 2003, 4, nullptr},
        {2010, ID_OK, 2010, 0, nullptr},
        {1899, 0, 2003, 4, "'Start Year' must lie between 1900 and 2100. It has been kept at 2003."},
        {4294969399, 0, 2003, 4, "'Start Year' must lie between 1900 and 2100. It has been kept at 2003."},
        {2100, ID_OK, 2100, 0, nullptr},
    };
    for (const auto& c : CASES) {
        Messages().clear();
        // Set again for each case, since a confirmed year would otherwise become the starting year
        // of the next one: after 2010 is accepted, the refusal of 1899 must still name 2003.
        Set_League_Value(LV_BASE_YEAR, 2003);
        Set_Setting(SETTING_SEASON_INDEX, 4);
        // The answer has to be queued first, because the question is put inside the call.
        if (c.answer != 0) Test_Platform().Script_Answers({c.answer});
        EXPECT_EQ(Store_Start_Year(c.typed), c.year) << c.typed;
        EXPECT_EQ(Get_League_Value(LV_BASE_YEAR), c.year) << c.typed;
        EXPECT_EQ(Get_Setting(SETTING_SEASON_INDEX), c.seasonIndex) << c.typed;
        if (c.answer == 0 && !c.refusal) {
            EXPECT_TRUE(Messages().empty()) << c.typed;
            continue;
        }
        // A question and a refusal are both recorded as one message; title and buttons tell them
        // apart.
        ASSERT_EQ(Messages().size(), 1u) << c.typed;
        if (c.refusal) {
            EXPECT_EQ(Messages()[0].title, "Invalid Entry");
            EXPECT_EQ(Messages()[0].text, c.refusal);
        } else {
            EXPECT_EQ(Messages()[0].title, "Start Year");
            EXPECT_EQ(Messages()[0].buttons, MB_OK_CANCEL);
        }
    }
}

TEST_F(LeagueEditingTest, OnlyANewLongNicknameIsWarnedOfAndRecordsStayCounts) {
    Make_Team(0, "City", "Lamplighters", 0);
    // The order matters. The first nickname has 12 characters but is the one the team already has,
    // so it draws no warning; once "Bears" has replaced it, it would count as new. The last two
    // lie on either side of the limit, with 10 and 11 characters.
    const struct {
        const char* nickname;
        bool bWarned;
    } CASES[] = {{"Lamplighters", false}, {"Bears", false}, {"Tenletters", false}, {"Elevenchars", true}};
    for (const auto& c : CASES) {
        Messages().clear();
        Store_Team_Nickname(0, c.nickname);
        char stored[TEAM_STRING_SIZE];
        Get_Team_String(stored, 0, TS_NICKNAME);
        // The limit is advice: a nickname that is warned of is stored in full all the same.
        EXPECT_STREQ(stored, c.nickname) << "kept as typed";
        ASSERT_EQ(Messages().size(), c.bWarned ? 1u : 0u) << c.nickname;
        if (c.bWarned) {
            EXPECT_EQ(Messages()[0].title, "Team Nickname");
            EXPECT_EQ(Messages()[0].text,
                      "For display purposes, we recommend limiting team nicknames to 10 characters.");
        }
    }
    Store_Team_Record(0, 9, 7);
    EXPECT_EQ(Get_Team_Wins(0), 9);
    EXPECT_EQ(Get_Team_Losses(0), 7);
    // Wins and losses are limited separately, so one call can raise the first to 0 and lower the
    // second to the maximum.
    Store_Team_Record(0, -4, 5000000000);
    EXPECT_EQ(Get_Team_Wins(0), 0);
    EXPECT_EQ(Get_Team_Losses(0), MAX_RECORD_GAMES);
}

TEST_F(LeagueEditingTest, TeamControlAndTheLastHumanTeam) {
    for (int t = 0; t < 3; ++t) Make_Team(t, "C", "N", 0);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    // True needs two things: the team is human itself, and no other team is. The next two checks
    // break one condition each.
    EXPECT_TRUE(Is_Only_Human_Team(1));
    EXPECT_FALSE(Is_Only_Human_Team(0)) << "a computer team";
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_FALSE(Is_Only_Human_Team(1)) << "another human team";

    // Changes existing teams alone. Team 3 was not made, and setting a control for every slot must
    // not bring it to life.
    Set_All_Team_Control(CONTROL_COMPUTER);
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(Is_Computer_Team(t)) << t;
    EXPECT_FALSE(Valid_Team(3)) << "no team is made";
    Set_All_Team_Control(CONTROL_HUMAN);
    for (int t = 0; t < 3; ++t) EXPECT_TRUE(Is_Human_Team(t)) << t;
    EXPECT_EQ(Count_Teams(), 3);
}

TEST_F(LeagueEditingTest, ErasingATeamIsAskedForAndTheLastHumanTeamIsWarnedOf) {
    // The numbered nicknames show which team the question names, even after the numbers have
    // moved.
    for (int t = 0; t < 3; ++t) Make_Team(t, "C", ("N" + std::to_string(t)).c_str(), 0);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Test_Platform().Script_Answers({ID_CANCEL});
    // A cancelled question returns false and leaves the team count as it was.
    EXPECT_FALSE(Erase_League_Team(1));
    EXPECT_EQ(Count_Teams(), 3);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Erase Team");
    EXPECT_EQ(Messages()[0].text, "This will destroy the C N1 and all associated players and data.");

    Messages().clear();
    Test_Platform().Script_Answers({ID_OK});
    // Erasing team 0 closes the gap, so the human team 1 becomes number 0, which is what the last
    // call below relies on.
    EXPECT_TRUE(Erase_League_Team(0));
    EXPECT_EQ(Count_Teams(), 2);
    EXPECT_EQ(Messages().size(), 1u) << "a computer team: no warning";

    Messages().clear();
    Test_Platform().Script_Answers({ID_OK});
    EXPECT_TRUE(Erase_League_Team(0)) << "the human team, now number 0";
    // The first message is the question, the second the warning, which comes after the team is
    // gone.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].title, "League Editor");
    EXPECT_EQ(
        Messages()[1].text,
        "You have just eliminated the last human-controlled team. We recommend that you set at least one "
        "human-controlled before you leave the League Editor.");
}

TEST_F(LeagueEditingTest, ALeagueOfMoreThanEighteenTeamsIsRefused) {
    // Eighteen teams in divisions 0 to 3 fill the first league exactly to its limit, and four more
    // go one each to divisions 4 to 7. The full league must still pass.
    for (int t = 0; t < 18; ++t) Make_Team(t, "C", "N", t % 4);
    for (int t = 18; t < 22; ++t) Make_Team(t, "C", "N", 4 + t % 4);
    EXPECT_TRUE(League_Sizes_Allowed());
    EXPECT_TRUE(Messages().empty());
    // Team 20 stood in division 4; the move makes 19 teams in the first league.
    Set_Team_Stat(20, TEAM_DIVISION, 2);
    EXPECT_FALSE(League_Sizes_Allowed());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].title, "Illegal League");
    EXPECT_EQ(Messages()[0].text, "No league may have more than 18 teams.");
}

TEST_F(LeagueEditingTest, AnEmptyFirstLeagueIsReplacedByTheSecondWithItsNames) {
    Set_League_Name(0, "North");
    Set_League_Name(1, "South");
    const char* NAMES[] = {"East", "West", "", "", "Coast", "Plains", "Bayou", ""};
    for (int d = 0; d < NUM_DIVISIONS; ++d) Set_Division_Name(d, NAMES[d]);
    Make_Team(0, "A", "N", 0);
    Make_Team(1, "B", "N", 4);
    Make_Team(2, "C", "N", 5);
    Make_Team(3, "D", "N", 6);
    Set_Setting(SETTING_SHOWN_LEAGUE, 1);
    // Teams 0 and 3 now share division 6, and divisions 0 to 3 have nobody left.
    Set_Team_Stat(0, TEAM_DIVISION, 6); // the last team of the first league leaves it

    Close_Up_League();
    // The second league's divisions drop by four, so 4, 5 and 6 become 0, 1 and 2, and the order
    // of the teams does not change.
    const int DIVISIONS[] = {2, 0, 1, 2};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Get_Team_Division(t), DIVISIONS[t]) << t;
    EXPECT_EQ(League_Name(0), "South");
    EXPECT_EQ(League_Name(1), "");
    // The names travel with their divisions; those of the vanished league are overwritten or
    // blanked.
    const char* AFTER[] = {"Coast", "Plains", "Bayou", "", "", "", "", ""};
    for (int d = 0; d < NUM_DIVISIONS; ++d) EXPECT_EQ(Division_Name(d), AFTER[d]) << d;
    // The league that was shown no longer exists under number 1, so the setting follows it to 0.
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 0);
}

TEST_F(LeagueEditingTest, DivisionsMoveUpOverEveryEmptyOne) {
    const char* NAMES[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
    for (int d = 0; d < NUM_DIVISIONS; ++d) Set_Division_Name(d, NAMES[d]);
    Set_League_Name(0, "North");
    Set_League_Name(1, "South");
    // Division 1 emptied, division 3 empty; in the second league 5 and 6 empty.
    const int DIVISIONS[] = {0, 2, 2, 4, 7};
    for (int t = 0; t < 5; ++t) Make_Team(t, "C", "N", DIVISIONS[t]);

    Close_Up_League();
    // Divisions close up within their own league: 2 moves to 1 in the first, 7 moves to 5 in the
    // second. Division 4 does not slide into the free places 2 and 3, because that would change
    // its league.
    const int AFTER[] = {0, 1, 1, 4, 5};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(Get_Team_Division(t), AFTER[t]) << t;
    // A name is kept if its division has teams, so "C" and "H" move along, while "B", "D", "F" and
    // "G" disappear with their empty divisions.
    const char* NAMES_AFTER[] = {"A", "C", "", "", "E", "H", "", ""};
    for (int d = 0; d < NUM_DIVISIONS; ++d) EXPECT_EQ(Division_Name(d), NAMES_AFTER[d]) << d;
    EXPECT_EQ(League_Name(0), "North");
    EXPECT_EQ(League_Name(1), "South");
    // The lists of teams by division must follow the move too: teams 1 and 2 are found under
    // division 1, and NO_TEAM ends the list.
    EXPECT_EQ(Division_Team(1, 0), 1);
    EXPECT_EQ(Division_Team(1, 1), 2);
    EXPECT_EQ(Division_Team(1, 2), NO_TEAM);
}

// Supplies what adding a team needs: a league of eight teams, numbers 0 to 7, and the player
// templates. The fixed seed makes random draws repeat from run to run.
class AddTeamTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League(); // eight teams with two starters of every position
        Build_Player_Templates();
        Seed_Random(11);
    }
    // Undone in the reverse order of the setup, templates first and the base class last.
    void TearDown() override {
        Clear_Player_Templates();
        Game_Folders_Test::TearDown();
    }
};

// Plants leftovers in block 8, the first free one, adds a team there and checks that the defaults
// replace them, that nothing stale survives and that the roster is complete.
TEST_F(AddTeamTest, ANewTeamStartsFromAnEmptyBlockWithFiftyThreePlayers) {
    // What an earlier team left in the block the new team takes.
    TEAM_BLOCK& stale = Team_Block(8);
    stale.financial[FS_CASH] = 12345;
    stale.values[10] = 77;
    stale.stadium[12] = 9;
    stale.schedule[3][SCHED_OPPONENT] = 2;
    // Slot 60 lies beyond the 53 new players, so filling the roster would not overwrite this one;
    // he has to be cleared away.
    Make_Player(8, 60, 999, POS_QB);
    // Gives one of team 8's picks to team 3; the new team must get it back as its own.
    Set_Pick_Owner(1, 2, 8, 3);
    Set_City_Value(0, CV_CITY_POPULATION, 1000000);
    Set_City_Value(0, CV_PER_CAPITA_INCOME, 25000);
    Set_Setting(SETTING_SHOWN_TEAM, 2);

    // The return value is the number of the new team, here the first one free.
    ASSERT_EQ(Add_League_Team(), 8);
    EXPECT_TRUE(Test_Platform().messages.empty());
    EXPECT_EQ(Count_Teams(), 9);
    EXPECT_TRUE(Is_Computer_Team(8));
    EXPECT_EQ(Get_Team_Division(8), 0);
    EXPECT_EQ(Get_Team_Stat(8, TEAM_CITY), 0);
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(8, label);
    EXPECT_STREQ(label, "[Empty Team]");
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, 8, TS_ABBREVIATION);
    EXPECT_STREQ(text, "XXX");
    Get_Team_String(text, 8, TS_STADIUM);
    EXPECT_STREQ(text, "Generic Stadium");
    // The first eight stadium values are set to defaults; the stale entry at index 12 lies past
    // them and is checked for 0 further down.
    const int32_t STADIUM[] = {55000, 0, 0, 2002, 165000000, 1000, 1000, 1000};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Get_Stadium_Value(8, i), STADIUM[i]) << i;
    EXPECT_EQ(Get_Team_Financial_Stat(8, FS_TICKET_PRICE), 2500);
    EXPECT_EQ(Get_Team_Financial_Stat(8, FS_CASH), 0);
    EXPECT_EQ(Team_Block(8).values[10], 0);
    EXPECT_EQ(Team_Block(8).stadium[12], 0);
    EXPECT_FALSE(Has_Game(8, 3));
    for (int which = 0; which < 2; ++which) EXPECT_EQ(Get_Returner_Slot(8, which), NO_PLAYER);
    EXPECT_EQ(Get_Pick_Owner(1, 2, 8), 8);
    // The new team becomes the one shown, in place of team 2.
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 8);

    EXPECT_EQ(Count_Players(8), 53);
    EXPECT_FALSE(Player_Exists(8, 60));
    int previousClass = CLASS_OFFENCE;
    // The class of a slot may not fall below that of the slot before it, so each unit stands in
    // one unbroken run, beginning with the offence or a later class.
    for (int s = 0; s < 53; ++s) {
        ASSERT_TRUE(Player_Exists(8, s)) << s;
        EXPECT_GE(Position_Class(8, s), previousClass) << "grouped by unit at " << s;
        previousClass = Position_Class(8, s);
    }
}

TEST_F(AddTeamTest, TheNewTeamJoinsTheSecondLeagueWhenTheFirstIsFullAndNeverThe33rd) {
    // Fourteen more teams in the first league make 18; the second has 2 + 2.
    for (int t = 8; t < 22; ++t) Make_Team(t, "Z", "N", t % 2);
    // The base league has four teams in the first league; the loop adds seven to division 0 and
    // seven to division 1.
    ASSERT_EQ(Count_Teams_In_League(0), 18);
    // With 18 teams the first league can take no more, so the new team must go to the second.
    ASSERT_EQ(Add_League_Team(), 22);
    EXPECT_EQ(Get_Team_Division(22), 4) << "the first of the smallest divisions of the second league";
    ASSERT_EQ(Add_League_Team(), 23);
    // Division 4 now has three teams and division 5 two. Divisions 6 and 7 are smaller still, with
    // none, but do not count.
    EXPECT_EQ(Get_Team_Division(23), 5) << "now the smaller one; empty divisions are not started";
    EXPECT_TRUE(League_Sizes_Allowed());

    // Fills numbers 24 to 31 directly, so the next addition meets a full database rather than a
    // full league.
    for (int t = 24; t < MAX_DATABASE_TEAMS; ++t) Make_Team(t, "Z", "N", 4 + t % 2);
    ASSERT_EQ(Count_Teams(), 32);
    EXPECT_EQ(Add_League_Team(), NO_TEAM);
    EXPECT_EQ(Count_Teams(), 32);
    // The single message also shows that the two successful additions above reported nothing.
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Add Team Failed");
    EXPECT_EQ(Test_Platform().messages[0].text, "Cannot exceed 32 teams in database");
}

} // namespace
