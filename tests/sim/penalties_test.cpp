// The penalty check before each down: when flags can fly, the yard limits,
// the downs and who is charged.
#include "base/random.h"
#include "game_builder.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/penalties.h"
#include "sim/play_by_play.h"

#include <gtest/gtest.h>
#include <set>

namespace {

enum : int {
    ENCROACHMENT = 0,
    DEFENSIVE_HOLDING = 2,
    ROUGHING_THE_KICKER = 4,
    PASS_INTERFERENCE = 6,
    FALSE_START = 8,
    ILLEGAL_MOTION = 9,
    OFFENSIVE_HOLDING = 11,
    INTENTIONAL_GROUNDING = 12,
};

class Penalties : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Seed_Random(11);
    }

    // The home team on offense at a spot, both lineups on the field.
    GAME_RECORD& Snap(int down, int toGo, int position) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, 600);
        Set_Down_Flag(g, down);
        Set_Yards_To_Go(g, toGo);
        Set_Ball_Position(g, position);
        g.formation[HOME_SIDE] = 1;
        g.formation[VISITOR_SIDE] = 6;
        Fill_Lineup(g, HOME_SIDE);
        Fill_Lineup(g, VISITOR_SIDE);
        return g;
    }
};

} // namespace

TEST_F(Penalties, NoFlagsOnFourthDownKicksTriesOrInsideTwoMinutes) {
    struct {
        int down, elapsed;
    } cases[] = {{DOWN_FOURTH, 600}, {DOWN_KICKOFF, 600}, {DOWN_SAFETY_KICK, 600}, {DOWN_CONVERSION, 600},
                 {DOWN_FIRST, 1700}, {DOWN_FIRST, 3500},  {DOWN_FIRST, 4400}};
    for (const auto& c : cases) {
        for (uint32_t seed = 0; seed < 300; ++seed) {
            GAME_RECORD& g = Snap(c.down, 10, 50);
            Set_Elapsed(g, c.elapsed);
            Seed_Random(seed);
            ASSERT_FALSE(Check_Penalty(g)) << c.down << " at " << c.elapsed;
        }
    }
    // Otherwise a few percent of the downs draw a flag.
    int flags = 0;
    for (uint32_t seed = 0; seed < 1000; ++seed) {
        GAME_RECORD& g = Snap(DOWN_SECOND, 10, 50);
        Seed_Random(seed);
        flags += Check_Penalty(g);
    }
    EXPECT_GT(flags, 30);
    EXPECT_LT(flags, 150);
}

TEST_F(Penalties, YardLimits) {
    struct {
        int penalty, position;
        std::set<int> yards;
    } cases[] = {
        // Pass interference reaches the goal line (1-yard line) when it is long enough,
        // else half the distance: 16..45 yards from the 30 and from the 20.
        {PASS_INTERFERENCE, 30, {15, 29}},
        {PASS_INTERFERENCE, 20, {10, 19}},
        {PASS_INTERFERENCE, 80, {}},
        {ENCROACHMENT, 6, {3}},
        {ENCROACHMENT, 50, {5}},
        // A false start at the own 4 costs half the distance: 2 yards.
        {FALSE_START, 96, {-2}},
        {FALSE_START, 50, {-5}},
        {OFFENSIVE_HOLDING, 85, {-7}},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (uint32_t seed = 0; seed < 200; ++seed) {
            GAME_RECORD& g = Snap(DOWN_FIRST, 10, c.position);
            Seed_Random(seed);
            ASSERT_TRUE(Call_Penalty(g, c.penalty));
            int yards = Yards_Gained(g);
            seen.insert(yards);
            EXPECT_EQ(std::abs(yards), Play_Yards(g.play));
            EXPECT_EQ(c.penalty, Play_Second_Value(g.play));
            EXPECT_EQ(RESULT_PENALTY, Play_Result(g.play));
        }
        if (c.yards.empty()) {
            // 16 + Random(30), at most half the 80 yards to the goal.
            EXPECT_EQ(25u, seen.size());
            EXPECT_EQ(16, *seen.begin());
            EXPECT_EQ(40, *seen.rbegin());
        } else {
            EXPECT_EQ(c.yards, seen) << c.penalty << " at " << c.position;
        }
    }
    GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50);
    EXPECT_FALSE(Call_Penalty(g, ROUGHING_THE_KICKER)) << "never called";
    EXPECT_FALSE(Call_Penalty(g, 15));
    EXPECT_STREQ("", Penalty_Name(15));
    EXPECT_STREQ("", Penalty_Name(-1));
    EXPECT_STREQ("Unnecessary Roughness", Penalty_Name(14));
}

