/*
 * Drives the contract offer dialog through a headless platform and checks what it draws, which
 * buttons it enables and what it leaves in the player's record and the team's cash. A test first
 * queues a script for the dialog, then calls Offer_Contract, which opens the dialog and runs that
 * script. Offer_Contract returns ID_OK after an accepted offer and 0 otherwise. The dialog's
 * levers edit the free agent's own record, so a test that opens a second offer on the same terms
 * has to reset them first.
 */
#include "../lifecycle/career_fixture.h"
#include "database/league_structure.h"
#include "franchise/contract_screens.h"
#include "lifecycle/contract_offer.h"
#include "news/scouting_report.h"
#include "resources/dialog_numbers.h"

#include <string>

namespace {

// A free agent punter worth 2000 at 25 in week 3 of the season: he asks for
// $2,580,000 and a bonus of $1,200,000 over 5 years. Team 1 is the user's.
class ContractOfferScreenTest : public CareerTest {
  protected:
    // The punter must be in place before the index is rebuilt and his terms are worked out. The
    // quarterback in slot 1 gives the scouting report a next player and the title test a free
    // agent without a bonus. Cash is in dollars, while bonuses, salaries and payrolls are in
    // thousands.
    void SetUp() override {
        CareerTest::SetUp();
        Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
        Set_Week(3);
        ASSERT_TRUE(Add_Punter_Worth(FREE_AGENTS, 0, 2000, 25));
        Set_Vital_Stat(FREE_AGENTS, 0, VS_EXPERIENCE, 3);
        Add_Player(FREE_AGENTS, 1, POS_QB);
        Rebuild_Player_Index();
        Refresh_Asking_Terms(FREE_AGENTS, 0);
        Set_Cash(1, 5000000);
    }
    // What the terms panel and the player panel draw.
    static std::string Panel_Text(Headless_Dialog& d, int32_t panel) {
        // A bar closes each drawn text, so the expected strings also show where one draw call ends
        // and the next begins.
        std::string text;
        for (const DRAW_CALL& c : d.Draw_Control(panel)) {
            if (c.kind == DRAW_TEXT) text += c.text + "|";
        }
        return text;
    }
    // Reads the punter's record directly, so a script can see a lever's effect while the dialog is
    // still open.
    static int32_t Vital(int index) { return Get_Vital_Stat(FREE_AGENTS, 0, index); }
};

// The payroll impact is the salary plus a year's share of the bonus: 2,270 + 1,200 / 6 = 2,470.
// The room shown already counts this contract: a cap of 71,100 less a payroll of 50,000 less 2,470
// is 18,630.
TEST_F(ContractOfferScreenTest, TheOfferOpensAYearLongerWithBothPanels) {
    std::string terms;
    std::string player;
    std::string caption;
    bool levers[5] = {};
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [&](Headless_Dialog& d) {
        caption = d.Caption();
        terms = Panel_Text(d, IDC_OFFER_TERMS);
        player = Panel_Text(d, IDC_OFFER_PLAYER);
        const int32_t buttons[] = {IDC_OFFER_FEWER_YEARS, IDC_OFFER_MORE_YEARS, IDC_OFFER_SMALLER_BONUS,
                                   IDC_OFFER_BIGGER_BONUS, IDC_OFFER_ACCEPT};
        for (int i = 0; i < 5; ++i) levers[i] = d.Is_Enabled(buttons[i]);
    });
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, 1), 0) << "closed without accepting";
    EXPECT_EQ(caption, "Free Agent");
    // Six years: 2580 x 1.03 = 2657, less the bonus grown to 2369 over 6 years.
    EXPECT_EQ(terms, "Punter (Age 25)\nSix Year Contract\n(Through 2008)\nSalary: $2,270,000\n"
                     "Signing Bonus: $1,200,000\nPayroll Impact: $2,470,000|"
                     "Room Under Salary Cap:\n$18,630,000\nTeam Cash: $5,000,000|");
    EXPECT_EQ(player.rfind("Test Player", 0), 0u) << player;
    EXPECT_NE(player.find("FG Accuracy: "), std::string::npos) << player;
    // Same order as the buttons array. Only the smaller bonus is disabled, because the offer opens
    // at the 1,200 he asks for and cannot go below it.
    const bool expected[5] = {true, true, false, true, true};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(levers[i], expected[i]) << i;
    EXPECT_EQ(Cash(1), 5000000);
}

