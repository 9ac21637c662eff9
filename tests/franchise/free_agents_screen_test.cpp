/*
 * Drives the free agent screen on a headless platform and checks what it lists, sorts, signs and
 * refuses. The fixture gives one human team 40 players and fills a pool of three; each test then
 * runs the screen through Open and looks at the closed dialog, the recorded messages or the player
 * records. A dialog that the screen opens in turn, such as the contract offer, has to be scripted
 * before Open is called. Opening the screen sorts the pool records themselves, so slots from the
 * setup no longer hold and the punter is followed by his id or name.
 */
#include "../lifecycle/career_fixture.h"
#include "base/text_format.h"
#include "franchise/contract_screens.h"
#include "lifecycle/contract_offer.h"
#include "news/scouting_report.h"
#include "resources/dialog_numbers.h"
#include "ui/navigation.h"
#include "ui/tall_windows.h"

#include <string>
#include <vector>

namespace {

// The user's team 1 of 40 players in week 3, and a pool of three: a cheap
// linebacker, a quarterback and a punter worth 2000 who asks the most.
class FreeAgentsScreenTest : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        // A height remembered from an earlier test would spoil the window test, which needs a
        // first opening.
        Forget_Tall_Screen_Heights();
        Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
        Set_Setting(SETTING_SHOWN_TEAM, 1);
        Set_Week(3);
        for (int s = 0; s < 40; ++s) Add_Player(1, s, s < 20 ? POS_QB : POS_LB);
        Add_Player(FREE_AGENTS, 0, POS_LB, 30);
        Add_Player(FREE_AGENTS, 1, POS_QB, 30);
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // punter.
        ASSERT_TRUE(Add_Punter_Worth(FREE_AGENTS, 2, 2000, 25));
        Set_Vital_Stat(FREE_AGENTS, 2, VS_EXPERIENCE, 3);
        Set_Last_Name(FREE_AGENTS, 2, "Kicks");
        Set_Cash(1, 5000000);
        // In thousands: 50000 leaves the $21,100,000 of room that the first test expects, which
        // puts the cap at 71100.
        s_Payroll[1] = 50000;
        Rebuild_Player_Index();
        m_PunterId = Get_Vital_Stat(FREE_AGENTS, 2, VS_ID);
    }
    static std::vector<std::string> Rows(const Headless_Dialog& d) {
        std::vector<std::string> rows;
        for (int r = 0; r < d.List_Count(IDC_FREE_AGENT_LIST); ++r)
            rows.push_back(d.List_Get_Text(IDC_FREE_AGENT_LIST, r));
        return rows;
    }
    // Opens the screen with the script; the screen as it closed.
    static Headless_Dialog& Open(std::function<void(Headless_Dialog&)> script) {
        Test_Platform().Script_Dialog(IDD_FREE_AGENTS, std::move(script));
        Do_Dialog_Simple(IDD_FREE_AGENTS);
        // Searched from the newest back, because dialogs opened from this screen and earlier
        // openings are recorded too. The platform owns the dialog returned, so read it before
        // calling Clear.
        for (auto d = Test_Platform().dialogs.rbegin(); d != Test_Platform().dialogs.rend(); ++d) {
            if ((*d)->Dialog_Id() == IDD_FREE_AGENTS) return **d;
        }
        // ASSERT macros need a function returning void, so the failure is added by hand and some
        // dialog is still returned.
        ADD_FAILURE() << "no Free Agents screen";
        return *Test_Platform().dialogs.back();
    }
    // Where the punter is now: his team, or NO_TEAM.
    int Punter_Team() const {
        int8_t place[2];
        // While he is in the pool this gives FREE_AGENTS, so NO_TEAM means that his id was not
        // found at all.
        return Find_Player_ID(place, m_PunterId) ? place[0] : NO_TEAM;
    }
    // Matches the last name given in SetUp; LIST_NONE when no row has it.
    int Punter_Row(const Headless_Dialog& d) const {
        for (int r = 0; r < d.List_Count(IDC_FREE_AGENT_LIST); ++r) {
            if (d.List_Get_Text(IDC_FREE_AGENT_LIST, r).find("Kicks") != std::string::npos) return r;
        }
        return LIST_NONE;
    }
    // His player id, which stays the same when sorting or signing moves him to another slot or
    // team.
    int32_t m_PunterId = 0;
};

