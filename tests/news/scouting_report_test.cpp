/*
 * Tests the scouting report dialog: its text and layout for different kinds of player, stepping
 * and scrolling, and where its action button leads. The fixture builds a tiny league and offers
 * Show(), which scripts the dialog, opens the report and returns the recorded drawing calls with
 * the closed dialog. Scripts have to be registered before the report opens, because they run while
 * it is open. Tests that follow the action button into another dialog script that one as well,
 * then read the platform's list of dialogs and messages. View settings keep the player last shown.
 */
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"
#include "managers/trades.h"
#include "news/league_pages.h"
#include "news/scouting_report.h"
#include "platform/headless/recording_context.h"
#include "platform/page.h"
#include "resources/dialog_numbers.h"
#include "sim/injuries.h"
#include "test_league.h"
#include "test_support.h"
#include "tools/player_tools.h"
#include "ui/pictures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr Colour FACT{255, 255, 128};
// Has the same value as CAREER_COLOUR, so the colour alone does not tell an injury line from the
// Career row; the tests find the text first.
constexpr Colour INJURY{255, 128, 128};
constexpr Colour COLLEGE_SEASON{128, 255, 128};
constexpr Colour CAREER_COLOUR{255, 128, 128};

// A small league: two teams, the user's team 1, a free agent, a college
// senior and a hall-of-famer.
class ScoutingReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Init_Picture_Caches();
        // Contract ends are counted from this year: 2003 plus 3 years gives the 2006 expected
        // below.
        Set_League_Value(LV_BASE_YEAR, 2003);
        Set_League_Value(LV_SALARY_CAP, 71100000);
        Make_Team(0, "Albany", "Anchors", 0, "ALB");
        Make_Team(1, "Boston", "Bears", 4, "BOS");
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
        Set_Week(3);
        Player(0, 0, POS_QB, "Adams", "Al");
        Player(0, 1, POS_RB, "Baker", "Bo");
        Player(1, 0, POS_K, "Cole", "Cy");
        Player(FREE_AGENTS, 0, POS_WR, "Dunn", "Dee");
        Player(COLLEGE_POOL_LAST, 0, POS_LB, "Eddy", "Ed");
        Player(HALL_OF_FAME, 0, POS_QB, "Ford", "Fay");
        // Comes after the players have been made, so that the index is built from all of them.
        Rebuild_Player_Index();
    }

    // Gives every player the same plain facts, which tests then change one at a time. IDs are
    // built from team and slot, so team 0, slot 1 gets 102; they stay distinct while slots are
    // below 99. Salary is in thousands, height in inches (74 reads 6-2), and experience counts
    // from zero, so 3 reads "Fourth season". An injury of -1 means none, because 0 is already the
    // number of an injury.
    static void Player(int nTeam, int nPlayer, int position, const char* last, const char* first) {
        Make_Player(nTeam, nPlayer, 100 * (nTeam + 1) + nPlayer + 1, position);
        Set_Last_Name(nTeam, nPlayer, last);
        Set_First_Name(nTeam, nPlayer, first);
        Set_Vital_Stat(nTeam, nPlayer, VS_AGE, 26);
        Set_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE, 3);
        Set_Vital_Stat(nTeam, nPlayer, VS_HEIGHT, 74);
        Set_Vital_Stat(nTeam, nPlayer, VS_WEIGHT, 215);
        Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, 1500);
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, 3);
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, 3);
        Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, -1);
    }
    // A season row of the player's history.
    static int32_t Season(int nTeam, int nPlayer, int32_t year, int team, int32_t experience) {
        const int32_t row = Open_History_Row(nTeam, nPlayer, false);
        Set_History_Year(row, year);
        Set_History_Team(row, team);
        Set_History_Experience(row, experience);
        // Set_History_Stat() takes this row to fill in the season's figures.
        return row;
    }

    // What the report draws for a player, and the dialog as it closed.
    struct SHOWN {
        std::vector<DRAW_CALL> calls;
        // Not owned: the platform's dialog list holds the dialog, so the pointer must not outlive
        // its entry there.
        Headless_Dialog* pDialog = nullptr;
        // Compares the whole text and returns the first match. The pointer leads into this
        // object's own calls, so it is lost when the object is assigned a new result.
        const DRAW_CALL* Find(const std::string& text) const {
            for (const DRAW_CALL& c : calls) {
                if (c.kind == DRAW_TEXT && c.text == text) return &c;
            }
            return nullptr;
        }
        bool Shows(const std::string& text) const { return Find(text) != nullptr; }
        bool Shows_Starting(const std::string& start) const {
            for (const DRAW_CALL& c : calls) {
                // rfind with position 0 can match at the very start only, which makes this a
                // prefix test.
                if (c.kind == DRAW_TEXT && c.text.rfind(start, 0) == 0) return true;
            }
            return false;
        }
    };
    // Opens the report and returns what it showed after the last action. The script runs inside
    // Show_Scouting_Report(), so it can safely fill the local result by reference. Clicks and
    // resizes are carried out in order and other kinds of action are ignored.
    static SHOWN Show(int nTeam, int nPlayer, std::vector<DIALOG_ACTION> actions = {},
                      REPORT_OPENING opening = REPORT_WITH_ACTION) {
        SHOWN shown;
        Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, [&shown, actions](Headless_Dialog& d) {
            for (const DIALOG_ACTION& a : actions) {
                if (a.kind == DIALOG_ACTION::CLICK) d.Click(a.id);
                if (a.kind == DIALOG_ACTION::RESIZE) d.Resize(a.id, a.value);
            }
            // Drawn after the actions, so the calls show the scrolled, resized or stepped state
            // and not the opening one.
            shown.calls = d.Draw_Control(IDC_REPORT_PAGE);
        });
        Show_Scouting_Report(nTeam, nPlayer, opening);
        // Runs to the end without stopping, because a test may call Show() several times and the
        // newest report is the last in the list.
        for (auto& d : Test_Platform().dialogs) {
            if (d->Dialog_Id() == IDD_SCOUTING_REPORT) shown.pDialog = d.get();
        }
        return shown;
    }
};

