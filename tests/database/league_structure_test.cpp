#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

class LeagueStructureTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Test_League(); }
};

std::vector<int> Division_Row(int d) {
    std::vector<int> row;
    for (int p = 0; p < STANDING_PLACES && Get_Standing_Entry(d, p) != NO_TEAM; ++p)
        row.push_back(Get_Standing_Entry(d, p));
    return row;
}

TEST_F(LeagueStructureTest, DivisionsLeaguesAndCounts) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 0);
    Make_Team(2, "C", "C", 1);
    Make_Team(3, "D", "D", 5);
    Make_Team(4, "E", "E", 0);
    Team_Block(5).values[TEAM_DIVISION] = 2; // no team in this slot
    EXPECT_EQ(Get_Team_Division(3), 5);
    EXPECT_EQ(Get_Team_League(3), 1);
    EXPECT_EQ(Get_Team_Division(FREE_AGENTS), NO_DIVISION);
    EXPECT_EQ(Get_Team_League(38), 2);
    EXPECT_EQ(Get_Team_Division(5), NO_TEAM);
    EXPECT_EQ(Get_Team_League(5), -32);
    EXPECT_EQ(Get_Division_League(6), 1);
    EXPECT_EQ(Count_Teams_In_Division(0), 3);
    EXPECT_EQ(Count_Teams_In_Division(2), 0);
    EXPECT_EQ(Count_Teams_In_League(0), 4);
    EXPECT_EQ(Count_Teams_In_League(1), 1);
    EXPECT_EQ(Count_Divisions_In_League(0), 2);
    EXPECT_EQ(Count_Divisions_In_League(1), 1);
    EXPECT_EQ(Max_Divisions_Per_League(), 2);
    EXPECT_EQ(Max_Teams_Per_League(), 4);
    EXPECT_EQ(Count_Leagues(), 2);
    // Leagues are counted from league 0 upwards.
    Team_Block(0).values[TEAM_DIVISION] = 4;
    Team_Block(1).values[TEAM_DIVISION] = 4;
    Team_Block(2).values[TEAM_DIVISION] = 4;
    Team_Block(4).values[TEAM_DIVISION] = 4;
    EXPECT_EQ(Count_Leagues(), 0);
    // A stored division out of range is no division.
    Team_Block(0).values[TEAM_DIVISION] = 99;
    EXPECT_EQ(Get_Team_Division(0), NO_DIVISION);
}

// Division tie rules between two rivals (teams 0 and 1 of division 0) whose
// season series is split.
TEST_F(LeagueStructureTest, DivisionOrderOfRivalsWithASplitSeries) {
    struct CASE {
        const char* name;
        int games[3][4]; // visitor, home, visitor score, home score; team -1 ends the list
        int season;
        std::vector<int> expected;
    };
    // Teams: 0, 1, 2 in division 0; 3 in division 1; 4 in division 4 (the other league).
    const CASE cases[] = {
        {"the better division record", {{0, 2, 20, 10}, {1, 3, 20, 10}, {-1}}, 0, {0, 1, 2}},
        {"the better division record", {{1, 2, 20, 10}, {0, 3, 20, 10}, {-1}}, 0, {1, 0, 2}},
        {"then the better league record", {{0, 3, 20, 10}, {1, 4, 20, 10}, {-1}}, 0, {0, 1, 2}},
        {"then the better league record", {{1, 3, 20, 10}, {0, 4, 20, 10}, {-1}}, 0, {1, 0, 2}},
        {"all equal, even season: lower number", {{0, 4, 20, 10}, {1, 4, 20, 10}, {-1}}, 0, {0, 1, 2}},
        {"all equal, odd season: higher number", {{0, 4, 20, 10}, {1, 4, 20, 10}, {-1}}, 1, {1, 0, 2}},
    };
    for (const auto& c : cases) {
        Start_Test_League();
        Make_Team(0, "A", "A", 0);
        Make_Team(1, "B", "B", 0);
        Make_Team(2, "C", "C", 0);
        Make_Team(3, "D", "D", 1);
        Make_Team(4, "E", "E", 4);
        Set_Setting(SETTING_SEASON_INDEX, c.season);
        int slot = 0;
        Play_Test_Game(slot++, 0, 1, 21, 14); // the split series
        Play_Test_Game(slot++, 1, 0, 21, 14);
        for (const auto& g : c.games) {
            if (g[0] < 0) break;
            Play_Test_Game(slot++, g[0], g[1], g[2], g[3]);
        }
        Compute_Standings();
        EXPECT_EQ(Division_Row(0), c.expected) << c.name;
    }
}

