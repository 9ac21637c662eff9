// Kickoffs, punts, field goals and extra points, each over many seeds.
#include "base/random.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/kicking_plays.h"

#include <gtest/gtest.h>

namespace {

// Starts at 2 to leave the games and starts alone. With the rest of the predicted line at zero,
// the kicking odds can't come from the player's own record.
void Clear_Kicking_Line(int nTeam, int nPlayer) {
    for (int s = 2; s < SEASON_STATS; ++s) Set_Season_Stat(nTeam, nPlayer, PREDICTED, s, 0);
}

// The kicker's slot is looked up once, before a test changes his position. A later lookup by
// position could return another man.
class Kicking : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        m_Kicker = Test_Slot(TEST_HOME, POS_K, 0);
    }

    // The home team kicking (or snapping) from a spot, both lineups set.
    GAME_RECORD& Line_Up(int down, int position, int kickingCode, int receivingCode, uint32_t seed) {
        // A new game record for each call keeps the score and the scoring list of one seed out of
        // the next. Season statistics are not reset and add up over the calls of a test.
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, 600);
        Set_Down_Flag(g, down);
        Set_Ball_Position(g, position);
        Set_Clock_Stopped(g, true);
        g.formation[HOME_SIDE] = kickingCode;
        g.formation[VISITOR_SIDE] = receivingCode;
        // The formations must be set before this, since they decide who comes on the field.
        Fill_Lineup(g, HOME_SIDE);
        Fill_Lineup(g, VISITOR_SIDE);
        // Seeding comes last so that the kick starts at the beginning of the seed's sequence,
        // whatever the setup has drawn.
        Seed_Random(seed);
        return g;
    }

    // The distance of the kick is the position plus 17 yards: position 35 is a 52-yard attempt.
    GAME_RECORD& Field_Goal_From(int position, uint32_t seed) {
        return Line_Up(DOWN_FOURTH, position, FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK, seed);
    }

    int Kicker() const { return m_Kicker; }

    // The kicker's slot holds a player of another position: he still takes the kick.
    void Make_Kicker_A(int position) {
        // Only the position and the predictions change. The player keeps his slot and ID, so
        // credits still go to the same man.
        Set_Vital_Stat(TEST_HOME, m_Kicker, VS_POSITION, position);
        Clear_Kicking_Line(TEST_HOME, m_Kicker);
    }

  private:
    int m_Kicker = NO_PLAYER;
};

} // namespace

TEST_F(Kicking, KickoffsTravelFiftyToSeventyEightYards) {
    int touchbacks = 0;
    for (uint32_t seed = 0; seed < 600; ++seed) {
        GAME_RECORD& g =
            Line_Up(DOWN_KICKOFF, KICKOFF_POSITION, FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN, seed);
        Kickoff_Play(g);
        ASSERT_EQ(TEST_VISITOR, Offense_Team(g)) << "the receiving team has the ball at once";
        int result = Play_Result(g.play);
        if (result == RESULT_KICKOFF_TOUCHBACK) {
            ++touchbacks;
            EXPECT_EQ(TOUCHBACK_POSITION, Ball_Position(g));
            // On a touchback the second value holds the spot where the receiving team starts.
            EXPECT_EQ(TOUCHBACK_POSITION, Play_Second_Value(g.play));
            EXPECT_EQ(0, Yards_Gained(g));
            EXPECT_TRUE(Clock_Stopped(g));
            continue;
        }
        // Returned: caught between the receiving team's 20 and its goal line.
        int caught = Ball_Position(g);
        EXPECT_GE(caught, 80);
        EXPECT_LE(caught, 100);
        int t = Yards_Gained(g);
        EXPECT_GE(t, 1);
        EXPECT_EQ(t, Play_Yards(g.play));
        // The second value is where the return ended: caught at 95 and brought back 25 yards gives
        // 70.
        EXPECT_EQ(caught - t, Play_Second_Value(g.play));
        EXPECT_FALSE(Clock_Stopped(g));
        // Checked in both directions: a return is a touchdown exactly when it covers the whole
        // distance.
        EXPECT_EQ(result == RESULT_KICKOFF_RETURN_TD, t == caught);
        EXPECT_EQ(Get_Vital_Stat(TEST_VISITOR, Get_Returner_Slot(TEST_VISITOR, 0), VS_ID), g.play.player1);
    }
    // A kick of 71 yards or more goes beyond the goal line: 36 of 225 sums.
    EXPECT_GT(touchbacks, 60);
    EXPECT_LT(touchbacks, 140);
}

