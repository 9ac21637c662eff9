/*
 * Covers the user's side of trading, with team 0 as the user. An offer first passes
 * Check_Trade_Submission, which decides whether it is refused, forced or put to the partner;
 * signing then evaluates it again, carries it out and moves the goodwill. Build_Counter_Offer adds
 * to the user's side until the partner accepts, while Search_Block_Offers asks the other teams
 * what they would give for listed players. The remaining tests fix the exact texts shown for
 * items, rows, cash, cap room and needs. Settings, goodwill and the current offer are shared
 * state, so the fixture sets up a known start.
 */
#include "base/random.h"
#include "managers/depth_charts.h"
#include "managers/trading_block.h"
#include "managers/user_trades.h"
#include "market_fixture.h"

#include <cstring>
#include <string>

namespace {

// Each team gets 60 players and its own 21 picks, so in these tests items 0 to 59 are players and
// 60 to 80 are picks. Expected texts and item numbers throughout rely on this layout.
class UserTradeTest : public MarketTest {
  protected:
    void SetUp() override {
        MarketTest::SetUp();
        const char* const abbreviations[TEAMS] = {"AAA", "BBB", "CCC", "DDD"};
        const char* const nicknames[TEAMS] = {"Aces", "Bears", "Colts", "Dukes"};
        for (int t = 0; t < TEAMS; ++t) {
            Set_Team_String(abbreviations[t], t, TS_ABBREVIATION);
            Set_Team_String(nicknames[t], t, TS_NICKNAME);
            Fill_Roster(t, 60);
            for (int s = 0; s < 60; ++s) Name(t, s);
        }
        Own_Picks();
        // Year labels are counted from here: outside a draft, the nearest picks read 2004.
        Set_League_Value(LV_BASE_YEAR, 2003);
        Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
        Set_Setting(SETTING_SHOWN_TEAM, 0);
        Set_Setting(SETTING_DIFFICULTY, 1);
        Set_League_Value(LV_TRADE_GOODWILL, 0);
    }
    void TearDown() override {
        // A commissioner setting left on would change later results: a legal trade with a human
        // partner would be forced instead of being put to that partner.
        Set_Setting(SETTING_COMMISSIONER, 0);
        Set_Setting(SETTING_TRADE_PARTNER, 0);
        MarketTest::TearDown();
    }

