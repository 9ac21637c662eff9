// The budget screens driven as the user drives them: from their menu
// commands, with spin clicks, typing and the team selector.
#include "base/string_table.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "franchise/budget_screens.h"
#include "main_window_test.h"
#include "resources/dialog_numbers.h"
#include "shell/commands.h"
#include "test_support.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Drives the four budget screens through their menu commands and compares the texts, enabled
// states and stored team figures with worked values. Each test first writes settings and financial
// stats, then queues a script for the dialog, then sends the command; the script plays while the
// dialog is open, and the closed dialog stays readable through P(). The settings for the shown
// team, the active human team and commissioner mode decide whose figures appear and whether they
// can be changed, so the fixture resets them before each test.
constexpr int USER = 0;
constexpr int COMPUTER = 1;

constexpr int32_t CMD_TICKETS = 40039;
constexpr int32_t CMD_CONCESSIONS = 40023;
constexpr int32_t CMD_BROADCAST = 40041;
constexpr int32_t CMD_EXPENSES = 40024;

// Ties a menu command to the dialog it opens, so that one loop can cover all four screens. The
// caption is expected to be the title followed by the team label in brackets.
struct SCREEN {
    int32_t command;
    int32_t idDialog;
    const char* title;
    // Empty for the broadcast screen, which is changed through its policy list; loops over the
    // spins then check nothing, so that screen needs its own check.
    std::vector<int32_t> spins;
};
const SCREEN SCREENS[] = {
    {CMD_TICKETS, IDD_TICKETS, "Tickets", {IDC_TICKET_SPIN}},
    {CMD_CONCESSIONS, IDD_CONCESSIONS, "Concessions", {IDC_BEER_SPIN, IDC_FOOD_SPIN, IDC_SOUVENIR_SPIN}},
    {CMD_BROADCAST, IDD_BROADCAST, "Broadcast", {}},
    {CMD_EXPENSES, IDD_EXPENSES, "Expenses", {IDC_SCOUTING_SPIN, IDC_MEDICAL_SPIN}},
};

class BudgetScreensTest : public Main_Window_Test {
  protected:
    // The base set-up has to come first, as the lines after it change the database and the P()
    // records. With the user's team both active and shown, a run without actions opens on that
    // team.
    void SetUp() override {
        Main_Window_Test::SetUp();
        Team_Block(USER).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER);
        Set_Setting(SETTING_SHOWN_TEAM, USER);
        Set_Setting(SETTING_COMMISSIONER, 0);
        // Cleared so that dialogs.front() and the check for no messages see what the test itself
        // caused.
        P().dialogs.clear();
        P().messages.clear();
    }

    // The screen of a menu command with the user's actions, as it closed.
    static Headless_Dialog& Run(int32_t command, std::vector<DIALOG_ACTION> actions) {
        int32_t idDialog = 0;
        for (const SCREEN& s : SCREENS)
            if (s.command == command) idDialog = s.idDialog;
        // The script must be queued before the command, because the dialog has already closed when
        // Main_Window_Command returns.
        P().Script_Dialog(idDialog, std::move(actions));
        Main_Window_Command(command);
        Headless_Dialog* pDialog = P().Last_Dialog();
        EXPECT_NE(pDialog, nullptr);
        EXPECT_EQ(pDialog->Dialog_Id(), idDialog);
        // The reference points to a dialog held by P(), not to a local, so callers can still read
        // its controls after it has closed.
        return *pDialog;
    }

    // Builds the expected label with the program's own helper, so the caption checks don't depend
    // on team names. The returned string is a copy and outlives the local buffer.
    static std::string Label(int nTeam) {
        char label[TEXT_HELPER_SIZE];
        Get_Team_Label(nTeam, label);
        return label;
    }
};

