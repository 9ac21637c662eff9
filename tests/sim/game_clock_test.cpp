// The clock, downs, possession and scoring of the game driver, on records set
// by hand: each test plays the end of one or two plays through Finish_Play and
// Check_Clock as Simulate_Play does.
#include "base/random.h"
#include "game_builder.h"
#include "sim/game_driver.h"
#include "sim/kicking_plays.h"
#include "sim/play_by_play.h"

#include <gtest/gtest.h>

namespace {

// Ends plays on a game record set by hand and checks the clock, score, down, ball and possession
// that the driver leaves behind. End_Play stores the play's outcome and runs the driver's two
// steps, and Next_Play resets the current play before another one on the same record. Times are
// seconds since the start of the game, 900 to a period, and ball positions count the yards left to
// the opponent's goal line. The play-by-play text is shared by the games of a test, so the fixture
// empties it, and it fixes the random seed.
class GameClock : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Seed_Random(99);
        Clear_Play_By_Play();
    }
};

// The end of a play: what the play itself left in the record, then the
// driver's bookkeeping.
void End_Play(GAME_RECORD& g, int result, int gained, int runoff, bool bChange = false) {
    Set_Play_Result(g.play, result);
    Set_Yards_Gained(g, gained);
    Set_Runoff(g, runoff);
    Set_Possession_Changes(g, bChange);
    // The four values above must be in the record first, because Finish_Play works from them.
    // Check_Clock comes second, as it judges the elapsed time and the down that Finish_Play has
    // left.
    Finish_Play(g);
    Check_Clock(g);
}

void Next_Play(GAME_RECORD& g) {
    Reset_Current_Play(g);
}

int Time_Of_Possession(const GAME_RECORD& g) {
    // Adding both sides gives the time used by the plays whichever team had the ball, so the sum
    // still holds after possession changes.
    return g.teamStats[VISITOR_SIDE][TGS_TIME_OF_POSSESSION] + g.teamStats[HOME_SIDE][TGS_TIME_OF_POSSESSION];
}

} // namespace

TEST_F(GameClock, PhasesAndTimeLeft) {
    GAME_RECORD& g = Hand_Set_Game();
    // In phases 0 and 1 the time left runs to the end of the half, in phase 2 to the end of the
    // overtime period: 3601 leaves 4500 - 3601 = 899. An exact boundary differs: 1800 already
    // shows the full second half, but 3600 and 4500 show 0 although the quarter has moved on.
    // Later periods follow the same rule: 18500 / 900 = 20, so quarter 21, with 18900 - 18500 =
    // 400 left.
    struct {
        int elapsed, phase, left, quarter;
    } cases[] = {
        {0, 0, 1800, 1},   {899, 0, 901, 1},    {900, 0, 900, 2},    {1799, 0, 1, 2}, {1800, 1, 1800, 3},
        {3599, 1, 1, 4},   {3600, 2, 0, 5},     {3601, 2, 899, 5},   {4500, 2, 0, 6}, {5399, 2, 1, 6},
        {18000, 2, 0, 21}, {18500, 2, 400, 21}, {32000, 2, 400, 36},
    };
    for (const auto& c : cases) {
        Set_Elapsed(g, c.elapsed);
        EXPECT_EQ(c.phase, Game_Phase(g)) << c.elapsed;
        EXPECT_EQ(c.left, Time_Left(g)) << c.elapsed;
        EXPECT_EQ(c.quarter, Quarter(g)) << c.elapsed;
    }
}

