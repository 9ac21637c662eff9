/*
 * Checks the finances page in two halves. The first replaces the function that supplies financial
 * figures, so stored ones come from the team's block and derived ones from a table the tests fill;
 * it then checks headings, cell texts, colours, the league toggle and the choice of a column. The
 * second grades units on game teams, changing predicted season stats and watching strength and
 * grade move. Column choices and the shown league are settings, so clicks and drawings meet there.
 */
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game_builder.h"
#include "news/finances_page.h"
#include "news_page_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/start_up.h"
#include "sim/formations.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>

namespace {

// The figures the finance model derives (indexes 80..101), fixed by the tests;
// the stored ones are read from the block.
int32_t g_Derived[LEAGUE_TEAMS][FINANCIAL_STAT_END - FINANCIAL_STATS];

// Stands in for the finance model. The team is checked before the table is indexed, so a number
// outside the league gives 0 and not a read past the array.
int32_t Fixed_Figures(int nTeam, int index) {
    if (index < FINANCIAL_STATS) return Get_Stored_Financial_Stat(nTeam, index);
    return League_Team_Number(nTeam) ? g_Derived[nTeam][index - FINANCIAL_STATS] : 0;
}

// The index must be a derived one, from FINANCIAL_STATS up to but not including
// FINANCIAL_STAT_END, because the offset is not checked.
void Set_Derived(int nTeam, int index, int32_t value) {
    g_Derived[nTeam][index - FINANCIAL_STATS] = value;
}

class FinancesPageTest : public News_Page_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Init_Picture_Caches();
        Build_Database_League();
        Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN);
        // The table is global and outlives a test, so the figures of the previous one are wiped
        // first.
        for (auto& row : g_Derived) std::fill(std::begin(row), std::end(row), 0);
        Set_Financial_Stat_Function(Fixed_Figures);
        for (int t = 0; t < 8; ++t) {
            Set_Team_Financial_Stat(t, FS_CASH, 15000000 + 100000 * t);
            Set_Team_Financial_Stat(t, FS_SCOUTING_QUALITY, 1000);
            Set_Team_Financial_Stat(t, FS_MEDICAL_QUALITY, 1000);
            Set_Team_Financial_Stat(t, FS_LOYALTY, 1000);
            // Payroll is kept in thousands of dollars: 63456 is $63,456,000.
            Set_Derived(t, FS_PAYROLL, 63456);
        }
        Set_Team_Financial_Stat(1, FS_CASH, -2500000); // Boston is in debt
        Set_League_Value(LV_SALARY_CAP, 70000000);
        const int32_t COLUMNS[] = {15, 13, 17, NUM_FINANCIAL_STAT_HEADINGS, 19};
        // Settings 4 to 8 hold the stat of each of the five columns. The number of headings, one
        // past the last stat, stands for a blank column.
        for (int c = 0; c < 5; ++c) Set_Setting(4 + c, COLUMNS[c]);
        Set_Setting(SETTING_SHOWN_LEAGUE, 0);
        Set_Game_In_Play(true);
    }
    void TearDown() override {
        // Takes the fixed figures out again, so tests of other fixtures do not read this table.
        Set_Financial_Stat_Function(nullptr);
        News_Page_Test::TearDown();
    }

    static Recording_Context Draw() { return Draw_Page(PAGE_FINANCES); }
    // The text drawn last in a box (over its shadow, when it has one).
    static DRAW_CALL Cell(const Recording_Context& dc, const Rect& rect) {
        DRAW_CALL found{DRAW_TEXT, {}, "<missing>", {}, 0, 0, 0, {}};
        for (const DRAW_CALL& c : dc.Calls_Of(DRAW_TEXT))
            if (c.rect == rect) found = c;
        return found;
    }
    // The column's text without drawing the page; the caller supplies the buffer that
    // Finance_Stat_Text fills.
    static std::string Text(int nTeam, int32_t stat) {
        char text[PAGE_TEXT_SIZE];
        Finance_Stat_Text(nTeam, stat, text);
        return text;
    }
};

