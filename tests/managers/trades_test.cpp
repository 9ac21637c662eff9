/*
 * Plays trades through on a league of four teams: an offer is built item by item, judged by
 * Validate_Trade, and then carried out by Implement_Trade, or it comes from the computer's own
 * search. An item is a plain number: below the team's player count it is a roster slot, from there
 * on it is one of the team's owned draft picks. The same number can therefore change meaning when
 * a roster grows or shrinks, so rosters are filled before items are added. Teams, picks and
 * settings are shared league state, and outcomes that depend on chance get a fixed seed first.
 */
#include "base/random.h"
#include "market_fixture.h"

#include <vector>

namespace {

using TradeTest = MarketTest;

TEST_F(TradeTest, EditingKeepsEachSideShortUniqueAndInRange) {
    TRADE_OFFER offer = Offer(0, 1);
    EXPECT_FALSE(Can_Add_Trade_Item(offer, 0, -1));
    EXPECT_FALSE(Can_Add_Trade_Item(offer, 0, MAX_TRADE_ITEM + 1));
    Add_Trade_Item(offer, 0, 200); // refused: would wrap to a negative byte
    EXPECT_EQ(Count_Trade_Items(offer, 0), 0);
    // Tries two items more than a side can hold. The last two have to be dropped without
    // disturbing the ones before them, so the count stops at TRADE_ITEMS.
    for (int item = 0; item < TRADE_ITEMS + 2; ++item) Add_Trade_Item(offer, 0, item);
    EXPECT_EQ(Count_Trade_Items(offer, 0), TRADE_ITEMS);
    EXPECT_FALSE(Can_Add_Trade_Item(offer, 0, 100));
    Add_Trade_Item(offer, 1, 7);
    EXPECT_FALSE(Can_Add_Trade_Item(offer, 1, 7));
    EXPECT_TRUE(Can_Add_Trade_Item(offer, 1, 8));
    offer.cash = 4;
    Clear_Trade_Side(offer, 0);
    EXPECT_EQ(Count_Trade_Items(offer, 0), 0);
    EXPECT_EQ(Count_Trade_Items(offer, 1), 1);
    Clear_Trade_Items(offer);
    EXPECT_EQ(Count_Trade_Items(offer, 1), 0);
    EXPECT_EQ(offer.cash, 0);
    // Clearing the items also resets the cash, but the two teams stay, so the user can start over
    // with the same partner.
    EXPECT_EQ(offer.teamB, 1);
}

TEST_F(TradeTest, ValidateRefusesRosterAndCapViolations) {
    Set_Team_String("Bears", 0, TS_NICKNAME);
    Set_Team_String("Lions", 1, TS_NICKNAME);
    Fill_Roster(0, 80);
    Fill_Roster(1, 53);
    char message[TRADE_MESSAGE_SIZE];

    // Team A is full: receiving one more player breaks the roster limit.
    TRADE_OFFER offer = Offer(0, 1);
    Add_Trade_Item(offer, 1, 4);
    EXPECT_EQ(Validate_Trade(offer, message), 0);
    EXPECT_STREQ(message, "The Bears do not have room for 1 more players.");

    // Team B would fall to 52 players.
    Fill_Roster(0, 60);
    // The earlier fill with 80 players reached these slots. Emptying them gives team A room again,
    // so the next refusal can only come from team B's count.
    for (int s = 60; s < PLAYERS_PER_TEAM; ++s) Zero_Player(0, s);
    EXPECT_EQ(Validate_Trade(offer, message), 0);
    EXPECT_STREQ(message, "Lions would have less than 53 players.");
    // During the draft the same trade is legal while B still has a pick to make.
    Own_Picks();
    // Rounds count from 0 to 6, so this is the last round and its first pick. Team 1 still has its
    // own pick of this round to make, which counts towards the minimum: 52 players and 1 pick make
    // 53.
    Set_Setting(SETTING_DRAFT_ROUND, 6);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    EXPECT_EQ(Validate_Trade(offer, message), 1);
    // Round 7 lies past the last one, so no draft is running and pending picks stop counting
    // towards the roster.
    Set_Setting(SETTING_DRAFT_ROUND, 7);

    // An even swap is legal.
    Add_Trade_Item(offer, 0, 4);
    EXPECT_EQ(Validate_Trade(offer, message), 1);

    // Team B is over the cap: taking on more salary than it sends is refused,
    // taking on less is legal even though it stays over.
    Set_League_Value(LV_SALARY_CAP, 1000 * Get_Team_Financial_Stat(1, FS_PAYROLL) - 1000);
    Player_Record(0, 4).vital[VS_SALARY] = 900;
    EXPECT_EQ(Validate_Trade(offer, message), 0);
    EXPECT_STREQ(message, "Lions exceed league salary cap.");
    Player_Record(0, 4).vital[VS_SALARY] = 200;
    EXPECT_EQ(Validate_Trade(offer, message), 1);

    // Offers the user cannot make: no such team, the same player twice.
    TRADE_OFFER bad = Offer(0, 5);
    // Only teams 0 to 3 exist. For a team that does not exist there is no reason to show, so the
    // message comes back empty.
    EXPECT_EQ(Validate_Trade(bad, message), 0);
    EXPECT_STREQ(message, "");
    bad = Offer(0, 1);
    bad.itemsA[0] = 3;
    bad.itemsA[1] = 3;
    EXPECT_EQ(Validate_Trade(bad), 0);
}

TEST_F(TradeTest, ImplementMovesPlayersAndKeepsRostersAndReturnersRight) {
    Fill_Roster(0, 56);
    Fill_Roster(1, 55);
    Set_League_Value(LV_BASE_YEAR, 2003);
    Set_Returner_Slot(0, 0, 3); // traded away
    // Players are remembered by ID, because slots are closed up and reused during the trade and a
    // slot number no longer names the same player afterwards.
    const int32_t traded[3] = {Id(0, 3), Id(0, 30), Id(1, 10)};
    Open_History_Row(0, 3, true);
    const int32_t row = Player_Record(0, 3).currentHistory;
    ASSERT_NE(row, NO_HISTORY_ROW);

    TRADE_OFFER offer = Offer(0, 1);
    Add_Trade_Item(offer, 0, 3);
    Add_Trade_Item(offer, 0, 30);
    Add_Trade_Item(offer, 1, 10);
    ASSERT_EQ(Implement_Trade(offer), 1);

    // Two players leave and one arrives: 56 - 2 + 1 = 55 for team 0, and 55 - 1 + 2 = 56 for team
    // 1.
    EXPECT_EQ(Count_Players(0), 55);
    EXPECT_EQ(Count_Players(1), 56);
    EXPECT_TRUE(Contiguous(0));
    EXPECT_TRUE(Contiguous(1));
    EXPECT_EQ(Roster_Ids(1).count(traded[0]) + Roster_Ids(1).count(traded[1]), 2u);
    EXPECT_EQ(Roster_Ids(0).count(traded[2]), 1u);
    // The history row travelled with the player and was not freed.
    int8_t where[2];
    ASSERT_TRUE(Find_Player_ID(where, traded[0]));
    EXPECT_EQ(where[0], 1);
    EXPECT_EQ(Player_Record(where[0], where[1]).currentHistory, row);
    EXPECT_NE(Get_History_Year(row), 0);
    EXPECT_EQ(Get_History_Team(row), 1);
    // Returners name players of their team.
    for (int t = 0; t < 2; ++t)
        for (int which = 0; which < 2; ++which) EXPECT_NE(Id(t, Get_Returner_Slot(t, which)), 0);
}

// The user's team keeps its depth chart: only the returner who left is
// chosen again.
TEST_F(TradeTest, ImplementOnTheUsersTeamKeepsTheReturnerWhoStayed) {
    Fill_Roster(0, 56);
    Fill_Roster(1, 55);
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
    Set_Returner_Slot(0, 0, 3);
    Set_Returner_Slot(0, 1, 40);
    // The staying returner sits behind the traded slot 3, so closing the gap can move him. His ID
    // shows that the returner entry followed him to his new slot.
    const int32_t kept = Id(0, 40);
    TRADE_OFFER offer = Offer(0, 1);
    Add_Trade_Item(offer, 0, 3);
    ASSERT_EQ(Implement_Trade(offer), 1);
    EXPECT_EQ(Id(0, Get_Returner_Slot(0, 1)), kept);
    EXPECT_NE(Id(0, Get_Returner_Slot(0, 0)), 0);
}

TEST_F(TradeTest, ImplementTransfersPicksByIdentityAndMovesCash) {
    Fill_Roster(0, 55);
    Fill_Roster(1, 55);
    Own_Picks();
    // Team 0 gives its second and first owned picks (in that order), team 1
    // its first.
    TRADE_OFFER offer = Offer(0, 1);
    // With 55 players, item 55 is a team's first owned pick and 56 its second. Both teams' items
    // must be resolved before ownership changes: picks of one round are ordered by issuing team,
    // so once team 0's first-round pick reached team 1, item 55 there would name that pick instead
    // of team 1's own.
    Add_Trade_Item(offer, 0, 55 + 1);
    Add_Trade_Item(offer, 0, 55 + 0);
    Add_Trade_Item(offer, 1, 55 + 0);
    offer.cash = 3;
    ASSERT_EQ(Implement_Trade(offer), 1);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 0), 1);
    EXPECT_EQ(Get_Pick_Owner(0, 1, 0), 1);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 1), 0);
    EXPECT_EQ(Get_Pick_Owner(0, 2, 0), 0);
    // Cash in an offer counts millions and flows from team A to team B when positive. Both teams
    // start with 20,000,000, so 3 leaves 17,000,000 and 23,000,000. The negative amount further
    // down reverses the flow: 17 + 2 = 19 and 23 - 2 = 21.
    EXPECT_EQ(Get_Team_Financial_Stat(0, 68), 17000000);
    EXPECT_EQ(Get_Team_Financial_Stat(1, 68), 23000000);

    TRADE_OFFER back = Offer(0, 1);
    back.cash = -2;
    ASSERT_EQ(Implement_Trade(back), 1);
    EXPECT_EQ(Get_Team_Financial_Stat(0, 68), 19000000);
    EXPECT_EQ(Get_Team_Financial_Stat(1, 68), 21000000);
}