TEST_F(GameClock, HurryUpAndDecidedGames) {
    GAME_RECORD& g = Hand_Set_Game(); // the home team has the ball
    // 1600 and 3400 both leave 200 seconds in their half, but only the second half has the wider
    // limit of four minutes for an offense that is not ahead. The scores 29-7 and 30-7 pin the
    // fourth-quarter margin from both sides.
    struct {
        int elapsed, home, visitor;
        bool bHurry, bDecided;
    } cases[] = {
        {1700, 0, 0, true, false},                                // under two minutes in the first half
        {1600, 0, 0, false, false},                               // 3:20 left
        {3400, 7, 10, true, false},                               // trailing under four minutes
        {3400, 10, 10, true, false},                              // level counts as not ahead
        {3400, 14, 10, false, false},                             // leading: no hurry
        {3000, 0, 0, false, false},   {2800, 30, 7, false, true}, // fourth quarter, 23 points
        {2800, 29, 7, false, false},                              // 22 points is not decided
        {3300, 20, 4, false, true},                               // under six minutes, 16 points
        {1500, 20, 4, false, true},                               // also at the end of the first half
        {3700, 0, 0, false, false},                               // overtime, 13:20 left
        {4400, 0, 0, true, false},                                // overtime, under two minutes
    };
    for (const auto& c : cases) {
        Set_Elapsed(g, c.elapsed);
        g.score[HOME_SIDE] = c.home;
        g.score[VISITOR_SIDE] = c.visitor;
        EXPECT_EQ(c.bHurry, Is_Hurry_Up(g)) << c.elapsed << " " << c.home << "-" << c.visitor;
        EXPECT_EQ(c.bDecided, Is_Game_Decided(g)) << c.elapsed << " " << c.home << "-" << c.visitor;
    }
}

TEST_F(GameClock, TouchdownAtTheEndOfTheHalfIsFollowedByItsTryThenTheSecondHalfKickoff) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Coin_Toss(g, 0); // the home team kicked off the game
    Set_Elapsed(g, 1790);
    Set_Ball_Position(g, 5);
    // Only 10 of the 30 seconds fit before the half ends at 1800. The half is over, yet the try is
    // still owed, so Check_Clock must not replace it with the second-half kickoff here.
    End_Play(g, RESULT_TD_RUN, 5, 30);
    EXPECT_EQ(1800, Elapsed(g));
    EXPECT_EQ(6, g.score[HOME_SIDE]);
    EXPECT_EQ(DOWN_CONVERSION, Down_Flag(g));
    EXPECT_EQ(TRY_POSITION, Ball_Position(g));
    EXPECT_EQ(TEST_HOME, Offense_Team(g));
    EXPECT_TRUE(Game_Continues(g));

    Next_Play(g);
    g.formation[HOME_SIDE] = FORMATION_EXTRA_POINT;
    // End_Play's steps are written out here so that the clock can be checked between Finish_Play
    // and Check_Clock. The runoff of 25 is there to be ignored.
    Set_Play_Result(g.play, RESULT_EXTRA_POINT);
    g.score[HOME_SIDE] += 1;
    Set_Runoff(g, 25);
    Finish_Play(g);
    EXPECT_EQ(1800, Elapsed(g)) << "a try takes no time";
    Check_Clock(g);
    EXPECT_EQ(TEST_VISITOR, Offense_Team(g)) << "the team that did not kick off the game";
    EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));
    EXPECT_EQ(KICKOFF_POSITION, Ball_Position(g));
    EXPECT_TRUE(Clock_Stopped(g));
    // The new half brings a full set of timeouts, where overtime brings two.
    EXPECT_EQ(3, g.timeouts[HOME_SIDE]);
    EXPECT_EQ(10, Time_Of_Possession(g)) << "the ten seconds the touchdown took";
    EXPECT_NE(std::string::npos, Play_By_Play_Text().find(" 3rd Q <=> Down Yardline Play"));
}