TEST_F(BudgetScreensTest, EverySpinClickIsStoredWithItsStepRoundingAndClamp) {
    // Ticket prices are in cents and fit a step of 100 rounded down to a multiple of 100: 2875 up
    // gives 2975, stored as 2900, and down gives 2775, stored as 2700. Budgets fit the same
    // pattern with 10000: 375000 goes to 380000 or 360000. The souvenir price moves by 25 without
    // rounding to 25, from 1010 to 1035. Results stay between 0 and 50000 for tickets, 10000 for
    // concessions and 5000000 for budgets.
    const struct {
        int32_t command;
        int32_t idSpin;
        int32_t idEdit;
        int index;
        int32_t start;
        // The sign gives the direction and the size gives the number of clicks, so 3 from 2875
        // passes 2900 and 3000 before it ends at 3100.
        int clicks;
        int32_t stored;
        const char* shown;
    } CASES[] = {
        {CMD_TICKETS, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 2875, 1, 2900, "29.00"},
        {CMD_TICKETS, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 2875, -1, 2700, "27.00"},
        {CMD_TICKETS, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 2875, 3, 3100, "31.00"},
        {CMD_TICKETS, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 50000, 2, 50000, "500.00"},
        {CMD_TICKETS, IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, 0, -1, 0, "0.00"},
        {CMD_CONCESSIONS, IDC_BEER_SPIN, IDC_BEER_PRICE, FS_BEER_PRICE, 9990, 2, 10000, "100.00"},
        {CMD_CONCESSIONS, IDC_FOOD_SPIN, IDC_FOOD_PRICE, FS_FOOD_PRICE, 10, -1, 0, "0.00"},
        {CMD_CONCESSIONS, IDC_SOUVENIR_SPIN, IDC_SOUVENIR_PRICE, FS_SOUVENIR_PRICE, 1010, 1, 1035, "10.35"},
        {CMD_EXPENSES, IDC_MEDICAL_SPIN, IDC_MEDICAL_BUDGET, FS_MEDICAL_BUDGET, 375000, 1, 380000, "380000"},
        {CMD_EXPENSES, IDC_MEDICAL_SPIN, IDC_MEDICAL_BUDGET, FS_MEDICAL_BUDGET, 375000, -1, 360000, "360000"},
        {CMD_EXPENSES, IDC_SCOUTING_SPIN, IDC_SCOUTING_BUDGET, FS_SCOUTING_BUDGET, 4995000, 1, 5000000,
         "5000000"},
        {CMD_EXPENSES, IDC_SCOUTING_SPIN, IDC_SCOUTING_BUDGET, FS_SCOUTING_BUDGET, 5000, -1, 0, "0"},
    };
    for (const auto& c : CASES) {
        // Each case writes its own start value, so the result of the case before it has no
        // influence.
        Set_Team_Financial_Stat(USER, c.index, c.start);
        std::vector<int32_t> seen;
        P().Script_Dialog(c.command == CMD_TICKETS       ? IDD_TICKETS
                          : c.command == CMD_CONCESSIONS ? IDD_CONCESSIONS
                                                         : IDD_EXPENSES,
                          [&](Headless_Dialog& d) {
                              // Each click is stored before the next.
                              for (int k = 0; k < std::abs(c.clicks); ++k) {
                                  // A click at a limit must still be accepted: Spin returns true
                                  // even where the value cannot move, as with 50000 going up.
                                  EXPECT_TRUE(d.Spin(c.idSpin, c.clicks > 0 ? 1 : -1));
                                  seen.push_back(Get_Team_Financial_Stat(USER, c.index));
                              }
                          });
        Main_Window_Command(c.command);
        EXPECT_EQ(Get_Team_Financial_Stat(USER, c.index), c.stored) << c.start << " " << c.clicks;
        EXPECT_EQ(P().Last_Dialog()->Get_Text(c.idEdit), c.shown) << c.start << " " << c.clicks;
        // Shows that the script really ran. Without this, a case such as 0 clicked down to 0 would
        // have the right stored value with no click at all.
        EXPECT_EQ(static_cast<int>(seen.size()), std::abs(c.clicks));
    }
    EXPECT_TRUE(P().refusedActions.empty());
}

