/*
 * The tests pin down how a player's predicted season line changes through a direct modification,
 * the yearly step by age, the team's record and chance, and how potential becomes a grade. Since
 * the code under test draws random numbers, many tests save the generator state, run the code,
 * then rewind and replay the expected draws. A replay applies one known modification to a twin and
 * compares both the line and the final generator state, so an extra or missing draw fails too.
 * Where replay is impractical, many trials are run and the totals are held within bounds.
 */
#include "base/arithmetic.h"
#include "career_fixture.h"
#include "lifecycle/development.h"
#include "sim/predicted_stats.h"

#include <cstring>

namespace {

// Keep_Line has to run before the code under test, because Expect_Same_As_Modification rebuilds
// the twin from s_Before. Slot (1, 0) is overwritten by that check, so a test using it cannot keep
// a player of its own there.
class DevelopmentTest : public CareerTest {
  protected:
    // A plausible starter's line: the typical line of his position.
    static PLAYER_RECORD& Add_Starter(int nTeam, int nPlayer, int position, int32_t age = 27) {
        PLAYER_RECORD& p = Add_Player(nTeam, nPlayer, position, age);
        // An exact copy: several tests use TYPICAL_STATS itself as the line before the change.
        std::memcpy(p.season[PREDICTED], TYPICAL_STATS[position], sizeof p.season[PREDICTED]);
        std::memcpy(p.season[LAST_SEASON], TYPICAL_STATS[position], sizeof p.season[LAST_SEASON]);
        return p;
    }
    // Checks that the player in (0, 0) has the predicted line a twin gets
    // from the kept line by one modification started at the random state
    // `start`, and that the generator then stands where it stands now.
    static void Expect_Same_As_Modification(int32_t modifier, int kind, const RANDOM_STATE& start) {
        // Taken before the twin draws anything; it is put back at the end so the caller's random
        // sequence is undisturbed.
        RANDOM_STATE end = Get_Random_State();
        // The whole record is copied so that the twin agrees in everything a modification might
        // read; only the predicted line then goes back to its earlier values.
        Player_Record(1, 0) = Player_Record(0, 0);
        std::memcpy(Player_Record(1, 0).season[PREDICTED], s_Before, sizeof s_Before);
        Set_Random_State(start);
        Modify_Predicted_Player_Stats(1, 0, PREDICTED, modifier, kind);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            EXPECT_EQ(Player_Record(0, 0).season[PREDICTED][stat],
                      Player_Record(1, 0).season[PREDICTED][stat])
                << stat;
        RANDOM_STATE twinEnd = Get_Random_State();
        EXPECT_EQ(std::memcmp(&end, &twinEnd, sizeof end), 0);
        Set_Random_State(end);
    }
    static void Keep_Line() { std::memcpy(s_Before, Player_Record(0, 0).season[PREDICTED], sizeof s_Before); }
    // The noise the next two draws give.
    static int32_t Next_Noise() {
        // Peeks without consuming: the state is restored, so the code called next draws the same
        // two numbers. The draws are separate statements because C++ leaves the evaluation order
        // within a single subtraction open.
        RANDOM_STATE state = Get_Random_State();
        int32_t up = Random(16);
        int32_t down = Random(16);
        Set_Random_State(state);
        return up - down;
    }
    static inline int32_t s_Before[SEASON_STATS];
};

TEST_F(DevelopmentTest, ModifierOfZeroChangesNothing) {
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        Add_Starter(0, 0, position);
        Keep_Line();
        // The kinds run one after another on the same line, so a change made by one of them is
        // still visible at the end.
        for (int kind = 0; kind < MODIFY_KINDS; ++kind)
            Modify_Predicted_Player_Stats(0, 0, PREDICTED, 0, kind);
        EXPECT_EQ(std::memcmp(s_Before, Player_Record(0, 0).season[PREDICTED], sizeof s_Before), 0)
            << position;
    }
}