TEST_F(ContractOfferScreenTest, TheLeversMoveTheContractAndTheirButtonsFollow) {
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [](Headless_Dialog& d) {
        EXPECT_TRUE(d.Click(IDC_OFFER_MORE_YEARS));
        EXPECT_EQ(Vital(VS_CONTRACT_YEARS), 7);
        EXPECT_EQ(Vital(VS_CONTRACT_LENGTH), 7);
        EXPECT_FALSE(d.Is_Enabled(IDC_OFFER_MORE_YEARS));
        // Taken after the year is added, so the comparison below shows the effect of the bonus
        // alone.
        const int32_t salary = Vital(VS_SALARY);
        EXPECT_TRUE(d.Click(IDC_OFFER_BIGGER_BONUS));
        EXPECT_EQ(Vital(VS_BONUS), 1300);
        EXPECT_LT(Vital(VS_SALARY), salary) << "a bigger bonus buys a smaller salary";
        EXPECT_TRUE(d.Is_Enabled(IDC_OFFER_SMALLER_BONUS));
        EXPECT_TRUE(d.Click(IDC_OFFER_SMALLER_BONUS));
        EXPECT_EQ(Vital(VS_BONUS), 1200);
        EXPECT_FALSE(d.Is_Enabled(IDC_OFFER_SMALLER_BONUS));
        // The contract stands at seven years here, so six clicks bring it down to one, the
        // shortest.
        for (int i = 0; i < 6; ++i) d.Click(IDC_OFFER_FEWER_YEARS);
        EXPECT_EQ(Vital(VS_CONTRACT_YEARS), 1);
        EXPECT_FALSE(d.Is_Enabled(IDC_OFFER_FEWER_YEARS));
        // The terms panel shows what the record now holds.
        const std::string terms = Panel_Text(d, IDC_OFFER_TERMS);
        EXPECT_NE(terms.find("One Year Contract"), std::string::npos) << terms;
        d.Cancel();
        EXPECT_EQ(d.Result(), 0);
    });
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, 1), 0);
}

TEST_F(ContractOfferScreenTest, AcceptIsRefusedOverTheCapAndChargesTheBonusOnce) {
    // 70,000 of payroll leaves 1,100 under the cap: his 2,470 break it by 1,370.
    s_Payroll[1] = 70000;
    bool bStillOpen = false;
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [&bStillOpen](Headless_Dialog& d) {
        // The click itself succeeds because the button is enabled; the refusal shows in the
        // message and in the dialog staying open.
        EXPECT_TRUE(d.Click(IDC_OFFER_ACCEPT));
        bStillOpen = !d.Ended();
    });
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, 1), 0);
    EXPECT_TRUE(bStillOpen);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Salary Cap");
    EXPECT_EQ(Test_Platform().messages[0].text, "That contract would violate the salary cap by $1,370,000");
    EXPECT_EQ(Cash(1), 5000000);

    // The offer changed his record; he asks his terms again.
    Refresh_Asking_Terms(FREE_AGENTS, 0);
    s_Payroll[1] = 50000;
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, {User_Click(IDC_OFFER_ACCEPT)});
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, 1), ID_OK);
    // The bonus of 1,200 thousand comes off a balance in dollars and leaves 3,800,000, which also
    // shows that the refused offer charged nothing.
    EXPECT_EQ(Cash(1), 5000000 - 1200000);
    EXPECT_EQ(Vital(VS_CONTRACT_YEARS), 6);
    EXPECT_EQ(Vital(VS_BONUS), 1200);
}

