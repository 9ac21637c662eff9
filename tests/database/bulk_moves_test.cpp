/*
 * Checks moving players between teams, singly and in bulk, stepping through rosters, and finding
 * players and teams by text. Each test builds small rosters with known ids on a fresh test league,
 * calls one operation and compares the ids left in each team. Since ids stay with their players
 * while slots shift, the id lists show both who moved and where he landed.
 */
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

class BulkMovesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        // Only teams 0 to 3 are made, which is why the number 4 finds no team in the abbreviation
        // test.
        for (int t = 0; t < 4; ++t) Make_Team(t, "C", "N", 0);
        Set_Team_String("BOS", 1, TS_ABBREVIATION);
        Set_Team_String("Ny", 2, TS_ABBREVIATION);
    }
    // Ids count up from firstId in slot order: {POS_QB, POS_LB, POS_K} with 10 gives the
    // linebacker id 11 in slot 1.
    static void Make_Roster(int nTeam, std::initializer_list<int> positions, int32_t firstId) {
        int s = 0;
        for (int p : positions) Make_Player(nTeam, s++, firstId++, p);
    }
    static std::vector<int32_t> Ids(int nTeam) {
        std::vector<int32_t> ids;
        for (int s = 0; s < Count_Players(nTeam); ++s) ids.push_back(Player_Record(nTeam, s).vital[VS_ID]);
        return ids;
    }
    // Tops a team up with receivers from its first free slot. The id is firstId plus the slot, so
    // an empty team filled from 1000 has id 1079 in slot 79.
    static void Fill(int nTeam, int32_t firstId) {
        for (int s = Count_Players(nTeam); s < PLAYERS_PER_TEAM; ++s)
            Make_Player(nTeam, s, firstId + s, POS_WR);
    }
    // Only notes the wanted team in the record; the player stays put until Implement_Draft_Teams
    // runs.
    static void Send(int nTeam, int nPlayer, int destination) {
        Player_Record(nTeam, nPlayer).vital[VS_DESTINATION_TEAM] = destination;
    }
};

TEST_F(BulkMovesTest, AMoverLandsAfterTheLastPlayerOfHisClass) {
    Make_Roster(0, {POS_QB, POS_LB, POS_K}, 10);
    Make_Roster(1, {POS_QB, POS_RB, POS_C, POS_DE, POS_S, POS_P}, 20);
    // Slot 5 is the punter, id 25, who is pushed back when the linebacker is inserted before him.
    Set_Returner_Slot(1, 0, 5);
    // The arguments are the destination, then the source team and slot; the result is the slot he
    // gets. Id 11 lands behind the safety, id 24, and before the punter.
    EXPECT_EQ(Move_Player_To_Team(1, 0, 1), 5); // the linebacker
    EXPECT_EQ(Ids(1), (std::vector<int32_t>{20, 21, 22, 23, 24, 11, 25}));
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{10, 12}));
    EXPECT_EQ(Get_Returner_Slot(1, 0), 6);      // the returner designation follows the punter
    EXPECT_EQ(Move_Player_To_Team(1, 0, 0), 3); // the quarterback
    EXPECT_EQ(Ids(1), (std::vector<int32_t>{20, 21, 22, 10, 23, 24, 11, 25}));

    // Without players of his class he goes after the classes before his.
    Make_Roster(2, {POS_QB, POS_K}, 30);
    // Slot 4 of team 1 is now id 23, because the quarterback inserted at slot 3 pushed the defence
    // back by one.
    EXPECT_EQ(Move_Player_To_Team(2, 1, 4), 1); // a defensive end
    EXPECT_EQ(Ids(2), (std::vector<int32_t>{30, 23, 31}));
    Make_Roster(3, {POS_DE}, 40);
    EXPECT_EQ(Move_Player_To_Team(3, 1, 0), 0); // a quarterback into a team without offence
    EXPECT_EQ(Ids(3), (std::vector<int32_t>{20, 40}));
}