TEST_F(Kicking, KickReturnerIsCreditedAndTheKickerIsTackling) {
    int returner = Get_Returner_Slot(TEST_VISITOR, 0);
    int returns = 0;
    int yards = 0;
    for (uint32_t seed = 0; seed < 200; ++seed) {
        GAME_RECORD& g =
            Line_Up(DOWN_KICKOFF, KICKOFF_POSITION, FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN, seed);
        Kickoff_Play(g);
        if (Play_Result(g.play) == RESULT_KICKOFF_TOUCHBACK) continue;
        ++returns;
        yards += Yards_Gained(g);
    }
    // The games are renewed for each seed but the league is not, so the season line holds the sum
    // of all 200 kickoffs. Touchbacks count neither as returns nor as yards.
    EXPECT_EQ(returns, Get_Season_Stat(TEST_VISITOR, returner, THIS_SEASON, 14));
    EXPECT_EQ(yards, Get_Season_Stat(TEST_VISITOR, returner, THIS_SEASON, 15));
    EXPECT_EQ(returns, Get_Season_Stat(TEST_VISITOR, returner, CAREER, 14));
}

TEST_F(Kicking, PuntsFromTheOpponentsThirtyFive) {
    int punter = Test_Slot(TEST_HOME, POS_P, 0);
    int punts = 0;
    int touchbacks = 0;
    int fairCatches = 0;
    int returns = 0;
    for (uint32_t seed = 0; seed < 400; ++seed) {
        GAME_RECORD& g = Line_Up(DOWN_FOURTH, 35, FORMATION_PUNT, FORMATION_PUNT_RETURN, seed);
        Punt_Play(g);
        ++punts;
        EXPECT_EQ(DOWN_KICK_CHANGE, Down_Flag(g));
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        // The length of the punt. From the 35 it can't exceed 35, as the goal line cuts it off.
        int h = Play_Yards(g.play);
        switch (Play_Result(g.play)) {
        case RESULT_PUNT_TOUCHBACK:
            ++touchbacks;
            EXPECT_EQ(35, h) << "recorded as reaching the goal line";
            EXPECT_EQ(TOUCHBACK_POSITION, Ball_Position(g));
            EXPECT_EQ(-1, g.play.player1);
            break;
        case RESULT_PUNT:
            // The second value is the return yardage, and 0 marks a fair catch. That works because
            // a real return gains at least one yard.
            if (Play_Second_Value(g.play) == 0) {
                ++fairCatches;
                EXPECT_EQ(0, Yards_Gained(g));
                EXPECT_TRUE(Clock_Stopped(g));
            } else {
                ++returns;
                EXPECT_GE(Play_Second_Value(g.play), 1) << "a return gains at least a yard";
                EXPECT_EQ(Play_Second_Value(g.play), Yards_Gained(g));
            }
            // The spot seen from the other side: a 30-yard punt comes down on the 5, which leaves
            // the receiving team 95 yards to go.
            EXPECT_EQ(100 - (35 - h), Ball_Position(g));
            break;
        default:
            EXPECT_EQ(RESULT_PUNT_RETURN_TD, Play_Result(g.play));
        }
        EXPECT_LE(h, 35);
    }
    EXPECT_GT(touchbacks, 0);
    EXPECT_GT(fairCatches, 0);
    EXPECT_GT(returns, 0);
    // Each punt counts for the punter, including touchbacks and those returned for a touchdown.
    EXPECT_EQ(punts, Get_Season_Stat(TEST_HOME, punter, THIS_SEASON, 2));
    EXPECT_EQ(touchbacks, Get_Season_Stat(TEST_HOME, punter, THIS_SEASON, 6));
    // The longest punt is a maximum, not a sum. Touchbacks are recorded with 35 yards, so one of
    // them is enough to reach it.
    EXPECT_EQ(35, Get_Season_Stat(TEST_HOME, punter, THIS_SEASON, 5)) << "the long punt";
    EXPECT_EQ(35, Get_Season_Stat(TEST_HOME, punter, CAREER, 5));
}

