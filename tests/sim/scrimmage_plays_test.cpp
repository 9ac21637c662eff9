// Runs and passes: the play call, directions, fumbles, the five pass outcomes
// and their statistics.
#include "base/random.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/scrimmage_plays.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Fixture for tests that put one play on the field by hand and then call the simulation's steps
// directly. The league is rebuilt before each test, so season statistics add up across the snaps
// of one test but not from one test to the next.
class Scrimmage : public ::testing::Test {
  protected:
    void SetUp() override { Start_Game_League(); }

    // Snap reuses the one test record: a second call zeroes it, so references from earlier calls
    // then show the new situation. The position is the distance to the goal the offense attacks,
    // so 80 is its own 20. Lineups are filled after the formations are set; a test that changes a
    // formation must fill them again.
    GAME_RECORD& Snap(int down, int toGo, int position, int elapsed, uint32_t seed) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, elapsed);
        Set_Down_Flag(g, down);
        Set_Yards_To_Go(g, toGo);
        Set_Ball_Position(g, position);
        g.formation[HOME_SIDE] = 1;
        g.formation[VISITOR_SIDE] = 6;
        Fill_Lineup(g, HOME_SIDE);
        Fill_Lineup(g, VISITOR_SIDE);
        // Seeding comes last, so the play that follows starts from the same generator state for a
        // given seed, whatever the set-up may have drawn.
        Seed_Random(seed);
        return g;
    }
};

// The range test relies on the result codes from RESULT_RUN_LEFT to RESULT_FUMBLE_TD being
// consecutive. A code added between them would count as a run here.
bool Is_Run_Result(int result) {
    return (result >= RESULT_RUN_LEFT && result <= RESULT_FUMBLE_TD) || result == RESULT_CONVERSION_GOOD;
}

// Adds season column 4 over the team's defenders. The sum covers the whole season line, so a
// caller compares the sums before and after its plays.
int32_t Sacks(int nTeam) {
    int32_t sum = 0;
    for (int slot = 0; slot < Count_Players(nTeam); ++slot)
        if (Position_Group(nTeam, slot) == GROUP_DEFENCE) sum += Get_Season_Stat(nTeam, slot, THIS_SEASON, 4);
    return sum;
}

} // namespace

TEST_F(Scrimmage, LeadingLateInTheGameTheOffenseRunsOutTheClock) {
    int passes = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        // The result of this snap has to be checked before the next Snap, which zeroes the same
        // record and with it the 17-14 score.
        GAME_RECORD& g = Snap(DOWN_SECOND, 8, 50, 3500, seed);
        g.score[HOME_SIDE] = 17;
        g.score[VISITOR_SIDE] = 14;
        Scrimmage_Play(g);
        EXPECT_TRUE(Is_Run_Result(Play_Result(g.play))) << seed;
        // In the first half it passes now and then.
        GAME_RECORD& h = Snap(DOWN_SECOND, 8, 50, 600, seed);
        Scrimmage_Play(h);
        passes += !Is_Run_Result(Play_Result(h.play));
    }
    // More than 60 of 300 means that over a fifth of the first-half calls must be passes.
    EXPECT_GT(passes, 60);
}

TEST_F(Scrimmage, TriesAreRuns) {
    for (uint32_t seed = 0; seed < 200; ++seed) {
        GAME_RECORD& g = Snap(DOWN_CONVERSION, 10, TRY_POSITION, 600, seed);
        // Snap has already filled lineups for formations 1 and 6, so both sides are filled again
        // after the change to 0 and 4.
        g.formation[HOME_SIDE] = 0;
        g.formation[VISITOR_SIDE] = 4;
        Fill_Lineup(g, HOME_SIDE);
        Fill_Lineup(g, VISITOR_SIDE);
        Scrimmage_Play(g);
        EXPECT_TRUE(Is_Run_Result(Play_Result(g.play)) || Play_Result(g.play) == RESULT_CONVERSION_GOOD)
            << seed;
    }
}