    static void Name(int nTeam, int nPlayer) {
        // Team and slot make the name unique as long as slots stay below 100: slot 2 of team 1
        // becomes Last102, which the expected texts below spell out.
        const std::string last = "Last" + std::to_string(nTeam * 100 + nPlayer);
        Set_First_Name(nTeam, nPlayer, "First");
        Set_Last_Name(nTeam, nPlayer, last.c_str());
    }
    static std::string Item_Text(int nTeam, int item) {
        char text[TEXT_HELPER_SIZE];
        Trade_Item_Text(nTeam, item, text, sizeof text);
        return text;
    }
    static std::string Described(const TRADE_OFFER& offer, int side) {
        char text[4 * TEXT_HELPER_SIZE];
        Describe_Trade_Side(offer, side, text, sizeof text);
        return text;
    }
    // The user gives one of his players for nothing: any computer team takes it.
    static TRADE_OFFER Gift(int nPartner, int nPlayer = 20) {
        TRADE_OFFER offer = Offer(0, nPartner);
        Add_Trade_Item(offer, 0, nPlayer);
        return offer;
    }
};

TEST_F(UserTradeTest, ReplyBandsAndSentencesFollowTheValue) {
    // Upper limits belong to their band: 250 is still band 1, 500 band 2 and 1000 band 4. The
    // entries agree with the remainder of the value by 250, divided by 15 and held between 0 and
    // 15. So 1165 leaves 165 and gives entry 11, while 749 leaves 249, which would give 16 and is
    // held at 15.
    const struct {
        int32_t value;
        int band;
        int entry;
        const char* sentence;
    } CASES[] = {
        {-40, 1, 0, "You've got to be kidding! Have you looked at the numbers on this deal?"},
        {0, 1, 0, "You've got to be kidding! Have you looked at the numbers on this deal?"},
        {250, 1, 0, "You've got to be kidding! Have you looked at the numbers on this deal?"},
        {251, 2, 0, "My Grandma can put together better deals than that."},
        {266, 2, 1, "Stop wasting my time."},
        {500, 2, 0, "My Grandma can put together better deals than that."},
        {749, 3, 15, "You'll have to put a bit more on the table before I agree to that."},
        {1000, 4, 0, "Maybe next year, if business picks up."},
        {1001, 5, 0, "A good end to a long day."},
        {1165, 5, 11, "A \"win-win\" situation. I love this job!"},
        {1249, 5, 15, "The board should be impressed with this deal."},
        {20000, 5, 0, "A good end to a long day."},
    };
    for (const auto& c : CASES) {
        EXPECT_EQ(Trade_Reply_Band(c.value), c.band) << c.value;
        EXPECT_EQ(Trade_Reply_Entry(c.value), c.entry) << c.value;
        char text[TEXT_HELPER_SIZE];
        Trade_Reply_Text(c.value, text, sizeof text);
        EXPECT_STREQ(text, c.sentence) << c.value;
    }
    // Nothing offered: a sentence of band 0, drawn at random.
    EXPECT_EQ(Trade_Reply_Band(NO_TRADE_VALUE), 0);
    bool bSeen[TRADE_REPLIES_PER_BAND] = {};
    // The fixed seed makes the 200 draws repeatable, so the demand that every sentence turns up
    // cannot fail by chance from one run to the next.
    Seed_Random(4);
    for (int k = 0; k < 200; ++k) {
        char text[TEXT_HELPER_SIZE];
        Trade_Reply_Text(NO_TRADE_VALUE, text, sizeof text);
        int found = -1;
        for (int e = 0; e < TRADE_REPLIES_PER_BAND; ++e)
            if (std::strcmp(text, Trade_Reply_Sentence(0, e)) == 0) found = e;
        // Must stop the test on a miss, since -1 would index in front of bSeen on the next line.
        ASSERT_GE(found, 0) << text;
        bSeen[found] = true;
    }
    for (bool b : bSeen) EXPECT_TRUE(b);
    EXPECT_STREQ(Trade_Reply_Sentence(0, 15), "Try putting SOMEONE on the trading block.");
}

TEST_F(UserTradeTest, DebtForbidsOnlyTakingOnMoreSalary) {
    Player_Record(0, 20).vital[VS_SALARY] = 900;
    Player_Record(1, 20).vital[VS_SALARY] = 900;
    Player_Record(1, 21).vital[VS_SALARY] = 1500;
    // Gives 900 and takes 1500, so the user's payroll would rise by 600. The second offer swaps
    // 900 for 900 and stays allowed even in debt.
    TRADE_OFFER more = Offer(0, 1);
    Add_Trade_Item(more, 0, 20);
    Add_Trade_Item(more, 1, 21);
    TRADE_OFFER equal = Offer(0, 1);
    Add_Trade_Item(equal, 0, 20);
    Add_Trade_Item(equal, 1, 20);
    EXPECT_TRUE(Debt_Allows_Trade(more));
    // A single dollar below zero already counts as debt.
    Set_Team_Financial_Stat(0, FS_CASH, -1);
    EXPECT_FALSE(Debt_Allows_Trade(more));
    EXPECT_TRUE(Debt_Allows_Trade(equal));
    char message[TRADE_MESSAGE_SIZE];
    EXPECT_EQ(Check_Trade_Submission(more, message), SUBMIT_IN_DEBT);
    // Another team in debt is none of the user's business.
    TRADE_OFFER other = Offer(2, 1);
    Add_Trade_Item(other, 1, 21);
    Set_Team_Financial_Stat(2, FS_CASH, -1);
    EXPECT_TRUE(Debt_Allows_Trade(other));
}

// An illegal offer is refused before anyone is asked, a human partner
// included; the commissioner forces a legal one through.
TEST_F(UserTradeTest, SubmissionIsCheckedBeforeAskingAnyone) {
    char message[TRADE_MESSAGE_SIZE];
    TRADE_OFFER legal = Gift(1);
    TRADE_OFFER illegal = Offer(0, 1);
    for (int item = 0; item < 8; ++item) Add_Trade_Item(illegal, 0, item); // 0 would keep 52
    // Each illegal row expects the same refusal whoever controls the partner, and even with the
    // commissioner setting on. Only a legal offer goes on to the computer, to the human partner or
    // straight through.
    const struct {
        int control1;
        int32_t commissioner;
        const TRADE_OFFER* pOffer;
        TRADE_SUBMISSION expected;
    } CASES[] = {
        {CONTROL_COMPUTER, 0, &legal, SUBMIT_TO_COMPUTER}, {CONTROL_COMPUTER, 0, &illegal, SUBMIT_ILLEGAL},
        {CONTROL_HUMAN, 0, &legal, SUBMIT_ASK_PARTNER},    {CONTROL_HUMAN, 0, &illegal, SUBMIT_ILLEGAL},
        {CONTROL_HUMAN, 1, &legal, SUBMIT_FORCE},          {CONTROL_COMPUTER, 1, &illegal, SUBMIT_ILLEGAL},
    };
    for (const auto& c : CASES) {
        Team_Block(1).values[TEAM_CONTROL] = c.control1;
        Set_Setting(SETTING_COMMISSIONER, c.commissioner);
        EXPECT_EQ(Check_Trade_Submission(*c.pOffer, message), c.expected);
        if (c.expected == SUBMIT_ILLEGAL) {
            EXPECT_STREQ(message, "Aces would have less than 53 players.");
        }
    }
}

TEST_F(UserTradeTest, SigningMovesGoodwillByDifficultyAndOnlyForARealTrade) {
    char message[TRADE_MESSAGE_SIZE];
    const int32_t given = Id(0, 20);
    TRADE_OFFER deal = Gift(1);
    // Signing evaluates the deal afresh, so the gift must really lie above the accepting value for
    // the trade to go through.
    ASSERT_GT(Partner_Trade_Value(deal), TRADE_ACCEPT_VALUE);
    EXPECT_EQ(Sign_Trade_Deal(deal, message), DEAL_DONE);
    EXPECT_EQ(Roster_Ids(1).count(given), 1u);
    // At difficulty 1 a signed deal adds 150 to a goodwill of 0.
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 150);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_MADE), 1);
    EXPECT_EQ(Count_Trade_Items(deal, 0), 0);
    EXPECT_EQ(deal.teamB, 1); // the partner stays on the table

    // A deal the partner no longer wants costs goodwill and trades nothing.
    Set_Setting(SETTING_DIFFICULTY, 3);
    // The user asks for a player and gives nothing, which the partner will not sign.
    TRADE_OFFER nothing = Offer(0, 1);
    Add_Trade_Item(nothing, 1, 5);
    const auto before = Roster_Ids(0);
    EXPECT_EQ(Sign_Trade_Deal(nothing, message), DEAL_CHANGED);
    // The loss at difficulty 3 is 450, three times the 150 moved at difficulty 1, and leaves -300.
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 150 - 450);
    EXPECT_EQ(Roster_Ids(0), before);
    EXPECT_EQ(Count_Trade_Items(nothing, 1), 1);

    // Goodwill stays within its bounds, and never moves for a Fan.
    Set_League_Value(LV_TRADE_GOODWILL, 1900);
    Change_Trade_Goodwill(true);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 2000);
    // Difficulty 0 moves nothing, not even for a broken deal, so the value stays at the bound.
    Set_Setting(SETTING_DIFFICULTY, 0);
    Change_Trade_Goodwill(false);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 2000);
}

