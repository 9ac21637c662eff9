// Play calling, the formation table, filling the eleven places from the depth
// chart with its substitutes, and the weighted pick among the players on the
// field.
#include "base/random.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/kicking_plays.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

class Formations : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Seed_Random(7);
    }
};

void Injure(int nTeam, int position, int depth) {
    Set_Vital_Stat(nTeam, Test_Slot(nTeam, position, depth), VS_INJURY_WEEKS, 3);
}

std::pair<int, int> Codes(const GAME_RECORD& g) {
    return {g.formation[Offense_Side(g)], g.formation[Defense_Side(g)]};
}

} // namespace

TEST_F(Formations, TableShapes) {
    for (int code = 0; code < NUM_FORMATIONS; ++code) {
        std::set<std::pair<int, int>> places;
        for (const FORMATION_PLACE& place : FORMATION_TABLE[code]) {
            EXPECT_GE(place.depth, 1) << code;
            EXPECT_TRUE(places.insert({place.position, place.depth}).second) << "a place twice in " << code;
        }
    }
    for (int code = 0; code <= LAST_SCRIMMAGE_FORMATION; ++code) {
        EXPECT_EQ(POS_QB, FORMATION_TABLE[code][0].position);
        const int line[] = {POS_T, POS_G, POS_C, POS_G, POS_T};
        for (int k = 0; k < 5; ++k) EXPECT_EQ(line[k], FORMATION_TABLE[code][6 + k].position);
    }
    EXPECT_EQ(POS_K, FORMATION_TABLE[FORMATION_KICKOFF][0].position);
    EXPECT_EQ(POS_P, FORMATION_TABLE[FORMATION_PUNT][0].position);
    EXPECT_EQ(POS_K, FORMATION_TABLE[FORMATION_FIELD_GOAL][0].position);
    EXPECT_EQ(POS_RETURNER, FORMATION_TABLE[FORMATION_KICKOFF_RETURN][0].position);
    EXPECT_EQ(1, FORMATION_TABLE[FORMATION_KICKOFF_RETURN][0].depth);
    EXPECT_EQ(2, FORMATION_TABLE[FORMATION_PUNT_RETURN][0].depth);
    for (int p = 0; p < NUM_POSITIONS; ++p) EXPECT_EQ(p, SUBSTITUTE_POSITION[p][0]);
}

TEST_F(Formations, GoForTwoChart) {
    GAME_RECORD& g = Hand_Set_Game();
    std::set<int> twos = {-16, -12, -9, -5, -2, 1, 5};
    for (int lead = -30; lead <= 20; ++lead) {
        g.score[HOME_SIDE] = 30 + lead;
        g.score[VISITOR_SIDE] = 30;
        bool bExpected = twos.count(lead < -17 ? -17 : lead > 6 ? 6 : lead) != 0;
        EXPECT_EQ(bExpected, Go_For_Two(g)) << lead;
    }
}

TEST_F(Formations, KickerRangeAndLongest) {
    int kicker = Test_Slot(TEST_HOME, POS_K, 0);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        Seed_Random(seed);
        int range = Kicker_Range(TEST_HOME);
        Seed_Random(seed);
        int longest = Kicker_Longest(TEST_HOME, kicker);
        EXPECT_GE(longest, 50) << "a kicker with long field goals reaches 50";
        // 86.2% overall, 75.0% from 40-49 and 66.7% from 50 on.
        EXPECT_EQ((((750 / 10 + 667 / 10) / 2 + 862 / 10 - 100) / 10) + (longest + 35) / 2 - 17, range);
    }
    // Without long field goals: 47 + Random(3) and one draw only.
    Set_Season_Stat(TEST_HOME, kicker, PREDICTED, 16, 0);
    Set_Season_Stat(TEST_HOME, kicker, PREDICTED, 17, 0);
    Seed_Random(3);
    int longest = Kicker_Longest(TEST_HOME, kicker);
    EXPECT_GE(longest, 47);
    EXPECT_LE(longest, 49);
}