TEST_F(LeagueStructureTest, HeadToHeadDecidesEqualRecords) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 0);
    Make_Team(2, "C", "C", 4);
    Play_Test_Game(0, 1, 0, 14, 21); // 0 beats 1
    Play_Test_Game(1, 0, 2, 14, 21);
    Play_Test_Game(2, 1, 2, 21, 14);
    // Both 1-1: team 0 won the only game between them.
    Compute_Standings();
    EXPECT_EQ(Division_Row(0), (std::vector<int>{0, 1}));
    EXPECT_GT(League_Key(0), League_Key(1));
    EXPECT_EQ(League_Key(0), 4000 + 100); // beat the equal team, 1-0 in the league
    EXPECT_EQ(League_Key(1), -100);
}

TEST_F(LeagueStructureTest, LeagueRanks) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 1);
    Make_Team(2, "C", "C", 2);
    Make_Team(3, "D", "D", 3);
    Make_Team(4, "E", "E", 4);
    Play_Test_Game(0, 0, 2, 21, 14); // 0: 1-0, 2: 0-1
    Play_Test_Game(1, 3, 4, 21, 14); // 3: 1-0 (beat the other league), 4: 0-1
    // Team 1 has played no game: key 0, between the winners and the losers.
    Compute_Standings();
    struct CASE {
        int team;
        int rank;
    };
    // 0 and 3 are both 1-0; 0 won a league game (key 10100), 3 did not (10000).
    const CASE cases[] = {{0, 0}, {3, 1}, {1, 2}, {4, 3}, {2, 4}};
    for (const auto& c : cases) EXPECT_EQ(Get_Team_Record_Stat(c.team, SR_LEAGUE_RANK), c.rank) << c.team;
    EXPECT_EQ(League_Key(1), 0);
    EXPECT_EQ(Get_Team_Standing(3), 0);
    EXPECT_EQ(Get_Standing_Entry(3, 1), NO_TEAM);
    Clear_Log();
    EXPECT_EQ(Get_Team_Standing(20), NO_TEAM);
    EXPECT_NE(Read_Log().find("Team not found in Get_Team_Standing()"), std::string::npos);
    EXPECT_EQ(Get_Standing_Entry(8, 0), NO_TEAM);
}

TEST_F(LeagueStructureTest, EqualLeagueKeysRankTheHigherNumberFirst) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 1);
    Compute_Standings();
    EXPECT_EQ(Get_Team_Record_Stat(1, SR_LEAGUE_RANK), 0);
    EXPECT_EQ(Get_Team_Record_Stat(0, SR_LEAGUE_RANK), 1);
}

// Three divisions of two teams in league 0 (G = 16); the standings table is
// written directly.
class MagicNumberTest : public LeagueStructureTest {
  protected:
    void SetUp() override {
        LeagueStructureTest::SetUp();
        const int32_t records[6][2] = {{10, 3}, {8, 5}, {11, 2}, {9, 4}, {12, 1}, {7, 6}};
        for (int t = 0; t < 6; ++t) {
            Make_Team(t, "C", "N", t / 2);
            Set_Team_Record_Stat(t, SR_WINS, records[t][0]);
            Set_Team_Record_Stat(t, SR_LOSSES, records[t][1]);
        }
        std::memset(Universe().standings, NO_TEAM, sizeof Universe().standings);
        for (int t = 0; t < 6; ++t) Universe().standings[t / 2][t % 2] = static_cast<int8_t>(t);
    }
};

