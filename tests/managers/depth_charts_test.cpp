/*
 * Builds small rosters and checks the order that the depth chart routines give them: units
 * grouped, starters in formation order, reserves by position and score, and the returner slots.
 * Each case places players with Add, and the worth function set in SetUp returns the score stored
 * there, so the expected order follows from numbers in the case. Some cases run
 * Order_Team_Depth_Chart as a whole, others call the grouping, reserve and starter routines
 * directly. Ordering changes slots, so players are followed by ID or by a score that is unique in
 * the case.
 */
#include "finance/finance.h"
#include "managers/depth_charts.h"
#include "valuation_fixture.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

namespace {

// Depth charts are tested with depth scores set directly: the statistical
// worth reads unused vital statistic 23, from which the depth score then
// subtracts twice the predicted return yards.
constexpr int VS_TEST_SCORE = 23;

class DepthChartTest : public ValuationTest {
  protected:
    // The worth function goes in after the base set-up, so nothing done there can replace it. It
    // ignores its third argument and gives the same score for whatever season is asked.
    void SetUp() override {
        ValuationTest::SetUp();
        Set_Statistical_Worth_Function(
            [](int nTeam, int nPlayer, int) { return Player_Record(nTeam, nPlayer).vital[VS_TEST_SCORE]; });
    }

    // The reference belongs to the slot, so fill in further fields before any ordering moves the
    // players.
    static PLAYER_RECORD& Add(int nTeam, int nPlayer, int position, int32_t score) {
        PLAYER_RECORD& p = Add_Player(nTeam, nPlayer, position);
        p.vital[VS_TEST_SCORE] = score;
        return p;
    }

    // Reads the worth through Get_Season_Stat, so the result passes through the installed function
    // and the deduction for return yards.
    static int32_t Score(int nTeam, int nPlayer) {
        return Get_Season_Stat(nTeam, nPlayer, PREDICTED, STAT_SEASON_WORTH);
    }
    static int Position(int nTeam, int nPlayer) { return Player_Record(nTeam, nPlayer).vital[VS_POSITION]; }
    static int32_t Id(int nTeam, int nPlayer) { return Player_Record(nTeam, nPlayer).vital[VS_ID]; }

    // A roster of 49 in random slot order with distinct depth scores below
    // 90,000 (as worths are, so that reserves group by position); a
    // receiver and a cornerback are the best kick and punt returners.
    static void Add_Shuffled_Roster(int nTeam, uint32_t seed) {
        // Indexed by position number. The first seven counts add up to 25 offense players, the
        // next five to 20 on defense and the last two to 4 kickers and punters, which gives the
        // unit bounds 0, 25, 45 and 49 used below.
        const int counts[NUM_POSITIONS] = {3, 4, 3, 5, 4, 4, 2, 4, 4, 5, 4, 3, 2, 2};
        std::vector<int> positions;
        for (int p = 0; p < NUM_POSITIONS; ++p) positions.insert(positions.end(), counts[p], p);
        std::mt19937 generator(seed);
        std::shuffle(positions.begin(), positions.end(), generator);
        // The draw gives a multiple of 100 up to 89,900 and the slot, below 49, makes the sum
        // unique: a draw of 12 in slots 3 and 8 gives 1203 and 1208. The strict comparisons in the
        // tests need scores without ties.
        for (int s = 0; s < static_cast<int>(positions.size()); ++s)
            Add(nTeam, s, positions[s], static_cast<int32_t>(generator() % 900) * 100 + s);
        // Adding the slot keeps two receivers, or two cornerbacks, from sharing the same value.
        for (int s = 0; s < static_cast<int>(positions.size()); ++s) {
            if (positions[s] == POS_WR) Player_Record(nTeam, s).season[PREDICTED][15] = 700 + s;
            if (positions[s] == POS_CB) Player_Record(nTeam, s).season[PREDICTED][18] = 300 + s;
        }
        // These slots hold whoever the shuffle put there, so the fields must change once the
        // roster is ordered.
        Set_Returner_Slot(nTeam, 0, 3);
        Set_Returner_Slot(nTeam, 1, 7);
    }

    // A plain scan to compare the chosen returners with. On a tie the lower slot stays, and an
    // empty roster gives 0.
    static int Best_Slot(int nTeam, int selector) {
        int best = 0;
        for (int s = 1; s < Count_Players(nTeam); ++s)
            if (Get_Season_Stat(nTeam, s, PREDICTED, selector) >
                Get_Season_Stat(nTeam, best, PREDICTED, selector))
                best = s;
        return best;
    }