TEST_F(FreeAgentsScreenTest, TheListShowsThePoolWithItsAskingTerms) {
    Headless_Dialog& d = Open([](Headless_Dialog&) {});
    EXPECT_EQ(d.Caption(), "Free Agents");
    EXPECT_EQ(d.Tab_Stops(IDC_FREE_AGENT_LIST), (std::vector<int16_t>{92, 122, 140}));
    const std::vector<std::string> rows = Rows(d);
    ASSERT_EQ(rows.size(), 3u);
    // Highest salary first: the punter asks $2,580,000 less his bonus spread over 5 years.
    const int32_t salary = Get_Vital_Stat(FREE_AGENTS, 0, VS_SALARY);
    // He was added in slot 2; the sort by cost on opening has brought him to slot 0.
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_ID), m_PunterId);
    // In thousands: 1200 over 5 years is 240 a year, the part taken off his salary.
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_BONUS), 1200);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_CONTRACT_YEARS), 5);
    char money[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(salary, money);
    EXPECT_EQ(rows[0], std::string("Test Kicks\t    P\t25\t") + money);
    // The text is compared from the first tab on, leaving the linebacker's name out of the check.
    EXPECT_EQ(rows[1].substr(rows[1].find('\t')), "\t   LB\t30\t$225,000");
    EXPECT_EQ(d.List_Get_Selection(IDC_FREE_AGENT_LIST), 0);
    EXPECT_TRUE(d.Is_Enabled(IDC_FREE_AGENT_SIGN));
    EXPECT_EQ(d.Get_Check(IDC_FREE_AGENT_BY_COST), 1);
    EXPECT_EQ(d.Get_Text(IDC_FREE_AGENT_ROSTER),
              "The City Team1 have 40 roster players, out of a maximum of 80.");
    EXPECT_EQ(d.Get_Text(IDC_FREE_AGENT_CAP_ROOM), "Room Under Salary Cap: $21,100,000");
    // A payroll exactly at the cap leaves no room, and zero already takes the "Exceeding" wording.
    s_Payroll[1] = 71100;
    EXPECT_EQ(Open([](Headless_Dialog&) {}).Get_Text(IDC_FREE_AGENT_CAP_ROOM),
              "Exceeding Salary Cap by: $0,000");
}

TEST_F(FreeAgentsScreenTest, SortingByPositionPutsQuarterbacksFirst) {
    Headless_Dialog& d =
        Open([](Headless_Dialog& dialog) { EXPECT_TRUE(dialog.Click(IDC_FREE_AGENT_BY_POSITION)); });
    EXPECT_EQ(Get_Setting(SETTING_FREE_AGENTS_BY_POSITION), 1);
    // The slots are checked as well as the buttons, because the sort reorders the pool and not
    // just the rows shown.
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_POSITION), POS_QB);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 1, VS_POSITION), POS_LB);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 2, VS_POSITION), POS_P);
    EXPECT_EQ(d.Get_Check(IDC_FREE_AGENT_BY_POSITION), 1);
    EXPECT_EQ(d.Get_Check(IDC_FREE_AGENT_BY_COST), 0);
    // The selected punter stays selected in his new row.
    EXPECT_EQ(d.List_Get_Selection(IDC_FREE_AGENT_LIST), 2);
    // The setting is still 1 from the opening before; this click must set it back to 0 and return
    // the punter to the top.
    Open([](Headless_Dialog& dialog) { EXPECT_TRUE(dialog.Click(IDC_FREE_AGENT_BY_COST)); });
    EXPECT_EQ(Get_Setting(SETTING_FREE_AGENTS_BY_POSITION), 0);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_ID), m_PunterId);
}

TEST_F(FreeAgentsScreenTest, TheRememberedFreeAgentIsSelected) {
    Set_Setting(SETTING_VIEW_TEAM, FREE_AGENTS);
    Set_Setting(SETTING_VIEW_SLOT, 2); // the punter, before the pool is sorted
    Headless_Dialog& d = Open([](Headless_Dialog&) {});
    EXPECT_EQ(d.List_Get_Selection(IDC_FREE_AGENT_LIST), Punter_Row(d));
    // The sort moves him from slot 2 to row 0, so a selection that kept the slot number would land
    // on another player.
    EXPECT_EQ(Punter_Row(d), 0);
}

TEST_F(FreeAgentsScreenTest, AnEmptyPoolGivesNothingToSignOrScout) {
    // From the last slot down, so that a removal cannot disturb the slots still to be emptied.
    for (int s = 2; s >= 0; --s) Remove_Player(FREE_AGENTS, s);
    Headless_Dialog& d = Open([](Headless_Dialog&) {});
    EXPECT_EQ(d.List_Count(IDC_FREE_AGENT_LIST), 0);
    EXPECT_FALSE(d.Is_Enabled(IDC_FREE_AGENT_SIGN));
    EXPECT_FALSE(d.Is_Enabled(IDC_FREE_AGENT_SCOUTING));
}