TEST_F(MagicNumberTest, LeadersWildCardsAndTheRest) {
    // Wild-card candidates: 1 (8-5), 3 (9-4, the best) and 5 (7-6).
    struct CASE {
        const char* name;
        int team;
        int32_t expected;
    };
    const CASE cases[] = {
        {"leader: 16 - 5 - 10 + 1", 0, 2},
        {"leader that has clinched", 4, 0},
        {"best wild card: 16 - L(runner-up 1) - 9 + 1", 3, 3},
        {"runner-up: the wild-card race needs more than the division", 1, -3},
        {"out of the division race, still in the wild-card race", 5, -2},
    };
    for (const auto& c : cases) EXPECT_EQ(Get_Magic_Number(c.team), c.expected) << c.name;
    EXPECT_FALSE(Is_Eliminated(5));

    Set_Team_Record_Stat(5, SR_LOSSES, 9); // 7-9: no longer catches anybody
    EXPECT_EQ(Get_Magic_Number(5), ELIMINATED);
    EXPECT_TRUE(Is_Eliminated(5));
}

TEST_F(MagicNumberTest, NoWildCardsWithTwoDivisions) {
    Team_Block(4).values[TEAM_DIVISION] = 4;
    Team_Block(5).values[TEAM_DIVISION] = 4;
    // Team 1 only chases its division leader: 16 - 5 - 10 + 1.
    EXPECT_EQ(Get_Magic_Number(1), -2);
    // Team 3 is no wild card any more and chases leader 2: 16 - 4 - 11 + 1.
    EXPECT_EQ(Get_Magic_Number(3), -2);
}

TEST_F(LeagueStructureTest, ResultsFromTheGameRecords) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 0);
    Make_Team(2, "C", "C", 1);
    Make_Team(3, "D", "D", 4);
    Make_Game(0, 0, 1, 21, 14); // 0 beats 1 (division)
    Make_Game(1, 2, 0, 10, 13); // 0 beats 2 (league)
    Make_Game(2, 0, 3, 7, 28);  // 0 loses to 3 (other league)
    Make_Game(3, 1, 0, 17, 17); // tie with 1
    Make_Game(4, 0, 1, 3, 0);   // 0 beats 1
    Make_Game(5, 0, 2, 50, 0);  // not played yet:
    Set_Game_Elapsed_Seconds(Game_Record(5), 0);
    Set_Game_Team_Stat(Game_Record(0), VISITOR_SIDE, 2, 120);
    Set_Game_Team_Stat(Game_Record(1), HOME_SIDE, 2, 80);
    Set_Game_Team_Stat(Game_Record(1), VISITOR_SIDE, 2, 500);
    struct CASE {
        int result;
        int opponent;
        int expected;
    };
    const CASE cases[] = {
        {RESULT_WIN, 1, 2},
        {RESULT_WIN, ANY_DIVISION_OPPONENT, 2},
        {RESULT_WIN, ANY_LEAGUE_OPPONENT, 3},
        {RESULT_LOSS, ANY_LEAGUE_OPPONENT, 0},
        {RESULT_LOSS, 3, 1},
        {RESULT_TIE, ANY_DIVISION_OPPONENT, 1},
        {RESULT_WIN, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Count_Results(0, c.result, c.opponent), c.expected) << c.result << " vs " << c.opponent;
    EXPECT_EQ(Sum_Points(0, true), 21 + 13 + 7 + 17 + 3);
    EXPECT_EQ(Sum_Points(0, false), 14 + 10 + 28 + 17 + 0);
    EXPECT_EQ(Sum_Game_Stat(0, 2), 200);
    EXPECT_EQ(Sum_Game_Stat(0, 16), 0);
}

