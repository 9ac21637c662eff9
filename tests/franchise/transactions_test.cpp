/*
 * Checks when a human team may sign or trade for a player and what each outcome leaves behind. The
 * fixture puts team 1 under human control and a punter worth signing in the free-agent pool, and a
 * scripted function answers in place of the contract screen. A signing has to pass the deadline,
 * debt and roster checks before that function is called, and its result shows in the pool, the
 * roster and the cash. The answer is a static member shared by the tests, so a test that
 * negotiates sets it first.
 */
#include "../lifecycle/career_fixture.h"
#include "database/league_structure.h"
#include "game/transactions.h"
#include "lifecycle/contract_offer.h"
#include "managers/trades.h"

namespace {

class TransactionTest : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        // Active and shown team both start as team 1. A test that needs to tell the two settings
        // apart has to change one of them.
        Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
        Set_Setting(SETTING_SHOWN_TEAM, 1);
        for (int s = 0; s < 3; ++s) Add_Player(FREE_AGENTS, s, POS_LB);
        ASSERT_TRUE(Add_Punter_Worth(FREE_AGENTS, 1, 2000, 25));
        Set_Vital_Stat(FREE_AGENTS, 1, VS_EXPERIENCE, 3);
        // Slots 0 to 39 are filled without a gap, so the next player to join at the end lands in
        // slot 40.
        for (int s = 0; s < 40; ++s) Add_Player(1, s, s < 20 ? POS_QB : POS_LB);
        Set_Cash(1, 5000000);
        s_Payroll[1] = 40000;
        Set_Week(3);
        // The index and the asking terms are refreshed once the players, the payroll and the week
        // are in place, so both describe the finished league.
        Rebuild_Player_Index();
        Refresh_Free_Agent_Terms();
        // A signing moves the punter to another slot, so the tests follow him by this ID and not
        // by his place in the pool.
        m_Id = Get_Vital_Stat(FREE_AGENTS, 1, VS_ID);
        // The counter is static and would carry over from the test before. The answer is not reset
        // here.
        s_Offers = 0;
    }
    // The Contract Offer screen, answering as the test says and counting its openings.
    static inline int s_Offers = 0;
    static inline int s_Answer = ID_OK;
    // Adding a year before answering changes the contract even when the offer is then declined,
    // which lets a test see whether the old terms come back. A contract that is not accepted
    // counts as declined too.
    static int Scripted_Offer(int nTeam, int nPlayer, int nPayingTeam) {
        ++s_Offers;
        Offer_Contract_Years(nTeam, nPlayer, Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) + 1);
        if (s_Answer == ID_OK && !Accept_Contract(nTeam, nPlayer, nPayingTeam)) return 0;
        return s_Answer;
    }
    bool In_Pool() const {
        int8_t slot[2];
        // The slot is read only after the lookup succeeds; its first entry is the team and its
        // second the place on the roster.
        return Find_Player_ID(slot, m_Id) && slot[0] == FREE_AGENTS;
    }
    int32_t m_Id = 0;
};

TEST_F(TransactionTest, TradesAndSigningsCloseAtTheDeadlineUntilTheSeasonIsOver) {
    struct CASE {
        int32_t week;
        bool bChampion;
        bool bCommissioner;
        bool bOpen;
    };
    // Week 11 is the last open week and week 12 the first closed one. Week 19 opens for the
    // commissioner, and week 20 opens once there is a champion.
    const CASE cases[] = {
        {0, false, false, true},   {11, false, false, true}, {12, false, false, false},
        {19, false, false, false}, {19, false, true, true},  {20, true, false, true},
    };
    for (const CASE& c : cases) {
        Set_Week(c.week);
        // Entry 30 holds the champion. Writing NO_TEAM otherwise keeps one case's champion out of
        // the next.
        Set_Playoff_Team(30, c.bChampion ? 2 : NO_TEAM);
        Set_Setting(SETTING_COMMISSIONER, c.bCommissioner ? 1 : 0);
        EXPECT_EQ(Transaction_Window_Open(), c.bOpen) << "week " << c.week;
        // Clearing between the two calls means the single message counted below comes from
        // Check_Trading_Deadline in this case.
        Test_Platform().Clear();
        EXPECT_EQ(Check_Trading_Deadline(), c.bOpen) << "week " << c.week;
        if (!c.bOpen) {
            ASSERT_EQ(Test_Platform().messages.size(), 1u);
            EXPECT_EQ(Test_Platform().messages[0].title, "Trading Deadline");
            EXPECT_EQ(Test_Platform().messages[0].text, "No trades are allowed after week 12 of the season.");
        }
    }
}