TEST_F(Kicking, MissedFieldGoalsGiveTheBallAtTheSpotOfTheKick) {
    // A kicker who hardly ever makes one: attempts but no makes in any band.
    Clear_Kicking_Line(TEST_HOME, Kicker());
    // The even statistics 10 to 16 are the attempts of the four distance bands. The makes stay at
    // the 0 set above, so 100 attempts each give a very low success rate.
    for (int s = 10; s <= 16; s += 2) Set_Season_Stat(TEST_HOME, Kicker(), PREDICTED, s, 100);
    struct {
        int position, distance, opponentPosition;
    } cases[] = {{35, 52, 58}, {8, 25, 80}, {20, 37, 73}};
    for (const auto& c : cases) {
        uint32_t seed = 0;
        GAME_RECORD* pGame;
        // Tries seed after seed until a kick misses. Each attempt has its own new game, so the
        // record kept at the end holds just that one kick.
        do pGame = &Field_Goal_From(c.position, seed++);
        while ((Field_Goal_Play(*pGame), Play_Result(pGame->play) != RESULT_FIELD_GOAL_MISSED));
        GAME_RECORD& g = *pGame;
        EXPECT_EQ(c.distance, Play_Yards(g.play));
        EXPECT_EQ(TEST_VISITOR, Offense_Team(g));
        EXPECT_EQ(c.opponentPosition, Ball_Position(g));
        EXPECT_EQ(DOWN_KICK_CHANGE, Down_Flag(g));
        ASSERT_EQ(1, Scoring_Count(g));
        EXPECT_EQ(VISITOR_SIDE, Play_Side(g.scoring[0])) << "the entry names the team that took over";
        EXPECT_GE(Runoff(g), 5);
        EXPECT_LE(Runoff(g), 7);
        // Finishing the play turns the change of possession into a first down and must not move
        // the ball again.
        Finish_Play(g);
        EXPECT_EQ(DOWN_FIRST, Down_Flag(g));
        EXPECT_EQ(c.opponentPosition, Ball_Position(g));
    }
}

TEST_F(Kicking, FieldGoalOdds) {
    struct {
        const char* what;
        int kickerPosition;
        int distance;
        int expectedPerMille;
    } cases[] = {
        {"a kicker without attempts from 40 yards: 20/50", POS_K, 40, 400},
        {"a punter without attempts from 30 yards: 15/50", POS_P, 30, 300},
        {"a quarterback from 25 yards: 6/50", POS_QB, 25, 120},
    };
    for (const auto& c : cases) {
        Make_Kicker_A(c.kickerPosition);
        int made = 0;
        constexpr int TRIES = 2000;
        for (uint32_t seed = 0; seed < TRIES; ++seed) {
            // Turns the wanted distance back into a position: 40 yards is a snap from 23.
            GAME_RECORD& g = Field_Goal_From(c.distance - 17, seed);
            // Place 0 is the kicker's in this formation. He is put there by hand because the
            // lineup may pass over a man whose position is no longer kicker.
            g.lineup[HOME_SIDE][0] = static_cast<uint8_t>(Kicker());
            Field_Goal_Play(g);
            made += Play_Result(g.play) == RESULT_FIELD_GOAL;
        }
        // With 2000 tries the standard deviation is about 11 per mille at 400, so 35 allows
        // roughly three of them.
        EXPECT_NEAR(c.expectedPerMille, made * 1000 / TRIES, 35) << c.what;
    }
}