TEST_F(Scrimmage, HurryUpRunsGoOutsideExceptAQuarterbackSneak) {
    for (uint32_t seed = 0; seed < 300; ++seed) {
        GAME_RECORD& g = Snap(DOWN_SECOND, 8, 50, 3500, seed);
        g.score[VISITOR_SIDE] = 7; // trailing: hurry-up
        // Stops the test if the score and clock set here no longer mean hurry-up, because the
        // direction check below would then prove nothing.
        ASSERT_TRUE(Is_Hurry_Up(g));
        Run_Play(g);
        EXPECT_NE(RESULT_RUN_MIDDLE, Play_Result(g.play)) << seed;
    }
    // A quarterback sneak on third and 1 goes up the middle, also in hurry-up.
    int sneaks = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        GAME_RECORD& g = Snap(DOWN_THIRD, 1, 50, 3500, seed);
        g.score[VISITOR_SIDE] = 7;
        int qb = On_Field(g, HOME_SIDE, 0);
        Run_Play(g);
        // The play stores player IDs, not roster slots, so the quarterback's slot is turned into
        // his ID before comparing.
        if (g.play.player1 == Get_Vital_Stat(TEST_HOME, qb, VS_ID)) {
            ++sneaks;
            // A sneak that reaches the goal line is reported as a touchdown run, a code that
            // doesn't carry the direction.
            EXPECT_TRUE(Play_Result(g.play) == RESULT_RUN_MIDDLE || Play_Result(g.play) == RESULT_TD_RUN);
        }
    }
    // Without this check the loop would also pass if the quarterback had never carried the ball.
    EXPECT_GT(sneaks, 0);
}

TEST_F(Scrimmage, WideReceiverNeverRunsUpTheMiddle) {
    // This snap only serves to find the roster slots. The predicted lines changed below belong to
    // the players, so they outlast the later snaps that zero the game record.
    GAME_RECORD& base = Snap(DOWN_FIRST, 10, 60, 600, 0);
    int wr = On_Field(base, HOME_SIDE, 4);
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k)
        Set_Season_Stat(TEST_HOME, On_Field(base, HOME_SIDE, k), PREDICTED, 7, 0);
    // Column 7 weighs the choice of the carrier. The loop above sets it to 0 for the eleven on the
    // field, the receiver included, so his 10000 must be written after it to leave him as the sole
    // candidate.
    Set_Season_Stat(TEST_HOME, wr, PREDICTED, 7, 10000);
    Set_Season_Stat(TEST_HOME, wr, PREDICTED, 13, 0); // no fumbles
    int middle = 0;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, seed);
        Run_Play(g);
        // Confirms that the weights did pick the receiver; a run by someone else would make the
        // count of middle runs meaningless.
        ASSERT_EQ(Get_Vital_Stat(TEST_HOME, wr, VS_ID), g.play.player1);
        middle += Play_Result(g.play) == RESULT_RUN_MIDDLE;
    }
    EXPECT_EQ(0, middle);
}

// Tries seeds until one gives a run that ends in neither a fumble nor a touchdown, checks that
// single play and returns. The failure at the end is reached only when no seed gave such a run.
TEST_F(Scrimmage, RunCreditsTheCarrierTheHoleAndTheTeam) {
    for (uint32_t seed = 0; seed < 100; ++seed) {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, seed);
        Run_Play(g);
        int result = Play_Result(g.play);
        if (result != RESULT_RUN_LEFT && result != RESULT_RUN_MIDDLE && result != RESULT_RUN_RIGHT) continue;
        int yards = Yards_Gained(g);
        EXPECT_EQ(yards, Play_Yards(g.play));
        // Snap zeroed the record, so the team's totals are those of this one play.
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_RUSHES]);
        EXPECT_EQ(yards, g.teamStats[HOME_SIDE][TGS_RUSHING_YARDS]);
        // Left: tackle and guard; middle: guard, center, guard; right: guard and tackle.
        int first = result == RESULT_RUN_LEFT ? 6 : result == RESULT_RUN_MIDDLE ? 7 : 9;
        int last = result == RESULT_RUN_LEFT ? 7 : result == RESULT_RUN_MIDDLE ? 9 : 10;
        // Places 6 to 10 are tackle, guard, center, guard, tackle. On a middle run of 4 yards,
        // places 7, 8 and 9 get one run (column 7) and 4 yards (column 8), while the tackles at 6
        // and 10 stay at 0.
        for (int k = 6; k <= 10; ++k) {
            int lineman = On_Field(g, HOME_SIDE, k);
            bool bInHole = k >= first && k <= last;
            EXPECT_EQ(bInHole ? 1 : 0, Get_Season_Stat(TEST_HOME, lineman, THIS_SEASON, 7)) << k;
            EXPECT_EQ(bInHole ? yards : 0, Get_Season_Stat(TEST_HOME, lineman, THIS_SEASON, 8)) << k;
        }
        return;
    }
    FAIL() << "no plain run in 100 seeds";
}