TEST_F(FinancesPageTest, HeadingsTagAndRowsLieAtTheirPageCoordinates) {
    const Recording_Context dc = Draw();
    ASSERT_FALSE(dc.calls.empty());
    EXPECT_EQ(dc.calls[0].kind, DRAW_FILL) << "the background first (its fill while the picture is missing)";

    // Five headings 60 wide from x 160, 70 apart; the one being chosen is blank.
    EXPECT_EQ(Cell(dc, {160, 44, 220, 61}).text, "Cash");
    EXPECT_EQ(Cell(dc, {230, 44, 290, 61}).text, "Profit");
    EXPECT_EQ(Cell(dc, {300, 44, 360, 61}).text, "Cap Room");
    EXPECT_EQ(Cell(dc, {370, 44, 430, 61}).text, "");
    EXPECT_EQ(Cell(dc, {440, 44, 500, 61}).text, "Scouting");
    EXPECT_EQ(Cell(dc, {527, 360, 605, 387}).text, "NFC");
    EXPECT_EQ(Cell(dc, {527, 360, 605, 387}).colour, BLACK);

    // The league's four teams in team-number order, 20 apart from y 76.
    const char* CITIES[] = {"Albany", "Boston", "CHICAGO", "Denver"};
    // City names start at x 29; values start two pixels right of their heading, so the fifth
    // column's cells run from 442 to 500.
    for (int k = 0; k < 4; ++k) {
        const int32_t top = 76 + 20 * k;
        const DRAW_CALL city = Cell(dc, {29, top, 160, top + 20});
        EXPECT_EQ(city.text, CITIES[k]);
        EXPECT_EQ(city.colour, k == 2 ? HUMAN_GREEN : COMPUTER_YELLOW) << "a human team is upper-cased";
        EXPECT_EQ(Cell(dc, {442, top, 500, top + 20}).text, "C+") << "scouting 1000";
    }
    EXPECT_EQ(Cell(dc, {29, 156, 160, 176}).text, "<missing>") << "no fifth team in the league";
    // El Paso plays in the other league, which must not appear while league 0 is shown.
    EXPECT_EQ(dc.Find_Text("El Paso"), nullptr);

    // Values in the team's colour; a negative one in red.
    const DRAW_CALL albanyCash = Cell(dc, {162, 76, 220, 96});
    EXPECT_EQ(albanyCash.text, "$15.0M");
    EXPECT_EQ(albanyCash.colour, COMPUTER_YELLOW);
    const DRAW_CALL bostonCash = Cell(dc, {162, 96, 220, 116});
    EXPECT_EQ(bostonCash.text, "-$2.5M");
    EXPECT_EQ(bostonCash.colour, NEGATIVE_RED);
    // Team 2 is the human team, so its cash is green where the other positive amounts are yellow.
    EXPECT_EQ(Cell(dc, {162, 116, 220, 136}).colour, HUMAN_GREEN);
    EXPECT_EQ(Cell(dc, {302, 76, 360, 96}).text, "$6.5M") << "cap room: $70,000,000 less $63,456,000";

    // A label too wide for its box takes the smaller heading font and may
    // reach past the box's sides.
    EXPECT_EQ(Cell(dc, {160, 44, 220, 61}).nFont, 1);
    // Setting 5 is the second column, and stat 2 has a label too long for 60 pixels.
    Set_Setting(5, 2);
    const DRAW_CALL wide = Cell(Draw(), {230, 44, 290, 61});
    EXPECT_EQ(wide.text, "Championships");
    EXPECT_EQ(wide.nFont, 0);
    EXPECT_NE(wide.format & TEXT_NO_CLIP, 0u);
}