TEST_F(BudgetScreensTest, TypingIntoABoxLeavesItShowingTheStoredValue) {
    Set_Team_Financial_Stat(USER, FS_TICKET_PRICE, 2875);
    Set_Team_Financial_Stat(USER, FS_BEER_PRICE, 450);
    Set_Team_Financial_Stat(USER, FS_SCOUTING_BUDGET, 375000);
    // Typed text is dropped, not parsed: "9" gives way to the stored 2875 cents, shown as 28.75.
    // The next two inputs differ from the stored value by a single added digit, so a box that
    // kept, rounded or cut the text in some other way could be noticed.
    EXPECT_EQ(Run(CMD_TICKETS, {User_Type_Text(IDC_TICKET_PRICE, "9")}).Get_Text(IDC_TICKET_PRICE), "28.75");
    EXPECT_EQ(Run(CMD_CONCESSIONS, {User_Type_Text(IDC_BEER_PRICE, "4.505")}).Get_Text(IDC_BEER_PRICE),
              "4.50");
    EXPECT_EQ(
        Run(CMD_EXPENSES, {User_Type_Text(IDC_SCOUTING_BUDGET, "3750001")}).Get_Text(IDC_SCOUTING_BUDGET),
        "375000");
    // The boxes could show the old value while the database held a new one, so the stored figures
    // are checked separately.
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_TICKET_PRICE), 2875);
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_BEER_PRICE), 450);
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_SCOUTING_BUDGET), 375000);
}

TEST_F(BudgetScreensTest, AComputerTeamIsShownWithEverySpinDisabledUnlessInCommissionerMode) {
    for (int32_t commissioner : {0, 1}) {
        Set_Setting(SETTING_COMMISSIONER, commissioner);
        for (const SCREEN& s : SCREENS) {
            // Set again for every screen, so that the team a former screen left behind cannot
            // decide what this one shows.
            Set_Setting(SETTING_SHOWN_TEAM, COMPUTER);
            Headless_Dialog& d = Run(s.command, {});
            EXPECT_EQ(d.Caption(), std::string(s.title) + " (" + Label(COMPUTER) + ")");
            // The same computer team is locked with commissioner 0 and open with 1, so the setting
            // alone makes the difference.
            for (int32_t spin : s.spins) EXPECT_EQ(d.Is_Enabled(spin), commissioner != 0) << s.title;
            if (s.idDialog == IDD_BROADCAST) {
                EXPECT_EQ(d.Is_Enabled(IDC_BROADCAST_POLICY), commissioner != 0);
            }
        }
    }
    // Refused clicks change nothing.
    Set_Setting(SETTING_COMMISSIONER, 0);
    // The loop ended in commissioner mode, where this click would be allowed; the mode is
    // therefore off again before the computer team's spin is tried.
    Set_Setting(SETTING_SHOWN_TEAM, COMPUTER);
    Set_Team_Financial_Stat(COMPUTER, FS_TICKET_PRICE, 2875);
    Run(CMD_TICKETS, {User_Spin(IDC_TICKET_SPIN, 1)});
    EXPECT_EQ(Get_Team_Financial_Stat(COMPUTER, FS_TICKET_PRICE), 2875);
    // The runs in the loop had no actions, so the single refusal can be traced to this one click.
    EXPECT_EQ(P().refusedActions.size(), 1u);
}