TEST_F(Scrimmage, FumbleChangesPossessionAtTheSpotMovedByTheReturn) {
    int fumbles = 0;
    // Fumbles are rare, so up to 3000 seeds are tried, and the loop ends early once 20 fumbles
    // have been checked.
    for (uint32_t seed = 0; seed < 3000 && fumbles < 20; ++seed) {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 10, 600, seed);
        // Season column 13 counts the fumbles and isn't reset by Snap. Clearing it for each seed
        // lets the check below expect exactly 1.
        for (int k = 0; k < PLAYERS_ON_FIELD; ++k)
            Set_Season_Stat(TEST_HOME, On_Field(g, HOME_SIDE, k), THIS_SEASON, 13, 0);
        Run_Play(g);
        int result = Play_Result(g.play);
        if (result != RESULT_FUMBLE && result != RESULT_FUMBLE_TD) continue;
        ++fumbles;
        EXPECT_TRUE(Possession_Changes(g));
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_TURNOVERS]);
        int8_t carrier[2];
        // On a fumble the carrier is player2. The lookup turns his ID into a team in element 0 and
        // a roster slot in element 1.
        ASSERT_TRUE(Find_Player_ID(carrier, g.play.player2));
        EXPECT_EQ(1, Get_Season_Stat(carrier[0], carrier[1], THIS_SEASON, 13));
        // Read before Finish_Play, which hands the ball to the other team and moves it.
        int gained = Yards_Gained(g);
        Finish_Play(g);
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        // Recovered deep in the defense's own territory (the offense was at
        // the 10): the spot the carrier reached, moved back by the return.
        if (result == RESULT_FUMBLE) {
            // After a turnover the yards count in the new offense's direction. If the carrier
            // gains 2 and the return is 5, the yards are 3 and the ball lies at 87: the spot is 8
            // yards from the goal, 92 for the other side, less the 5 returned.
            EXPECT_EQ(90 - gained, Ball_Position(g));
        }
    }
    EXPECT_GT(fumbles, 0);
}