TEST_F(FinancesPageTest, ColumnTextsOfOneTeam) {
    // Three finished seasons: a division title, a championship, a losing year.
    const int32_t ROWS[3][4] = {
        {10, 6, 0, FINISH_DIVISION_WINNER}, {12, 4, 0, FINISH_LEAGUE_CHAMPION}, {4, 11, 1, FINISH_FOURTH}};
    for (int y = 0; y < 3; ++y) {
        Set_Team_Yearly_Stat(1, y, SR_WINS, ROWS[y][0]);
        Set_Team_Yearly_Stat(1, y, SR_LOSSES, ROWS[y][1]);
        Set_Team_Yearly_Stat(1, y, SR_TIES, ROWS[y][2]);
        Set_Team_Yearly_Stat(1, y, SR_FINISH, ROWS[y][3]);
    }
    Set_Team_Yearly_Stat(1, 1, SR_PLAYOFF_WINS, 3);
    Set_Team_Yearly_Stat(1, 0, SR_PLAYOFF_LOSSES, 1);
    // Three finished seasons, so the rows for years 0 to 2 count.
    Set_Setting(SETTING_SEASON_INDEX, 3);
    Set_Team_Financial_Stat(1, FS_RATING_BONUS, -15);
    Set_Team_Financial_Stat(1, FS_LOYALTY, 650);
    // The ticket price is in cents: 4505 shows as $45.05.
    Set_Team_Financial_Stat(1, FS_TICKET_PRICE, 4505);
    Set_Team_Financial_Stat(1, FS_LOCAL_BROADCAST_YEAR, 12345678);
    Set_Team_Financial_Stat(1, FS_NATIONAL_BROADCAST_YEAR, 40000000);
    Set_Team_Financial_Stat(1, FS_FRANCHISE_VALUE, 296100000);
    Set_Team_Financial_Stat(1, FS_SCOUTING_QUALITY, 1100);
    Set_Derived(1, FS_AVERAGE_HOME_ATTENDANCE, 65432);
    // Average salary is in thousands, like the payroll, but shows two decimals: 1254 becomes
    // $1.25M.
    Set_Derived(1, FS_AVERAGE_SALARY, 1254);
    Set_Derived(1, FS_PAYROLL, 71250);
    // Figures named X10 are in tenths, so 261 is an age of 26.1.
    Set_Derived(1, FS_AVERAGE_AGE_X10, 261);
    Set_Derived(1, FS_AVERAGE_CONTRACT_YEARS_X10, 21);
    Set_Derived(1, FS_REVENUE_YEAR, 98760000);
    Set_Derived(1, FS_EXPENSES_YEAR, 101000000);
    Set_Derived(1, FS_PROFIT_YEAR, -2240000);
    Set_Derived(1, FS_LIQUIDITY, -84);
    Set_Derived(1, FS_BROADCAST_REVENUE_YEAR, 52345678);
    struct CASE {
        int32_t stat;
        const char* text;
    };
    // Amounts in millions are cut, not rounded: $98,760,000 shows as $98.7M and a payroll of
    // $71,250,000 as $71.2M. Negative ones are cut towards zero, so a cap room of -$1,250,000
    // shows as -$1.2M. Stats 36 and -1 are outside the list and give an empty text.
    const CASE CASES[] = {
        {0, "32.9"}, // (615 - 15) x 548 / 1000 tenths, as the team record computes it
        {1, "1"},       {2, "1"},       {3, "2"},        {4, "F "}, // loyalty 650
        {5, "65,432"},  {6, "$45.05"},  {7, "$1.25M"},   {8, "$71.2M"},  {9, "26.1"},
        {10, "2.1"},    {11, "$98.7M"}, {12, "$101.0M"}, {13, "-$2.2M"}, {14, "$296.1M"},
        {15, "-$2.5M"}, {16, "-8.4%"},  {17, "-$1.2M"}, // over the cap by $1,250,000
        {18, "B "},                                     // medical staff at the league's average
        {19, "B "},     {20, "-1.5"},   {21, "$52.3M"},  {22, "$12.3M"}, {23, "$40.0M"},
        {36, ""},       {-1, ""},
    };
    for (const CASE& c : CASES) EXPECT_EQ(Text(1, c.stat), c.text) << c.stat;

    // Figures that are not there yet.
    Set_Derived(1, FS_AVERAGE_HOME_ATTENDANCE, 0);
    EXPECT_EQ(Text(1, 5), "n/a") << "no home game yet";
    // A stored cap of 999 counts as no cap, so there is no room to work out.
    Set_League_Value(LV_SALARY_CAP, 999);
    EXPECT_EQ(Text(1, 17), "n/a") << "no salary cap";
    Set_League_Value(LV_FANTASY_DRAFT_STATE, 1);
    // Averages over a roster mean little while it is being filled, so these three show dashes; the
    // payroll is a plain sum and stays.
    for (int32_t stat : {7, 9, 10}) EXPECT_EQ(Text(1, stat), "--") << "during a fantasy draft " << stat;
    EXPECT_EQ(Text(1, 8), "$71.2M") << "the payroll of the players drafted so far";
    Set_League_Value(LV_FANTASY_DRAFT_STATE, 0);

    // Loyalty and scouting are graded on their own scale, medical care
    // against the league's average.
    Set_Team_Financial_Stat(1, FS_LOYALTY, 700);
    EXPECT_EQ(Text(1, 4), "D-");
    Set_Team_Financial_Stat(1, FS_SCOUTING_QUALITY, 1000);
    EXPECT_EQ(Text(1, 19), "C+");
    // With all eight teams at 500 the grade is the same B as with all at 1000; 1500 is then three
    // times what the other seven have.
    for (int t = 0; t < 8; ++t) Set_Team_Financial_Stat(t, FS_MEDICAL_QUALITY, 500);
    EXPECT_EQ(Text(1, 18), "B ") << "a poor staff in a poor league is average";
    Set_Team_Financial_Stat(1, FS_MEDICAL_QUALITY, 1500);
    EXPECT_EQ(Text(1, 18), "A ") << "far above the league";

    // Emptied first, so the entry found below was written by the call with team 41.
    Clear_Log();
    EXPECT_EQ(Text(41, 0), "");
    EXPECT_NE(Read_Log().find("Finance_Stat_Text(<41>,0)"), std::string::npos);
}

