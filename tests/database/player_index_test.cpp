/*
 * Checks that a player's ID leads to his team and slot even when the index is out of date. Records
 * are changed behind the index's back, and a lookup then has to notice the stale or absent entry,
 * scan the block and correct the index. The entry count shows whether an entry was repaired, added
 * or dropped by a rebuild.
 */
#include "player_fixture.h"

namespace {

using PlayerIndexTest = PlayerTest;

struct FOUND {
    int result;
    int nTeam;
    int nPlayer;
};

FOUND Find(int32_t id) {
    // The lookup writes the team first and the slot second, and a miss replaces both zeros with
    // NO_TEAM and NO_PLAYER.
    int8_t slot[2] = {0, 0};
    int result = Find_Player_ID(slot, id);
    return {result, slot[0], slot[1]};
}

void Expect_Found(int32_t id, int nTeam, int nPlayer) {
    FOUND f = Find(id);
    EXPECT_EQ(f.result, 1) << id;
    EXPECT_EQ(f.nTeam, nTeam) << id;
    EXPECT_EQ(f.nPlayer, nPlayer) << id;
}

void Expect_Not_Found(int32_t id) {
    FOUND f = Find(id);
    EXPECT_EQ(f.result, 0) << id;
    EXPECT_EQ(f.nTeam, NO_TEAM) << id;
    EXPECT_EQ(f.nPlayer, NO_PLAYER) << id;
}

TEST_F(PlayerIndexTest, FindsIndexedPlayersIncludingCollisions) {
    // 5, 4101 and 8197 share the index entry 5; -3 wraps to the last entries.
    Add_Player(0, 0, 5);
    Add_Player(1, 10, 4101);
    Add_Player(COLLEGE_POOL_LAST, 79, 8197);
    Add_Player(FREE_AGENTS, 3, -3);
    Rebuild_Player_Index();
    EXPECT_EQ(Player_Index_Count(), 4);
    Expect_Found(5, 0, 0);
    Expect_Found(4101, 1, 10);
    Expect_Found(8197, COLLEGE_POOL_LAST, 79);
    Expect_Found(-3, FREE_AGENTS, 3);
    Expect_Not_Found(6);
    // This is 12293, a multiple of 4096 away from the three colliding IDs, so the search has to
    // pass them and still end in a miss.
    Expect_Not_Found(4096 + 4096 + 4096 + 5);
    // Null is allowed when the caller only wants to know whether the player exists.
    EXPECT_EQ(Find_Player_ID(nullptr, 4101), 1);
    EXPECT_EQ(Player_Index_Count(), 4);
}

TEST_F(PlayerIndexTest, IdZeroIsRefused) {
    Add_Player(0, 0, 5);
    Player_Record(0, 1).vital[VS_POSITION] = POS_QB; // an empty slot with ID 0
    // Empty slots carry ID 0, so a search for it would match one of them.
    Expect_Not_Found(0);
    EXPECT_TRUE(Log_Contains("nPlayerID=0 in Find_Player_ID()"));
}

TEST_F(PlayerIndexTest, MovedAndNewPlayersAreFoundByTheScan) {
    Fill_Roster(0, 3, 100);
    Rebuild_Player_Index();
    Swap_Players(0, 1, 1, 7);
    // The first lookup meets the outdated entry; the second must get the same answer from the
    // repaired one.
    Expect_Found(101, 1, 7);
    Expect_Found(101, 1, 7);
    EXPECT_EQ(Player_Index_Count(), 3) << "the stale entry was repaired in place";

    Add_Player(1, 0, 555);
    Expect_Found(555, 1, 0);
    EXPECT_EQ(Player_Index_Count(), 4) << "the new ID was added";

    // Slot 1 is empty since the swap and moves up as well, so 102 goes from slot 2 to slot 1.
    Delete_Player(0, 0);
    Expect_Not_Found(100);
    Expect_Found(102, 0, 1);
}

TEST_F(PlayerIndexTest, CrowdedIndexIsRebuiltInsteadOfProbedAtLength) {
    // Departed players' IDs stay in the index until it is rebuilt: let 6,145
    // players pass through one slot (three quarters of the table and one),
    // then look up one more.
    Add_Player(0, 1, 999999);
    Rebuild_Player_Index();
    PLAYER_RECORD& record = Add_Player(0, 0, 1);
    // The index starts with one entry and each lookup adds one, so IDs 1 to 6144 bring the count
    // to 6145 and end the loop.
    for (int32_t id = 1; Player_Index_Count() <= 6144; ++id) {
        record.vital[VS_ID] = id;
        Expect_Found(id, 0, 0);
    }
    record.vital[VS_ID] = 5000000;
    Expect_Found(5000000, 0, 0);
    EXPECT_EQ(Player_Index_Count(), 2) << "rebuilt from the two players in the block";
    Expect_Found(999999, 0, 1);
    Expect_Not_Found(4242);
}

TEST_F(PlayerIndexTest, LeagueSizedBlock) {
    // Each team's IDs start 4096 above the last team's, so they collide across teams but never
    // repeat.
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam)
        Fill_Roster(nTeam, PLAYERS_PER_TEAM, 7 + nTeam * 4096);
    Rebuild_Player_Index();
    EXPECT_EQ(Player_Index_Count(), TOTAL_NUMBER_OF_TEAMS * PLAYERS_PER_TEAM);
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            FOUND f = Find(7 + nTeam * 4096 + nPlayer);
            ASSERT_EQ(f.nTeam, nTeam);
            ASSERT_EQ(f.nPlayer, nPlayer);
        }
    }
}

} // namespace