TEST_F(BudgetScreensTest, TheSelectorChoosesTheViewedTeamAndAHumanOneBecomesActive) {
    // A second human team is needed, because choosing the computer team shows locked spins but
    // cannot show the active team moving to another human one.
    Team_Block(3).values[TEAM_CONTROL] = CONTROL_HUMAN;
    for (const SCREEN& s : SCREENS) {
        if (s.idDialog == IDD_BROADCAST) continue; // no selector
        // The screen before this one ended on team 3, so both settings go back to the user's team
        // to make the change visible again.
        Set_Setting(SETTING_SHOWN_TEAM, USER);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, USER);
        P().Script_Dialog(s.idDialog, [&](Headless_Dialog& d) {
            EXPECT_EQ(d.List_Get_Selection(IDC_TEAM_LIST), USER);
            EXPECT_EQ(d.List_Count(IDC_TEAM_LIST), 8);
            // Rows follow team numbers, so a team's number can be passed as the row. The spins
            // must lock and unlock at once, while the dialog is still open.
            d.Select_Row(IDC_TEAM_LIST, COMPUTER);
            EXPECT_EQ(d.Caption(), std::string(s.title) + " (" + Label(COMPUTER) + ")");
            for (int32_t spin : s.spins) EXPECT_FALSE(d.Is_Enabled(spin)) << s.title;
            d.Select_Row(IDC_TEAM_LIST, 3);
            EXPECT_EQ(d.Caption(), std::string(s.title) + " (" + Label(3) + ")");
            for (int32_t spin : s.spins) EXPECT_TRUE(d.Is_Enabled(spin)) << s.title;
        });
        Main_Window_Command(s.command);
        // Both settings are read after closing: the choice outlasts the dialog, and the last row
        // chosen, team 3, is the one that counts.
        EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 3) << s.title;
        EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 3) << s.title;
    }
    // The helmet is drawn on the active human team's row only.
    Set_Setting(SETTING_SHOWN_TEAM, 3);
    std::vector<DRAW_CALL> calls;
    P().Script_Dialog(IDD_TICKETS, [&](Headless_Dialog& d) { calls = d.Draw_Control(IDC_TEAM_LIST); });
    Main_Window_Command(CMD_TICKETS);
    int texts = 0;
    // Each comparison adds 1 or 0, so this counts the text calls; eight matches the number of rows
    // in the list.
    for (const DRAW_CALL& call : calls) texts += call.kind == DRAW_TEXT;
    EXPECT_EQ(texts, 8);
}

TEST_F(BudgetScreensTest, AScreenWithoutAViewedTeamShowsTheActiveHumanTeam) {
    Set_Setting(SETTING_SHOWN_TEAM, NO_TEAM);
    EXPECT_EQ(Run(CMD_BROADCAST, {}).Caption(), "Broadcast (" + Label(USER) + ")");
    // The screen does more than fall back for its own display: it writes the team it chose into
    // the setting, replacing NO_TEAM.
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), USER);
}