TEST_F(DevelopmentTest, LargestDeclineNeverTurnsAStatisticNegative) {
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        Add_Starter(0, 0, position);
        // Each year starts from what the last one left, so the declines compound.
        for (int year = 0; year < 5; ++year)
            Modify_Predicted_Player_Stats(0, 0, PREDICTED, -950, MODIFY_DECLINE);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            EXPECT_GE(Player_Record(0, 0).season[PREDICTED][stat], 0) << position << " " << stat;
    }
    // Has to come before the next call, which puts the message in the log: -950 is accepted, 951
    // is reported.
    EXPECT_FALSE(Log_Contains("Modifier too large"));
    Modify_Predicted_Player_Stats(0, 0, PREDICTED, 951, MODIFY_GROWTH);
    EXPECT_TRUE(Log_Contains("Modifier too large in Modify_Predicted_Player_Stats()"));
}

TEST_F(DevelopmentTest, QuarterbackGrowthOfOneHundredOnAverage) {
    constexpr int TRIALS = 2000;
    int64_t gains[SEASON_STATS] = {};
    for (int trial = 0; trial < TRIALS; ++trial) {
        Add_Starter(0, 0, POS_QB);
        Modify_Predicted_Player_Stats(0, 0, PREDICTED, 100, MODIFY_GROWTH);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            gains[stat] += Player_Record(0, 0).season[PREDICTED][stat] - TYPICAL_STATS[POS_QB][stat];
    }
    auto average = [&](int stat) { return static_cast<double>(gains[stat]) / TRIALS; };
    // Exact comparisons work here because the gains are summed as integers: 27.0 means a total of
    // exactly 54000 over 2000 trials. Statistics 6 and 4 vary from trial to trial, so they get a
    // tolerance; 0.05 allows a total 100 either way.
    EXPECT_EQ(average(0), 0.0);
    EXPECT_EQ(average(1), 0.0);
    EXPECT_EQ(average(3), 27.0);
    EXPECT_EQ(average(5), 340.0);
    EXPECT_NEAR(average(6), 2.5, 0.05);
    EXPECT_NEAR(average(4), -0.8, 0.05);
}

TEST_F(DevelopmentTest, KickerAttemptsNeverMove) {
    Add_Starter(0, 0, POS_K);
    for (int kind = 0; kind < MODIFY_KINDS; ++kind) {
        Modify_Predicted_Player_Stats(0, 0, PREDICTED, 400, kind);
        Modify_Predicted_Player_Stats(0, 0, PREDICTED, -300, kind);
    }
    for (int attempts : {8, 10, 12, 14, 16})
        EXPECT_EQ(Player_Record(0, 0).season[PREDICTED][attempts], TYPICAL_STATS[POS_K][attempts]);
    // Without this the test would also pass if the modifications did nothing at all.
    EXPECT_NE(std::memcmp(Player_Record(0, 0).season[PREDICTED], TYPICAL_STATS[POS_K], sizeof s_Before), 0);
}

TEST_F(DevelopmentTest, AgeModifierGrowsBeforeThePeakAndFallsAfterTheDecline) {
    struct CASE {
        int32_t age;
        // Both percentages act as divisors, so a higher one means a smaller yearly change: 50 x
        // 100 / 200 = 25, and 50 x 100 / 62 = 80.6, rounded to 81. Ages 26 and 31 themselves still
        // give 0.
        int32_t development; // percent, 100 = normal
        int32_t decline;
        int32_t base;
    };
    // Peak age 26, decline age 31. Mul_Div rounds halves upwards: a year past
    // the decline age at normal speed is -29.5, so -29.
    const CASE cases[] = {
        {22, 100, 100, 50}, {25, 200, 100, 25},  {21, 62, 100, 81},   {26, 100, 100, 0},   {29, 100, 100, 0},
        {31, 100, 100, 0},  {32, 100, 100, -29}, {34, 100, 50, -179}, {33, 100, 250, -23},
    };
    for (const CASE& c : cases) {
        PLAYER_RECORD& p = Add_Starter(0, 0, POS_LB, c.age);
        // Growth reads VS_DEVELOPMENT_2 and decline VS_DEVELOPMENT_1; swapping them would break
        // the cases where the two differ.
        p.vital[VS_DEVELOPMENT_2] = c.development;
        p.vital[VS_DEVELOPMENT_1] = c.decline;
        int32_t noise = Next_Noise();
        EXPECT_EQ(Get_Development_Modifier(0, 0) - noise, c.base) << c.age;
    }
}