TEST_F(ScoutingReportTest, TheLeadersPageOpensItsPlayersReport) {
    Set_Season_Stat(0, 0, THIS_SEASON, 2, 300);
    Season(0, 0, 2003, 0, 1);
    // The lists are built from the statistics set above, so this has to come after them and before
    // the click on a row.
    Build_Leader_Lists();
    // The empty list needs its type spelled out, since Script_Dialog() also takes a function. The
    // report opens and closes without any action.
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, std::vector<DIALOG_ACTION>{});
    ASSERT_TRUE(Leader_Row_Click(0, 0));
    ASSERT_NE(Test_Platform().Last_Dialog(), nullptr);
    EXPECT_EQ(Test_Platform().Last_Dialog()->Dialog_Id(), IDD_SCOUTING_REPORT);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 0);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0);
    const SHOWN shown = Show(0, 0);
    EXPECT_TRUE(shown.Shows("Al Adams"));
    EXPECT_TRUE(shown.Shows("Rating"));
    EXPECT_TRUE(shown.Shows("2003"));
    EXPECT_TRUE(shown.Shows("Career"));
}

TEST_F(ScoutingReportTest, TheWindowOpensOnTheDesignGridAndScalesWithIt) {
    SHOWN shown = Show(0, 0);
    ASSERT_NE(shown.pDialog, nullptr);
    const Rect client = shown.pDialog->Client_Rect();
    EXPECT_EQ(client.Width(), REPORT_GRID_WIDTH);
    EXPECT_EQ(client.Height(), REPORT_GRID_HEIGHT);
    ASSERT_NE(shown.Find("Al Adams"), nullptr);
    EXPECT_EQ(shown.Find("Al Adams")->rect, (Rect{6, 1, 209, 29}));
    EXPECT_EQ(shown.Find("Al Adams")->nFont, 3);
    // Five buttons side by side over the bottom eighteenth.
    const int32_t buttons[] = {IDC_REPORT_LAST, IDC_REPORT_NEXT, IDC_REPORT_ACTION, ID_HELP_BUTTON,
                               ID_OK_BUTTON};
    // Fifths of the width 559, rounded to the nearest pixel: 111.8 gives 112, 223.6 gives 224 and
    // 335.4 gives 335. The top edge 396 is 17/18 of 419, rounded from 395.7.
    const int32_t edges[] = {0, 112, 224, 335, 447, 559};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(shown.pDialog->Control_Rect(buttons[i]), (Rect{edges[i], 396, edges[i + 1], 419})) << i;
    // Twice the size: every box twice as big, the buttons along the new bottom.
    shown = Show(0, 0, {User_Resize(2 * REPORT_GRID_WIDTH, 2 * REPORT_GRID_HEIGHT)});
    EXPECT_EQ(shown.Find("Al Adams")->rect, (Rect{12, 2, 418, 58}));
    // Worked out anew from the larger window and not doubled from the old edges: 4/5 of 1118 is
    // 894.4, where twice 447 would also give 894, but 17/18 of 838 is 791.4, where twice 396 would
    // give 792.
    EXPECT_EQ(shown.pDialog->Control_Rect(ID_OK_BUTTON), (Rect{894, 791, 1118, 838}));
    EXPECT_EQ(shown.pDialog->Control_Rect(IDC_REPORT_PAGE), (Rect{0, 0, 1118, 838}));
}