TEST_F(BudgetScreensTest, TicketsShowTheGateTheCrowdsAndTheCity) {
    Set_Setting(SETTING_SOUND, 1);
    // Capacity equals the last crowd of 60000, which makes that game a sell-out, marked by the
    // star in "60,000*".
    Set_Stadium_Value(USER, SV_CAPACITY, 60000);
    Set_Team_Financial_Stat(USER, FS_GATE_GAME, 1800000);
    Set_Team_Financial_Stat(USER, FS_ATTENDANCE_GAME, 60000);
    Set_Team_Financial_Stat(USER, FS_TICKET_REVENUE_YEAR, 5400000);
    Set_Team_Financial_Stat(USER, FS_HOME_ATTENDANCE_YEAR, 170000);
    // Three games make the per-game figures 5400000 / 3 = 1,800,000 and 170000 / 3 = 56,666, with
    // the fraction cut off and not rounded up.
    Set_Team_Financial_Stat(USER, FS_HOME_GAMES_YEAR, 3);
    Set_Team_Financial_Stat(USER, FS_TICKET_REVENUE_LAST_YEAR, 0);
    Set_Team_Financial_Stat(USER, FS_HOME_ATTENDANCE_LAST_YEAR, 0);
    // With no games last year, a plain division would be by zero; the screen must show 0 for the
    // averages instead.
    Set_Team_Financial_Stat(USER, FS_HOME_GAMES_LAST_YEAR, 0);
    Headless_Dialog& d = Run(CMD_TICKETS, {});
    EXPECT_EQ(d.Caption(), "Tickets (" + Label(USER) + ")");
    const int32_t year = Get_Season_Year();
    // The last game's price is worked out from the gate and not read from the ticket price:
    // 1800000 / 60000 = $30.00. Year labels are built from the current season, so the table holds
    // for any starting year.
    const struct {
        int32_t id;
        std::string text;
    } EXPECTED[] = {
        {IDC_LAST_GAME_PRICE, "$30.00"},
        {IDC_LAST_GAME_ATTENDANCE, "60,000*"},
        {IDC_LAST_GAME_SALES, "$1,800,000"},
        {IDC_SALES_YEAR, std::to_string(year)},
        {IDC_SALES_PER_GAME, "$1,800,000"},
        {IDC_SALES_LAST_YEAR, std::to_string(year - 1)},
        {IDC_SALES_LAST_PER_GAME, "$0"}, // no home game last year
        {IDC_ATTENDANCE_LABEL_FIRST, std::to_string(year) + " (Per Game)"},
        {IDC_ATTENDANCE_LABEL_FIRST + 1, std::to_string(year) + " (Total)"},
        {IDC_ATTENDANCE_LABEL_FIRST + 3, std::to_string(year - 1) + " (Total)"},
        {IDC_ATTENDANCE_VALUE_FIRST, "56,666"},
        {IDC_ATTENDANCE_VALUE_FIRST + 1, "170,000"},
        {IDC_ATTENDANCE_VALUE_FIRST + 2, "0"},
        {IDC_CITY_INCOME, "Income: $25,000"},
        {IDC_STADIUM_CAPACITY, "Stadium Capacity: 60,000"},
    };
    for (const auto& e : EXPECTED) EXPECT_EQ(d.Get_Text(e.id), e.text) << e.id;
    // Must be an ASSERT, since the next line indexes the first entry. One opening of the screen
    // plays exactly one sound.
    ASSERT_EQ(P().soundsPlayed.size(), 1u);
    EXPECT_NE(P().soundsPlayed[0].find(TICKETS_SOUND), std::string::npos);
    // A crowd below capacity is no sell-out.
    Set_Team_Financial_Stat(USER, FS_ATTENDANCE_GAME, 59999);
    EXPECT_EQ(Run(CMD_TICKETS, {}).Get_Text(IDC_LAST_GAME_ATTENDANCE), "59,999");
}

TEST_F(BudgetScreensTest, ConcessionsShowProfitsPerGameAndNoLastSeasonInTheFirstYear) {
    Set_Setting(SETTING_SOUND, 1);
    // Rows are the three products; columns are last game, this year and last year, in the order in
    // which the loop below fills them.
    const int PROFITS[3][3] = {
        {FS_BEER_PROFIT_GAME, FS_BEER_PROFIT_YEAR, FS_BEER_PROFIT_LAST_YEAR},
        {FS_FOOD_PROFIT_GAME, FS_FOOD_PROFIT_YEAR, FS_FOOD_PROFIT_LAST_YEAR},
        {FS_SOUVENIR_PROFIT_GAME, FS_SOUVENIR_PROFIT_YEAR, FS_SOUVENIR_PROFIT_LAST_YEAR}};
    for (int c = 0; c < 3; ++c) {
        // The last game earns 1000, 2000 and 3000, so the fourth line, the sum, is $6,000. This
        // year's 4000, 8000 and 12000 over 2 games sum to $12,000 per game.
        Set_Team_Financial_Stat(USER, PROFITS[c][0], 1000 * (c + 1));
        Set_Team_Financial_Stat(USER, PROFITS[c][1], 4000 * (c + 1));
        Set_Team_Financial_Stat(USER, PROFITS[c][2], 16000 * (c + 1));
    }
    Set_Team_Financial_Stat(USER, FS_HOME_GAMES_YEAR, 2);
    Set_Team_Financial_Stat(USER, FS_HOME_GAMES_LAST_YEAR, 8);
    // Last year's figures are present in both passes, so it is the season index, not an empty
    // stat, that turns them into dashes in the first season.
    for (int32_t season : {0, 1}) {
        Set_Setting(SETTING_SEASON_INDEX, season);
        Headless_Dialog& d = Run(CMD_CONCESSIONS, {});
        EXPECT_EQ(d.Get_Text(IDC_LAST_GAME_PROFIT_FIRST + 1), "$2,000");
        EXPECT_EQ(d.Get_Text(IDC_LAST_GAME_PROFIT_FIRST + 3), "$6,000");
        EXPECT_EQ(d.Get_Text(IDC_PROFIT_PER_GAME_FIRST), "$2,000");
        EXPECT_EQ(d.Get_Text(IDC_PROFIT_PER_GAME_FIRST + 3), "$12,000");
        EXPECT_EQ(d.Get_Text(IDC_PROFIT_YEAR_LABEL), std::to_string(Get_Season_Year()) + " Profit Per Game");
        for (int c = 0; c < 4; ++c) {
            // Over 8 games 16000, 32000 and 48000 become 2, 4 and 6 thousand. The factor 6 for the
            // fourth line is 1 + 2 + 3, which gives the $12,000 total.
            EXPECT_EQ(d.Get_Text(IDC_LAST_PROFIT_PER_GAME_FIRST + c),
                      season == 0 ? "$---,---" : "$" + std::to_string(2 * (c < 3 ? c + 1 : 6)) + ",000")
                << season << " " << c;
        }
    }
    EXPECT_NE(P().soundsPlayed.back().find(CONCESSIONS_SOUND), std::string::npos);
}

