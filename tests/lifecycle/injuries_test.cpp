// Injuries: the catalogue, the test after a play, weeks out and permanent
// loss, healing, the contingency stop and the report; and the predicted-line
// modification they apply.
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "sim/injuries.h"
#include "sim/predicted_stats.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Fixture that gives each test a newly started game league, an empty log, no recorded platform
// messages and a fixed random seed. Players, settings and the random generator are global state
// that the tests write directly, so without this reset the outcome of one test would depend on
// those run before it.
class Injuries : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Clear_Log();
        Test_Platform().Clear();
        Seed_Random(5);
    }
};

// Count_Stop takes no arguments, so its count has to live outside it. The contingency test sets it
// to zero before the injuries it measures.
int g_Stops = 0;
void Count_Stop() {
    ++g_Stops;
}

// Equal position and words mean that both generators will give the same numbers next, so this
// shows whether two pieces of code made the same draws. The memcmp size is right only while words
// is an array inside the structure, not a pointer.
bool Same_Random_State(const RANDOM_STATE& a, const RANDOM_STATE& b) {
    return a.position == b.position && std::memcmp(a.words, b.words, sizeof a.words) == 0;
}

} // namespace

TEST_F(Injuries, Catalogue) {
    // Unused slots lie inside the table as well as at its end, so code that walks the catalogue
    // must cope with gaps: 45 and 50 are real entries, 46 to 49 are not.
    auto empty = [](int i) { return (i >= 46 && i <= 49) || (i >= 91 && i <= 99) || i >= 136; };
    char name[64];
    for (int i = 0; i < NUM_INJURIES; ++i) {
        const INJURY& injury = INJURY_CATALOGUE[i];
        if (empty(i)) {
            EXPECT_STREQ("", injury.szName) << i;
            EXPECT_EQ(0, injury.weight) << i;
            EXPECT_EQ(0, Get_Injury_Weeks(i, 1)) << i;
        } else {
            EXPECT_STRNE("", injury.szName) << i;
            EXPECT_GE(injury.weight, 1) << i;
            EXPECT_GE(injury.minWeeks, 1) << i;
            EXPECT_LE(injury.minWeeks, injury.maxWeeks) << i;
        }
    }
    // Two entries may share a name and still differ in length, so an injury is identified by its
    // index, not by its text.
    EXPECT_STREQ(INJURY_CATALOGUE[82].szName, INJURY_CATALOGUE[85].szName);
    EXPECT_NE(Get_Injury_Weeks(82, 0), Get_Injury_Weeks(85, 0));
    Get_Injury_Name(0, name, sizeof name);
    EXPECT_STREQ("bruised foot", name);
    Get_Injury_Name(16, name, sizeof name);
    EXPECT_STREQ("torn achilles tendon", name);
    // The second argument picks the end of the range: 0 gives the shortest stay and 1 the longest,
    // here 20 to 40 weeks.
    EXPECT_EQ(20, Get_Injury_Weeks(16, 0));
    EXPECT_EQ(40, Get_Injury_Weeks(16, 1));
    Get_Injury_Name(135, name, sizeof name);
    EXPECT_STREQ("pulled groin", name);
    // NO_INJURY has a text of its own, while an index without an entry gives an empty string and a
    // negative one gives 0 weeks.
    Get_Injury_Name(NO_INJURY, name, sizeof name);
    EXPECT_STREQ("NO INJURY", name);
    Get_Injury_Name(150, name, sizeof name);
    EXPECT_STREQ("", name);
    EXPECT_EQ(0, Get_Injury_Weeks(-5, 0));
}

TEST_F(Injuries, AnInjuredPlayerIsNeverHurtAgain) {
    int slot = Test_Slot(TEST_HOME, POS_RB, 0);
    Set_Vital_Stat(TEST_HOME, slot, VS_INJURY, 8);
    Set_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS, 3);
    for (uint32_t seed = 0; seed < 500; ++seed) {
        Seed_Random(seed);
        // Stands in for the single draw expected of Check_Play_Injury. If the check skipped its
        // draw for an injured player, every later random result from that seed would shift.
        Random(1000);
        RANDOM_STATE afterOneDraw = Get_Random_State();
        Seed_Random(seed);
        ASSERT_FALSE(Check_Play_Injury(TEST_HOME, slot));
        EXPECT_TRUE(Same_Random_State(afterOneDraw, Get_Random_State())) << "the draw is made all the same";
    }
    EXPECT_EQ(3, Get_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS));
}