TEST_F(ScoutingReportTest, ACollegeSeniorShowsHisScoreAndHisCollegeSeasons) {
    // College years are negative: -1 is a senior, -2 a junior and -4 a freshman.
    Set_Vital_Stat(COLLEGE_POOL_LAST, 0, VS_EXPERIENCE, -1);
    Set_Vital_Stat(COLLEGE_POOL_LAST, 0, VS_COLLEGE_SCORE, 875);
    // A bonus is set so that the missing "Signing Bonus" line below is due to the college pool and
    // not to a zero amount.
    Set_Vital_Stat(COLLEGE_POOL_LAST, 0, VS_BONUS, 300);
    Season(COLLEGE_POOL_LAST, 0, 2002, COLLEGE_POOL_LAST, -2);
    Season(COLLEGE_POOL_LAST, 0, 2003, COLLEGE_POOL_LAST, -1);
    const SHOWN shown = Show(COLLEGE_POOL_LAST, 0);
    EXPECT_TRUE(shown.Shows("Senior"));
    EXPECT_TRUE(shown.Shows("CSS: 87.5"));
    EXPECT_FALSE(shown.Shows_Starting("Salary"));
    EXPECT_FALSE(shown.Shows_Starting("Cap Impact"));
    EXPECT_FALSE(shown.Shows_Starting("Signing Bonus"));
    EXPECT_FALSE(shown.Shows("UNDRAFTED"));
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(COLLEGE_POOL_LAST, label);
    EXPECT_FALSE(shown.Shows(label)) << "no status line in the college pool";
    ASSERT_NE(shown.Find("SR"), nullptr);
    EXPECT_EQ(shown.Find("SR")->colour, COLLEGE_SEASON);
    ASSERT_NE(shown.Find("JR"), nullptr);
    EXPECT_LT(shown.Find("SR")->rect.top, shown.Find("JR")->rect.top) << "newest first";
    EXPECT_EQ(shown.Find("Career")->colour, CAREER_COLOUR);
    // Rows start at 197 and are 14 high. Two seasons come first, so the Career row starts at 225.
    EXPECT_EQ(shown.Find("Career")->rect.top, 197 + 2 * 14);
    // The college pool has nobody to go after.
    EXPECT_FALSE(shown.pDialog->Is_Enabled(IDC_REPORT_ACTION));
}

TEST_F(ScoutingReportTest, AHallOfFamerShowsHisInductionWithoutRatingsOrSentence) {
    // For a hall-of-famer these two fields hold the year of induction and the percentage of votes.
    Set_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_1, 1998);
    Set_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_2, 88);
    const SHOWN shown = Show(HALL_OF_FAME, 0);
    EXPECT_TRUE(shown.Shows("Year Inducted: 1998"));
    EXPECT_TRUE(shown.Shows("Votes Received: 88%"));
    EXPECT_TRUE(shown.Shows("Hall Of Fame Inductee"));
    EXPECT_FALSE(shown.Shows("Accuracy"));
    // Looks at every call by colour, so the check does not depend on any wording.
    for (const DRAW_CALL& c : shown.calls) EXPECT_NE(c.colour, (Colour{245, 245, 255})) << c.text;
    EXPECT_FALSE(shown.pDialog->Is_Enabled(IDC_REPORT_ACTION));
}