// A trade Implement_Trade refuses is no trade: the offer stays, the reason
// is told, no goodwill and no "trade made".
TEST_F(UserTradeTest, ARefusedTradeKeepsTheOfferAndTellsWhy) {
    char message[TRADE_MESSAGE_SIZE];
    // Team 1 has a hole at slot 50: Count_Players sees 50 players and room
    // for more, but only that one slot is empty.
    for (int s = 60; s < PLAYERS_PER_TEAM; ++s) Add_Player(1, s, POS_LB);
    Zero_Player(1, 50);
    // Reset beforehand, so that the 0 checked after the refusal shows that this trade did not set
    // it.
    Set_Setting(SETTING_TRADE_MADE, 0);
    TRADE_OFFER crowded = Gift(1, 20);
    // One player would fit into the single hole. The second makes the trade fail, and only when it
    // is carried out, since validation goes by the count and passes.
    Add_Trade_Item(crowded, 0, 21);
    ASSERT_EQ(Validate_Trade(crowded), 1);
    EXPECT_EQ(Sign_Trade_Deal(crowded, message), DEAL_REFUSED);
    EXPECT_STREQ(message, "Unable to fit traded player onto team.");
    EXPECT_EQ(Count_Trade_Items(crowded, 0), 2);
    EXPECT_EQ(Get_League_Value(LV_TRADE_GOODWILL), 0);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_MADE), 0);

    // A human partner who permitted an illegal trade: Validate_Trade's reason.
    TRADE_OFFER illegal = Offer(0, 2);
    for (int item = 0; item < 8; ++item) Add_Trade_Item(illegal, 0, item);
    // This path does not ask for the partner's value, but the trade is still validated. On refusal
    // all eight items stay in the offer for the user to correct.
    EXPECT_FALSE(Carry_Out_User_Trade(illegal, message));
    EXPECT_STREQ(message, "Aces would have less than 53 players.");
    EXPECT_EQ(Count_Trade_Items(illegal, 0), 8);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_MADE), 0);
}