TEST_F(Formations, NormalPlayCalling) {
    // Kicker range of this team is 30 or 31 (it depends on a draw).
    struct {
        int down, toGo, position, lead, elapsed;
        std::pair<int, int> codes;
    } cases[] = {
        {DOWN_FIRST, 10, 60, 0, 100, {1, 6}},
        {DOWN_SECOND, 8, 60, 0, 100, {2, 7}},
        {DOWN_SECOND, 5, 60, 0, 100, {1, 7}},
        {DOWN_SECOND, 2, 60, 0, 100, {0, 6}},
        {DOWN_THIRD, 12, 60, 0, 100, {3, 9}},
        {DOWN_THIRD, 8, 60, 0, 100, {2, 8}},
        {DOWN_THIRD, 5, 60, 0, 100, {1, 7}},
        {DOWN_THIRD, 1, 60, 0, 100, {0, 5}},
        // Fourth and 1 at the opponent's 30, trailing by 10: 4 - (30 + 30 - 5) / 25 = 2 > 1.
        {DOWN_FOURTH, 1, 30, -10, 100, {0, 4}},
        // Fourth and 1 at the own 30: 4 - 95 / 25 = 1, not more than 1, and out of range.
        {DOWN_FOURTH, 1, 70, -10, 100, {FORMATION_PUNT, FORMATION_PUNT_RETURN}},
        {DOWN_FOURTH, 8, 20, 0, 100, {FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK}},
        {DOWN_FOURTH, 8, 40, -10, 100, {FORMATION_PUNT, FORMATION_PUNT_RETURN}},
        {DOWN_KICKOFF, 10, 70, 0, 100, {FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN}},
        {DOWN_SAFETY_KICK, 10, 70, 0, 100, {FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN}},
        {DOWN_CONVERSION, 10, 2, 0, 100, {FORMATION_EXTRA_POINT, FORMATION_FIELD_GOAL_BLOCK}},
        {DOWN_CONVERSION, 10, 2, -2, 100, {0, 4}}, // two behind after the touchdown: go for two
        {DOWN_CONVERSION, 10, 2, -1, 100, {FORMATION_EXTRA_POINT, FORMATION_FIELD_GOAL_BLOCK}},
        // In overtime a field goal on any down inside half the range.
        {DOWN_FIRST, 10, 12, 0, 3700, {FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK}},
        {DOWN_FIRST, 10, 25, 0, 3700, {1, 6}},
    };
    for (const auto& c : cases) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, c.elapsed);
        Set_Down_Flag(g, c.down);
        Set_Yards_To_Go(g, c.toGo);
        Set_Ball_Position(g, c.position);
        g.score[HOME_SIDE] = 20 + c.lead;
        g.score[VISITOR_SIDE] = 20;
        Set_Team_Formations(g);
        EXPECT_EQ(c.codes, Codes(g)) << c.down << " and " << c.toGo << " at " << c.position;
    }
}