TEST_F(ContractOfferScreenTest, WithoutCashForTheBonusNothingCanBeAccepted) {
    // One dollar short of the $1,200,000 bonus, the nearest balance that must block the offer.
    Set_Cash(1, 1199999);
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [](Headless_Dialog& d) {
        EXPECT_FALSE(d.Is_Enabled(IDC_OFFER_ACCEPT));
        EXPECT_FALSE(d.Is_Enabled(IDC_OFFER_BIGGER_BONUS));
        EXPECT_FALSE(d.Click(IDC_OFFER_ACCEPT));
        const std::string terms = Panel_Text(d, IDC_OFFER_TERMS);
        EXPECT_NE(terms.find("Team Cash: $1,199,999"), std::string::npos) << terms;
    });
    EXPECT_EQ(Offer_Contract(FREE_AGENTS, 0, 1), 0);
    // A negative balance is shown as a debt, without its minus sign.
    Set_Cash(1, -250);
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [](Headless_Dialog& d) {
        const std::string terms = Panel_Text(d, IDC_OFFER_TERMS);
        EXPECT_NE(terms.find("Team Debt: $250"), std::string::npos) << terms;
    });
    Offer_Contract(FREE_AGENTS, 0, 1);
}

TEST_F(ContractOfferScreenTest, TitleAndLengthFollowTheTeamAndTheSeason) {
    Add_Player(0, 0, POS_QB);
    Add_Player(COLLEGE_POOL_FIRST, 0, POS_QB);
    Set_Cash(0, 5000000);
    struct CASE {
        int nTeam;
        bool bSeasonOver;
        const char* caption;
        const char* length;
    };
    // Every record starts at three years. During the season the offer adds one and reads four;
    // once the season is over it stays at three, and only a team's own player is then offered an
    // extension.
    const CASE cases[] = {
        {0, false, "City Team0", "Four Year Contract"},
        {0, true, "City Team0", "Three Year Extension"},
        {FREE_AGENTS, true, "Free Agent", "Three Year Contract"},
        {COLLEGE_POOL_FIRST, false, "Eighth Round Draft Pick", "Four Year Contract"},
    };
    for (const CASE& c : cases) {
        // Both the week and the playoff entry are written on every pass, because the last case is
        // in mid-season again after two that are not.
        Set_Week(c.bSeasonOver ? 20 : 3);
        Set_Playoff_Team(30, c.bSeasonOver ? 2 : NO_TEAM);
        // Free agent slot 0 is the punter with his bonus, which would fail the $0 check below, so
        // the quarterback in slot 1 is used.
        const int nPlayer = c.nTeam == FREE_AGENTS ? 1 : 0;
        // Reset on each pass, since opening an offer changes the record and team 0's player is
        // used twice.
        Set_Vital_Stat(c.nTeam, nPlayer, VS_CONTRACT_YEARS, 3);
        std::string caption;
        std::string terms;
        Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [&](Headless_Dialog& d) {
            caption = d.Caption();
            terms = Panel_Text(d, IDC_OFFER_TERMS);
        });
        Offer_Contract(c.nTeam, nPlayer, 0);
        EXPECT_EQ(caption, c.caption);
        EXPECT_NE(terms.find(c.length), std::string::npos) << terms;
        if (c.nTeam != COLLEGE_POOL_FIRST) {
            EXPECT_NE(terms.find("Signing Bonus: $0\n"), std::string::npos) << "no bonus: " << terms;
        }
    }
}

TEST_F(ContractOfferScreenTest, ScoutingShowsTheReportWithoutItsActionAndKeepsThePlayer) {
    // Starts as true so that the check below fails if the report never opens.
    bool bActionEnabled = true;
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, {User_Click(IDC_OFFER_SCOUTING)});
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, [&bActionEnabled](Headless_Dialog& d) {
        bActionEnabled = d.Is_Enabled(IDC_REPORT_ACTION);
        // Next moves the viewed slot from the punter to the quarterback in slot 1. The checks
        // after the offer expect the view to be back on the punter.
        EXPECT_TRUE(d.Click(IDC_REPORT_NEXT));
        EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 1);
    });
    Offer_Contract(FREE_AGENTS, 0, 1);
    ASSERT_EQ(Test_Platform().dialogs.size(), 2u);
    EXPECT_EQ(Test_Platform().dialogs[1]->Dialog_Id(), IDD_SCOUTING_REPORT);
    EXPECT_FALSE(bActionEnabled) << "a Go Get from the report would sign another player under the offer";
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), FREE_AGENTS);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 0);
}

} // namespace