TEST_F(UserTradeTest, CounterOfferAsksForMorePlayersUntilThePartnerAccepts) {
    TEAM_NEEDS needs;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Seed_Random(seed);
        // Starts with another team as partner, so that the 1 checked below must have been written
        // by the successful search.
        Set_Setting(SETTING_TRADE_PARTNER, 3);
        TRADE_OFFER offer = Offer(0, 1);
        Add_Trade_Item(offer, 1, 0); // the user asks for the partner's quarterback
        Add_Trade_Item(offer, 1, 10);
        ASSERT_TRUE(Build_Counter_Offer(offer)) << seed;
        Get_Team_Needs(1, needs);
        EXPECT_GT(Evaluate_Trade_Offer(offer, needs), TRADE_ACCEPT_VALUE);
        // The counter-offer leaves the partner's side as the user asked for it and adds to the
        // user's side alone, with no two players of the same position.
        EXPECT_EQ(Count_Trade_Items(offer, 1), 2);
        EXPECT_GT(Count_Trade_Items(offer, 0), 0);
        EXPECT_EQ(Validate_Trade(offer), 1);
        EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), 1);
        std::set<int> positions;
        for (int i = 0; i < Count_Trade_Items(offer, 0); ++i)
            EXPECT_TRUE(positions.insert(Get_Vital_Stat(0, offer.itemsA[i], VS_POSITION)).second);
    }
    // A user at his roster minimum has no one to add: the search gives up.
    for (int s = 53; s < 60; ++s) Zero_Player(0, s);
    Set_Setting(SETTING_TRADE_PARTNER, 3);
    TRADE_OFFER stuck = Offer(0, 1);
    stuck.cash = -1;
    EXPECT_FALSE(Build_Counter_Offer(stuck));
    EXPECT_EQ(Count_Trade_Items(stuck, 0), 0);
    EXPECT_EQ(stuck.cash, -1);
    // A search that fails must leave no trace: no items added, the cash request still there and
    // the partner setting unchanged.
    EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), 3);
}

TEST_F(UserTradeTest, ItemsReadAsPlayersPicksOrJokes) {
    // Items past the team's 21 picks: (pick index x team) mod 7.
    const struct {
        int nTeam;
        int item;
        const char* joke;
    } JOKES[] = {{1, 60 + 21, "a bag of footballs"},  {1, 60 + 22, "a shiny new helmet"},
                 {1, 60 + 23, "some ointment"},       {1, 60 + 24, "a paperweight"},
                 {1, 60 + 25, "magic beans"},         {1, 60 + 26, "a lucky penny"},
                 {1, 60 + 27, "a stuffed armadillo"}, {3, 60 + 22, "a paperweight"},
                 {2, 60 + 42, "a bag of footballs"}};
    for (const auto& j : JOKES) EXPECT_EQ(Item_Text(j.nTeam, j.item), j.joke) << j.nTeam << " " << j.item;

    Player_Record(1, 2).vital[VS_POSITION] = POS_RB;
    EXPECT_EQ(Item_Text(1, 2), "First Last102 (RB)");
    // Team 1's first owned pick is the coming draft's first round of team 0.
    Set_Pick_Owner(0, 0, 0, 1);
    Set_Pick_Owner(0, 0, 1, 0);
    EXPECT_EQ(Item_Text(1, 60), "2004 - 1st Round (AAA)");
    EXPECT_EQ(Item_Text(1, 61), "2004 - 2nd Round (BBB)");
    // While a draft runs, year 0 is this year's.
    Set_Setting(SETTING_DRAFT_ROUND, 3);
    EXPECT_EQ(Draft_Year_Shown(0), 2003);
    Set_Setting(SETTING_DRAFT_ROUND, 7);
}

TEST_F(UserTradeTest, RosterRowsShowPlayersThenTheirPicks) {
    PLAYER_RECORD& p = Player_Record(1, 0);
    p.vital[VS_AGE] = 7; // one digit, padded
    p.vital[VS_SALARY] = 100;
    p.vital[VS_CONTRACT_YEARS] = 3;
    char row[2 * TEXT_HELPER_SIZE];
    ASSERT_TRUE(Trade_Roster_Row(1, 0, row, sizeof row));
    // The money column is ten characters wide, so $225,000 gets two leading blanks, while
    // $1,234,000 in the second row fills it.
    EXPECT_STREQ(row, "Last100, First\t   QB\t 7\t  $225,000\t 3");
    // After the championship an expiring contract is in parentheses.
    p.vital[VS_SALARY] = 1234;
    p.vital[VS_CONTRACT_YEARS] = 1;
    Set_Week(20);
    Set_Playoff_Team(Count_Leagues() == 1 ? 28 : 30, 1);
    ASSERT_TRUE(Trade_Roster_Row(1, 0, row, sizeof row));
    EXPECT_STREQ(row, "(Last100, First)\t   QB\t 7\t$1,234,000\t 1");
    // 60 players and the 21 picks of three drafts.
    EXPECT_EQ(Count_Trade_Rows(1), 60 + 21);
    // Pick 7 is the first one of the second draft, after the seven rounds of the first: 2003 + 1 +
    // 1 = 2005.
    ASSERT_TRUE(Trade_Roster_Row(1, 60 + 7, row, sizeof row));
    EXPECT_STREQ(row, "  1st Round Pick\t (2005)\t(Bears)");
    // Rows end with the last pick. Unlike Trade_Item_Text, which answers with a joke for such an
    // item, the row is refused.
    EXPECT_FALSE(Trade_Roster_Row(1, 60 + 21, row, sizeof row));
}