TEST_F(Injuries, ChanceFollowsTheRankOfTheMedicalStaff) {
    Set_Team_Financial_Stat(TEST_HOME, FS_MEDICAL_QUALITY, 1500);
    Set_Team_Financial_Stat(TEST_VISITOR, FS_MEDICAL_QUALITY, 900);
    // Of two teams, the better staff: 25 x 2000 / 3000 = 17 per mille; the
    // other: e = 1000, 25 x 2000 / 2000 = 25 per mille.
    for (auto [nTeam, perMille] : {std::pair{TEST_HOME, 17}, std::pair{TEST_VISITOR, 25}}) {
        int injuries = 0;
        constexpr int CHECKS = 20000;
        int slot = Test_Slot(nTeam, POS_LB, 0);
        for (int i = 0; i < CHECKS; ++i) {
            // A player with weeks left is not hurt again, so without this the count would stop at
            // the first injury.
            Set_Vital_Stat(nTeam, slot, VS_INJURY_WEEKS, 0);
            injuries += Check_Play_Injury(nTeam, slot);
        }
        // The expected counts are 17 x 20000 / 1000 = 340 and 25 x 20000 / 1000 = 500. The margin
        // of 60 covers random spread, and the fixed seed makes the result repeatable.
        EXPECT_NEAR(perMille * CHECKS / 1000, injuries, 60) << nTeam;
    }
}

TEST_F(Injuries, InjuryWeeksAndPermanentLoss) {
    int slot = Test_Slot(TEST_HOME, POS_WR, 0);
    int losses = 0;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        // A permanent loss lowers the predicted line, so the league is started again for each seed
        // to bring statistic 11 back to 1300.
        Start_Game_League();
        Seed_Random(seed);
        Injure_Player(TEST_HOME, slot);
        int k = Get_Vital_Stat(TEST_HOME, slot, VS_INJURY);
        int weeks = Get_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS);
        ASSERT_GE(k, 0);
        ASSERT_LT(k, NUM_INJURIES);
        EXPECT_GT(INJURY_CATALOGUE[k].weight, 0) << "never an empty slot";
        EXPECT_GE(weeks, Get_Injury_Weeks(k, 0));
        EXPECT_LE(weeks, Get_Injury_Weeks(k, 1));
        int32_t loss = Get_Vital_Stat(TEST_HOME, slot, VS_INJURY_LOSS);
        // The loss is at most 20 for each week out, so an injury of 3 weeks may cost up to 60.
        EXPECT_LT(loss, 20 * weeks + 1);
        if (loss > 0) {
            ++losses;
            EXPECT_LE(Get_Season_Stat(TEST_HOME, slot, PREDICTED, 11), 1300) << "the line only loses";
        } else {
            EXPECT_EQ(1300, Get_Season_Stat(TEST_HOME, slot, PREDICTED, 11));
        }
    }
    // Makes sure that the branch for a permanent loss ran for at least one seed.
    EXPECT_GT(losses, 0);
}