TEST_F(GameClock, TouchdownThatTiesTheGameAtTheEndIsTriedAndThenOvertimeStarts) {
    // The touchdown makes it 20-20. A missed try leaves the tie and the game goes on, while a good
    // one makes it 21-20 and ends it.
    for (bool bTryGood : {false, true}) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, 3590);
        g.score[VISITOR_SIDE] = 20;
        g.score[HOME_SIDE] = 14;
        Set_Ball_Position(g, 12);
        End_Play(g, RESULT_TD_PASS, 12, 30);
        ASSERT_EQ(3600, Elapsed(g));
        EXPECT_TRUE(Game_Continues(g)) << "the try is still to come";

        Next_Play(g);
        Set_Play_Result(g.play, bTryGood ? RESULT_EXTRA_POINT : RESULT_EXTRA_POINT_MISSED);
        if (bTryGood) g.score[HOME_SIDE] += 1;
        Finish_Play(g);
        Check_Clock(g);
        EXPECT_EQ(3600, Elapsed(g));
        EXPECT_EQ(!bTryGood, Game_Continues(g));
        // The timeouts and the kickoff are set up in both rounds, even when the good try has
        // decided the game; only the period header depends on the game going on.
        EXPECT_EQ(2, g.timeouts[HOME_SIDE]) << "overtime starts with two timeouts each";
        EXPECT_EQ(2, g.timeouts[VISITOR_SIDE]);
        EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));
        bool bHeader = Play_By_Play_Text().find(" OT    <=> Down") != std::string::npos;
        EXPECT_EQ(!bTryGood, bHeader);
        // The text is not part of the record, so the overtime header from the missed try would
        // otherwise be found again in the second round, which expects none.
        Clear_Play_By_Play();
    }
}

TEST_F(GameClock, AnyScoreEndsOvertimeAndAnOvertimeTouchdownHasNoTry) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 3700);
    g.score[VISITOR_SIDE] = 17;
    g.score[HOME_SIDE] = 17;
    EXPECT_TRUE(Game_Continues(g));
    Set_Ball_Position(g, 3);
    // The same kind of score at 3600 still had its try to come; here the clock is past 3600, so
    // 23-17 is final at once.
    End_Play(g, RESULT_TD_RUN, 3, 25);
    EXPECT_EQ(23, g.score[HOME_SIDE]);
    EXPECT_FALSE(Game_Continues(g)) << "sudden death: no try";

    g.score[HOME_SIDE] = 20; // a field goal
    EXPECT_FALSE(Game_Continues(g));
}

TEST_F(GameClock, RegularSeasonGameTiedAfterOneOvertimePeriodEndsButAPlayoffGameGoesOn) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 4480);
    g.score[VISITOR_SIDE] = 10;
    g.score[HOME_SIDE] = 10;
    // 4480 + 25 would be 4505, so the play is cut at 4500, with the score still level.
    End_Play(g, RESULT_RUN_LEFT, 3, 25);
    EXPECT_EQ(FIRST_OVERTIME_END, Elapsed(g)) << "a play stops at the period's end";
    EXPECT_FALSE(Game_Continues(g));

    // Only the week changes, on the same tied record, so the different answer comes from the
    // playoff rule alone. Weeks count from 0, which makes the number of regular season weeks the
    // index of the first playoff week.
    g.week = Get_Regular_Season_Weeks(); // the wild-card round
    EXPECT_TRUE(Game_Continues(g));
    // The next overtime period starts with a kickoff.
    Next_Play(g);
    Set_Elapsed(g, 5390);
    End_Play(g, RESULT_RUN_LEFT, 3, 25);
    EXPECT_EQ(5400, Elapsed(g));
    // The 3-yard run would normally lead to another down for the same team; the end of the period
    // replaces that with a kickoff. 5400 / 900 = 6, and period 6 is labelled OT #3.
    EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));
    EXPECT_EQ(2, g.timeouts[HOME_SIDE]);
    EXPECT_NE(std::string::npos, Play_By_Play_Text().find(" OT #3 <=> Down"));
}

TEST_F(GameClock, PeriodLabelsContinuePastTheFourthOvertime) {
    char label[16];
    // The index counts periods from 0, and from index 5 on the number shown is the index less 3,
    // so 9 gives OT #6. The first overtime is padded with blanks to the five characters of the
    // other labels.
    const char* expected[] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT   ",
                              "OT #2", "OT #3", "OT #4", "OT #5", "OT #6"};
    for (int n = 0; n < 10; ++n) {
        Period_Label(n, label, sizeof label);
        EXPECT_STREQ(expected[n], label);
    }
}