TEST_F(UserTradeTest, DescriptionJoinsTheItemsOrNamesTheMoney) {
    TRADE_OFFER offer = Offer(0, 1);
    // Negative cash is paid by team B, so side 1, having no items, reads as the amount it pays.
    offer.cash = -3;
    EXPECT_EQ(Described(offer, 1), "$3,000,000");
    offer.cash = 0;
    EXPECT_EQ(Described(offer, 1), "$0");
    const char* const EXPECTED[] = {
        "First Last100 (QB)",
        "First Last100 (QB) and First Last101 (QB)",
        "First Last100 (QB), First Last101 (QB) and First Last102 (QB)",
        "First Last100 (QB), First Last101 (QB), First Last102 (QB) and 2004 - 1st Round (AAA)",
        "First Last100 (QB), First Last101 (QB), First Last102 (QB), 2004 - 1st Round (AAA) ...",
        "First Last100 (QB), First Last101 (QB), First Last102 (QB), 2004 - 1st Round (AAA) ...",
    };
    const int items[] = {0, 1, 2, 60, 61, 62};
    // Team 1 now also owns team 0's first-round pick. Picks of a round are ordered by issuing
    // team, so this one comes before its own and becomes item 60, marked AAA.
    Set_Pick_Owner(0, 0, 0, 1);
    // The offer grows by one item per turn. Up to four are written out, and from the fifth on the
    // text keeps the first four and ends in dots, so it no longer changes.
    for (int k = 0; k < 6; ++k) {
        Add_Trade_Item(offer, 1, items[k]);
        EXPECT_EQ(Described(offer, 1), EXPECTED[k]) << k;
    }
    // A joke item first is written with its capital.
    TRADE_OFFER joke = Offer(0, 2);
    Add_Trade_Item(joke, 1, 60 + 21);
    EXPECT_EQ(Described(joke, 1), "A bag of footballs");
}

TEST_F(UserTradeTest, CashBoxesStayWithinWhatThePayerHas) {
    // The box counts millions while the team's cash is in dollars, cut down to whole millions.
    // With 2,500,000 the box can hold 2, so 7 stepped down to 6 falls to 2. A payer in debt gets
    // 0, and 999 is the top even for a team with 1,999 millions.
    const struct {
        int32_t cash;
        int32_t box;
        int step;
        int32_t expected;
    } CASES[] = {
        {20000000, 0, 1, 1}, {20000000, 20, 1, 20}, {20000000, 0, -1, 0}, {1999999999, 999, 1, 999},
        {-5000000, 0, 1, 0}, {2500000, 2, 1, 2},    {2500000, 7, -1, 2},  {2500000, 1, 1, 2},
    };
    for (const auto& c : CASES) {
        Set_Team_Financial_Stat(1, FS_CASH, c.cash);
        EXPECT_EQ(Step_Trade_Cash(c.box, c.step, 1), c.expected) << c.cash << " " << c.box;
    }
}

TEST_F(UserTradeTest, CapRoomAndPartnersPayrolls) {
    char text[TEXT_HELPER_SIZE];
    const int32_t payroll = Get_Team_Financial_Stat(1, FS_PAYROLL);
    Set_League_Value(LV_SALARY_CAP, 1000 * (payroll + 1234));
    Cap_Room_Text(1, text, sizeof text);
    EXPECT_STREQ(text, "Room Under Salary Cap: $1,234,000");
    Set_League_Value(LV_SALARY_CAP, 1000 * (payroll - 2500));
    Cap_Room_Text(1, text, sizeof text);
    EXPECT_STREQ(text, "Exceeding Salary Cap by: $2,500,000");
    // A payroll exactly at the cap leaves no room, and the text already takes the exceeding form,
    // with an amount of zero.
    Set_League_Value(LV_SALARY_CAP, 1000 * payroll);
    Cap_Room_Text(1, text, sizeof text);
    EXPECT_STREQ(text, "Exceeding Salary Cap by: $0,000");

    const int32_t both = Get_Team_Financial_Stat(0, FS_PAYROLL) + payroll;
    // Both payrolls together must stay below twice the cap. With a sum of 101, a cap of 51 allows
    // 102 and passes, while 50 allows just 100 and fails. An even sum that equals twice the cap
    // fails as well.
    Set_League_Value(LV_SALARY_CAP, 1000 * (both / 2 + 1));
    EXPECT_TRUE(Payrolls_Allow_Trade(0, 1));
    Set_League_Value(LV_SALARY_CAP, 1000 * (both / 2));
    EXPECT_FALSE(Payrolls_Allow_Trade(0, 1));
    Set_Setting(SETTING_COMMISSIONER, 1);
    EXPECT_TRUE(Payrolls_Allow_Trade(0, 1));
}