// Passes a chosen outcome straight to Do_Pass_Result, so no seed has to be searched for it. The
// blocks share the players' season lines, and their order matters wherever an exact season total
// is expected.
TEST_F(Scrimmage, PassOutcomes) {
    GAME_RECORD& base = Snap(DOWN_FIRST, 10, 50, 600, 0);
    int receiver = On_Field(base, HOME_SIDE, 4);
    {
        // A completion gains exactly the intended depth.
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50, 600, 1);
        Do_Pass_Result(g, receiver, PASS_COMPLETE, 12);
        EXPECT_EQ(RESULT_COMPLETE, Play_Result(g.play));
        EXPECT_EQ(12, Yards_Gained(g));
        EXPECT_EQ(12, g.teamStats[HOME_SIDE][TGS_PASSING_YARDS]);
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_COMPLETIONS]);
        // Exactly 12 because this is the receiver's first catch of the test. The touchdown below
        // goes to the same receiver, so that block checks column 12 instead of his yards.
        EXPECT_EQ(12, Get_Season_Stat(TEST_HOME, receiver, THIS_SEASON, 11));
        EXPECT_EQ(1, Get_Season_Stat(TEST_HOME, On_Field(g, HOME_SIDE, 0), THIS_SEASON, 3));
    }
    {
        // To the goal line: a touchdown.
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 9, 600, 1);
        Do_Pass_Result(g, receiver, PASS_COMPLETE, 9);
        EXPECT_EQ(RESULT_TD_PASS, Play_Result(g.play));
        EXPECT_TRUE(Clock_Stopped(g));
        EXPECT_EQ(1, Get_Season_Stat(TEST_HOME, receiver, THIS_SEASON, 12));
    }
    {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50, 600, 1);
        Do_Pass_Result(g, receiver, PASS_INCOMPLETE, 20);
        // The intended depth of 20 must not count as a gain when the ball isn't caught.
        EXPECT_EQ(0, Yards_Gained(g));
        EXPECT_TRUE(Clock_Stopped(g));
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_PASS_ATTEMPTS]);
        EXPECT_EQ(Get_Vital_Stat(TEST_HOME, receiver, VS_ID), g.play.player1);
    }
    {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50, 600, 1);
        Do_Pass_Result(g, receiver, PASS_KNOCKED_DOWN, 20);
        int8_t defender[2];
        // A knocked-down pass names the defender as player1 and the receiver as player2, whereas a
        // plain incompletion has the receiver in player1.
        ASSERT_TRUE(Find_Player_ID(defender, g.play.player1));
        EXPECT_EQ(TEST_VISITOR, defender[0]);
        EXPECT_EQ(1, Get_Season_Stat(defender[0], defender[1], THIS_SEASON, 6));
        EXPECT_EQ(Get_Vital_Stat(TEST_HOME, receiver, VS_ID), g.play.player2);
    }
    for (uint32_t seed = 0; seed < 50; ++seed) {
        // An interception at the spot 15 yards downfield: the intercepting
        // team gets it 15 yards farther from its goal, moved by the return.
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, seed);
        Do_Pass_Result(g, receiver, PASS_INTERCEPTED, 15);
        EXPECT_TRUE(Possession_Changes(g));
        if (Play_Result(g.play) == RESULT_INTERCEPTION_TD) continue;
        // The yards are the return less the 15 downfield. With a return of 10 they are -5, so
        // returned is 10 and the ball lies at 40 + 15 - 10 = 45.
        int returned = Yards_Gained(g) + 15;
        EXPECT_GE(returned, 0);
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_TURNOVERS]);
        EXPECT_EQ(0, g.teamStats[HOME_SIDE][TGS_PASS_ATTEMPTS]) << "no team pass attempt counted";
        Finish_Play(g);
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        EXPECT_EQ(40 + 15 - returned, Ball_Position(g));
    }
    // A baseline, so that only the sacks of the loop below are counted.
    int32_t sacksBefore = Sacks(TEST_VISITOR);
    int sacked = 0;
    for (uint32_t seed = 0; seed < 40; ++seed) {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, seed);
        // The depth of 10 plays no part in the result: the loss must lie between 5 and 9 whatever
        // was intended.
        Do_Pass_Result(g, receiver, PASS_SACKED, 10);
        ++sacked;
        EXPECT_EQ(RESULT_SACKED, Play_Result(g.play));
        int loss = -Yards_Gained(g);
        EXPECT_GE(loss, 5);
        EXPECT_LE(loss, 9);
        EXPECT_EQ(1, g.teamStats[VISITOR_SIDE][TGS_SACKS]);
    }
    // Every sack is two half-sack units, whether one defender or two shared it.
    EXPECT_EQ(2 * sacked, Sacks(TEST_VISITOR) - sacksBefore);

    // Both stores are emptied first, so the log line, and any message box, can only come from the
    // call below.
    Clear_Log();
    Test_Platform().Clear();
    GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, 2);
    // The valid outcomes run from 0 to 4, so 5 is the first value past them. It must end as no
    // play with a log entry.
    Do_Pass_Result(g, receiver, 5, 10);
    EXPECT_EQ(RESULT_NO_PLAY, Play_Result(g.play));
    EXPECT_NE(std::string::npos, Read_Log().find("Invalid value in Do_Pass_Result()"));
    EXPECT_TRUE(Test_Platform().messages.empty()) << "no message box in the middle of a game";
}