    // Comparing neighbours is enough because the units are numbered in roster order. Fewer than
    // two players count as grouped.
    static bool Is_Grouped(int nTeam) {
        for (int s = 0; s + 1 < Count_Players(nTeam); ++s)
            if (Position_Class(nTeam, s) > Position_Class(nTeam, s + 1)) return false;
        return true;
    }

    // Shared by all cases of the fixture and not reset in SetUp, so a case that reads it must set
    // it to 0 first.
    static int Created_Players;
    static int Create_Player(int nTeam, int nPlayer, int position) {
        ++Created_Players;
        Add(nTeam, nPlayer, position, 0);
        return 1;
    }
};
int DepthChartTest::Created_Players = 0;

// The checks are rules that hold for any shuffle, not a fixed list, since std::shuffle may order
// the same seed differently from one standard library to another.
TEST_F(DepthChartTest, ShuffledRosterIsOrderedByUnitStartersAndReserves) {
    Add_Shuffled_Roster(1, 11);
    Order_Team_Depth_Chart(1);

    ASSERT_EQ(Count_Players(1), 49);
    for (int s = 49; s < PLAYERS_PER_TEAM; ++s) EXPECT_EQ(Id(1, s), 0);
    // Unit bounds from the roster's counts. Defense starts at 25, so its formation slot 5 is
    // roster slot 30, which is why 30 comes before 29 in the pairs below.
    const int first[DEPTH_UNITS + 1] = {0, 25, 45, 49};
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) {
        for (int s = first[unit]; s < first[unit + 1]; ++s) ASSERT_EQ(Position_Class(1, s), unit) << s;
        // Starters in formation order; the middle linebacker (slot 5) is the best one.
        int starters = unit == CLASS_KICKING ? 2 : FORMATION_SLOTS;
        for (int i = 0; i < starters; ++i)
            EXPECT_EQ(Position(1, first[unit] + i), FORMATION_POSITIONS[unit][i]) << unit << " " << i;
        // Every starter outscores every reserve of his position; the
        // reserves are grouped by position, each group by depth score.
        for (int i = first[unit]; i < first[unit] + starters; ++i) {
            for (int r = first[unit] + starters; r < first[unit + 1]; ++r) {
                if (Position(1, r) == Position(1, i)) {
                    EXPECT_GT(Score(1, i), Score(1, r)) << i << " " << r;
                }
            }
        }
        for (int r = first[unit] + starters; r + 1 < first[unit + 1]; ++r) {
            ASSERT_LE(Position(1, r), Position(1, r + 1)) << r;
            if (Position(1, r) == Position(1, r + 1)) {
                EXPECT_GT(Score(1, r), Score(1, r + 1)) << r;
            }
        }
    }
    // Within a position the starters run best first through the formation.
    for (auto [a, b] :
         {std::pair{1, 2}, {4, 5}, {6, 10}, {7, 9}, {25, 28}, {26, 27}, {30, 29}, {29, 31}, {32, 33}})
        EXPECT_GT(Score(1, a), Score(1, b)) << a << " " << b;
    // The returners are the best of the whole roster.
    EXPECT_EQ(Get_Returner_Slot(1, 0), Best_Slot(1, STAT_KICK_RETURNER));
    EXPECT_EQ(Get_Returner_Slot(1, 1), Best_Slot(1, STAT_PUNT_RETURNER));
    EXPECT_EQ(Position(1, Get_Returner_Slot(1, 0)), POS_WR);
    EXPECT_EQ(Position(1, Get_Returner_Slot(1, 1)), POS_CB);
    // Ordering a complete roster must not report anything.
    EXPECT_EQ(Read_Log(), "");
}

// Calls the separate steps because the whole ordering also picks new returners, which would hide a
// field that lost its player.
TEST_F(DepthChartTest, ReturnerFieldsFollowTheirPlayers) {
    Add_Shuffled_Roster(1, 5);
    int32_t kick = Id(1, 3), punt = Id(1, 7);
    Group_Roster_By_Unit(1);
    Order_Reserves(1);
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) Order_Unit_Starters(1, unit);
    EXPECT_EQ(Id(1, Get_Returner_Slot(1, 0)), kick);
    EXPECT_EQ(Id(1, Get_Returner_Slot(1, 1)), punt);
}