TEST_F(Formations, TwoMinutePlayCalling) {
    struct {
        int down, toGo, position, lead, elapsed, timeouts;
        std::pair<int, int> codes;
    } cases[] = {
        {DOWN_FIRST, 10, 60, 0, 1700, 3, {3, 10}},
        {DOWN_SECOND, 8, 60, 0, 1700, 3, {3, 10}},
        {DOWN_THIRD, 4, 60, 0, 1700, 3, {2, 9}},
        // The last play of the half: a field goal in range, a shot at the end zone later on.
        {DOWN_SECOND, 8, 25, 0, 1780, 1, {FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK}},
        {DOWN_SECOND, 8, 45, -7, 3580, 1, {3, 10}},
        {DOWN_SECOND, 8, 45, -7, 3580, 0, {3, 10}}, // no timeout: the window is 15 seconds
        {DOWN_SECOND, 8, 45, -7, 3590, 0, {3, 10}},
        // Fourth down: in range and not far behind kick, far behind go for it, else punt.
        {DOWN_FOURTH, 8, 25, -2, 3500, 1, {FORMATION_FIELD_GOAL, FORMATION_FIELD_GOAL_BLOCK}},
        {DOWN_FOURTH, 8, 25, -7, 3500, 1, {3, 10}},
        {DOWN_FOURTH, 8, 60, 0, 1700, 1, {FORMATION_PUNT, FORMATION_PUNT_RETURN}},
        {DOWN_KICKOFF, 10, 70, -7, 3500, 1, {FORMATION_KICKOFF, FORMATION_KICKOFF_RETURN}},
    };
    for (const auto& c : cases) {
        GAME_RECORD& g = Hand_Set_Game();
        Set_Elapsed(g, c.elapsed);
        Set_Down_Flag(g, c.down);
        Set_Yards_To_Go(g, c.toGo);
        Set_Ball_Position(g, c.position);
        g.score[HOME_SIDE] = 20 + c.lead;
        g.score[VISITOR_SIDE] = 20;
        g.timeouts[HOME_SIDE] = c.timeouts;
        ASSERT_TRUE(Is_Hurry_Up(g) || c.down == DOWN_KICKOFF);
        Set_Team_Formations(g);
        EXPECT_EQ(c.codes, Codes(g)) << c.down << " and " << c.toGo << " at " << c.position << " "
                                     << c.elapsed;
    }
}

TEST_F(Formations, UnknownDownFlagIsReportedAndChangesNothing) {
    GAME_RECORD& g = Hand_Set_Game();
    g.formation[HOME_SIDE] = 2;
    g.formation[VISITOR_SIDE] = 8;
    Set_Down_Flag(g, 6);
    Test_Platform().Clear();
    Set_Team_Formations(g);
    EXPECT_EQ(std::make_pair(2, 8), Codes(g));
    ASSERT_EQ(1u, Test_Platform().messages.size());
    EXPECT_EQ("Set_Team_Formations()", Test_Platform().messages[0].title);
    EXPECT_EQ("Unrecognized Down Flag: 6", Test_Platform().messages[0].text);
}

TEST_F(Formations, LineupFollowsTheDepthChartAndFlagsThePlayers) {
    GAME_RECORD& g = Hand_Set_Game();
    g.formation[HOME_SIDE] = 0;
    Fill_Lineup(g, HOME_SIDE);
    const FORMATION_PLACE* places = FORMATION_TABLE[0];
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k) {
        int slot = On_Field(g, HOME_SIDE, k);
        EXPECT_EQ(Test_Slot(TEST_HOME, places[k].position, places[k].depth - 1), slot) << k;
        EXPECT_EQ(1, Get_Vital_Stat(TEST_HOME, slot, VS_PLAYED));
    }
}

TEST_F(Formations, SubstitutesForInjuredTightEnds) {
    // Formation 0 wants TE1 and TE2 (place 4).
    GAME_RECORD& g = Hand_Set_Game();
    g.formation[HOME_SIDE] = 0;
    Injure(TEST_HOME, POS_TE, 0);
    Injure(TEST_HOME, POS_TE, 1);
    Fill_Lineup(g, HOME_SIDE);
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_TE, 2), On_Field(g, HOME_SIDE, 3));
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_TE, 3), On_Field(g, HOME_SIDE, 4));

    // With every tight end hurt, TE1's place goes to a wide receiver (step 1).
    // Each further step substitutes the position of the step before: TE2's
    // place tries WR (WR1 is on the field), then RB, QB (both on the field),
    // then K.
    Injure(TEST_HOME, POS_TE, 2);
    Injure(TEST_HOME, POS_TE, 3);
    Fill_Lineup(g, HOME_SIDE);
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_WR, 0), On_Field(g, HOME_SIDE, 3));
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_K, 0), On_Field(g, HOME_SIDE, 4));
}

