#include "base/arithmetic.h"
#include "database/league_structure.h"
#include "managers/trade_offer.h"
#include "valuation_fixture.h"

#include <cstring>
#include <initializer_list>

namespace {

class TradeEvaluationTest : public ValuationTest {
  protected:
    void SetUp() override {
        ValuationTest::SetUp();
        // Every team holds its own picks.
        for (int y = 0; y < DRAFT_YEARS; ++y)
            for (int r = 0; r < DRAFT_ROUNDS; ++r)
                for (int t = 0; t < TEAMS; ++t) Set_Pick_Owner(y, r, t, t);
        // Teams 0 and 1 alike: a punter worth 1050 starting, one worth 550 behind him.
        for (int t = 0; t < 2; ++t) {
            Add_Punter(t, 0, 50, 450);
            Add_Punter(t, 1, 50, 400);
        }
    }

    static TRADE_OFFER Offer(int a, int b, std::initializer_list<int> fromA, std::initializer_list<int> fromB,
                             int32_t cash = 0) {
        TRADE_OFFER offer;
        Clear_Trade_Offer(offer);
        offer.teamA = static_cast<TNUM>(a);
        offer.teamB = static_cast<TNUM>(b);
        int i = 0;
        for (int item : fromA) offer.itemsA[i++] = static_cast<int8_t>(item);
        i = 0;
        for (int item : fromB) offer.itemsB[i++] = static_cast<int8_t>(item);
        offer.cash = cash;
        return offer;
    }

    static int32_t Evaluate(const TRADE_OFFER& offer) {
        TEAM_NEEDS needs;
        Get_Team_Needs(offer.teamB, needs);
        return Evaluate_Trade_Offer(offer, needs);
    }

    // The value team 1 puts on giving its slot 0 or 1 (a starting slot).
    static int32_t Given_Value(int nPlayer) {
        TEAM_NEEDS needs;
        Get_Team_Needs(1, needs);
        int32_t f = needs.need[Need_Index(POS_P, Get_Player_Category(1, 1, nPlayer))];
        return Mul_Div(Get_Player_Trade_Value(1, nPlayer), Mul_Div(f - 600, 1000, 1400) + 1000, 1000);
    }
};

TEST_F(TradeEvaluationTest, OfferLayoutAndReversal) {
    TRADE_OFFER offer = Offer(0, 1, {0, 1}, {3}, 5);
    TRADE_OFFER reversed = offer;
    Reverse_Trade_Offer(reversed);
    EXPECT_EQ(reversed.teamA, 1);
    EXPECT_EQ(reversed.teamB, 0);
    EXPECT_EQ(reversed.itemsA[0], 3);
    EXPECT_EQ(reversed.itemsB[1], 1);
    EXPECT_EQ(reversed.itemsA[1], NO_TRADE_ITEM);
    EXPECT_EQ(reversed.cash, -5);
    Reverse_Trade_Offer(reversed);
    EXPECT_EQ(std::memcmp(&offer, &reversed, sizeof offer), 0);

    TRADE_OFFER cleared;
    Clear_Trade_Offer(cleared);
    EXPECT_EQ(cleared.teamA, NO_TEAM);
    EXPECT_EQ(cleared.itemsB[14], NO_TRADE_ITEM);
    EXPECT_EQ(cleared.cash, 0);
}

TEST_F(TradeEvaluationTest, ItemsNameRosterSlotsThenOwnedPicks) {
    // Team 0 has 2 players: item 2 is its first pick, item 9 the first of
    // the following year.
    struct Case {
        int item;
        TRADE_ITEM_KIND kind;
        int nPlayer, year, round;
    } cases[] = {
        {-1, ITEM_NONE, NO_PLAYER, 0, 0}, {1, ITEM_PLAYER, 1, 0, 0},       {2, ITEM_PICK, NO_PLAYER, 0, 0},
        {8, ITEM_PICK, NO_PLAYER, 0, 6},  {9, ITEM_PICK, NO_PLAYER, 1, 0}, {22, ITEM_PICK, NO_PLAYER, 2, 6},
        {23, ITEM_NONE, NO_PLAYER, 0, 0},
    };
    for (const Case& c : cases) {
        TRADE_ITEM item = Resolve_Trade_Item(0, c.item);
        EXPECT_EQ(item.kind, c.kind) << c.item;
        EXPECT_EQ(item.nPlayer, c.nPlayer) << c.item;
        if (c.kind == ITEM_PICK) {
            EXPECT_EQ(item.year, c.year) << c.item;
            EXPECT_EQ(item.round, c.round) << c.item;
            EXPECT_EQ(item.nIssuingTeam, 0);
        }
    }
    // A traded pick is counted by its new owner.
    Set_Pick_Owner(0, 3, 2, 0);
    EXPECT_EQ(Resolve_Trade_Item(0, 6).nIssuingTeam, 2);
}

TEST_F(TradeEvaluationTest, EmptyAndOneSidedOffers) {
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {})), 0);
    EXPECT_EQ(Evaluate(Offer(1, 0, {}, {})), 0);
    // B receives something for nothing.
    EXPECT_EQ(Evaluate(Offer(0, 1, {1}, {})), 20000);
    EXPECT_EQ(Evaluate(Offer(0, 1, {2}, {})), 20000);
    // Nothing for a star is refused.
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {0})), 0);
}