// Formation slot 1 (a running back) between the team's running back and a
// backup quarterback; the starting quarterback scores 2,000,000.
TEST_F(DepthChartTest, AnOffPositionPlayerStartsOnlyWhenAHundredTimesBetter) {
    // The expected results fit a bar of 100 * max(back + 10000, 1000). A back of 500 gives
    // 1,050,000, one of -9000 gives 100,000, and one of -20000 meets the floor and gives 100,000
    // too. Each pair of quarterbacks lies just above and just below the bar.
    struct Case {
        int32_t back, quarterback;
        int expected;
    } cases[] = {
        {500, 1050100, POS_QB}, {500, 1049999, POS_RB},   {-9000, 100100, POS_QB},
        {-9000, 99999, POS_RB}, {-20000, 100100, POS_QB}, {-20000, 99999, POS_RB},
    };
    // Ordering rearranges the roster, so each case starts from a new league. The 2,000,000
    // quarterback takes slot 0 and leaves the other two to compete for slot 1.
    for (const Case& c : cases) {
        Start_Test_League();
        Make_Team(0, "City", "Team", 0);
        Add(0, 0, POS_RB, c.back);
        Add(0, 1, POS_QB, c.quarterback);
        Add(0, 2, POS_QB, 2000000);
        Order_Unit_Starters(0, CLASS_OFFENCE);
        EXPECT_EQ(Score(0, 0), 2000000);
        EXPECT_EQ(Position(0, 1), c.expected) << c.back << " " << c.quarterback;
    }
}

// The quarterback has the lowest score but still gets slot 0, as 900 is far from a hundred times
// better. The receivers then fill the next slots best first.
TEST_F(DepthChartTest, OnlyOffPositionCandidatesLeftGiveTheBestOfThem) {
    Add(0, 0, POS_WR, 300);
    Add(0, 1, POS_WR, 900);
    Add(0, 2, POS_QB, 100);
    Add(0, 3, POS_WR, 500);
    Order_Unit_Starters(0, CLASS_OFFENCE);
    // QB, then the two running-back slots and the tight end taken by receivers.
    const int32_t expected[] = {100, 900, 500, 300};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Score(0, s), expected[s]) << s;
}

TEST_F(DepthChartTest, MissingUnitsAreCreatedAndJoinTheirPlace) {
    Created_Players = 0;
    Set_Player_Creation_Function(Create_Player);
    Add(0, 0, POS_P, 10);
    Add(0, 1, POS_K, 20);
    // The roster has only a kicking unit, so one player is created for offense and one for
    // defense, and the kicker and punter move back to slots 2 and 3.
    Order_Team_Depth_Chart(0);
    EXPECT_EQ(Created_Players, 2);
    ASSERT_EQ(Count_Players(0), 4);
    EXPECT_EQ(Position_Class(0, 0), CLASS_OFFENCE);
    EXPECT_EQ(Position_Class(0, 1), CLASS_DEFENCE);
    EXPECT_EQ(Position(0, 2), POS_K);
    EXPECT_EQ(Position(0, 3), POS_P);

    // A roster without special teams gets a kicker or a punter.
    Add(1, 0, POS_QB, 10);
    // Only the kicking unit is missing here, so the running count goes from 2 to 3.
    Add(1, 1, POS_DE, 10);
    Order_Team_Depth_Chart(1);
    EXPECT_EQ(Created_Players, 3);
    EXPECT_EQ(Position_Class(1, 2), CLASS_KICKING);
}

TEST_F(DepthChartTest, AUnitThatCannotBeFilledIsSkipped) {
    // No creation routine: the kicker and punter stay as they are.
    Add(0, 0, POS_P, 10);
    Add(0, 1, POS_K, 20);
    Order_Team_Depth_Chart(0);
    EXPECT_EQ(Count_Players(0), 2);
    EXPECT_EQ(Position(0, 0), POS_K);
    EXPECT_EQ(Position(0, 1), POS_P);
    EXPECT_TRUE(Log_Contains("no way to create"));

    // A full roster of linemen has no room for anyone else.
    Created_Players = 0;
    Set_Player_Creation_Function(Create_Player);
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add(1, s, POS_G, s);
    Order_Team_Depth_Chart(1);
    EXPECT_EQ(Created_Players, 0);
    EXPECT_EQ(Count_Players(1), PLAYERS_PER_TEAM);
    // The formation's guard slots, 7 and 9, get the two best guards, 79 and 78, although the slots
    // before them have only guards to draw on as well.
    EXPECT_EQ(Score(1, 7), 79);
    EXPECT_EQ(Score(1, 9), 78);
    EXPECT_TRUE(Log_Contains("no room"));
}