TEST_F(LeagueStructureTest, StreaksRecentRecordAndLastGame) {
    Make_Team(0, "A", "A", 0);
    Make_Team(1, "B", "B", 0);
    Make_Team(2, "C", "C", 0);
    // Team 0, oldest first: W L W W, then a game against itself and one
    // against the free agents (neither counts for streaks), then W.
    Make_Game(0, 0, 1, 21, 14);
    Make_Game(1, 0, 1, 10, 14);
    Make_Game(2, 2, 0, 3, 14);
    Make_Game(3, 0, 2, 21, 20);
    Make_Game(4, 0, 0, 0, 9);
    Make_Game(5, 0, FREE_AGENTS, 0, 9);
    Make_Game(6, 1, 0, 6, 9);
    Make_Game(290, 0, 1, 0, 30); // post-season slots above 288 are not scanned
    EXPECT_EQ(Winning_Streak(0), 3);
    EXPECT_EQ(Losing_Streak(0), 0);
    EXPECT_EQ(Winning_Streak(1), 0);
    EXPECT_EQ(Losing_Streak(1), 1);

    char text[RECENT_RECORD_TEXT_SIZE];
    Recent_Record_Text(text, 0, 3, sizeof text); // slots 6, 5, 4
    EXPECT_STREQ(text, "1-2");
    Recent_Record_Text(text, 2, 5, sizeof text);
    EXPECT_STREQ(text, "0-2");
    Make_Game(7, 2, 1, 10, 10);
    Make_Game(8, 2, 1, 0, 0); // no score: not counted
    Recent_Record_Text(text, 2, 2, sizeof text);
    EXPECT_STREQ(text, "0-1-1");
    EXPECT_EQ(Winning_Streak(2), 0);
    EXPECT_EQ(Losing_Streak(2), 0); // the tie ends both

    EXPECT_EQ(Last_Game_Slot(0), 6);
    EXPECT_EQ(Last_Game_Slot(2), 7);
    EXPECT_EQ(Last_Game_Slot(30), 7); // no game of its own: the last scored game
    Start_Test_League();
    EXPECT_EQ(Last_Game_Slot(0), -1);
}

TEST_F(LeagueStructureTest, PlayoffBracket) {
    Set_Playoff_Team(28, 5);
    Set_Playoff_Team(3, 5);
    Set_Playoff_Score(28, 31);
    EXPECT_EQ(Get_Playoff_Team(28), 5);
    EXPECT_EQ(Get_Playoff_Score(28), 31);
    EXPECT_EQ(Get_Playoff_Slot(5), 28);
    EXPECT_EQ(Get_Playoff_Slot(6), -1);
    EXPECT_EQ(Get_Playoff_Slot(NO_TEAM), -1);
    EXPECT_EQ(Read_Log(), "");
    EXPECT_EQ(Get_Playoff_Team(31), NO_TEAM);
    EXPECT_NE(Read_Log().find("Invalid playoff slot in Get_Playoff_Team(31)"), std::string::npos);
    EXPECT_EQ(Get_Playoff_Score(-1), -128);
    EXPECT_NE(Read_Log().find("Invalid playoff slot in Get_Playoff_Score(-1)"), std::string::npos);
    Clear_Log();
    Set_Playoff_Team(31, 1);
    Set_Playoff_Team(0, 40);
    Set_Playoff_Score(31, 1);
    EXPECT_EQ(Get_Playoff_Team(0), 0); // unchanged
    EXPECT_NE(Read_Log(), "");
    Universe().playoffTeams[1] = 99; // as a loaded file might hold
    EXPECT_EQ(Get_Playoff_Team(1), NO_TEAM);
}