TEST_F(Formations, PositionSearch) {
    // The n-th healthy player; one already on the field sends the search to n - 1.
    USED_PLACES used;
    Clear_Used_Places(used);
    int qb1 = Test_Slot(TEST_HOME, POS_QB, 0);
    ASSERT_EQ(Test_Slot(TEST_HOME, POS_WR, 2), Get_Returner_Slot(TEST_HOME, 0));
    int qb2 = Test_Slot(TEST_HOME, POS_QB, 1);
    EXPECT_EQ(qb2, Get_Team_Position(TEST_HOME, POS_QB, 1, &used, 0));
    EXPECT_EQ(qb1, Get_Team_Position(TEST_HOME, POS_QB, 1, &used, 0));
    // A kicker's place with no kicker: the punter (substitute step 1).
    int kicker = Test_Slot(TEST_HOME, POS_K, 0);
    Set_Vital_Stat(TEST_HOME, kicker, VS_INJURY_WEEKS, 2);
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_P, 0), Get_Team_Position(TEST_HOME, POS_K, 0, nullptr, 0));
    // A negative index is reported; the search goes on at the first substitute.
    Clear_Log();
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_RB, 0), Get_Team_Position(TEST_HOME, POS_QB, -1, nullptr, 0));
    EXPECT_NE(std::string::npos, Read_Log().find("Bad nIndex in Get_Team_Position(0,0,<-1>,--,0)"));
    // An empty roster has nobody at all.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) Zero_Player(TEST_VISITOR, slot);
    EXPECT_EQ(NO_PLAYER, Get_Team_Position(TEST_VISITOR, POS_QB, 0, nullptr, 0));
}

TEST_F(Formations, ReturnerFallbacks) {
    GAME_RECORD& g = Hand_Set_Game();
    g.formation[HOME_SIDE] = FORMATION_KICKOFF_RETURN;
    int kickReturner = Get_Returner_Slot(TEST_HOME, 0);
    int puntReturner = Get_Returner_Slot(TEST_HOME, 1);
    Fill_Lineup(g, HOME_SIDE);
    EXPECT_EQ(kickReturner, On_Field(g, HOME_SIDE, 0));

    Set_Vital_Stat(TEST_HOME, kickReturner, VS_INJURY_WEEKS, 1);
    Fill_Lineup(g, HOME_SIDE);
    EXPECT_EQ(puntReturner, On_Field(g, HOME_SIDE, 0)) << "the punt returner returns kickoffs";

    Set_Vital_Stat(TEST_HOME, puntReturner, VS_INJURY_WEEKS, 1);
    Fill_Lineup(g, HOME_SIDE);
    // Then the fourth healthy receiver (the kick returner is the hurt third).
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_WR, 4), On_Field(g, HOME_SIDE, 0));

    // A returner field naming an empty slot counts as an injured returner.
    Set_Vital_Stat(TEST_HOME, puntReturner, VS_INJURY_WEEKS, 0);
    Set_Returner_Slot(TEST_HOME, 0, 70);
    Fill_Lineup(g, HOME_SIDE);
    EXPECT_EQ(puntReturner, On_Field(g, HOME_SIDE, 0));
}

TEST_F(Formations, StartersRestInABlowout) {
    GAME_RECORD& g = Hand_Set_Game();
    Set_Elapsed(g, 3000);
    g.score[HOME_SIDE] = 40;
    g.formation[HOME_SIDE] = 1;
    g.formation[VISITOR_SIDE] = 6;
    ASSERT_TRUE(Is_Game_Decided(g));
    Fill_Lineup(g, HOME_SIDE);
    Fill_Lineup(g, VISITOR_SIDE);
    EXPECT_EQ(Test_Slot(TEST_HOME, POS_QB, 1), On_Field(g, HOME_SIDE, 0)) << "the backup quarterback";
    // Formation 6 places 4..6 are LB1..LB3: with three more each, the
    // fourth, fifth and sixth linebackers.
    EXPECT_EQ(Test_Slot(TEST_VISITOR, POS_LB, 3), On_Field(g, VISITOR_SIDE, 4));
    EXPECT_EQ(Test_Slot(TEST_VISITOR, POS_LB, 5), On_Field(g, VISITOR_SIDE, 6));
}