TEST_F(FinancesPageTest, TeamsOfALeagueInTeamNumberOrder) {
    // Written straight into the block. k counts the teams that still exist, so in league 0 k = 1
    // now gives team 2, and k = 3 runs past the end.
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_NONE; // a gap: Boston no longer exists
    struct CASE {
        int league;
        int k;
        int team;
    };
    constexpr CASE CASES[] = {{0, 0, 0}, {0, 1, 2},       {0, 2, 3},        {0, 3, NO_TEAM}, {1, 0, 4},
                              {1, 3, 7}, {1, 4, NO_TEAM}, {0, -1, NO_TEAM}, {2, 0, NO_TEAM}};
    for (const CASE& c : CASES) EXPECT_EQ(Team_Of_League(c.league, c.k), c.team) << c.league << " " << c.k;
}

TEST_F(FinancesPageTest, TheToggleSwitchesTheLeagueOnlyWhenThereAreTwo) {
    EXPECT_EQ(Finances_Page_Cursor(550, 370), CURSOR_132);
    // The toggle is the tag's box, x 527 to 605 and y 360 to 387; x 510 is left of it.
    EXPECT_EQ(Finances_Page_Cursor(510, 370), CURSOR_ARROW);
    EXPECT_FALSE(Finances_Page_Click(510, 370));
    EXPECT_TRUE(Finances_Page_Click(550, 370));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 1);
    const Recording_Context dc = Draw();
    EXPECT_EQ(Cell(dc, {527, 360, 605, 387}).text, "SFC");
    EXPECT_EQ(Cell(dc, {29, 76, 160, 96}).text, "El Paso");
    // Houston is the fourth team of the second league, so its row starts at 76 + 3 x 20 = 136.
    EXPECT_EQ(Cell(dc, {29, 136, 160, 156}).text, "Houston");
    EXPECT_TRUE(Finances_Page_Click(550, 370));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 0);

    for (int t = 4; t < 8; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_NONE;
    // The click still counts as handled although the league shown stays the same; the arrow cursor
    // tells the user that there is nothing to switch.
    EXPECT_TRUE(Finances_Page_Click(550, 370));
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 0) << "no second league to show";
    EXPECT_EQ(Finances_Page_Cursor(550, 370), CURSOR_ARROW);
}

TEST_F(FinancesPageTest, TheMainWindowChoosesHeadingsAndSwitchesLeagues) {
    Create_Fame_File_If_Missing();
    ASSERT_TRUE(Create_Game_Window());
    Connect_Game_Window();
    Headless_Platform& p = Test_Platform();
    Show_Page(PAGE_FINANCES);
    p.Mouse(MOUSE_MOVE, 500, 70); // the fifth heading's spot reaches below its label
    EXPECT_EQ(p.cursor, CURSOR_130);
    // The script is put in place before the click, because the dialog opens and is answered while
    // that click is being handled.
    p.Script_Dialog(IDD_FINANCIAL_STAT, [](Headless_Dialog& d) {
        EXPECT_EQ(Get_Setting(8), NUM_FINANCIAL_STAT_HEADINGS) << "blank while it is being chosen";
        // The dialog's controls are numbered by stat from 1242, so 1242 + 35 is the control for
        // stat 35.
        EXPECT_EQ(d.Get_Text(1242 + 35), "Punting");
        d.Click(1242 + 35);
    });
    p.Mouse(MOUSE_LEFT_CLICK, 500, 70);
    // Setting 8 is the fifth column; the chosen stat has replaced the blank marker.
    EXPECT_EQ(Get_Setting(8), 35);
    p.Mouse(MOUSE_MOVE, 550, 370);
    EXPECT_EQ(p.cursor, CURSOR_132);
    p.Mouse(MOUSE_LEFT_CLICK, 550, 370);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_LEAGUE), 1);
}

// Units graded on two identical game teams, one of which is then weakened.
class UnitStrengthTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Game_League(); }
    // Unit grades are ordinary finance stats that begin at FIRST_UNIT_STAT, so they go through the
    // same text function as the page's columns.
    static std::string Grade(int nTeam, int unit) {
        char text[PAGE_TEXT_SIZE];
        Finance_Stat_Text(nTeam, FIRST_UNIT_STAT + unit, text);
        return text;
    }
};