// Four teams that own their picks; team 2 also holds team 0's pick of round 4
// this year and team 1's first-round pick next year.
class DraftPickTest : public LeagueStructureTest {
  protected:
    void SetUp() override {
        LeagueStructureTest::SetUp();
        for (int t = 0; t < 4; ++t) Make_Team(t, "C", "N", 0);
        for (int y = 0; y < DRAFT_YEARS; ++y) {
            for (int r = 0; r < DRAFT_ROUNDS; ++r) {
                for (int t = 0; t < 4; ++t) Set_Pick_Owner(y, r, t, t);
            }
        }
        Set_Pick_Owner(0, 4, 0, 2);
        Set_Pick_Owner(1, 0, 1, 2);
        const int order[4] = {3, 1, 0, 2};
        for (int i = 0; i < 4; ++i) Set_Draft_Order(i, order[i]);
    }
    static std::vector<std::vector<int>> Owned_Picks(int owner) {
        std::vector<std::vector<int>> picks;
        int y = 0;
        int r = 0;
        int t = 0;
        for (int n = 0; Find_Owned_Pick(owner, n, &y, &r, &t); ++n) picks.push_back({y, r, t});
        return picks;
    }
};

TEST_F(DraftPickTest, OwnedPicksBeforeAndDuringADraft) {
    auto before = Owned_Picks(2);
    ASSERT_EQ(before.size(), 7u * DRAFT_YEARS + 2u);
    EXPECT_EQ(before[4], (std::vector<int>{0, 4, 0}));
    EXPECT_EQ(before[5], (std::vector<int>{0, 4, 2}));
    EXPECT_EQ(before[8], (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(Roster_Room(2), ROSTER_LIMIT);

    // Round 3 (0-based) of the draft, after the picks of teams 3 and 1.
    Set_Setting(SETTING_DRAFT_ROUND, 3);
    Set_Setting(SETTING_DRAFT_PICK, 2);
    struct CASE {
        int owner;
        std::vector<int> first;
        int32_t room;
    };
    const CASE cases[] = {
        {2, {0, 3, 2}, ROSTER_LIMIT - 5}, // rounds 3..6 and team 0's round 4
        {1, {0, 4, 1}, ROSTER_LIMIT - 3}, // its round-3 pick is made
        {0, {0, 3, 0}, ROSTER_LIMIT - 3}, // its round-4 pick belongs to team 2
        {3, {0, 4, 3}, ROSTER_LIMIT - 3},
    };
    for (const auto& c : cases) {
        auto picks = Owned_Picks(c.owner);
        ASSERT_FALSE(picks.empty());
        EXPECT_EQ(picks[0], c.first) << c.owner;
        for (const auto& p : picks) EXPECT_FALSE(p[0] == 0 && p[1] < 3) << c.owner;
        EXPECT_EQ(Roster_Room(c.owner), c.room) << c.owner;
    }
    EXPECT_EQ(Owned_Picks(2).size(), before.size() - 3);
}

TEST_F(DraftPickTest, RosterRoomWhenTwoPicksAreUsed) {
    Set_Setting(SETTING_DRAFT_ROUND, 2);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    EXPECT_EQ(Roster_Room(3), 48);
}

TEST_F(DraftPickTest, StoredBytesAndArgumentsAreChecked) {
    Universe().draftPickOwners[0][0][0] = 77;
    EXPECT_EQ(Get_Pick_Owner(0, 0, 0), NO_TEAM);
    EXPECT_EQ(Read_Log(), "");
    EXPECT_EQ(Get_Pick_Owner(3, 0, 0), NO_TEAM);
    EXPECT_EQ(Get_Pick_Owner(0, 7, 0), NO_TEAM);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 36), NO_TEAM);
    EXPECT_EQ(Get_Draft_Order(36), NO_TEAM);
    EXPECT_NE(Read_Log(), "");
    Clear_Log();
    Set_Pick_Owner(0, 0, 1, 36);
    Set_Draft_Order(0, 40);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 1), 1);
    EXPECT_EQ(Get_Draft_Order(0), 3);
    EXPECT_NE(Read_Log(), "");
    Set_Pick_Owner(0, 0, 1, NO_TEAM);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 1), NO_TEAM);
}

} // namespace