TEST_F(ScoutingReportTest, AnInjuredPlayerShowsHisInjuryInRedBelow) {
    Set_Vital_Stat(0, 1, VS_INJURY, 0);
    Set_Vital_Stat(0, 1, VS_INJURY_WEEKS, 1);
    // Set so that the bonus line has something to show; it is hidden while he is injured and
    // appears once he is healthy.
    Set_Vital_Stat(0, 1, VS_BONUS, 700);
    const SHOWN shown = Show(0, 1);
    const DRAW_CALL* pOut = shown.Find(" Out for 1 week");
    ASSERT_NE(pOut, nullptr);
    EXPECT_EQ(pOut->colour, INJURY);
    // Lines of the facts grid are 13 apart and start at 45. The sixth line starts at 110 and the
    // injury's name stands one line higher, at 97.
    EXPECT_EQ(pOut->rect, (Rect{175, 40 + 13 * 5 + 5, 402, 40 + 13 * 5 + 5 + 16}));
    EXPECT_FALSE(shown.Shows_Starting("Signing Bonus")) << "the injury's name takes its place";
    char injury[TEXT_HELPER_SIZE];
    Get_Injury_Name(0, injury, sizeof injury);
    // The report shows the name with a capital first letter, so the expected text gets one too.
    // The cast is needed because toupper() is undefined for negative char values.
    injury[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(injury[0])));
    ASSERT_NE(shown.Find(injury), nullptr);
    EXPECT_EQ(shown.Find(injury)->rect.top, 40 + 13 * 4 + 5);

    // VS_INJURY still holds injury 0 here. With no weeks left he counts as healthy, so the weeks
    // decide and not the injury number.
    Set_Vital_Stat(0, 1, VS_INJURY_WEEKS, 0);
    Set_Vital_Stat(0, 1, VS_FORTY, 452);
    const SHOWN healthy = Show(0, 1);
    EXPECT_TRUE(healthy.Shows("Signing Bonus: $700,000"));
    EXPECT_TRUE(healthy.Shows("40-Yard Dash: 4.52"));
    EXPECT_EQ(healthy.Find("40-Yard Dash: 4.52")->colour, FACT);
    Set_Vital_Stat(0, 1, VS_INJURY_WEEKS, 3);
    EXPECT_TRUE(Show(0, 1).Shows(" Out for 3 weeks"));
}

TEST_F(ScoutingReportTest, TheFactsGridReadsClassBodyContractAndDraft) {
    // Team and year share one number: the team plus one times 10000, plus the year. Round and pick
    // are packed alike, so 20014 reads as second round, pick 14.
    Set_Vital_Stat(0, 1, VS_DRAFT_TEAM_YEAR, 2 * 10000 + 2000); // team 1 in 2000
    Set_Vital_Stat(0, 1, VS_DRAFT_ROUND_PICK, 2 * 10000 + 14);
    Set_Vital_Stat(0, 1, VS_SALARY, 2450);
    SHOWN shown = Show(0, 1);
    EXPECT_TRUE(shown.Shows("Fourth season"));
    EXPECT_TRUE(shown.Shows("Age: 26"));
    EXPECT_TRUE(shown.Shows("Height: 6-2"));
    EXPECT_TRUE(shown.Shows("Weight: 215"));
    EXPECT_TRUE(shown.Shows("Salary: $2,450,000"));
    EXPECT_TRUE(shown.Shows("Contract Ends: 2006"));
    EXPECT_TRUE(shown.Shows("Cap Impact: $2,450,000"));
    EXPECT_TRUE(shown.Shows("Drafted 2000 (BOS)"));
    EXPECT_TRUE(shown.Shows("Second Round (#14)"));
    EXPECT_TRUE(shown.Shows("Albany Anchors"));
    EXPECT_TRUE(shown.Shows("Running Back"));
    // The position's ratings: labels in black, predicted values centred.
    ASSERT_NE(shown.Find("Rushing"), nullptr);
    EXPECT_EQ(shown.Find("Rushing")->colour, BLACK);
    EXPECT_EQ(shown.Find("Rushing")->rect, (Rect{402, 53, 500, 69}));
    EXPECT_TRUE(shown.Shows("Hands"));

    struct CASE {
        int32_t drafted, pick, experience;
        const char *draftText, *pickText, *classText;
    };
    // Each part of the packed numbers may be missing. 2001 has no team, so just the year is shown;
    // 20000 has a team but no year and reads "Drafted by BOS". A pick of 14 without a round reads
    // "Pick #14", and 30000 is a third round without a pick number. A team part of 40 reads
    // "Undrafted".
    const CASE cases[] = {
        {2001, 0, 0, "Drafted 2001", "", "Rookie"},
        {2 * 10000, 14, -4, "Drafted by BOS", "Pick #14", "Freshman"},
        {40 * 10000 + 1999, 3 * 10000, 1, "Undrafted", "Third Round", "Second season"},
    };
    for (const CASE& c : cases) {
        Set_Vital_Stat(0, 1, VS_DRAFT_TEAM_YEAR, c.drafted);
        Set_Vital_Stat(0, 1, VS_DRAFT_ROUND_PICK, c.pick);
        Set_Vital_Stat(0, 1, VS_EXPERIENCE, c.experience);
        shown = Show(0, 1);
        EXPECT_TRUE(shown.Shows(c.draftText)) << c.draftText;
        // The first case expects no particular pick text, and searching for an empty string would
        // say nothing about it.
        if (*c.pickText) {
            EXPECT_TRUE(shown.Shows(c.pickText)) << c.pickText;
        }
        EXPECT_TRUE(shown.Shows(c.classText)) << c.classText;
    }
}