TEST_F(TradeTest, ImplementRefusesIllegalOrUnfittableOffersUnchanged) {
    Fill_Roster(0, 53);
    Fill_Roster(1, 60);
    // Team 1 has a hole at slot 53: Count_Players sees 53 players, but only
    // that one slot is really empty.
    for (int s = 60; s < PLAYERS_PER_TEAM; ++s) Add_Player(1, s, POS_LB);
    // The count stops at the first empty slot, so the players behind slot 53 are not counted. By
    // the numbers two more would make 55, yet the second would find no slot.
    Zero_Player(1, 53);
    ASSERT_EQ(Count_Players(1), 53);
    Fill_Roster(0, 56);
    TRADE_OFFER offer = Offer(0, 1);
    Add_Trade_Item(offer, 0, 0);
    Add_Trade_Item(offer, 0, 1);
    auto before = Roster_Ids(0);
    EXPECT_EQ(Implement_Trade(offer), 0);
    // The shortage must leave nothing half done: neither of the two players may have left team 0.
    EXPECT_EQ(Roster_Ids(0), before);
    EXPECT_TRUE(Log_Contains("Implement_Trade"));

    Clear_Log();
    TRADE_OFFER illegal = Offer(1, 0);
    for (int item = 0; item < 3; ++item) Add_Trade_Item(illegal, 0, item); // 1 falls to 50
    EXPECT_EQ(Implement_Trade(illegal), 0);
    EXPECT_TRUE(Log_Contains("Invalid TRADE_OFFER passed to Implement_Trade()"));
    EXPECT_EQ(Roster_Ids(0), before);
}