TEST_F(Injuries, HealingOneWeekAtATime) {
    int a = Test_Slot(TEST_HOME, POS_QB, 0);
    int b = Test_Slot(TEST_VISITOR, POS_S, 1);
    Set_Vital_Stat(TEST_HOME, a, VS_INJURY, 0); // bruised foot, one week
    Set_Vital_Stat(TEST_HOME, a, VS_INJURY_WEEKS, 1);
    Set_Vital_Stat(TEST_VISITOR, b, VS_INJURY, 16);
    Set_Vital_Stat(TEST_VISITOR, b, VS_INJURY_WEEKS, 3);
    char status[64];
    Get_Injury_Status(TEST_HOME, a, status, sizeof status);
    EXPECT_STREQ("bruised foot", status);
    Heal_Injuries();
    EXPECT_FALSE(Is_Injured(TEST_HOME, a)) << "a one-week injury heals at the end of its week";
    // Healing moves the injury to VS_LAST_INJURY. Index 0 is a real injury, so "none" has to be
    // NO_INJURY and a test against zero would be wrong.
    EXPECT_EQ(NO_INJURY, Get_Vital_Stat(TEST_HOME, a, VS_INJURY));
    EXPECT_EQ(0, Get_Vital_Stat(TEST_HOME, a, VS_LAST_INJURY));
    Get_Injury_Status(TEST_HOME, a, status, sizeof status);
    EXPECT_STREQ("Healthy", status);
    // With weeks still to run, only the count drops, from 3 to 2, and the injury itself stays.
    EXPECT_EQ(2, Get_Vital_Stat(TEST_VISITOR, b, VS_INJURY_WEEKS));
    EXPECT_EQ(16, Get_Vital_Stat(TEST_VISITOR, b, VS_INJURY));
}

TEST_F(Injuries, LongInjuryOfTheUsersPlayerStopsThePlayCommand) {
    Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_INJURY_CONTINGENCY_WEEKS, 4);
    Set_Injury_Stop_Handler(Count_Stop);
    int slot = Test_Slot(TEST_HOME, POS_TE, 0);
    // Entry 0 records a 4-week injury and entry 1 a 5-week one. These lie on either side of the
    // limit of 4: exactly 4 weeks does not stop play, 5 does. Other lengths are skipped, and the
    // search ends once both have been seen.
    bool bSeen[2] = {false, false};
    for (uint32_t seed = 0; seed < 2000 && !(bSeen[0] && bSeen[1]); ++seed) {
        Set_Vital_Stat(TEST_HOME, slot, VS_INJURY, NO_INJURY);
        // Cleared for each seed, because the 4-week case expects to find 0 here and an earlier
        // stop would have left a player's ID.
        Set_Setting(SETTING_INJURY_CONTINGENCY_PLAYER, 0);
        g_Stops = 0;
        Seed_Random(seed);
        Injure_Player(TEST_HOME, slot);
        int weeks = Get_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS);
        if (weeks != 4 && weeks != 5) continue;
        bool bStops = weeks == 5;
        bSeen[bStops] = true;
        EXPECT_EQ(bStops ? 1 : 0, g_Stops);
        EXPECT_EQ(bStops ? Get_Vital_Stat(TEST_HOME, slot, VS_ID) : 0,
                  Get_Setting(SETTING_INJURY_CONTINGENCY_PLAYER));
    }
    EXPECT_TRUE(bSeen[0] && bSeen[1]);
    // A computer team's player never stops it.
    Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
    g_Stops = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        Set_Vital_Stat(TEST_HOME, slot, VS_INJURY, NO_INJURY);
        Seed_Random(seed);
        Injure_Player(TEST_HOME, slot);
    }
    EXPECT_EQ(0, g_Stops);
    // The handler outlives the test, so it is removed here. The checks above are all EXPECT, which
    // lets a failing run still reach this line.
    Set_Injury_Stop_Handler(nullptr);
}

TEST_F(Injuries, Report) {
    int slot = Test_Slot(TEST_HOME, POS_QB, 0);
    // The cases cover the wording that varies: "an" before a vowel, "a" otherwise, and "week" or
    // "weeks".
    struct {
        int injury, weeks;
        const char* text;
    } cases[] = {
        {13, 3, "Test Player0 will be injured for 3 weeks due to an ankle stress fracture."},
        {60, 1, "Test Player0 will be injured for 1 week due to an inflamed rotator cuff."},
        {1, 2, "Test Player0 will be injured for 2 weeks due to a broken toe."},
    };
    for (const auto& c : cases) {
        Test_Platform().Clear();
        Set_Vital_Stat(TEST_HOME, slot, VS_INJURY, c.injury);
        Set_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS, c.weeks);
        Report_Injury(TEST_HOME, slot);
        ASSERT_EQ(1u, Test_Platform().messages.size());
        EXPECT_EQ("Injury", Test_Platform().messages[0].title);
        EXPECT_EQ(c.text, Test_Platform().messages[0].text);
    }
    Test_Platform().Clear();
    // The injury from the last case is still set, so it is the zero weeks alone that suppress the
    // message.
    Set_Vital_Stat(TEST_HOME, slot, VS_INJURY_WEEKS, 0);
    Report_Injury(TEST_HOME, slot);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

