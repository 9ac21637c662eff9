/*
 * Checks the functions that fill and tidy the lists of dialogs, by running small dialogs built in
 * the code. Run wraps a lambda in Init_Handler and passes it to Run_Dialog, so the fillers and
 * most expectations run inside Init, on a live dialog. The settings and the league lie outside the
 * dialog: a test changes them before Run, the filler reads them, and the period test checks
 * afterwards what the filler wrote back. SetUp builds a league of eight teams for each test.
 */
#include "database/universe.h"
#include "game_folders.h"
#include "resources/dialog_numbers.h"
#include "test_support.h"
#include "ui/list_fillers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// 1300 and 1301 are plain extra lists: the grade and text functions take the control's number as
// an argument, while Fill_Team_List and Fill_Period_Combo are given just the dialog and look for
// their own number.
constexpr CONTROL_TEMPLATE CONTROLS[] = {
    {CTL_LIST_BOX, IDC_TEAM_LIST, 5, 5, 100, 100, ""},
    {CTL_COMBO_BOX, IDC_PERIOD_COMBO, 110, 5, 80, 60, ""},
    {CTL_COMBO_BOX, 1300, 110, 30, 80, 60, ""},
    {CTL_LIST_BOX, 1301, 110, 60, 80, 60, ""},
};
constexpr CONTROL_TEMPLATE COMBO_TEAMS[] = {{CTL_COMBO_BOX, IDC_TEAM_LIST, 5, 5, 100, 100, ""}};
constexpr DIALOG_TEMPLATE LISTS = {900, "Lists", 200, 130, CONTROLS};
constexpr DIALOG_TEMPLATE TEAM_COMBO = {901, "Teams", 200, 130, COMBO_TEAMS};

// Runs a dialog whose Init is the given function.
class Init_Handler : public Dialog_Handler {
  public:
    explicit Init_Handler(std::function<void(Dialog&)> init) : m_Init(std::move(init)) {}
    void Init(Dialog& dialog, intptr_t) override { m_Init(dialog); }

  private:
    std::function<void(Dialog&)> m_Init;
};

class ListFillersTest : public Game_Folders_Test {
  protected:
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League();
    }
    static void Run(const DIALOG_TEMPLATE& dialogTemplate, std::function<void(Dialog&)> init) {
        // The handler stays on this frame until Run_Dialog returns, so it lives as long as the
        // call. An ASSERT that fails inside the lambda leaves the lambda, not the test.
        Init_Handler handler(std::move(init));
        Run_Dialog(dialogTemplate, handler);
    }
};

TEST_F(ListFillersTest, TeamListsSelectTheShownTeamInListsAndComboBoxes) {
    Set_Setting(SETTING_SHOWN_TEAM, 3);
    for (const DIALOG_TEMPLATE* pTemplate : {&LISTS, &TEAM_COMBO}) {
        Run(*pTemplate, [](Dialog& d) {
            Fill_Team_List(d);
            ASSERT_EQ(d.List_Count(IDC_TEAM_LIST), 8);
            EXPECT_EQ(d.List_Get_Text(IDC_TEAM_LIST, 0), "Albany Anchors");
            EXPECT_EQ(d.List_Get_Data(IDC_TEAM_LIST, 7), 7);
            EXPECT_EQ(d.List_Get_Selection(IDC_TEAM_LIST), 3);
            EXPECT_TRUE(d.Is_Enabled(IDC_TEAM_LIST));
        });
    }
    Clear_Universe();
    for (int t = 0; t < LEAGUE_TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_NONE;
    Run(LISTS, [](Dialog& d) {
        Fill_Team_List(d);
        EXPECT_EQ(d.List_Count(IDC_TEAM_LIST), 0);
        EXPECT_FALSE(d.Is_Enabled(IDC_TEAM_LIST)) << "no teams: nothing to choose";
    });
}

TEST_F(ListFillersTest, PeriodsOfferPredictedOnlyToTheCommissioner) {
    // Without the commissioner the combo holds rows 0 to 2, so a stored 3 has no row. The fill
    // selects row 0 and also writes 0 back to the setting.
    Set_Setting(SETTING_STAT_PERIOD, 3);
    Run(LISTS, [](Dialog& d) {
        Fill_Period_Combo(d);
        ASSERT_EQ(d.List_Count(IDC_PERIOD_COMBO), 3);
        EXPECT_EQ(d.List_Get_Text(IDC_PERIOD_COMBO, 2), "Career");
        EXPECT_EQ(d.List_Get_Selection(IDC_PERIOD_COMBO), 0);
    });
    EXPECT_EQ(Get_Setting(SETTING_STAT_PERIOD), 0) << "a period beyond the list starts again";
    Set_Setting(SETTING_COMMISSIONER, 1);
    Set_Setting(SETTING_STAT_PERIOD, 3);
    Run(LISTS, [](Dialog& d) {
        Fill_Period_Combo(d);
        ASSERT_EQ(d.List_Count(IDC_PERIOD_COMBO), 4);
        EXPECT_EQ(d.List_Get_Text(IDC_PERIOD_COMBO, 3), "Predicted");
        EXPECT_EQ(d.List_Get_Selection(IDC_PERIOD_COMBO), 3);
    });
}

TEST_F(ListFillersTest, GradesAndExtensions) {
    // Grades are held to a range: -4 still gives a letter, and 99 reads the same as 13. The
    // combo's rows 0 to 12 stop one short of 13.
    EXPECT_STREQ(Grade_Letter(-4), "F ");
    EXPECT_STREQ(Grade_Letter(7), "C+");
    EXPECT_STREQ(Grade_Letter(13), "A+");
    EXPECT_STREQ(Grade_Letter(99), "A+");
    Run(LISTS, [](Dialog& d) {
        Fill_Grade_Combo(d, 1300);
        ASSERT_EQ(d.List_Count(1300), 13);
        EXPECT_EQ(d.List_Get_Text(1300, 12), "A ") << "A+ is never offered";
        for (const char* row : {"Dynasty.brx", "no extension", "two.dots.txt"}) d.List_Add(1301, row);
        d.List_Select(1301, 2);
        // The last extension alone goes, so "two.dots.txt" keeps its first dot. The selection on
        // row 2 has to survive the change of the rows' texts.
        Strip_List_Extensions(d, 1301);
        EXPECT_EQ(d.List_Get_Text(1301, 0), "Dynasty");
        EXPECT_EQ(d.List_Get_Text(1301, 1), "no extension");
        EXPECT_EQ(d.List_Get_Text(1301, 2), "two.dots");
        EXPECT_EQ(d.List_Get_Selection(1301), 2);
    });
}

// A refilled list selects the row of the text selected before, or the first.
TEST_F(ListFillersTest, ARefilledListSelectsTheSameTextOrTheFirstRow) {
    Run(LISTS, [](Dialog& d) {
        Select_Row_By_Text(d, 1301, "");
        EXPECT_EQ(d.List_Get_Selection(1301), LIST_NONE) << "an empty list";
        for (const char* row : {"Adams", "Baker", "Clark"}) d.List_Add(1301, row);
        Select_Row_By_Text(d, 1301, "Clark");
        EXPECT_EQ(d.List_Get_Selection(1301), 2);
        Select_Row_By_Text(d, 1301, "clark");
        EXPECT_EQ(d.List_Get_Selection(1301), 0) << "the text must be the same";
        Select_Row_By_Text(d, 1301, "");
        EXPECT_EQ(d.List_Get_Selection(1301), 0);
    });
}

} // namespace