TEST_F(GameClock, EndOfTheFirstQuarterStopsTheClockAndKeepsDownAndDistance) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 880);
    Set_Down_Flag(g, DOWN_SECOND);
    Set_Yards_To_Go(g, 7);
    Set_Ball_Position(g, 60);
    End_Play(g, RESULT_RUN_MIDDLE, 2, 30);
    EXPECT_EQ(900, Elapsed(g)) << "the play stops at the quarter's end";
    // The runoff in the record is cut as well, to 900 - 880 = 20, so it agrees with the clock.
    EXPECT_EQ(20, Runoff(g));
    EXPECT_TRUE(Clock_Stopped(g));
    EXPECT_EQ(TEST_HOME, Offense_Team(g));
    // Unlike the end of a half, the end of this quarter brings no kickoff: second and 7 at the 60
    // becomes third and 5 at the 58.
    EXPECT_EQ(DOWN_THIRD, Down_Flag(g));
    EXPECT_EQ(5, Yards_To_Go(g));
    EXPECT_EQ(58, Ball_Position(g));
    EXPECT_NE(std::string::npos, Play_By_Play_Text().find(" 2nd Q <=> Down"));
}

TEST_F(GameClock, TwoMinuteWarningPutsTheClockBackToTwoMinutes) {
    for (int start : {1650, 3450}) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, start);
        End_Play(g, RESULT_RUN_RIGHT, 4, 40);
        // 1650 gives quarter 2 and a warning at 1800 - 120 = 1680; 3450 gives quarter 4 and 3480.
        // Both plays would run 10 seconds past it.
        int quarter = start / 900 + 1;
        EXPECT_EQ(900 * quarter - 120, Elapsed(g));
        EXPECT_TRUE(Clock_Stopped(g));
        // Possession is credited with the 30 seconds up to the warning, not with the 40 of the
        // play.
        EXPECT_EQ(30, g.teamStats[HOME_SIDE][TGS_TIME_OF_POSSESSION]);
    }
    // Also two minutes before the end of an overtime period.
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 4350);
    End_Play(g, RESULT_RUN_RIGHT, 4, 40);
    EXPECT_EQ(4380, Elapsed(g));
}

TEST_F(GameClock, ScoresAndPossession) {
    {
        // A return ending in the receiving team's own end zone is a touchback.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Ball_Position(g, 5);
        End_Play(g, RESULT_INTERCEPTED, -10, 10, true);
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        EXPECT_EQ(TOUCHBACK_POSITION, Ball_Position(g));
        EXPECT_EQ(DOWN_FIRST, Down_Flag(g));
        EXPECT_EQ(10, Yards_To_Go(g));
    }
    {
        // A ball carrier tackled in his own end zone: safety, his team kicks.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Ball_Position(g, 98);
        // 98 + 3 = 101 lies behind the team's own goal line at 100, so the plain run is rewritten
        // as a safety and the defense scores.
        End_Play(g, RESULT_RUN_LEFT, -3, 10);
        EXPECT_EQ(2, g.score[VISITOR_SIDE]);
        EXPECT_EQ(RESULT_SAFETY, Play_Result(g.play));
        EXPECT_EQ(TEST_HOME, Offense_Team(g));
        EXPECT_EQ(DOWN_SAFETY_KICK, Down_Flag(g));
        EXPECT_EQ(KICKOFF_POSITION, Ball_Position(g));
        ASSERT_EQ(1, Scoring_Count(g));
        EXPECT_EQ(HOME_SIDE, Play_Side(g.scoring[0])) << "the entry names the team that was tackled";
        EXPECT_GT(g.play.player2, 0) << "a defender made the tackle";
    }
    {
        // Fourth down failing: the other team takes over at the spot.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Ball_Position(g, 30);
        Set_Down_Flag(g, DOWN_FOURTH);
        Set_Yards_To_Go(g, 5);
        End_Play(g, RESULT_RUN_LEFT, 2, 10);
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        // The run ends at 30 - 2 = 28, which is 100 - 28 = 72 seen from the other team's side.
        EXPECT_EQ(72, Ball_Position(g));
        EXPECT_EQ(DOWN_FIRST, Down_Flag(g));
        EXPECT_EQ(10, Yards_To_Go(g));
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_FOURTH_DOWN_ATTEMPTS]);
        EXPECT_EQ(0, g.teamStats[HOME_SIDE][TGS_FOURTH_DOWN_CONVERSIONS]);
    }
    {
        // First and ten on the opponent's 6 is first and goal from the 6.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Ball_Position(g, 20);
        Set_Down_Flag(g, DOWN_THIRD);
        Set_Yards_To_Go(g, 8);
        End_Play(g, RESULT_COMPLETE, 14, 10);
        EXPECT_EQ(DOWN_FIRST, Down_Flag(g));
        // 14 yards cover the 8 needed and leave the ball at 20 - 14 = 6, so the distance is held
        // to 6 instead of 10.
        EXPECT_EQ(6, Yards_To_Go(g));
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_FIRST_DOWNS]);
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_THIRD_DOWN_CONVERSIONS]);
        char down[16];
        Format_Down(g, down, sizeof down);
        EXPECT_STREQ("1-G", down);
    }
    {
        // A penalty does not use up a down.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Down_Flag(g, DOWN_SECOND);
        Set_Yards_To_Go(g, 6);
        // The record starts with the ball at 80, so losing 5 yards puts it at 85 and adds 5 to the
        // 6 yards to go.
        End_Play(g, RESULT_PENALTY, -5, 0);
        EXPECT_EQ(DOWN_SECOND, Down_Flag(g));
        EXPECT_EQ(11, Yards_To_Go(g));
        EXPECT_EQ(85, Ball_Position(g));
    }
}