TEST_F(Penalties, DownsAfterAFlag) {
    {
        // Intentional grounding on third down: fourth down, ten more to go.
        GAME_RECORD& g = Snap(DOWN_THIRD, 4, 50);
        ASSERT_TRUE(Call_Penalty(g, INTENTIONAL_GROUNDING));
        EXPECT_EQ(g.play.player1, Get_Vital_Stat(TEST_HOME, On_Field(g, HOME_SIDE, 0), VS_ID));
        Finish_Play(g);
        EXPECT_EQ(DOWN_FOURTH, Down_Flag(g));
        EXPECT_EQ(14, Yards_To_Go(g));
        EXPECT_EQ(60, Ball_Position(g));
    }
    {
        // Defensive holding on third and 8 is an automatic first down.
        GAME_RECORD& g = Snap(DOWN_THIRD, 8, 50);
        ASSERT_TRUE(Call_Penalty(g, DEFENSIVE_HOLDING));
        Finish_Play(g);
        EXPECT_EQ(DOWN_FIRST, Down_Flag(g));
        EXPECT_EQ(45, Ball_Position(g));
        EXPECT_EQ(10, Yards_To_Go(g));
        EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_FIRST_DOWNS]);
    }
    {
        // An offensive penalty repeats the down with more to go.
        GAME_RECORD& g = Snap(DOWN_SECOND, 3, 50);
        ASSERT_TRUE(Call_Penalty(g, FALSE_START));
        Finish_Play(g);
        EXPECT_EQ(DOWN_SECOND, Down_Flag(g));
        EXPECT_EQ(8, Yards_To_Go(g));
        EXPECT_EQ(55, Ball_Position(g));
    }
}

TEST_F(Penalties, PenaltyStatisticsGoToLinemenAndDefendersOnly) {
    // Make the center the certain offender, then a wide receiver.
    GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50);
    int center = On_Field(g, HOME_SIDE, 8);
    int receiver = On_Field(g, HOME_SIDE, 4);
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k)
        Set_Season_Stat(TEST_HOME, On_Field(g, HOME_SIDE, k), PREDICTED, 10, 0);
    Set_Season_Stat(TEST_HOME, center, PREDICTED, 10, 1000000);
    ASSERT_TRUE(Call_Penalty(g, OFFENSIVE_HOLDING));
    EXPECT_EQ(Get_Vital_Stat(TEST_HOME, center, VS_ID), g.play.player1);
    EXPECT_EQ(1, Get_Season_Stat(TEST_HOME, center, THIS_SEASON, 10));
    EXPECT_EQ(10, Get_Season_Stat(TEST_HOME, center, CAREER, 11));
    EXPECT_EQ(1, g.teamStats[HOME_SIDE][TGS_PENALTIES]);
    EXPECT_EQ(10, g.teamStats[HOME_SIDE][TGS_PENALTY_YARDS]);

    Set_Season_Stat(TEST_HOME, center, PREDICTED, 10, 0);
    Set_Season_Stat(TEST_HOME, receiver, PREDICTED, 10, 1000000);
    ASSERT_TRUE(Call_Penalty(g, OFFENSIVE_HOLDING));
    EXPECT_EQ(Get_Vital_Stat(TEST_HOME, receiver, VS_ID), g.play.player1);
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, receiver, THIS_SEASON, 10)) << "no reception for a holding call";
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, receiver, THIS_SEASON, 11));
    EXPECT_EQ(2, g.teamStats[HOME_SIDE][TGS_PENALTIES]);

    // A defensive penalty: the defender and his team.
    ASSERT_TRUE(Call_Penalty(g, ENCROACHMENT));
    int8_t slot[2];
    ASSERT_TRUE(Find_Player_ID(slot, g.play.player1));
    EXPECT_EQ(TEST_VISITOR, slot[0]);
    EXPECT_EQ(1, Get_Season_Stat(slot[0], slot[1], THIS_SEASON, 10));
    EXPECT_EQ(5, Get_Season_Stat(slot[0], slot[1], THIS_SEASON, 11));
    EXPECT_EQ(1, g.teamStats[VISITOR_SIDE][TGS_PENALTIES]);

    // Illegal motion charges a lineman but credits no player statistic.
    for (int k = 6; k <= 10; ++k) Set_Season_Stat(TEST_HOME, On_Field(g, HOME_SIDE, k), THIS_SEASON, 10, 0);
    ASSERT_TRUE(Call_Penalty(g, ILLEGAL_MOTION));
    ASSERT_TRUE(Find_Player_ID(slot, g.play.player1));
    EXPECT_EQ(GROUP_LINE, Position_Group(slot[0], slot[1]));
    EXPECT_EQ(0, Get_Season_Stat(slot[0], slot[1], THIS_SEASON, 10));

    // The play-by-play line names the penalty in capitals.
    char text[PLAY_TEXT_SIZE];
    Format_Play_Text(g, g.play, text, sizeof text);
    char name[24];
    Get_Last_Name(slot[0], slot[1], name);
    EXPECT_EQ("ILLEGAL MOTION (" + std::string(name) + "): 5 yards", std::string(text));
}

TEST_F(Penalties, PlayoffPenaltiesAddNothingToPlayerStatistics) {
    GAME_RECORD& g = Snap(DOWN_FIRST, 10, 50);
    g.week = Get_Regular_Season_Weeks();
    ASSERT_TRUE(Call_Penalty(g, ENCROACHMENT));
    int8_t slot[2];
    ASSERT_TRUE(Find_Player_ID(slot, g.play.player1));
    EXPECT_EQ(0, Get_Season_Stat(slot[0], slot[1], THIS_SEASON, 10));
    EXPECT_EQ(1, g.teamStats[VISITOR_SIDE][TGS_PENALTIES]);
}