TEST_F(Injuries, ModifyingThePredictedLine) {
    int qb = Test_Slot(TEST_HOME, POS_QB, 0);
    int32_t before[SEASON_STATS];
    for (int s = 0; s < SEASON_STATS; ++s) before[s] = Get_Season_Stat(TEST_HOME, qb, PREDICTED, s);

    // A modifier of 0 changes nothing.
    Modify_Predicted_Player_Stats(TEST_HOME, qb, PREDICTED, 0, MODIFY_GROWTH);
    for (int s = 0; s < SEASON_STATS; ++s) EXPECT_EQ(before[s], Get_Season_Stat(TEST_HOME, qb, PREDICTED, s));

    // +100 with growth: 27 completions, 340 yards and 2.5 TD passes on average,
    // 0.8 fewer interceptions; games unchanged.
    constexpr int TRIES = 1000;
    int64_t sums[SEASON_STATS] = {};
    for (int i = 0; i < TRIES; ++i) {
        // Each try starts from the saved line; otherwise the changes would pile up and the sums
        // would not measure a single modification.
        for (int s = 0; s < SEASON_STATS; ++s) Set_Season_Stat(TEST_HOME, qb, PREDICTED, s, before[s]);
        Modify_Predicted_Player_Stats(TEST_HOME, qb, PREDICTED, 100, MODIFY_GROWTH);
        for (int s = 0; s < SEASON_STATS; ++s)
            sums[s] += Get_Season_Stat(TEST_HOME, qb, PREDICTED, s) - before[s];
    }
    EXPECT_EQ(0, sums[0]);
    EXPECT_EQ(0, sums[1]);
    EXPECT_EQ(27 * TRIES, sums[3]);
    EXPECT_EQ(340 * TRIES, sums[5]);
    // Statistics are whole numbers, so a change of 2.5 shows only as an average: about 2500 over
    // 1000 tries, within 100. The totals for 3 and 5 must match exactly.
    EXPECT_NEAR(2500, static_cast<int>(sums[6]), 100);
    EXPECT_NEAR(-800, static_cast<int>(sums[4]), 60);

    // The largest decline never makes a statistic negative.
    for (int i = 0; i < 20; ++i)
        Modify_Predicted_Player_Stats(TEST_HOME, qb, PREDICTED, -950, MODIFY_DECLINE);
    for (int s = 0; s < SEASON_STATS; ++s) EXPECT_GE(Get_Season_Stat(TEST_HOME, qb, PREDICTED, s), 0);

    // A kicker's attempts never move; his made kicks do.
    int kicker = Test_Slot(TEST_HOME, POS_K, 0);
    int32_t attempts = Get_Season_Stat(TEST_HOME, kicker, PREDICTED, 121);
    int32_t made = Get_Season_Stat(TEST_HOME, kicker, PREDICTED, 120);
    Modify_Predicted_Player_Stats(TEST_HOME, kicker, PREDICTED, 300, MODIFY_GROWTH);
    EXPECT_EQ(attempts, Get_Season_Stat(TEST_HOME, kicker, PREDICTED, 121));
    EXPECT_GT(Get_Season_Stat(TEST_HOME, kicker, PREDICTED, 120), made);

    // The modifiers used so far, from -950 to 300, must have logged nothing, so the message found
    // next can only come from 951.
    EXPECT_EQ("", Read_Log());
    Modify_Predicted_Player_Stats(TEST_HOME, kicker, PREDICTED, 951, MODIFY_GROWTH);
    EXPECT_NE(std::string::npos, Read_Log().find("Modifier too large in Modify_Predicted_Player_Stats()"));
}