TEST_F(GameClock, TwoPointTryAndTheScoringList) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 1000);
    Set_Down_Flag(g, DOWN_CONVERSION);
    Set_Ball_Position(g, TRY_POSITION);
    // One yard is too short for the try, so the run's result is turned into a failed conversion.
    // It brings no points and takes no time.
    End_Play(g, RESULT_RUN_MIDDLE, 1, 25);
    EXPECT_EQ(RESULT_CONVERSION_FAILED, Play_Result(g.play));
    EXPECT_EQ(1000, Elapsed(g));
    EXPECT_EQ(0, g.score[HOME_SIDE]);
    EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));

    Next_Play(g);
    Set_Down_Flag(g, DOWN_CONVERSION);
    Set_Ball_Position(g, TRY_POSITION);
    End_Play(g, RESULT_CONVERSION_GOOD, 2, 25);
    EXPECT_EQ(2, g.score[HOME_SIDE]);
    // The failed try is entry 0 and the good one entry 1: a try is listed even when it scores
    // nothing.
    ASSERT_EQ(2, Scoring_Count(g));
    EXPECT_EQ(1000, g.scoring[1].elapsed);
    EXPECT_EQ(RESULT_CONVERSION_GOOD, Play_Result(g.scoring[1]));

    // The list holds 32 entries; later scores count but are not listed.
    Set_Scoring_Count(g, MAX_SCORING_PLAYS);
    Next_Play(g);
    Set_Ball_Position(g, 3);
    Set_Down_Flag(g, DOWN_FIRST);
    End_Play(g, RESULT_TD_RUN, 3, 10);
    EXPECT_EQ(8, g.score[HOME_SIDE]);
    EXPECT_EQ(MAX_SCORING_PLAYS, Scoring_Count(g));
}

TEST_F(GameClock, TryAfterATouchdownThatEndsTheFirstQuarterPrintsTheHeaderOnce) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 890);
    Set_Ball_Position(g, 20);
    End_Play(g, RESULT_TD_PASS, 20, 25);
    ASSERT_EQ(900, Elapsed(g));
    Next_Play(g);
    Set_Play_Result(g.play, RESULT_EXTRA_POINT);
    g.score[HOME_SIDE] += 1;
    // The try takes no time, so Check_Clock meets the quarter's end at 900 a second time and must
    // not announce the second quarter again.
    Finish_Play(g);
    Check_Clock(g);
    EXPECT_EQ(900, Elapsed(g));
    EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));
    std::string_view text = Play_By_Play_Text();
    std::size_t first = text.find(" 2nd Q <=>");
    ASSERT_NE(std::string::npos, first);
    // Searching from just after the first header finds a repeat, whichever of the two plays
    // printed it.
    EXPECT_EQ(std::string::npos, text.find(" 2nd Q <=>", first + 1));
}