// Five offense players cannot fill eleven formation slots. The unit must end at slot 4 without
// drawing in defenders, so defense takes slots 5 to 15 and the kickers 16 and 17.
TEST_F(DepthChartTest, AShortUnitKeepsItsPlayers) {
    const int offense[] = {POS_T, POS_WR, POS_C, POS_QB, POS_RB};
    int slot = 0;
    for (int p : offense) Add(0, slot++, p, 100);
    for (int i = 0; i < FORMATION_SLOTS; ++i) Add(0, slot++, FORMATION_POSITIONS[CLASS_DEFENCE][i], 100 + i);
    Add(0, slot++, POS_K, 1);
    Add(0, slot++, POS_P, 1);
    Order_Team_Depth_Chart(0);
    ASSERT_EQ(Count_Players(0), 18);
    for (int s = 0; s < 18; ++s) EXPECT_EQ(Position_Class(0, s), s < 5 ? 0 : (s < 16 ? 1 : 2)) << s;
    EXPECT_EQ(Position(0, 0), POS_QB);
    EXPECT_EQ(Position(0, 1), POS_RB);
    for (int i = 0; i < FORMATION_SLOTS; ++i)
        EXPECT_EQ(Position(0, 5 + i), FORMATION_POSITIONS[CLASS_DEFENCE][i]);
}

// Slots 1 and 4 are left empty. Grouping closes the gaps, and the two defenders stay in their
// earlier order.
TEST_F(DepthChartTest, GroupingNeverMovesAnEmptySlotAheadOfPlayers) {
    Add(0, 0, POS_K, 1);
    Add(0, 2, POS_DE, 1);
    Add(0, 3, POS_QB, 1);
    Add(0, 5, POS_S, 1);
    Group_Roster_By_Unit(0);
    ASSERT_EQ(Count_Players(0), 4);
    const int expected[] = {POS_QB, POS_DE, POS_S, POS_K};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Position(0, s), expected[s]);
}

TEST_F(DepthChartTest, ComputerChartsSkipHumanTeamsAndCommissionerMode) {
    Add_Shuffled_Roster(0, 1);
    Add_Shuffled_Roster(1, 2);
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    // Slot 0 of the pool is empty, so whether it gets filled shows if the pass reached the free
    // agents.
    Add(FREE_AGENTS, 1, POS_QB, 1);
    Set_Setting(SETTING_COMMISSIONER, 1);
    Order_Computer_Depth_Charts();
    EXPECT_FALSE(Is_Grouped(1));
    EXPECT_EQ(Id(FREE_AGENTS, 0), 0);

    Set_Setting(SETTING_COMMISSIONER, 0);
    Order_Computer_Depth_Charts();
    EXPECT_TRUE(Is_Grouped(1));
    EXPECT_FALSE(Is_Grouped(0));
    EXPECT_NE(Id(FREE_AGENTS, 0), 0);

    Order_All_Depth_Charts();
    EXPECT_TRUE(Is_Grouped(0));
}

TEST_F(DepthChartTest, TheBetterPasserStartsByHisWorth) {
    // Replaces the direct scores of SetUp with the real valuation, so the zero passed to Add no
    // longer decides anything. The second quarterback's line is better only at indexes 3 and 5.
    Install_Valuation_Hooks();
    for (int s = 0; s < 2; ++s) {
        PLAYER_RECORD& qb = Add(0, s, POS_QB, 0);
        int32_t line[] = {16, 16, 400, s == 0 ? 200 : 260, 10, s == 0 ? 2400 : 3000, 15};
        for (int i = 0; i < 7; ++i) qb.season[PREDICTED][i] = line[i];
    }
    int32_t second = Id(0, 1);
    Order_Unit_Starters(0, CLASS_OFFENCE);
    EXPECT_EQ(Id(0, 0), second);
    EXPECT_GT(Get_Player_Worth(0, 0), Get_Player_Worth(0, 1));
}

TEST_F(DepthChartTest, BadArgumentsAreLogged) {
    Order_Unit_Starters(0, 3);
    Order_Team_Depth_Chart(-2);
    // The free-agent pool is accepted as a team here and must not be reported, unlike -2.
    Order_Team_Depth_Chart(FREE_AGENTS);
    EXPECT_TRUE(Log_Contains("Invalid argument in Order_Unit_Starters(0,3)"));
    EXPECT_TRUE(Log_Contains("Invalid team in Order_Team_Depth_Chart(-2)"));
    EXPECT_FALSE(Log_Contains("(36)"));
}

} // namespace