TEST_F(DevelopmentTest, YearlyStepGrowsTheYoungAndAgesTheOld) {
    struct CASE {
        int32_t age;
        int kind;
        int32_t base;
    };
    for (CASE c : {CASE{23, MODIFY_GROWTH, 50}, CASE{34, MODIFY_DECLINE, -89}}) {
        Add_Starter(0, 0, POS_WR, c.age);
        Keep_Line();
        RANDOM_STATE state = Get_Random_State();
        int32_t noise = Next_Noise();
        Develop_Player(0, 0);
        // The two noise draws come first, then the modification's.
        RANDOM_STATE developed = Get_Random_State();
        // Rewinds to find the state just after the two noise draws, where the twin must start. The
        // developed state then has to be restored, because the check takes the current state as
        // the one to match.
        Set_Random_State(state);
        Random(16);
        Random(16);
        RANDOM_STATE afterNoise = Get_Random_State();
        Set_Random_State(developed);
        Expect_Same_As_Modification(c.base + noise, c.kind, afterNoise);
    }
}

TEST_F(DevelopmentTest, PlayerInHisPrimeChangesOnlyWhenWorthMuch) {
    // A 29-year-old (peak 26, decline 31) worth 3000 or less: only the two noise draws.
    ASSERT_TRUE(Add_Punter_Worth(0, 0, 3000, 29));
    Keep_Line();
    RANDOM_STATE state = Get_Random_State();
    Random(16);
    Random(16);
    RANDOM_STATE twoDraws = Get_Random_State();
    Set_Random_State(state);
    Develop_Player(0, 0);
    EXPECT_TRUE(Same_State(twoDraws));
    EXPECT_EQ(std::memcmp(s_Before, Player_Record(0, 0).season[PREDICTED], sizeof s_Before), 0);

    // A linebacker worth about 8460 may lose up to (8460 - 3000) / 50 = 109
    // per mille, when the third draw is below that.
    int drops = 0;
    for (int trial = 0; trial < 400; ++trial) {
        PLAYER_RECORD& p = Add_Starter(0, 0, POS_LB, 29);
        p.season[PREDICTED][7] = p.season[LAST_SEASON][7] = 30;
        int32_t before = Get_Player_Worth(0, 0);
        // Guards the setup: at a lower worth the drop would be rarer and the bounds below would no
        // longer fit.
        ASSERT_GT(before, 8000);
        Develop_Player(0, 0);
        int32_t after = Get_Player_Worth(0, 0);
        EXPECT_LE(after, before);
        if (after < before) ++drops;
    }
    // At 109 per mille about 44 of 400 trials can bring a drop, fewer where the loss is too small
    // to show. The bounds are wide enough for chance but exclude never and always.
    EXPECT_GT(drops, 10);
    EXPECT_LT(drops, 60);
}

