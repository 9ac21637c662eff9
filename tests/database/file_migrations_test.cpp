/*
 * Runs single file migrations on a cleared universe and checks the records they leave. Each test
 * plants only the fields its migration reads, applies it and compares the result. Where the
 * migration draws random numbers the tests check ranges, otherwise exact values. The last test
 * pins the quarterback growth figures directly, without a migration.
 */
#include "base/arithmetic.h"
#include "base/random.h"
#include "database/development_tables.h"
#include "database/file_migrations.h"
#include "database/player_record.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

class FileMigrationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved first and put back in TearDown, so the fixed seed makes these tests repeatable
        // without changing the random numbers of others.
        m_Random = Get_Random_State();
        Seed_Random(17);
        Clear_Universe();
        // The control value makes slots 0 to 5 count as teams; later slots stay cleared, which the
        // division test relies on.
        for (int t = 0; t < 6; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    }
    void TearDown() override { Set_Random_State(m_Random); }

    // Wipes the slot before filling it, so a test can call it again for the same slot and start
    // from a clean record.
    static PLAYER_RECORD& Add(int nTeam, int nPlayer, int position, int32_t age) {
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        p = {};
        p.vital[VS_ID] = 100 * nTeam + nPlayer + 1;
        p.vital[VS_POSITION] = position;
        p.vital[VS_AGE] = age;
        // The wipe above leaves zeros in the history links, so "no row" has to be written
        // explicitly.
        for (int32_t& entry : p.history) entry = NO_HISTORY_ROW;
        p.currentHistory = NO_HISTORY_ROW;
        return p;
    }

    RANDOM_STATE m_Random;
};

TEST_F(FileMigrationTest, DevelopmentInSimulationModeIsTheNorm) {
    Add(0, 0, POS_QB, 23);
    Add(FREE_AGENTS, 4, POS_K, 36);
    Set_League_Value(LV_SIMULATION_MODE, 1);
    Apply_File_Migration(MIGRATION_DEVELOPMENT);
    // Ages 23 and 36, a team and the free agents: in simulation mode all get the same four values,
    // with no random spread and no scaling by age.
    for (auto [t, p] : {std::pair{0, 0}, {int{FREE_AGENTS}, 4}}) {
        EXPECT_EQ(Get_Vital_Stat(t, p, VS_DEVELOPMENT_1), 100);
        EXPECT_EQ(Get_Vital_Stat(t, p, VS_DEVELOPMENT_2), 100);
        EXPECT_EQ(Get_Vital_Stat(t, p, VS_PEAK_AGE), 26);
        EXPECT_EQ(Get_Vital_Stat(t, p, VS_DECLINE_AGE), 31);
    }
}

// The development rate of the young and the decline rate of the old are
// scaled by age; 1000 / (10 + d) with d in -6..6 lies in 62..250.
TEST_F(FileMigrationTest, DevelopmentScalesWithAge) {
    struct CASE {
        int32_t age;
        int32_t developmentScale, declineScale; // tenths
    };
    // The scales fit one tenth more for each year under 27 (development) or over 30 (decline): age
    // 22 gives 10 + 5 = 15, age 35 likewise 15 for decline.
    const CASE cases[] = {{22, 15, 10}, {26, 11, 10}, {28, 10, 10}, {31, 10, 11}, {35, 10, 15}};
    // Repeated because the values are drawn at random; adding the players anew each round keeps
    // one round's results out of the next.
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 5; ++i) Add(1, i, POS_WR, cases[i].age);
        Apply_File_Migration(MIGRATION_DEVELOPMENT);
        for (int i = 0; i < 5; ++i) {
            const CASE& c = cases[i];
            // For age 22 the bounds are 62 * 15 / 10 = 93 and 250 * 15 / 10 = 375.
            EXPECT_GE(Get_Vital_Stat(1, i, VS_DEVELOPMENT_2), Mul_Div(62, c.developmentScale, 10)) << c.age;
            EXPECT_LE(Get_Vital_Stat(1, i, VS_DEVELOPMENT_2), Mul_Div(250, c.developmentScale, 10)) << c.age;
            EXPECT_GE(Get_Vital_Stat(1, i, VS_DEVELOPMENT_1), Mul_Div(62, c.declineScale, 10)) << c.age;
            EXPECT_LE(Get_Vital_Stat(1, i, VS_DEVELOPMENT_1), Mul_Div(250, c.declineScale, 10)) << c.age;
            // The bounds for both ages are the norm of simulation mode give or take four years: 26
            // for the peak, 31 for the decline.
            EXPECT_GE(Get_Vital_Stat(1, i, VS_PEAK_AGE), 22);
            EXPECT_LE(Get_Vital_Stat(1, i, VS_PEAK_AGE), 30);
            EXPECT_GE(Get_Vital_Stat(1, i, VS_DECLINE_AGE), 27);
            EXPECT_LE(Get_Vital_Stat(1, i, VS_DECLINE_AGE), 35);
        }
    }
}