TEST_F(UserTradeTest, HintListsTheGreatestNeedsAboveTheLeagues) {
    TEAM_NEEDS needs;
    // A need of 1100 everywhere is too low to be listed, so the hint falls back to its single
    // general line.
    for (int32_t& n : needs.need) n = 1100;
    TRADE_HINT none = Trade_Hint(needs);
    ASSERT_EQ(none.count, 1);
    EXPECT_STREQ(none.lines[0], "Anyone who can help the team");

    // Equal needs come in the order of their cells: starters first, then backups, then young
    // players. That puts the cornerback before the running back at 1500 and the kicker before the
    // young receiver at 1401, who then falls outside the five lines.
    needs.need[Need_Index(POS_CB, NEED_STARTER)] = 1500;
    needs.need[Need_Index(POS_QB, NEED_BACKUP)] = 1900;
    needs.need[Need_Index(POS_RB, NEED_BACKUP)] = 1500; // ties: backups after starters
    needs.need[Need_Index(POS_S, NEED_YOUNG)] = 1600;
    needs.need[Need_Index(POS_K, NEED_STARTER)] = 1401;
    needs.need[Need_Index(POS_P, NEED_STARTER)] = 1400; // not above 1400
    needs.need[Need_Index(POS_WR, NEED_YOUNG)] = 1401;  // the sixth: not listed
    TRADE_HINT hint = Trade_Hint(needs);
    ASSERT_EQ(hint.count, 5);
    EXPECT_STREQ(hint.lines[0], "(1) A backup quarterback");
    EXPECT_STREQ(hint.lines[1], "(2) A young safety");
    EXPECT_STREQ(hint.lines[2], "(3) A starting cornerback");
    EXPECT_STREQ(hint.lines[3], "(4) More depth at running back");
    EXPECT_STREQ(hint.lines[4], "(5) A starting kicker");
}

// An offer left for the Trades screen keeps its own side A, and the
// partner's reordered depth chart does not move its items to other players.
TEST_F(UserTradeTest, AKeptOfferSurvivesThePartnersReorder) {
    // Team 2's roster out of depth order: its best players at the back.
    for (int s = 0; s < 30; ++s) Swap_Players(2, s, 2, 59 - s);
    // A reference to the one offer shared by the whole program, so what the test leaves in it
    // would be seen elsewhere. It is cleared at the end for that reason.
    TRADE_OFFER& offer = Current_Trade_Offer();
    offer = Offer(3, 2); // a computer team's offer, reversed, for another human team
    Team_Block(3).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Add_Trade_Item(offer, 0, 7);
    Add_Trade_Item(offer, 1, 3);
    Add_Trade_Item(offer, 1, 59);
    Add_Trade_Item(offer, 1, 60 + 4); // a pick
    // IDs are taken before the table opens, because the slots in the offer are expected to be
    // rewritten while the players stay the same.
    const int32_t ids[3] = {Id(3, 7), Id(2, 3), Id(2, 59)};
    Set_Setting(SETTING_COMMISSIONER, 1);
    // The shown team is neither side of the offer, so keeping team 3 as side A proves that the
    // kept offer takes precedence over the viewed team.
    Set_Setting(SETTING_SHOWN_TEAM, 1);
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);

    Open_Trade_Table(offer);
    EXPECT_EQ(offer.teamA, 3);
    EXPECT_EQ(offer.teamB, 2);
    EXPECT_EQ(Get_Setting(SETTING_TRADE_PARTNER), 2);
    EXPECT_EQ(Id(3, offer.itemsA[0]), ids[0]);
    EXPECT_EQ(Id(2, offer.itemsB[0]), ids[1]);
    EXPECT_EQ(Id(2, offer.itemsB[1]), ids[2]);
    EXPECT_TRUE(offer.itemsB[0] != 3 || offer.itemsB[1] != 59); // the reorder moved them
    // Reordering leaves the number of players at 60, so pick items keep their numbers and must not
    // be translated along with the player slots.
    EXPECT_EQ(offer.itemsB[2], 60 + 4);

    // Without a kept offer the table starts empty for the viewed team.
    Open_Trade_Table(offer);
    EXPECT_EQ(offer.teamA, 1);
    EXPECT_EQ(offer.teamB, 2);
    EXPECT_EQ(Count_Trade_Items(offer, 1), 0);
    // A team cannot trade with itself, so team 1 as its own partner is replaced by team 0, the
    // lowest other number.
    Set_Setting(SETTING_TRADE_PARTNER, 1); // the viewed team itself: the first other team
    Open_Trade_Table(offer);
    EXPECT_EQ(offer.teamB, 0);
    Clear_Trade_Offer(offer);
}