TEST_F(ScoutingReportTest, EachPositionHasItsTableOfStatistics) {
    struct CASE {
        int position;
        bool bReturns;
        const char* present;
        const char* absent;
    };
    const CASE cases[] = {
        {POS_QB, false, "Rating", "Tackles"}, {POS_G, false, "Sacks Allowed", "Rating"},
        {POS_WR, false, "Rec", "PRet"},       {POS_RB, true, "KRet", "Tackles"},
        {POS_CB, false, "Tk/G", "PRet"},      {POS_S, true, "PRet", "Rec"},
        {POS_P, false, "(FG%)", "FG<30"},     {POS_K, false, "FG<30", "Punts"},
    };
    for (const CASE& c : cases) {
        Set_Vital_Stat(0, 1, VS_POSITION, c.position);
        // Career statistic 14 decides whether the return columns appear. It is written in every
        // case, zero included, because all cases reuse the same player and a 3 would carry over.
        Set_Season_Stat(0, 1, CAREER, 14, c.bReturns ? 3 : 0);
        const SHOWN shown = Show(0, 1);
        EXPECT_TRUE(shown.Shows(c.present)) << c.position << ": " << c.present;
        EXPECT_FALSE(shown.Shows(c.absent)) << c.position << ": " << c.absent;
    }
    // A defender with returns: 62 units of columns, then two returns of 6.
    Set_Vital_Stat(0, 1, VS_POSITION, POS_S);
    Set_Season_Stat(0, 1, CAREER, 14, 3);
    const SHOWN shown = Show(0, 1);
    ASSERT_NE(shown.Find("KRet"), nullptr);
    // Columns start at x 10 and a unit is 7 pixels wide. The first return column takes units 62 to
    // 68 and KRet units 68 to 74, so it runs from 486 to 528. The heading ends at 197, where the
    // first season row begins.
    EXPECT_EQ(shown.Find("KRet")->rect, (Rect{10 + 7 * 68, 181, 10 + 7 * 74, 197}));
    // Masked because the format may carry other flags besides the alignment.
    EXPECT_EQ(shown.Find("KRet")->format & TEXT_RIGHT, TEXT_RIGHT);
}