TEST_F(BulkMovesTest, SteppingGoesRoundATeamAndOnThroughTheCollegePool) {
    Make_Roster(0, {POS_QB, POS_RB, POS_TE}, 10);
    Make_Roster(COLLEGE_POOL_FIRST, {POS_QB, POS_RB}, 20);
    Make_Roster(COLLEGE_POOL_LAST, {POS_QB, POS_RB, POS_TE, POS_WR}, 40);
    struct CASE {
        int nTeam, nPlayer, direction;
        int nextTeam, nextPlayer;
    };
    // An ordinary team wraps round within itself. A step off either end of a pool team goes to the
    // next pool team that has players, entering at its first slot going forward and at its last
    // going back.
    const CASE cases[] = {
        {0, 0, 1, 0, 1},
        {0, 2, 1, 0, 0},                                  // round to the first
        {0, 0, -1, 0, 2},                                 // round to the last
        {0, 7, -1, 0, 2},                                 // a slot past the roster's end counts as its end
        {COLLEGE_POOL_FIRST, 1, 1, COLLEGE_POOL_LAST, 0}, // 39 is empty
        {COLLEGE_POOL_LAST, 3, 1, COLLEGE_POOL_FIRST, 0},
        {COLLEGE_POOL_FIRST, 0, -1, COLLEGE_POOL_LAST, 3},
        {COLLEGE_POOL_LAST, 0, -1, COLLEGE_POOL_FIRST, 1},      // back over the empty 39
        {COLLEGE_POOL_FIRST + 1, 0, -1, COLLEGE_POOL_FIRST, 1}, // from the empty team
        {FREE_AGENTS, 0, -1, FREE_AGENTS, 0},                   // an empty team: slot 0, never -1
    };
    for (const CASE& c : cases) {
        // Copies, since the call changes both numbers in place and the failure texts still need
        // the starting point.
        int nTeam = c.nTeam;
        int nPlayer = c.nPlayer;
        Step_Through_Team(&nTeam, &nPlayer, c.direction);
        EXPECT_EQ(nTeam, c.nextTeam) << c.nTeam << "/" << c.nPlayer << " by " << c.direction;
        EXPECT_EQ(nPlayer, c.nextPlayer) << c.nTeam << "/" << c.nPlayer << " by " << c.direction;
    }
    // A pool team alone with players stays itself.
    for (int s = 0; s < 4; ++s) Clear_Player(COLLEGE_POOL_LAST, s);
    int nTeam = COLLEGE_POOL_FIRST;
    int nPlayer = 1;
    Step_Through_Team(&nTeam, &nPlayer, 1);
    EXPECT_EQ(nTeam, COLLEGE_POOL_FIRST);
    EXPECT_EQ(nPlayer, 0);
}

TEST_F(BulkMovesTest, LeavingTheLeagueFullTeamsAndBadDestinations) {
    Make_Roster(0, {POS_QB, POS_RB, POS_TE, POS_WR}, 10);
    // Leaving the league also returns NO_PLAYER, as does the move to the free agents below, so the
    // result does not tell success from refusal here; the id lists do.
    EXPECT_EQ(Move_Player_To_Team(DESTINATION_LEAVE_LEAGUE, 0, 1), NO_PLAYER);
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{10, 12, 13}));
    EXPECT_EQ(Move_Player_To_Team(FREE_AGENTS, 0, 0), NO_PLAYER);
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(Ids(FREE_AGENTS), (std::vector<int32_t>{10}));
    // A team number out of range and NO_TEAM are both refused, and the player keeps his slot.
    EXPECT_EQ(Move_Player_To_Team(50, 0, 0), NO_PLAYER);
    EXPECT_EQ(Move_Player_To_Team(NO_TEAM, 0, 0), NO_PLAYER);
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{12, 13}));

    // A full team takes nobody, whatever its number.
    Fill(1, 1000);
    Fill(HALL_OF_FAME, 2000);
    EXPECT_EQ(Move_Player_To_Team(1, 0, 0), NO_PLAYER);
    EXPECT_EQ(Move_Player_To_Team(HALL_OF_FAME, 0, 0), NO_PLAYER);
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{12, 13}));
    // The same player whom the full teams refused can still move: an empty team takes him in slot
    // 0.
    EXPECT_EQ(Move_Player_To_Team(38, 0, 0), 0);
}