TEST_F(UserTradeTest, ShapingKeepsWhatTheRequestAsksFor) {
    TEAM_NEEDS base;
    // Each cell holds 900 plus its own index, so a wrong cell shows up in the result. Running
    // backs sit at 1 as starters and 29 as young players, which gives 901 and 929.
    for (int c = 0; c < TEAM_NEEDS_SIZE; ++c) base.need[c] = 900 + c;
    // What the request asks for is raised by a third in whole numbers, for example 901 * 4 / 3 =
    // 1201, and the rest drops to 0. Requests for any players, picks or cash leave the checked
    // cells as they were.
    const struct {
        int request;
        int cell;
        int32_t expected;
    } CASES[] = {
        {POS_RB, Need_Index(POS_RB, NEED_STARTER), 901 * 4 / 3},
        {POS_RB, Need_Index(POS_RB, NEED_YOUNG), 929 * 4 / 3},
        {POS_RB, Need_Index(POS_QB, NEED_STARTER), 0},
        {REQUEST_PROSPECTS, Need_Index(POS_S, NEED_YOUNG), 939 * 4 / 3},
        {REQUEST_PROSPECTS, Need_Index(POS_S, NEED_BACKUP), 0},
        {REQUEST_VETERANS, Need_Index(POS_S, NEED_BACKUP), 925 * 4 / 3},
        {REQUEST_VETERANS, Need_Index(POS_S, NEED_YOUNG), 0},
        {REQUEST_ANY_PLAYERS, Need_Index(POS_S, NEED_YOUNG), 939},
        {REQUEST_DRAFT_PICKS, 0, 900},
        {REQUEST_CASH, 41, 941},
    };
    for (const auto& c : CASES) {
        // Shaping changes the needs in place, so each case works on a fresh copy.
        TEAM_NEEDS needs = base;
        Shape_Needs_For_Request(needs, c.request);
        EXPECT_EQ(needs.need[c.cell], c.expected) << c.request << " " << c.cell;
    }
    EXPECT_STREQ(Block_Request_Label(0), "Quarterbacks");
    EXPECT_STREQ(Block_Request_Label(REQUEST_CASH), "Cash");
}

// Records the progress calls of a search: the last team number reported, and one entry for each
// offer found, so that the number of calls can be compared with the search's result.
class Search_Counter : public Block_Search_Observer {
  public:
    void Team_Asked(int asked) override { teams = asked; }
    void Offer_Found(const BLOCK_OFFERS&, int found) override { offers.push_back(found); }
    int teams = 0;
    std::vector<int> offers;
};

TEST_F(UserTradeTest, CashOffersPayTheMostEachTeamWillLargestFirst) {
    TRADE_OFFER block = Offer(0, NO_TEAM);
    Add_Punter(0, 59, 90, 470); // a punter worth 2,490
    Name(0, 59);
    Add_Trade_Item(block, 0, 59);
    // Dollars per team, with the user's own entry unused. The three others cover a rich team, one
    // more than a million in debt and one with less than a whole million.
    const int32_t cash[TEAMS] = {0, 30000000, -1500000, 500000};
    for (int t = 1; t < TEAMS; ++t) Set_Team_Financial_Stat(t, FS_CASH, cash[t]);
    BLOCK_OFFERS offers;
    Search_Counter counter;
    const int found = Search_Block_Offers(block, REQUEST_CASH, offers, counter);
    EXPECT_EQ(counter.teams, 3);
    // Team 2, more than a million in debt, offers nothing; team 3 pays what
    // its half million truncates to.
    ASSERT_EQ(found, 2);
    EXPECT_EQ(offers.slot[0].teamB, 1);
    // Team B pays, so the cash is negative and a larger payment is a smaller number.
    EXPECT_LE(offers.slot[0].cash, -3);
    EXPECT_EQ(offers.slot[1].teamB, 3);
    EXPECT_EQ(offers.slot[1].cash, 0);
    EXPECT_FALSE(Block_Slot_Filled(offers.slot[2]));
    char row[4 * TEXT_HELPER_SIZE];
    Block_Offer_Row(offers.slot[1], row, sizeof row);
    EXPECT_STREQ(row, "DDD offers\t$0");
    // Team 1 pays all it would: a million more and it would not gain.
    TEAM_NEEDS needs;
    Get_Team_Needs(1, needs);
    EXPECT_GE(Evaluate_Trade_Offer(offers.slot[0], needs), 1000);
    TRADE_OFFER more = offers.slot[0];
    // Raises the payment by a million, as the amount is negative.
    --more.cash;
    EXPECT_LT(Evaluate_Trade_Offer(more, needs), 1000);
}