TEST_F(ScoutingReportTest, CellsReadTheSeasonsStatisticsInTheirFormat) {
    const int32_t row = Season(1, 0, 2002, 1, 2);
    // A kicker: 30 of 31 extra points, 10 of 12 field goals under 30 yards.
    Set_History_Stat(row, 8, 31);
    // Attempts are stored before successes: statistic 8 is 31 tries and 9 is 30 made, shown the
    // other way round as 30/31. The field goals in 10 and 11 work alike, and 10 of 12 is 83.3,
    // shown as 83%.
    Set_History_Stat(row, 9, 30);
    Set_History_Stat(row, 10, 12);
    Set_History_Stat(row, 11, 10);
    Set_History_Stat(row, 0, 16);
    const SHOWN shown = Show(1, 0);
    EXPECT_TRUE(shown.Shows("30/31"));
    EXPECT_TRUE(shown.Shows("10/12"));
    EXPECT_TRUE(shown.Shows("83%")) << "10 of 12 field goals";
    EXPECT_TRUE(shown.Shows("BOS"));
    // Professional seasons are white, unlike the green of college seasons.
    EXPECT_EQ(shown.Find("2002")->colour, WHITE);
}

TEST_F(ScoutingReportTest, MoreThanThirteenSeasonsScrollWithAClick) {
    // Twenty seasons, 1984 to 2003. The first page holds the newest thirteen, 2003 back to 1991,
    // and a click shows the remaining seven, 1990 back to 1984. A second click returns to the
    // first page.
    for (int32_t year = 1984; year < 2004; ++year) Season(0, 0, year, 0, year - 1984 + 1);
    SHOWN shown = Show(0, 0);
    EXPECT_TRUE(shown.Shows("2003"));
    EXPECT_TRUE(shown.Shows("1991"));
    EXPECT_FALSE(shown.Shows("1990"));
    EXPECT_EQ(shown.pDialog->Hover_Cursor(IDC_REPORT_PAGE), CURSOR_130);
    EXPECT_EQ(Get_Setting(SETTING_CURSOR_KIND), CURSOR_130);
    shown = Show(0, 0, {User_Click(IDC_REPORT_PAGE)});
    EXPECT_TRUE(shown.Shows("1990"));
    EXPECT_TRUE(shown.Shows("1984"));
    EXPECT_FALSE(shown.Shows("1991"));
    // Seven season rows stand above it on the second page: 197 + 98 = 295. The Career row follows
    // the last season and has no fixed place.
    EXPECT_EQ(shown.Find("Career")->rect.top, 197 + 7 * 14);
    shown = Show(0, 0, {User_Click(IDC_REPORT_PAGE), User_Click(IDC_REPORT_PAGE)});
    EXPECT_TRUE(shown.Shows("2003"));
    // Thirteen seasons do not scroll.
    Delete_History_Entry(0, 0, 0);
    // Entry 0 is the oldest season and the later ones move down after each deletion, so deleting
    // entry 0 seven times removes 1984 to 1990 and leaves exactly thirteen.
    Delete_History_Entry(0, 0, 0);
    Delete_History_Entry(0, 0, 0);
    Delete_History_Entry(0, 0, 0);
    Delete_History_Entry(0, 0, 0);
    Delete_History_Entry(0, 0, 0);
    Delete_History_Entry(0, 0, 0);
    shown = Show(0, 0, {User_Click(IDC_REPORT_PAGE)});
    EXPECT_TRUE(shown.Shows("2003"));
    EXPECT_TRUE(shown.Shows("1991"));
    // With nothing to scroll, the page also stops offering the scroll cursor.
    EXPECT_EQ(shown.pDialog->Hover_Cursor(IDC_REPORT_PAGE), CURSOR_ARROW);
}

TEST_F(ScoutingReportTest, StepsThroughTheTeamAndStartsEachPlayerAtHisNewestSeasons) {
    for (int32_t year = 1984; year < 2004; ++year) Season(0, 0, year, 0, year - 1984 + 1);
    // The first click scrolls Adams to his older seasons before the step to Baker.
    SHOWN shown = Show(0, 0, {User_Click(IDC_REPORT_PAGE), User_Click(IDC_REPORT_NEXT)});
    EXPECT_TRUE(shown.Shows("Bo Baker"));
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 1);
    EXPECT_EQ(Get_League_Value(LV_SCOUTING), 0);
    shown = Show(0, 1, {User_Click(IDC_REPORT_NEXT)});
    EXPECT_TRUE(shown.Shows("Al Adams")) << "round to the first";
    shown = Show(0, 0, {User_Click(IDC_REPORT_LAST)});
    EXPECT_TRUE(shown.Shows("Bo Baker")) << "round to the last";
    // Through the college pool: team 40's last player leads to 38, skipping an empty 39.
    Player(COLLEGE_POOL_FIRST, 0, POS_QB, "Gray", "Gus");
    // Next wraps from the last pool team to the first, and Last takes the same way back below.
    shown = Show(COLLEGE_POOL_LAST, 0, {User_Click(IDC_REPORT_NEXT)});
    EXPECT_TRUE(shown.Shows("Gus Gray"));
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), COLLEGE_POOL_FIRST);
    shown = Show(COLLEGE_POOL_FIRST, 0, {User_Click(IDC_REPORT_LAST)});
    EXPECT_TRUE(shown.Shows("Ed Eddy"));
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), COLLEGE_POOL_LAST);
}