TEST_F(UnitStrengthTest, UnitsAreGradedAgainstTheLeagueAndNeverBelowD) {
    // Two identical teams are both exactly average, which is a B in each unit.
    for (int unit = 0; unit < NUM_UNITS; ++unit) EXPECT_EQ(Grade(TEST_VISITOR, unit), "B ") << unit;
    // The visitor's quarterbacks are predicted to complete nothing of 450
    // passes and throw 40 interceptions.
    for (int depth = 0; depth < 3; ++depth) {
        const int slot = Test_Slot(TEST_VISITOR, POS_QB, depth);
        for (int s = 1; s < SEASON_STATS; ++s) Set_Season_Stat(TEST_VISITOR, slot, PREDICTED, s, 0);
        // Stat 2 holds the passes thrown and stat 4 the interceptions; the completions stay at the
        // 0 set just before.
        Set_Season_Stat(TEST_VISITOR, slot, PREDICTED, 2, 450);
        Set_Season_Stat(TEST_VISITOR, slot, PREDICTED, 4, 40);
    }
    EXPECT_LT(Unit_Strength(TEST_VISITOR, 0), Unit_Strength(TEST_HOME, 0));
    EXPECT_EQ(Grade(TEST_VISITOR, 0), "D ") << "the lowest grade a unit shows";
    // The home team did not change: its grade rises because the league it is measured against
    // became worse.
    EXPECT_EQ(Grade(TEST_HOME, 0), "A ");
    EXPECT_EQ(Grade(TEST_VISITOR, 1), "B ") << "the other units are untouched";
}

TEST_F(UnitStrengthTest, ReturnTeamsWeighTheReturnersScores) {
    // The return unit's base: 25% of 1000 for each returner and 20% TE,
    // 15% S, 15% CB of their positions' weights: 250 + 250 + 160 + 165 + 210.
    constexpr int32_t BASE = 1035;
    const int kick = Get_Team_Position(TEST_HOME, POS_RETURNER, 0, nullptr, 0);
    const int punt = Get_Team_Position(TEST_HOME, POS_RETURNER, 1, nullptr, 0);
    // The two returners must be different players, or the checks that one's returns do not count
    // for the other would prove nothing.
    ASSERT_NE(kick, punt);
    // A quarter of 4 x BASE more is a whole base more: 300 per mille (give
    // or take the rounding of a sum below 0, which truncates upwards).
    const int32_t before = Unit_Strength(TEST_HOME, 9);
    // Stat 15 is for kick returns and stat 18 for punt returns. The returner weighs a quarter, so
    // 4 x 1035 = 4140 adds 1035 to the unit.
    Add_Season_Stat(TEST_HOME, kick, PREDICTED, 15, 4 * BASE);
    const int32_t kicks = Unit_Strength(TEST_HOME, 9);
    EXPECT_NEAR(kicks, before + 300, 1) << "the kick returner's kick returns";
    Add_Season_Stat(TEST_HOME, kick, PREDICTED, 18, 4 * BASE);
    // The additions pile up from step to step, so each later check compares with the strength
    // after the first one.
    EXPECT_EQ(Unit_Strength(TEST_HOME, 9), kicks) << "not his punt returns";
    Add_Season_Stat(TEST_HOME, punt, PREDICTED, 18, 4 * BASE);
    EXPECT_EQ(Unit_Strength(TEST_HOME, 9), kicks + 300) << "the punt returner's punt returns";
    Add_Season_Stat(TEST_HOME, punt, PREDICTED, 15, 4 * BASE);
    EXPECT_EQ(Unit_Strength(TEST_HOME, 9), kicks + 300) << "not his kick returns";
}

TEST_F(UnitStrengthTest, ATeamWithoutPlayersIsAt700AndBadArgumentsAreLogged) {
    Clear_Log();
    Make_Team(2, "Empty", "Nobodies", 0);
    // A team with no players gets the fixed 700 in each unit and not 0, which is kept for bad
    // arguments.
    for (int unit = 0; unit < NUM_UNITS; ++unit) EXPECT_EQ(Unit_Strength(2, unit), 700) << unit;
    EXPECT_EQ(Read_Log(), "") << "empty places are not looked up";
    // NUM_UNITS is one past the last unit; like the team number -1, it gives 0.
    EXPECT_EQ(Unit_Strength(TEST_HOME, NUM_UNITS), 0);
    EXPECT_EQ(Unit_Strength(-1, 0), 0);
    EXPECT_NE(Read_Log().find("Unit_Strength(-1,0)"), std::string::npos);
}

} // namespace