TEST_F(FreeAgentsScreenTest, SigningMovesHimToTheRosterAndPaysHisBonus) {
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, {User_Click(IDC_OFFER_ACCEPT)});
    Headless_Dialog& d = Open([this](Headless_Dialog& dialog) {
        EXPECT_TRUE(dialog.Select_Row(IDC_FREE_AGENT_LIST, Punter_Row(dialog)));
        EXPECT_TRUE(dialog.Click(IDC_FREE_AGENT_SIGN));
    });
    EXPECT_EQ(Punter_Team(), 1);
    // Cash is in dollars but the bonus in thousands: 1200 costs him $1,200,000 and leaves
    // $3,800,000.
    EXPECT_EQ(Cash(1), 5000000 - 1200000);
    EXPECT_EQ(Count_Players(1), 41);
    // The dialog is read as it closed, so the list and the roster line must have been refreshed
    // while the screen was still open.
    EXPECT_EQ(Rows(d).size(), 2u);
    EXPECT_EQ(Punter_Row(d), LIST_NONE);
    EXPECT_EQ(d.Get_Text(IDC_FREE_AGENT_ROSTER),
              "The City Team1 have 41 roster players, out of a maximum of 80.");
    EXPECT_TRUE(Test_Platform().messages.empty());
}

TEST_F(FreeAgentsScreenTest, OverTheCapTheOfferStaysOpenAndEscapeKeepsHimInThePool) {
    // Leaves 1100 under the cap of 71100, too little for the punter's contract.
    s_Payroll[1] = 70000;
    std::vector<int32_t> terms;
    bool bOpen = false;
    Test_Platform().Script_Dialog(IDD_CONTRACT_OFFER, [&bOpen](Headless_Dialog& offer) {
        EXPECT_TRUE(offer.Click(IDC_OFFER_ACCEPT));
        // Noted between Accept and Cancel, as this is the only moment that tells a refused offer
        // from one that closed.
        bOpen = !offer.Ended();
        offer.Cancel();
    });
    Headless_Dialog& d = Open([&terms, this](Headless_Dialog& dialog) {
        // Read inside the script, when the pool is already sorted and slot 0 holds the punter. The
        // same four values are read again after the offer is cancelled.
        for (int v : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS})
            terms.push_back(Get_Vital_Stat(FREE_AGENTS, 0, v));
        EXPECT_TRUE(dialog.Select_Row(IDC_FREE_AGENT_LIST, Punter_Row(dialog)));
        EXPECT_TRUE(dialog.Click(IDC_FREE_AGENT_SIGN));
    });
    EXPECT_TRUE(bOpen);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Salary Cap");
    // A search limited to position 0 tests only how the text begins; the amount is left open apart
    // from its ending in whole thousands.
    EXPECT_EQ(Test_Platform().messages[0].text.rfind("That contract would violate the salary cap by $", 0),
              0u);
    EXPECT_EQ(Test_Platform().messages[0].text.substr(Test_Platform().messages[0].text.size() - 4), ",000");
    EXPECT_EQ(Punter_Team(), FREE_AGENTS);
    EXPECT_EQ(Cash(1), 5000000);
    std::vector<int32_t> after;
    for (int v : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS})
        after.push_back(Get_Vital_Stat(FREE_AGENTS, 0, v));
    EXPECT_EQ(after, terms) << "his asking terms as they were";
    EXPECT_EQ(d.List_Get_Selection(IDC_FREE_AGENT_LIST), Punter_Row(d));
}

TEST_F(FreeAgentsScreenTest, RefusalsOpenNoNegotiation) {
    // One attempt to sign: the state of the league and team, and the title of the refusal
    // expected.
    struct CASE {
        int32_t week;
        int32_t cash;
        int players;
        bool bCommissioner;
        const char* title; // nullptr: the negotiation opens
    };
    // The cases sit on both sides of each limit: week 11 passes and 12 does not, unless the
    // commissioner signs; cash of 0 passes and -1 does not. The full roster comes last because
    // players are added and never removed between cases.
    const CASE cases[] = {
        {11, 5000000, 40, false, nullptr}, {12, 5000000, 40, false, "Trading Deadline"},
        {12, 5000000, 40, true, nullptr},  {3, -1, 40, false, "Debt"},
        {3, 0, 40, false, nullptr},        {3, 5000000, PLAYERS_PER_TEAM, false, "Too Many Players"},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week << ", cash " << c.cash << ", " << c.players);
        // Drops the dialogs and messages of the case before; otherwise the offer opened in the
        // first case would count in the later ones.
        Test_Platform().Clear();
        Set_Week(c.week);
        Set_Cash(1, c.cash);
        Set_Setting(SETTING_COMMISSIONER, c.bCommissioner ? 1 : 0);
        for (int s = Count_Players(1); s < c.players; ++s) Add_Player(1, s, POS_LB);
        Open([](Headless_Dialog& dialog) { EXPECT_TRUE(dialog.Click(IDC_FREE_AGENT_SIGN)); });
        bool bOffered = false;
        for (auto& d : Test_Platform().dialogs) bOffered = bOffered || d->Dialog_Id() == IDD_CONTRACT_OFFER;
        EXPECT_EQ(bOffered, c.title == nullptr);
        if (c.title) {
            ASSERT_EQ(Test_Platform().messages.size(), 1u);
            EXPECT_EQ(Test_Platform().messages[0].title, c.title);
        }
        // Holds for the cases that open the offer too: it has no script to accept it, so nobody is
        // signed and no bonus is paid.
        EXPECT_EQ(Cash(1), c.cash);
        EXPECT_EQ(Punter_Team(), FREE_AGENTS);
    }
}