TEST_F(ScoutingReportTest, AMissingPlayerIsToldAndTheReportStillOpens) {
    // Team 0 has players in slots 0 and 1 only, so slot 7 is empty.
    const SHOWN shown = Show(0, 7);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Scouting Error");
    EXPECT_EQ(Test_Platform().messages[0].text, "Couldn't find: TEAM:0  PLAYER:7");
    EXPECT_NE(shown.pDialog, nullptr);
}

TEST_F(ScoutingReportTest, TheActionButtonFitsThePlayer) {
    struct CASE {
        int nTeam;
        const char* label;
        bool bEnabled;
    };
    // The user's kicker asks for more than his $1,500,000? Worth 0: he asks the minimum.
    const CASE cases[] = {
        {0, "&Go Get", true},
        {FREE_AGENTS, "&Go Get", true},
        {1, "&Negotiate", false},
    };
    for (const CASE& c : cases) {
        const SHOWN shown = Show(c.nTeam, 0);
        EXPECT_EQ(shown.pDialog->Get_Text(IDC_REPORT_ACTION), c.label) << c.nTeam;
        EXPECT_EQ(shown.pDialog->Is_Enabled(IDC_REPORT_ACTION), c.bEnabled) << c.nTeam;
    }
    // Both this opening and the one from a trade switch the button off for a player who could
    // otherwise be gone after.
    EXPECT_FALSE(Show(0, 0, {}, REPORT_WITHOUT_ACTION).pDialog->Is_Enabled(IDC_REPORT_ACTION));
    Show_Scouting_Report_From_Trade(0, 0);
    EXPECT_FALSE(Test_Platform().Last_Dialog()->Is_Enabled(IDC_REPORT_ACTION));
    // Set last, because commissioner mode replaces the label and would change the cases above.
    Set_Setting(SETTING_COMMISSIONER, 1);
    const SHOWN commissioner = Show(0, 0);
    EXPECT_EQ(commissioner.pDialog->Get_Text(IDC_REPORT_ACTION), "&Edit Player");
    EXPECT_TRUE(commissioner.pDialog->Is_Enabled(IDC_REPORT_ACTION));
}

TEST_F(ScoutingReportTest, GoGetLeadsToTheTradesOrTheFreeAgentsScreen) {
    // The ID is noted first because a trade offer lists slots; comparing IDs shows that the slot
    // leads to the right man.
    const int32_t wanted = Get_Vital_Stat(0, 1, VS_ID);
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, {User_Click(IDC_REPORT_ACTION)});
    Show_Scouting_Report(0, 1);
    // The Trades screen follows with the player on its table; it takes his
    // team as the partner.
    ASSERT_NE(Test_Platform().Last_Dialog(), nullptr);
    EXPECT_EQ(Test_Platform().Last_Dialog()->Dialog_Id(), IDD_TRADES);
    const TRADE_OFFER& offer = Current_Trade_Offer();
    EXPECT_EQ(offer.teamA, 1);
    EXPECT_EQ(offer.teamB, 0);
    ASSERT_EQ(Count_Trade_Items(offer, 1), 1);
    EXPECT_EQ(Get_Vital_Stat(0, offer.itemsB[0], VS_ID), wanted);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), 0);

    // After the trading deadline: the message of the Trades command, and the report stays.
    Test_Platform().Clear();
    Set_Week(12);
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, {User_Click(IDC_REPORT_ACTION)});
    Show_Scouting_Report(0, 1);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Trading Deadline");
    EXPECT_EQ(Test_Platform().Last_Dialog()->Dialog_Id(), IDD_SCOUTING_REPORT);
    // The script ends without closing the report, so it closes as cancelled. Had the action closed
    // it, the result would differ.
    EXPECT_EQ(Test_Platform().Last_Dialog()->Result(), ID_CANCEL_BUTTON);

    // A free agent: the Free Agents screen.
    Test_Platform().Clear();
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, {User_Click(IDC_REPORT_ACTION)});
    Show_Scouting_Report(FREE_AGENTS, 0);
    EXPECT_EQ(Test_Platform().Last_Dialog()->Dialog_Id(), IDD_FREE_AGENTS);
}