TEST_F(TradeEvaluationTest, PlayersOfTheSameRoleDiluteThePackage) {
    for (int s = 2; s < 5; ++s) Add_Punter(0, s, 50, 400);
    TEAM_NEEDS needs;
    Get_Team_Needs(1, needs);
    // Each is an average backup to team 1.
    ASSERT_EQ(Get_Player_Category(1, 0, 2), NEED_BACKUP);
    int32_t one =
        Mul_Div(Get_Received_Player_Value(1, 0, 2), needs.need[Need_Index(POS_P, NEED_BACKUP)], 1000);
    int32_t given = Given_Value(1);
    EXPECT_EQ(Evaluate_Trade_Offer(Offer(0, 1, {2}, {1}), needs), Mul_Div(1000, one, given));
    EXPECT_EQ(Evaluate_Trade_Offer(Offer(0, 1, {2, 3}, {1}), needs),
              Mul_Div(1000, Mul_Div(2 * one, 5, 6), given));
    EXPECT_EQ(Evaluate_Trade_Offer(Offer(0, 1, {2, 3, 4}, {1}), needs),
              Mul_Div(1000, Mul_Div(3 * one, 5, 7), given));
}

TEST_F(TradeEvaluationTest, OfferAndReverseAreSeenFromEachSide) {
    // Team 0 gives its starter for team 1's backup: team 1 gains, and the
    // same trade seen by team 0 is a loss.
    TRADE_OFFER offer = Offer(0, 1, {0}, {1});
    int32_t gain = Evaluate(offer);
    Reverse_Trade_Offer(offer);
    int32_t loss = Evaluate(offer);
    EXPECT_GT(gain, 1000);
    EXPECT_LT(loss, 1000);
    // Alike teams trading alike players are even.
    EXPECT_EQ(Evaluate(Offer(0, 1, {0}, {0})), Evaluate(Offer(1, 0, {0}, {0})));
}

TEST_F(TradeEvaluationTest, CashCountsByTheReceiversCashRating) {
    int32_t given = Given_Value(1);
    struct Case {
        int32_t rating, cash, received, extraGiven;
    } cases[] = {
        {1000, 2, 500, 0},   // two millions are 2000 points, a quarter counts
        {3000, 2, 250, 0},   // a cash rating counts up to 2000
        {0, 2, 0, 0},        // a team without cash values money at nothing
        {1000, -2, 0, 1000}, // paying out counts half
    };
    for (const Case& c : cases) {
        Set_Ratings(1, c.rating, 1000);
        EXPECT_EQ(Evaluate(Offer(0, 1, {}, {1}, c.cash)), Mul_Div(1000, c.received, given + c.extraGiven))
            << c.rating << " " << c.cash;
    }
}