TEST_F(TradeTest, SearchNeverOffersBadlyNeededPositionsOrTwoOfAPosition) {
    for (int t = 0; t < TEAMS; ++t) Fill_Roster(t, 60);
    TEAM_NEEDS needsA;
    TEAM_NEEDS needsB;
    for (int c = 0; c < TEAM_NEEDS_SIZE; ++c) {
        // The spread runs from 900 to below 1400, for example 900 + 518 % 500 = 918 for cell 14.
        // The 1400 given to quarterbacks below is thus higher than any other cell of team A except
        // the linebackers' 1900.
        needsA.need[c] = 900 + (c * 37) % 500;
        needsB.need[c] = 900 + (c * 53) % 500;
    }
    // Team A badly needs its quarterbacks and linebackers.
    for (int cat = 0; cat < PLAYER_CATEGORIES; ++cat) {
        needsA.need[Need_Index(POS_QB, cat)] = 1400;
        needsA.need[Need_Index(POS_LB, cat)] = 1900;
    }
    int built = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        Seed_Random(seed);
        TRADE_OFFER offer = Offer(0, 1);
        Build_Computer_Trade(offer, needsA, needsB);
        EXPECT_EQ(Validate_Trade(offer), 1);
        for (int side = 0; side < 2; ++side) {
            const int8_t* items = side == 0 ? offer.itemsA : offer.itemsB;
            int nTeam = side == 0 ? 0 : 1;
            std::set<int> positions;
            for (int i = 0; i < Count_Trade_Items(offer, side); ++i) {
                // The item is used directly as a roster slot, which holds only for items below the
                // player count of 60. A pick among the items would have to be resolved first.
                int position = Get_Vital_Stat(nTeam, items[i], VS_POSITION);
                EXPECT_TRUE(positions.insert(position).second) << "seed " << seed;
                if (side == 0) {
                    EXPECT_NE(position, POS_QB);
                    EXPECT_NE(position, POS_LB);
                }
            }
            built += Count_Trade_Items(offer, side);
        }
    }
    // Empty offers would pass each check in the loop, so at least one item must have been added
    // over the twelve seeds.
    EXPECT_GT(built, 0);
}