TEST_F(DevelopmentTest, TeamDevelopmentByRecordAndDifficulty) {
    struct CASE {
        int32_t wins, losses, ties;
        int32_t difficulty;
        int32_t modifier;
    };
    // Winners get a negative modifier and losers a positive one, which pulls teams together.
    // Difficulty enlarges it, from -12 to -17 for a 12-4 team, but an even record stays at 0.
    const CASE cases[] = {
        {12, 4, 0, 0, -12}, {12, 4, 0, 2, -17}, {4, 12, 0, 0, 12},  {8, 8, 0, 3, 0},
        {0, 16, 0, 3, 45},  {8, 7, 1, 1, -1},   {16, 0, 0, 1, -29},
    };
    for (const CASE& c : cases) {
        Set_Setting(SETTING_DIFFICULTY, c.difficulty);
        Set_Team_Record_Stat(0, SR_WINS, c.wins);
        Set_Team_Record_Stat(0, SR_LOSSES, c.losses);
        Set_Team_Record_Stat(0, SR_TIES, c.ties);
        EXPECT_EQ(Get_Team_Development_Modifier(0), c.modifier) << c.wins << "-" << c.losses << "-" << c.ties;
    }
    // Every player of the team is moved by it.
    Set_Setting(SETTING_DIFFICULTY, 0);
    // Ties are still 0 from the last case, so the record is 2-14. The generator check also
    // requires that nobody else's modification draws a number.
    Set_Team_Record_Stat(0, SR_WINS, 2);
    Set_Team_Record_Stat(0, SR_LOSSES, 14);
    Add_Starter(0, 0, POS_RB);
    Keep_Line();
    RANDOM_STATE state = Get_Random_State();
    Apply_Team_Development();
    Expect_Same_As_Modification(Get_Team_Development_Modifier(0), MODIFY_REGRESSION, state);
}

TEST_F(DevelopmentTest, RandomDevelopmentFavoursTheYoungAndSkipsSimulationMode) {
    for (int s = 0; s < 60; ++s) {
        PLAYER_RECORD& young = Add_Starter(0, s, POS_LB, 22);
        young.vital[VS_EXPERIENCE] = 0;
        PLAYER_RECORD& old = Add_Starter(1, s, POS_LB, 33);
        old.vital[VS_EXPERIENCE] = 10; // 535 - 330 - 225 < 0: never
    }
    // Counts players whose line differs from the typical one, not single statistics.
    auto Changed = [](int nTeam) {
        int n = 0;
        for (int s = 0; s < 60; ++s)
            n += std::memcmp(Player_Record(nTeam, s).season[PREDICTED], TYPICAL_STATS[POS_LB],
                             sizeof s_Before) != 0;
        return n;
    };
    // Simulation mode goes first, while the lines are still untouched. The unchanged state shows
    // that it returns without drawing, not merely without effect.
    Set_League_Value(LV_SIMULATION_MODE, 1);
    RANDOM_STATE state = Get_Random_State();
    Apply_Random_Development();
    EXPECT_TRUE(Same_State(state));
    EXPECT_EQ(Changed(0), 0);

    Set_League_Value(LV_SIMULATION_MODE, 0);
    Apply_Random_Development();
    EXPECT_EQ(Changed(1), 0);
    // 31.5 % are drawn, and of those about three quarters move by more than 50.
    EXPECT_GT(Changed(0), 3);
    // The chance for the young is 535 - 220 = 315 per mille, so about 19 of 60 are drawn and some
    // 14 visibly change.
    EXPECT_LT(Changed(0), 30);
}

TEST_F(DevelopmentTest, PotentialGradeThresholds) {
    struct CASE {
        int position;
        int32_t potential;
        int grade;
    };
    // Each threshold belongs to the lower grade: 50 is still 0 and 51 is 1. Kickers and punters
    // are graded on a lower scale, where 3000 already earns the 9 that a running back gets only
    // above 5500.
    const CASE cases[] = {
        {POS_RB, 50, 0},  {POS_RB, 51, 1},  {POS_RB, 5500, 8}, {POS_RB, 5501, 9}, {POS_RB, -400, 0},
        {POS_QB, 451, 3}, {POS_QB, 450, 2}, {POS_K, 250, 3},   {POS_P, 251, 4},   {POS_K, 3000, 9},
    };
    for (const CASE& c : cases) EXPECT_EQ(Grade_Potential(c.position, c.potential), c.grade) << c.potential;
    // Read from the player's potential.
    ASSERT_TRUE(Add_Punter_Worth(0, 0, 260, 29));
    EXPECT_EQ(Get_Potential_Grade(0, 0), Grade_Potential(POS_P, Get_Player_Potential(0, 0)));
    EXPECT_EQ(Get_Potential_Grade(0, 0), 4);
}

} // namespace