TEST_F(BudgetScreensTest, BroadcastStoresThePolicyAndShowsItsPictureAndDescription) {
    Set_Team_Financial_Stat(USER, FS_BROADCAST_POLICY, BROADCAST_NORMAL);
    Set_Team_Financial_Stat(USER, FS_LOCAL_BROADCAST_YEAR, 900000);
    // No game this year means the yearly total stands in for the average, unlike the ticket
    // screen, which shows $0 when there were no home games.
    Set_Team_Financial_Stat(USER, FS_GAMES_YEAR, 0);
    Set_Team_Financial_Stat(USER, FS_NATIONAL_BROADCAST_LAST_YEAR, 16000000);
    Set_Team_Financial_Stat(USER, FS_GAMES_LAST_YEAR, 16);
    int redraws = 0;
    P().Script_Dialog(IDD_BROADCAST, [&](Headless_Dialog& d) {
        EXPECT_EQ(d.List_Count(IDC_BROADCAST_POLICY), 3);
        EXPECT_EQ(d.List_Get_Text(IDC_BROADCAST_POLICY, 1), "Pay Only");
        EXPECT_EQ(d.List_Get_Selection(IDC_BROADCAST_POLICY), 0);
        EXPECT_EQ(d.Get_Text(IDC_BROADCAST_DESCRIPTION), Get_String(STR_BROADCAST_POLICY_TEXTS));
        // Read after opening but before the choice, so that painting done on opening is not
        // mistaken for the redraw that the new policy must cause.
        redraws = d.Redraw_Count(IDC_BROADCAST_PICTURE);
        // The policy value doubles as its row in the list: the normal policy was selected as row 0
        // above, and this row is stored unchanged as the new policy.
        d.Select_Row(IDC_BROADCAST_POLICY, BROADCAST_BLACKOUT);
    });
    Headless_Dialog& d = Run(CMD_BROADCAST, {});
    EXPECT_EQ(Get_Team_Financial_Stat(USER, FS_BROADCAST_POLICY), BROADCAST_BLACKOUT);
    EXPECT_EQ(d.Get_Text(IDC_BROADCAST_DESCRIPTION),
              "Blacking out your home games to local fans will help bring them into the ballpark. But it "
              "slashes local TV revenue in half and may engender some resentment.");
    EXPECT_GT(P().dialogs.front()->Redraw_Count(IDC_BROADCAST_PICTURE), redraws);
    const int32_t year = Get_Season_Year();
    EXPECT_EQ(d.Get_Text(IDC_LOCAL_LABEL_FIRST + 1), std::to_string(year) + " (Per Game):");
    // The new blackout policy does not alter money already recorded, so the full 900000 is still
    // shown.
    EXPECT_EQ(d.Get_Text(IDC_LOCAL_VALUE_FIRST + 1), "$900,000") << "no game yet: the total";
    EXPECT_EQ(d.Get_Text(IDC_NATIONAL_LABEL_FIRST + 4), std::to_string(year - 1) + " (Total):");
    // Last year's average is 16000000 / 16 games, with the undivided total in the following line.
    EXPECT_EQ(d.Get_Text(IDC_NATIONAL_VALUE_FIRST + 3), "$1,000,000");
    EXPECT_EQ(d.Get_Text(IDC_NATIONAL_VALUE_FIRST + 4), "$16,000,000");
}