// Covers the kinds of destination in one run: own team, full team, team with room, out of the
// league and NO_TEAM. Player 11 can enter team 2 only once 1079 has left it, so a single pass over
// the teams is not enough.
TEST_F(BulkMovesTest, ImplementDraftTeamsMovesEveryPlayer) {
    Make_Roster(0, {POS_QB, POS_RB, POS_DE, POS_K}, 10);
    Send(0, 0, 0); // stays: only marked as moved
    Send(0, 1, 2); // into a full team that makes room
    Send(0, 2, 1);
    Send(0, 3, DESTINATION_LEAVE_LEAGUE); // deleted
    Fill(2, 1000);
    Send(2, 79, 3); // leaves team 2 in the first pass, after team 0 was tried
    Make_Roster(1, {POS_QB}, 30);
    Send(1, 0, NO_TEAM);
    int depthCharts = 0;
    // The lambda has no captures, so it can reach the local count only through a static.
    static int* s_pCount = &depthCharts;
    Set_Depth_Chart_Function([] { ++*s_pCount; });
    EXPECT_EQ(Implement_Draft_Teams(), 1);
    // Unhooked before the test ends, as the lambda writes to a local of this test.
    Set_Depth_Chart_Function(nullptr);
    // The depth charts are redone once for the whole run, not once per player.
    EXPECT_EQ(depthCharts, 1);
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{10}));
    EXPECT_EQ(Ids(1), (std::vector<int32_t>{30, 12}));
    EXPECT_EQ(Player_Record(2, 79).vital[VS_ID], 11); // after the 79 receivers left
    EXPECT_EQ(Ids(3), (std::vector<int32_t>{1079}));
    for (int t = 0; t < 4; ++t) {
        for (int s = 0; s < Count_Players(t); ++s)
            EXPECT_EQ(Player_Record(t, s).vital[VS_DESTINATION_SLOT], 1);
    }
    ASSERT_EQ(Test_Platform().progressCaptions.size(), 1u);
    // The four are ids 11, 12, 13 and 1079; the player already on his own team and the one with
    // NO_TEAM are not counted.
    EXPECT_EQ(Test_Platform().progressCaptions[0], "Moving 4 Players...");
    EXPECT_EQ(Test_Platform().progressOpen, 0);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

TEST_F(BulkMovesTest, ImplementDraftTeamsGivesUpOnAnUnreachableDestination) {
    Make_Roster(0, {POS_QB, POS_RB}, 10);
    // Nobody leaves team 1, so no number of passes can make room; the run must end with a message
    // instead of looping on.
    Fill(1, 1000);
    Send(0, 1, 1);
    EXPECT_EQ(Implement_Draft_Teams(), 0);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Error in Implement_Draft_Teams()");
    EXPECT_EQ(Test_Platform().messages[0].text, "Unable to move all players to intended destination");
    EXPECT_EQ(Ids(0), (std::vector<int32_t>{10, 11}));
    // The progress display is closed on the failing path too.
    EXPECT_EQ(Test_Platform().progressOpen, 0);
}

TEST_F(BulkMovesTest, FindPlayerByName) {
    Make_Roster(1, {POS_QB, POS_RB}, 10);
    Make_Roster(FREE_AGENTS, {POS_QB}, 20);
    // Two players share the name, one on team 1 and one among the free agents; the search must
    // report the one on team 1.
    Set_First_Name(1, 1, "Joe");
    Set_Last_Name(1, 1, "Smith");
    Set_First_Name(FREE_AGENTS, 0, "Joe");
    Set_Last_Name(FREE_AGENTS, 0, "Smith");
    int8_t slot[2];
    // The result goes into slot as team, then player. Case does not matter, but the whole name
    // must match: "Joe Smit" finds nobody.
    EXPECT_EQ(Find_Player_By_Name(slot, "joe SMITH"), 1);
    EXPECT_EQ(slot[0], 1);
    EXPECT_EQ(slot[1], 1);
    EXPECT_EQ(Find_Player_By_Name(slot, "Joe Smit"), 0);
    // A failed search overwrites both entries, so no earlier hit is left behind.
    EXPECT_EQ(slot[0], NO_TEAM);
    EXPECT_EQ(slot[1], NO_PLAYER);
}

TEST_F(BulkMovesTest, FindTeamByAbbreviation) {
    struct CASE {
        const char* text;
        int expected;
    };
    // Abbreviations match in either case, even when stored mixed as "Ny". A number counts only if
    // that team exists, and one too long for 32 bits is refused, not wrapped round.
    const CASE cases[] = {{"FA", FREE_AGENTS}, {"fa", FREE_AGENTS}, {"BOS", 1},
                          {"bos", 1},          {"NY", 2},           {"3", 3},
                          {"03", 3},           {"4", NO_TEAM},      {"", NO_TEAM},
                          {"-1", NO_TEAM},     {"XYZ", NO_TEAM},    {"99999999999", NO_TEAM}};
    for (const auto& c : cases) EXPECT_EQ(Find_Team_By_Abbreviation(c.text), c.expected) << c.text;
}

} // namespace