TEST_F(Formations, PlaceWithNobodyStaysEmpty) {
    // A team without linebackers, defensive linemen, safeties or cornerbacks
    // beyond its starters has no one for some kickoff places.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) Zero_Player(TEST_VISITOR, slot);
    Set_Vital_Stat(TEST_VISITOR, 0, VS_ID, 5001);
    Set_Vital_Stat(TEST_VISITOR, 0, VS_POSITION, POS_K);
    GAME_RECORD& g = Hand_Set_Game();
    Give_Ball_To_Side(g, VISITOR_SIDE);
    g.formation[VISITOR_SIDE] = FORMATION_KICKOFF;
    Fill_Lineup(g, VISITOR_SIDE);
    EXPECT_EQ(0, On_Field(g, VISITOR_SIDE, 0));
    for (int k = 1; k < PLAYERS_ON_FIELD; ++k) {
        // The kicker is the last resort of some substitute chains.
        int slot = On_Field(g, VISITOR_SIDE, k);
        EXPECT_TRUE(slot == NO_PLAYER || slot == 0) << k;
    }
    for (int i = 0; i < 50; ++i) {
        int slot = Pick_Player_On_Field(g, GROUP_SKILL, 2);
        EXPECT_TRUE(slot == NO_PLAYER || slot == 0);
    }
}

TEST_F(Formations, WeightedPickAmongThePlayersOnTheField) {
    GAME_RECORD& g = Hand_Set_Game();
    g.formation[HOME_SIDE] = 1;
    g.formation[VISITOR_SIDE] = 6;
    Fill_Lineup(g, HOME_SIDE);
    Fill_Lineup(g, VISITOR_SIDE);

    // Only the quarterback has pass attempts.
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(On_Field(g, HOME_SIDE, 0), Pick_Player_On_Field(g, GROUP_SKILL, 2));
    // A defensive pick by a statistic nobody has is uniform over the eleven.
    int counts[PLAYERS_ON_FIELD] = {};
    for (int i = 0; i < 2200; ++i) {
        int slot = Pick_Player_On_Field(g, GROUP_DEFENCE, 19);
        for (int k = 0; k < PLAYERS_ON_FIELD; ++k)
            if (On_Field(g, VISITOR_SIDE, k) == slot) ++counts[k];
    }
    for (int k = 0; k < PLAYERS_ON_FIELD; ++k) {
        EXPECT_GT(counts[k], 120) << k;
        EXPECT_LT(counts[k], 280) << k;
    }
    // Receptions of nobody: one of places 1..5.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) Set_Season_Stat(TEST_HOME, slot, PREDICTED, 10, 0);
    for (int i = 0; i < 200; ++i) {
        int slot = Pick_Player_On_Field(g, GROUP_SKILL, 10);
        bool bInPlaces = false;
        for (int k = 1; k <= 5; ++k) bInPlaces |= On_Field(g, HOME_SIDE, k) == slot;
        EXPECT_TRUE(bInPlaces);
    }
    // Any of the eleven, weighted by penalties (statistic 10): the linemen.
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) Set_Season_Stat(TEST_HOME, slot, PREDICTED, 10, 0);
    Set_Season_Stat(TEST_HOME, On_Field(g, HOME_SIDE, 8), PREDICTED, 10, 5000);
    int center = 0;
    for (int i = 0; i < 200; ++i)
        center += Pick_Player_On_Field(g, GROUP_SKILL, -1, true) == On_Field(g, HOME_SIDE, 8);
    EXPECT_GT(center, 180);
}