TEST_F(Kicking, FieldGoalGoodScoresAndRecordsTheLongest) {
    int kicker = Kicker();
    uint32_t seed = 0;
    GAME_RECORD* pGame;
    do pGame = &Field_Goal_From(30, seed++);
    while ((Field_Goal_Play(*pGame), Play_Result(pGame->play) != RESULT_FIELD_GOAL));
    GAME_RECORD& g = *pGame;
    EXPECT_EQ(3, g.score[HOME_SIDE]);
    EXPECT_EQ(47, Play_Yards(g.play));
    EXPECT_EQ(1, Get_Season_Stat(TEST_HOME, kicker, THIS_SEASON, 15)) << "made from 40-49";
    // Statistic 18 is the longest field goal, here 30 + 17 yards, kept for the season and the
    // career.
    EXPECT_EQ(47, Get_Season_Stat(TEST_HOME, kicker, THIS_SEASON, 18));
    EXPECT_EQ(47, Get_Season_Stat(TEST_HOME, kicker, CAREER, 18));
    EXPECT_EQ(1, Scoring_Count(g));
    EXPECT_EQ(HOME_SIDE, Play_Side(g.scoring[0]));
    Finish_Play(g);
    // A field goal has no try, so the kickoff follows directly.
    EXPECT_EQ(DOWN_KICKOFF, Down_Flag(g));
    EXPECT_EQ(KICKOFF_POSITION, Ball_Position(g));
    EXPECT_EQ(TEST_HOME, Offense_Team(g)) << "the scoring team kicks off";
}

TEST_F(Kicking, ExtraPointOdds) {
    struct {
        int kickerPosition;
        int expectedPerMille;
    } cases[] = {{POS_K, 850}, {POS_P, 700}, {POS_WR, 300}};
    for (const auto& c : cases) {
        Make_Kicker_A(c.kickerPosition);
        // The three cases share one season line, so each has to be measured as a difference from
        // where it started.
        int32_t attemptsBefore = Get_Season_Stat(TEST_HOME, Kicker(), THIS_SEASON, 8);
        int made = 0;
        constexpr int TRIES = 2000;
        for (uint32_t seed = 0; seed < TRIES; ++seed) {
            GAME_RECORD& g = Line_Up(DOWN_CONVERSION, TRY_POSITION, FORMATION_EXTRA_POINT,
                                     FORMATION_FIELD_GOAL_BLOCK, seed);
            g.lineup[HOME_SIDE][0] = static_cast<uint8_t>(Kicker());
            Extra_Point_Play(g);
            bool bGood = Play_Result(g.play) == RESULT_EXTRA_POINT;
            made += bGood;
            // The score belongs to a new game each time, so it shows this one kick and no sum.
            EXPECT_EQ(bGood ? 1 : 0, g.score[HOME_SIDE]);
            EXPECT_EQ(1, Scoring_Count(g)) << "both outcomes are listed";
            EXPECT_TRUE(Clock_Stopped(g));
        }
        EXPECT_NEAR(c.expectedPerMille, made * 1000 / TRIES, 35) << c.kickerPosition;
        // Attempts are credited to kickers and punters; a receiver's statistic
        // 8 is his rushing yards.
        int32_t attempts = Get_Season_Stat(TEST_HOME, Kicker(), THIS_SEASON, 8) - attemptsBefore;
        EXPECT_EQ(c.kickerPosition == POS_WR ? 0 : TRIES, attempts);
    }
}

TEST_F(Kicking, KickWithNoKickerOnTheField) {
    GAME_RECORD& g = Field_Goal_From(10, 3);
    // With the kicker's place empty the kick is still carried out: the play names player 0 and
    // keeps its distance of 10 + 17 yards.
    g.lineup[HOME_SIDE][0] = EMPTY_PLACE;
    Field_Goal_Play(g);
    EXPECT_EQ(0, g.play.player1) << "shown as the team";
    EXPECT_EQ(27, Play_Yards(g.play));
    GAME_RECORD& x =
        Line_Up(DOWN_CONVERSION, TRY_POSITION, FORMATION_EXTRA_POINT, FORMATION_FIELD_GOAL_BLOCK, 4);
    x.lineup[HOME_SIDE][0] = EMPTY_PLACE;
    Extra_Point_Play(x);
    // The try is listed as usual, whether it was good or not.
    EXPECT_EQ(1, Scoring_Count(x));
}