TEST_F(UserTradeTest, BlockOffersAreSortedAndRepeatsCleared) {
    TEAM_NEEDS needsUser;
    Get_Team_Needs(0, needsUser);
    BLOCK_OFFERS offers;
    Clear_Block_Offers(offers);
    // Slot 0 is illegal, 1 and 3 the same offer, 2 and 4 legal.
    offers.slot[0] = Offer(0, 1);
    // Giving eight of 60 players leaves 52, one below the minimum, which makes this offer illegal.
    for (int item = 0; item < 8; ++item) Add_Trade_Item(offers.slot[0], 0, item);
    offers.slot[1] = Gift(2, 20);
    Add_Trade_Item(offers.slot[1], 1, 30);
    offers.slot[2] = Gift(1, 20);
    Add_Trade_Item(offers.slot[2], 1, 5);
    offers.slot[3] = offers.slot[1];
    offers.slot[4] = Gift(3, 20);
    Add_Trade_Item(offers.slot[4], 1, 40);
    offers.slot[4].cash = -2;
    int32_t keys[3];
    const int order[3] = {2, 3, 4};
    for (int k = 0; k < 3; ++k) keys[k] = Evaluate_Trade_Offer(offers.slot[order[k]], needsUser);
    Sort_Block_Offers(offers, POS_QB, needsUser);
    // Lower than any score expected here, so the first comparison passes.
    int32_t last = -2147483647;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Block_Slot_Filled(offers.slot[k])) << k;
        ASSERT_EQ(Validate_Trade(offers.slot[k]), 1);
        const int32_t key = Evaluate_Trade_Offer(offers.slot[k], needsUser);
        // The offer is scored unreversed, which rates what team B gains. Rising keys therefore put
        // the offers that leave team B the least gain first.
        EXPECT_GE(key, last);
        last = key;
    }
    EXPECT_EQ(Count_Trade_Items(offers.slot[3], 0), 8); // the illegal one after them
    EXPECT_FALSE(Block_Slot_Filled(offers.slot[4]));    // one of the repeats was cleared
    (void)keys;

    // For cash the largest payment comes first.
    Sort_Block_Offers(offers, REQUEST_CASH, needsUser);
    // Team 3 is the only one that pays, 2 millions as a cash of -2, so its offer leads whatever
    // the players are worth.
    EXPECT_EQ(offers.slot[0].teamB, 3);
}

TEST_F(UserTradeTest, PlayerAndPickRequestsLeaveBothTeamsGaining) {
    TRADE_OFFER block = Offer(0, NO_TEAM);
    Add_Trade_Item(block, 0, 0);
    Add_Trade_Item(block, 0, 10);
    char message[TRADE_MESSAGE_SIZE];
    ASSERT_TRUE(Block_Keeps_Roster(block, message));
    TEAM_NEEDS needsUser;
    Get_Team_Needs(0, needsUser);
    int built = 0;
    // The braces turn each request into an int, since the list of a range-based for needs one
    // element type and positions and requests are named separately.
    for (int request : {int{POS_WR}, int{REQUEST_ANY_PLAYERS}, int{REQUEST_DRAFT_PICKS}}) {
        // Seeding anew for each request keeps its result independent of how many random numbers
        // the previous one used.
        Seed_Random(9);
        BLOCK_OFFERS offers;
        Search_Counter counter;
        const int found = Search_Block_Offers(block, request, offers, counter);
        EXPECT_EQ(static_cast<int>(counter.offers.size()), found);
        TEAM_NEEDS wanted = needsUser;
        Shape_Needs_For_Request(wanted, request);
        for (int k = 0; k < found; ++k) {
            const TRADE_OFFER& slot = offers.slot[k];
            TEAM_NEEDS needsTeam;
            Get_Team_Needs(slot.teamB, needsTeam);
            // The sides meet different bars. The other team must reach 1000, where it gets as much
            // as it gives. The user's side, scored on the reversed offer with the needs shaped by
            // the request, must only exceed 250.
            EXPECT_GE(Evaluate_Trade_Offer(slot, needsTeam), 1000);
            TRADE_OFFER reversed = slot;
            Reverse_Trade_Offer(reversed);
            EXPECT_GT(Evaluate_Trade_Offer(reversed, wanted), 250);
            // Both listed players stay in each offer; the search varies what comes back for them,
            // not what the user gives.
            EXPECT_EQ(Count_Trade_Items(slot, 0), 2);
            for (int i = 0; i < Count_Trade_Items(slot, 1); ++i) {
                const TRADE_ITEM item = Resolve_Trade_Item(slot.teamB, slot.itemsB[i]);
                if (request == REQUEST_DRAFT_PICKS) {
                    EXPECT_EQ(item.kind, ITEM_PICK);
                } else if (request == POS_WR) {
                    EXPECT_EQ(Get_Vital_Stat(slot.teamB, item.nPlayer, VS_POSITION), POS_WR);
                }
            }
        }
        built += found;
    }
    // The checks above run only on offers that were found, so at least one must have come out of
    // the three requests.
    EXPECT_GT(built, 0);

    // Listing too many players is refused before any team is asked.
    TRADE_OFFER big = Offer(0, NO_TEAM);
    for (int item = 0; item < 8; ++item) Add_Trade_Item(big, 0, item);
    EXPECT_FALSE(Block_Keeps_Roster(big, message));
    EXPECT_STREQ(message, "Aces would have less than 53 players.");
}

} // namespace