TEST_F(Scrimmage, PassResultsFollowTheQuarterbacksLine) {
    int counts[5] = {};
    for (uint32_t seed = 0; seed < 2000; ++seed) {
        GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, seed);
        int type = Choose_Pass_Result(g, 10);
        // Stops before a value outside 0 to 4 could be used as an index into the five counters.
        ASSERT_GE(type, 0);
        ASSERT_LE(type, 4);
        ++counts[type];
    }
    // Completions are held to 30..75% of the weights, interceptions to 1..6%.
    EXPECT_GT(counts[PASS_COMPLETE], 2000 * 30 / 100 - 60);
    EXPECT_LT(counts[PASS_COMPLETE], 2000 * 75 / 100 + 60);
    EXPECT_GT(counts[PASS_INTERCEPTED], 0);
    EXPECT_LT(counts[PASS_INTERCEPTED], 2000 * 6 / 100 + 40);
    EXPECT_GT(counts[PASS_INCOMPLETE], 0);
    EXPECT_GT(counts[PASS_SACKED], 0);
    EXPECT_GT(counts[PASS_KNOCKED_DOWN], 0);

    // A quarterback with an empty line: every weight is 0 and the outcome uniform.
    GAME_RECORD& base = Snap(DOWN_FIRST, 10, 60, 600, 0);
    int qb = On_Field(base, HOME_SIDE, 0);
    for (int s = 0; s < SEASON_STATS; ++s) Set_Season_Stat(TEST_HOME, qb, PREDICTED, s, 0);
    int uniform[5] = {};
    // With five equal outcomes, 1000 draws give about 200 each. Independent draws would have a
    // standard deviation near 13, so 50 is almost four of them.
    for (uint32_t seed = 0; seed < 1000; ++seed)
        ++uniform[Choose_Pass_Result(Snap(DOWN_FIRST, 10, 60, 600, seed), 10)];
    for (int count : uniform) EXPECT_NEAR(200, count, 50);
}

TEST_F(Scrimmage, TeamFactors) {
    GAME_RECORD& g = Snap(DOWN_FIRST, 10, 60, 600, 0);
    EXPECT_EQ(1000, Red_Zone_Factor(g, 1000));
    Set_Ball_Position(g, 10);
    EXPECT_EQ(650, Red_Zone_Factor(g, 1000)) << "35 x 10 + 300 per mille";
    // Puts the ball back outside the red zone before the strengths are compared.
    Set_Ball_Position(g, 60);

    // Home field and the human teams' handicap by difficulty.
    int32_t home = Offense_Strength(g);
    // Both test teams are built alike, so with the same formation and the ball, the visitors
    // differ from the home offense only by playing away.
    g.formation[VISITOR_SIDE] = 1;
    Fill_Lineup(g, VISITOR_SIDE);
    Give_Ball_To_Side(g, VISITOR_SIDE);
    EXPECT_EQ(home - 100, Offense_Strength(g)) << "a lineup alike on the road";
    Give_Ball_To_Side(g, HOME_SIDE);
    Fill_Lineup(g, VISITOR_SIDE);
    Set_Setting(SETTING_DIFFICULTY, 2);
    Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(home - 100, Offense_Strength(g));
    Set_Team_Stat(TEST_HOME, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(TEST_VISITOR, TEAM_CONTROL, CONTROL_HUMAN);
    EXPECT_EQ(home + 100, Offense_Strength(g));
    // Weeks count from 0, so the number of regular weeks is itself the first week after them. Of
    // the 150, 100 is still the handicap of the human visitors and 50 the added home edge.
    g.week = Get_Regular_Season_Weeks();
    EXPECT_EQ(home + 150, Offense_Strength(g)) << "the home edge doubles in the playoffs";

    for (int32_t factor : {Line_Discipline(g), Tackling_Strength(g)}) {
        EXPECT_GE(factor, 500);
        EXPECT_LE(factor, 2000);
    }
    EXPECT_GE(Strip_Strength(g), 400);
    EXPECT_LE(Strip_Strength(g), 2500);
    EXPECT_GT(Run_Blocking(g), 0);
}