// In commissioner mode the action edits the player: DONE brings the report
// back on him, a deletion closes it instead of showing whoever moved up into
// his slot.
TEST_F(ScoutingReportTest, EditPlayerKeepsTheReportOpenUnlessThePlayerIsGone) {
    Set_Setting(SETTING_COMMISSIONER, 1);
    bool bReportOpenAfterEditing = false;
    // The edit dialog opens and closes inside d.Click(), so Ended() tells right afterwards whether
    // the report survived the edit. Cancel() then closes it so that Show_Scouting_Report() can
    // return.
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, [&](Headless_Dialog& d) {
        d.Click(IDC_REPORT_ACTION);
        bReportOpenAfterEditing = !d.Ended();
        d.Cancel();
    });
    Test_Platform().Script_Dialog(IDD_EDIT_PLAYER, [](Headless_Dialog& d) {
        d.Type_Text(Player_Field_Control(PF_LAST_NAME), "Abbott");
        d.Click(ID_OK_BUTTON);
    });
    Show_Scouting_Report(0, 0);
    EXPECT_TRUE(bReportOpenAfterEditing);
    char name[PLAYER_NAME_SIZE];
    Get_Last_Name(0, 0, name);
    EXPECT_STREQ(name, "Abbott");

    // Answers the question that the deletion asks.
    Test_Platform().Script_Answers({ID_OK});
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, [&](Headless_Dialog& d) {
        d.Click(IDC_REPORT_ACTION);
        // Still true from the first half, so a false below has to come from this run. No Cancel()
        // follows because the report has closed itself.
        bReportOpenAfterEditing = !d.Ended();
    });
    Test_Platform().Script_Dialog(IDD_EDIT_PLAYER, {User_Click(IDC_PLAYER_DELETE)});
    Show_Scouting_Report(0, 0);
    EXPECT_FALSE(bReportOpenAfterEditing);
    Get_Last_Name(0, 0, name);
    // Baker has moved up from slot 1 into the deleted player's slot, which is why the report must
    // not stay open on it.
    EXPECT_STREQ(name, "Baker");
}

TEST_F(ScoutingReportTest, NegotiatingAndDecliningLeavesTheContractAsItWas) {
    // The user's kicker is due a new contract once the season is over.
    Set_Week(20);
    // A team in the last bracket slot means that the champion is known and the season is over.
    Set_Playoff_Team(30, 0);
    Set_Vital_Stat(1, 0, VS_CONTRACT_YEARS, 1);
    Set_Vital_Stat(1, 0, VS_BONUS, 400);
    Set_Team_Financial_Stat(1, 68, 10000000);
    // A copy taken after the set-up and before the dialogs, so it keeps the old contract whatever
    // happens to the record.
    const PLAYER_RECORD before = Player_Record(1, 0);
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, {User_Click(IDC_REPORT_ACTION)});
    // The offer gets one click before it is cancelled, so the test covers leaving a dialog that
    // has been used.
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, {User_Click(1061), User_Cancel()});
    Show_Scouting_Report(1, 0);
    ASSERT_GE(Test_Platform().dialogs.size(), 2u);
    // Dialogs are listed in the order they opened: the report is 0 and the offer it leads to is 1.
    EXPECT_EQ(Test_Platform().dialogs[1]->Dialog_Id(), IDD_CONTRACT_OFFER);
    for (int v : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS})
        EXPECT_EQ(Get_Vital_Stat(1, 0, v), before.vital[v]) << v;
    EXPECT_EQ(Get_Team_Financial_Stat(1, 68), 10000000);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 1);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0);
}

} // namespace
