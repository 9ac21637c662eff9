/*
 * Checks how a roster is divided into offence, defence and kicking, how depth within a class maps
 * to slots, and how a class without players is filled. Team 0 is complete and serves the lookups
 * and swaps; team 1 starts empty, and the tests give it rosters that lack a class. The league, the
 * log, the random state and the installed creation function are shared, so the fixture sets them
 * up and clears the function again.
 */
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// Team 0: 12 offensive players (slots 0..11), 12 defensive (12..23), a kicker
// and a punter (24, 25).
class RosterOrderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        m_Saved = Get_Random_State();
        Seed_Random(5);
        Make_Team(0, "C", "N", 0);
        Make_Team(1, "C", "N", 0);
        // The id is 100 plus the slot, so after a swap it still tells where a player started.
        for (int s = 0; s < 12; ++s) Make_Player(0, s, 100 + s, s % 7);
        for (int s = 12; s < 24; ++s) Make_Player(0, s, 100 + s, 7 + s % 5);
        Make_Player(0, 24, 124, POS_K);
        Make_Player(0, 25, 125, POS_P);
    }
    void TearDown() override {
        // The function pointer outlives the test; left set, it would go on creating players in
        // later ones.
        Set_Player_Creation_Function(nullptr);
        Set_Random_State(m_Saved);
    }
    RANDOM_STATE m_Saved;
};

TEST_F(RosterOrderTest, ClassesStartersAndReserves) {
    struct CASE {
        int positionClass;
        int first;
        int reserve;
        int last;
        int starters;
    };
    // The first reserve slot is the first slot plus the starters. For kicking that is 24 + 2 = 26,
    // one past the last slot 25, so a loop from reserve to last runs zero times.
    const CASE cases[] = {
        {CLASS_OFFENCE, 0, 11, 11, 11}, {CLASS_DEFENCE, 12, 23, 23, 11}, {CLASS_KICKING, 24, 26, 25, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(First_Slot_Of_Class(0, c.positionClass), c.first);
        EXPECT_EQ(First_Reserve_Slot(0, c.positionClass), c.reserve);
        EXPECT_EQ(Last_Slot_Of_Class(0, c.positionClass), c.last);
        EXPECT_EQ(Starters_In_Class(c.positionClass), c.starters);
    }
    EXPECT_EQ(Starters_In_Class(3), 0);
    const int reserves[] = {11, 23};
    const int starters[] = {0, 10, 12, 22, 24, 25};
    for (int s : reserves) EXPECT_TRUE(Is_Reserve(0, s)) << s;
    for (int s : starters) EXPECT_FALSE(Is_Reserve(0, s)) << s;
    EXPECT_FALSE(Is_Reserve(0, 30)); // empty slot
    EXPECT_EQ(Slot_At_Depth(0, CLASS_DEFENCE, 3), 15);
    // Read before the depth of 60 is asked for, so it shows that the valid lookups and the empty
    // slot 30 log nothing.
    EXPECT_EQ(Read_Log(), "");
    EXPECT_EQ(Slot_At_Depth(0, CLASS_KICKING, 60), NO_PLAYER);
}

TEST_F(RosterOrderTest, MoveToDepthSwapsWithThePlayerAtThatDepth) {
    // Slot 20 is moved to depth 0 of the defence, which is slot 12. The two players trade places;
    // those between them do not shift.
    Move_To_Depth(0, CLASS_DEFENCE, 0, 20);
    EXPECT_EQ(Player_Record(0, 12).vital[VS_ID], 120);
    EXPECT_EQ(Player_Record(0, 20).vital[VS_ID], 112);
    Move_To_Depth(0, CLASS_DEFENCE, 0, 12); // already there
    EXPECT_EQ(Player_Record(0, 12).vital[VS_ID], 120);
}

// Also makes the ids unique, from 5001 up. It lives across tests, so each one that counts sets it
// to 0 first.
int g_Created = 0;
int Create_Test_Player(int nTeam, int nPlayer, int position) {
    ++g_Created;
    Make_Player(nTeam, nPlayer, 5000 + g_Created, position);
    return 1;
}

TEST_F(RosterOrderTest, AMissingClassIsFilledByTheCreationRoutine) {
    for (int s = 0; s < 3; ++s) Make_Player(1, s, 200 + s, POS_QB);
    // Without the routine nothing is created.
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_KICKING), NO_PLAYER);
    EXPECT_NE(Read_Log().find("First_Slot_Of_Class(1)"), std::string::npos);
    EXPECT_EQ(Count_Players(1), 3);

    g_Created = 0;
    Set_Player_Creation_Function(Create_Test_Player);
    // The new player goes into slot 3, the first free one. Asking again finds him there, so the
    // count stays at 1.
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_KICKING), 3);
    EXPECT_EQ(g_Created, 1);
    int position = Player_Record(1, 3).vital[VS_POSITION];
    EXPECT_TRUE(position == POS_K || position == POS_P);
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_KICKING), 3);
    EXPECT_EQ(g_Created, 1);
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_DEFENCE), 4);
    position = Player_Record(1, 4).vital[VS_POSITION];
    EXPECT_TRUE(position >= POS_DE && position <= POS_S);
}

int Create_Quarterback(int nTeam, int nPlayer, int) {
    return Create_Test_Player(nTeam, nPlayer, POS_QB);
}

TEST_F(RosterOrderTest, AFullRosterWithoutTheClassGivesNoPlayer) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Make_Player(1, s, 300 + s, POS_WR);
    g_Created = 0;
    Set_Player_Creation_Function(Create_Test_Player);
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_KICKING), NO_PLAYER);
    EXPECT_EQ(g_Created, 0);
    EXPECT_NE(Read_Log().find("no room"), std::string::npos);
    EXPECT_EQ(First_Reserve_Slot(1, CLASS_KICKING), NO_PLAYER);
    EXPECT_EQ(Slot_At_Depth(1, CLASS_KICKING, 0), NO_PLAYER);

    // A routine that makes the wrong players fills the roster, then stops.
    Start_Test_League();
    Make_Team(1, "C", "N", 0);
    Set_Player_Creation_Function(Create_Quarterback);
    // Each quarterback leaves the kicking class still missing, so the search asks for another
    // until the roster is full. That limit is what ends the loop.
    EXPECT_EQ(First_Slot_Of_Class(1, CLASS_KICKING), NO_PLAYER);
    EXPECT_EQ(Count_Players(1), PLAYERS_PER_TEAM);
}

} // namespace