TEST_F(TradeTest, ComputerTradesNeedTwoComputerTeamsAndKeepRostersLegal) {
    for (int t = 0; t < TEAMS; ++t) Fill_Roster(t, 60);
    for (int t = 1; t < TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_HUMAN;
    auto before = Roster_Ids(0);
    Try_Computer_Trade(); // one computer team: nothing to do, and no endless draw
    EXPECT_EQ(Roster_Ids(0), before);

    for (int t = 1; t < TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Team_Block(3).values[TEAM_CONTROL] = CONTROL_HUMAN;
    auto human = Roster_Ids(3);
    Seed_Random(7);
    for (int k = 0; k < 20; ++k) Try_Computer_Trade();
    EXPECT_EQ(Roster_Ids(3), human);
    int total = 0;
    for (int t = 0; t < TEAMS; ++t) {
        EXPECT_TRUE(Contiguous(t));
        EXPECT_GE(Count_Players(t), 53);
        total += Count_Players(t);
    }
    // Players only change teams: none may be lost or doubled, so the four rosters still add up to
    // 240.
    EXPECT_EQ(total, 4 * 60);
}

// Kept at namespace scope because the callback captures nothing and so cannot reach a local of the
// test. It outlives the test body and is emptied before use.
std::vector<TRADE_OFFER> g_Presented;

TEST_F(TradeTest, OffersToTheUserComeFromComputerTeamsToHumanTeams) {
    for (int t = 0; t < TEAMS; ++t) Fill_Roster(t, 60);
    Set_Present_Offer_Function([](const TRADE_OFFER& offer) { g_Presented.push_back(offer); });
    Set_Setting(SETTING_COMPUTER_OFFERS, 1);
    Set_Setting(SETTING_TRADE_ACCUMULATOR, 33);

    // No human team, or no computer team: nothing is offered (and it ends).
    g_Presented.clear();
    Offer_Computer_Trades_To_User();
    for (int t = 0; t < TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Offer_Computer_Trades_To_User();
    EXPECT_TRUE(g_Presented.empty());

    Team_Block(0).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    // Both kinds of team exist now, so the commissioner setting alone has to hold the offers back.
    Set_Setting(SETTING_COMMISSIONER, 1);
    Offer_Computer_Trades_To_User();
    EXPECT_TRUE(g_Presented.empty());
    Set_Setting(SETTING_COMMISSIONER, 0);

    for (uint32_t seed = 1; seed <= 5; ++seed) {
        Seed_Random(seed);
        Offer_Computer_Trades_To_User();
    }
    for (const TRADE_OFFER& offer : g_Presented) {
        EXPECT_EQ(Get_Team_Stat(offer.teamA, TEAM_CONTROL), CONTROL_COMPUTER);
        EXPECT_EQ(Get_Team_Stat(offer.teamB, TEAM_CONTROL), CONTROL_HUMAN);
        EXPECT_EQ(Validate_Trade(offer), 1);
    }
    // Removes the callback, so that offers made by later tests are not collected here.
    Set_Present_Offer_Function(nullptr);
}

TEST_F(TradeTest, RandomDraftPickComesFromTheOtherSide) {
    Fill_Roster(0, 55);
    Fill_Roster(1, 55);
    TRADE_OFFER offer = Offer(0, 1);
    // The side passed in is the one that receives the pick. The pick itself is listed on the other
    // side, as the counts below show: side 1 gets an item and side 0 stays empty.
    EXPECT_EQ(Add_Random_Draft_Pick(offer, 0), 0); // team 1 owns no picks
    Own_Picks();
    Seed_Random(3);
    EXPECT_EQ(Add_Random_Draft_Pick(offer, 0), 1);
    ASSERT_EQ(Count_Trade_Items(offer, 1), 1);
    EXPECT_EQ(Count_Trade_Items(offer, 0), 0);
    EXPECT_EQ(Resolve_Trade_Item(1, offer.itemsB[0]).kind, ITEM_PICK);
    // Picks of the running draft that were made already are not offered.
    Set_Setting(SETTING_DRAFT_ROUND, 6);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    // Team 1 keeps just its picks of rounds 0 to 5 in the running draft, and the rest go to team
    // 0. With the draft at round 6, all six are used up and nothing is left to offer.
    for (int y = 0; y < DRAFT_YEARS; ++y)
        for (int r = 0; r < DRAFT_ROUNDS; ++r) Set_Pick_Owner(y, r, 1, y == 0 && r < 6 ? 1 : 0);
    TRADE_OFFER used = Offer(0, 1);
    EXPECT_EQ(Add_Random_Draft_Pick(used, 0), 0);
}

} // namespace