TEST_F(FreeAgentsScreenTest, ADoubleClickShowsTheReportWithoutItsAction) {
    // Both start at values that fail the checks below, so the test also fails if the report never
    // opens.
    bool bAction = true;
    int32_t shownId = 0;
    Test_Platform().Script_Dialog(IDD_SCOUTING_REPORT, [&](Headless_Dialog& report) {
        bAction = report.Is_Enabled(IDC_REPORT_ACTION);
        // Read while the report is open, to show that the view settings point to the player of the
        // row clicked.
        shownId = Get_Vital_Stat(Get_Setting(SETTING_VIEW_TEAM), Get_Setting(SETTING_VIEW_SLOT), VS_ID);
    });
    Open([](Headless_Dialog& dialog) { EXPECT_TRUE(dialog.Double_Click_Row(IDC_FREE_AGENT_LIST, 0)); });
    EXPECT_EQ(shownId, m_PunterId);
    EXPECT_FALSE(bAction);
}

TEST_F(FreeAgentsScreenTest, TwoHumanTeamsNameTheSigningTeam) {
    // With a second human team the caption has to say who signs; with one it is plain "Free
    // Agents".
    Team_Block(2).values[TEAM_CONTROL] = CONTROL_HUMAN;
    EXPECT_EQ(Open([](Headless_Dialog&) {}).Caption(), "Free Agents (Sign to City Team1)");
    // The commissioner signs for the team he views.
    Set_Setting(SETTING_COMMISSIONER, 1);
    // The active team is still 1, so the caption and roster line can name team 2 only through the
    // team shown.
    Set_Setting(SETTING_SHOWN_TEAM, 2);
    Headless_Dialog& d = Open([](Headless_Dialog&) {});
    EXPECT_EQ(d.Caption(), "Free Agents (Sign to City Team2)");
    EXPECT_EQ(d.Get_Text(IDC_FREE_AGENT_ROSTER),
              "The City Team2 have 0 roster players, out of a maximum of 80.");
}

TEST_F(FreeAgentsScreenTest, TheWindowGrowsTallerOnlyAndKeepsItsHeight) {
    // First opening: the main window's height.
    int32_t opened = 0;
    // The opening height is taken before the resize, since the dialog returned already has the new
    // one. The resize asks for a width of 900 as well, which must have no effect.
    Headless_Dialog& first = Open([&opened](Headless_Dialog& d) {
        opened = d.Client_Rect().Height();
        EXPECT_TRUE(d.Resize(900, 600));
    });
    const Rect template_ = first.Template_Client_Rect();
    EXPECT_EQ(opened, Test_Platform().windowRect.Height());
    EXPECT_GT(opened, template_.Height());
    EXPECT_EQ(first.Client_Rect().Width(), template_.Width()) << "never wider";
    EXPECT_EQ(first.Client_Rect().Height(), 600);
    // The growth is measured from the template. The list's bottom edge moves down by all of it,
    // and the controls in the loop below shift by the same amount without changing size.
    const int32_t grown = 600 - template_.Height();
    EXPECT_EQ(first.Control_Rect(IDC_FREE_AGENT_LIST).bottom,
              first.Template_Control_Rect(IDC_FREE_AGENT_LIST).bottom + grown);
    for (int32_t id :
         {ID_OK_BUTTON, ID_HELP_BUTTON, int32_t{IDC_FREE_AGENT_ROSTER}, int32_t{IDC_FREE_AGENT_CAP_ROOM}})
        EXPECT_EQ(first.Control_Rect(id), first.Template_Control_Rect(id).Moved(0, grown)) << id;
    // The Sign button does not follow the bottom edge; it keeps its place in the template.
    EXPECT_EQ(first.Control_Rect(IDC_FREE_AGENT_SIGN), first.Template_Control_Rect(IDC_FREE_AGENT_SIGN));
    // The next opening takes the height it was closed at.
    Test_Platform().Clear();
    Headless_Dialog& next = Open([](Headless_Dialog&) {});
    EXPECT_EQ(next.Client_Rect().Height(), 600);
    // The same shift as before: the kept height is applied to the template's layout and does not
    // add up from one opening to the next.
    EXPECT_EQ(next.Control_Rect(ID_OK_BUTTON), next.Template_Control_Rect(ID_OK_BUTTON).Moved(0, grown));
}

} // namespace