TEST_F(TradeEvaluationTest, OffersOfTheUser) {
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
    Set_Setting(SETTING_DIFFICULTY, 1);
    Set_League_Value(LV_TRADE_GOODWILL, 500);
    // Nothing offered: no value at all, whatever is asked.
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {})), NO_TRADE_VALUE);
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {0})), NO_TRADE_VALUE);
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {0}, -1)), NO_TRADE_VALUE);
    // One million from the user: 1000 points less 20 % for the difficulty, a
    // quarter of it counts; the ratio then gains goodwill / 10 - 200 x 1 + 200.
    int32_t given = Given_Value(1);
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {1}, 1)), Mul_Div(1000, 200, given) + 50);
    // Asking for a million costs 20 % more: -999 points (Mul_Div rounds
    // -999.5 up) become -1198, half of them count.
    TEAM_NEEDS needs;
    Get_Team_Needs(1, needs);
    int32_t received =
        Mul_Div(Get_Received_Player_Value(1, 0, 1), needs.need[Need_Index(POS_P, NEED_BACKUP)], 1000);
    EXPECT_EQ(Evaluate_Trade_Offer(Offer(0, 1, {1}, {}, -1), needs), Mul_Div(1000, received, 599) + 50);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
    EXPECT_EQ(Evaluate(Offer(0, 1, {}, {})), 0);
}

TEST_F(TradeEvaluationTest, BothSidesWorthLessThanNothingIsNoGain) {
    // A punter who cannot punt costs more than he brings, on either side.
    Add_Punter(0, 2, 0, 0);
    Add_Punter(1, 2, 0, 0);
    ASSERT_LT(Get_Player_Trade_Value(1, 2), 0);
    EXPECT_EQ(Evaluate(Offer(0, 1, {2}, {2})), 0);
}

TEST_F(TradeEvaluationTest, DraftPicksAreValuedByYearRoundAndProjectedPosition) {
    // Four teams: without a projection every team drafts at position 1.
    EXPECT_EQ(Get_Owned_Pick_Value(0, 0, 3), Get_Draft_Pick_Value(0, 0, 1));
    // Team 0's first pick (item 2) for team 1's third (item 4, round 2).
    int32_t in = Get_Draft_Pick_Value(0, 0, 1);
    int32_t out = Get_Draft_Pick_Value(0, 2, 1);
    EXPECT_EQ(Evaluate(Offer(0, 1, {2}, {4})), Mul_Div(1000, in, out));
    // The installed projection decides the position.
    Set_Draft_Position_Function([](int nTeam) { return nTeam == 0 ? 0 : 3; });
    EXPECT_EQ(Evaluate(Offer(0, 1, {2}, {4})), Mul_Div(1000, 3000, Get_Draft_Pick_Value(0, 2, 3)));
}

TEST_F(TradeEvaluationTest, DraftPickValueTable) {
    struct Case {
        int year, round, position;
        int32_t value;
    } cases[] = {
        {0, 0, 0, 3000}, {0, 1, 0, 2100}, {0, 4, 0, 720}, {0, 5, 0, 360}, {0, 6, 0, 144}, {0, 0, 2, 2550},
        {0, 0, 4, 2100}, {2, 0, 0, 2168}, {3, 0, 0, 0},   {0, 7, 0, 0},   {0, 0, 5, 0},   {0, 0, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get_Draft_Pick_Value(c.year, c.round, c.position), c.value)
            << c.year << c.round << c.position;
    EXPECT_TRUE(Log_Contains("Invalid pick in Get_Draft_Pick_Value(3,0,0)"));
}

TEST_F(TradeEvaluationTest, TheTeamCountIsOnlyHeldDuringTheEvaluation) {
    Evaluate(Offer(0, 1, {0}, {1}));
    Make_Team(4, "New", "Team", 1);
    EXPECT_EQ(Count_Teams(), 5);
    EXPECT_EQ(Evaluate(Offer(0, 0, {0}, {1})), NO_TRADE_VALUE);
    EXPECT_TRUE(Log_Contains("Invalid teams in Evaluate_Trade_Offer(0,0)"));
}

} // namespace