TEST_F(TransactionTest, TheViewedTeamSignsInCommissionerMode) {
    EXPECT_EQ(Free_Agent_Signing_Team(), 1);
    Set_Setting(SETTING_SHOWN_TEAM, 2);
    EXPECT_EQ(Free_Agent_Signing_Team(), 1);
    Set_Setting(SETTING_COMMISSIONER, 1);
    EXPECT_EQ(Free_Agent_Signing_Team(), 2);
}

TEST_F(TransactionTest, ASignedFreeAgentJoinsTheTeamAndTheTeamPaysHisBonus) {
    Set_Contract_Offer_Function(Scripted_Offer);
    s_Answer = ID_OK;
    // The demand is read while he is still in pool slot 1, because the signing takes him out of
    // it.
    const int32_t bonus = Get_Bonus_Demand(FREE_AGENTS, 1);
    // With a bonus of 0 the cash check below would pass even if nothing had been paid.
    ASSERT_GT(bonus, 0);
    EXPECT_EQ(Sign_Free_Agent_For_User(1, 1), SIGNING_DONE);
    EXPECT_FALSE(In_Pool());
    int8_t slot[2];
    ASSERT_TRUE(Find_Player_ID(slot, m_Id));
    EXPECT_EQ(slot[0], 1);
    // A punter goes after the defense, here the last player.
    EXPECT_EQ(slot[1], 40);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 2);
    // Cash is in dollars and the bonus in thousands, so a bonus of 500 would leave 4500000.
    EXPECT_EQ(Cash(1), 5000000 - 1000 * bonus);
    // His asking terms plus the year the screen adds on opening.
    EXPECT_EQ(Get_Vital_Stat(1, 40, VS_CONTRACT_YEARS), 6);
}

TEST_F(TransactionTest, ADeclinedContractLeavesHimInThePoolWithHisTerms) {
    Set_Contract_Offer_Function(Scripted_Offer);
    s_Answer = 0;
    // This is a copy, not a reference, so it keeps the terms from before the screen raised the
    // contract years.
    PLAYER_RECORD before = Player_Record(FREE_AGENTS, 1);
    EXPECT_EQ(Sign_Free_Agent_For_User(1, 1), SIGNING_DECLINED);
    // One opening proves the years were raised, so equal terms below mean they were put back.
    EXPECT_EQ(s_Offers, 1);
    EXPECT_TRUE(In_Pool());
    for (int v : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS})
        EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 1, v), before.vital[v]) << v;
    EXPECT_EQ(Cash(1), 5000000);
}

TEST_F(TransactionTest, RefusalsComeBeforeTheNegotiationAndChangeNothing) {
    Set_Contract_Offer_Function(Scripted_Offer);
    s_Answer = ID_OK;
    struct CASE {
        int32_t week;
        int32_t cash;
        int players;
        SIGNING_RESULT result;
        const char* title;
    };
    const CASE cases[] = {
        {12, 5000000, 40, SIGNING_CLOSED, "Trading Deadline"},
        {11, -1, 40, SIGNING_IN_DEBT, "Debt"},
        {11, 5000000, PLAYERS_PER_TEAM, SIGNING_ROSTER_FULL, "Too Many Players"},
    };
    for (const CASE& c : cases) {
        Set_Week(c.week);
        Set_Cash(1, c.cash);
        // The loop only adds players, so the full roster has to be the last case. The first two
        // ask for the 40 already there and add none.
        for (int s = Count_Players(1); s < c.players; ++s) Add_Player(1, s, POS_LB);
        Test_Platform().Clear();
        EXPECT_EQ(Sign_Free_Agent_For_User(1, 1), c.result) << c.title;
        ASSERT_EQ(Test_Platform().messages.size(), 1u) << c.title;
        EXPECT_EQ(Test_Platform().messages[0].title, c.title);
        EXPECT_EQ(s_Offers, 0) << c.title;
        EXPECT_EQ(Cash(1), c.cash) << c.title;
        EXPECT_TRUE(In_Pool()) << c.title;
    }
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(FREE_AGENTS, 1, name);
    EXPECT_EQ(Test_Platform().messages[0].text,
              std::string("Your team is currently full. You must release a player "
                          "before you add ") +
                  name + ".");
    // Cash of exactly $0 is no debt.
    Set_Cash(1, 0);
    // Clearing the ID of the last player opens one place, so the signing gets past the roster
    // check and reaches the screen for the first time.
    Set_Vital_Stat(1, PLAYERS_PER_TEAM - 1, VS_ID, 0);
    s_Answer = 0;
    EXPECT_EQ(Sign_Free_Agent_For_User(1, 1), SIGNING_DECLINED);
    EXPECT_EQ(s_Offers, 1);
}