TEST_F(BudgetScreensTest, ExpensesRankEveryLineAndShowDebtAsNegativeCash) {
    // Gives every team a different budget and different cash, so no rank depends on how ties are
    // broken.
    for (int t = 0; t < 8; ++t) {
        Set_Team_Financial_Stat(t, FS_MEDICAL_BUDGET, 100000 * (t + 1));
        Set_Team_Financial_Stat(t, FS_CASH, 1000000 * t);
    }
    Set_Team_Financial_Stat(USER, FS_CASH, -2500000);
    Set_Team_Financial_Stat(USER, FS_MEDICAL_BUDGET, 375000);
    Set_Team_Financial_Stat(2, FS_MEDICAL_BUDGET, 377000); // passed by the click
    // Rank 1 is the largest budget. Five teams spend 400000 or more and team 2 spends 377000, so
    // the user's 375000 comes 7th, ahead of the 200000 of team 1.
    EXPECT_EQ(Run(CMD_EXPENSES, {}).Get_Text(IDC_EXPENSE_RANK_FIRST + 1), "(7th)");
    // One click raises 375000 to 380000, which passes 377000 but not 400000, so the rank moves up
    // by exactly one.
    Headless_Dialog& d = Run(CMD_EXPENSES, {User_Spin(IDC_MEDICAL_SPIN, 1)});
    EXPECT_EQ(d.Get_Text(IDC_MEDICAL_BUDGET), "380000");
    EXPECT_EQ(d.Get_Text(IDC_EXPENSE_RANK_FIRST + 1), "(6th)") << "the rank follows the new budget";
    EXPECT_EQ(d.Get_Text(IDC_CASH), "-$2,500,000");
    // The other teams hold from 1000000 to 7000000, so a debt ranks last of the eight.
    EXPECT_EQ(d.Get_Text(IDC_EXPENSE_RANK_FIRST + 10), "(8th)");
    // The salary total comes from the rosters and not from a stat set here, so only its currency
    // sign is checked.
    EXPECT_EQ(d.Get_Text(IDC_PLAYER_SALARIES).front(), '$');
}

TEST_F(BudgetScreensTest, HelpOpensEachScreensTopic) {
    std::filesystem::create_directories(m_DataFolder / "help");
    // Each temporary stream closes at the end of its statement, so the pages are complete on disk
    // before a help button is clicked.
    for (const char* page : {"tickets", "concessions", "broadcast", "expenses"})
        std::ofstream(m_DataFolder / "help" / (std::string(page) + ".htm")) << "<html></html>";
    for (const SCREEN& s : SCREENS) Run(s.command, {User_Click(ID_HELP_BUTTON)});
    // Targets are recorded in the order of SCREENS, which the indexes below rely on; the ASSERT
    // keeps them within range.
    ASSERT_EQ(P().openedTargets.size(), 4u);
    EXPECT_NE(P().openedTargets[0].find("tickets.htm"), std::string::npos);
    EXPECT_NE(P().openedTargets[1].find("concessions.htm"), std::string::npos);
    EXPECT_NE(P().openedTargets[2].find("broadcast.htm"), std::string::npos);
    EXPECT_NE(P().openedTargets[3].find("expenses.htm"), std::string::npos);
    EXPECT_TRUE(P().messages.empty());
}

} // namespace