TEST_F(FileMigrationTest, QuarterbacksReachTwoHundredAttemptsInBoundedSteps) {
    struct CASE {
        int32_t attempts, interceptions;
        bool bRaised;
    };
    // 199 and 200 sit on either side of the limit. The two extreme values check that the raising
    // neither runs on without end nor touches a huge line; the lowest is written as a subtraction
    // because its digits alone do not fit an int.
    const CASE cases[] = {
        {0, 0, true},          {150, 9, true}, {199, 0, true}, {200, 0, false}, {-2147483647 - 1, 0, true},
        {2147483647, 0, false}};
    int slot = 0;
    for (const CASE& c : cases) {
        PLAYER_RECORD& p = Add(2, slot++, POS_QB, 25);
        p.season[PREDICTED][2] = c.attempts;
        p.season[PREDICTED][4] = c.interceptions;
        p.season[PREDICTED][5] = 700;
    }
    // Far below 200 attempts as well, but no quarterback, so his line must stay as it is.
    PLAYER_RECORD& tightEnd = Add(2, slot, POS_TE, 25);
    tightEnd.season[PREDICTED][2] = 10;
    Apply_File_Migration(MIGRATION_QUARTERBACKS);

    slot = 0;
    for (const CASE& c : cases) {
        const int32_t* line = Player_Record(2, slot++).season[PREDICTED];
        if (!c.bRaised) {
            EXPECT_EQ(line[2], c.attempts);
            EXPECT_EQ(line[4], c.interceptions);
            continue;
        }
        // The lowest possible start cannot get to 200 in a bounded number of steps, so only the
        // other columns are checked for it.
        if (c.attempts >= 0) {
            EXPECT_GE(line[2], 200) << c.attempts;
        }
        EXPECT_GT(line[5], 700) << c.attempts;
        // At least one interception for every 60 attempts: a line raised to exactly 200 needs 3.
        EXPECT_GE(line[4], line[2] / 60) << c.attempts;
        EXPECT_EQ(line[0], 0) << "games have no growth";
    }
    EXPECT_EQ(tightEnd.season[PREDICTED][2], 10);
}

TEST_F(FileMigrationTest, DivisionsMoveToFourPerConference) {
    const int32_t before[] = {0, 1, 2, 3, 4, 5};
    for (int t = 0; t < 6; ++t) Team_Block(t).values[TEAM_DIVISION] = before[t];
    // Value 4 would become 5 if this slot were treated as a team.
    Team_Block(7).values[TEAM_DIVISION] = 4; // no team in this slot
    char* names = reinterpret_cast<char*>(Universe().divisionNames);
    const char* old[] = {"Alpha", "Beta", "Gamma", "Delta", "Sixteen Letters!", "Zeta"};
    // Old names lie 16 bytes apart. "Sixteen Letters!" fills its 16 bytes with no terminating
    // zero, so reading it must stop at the field's end.
    for (int i = 0; i < 6; ++i) std::memcpy(names + 16 * i, old[i], std::strlen(old[i]));
    Apply_File_Migration(MIGRATION_DIVISIONS);

    // The first three divisions keep their numbers; 3, 4 and 5 go up by one, since the first
    // conference gains a division before them.
    const int32_t after[] = {0, 1, 2, 4, 5, 6};
    for (int t = 0; t < 6; ++t) EXPECT_EQ(Team_Block(t).values[TEAM_DIVISION], after[t]);
    EXPECT_EQ(Team_Block(7).values[TEAM_DIVISION], 4);
    // The empty names at 3 and 7 are the new fourth divisions, and the long name is cut to 11
    // characters.
    const char* expected[NUM_DIVISIONS] = {"Alpha", "Beta", "Gamma", "", "Delta", "Sixteen Let", "Zeta", ""};
    char name[16];
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        Get_Division_Name(d, name);
        EXPECT_STREQ(name, expected[d]) << d;
    }
}

TEST_F(FileMigrationTest, QuarterbackGrowthVector) {
    // The growth column applied to the typical quarterback line.
    const int32_t expected[SEASON_STATS] = {0, 0, 225, 270, -8, 3400, 25, 25, 200, 2,
                                            0, 0, 0,   -2,  0,  0,    0,  0,  0,   0};
    // The index is the column of the season line, so the -8 at 4 means that interceptions fall as
    // a quarterback improves.
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        EXPECT_EQ(Yearly_Improvement(POS_QB, stat), expected[stat]);
}

} // namespace