TEST_F(TransactionTest, TheReportOffersAnActionByWhoseThePlayerIs) {
    Add_Player(0, 0, POS_QB);
    Add_Player(HALL_OF_FAME, 0, POS_QB);
    Add_Player(COLLEGE_POOL_FIRST, 0, POS_QB);
    Rebuild_Player_Index();
    struct CASE {
        int nTeam;
        int nPlayer;
        PLAYER_ACTION action;
        bool bEnabled;
    };
    // The action is the same for these four players; the Hall of Fame and the college pool differ
    // only in having it disabled.
    const CASE cases[] = {
        {0, 0, ACTION_GO_GET, true},
        {FREE_AGENTS, 0, ACTION_GO_GET, true},
        {HALL_OF_FAME, 0, ACTION_GO_GET, false},
        {COLLEGE_POOL_FIRST, 0, ACTION_GO_GET, false},
    };
    for (const CASE& c : cases) {
        const PLAYER_ACTION_STATE state = Player_Action(c.nTeam, c.nPlayer);
        EXPECT_EQ(state.action, c.action) << c.nTeam;
        EXPECT_EQ(state.bEnabled, c.bEnabled) << c.nTeam;
    }
    // Commissioner mode: Edit Player, disabled without an editor.
    Set_Setting(SETTING_COMMISSIONER, 1);
    EXPECT_EQ(Player_Action(0, 0).action, ACTION_EDIT_PLAYER);
    EXPECT_FALSE(Player_Action(0, 0).bEnabled);
}

TEST_F(TransactionTest, NegotiationIsOfferedWhenHeWantsMoreOrHisContractEnds) {
    ASSERT_TRUE(Add_Punter_Worth(1, 0, 2000, 25));
    Set_Vital_Stat(1, 0, VS_EXPERIENCE, 3);
    // The salaries in the cases are set around this demand: 2710 is 10 below it and 2720 meets it
    // exactly.
    ASSERT_EQ(Get_Salary_Demand(1, 0), 2720);
    struct CASE {
        int32_t salary;
        int32_t years;
        bool bSeasonOver;
        bool bEnabled;
    };
    const CASE cases[] = {
        {2710, 3, false, true},  // he asks for more
        {2720, 3, false, false}, // paid what he asks
        {2720, 1, false, false}, // his last year, with the season still on
        {2720, 1, true, true},   // expiring once the championship is decided
        {5000, 2, true, false},
    };
    for (const CASE& c : cases) {
        Set_Vital_Stat(1, 0, VS_SALARY, c.salary);
        Set_Vital_Stat(1, 0, VS_CONTRACT_YEARS, c.years);
        // The season counts as over with week 20 and a champion together, so both are set in each
        // case.
        Set_Week(c.bSeasonOver ? 20 : 5);
        Set_Playoff_Team(30, c.bSeasonOver ? 1 : NO_TEAM);
        const PLAYER_ACTION_STATE state = Player_Action(1, 0);
        EXPECT_EQ(state.action, ACTION_NEGOTIATE);
        EXPECT_EQ(state.bEnabled, c.bEnabled) << c.salary << " for " << c.years << " years";
    }
}

TEST_F(TransactionTest, GoingAfterAnotherTeamsPlayerPutsHimOnTheTradeTable) {
    Add_Player(2, 0, POS_QB);
    Add_Player(2, 1, POS_QB);
    TRADE_OFFER& offer = Current_Trade_Offer();
    // Leftovers of an earlier trade are planted here, so the zero counts below prove that starting
    // a new one clears them.
    offer.cash = 5;
    offer.itemsA[0] = 3;
    Set_Setting(SETTING_TRADE_PARTNER, 3);
    Start_Trade_For_Player(2, 1);
    EXPECT_EQ(offer.teamA, 1);
    EXPECT_EQ(offer.teamB, 2);
    // A trade item is the player's slot on his team, here 1. Side 0 of the offer is team A and
    // side 1 is team B.
    EXPECT_EQ(offer.itemsB[0], 1);
    EXPECT_EQ(Count_Trade_Items(offer, 0), 0);
    EXPECT_EQ(Count_Trade_Items(offer, 1), 1);
    EXPECT_EQ(offer.cash, 0);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), NO_TEAM);
}

} // namespace
