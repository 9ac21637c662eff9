/*
 * Exercises the operations on single records and on whole rosters: reading and writing fields,
 * names, counting, deleting, swapping, copying, releasing and season statistics. Many operations
 * touch more than the record itself, so the tests also check the history rows, the returner slots,
 * the free-agent pool and the log. Two rules run through them: a bad team or slot is refused
 * without changing the block, and a few values are corrected or limited while being read. Rosters
 * are mostly filled with consecutive IDs, so a moved or lost player shows up in the ID string.
 */
#include "database/team_record.h"
#include "player_fixture.h"

#include <cstring>
#include <string>

namespace {

using PlayerRecordTest = PlayerTest;

// An empty slot prints as 0, so gaps and their places are visible in the result.
std::string Ids(int nTeam, int count) {
    std::string s;
    for (int slot = 0; slot < count; ++slot)
        s += std::to_string(Player_Record(nTeam, slot).vital[VS_ID]) + " ";
    return s;
}

TEST_F(PlayerRecordTest, SalaryBelowMinimumIsRaisedOnReading) {
    Add_Player(0, 0, 7).vital[VS_SALARY] = 100;
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_SALARY), 225);
    // The getter also writes the raised value back, so reading a salary can change the record.
    EXPECT_EQ(Player_Record(0, 0).vital[VS_SALARY], 225);
}

TEST_F(PlayerRecordTest, AnnualCostSpreadsTheBonus) {
    Add_Player(0, 0, 7);
    Set_Vital_Stat(0, 0, VS_SALARY, 1000);
    Set_Vital_Stat(0, 0, VS_BONUS, 1000);
    Set_Vital_Stat(0, 0, VS_CONTRACT_LENGTH, 3);
    // 1000 plus 1000 / 3 in whole numbers gives 1333; the remainder is dropped.
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_ANNUAL_COST), 1333);
    Set_Vital_Stat(0, 0, VS_CONTRACT_LENGTH, 0);
    // With no contract years there is nothing to spread the bonus over, so the cost is the salary
    // alone and no division by zero takes place.
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_ANNUAL_COST), 1000);
}

TEST_F(PlayerRecordTest, UnknownVitalStatIsLogged) {
    Add_Player(0, 0, 7);
    EXPECT_EQ(Get_Vital_Stat(0, 0, 30), 0);
    // The annual cost is computed from other fields and has no storage of its own, so setting it
    // is refused under its number, 100.
    Set_Vital_Stat(0, 0, VS_ANNUAL_COST, 5);
    EXPECT_EQ(Get_Vital_Stat(0, 0, -1), 0);
    std::string log = Read_Log();
    EXPECT_NE(log.find("Unrecognized VITAL_STAT: 30"), std::string::npos);
    EXPECT_NE(log.find("Unrecognized VITAL_STAT: 100"), std::string::npos);
    EXPECT_NE(log.find("Unrecognized VITAL_STAT: -1"), std::string::npos);
}

TEST_F(PlayerRecordTest, PositionsOutsideTheBlockAreRefused) {
    struct CASE {
        int nTeam;
        int nPlayer;
    };
    // Team 41 and slot 80 are the first values past the end. The others cover the no-team marker
    // and negative numbers near to and far from zero.
    for (CASE c : {CASE{41, 0}, CASE{NO_TEAM, 0}, CASE{-1, 0}, CASE{0, 80}, CASE{0, -1}, CASE{0, -100}}) {
        SCOPED_TRACE(std::to_string(c.nTeam) + "," + std::to_string(c.nPlayer));
        // Without this, the message from an earlier case would satisfy the check at the end of the
        // loop.
        Clear_Log();
        EXPECT_EQ(Get_Vital_Stat(c.nTeam, c.nPlayer, VS_ID), 0);
        Set_Vital_Stat(c.nTeam, c.nPlayer, VS_ID, 5);
        Set_Season_Stat(c.nTeam, c.nPlayer, THIS_SEASON, 0, 5);
        EXPECT_EQ(Get_Season_Stat(c.nTeam, c.nPlayer, PREDICTED, RATING_ACCURACY), 0);
        EXPECT_EQ(Position_Group(c.nTeam, c.nPlayer), NO_GROUP);
        // Starts non-empty, to show that a refused read still clears the caller's buffer.
        char name[PLAYER_NAME_SIZE] = "x";
        Get_First_Name(c.nTeam, c.nPlayer, name);
        EXPECT_STREQ(name, "");
        EXPECT_TRUE(Log_Contains("Invalid player position in Get_Vital_Stat"));
    }
}

TEST_F(PlayerRecordTest, NamesAreBoundedAndTerminated) {
    Add_Player(0, 0, 7);
    // The 26 letters are cut to 19, which leaves room for the terminator; the first name below is
    // cut from 17 to 11.
    Set_Last_Name(0, 0, "Abcdefghijklmnopqrstuvwxyz");
    Set_First_Name(0, 0, "Bartholomew-James");
    const PLAYER_RECORD& record = Player_Record(0, 0);
    EXPECT_EQ(std::string(record.szLastName), "Abcdefghijklmnopqrs");
    EXPECT_EQ(std::string(record.szFirstName), "Bartholomew");
    // A writable array is needed here: Set_College replaces each & with + in the caller's own text
    // as well as in the record.
    char college[] = "Texas A&M & Co";
    Set_College(0, 0, college);
    EXPECT_STREQ(college, "Texas A+M + Co");
    char text[PLAYER_NAME_SIZE];
    Get_College(0, 0, text);
    EXPECT_STREQ(text, "Texas A+M + Co");
    Set_Last_Name(0, 0, "Lee");
    // Index 3 is the terminator of "Lee". Index 4 held a letter of the longer name, so a zero here
    // shows that the old text is gone.
    EXPECT_EQ(record.szLastName[4], 0) << "the rest of the field is zero-filled";
}

TEST_F(PlayerRecordTest, UnterminatedNameFieldsAreReadBounded) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7);
    // Leaves no terminator in either field, so a plain string copy would run on into the bytes
    // that follow.
    std::memset(record.szFirstName, 'F', sizeof record.szFirstName);
    std::memset(record.szLastName, 'L', sizeof record.szLastName);
    char full[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(0, 0, full);
    EXPECT_EQ(std::string(full), std::string(11, 'F') + " " + std::string(19, 'L'));
    Get_Player_Sort_Name(0, 0, full);
    // This is the longest result: 19 + 2 + 11 = 32 characters, so the caller's buffer needs 33
    // bytes.
    EXPECT_EQ(std::string(full), std::string(19, 'L') + ", " + std::string(11, 'F'));
    char last[20];
    Get_Last_Name(0, 0, last);
    EXPECT_EQ(std::string(last), std::string(19, 'L'));
}

TEST_F(PlayerRecordTest, FullAndSortNames) {
    Add_Player(0, 0, 7);
    Set_First_Name(0, 0, "Joe");
    Set_Last_Name(0, 0, "Smith");
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(0, 0, name);
    EXPECT_STREQ(name, "Joe Smith");
    Get_Player_Sort_Name(0, 0, name);
    EXPECT_STREQ(name, "Smith, Joe");

    // Only teams 0 and 1 were given a controller in the set-up, so team 5 is not in the league
    // although its number is in range.
    Get_Player_Full_Name(5, 0, name);
    EXPECT_STREQ(name, "INVALID-TEAM");
    EXPECT_TRUE(Log_Contains("Invalid team in Get_Player_Full_Name()"));
    // An empty slot and a slot past the end give the same text.
    Get_Player_Full_Name(0, 1, name);
    EXPECT_STREQ(name, "INVALID-PLAYER");
    Get_Player_Full_Name(0, 80, name);
    EXPECT_STREQ(name, "INVALID-PLAYER");
    EXPECT_TRUE(Log_Contains("Invalid player in Get_Player_Full_Name()"));

    Clear_Log();
    // The sort name treats bad input differently from the full name: it returns an empty string
    // and logs nothing.
    Get_Player_Sort_Name(0, 1, name);
    EXPECT_STREQ(name, "");
    Get_Player_Sort_Name(NO_TEAM, 0, name);
    EXPECT_STREQ(name, "");
    Get_Last_Name(0, 1, name);
    EXPECT_STREQ(name, "");
    EXPECT_EQ(Read_Log(), "");
}

TEST_F(PlayerRecordTest, SlotsAndCounts) {
    Fill_Roster(0, 5, 100);
    // Slots 0 and 4 stay quarterbacks, so the roster has two on offence, two on defence and one
    // kicker.
    Player_Record(0, 1).vital[VS_POSITION] = POS_DE;
    Player_Record(0, 2).vital[VS_POSITION] = POS_DE;
    // Weeks of injury left make him unavailable, so only one of the two ends counts as healthy.
    Player_Record(0, 2).vital[VS_INJURY_WEEKS] = 3;
    Player_Record(0, 3).vital[VS_POSITION] = POS_K;
    EXPECT_TRUE(Player_Exists(0, 4));
    EXPECT_FALSE(Player_Exists(0, 5));
    EXPECT_FALSE(Player_Exists(0, NO_PLAYER));
    EXPECT_FALSE(Player_Exists(0, -2));
    EXPECT_FALSE(Player_Exists(5, 0)) << "team 5 does not exist";
    EXPECT_TRUE(Is_League_Player(0, 0));
    Add_Player(FREE_AGENTS, 0, 900);
    // The pool's slots hold real players, but the pool is not a league team; the two checks differ
    // in just this case.
    EXPECT_TRUE(Player_Exists(FREE_AGENTS, 0));
    EXPECT_FALSE(Is_League_Player(FREE_AGENTS, 0));

    EXPECT_EQ(Count_Players(0), 5);
    // Slots count from 0, so on a roster without gaps the first empty slot equals the number of
    // players.
    EXPECT_EQ(Find_Empty_Slot(0), 5);
    EXPECT_EQ(Count_Players_At_Position(0, POS_DE), 2);
    EXPECT_EQ(Count_Healthy_Players_At_Position(0, POS_DE), 1);
    EXPECT_EQ(Count_Players_In_Class(0, CLASS_OFFENCE), 2);
    EXPECT_EQ(Count_Players_In_Class(0, CLASS_DEFENCE), 2);
    EXPECT_EQ(Count_Players_In_Class(0, CLASS_KICKING), 1);

    Fill_Roster(1, PLAYERS_PER_TEAM, 1000);
    EXPECT_EQ(Count_Players(1), 80);
    EXPECT_EQ(Find_Empty_Slot(1), NO_PLAYER);
    // Bad team numbers give a count of 0 and no slot, so a caller can use the results without a
    // check of its own.
    EXPECT_EQ(Count_Players(41), 0);
    EXPECT_EQ(Find_Empty_Slot(-3), NO_PLAYER);
}

TEST_F(PlayerRecordTest, PositionClassesAndGroups) {
    // Both tables are indexed by position. Groups split the offence in two, positions 0 to 3 and 4
    // to 6, where classes keep it whole.
    constexpr int GROUPS[NUM_POSITIONS] = {0, 0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3};
    constexpr int CLASSES[NUM_POSITIONS] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2};
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        EXPECT_EQ(Group_Of_Position(position), GROUPS[position]) << position;
        EXPECT_EQ(Class_Of_Position(position), CLASSES[position]) << position;
    }
    // 14 is the first number past the last position, and -1 covers the other end.
    EXPECT_EQ(Group_Of_Position(14), NO_GROUP);
    EXPECT_EQ(Class_Of_Position(-1), NO_GROUP);
    EXPECT_TRUE(Log_Contains("Invalid position in Group_Of_Position(14)"));
    Add_Player(0, 0, 7, POS_CB);
    // The same player is in group 2 and in class 1, as the tables above show, so the two kinds of
    // number must not be mixed.
    EXPECT_EQ(Position_Group(0, 0), GROUP_DEFENCE);
    EXPECT_EQ(Position_Class(0, 0), CLASS_DEFENCE);
}

TEST_F(PlayerRecordTest, ClearOperationsCheckTheirArguments) {
    struct CASE {
        int nTeam;
        int nPlayer;
        const char* message;
    };
    // The first case has both arguments wrong and expects the team's message: the team is checked
    // before the player.
    const CASE cases[] = {
        {NO_TEAM, NO_PLAYER, "'NO_TEAM' passed to Clear_Player()"},
        {0, NO_PLAYER, "'NO_PLAYER' passed to Clear_Player()"},
        {41, 3, "nTeam out of bounds in Clear_Player(41,3)"},
        {-2, 3, "nTeam out of bounds in Clear_Player(-2,3)"},
        {0, 80, "nPlayer out of bounds in Clear_Player()"},
        {0, -5, "nPlayer out of bounds in Clear_Player()"},
    };
    // All four share the argument check, so the log names Clear_Player whichever of them was
    // called.
    void (*const operations[])(int, int) = {Clear_Player, Zero_Player, Remove_Player, Delete_Player};
    Fill_Roster(0, 3, 100);
    for (const CASE& c : cases) {
        for (auto operation : operations) {
            Clear_Log();
            operation(c.nTeam, c.nPlayer);
            EXPECT_TRUE(Log_Contains(c.message)) << c.message;
        }
    }
    EXPECT_EQ(Count_Players(0), 3);
}

TEST_F(PlayerRecordTest, DeleteClosesTheGapAndFreesHistory) {
    Fill_Roster(0, 10, 100);
    int32_t row = Open_History_Row(0, 3, true);
    ASSERT_NE(row, NO_HISTORY_ROW);
    Delete_Player(0, 3);
    EXPECT_EQ(Count_Players(0), 9);
    // Slots 4 to 9 each move up by one, and the last slot must be emptied, or player 109 would
    // appear twice.
    EXPECT_FALSE(Player_Exists(0, 9));
    EXPECT_EQ(Ids(0, 9), "100 101 102 104 105 106 107 108 109 ");
    EXPECT_EQ(Get_History_Year(row), 0) << "the deleted player's row is free";
}

// A returner who leaves is no longer named; one further down follows his
// player up the roster.
TEST_F(PlayerRecordTest, ReturnersFollowTheGapClosing) {
    Fill_Roster(0, 10, 100);
    Set_Returner_Slot(0, 0, 3);
    Set_Returner_Slot(0, 1, 7);
    Delete_Player(0, 3);
    EXPECT_EQ(Get_Returner_Slot(0, 0), NO_PLAYER);
    EXPECT_EQ(Get_Returner_Slot(0, 1), 6);
    EXPECT_EQ(Player_Record(0, 6).vital[VS_ID], 107);
    // Slot 3 gets a new player here. The designation was dropped at the deletion, so it does not
    // pass to him.
    Fill_Roster(0, 10, 200);
    EXPECT_EQ(Get_Returner_Slot(0, 0), NO_PLAYER) << "a newcomer does not become the returner";
}

TEST_F(PlayerRecordTest, RemoveKeepsHistoryRowsForACopiedRecord) {
    Fill_Roster(0, 4, 100);
    int32_t row = Open_History_Row(0, 1, true);
    // Both records now name the same history row.
    Copy_Player(1, 0, 0, 1);
    // Delete_Player would free that row and leave the copy pointing at a free one. Remove_Player
    // closes the gap and keeps the row.
    Remove_Player(0, 1);
    EXPECT_EQ(Ids(0, 4), "100 102 103 0 ");
    EXPECT_EQ(Get_History_Year(row), BASE_YEAR);
    EXPECT_EQ(Player_Record(1, 0).history[0], row);
}

TEST_F(PlayerRecordTest, ClearAndZero) {
    Fill_Roster(0, 3, 100);
    int32_t kept = Open_History_Row(0, 0, true);
    int32_t freed = Open_History_Row(0, 1, true);
    // Both calls empty the slot but differ in the history: Zero_Player leaves the row in use,
    // Clear_Player frees it.
    Zero_Player(0, 0);
    Clear_Player(0, 1);
    EXPECT_EQ(Player_Record(0, 0).vital[VS_ID], 0);
    EXPECT_EQ(Player_Record(0, 1).vital[VS_ID], 0);
    EXPECT_EQ(Get_History_Year(kept), BASE_YEAR);
    EXPECT_EQ(Get_History_Year(freed), 0);
    EXPECT_EQ(Ids(0, 3), "0 0 102 ") << "no gap is closed";
}

TEST_F(PlayerRecordTest, CompactRosterKeepsTheOrder) {
    Fill_Roster(0, 8, 100);
    // An ID of 0 is all that marks a slot as empty; the other fields still hold the old values.
    Player_Record(0, 1).vital[VS_ID] = 0;
    Player_Record(0, 4).vital[VS_ID] = 0;
    Player_Record(0, 5).vital[VS_ID] = 0;
    Compact_Roster(0);
    EXPECT_EQ(Count_Players(0), 5);
    // Five of eight players are left, in their old order, and the slots behind them read as empty.
    EXPECT_EQ(Ids(0, 6), "100 102 103 106 107 0 ");
    for (int slot = 5; slot < PLAYERS_PER_TEAM; ++slot) EXPECT_FALSE(Player_Exists(0, slot));
}

TEST_F(PlayerRecordTest, SwapMovesReturnerDesignations) {
    Fill_Roster(0, 8, 100);
    Fill_Roster(1, 8, 200);
    // Written directly to the block: 102 and 105 are the returners.
    Team_Block(0).returners[0] = 2;
    Team_Block(0).returners[1] = 5;
    Swap_Players(0, 2, 0, 6);
    EXPECT_EQ(Team_Block(0).returners[0], 6);
    EXPECT_EQ(Player_Record(0, 6).vital[VS_ID], 102);
    // Both slots are designated now, 102 in slot 6 and 105 in slot 5. The two entries must change
    // places in one step; moving one and then the other could send the same entry there and back.
    Swap_Players(0, 5, 0, 6);
    EXPECT_EQ(Team_Block(0).returners[0], 5);
    EXPECT_EQ(Team_Block(0).returners[1], 6);
    Swap_Players(0, 5, 1, 0);
    // Team 0 still names slot 5, which now holds player 200 from the other team.
    EXPECT_EQ(Team_Block(0).returners[0], 5) << "a trade does not move the designation";
    EXPECT_EQ(Player_Record(1, 0).vital[VS_ID], 102);
}

TEST_F(PlayerRecordTest, SwapChecksItsArguments) {
    struct CASE {
        int team1, slot1, team2, slot2;
        const char* message;
    };
    // Each case spoils one argument, so both sides of the swap and both ends of the range are
    // covered.
    const CASE cases[] = {
        {41, 0, 0, 0, "Invalid Swap_Players() Team"},       {0, 0, -1, 0, "Negative Swap_Players() Team"},
        {0, 80, 0, 0, "Invalid Swap_Players() Slot"},       {0, 0, 0, -1, "Negative Swap_Players() Slot"},
        {NO_TEAM, 0, 0, 0, "Negative Swap_Players() Team"},
    };
    Fill_Roster(0, 2, 100);
    for (const CASE& c : cases) {
        Clear_Log();
        Swap_Players(c.team1, c.slot1, c.team2, c.slot2);
        EXPECT_TRUE(Log_Contains(c.message)) << c.message;
    }
    // A refused swap must leave the two players where they were.
    EXPECT_EQ(Ids(0, 2), "100 101 ");
}

TEST_F(PlayerRecordTest, CopyChecksItsArguments) {
    Fill_Roster(0, 2, 100);
    Copy_Player(-1, 0, 0, 0);
    EXPECT_TRUE(Log_Contains("Negative destination in Copy_Player()"));
    Copy_Player(1, 0, 0, NO_PLAYER);
    EXPECT_TRUE(Log_Contains("Negative source in Copy_Player()"));
    Copy_Player(41, 0, 0, 0);
    Copy_Player(1, 0, 0, 80);
    // None of the four refused copies may have written to the destination.
    EXPECT_FALSE(Player_Exists(1, 0));

    PLAYER_RECORD buffer{};
    Copy_Player_To_Memory(&buffer, -1, 0);
    EXPECT_TRUE(Log_Contains("Negative source in Copy_Player_To_Memory()"));
    Copy_Player_From_Memory(0, -1, &buffer);
    EXPECT_TRUE(Log_Contains("Negative destination in Copy_Player_From_Memory()"));
    Copy_Player_To_Memory(&buffer, 0, 1);
    Copy_Player_From_Memory(1, 7, &buffer);
    EXPECT_EQ(Player_Record(1, 7).vital[VS_ID], 101);
    // Compares the whole record byte by byte, so the way through the buffer must keep each field,
    // the history row numbers included.
    EXPECT_EQ(std::memcmp(&Player_Record(1, 7), &Player_Record(0, 1), sizeof(PLAYER_RECORD)), 0);
}

TEST_F(PlayerRecordTest, ReleaseMovesThePlayerIntoTheSortedPool) {
    Fill_Roster(0, 4, 100);
    // A salary of 900 falls between the pool's 1200 and 300, so he is expected in the middle, at
    // slot 1.
    Player_Record(0, 1).vital[VS_SALARY] = 900;
    Add_Player(FREE_AGENTS, 0, 500).vital[VS_SALARY] = 1200;
    Add_Player(FREE_AGENTS, 1, 501).vital[VS_SALARY] = 300;
    Release_Player(0, 1);
    EXPECT_EQ(Ids(0, 4), "100 102 103 0 ");
    EXPECT_EQ(Ids(FREE_AGENTS, 4), "500 101 501 0 ");
}

TEST_F(PlayerRecordTest, ReleaseGroupsThePoolByPosition) {
    Set_Setting(SETTING_FREE_AGENTS_BY_POSITION, 1);
    Add_Player(FREE_AGENTS, 0, 500, POS_K).vital[VS_SALARY] = 3000;
    Add_Player(FREE_AGENTS, 1, 501, POS_QB).vital[VS_SALARY] = 400;
    Add_Player(0, 0, 100, POS_QB).vital[VS_SALARY] = 800;
    Release_Player(0, 0);
    // Position comes before salary: the kicker with 3000 is behind both quarterbacks, who are
    // ordered 800 before 400 among themselves.
    EXPECT_EQ(Ids(FREE_AGENTS, 3), "100 501 500 ");
}

TEST_F(PlayerRecordTest, ReleaseIntoAFullPoolTrimsIt) {
    Fill_Roster(FREE_AGENTS, PLAYERS_PER_TEAM, 1000);
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
        Player_Record(FREE_AGENTS, slot).vital[VS_SALARY] = 5000 - slot;
    Add_Player(0, 0, 100).vital[VS_SALARY] = 225;
    Release_Player(0, 0);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 80);
    // The pool is trimmed before he enters. With 225 he ranks below all the others, so trimming
    // afterwards would have dropped him instead of 1079.
    EXPECT_EQ(Player_Record(FREE_AGENTS, 79).vital[VS_ID], 100);
    EXPECT_EQ(Player_Record(FREE_AGENTS, 78).vital[VS_ID], 1078) << "the last pool player was deleted";

    // An installed rule replaces the default choice of the last slot. Here it drops 1000, and 1001
    // moves up to slot 0.
    Set_Free_Agent_Trim_Function([] { return 0; });
    Add_Player(0, 0, 101).vital[VS_SALARY] = 225;
    Release_Player(0, 0);
    EXPECT_EQ(Player_Record(FREE_AGENTS, 0).vital[VS_ID], 1001) << "the rule chose slot 0";

    // 200 is no slot of the pool. The answer is logged, and the pool must still hold 80 players.
    Set_Free_Agent_Trim_Function([] { return 200; });
    Add_Player(0, 0, 102).vital[VS_SALARY] = 225;
    Release_Player(0, 0);
    EXPECT_TRUE(Log_Contains("Invalid trimmed slot in Release_Player(200)"));
    EXPECT_EQ(Count_Players(FREE_AGENTS), 80);
}

TEST_F(PlayerRecordTest, ReleasingAFreeAgentKeepsHim) {
    Add_Player(FREE_AGENTS, 0, 500);
    // The source is the pool itself, so moving him in and then clearing his old place must not
    // lose him.
    Release_Player(FREE_AGENTS, 0);
    EXPECT_EQ(Player_Record(FREE_AGENTS, 0).vital[VS_ID], 500);
    // There is nobody to release in slot 5, so the call logs a message.
    Release_Player(0, 5);
    EXPECT_TRUE(Log_Contains("Empty slot in Release_Player(0,5)"));
}

TEST_F(PlayerRecordTest, PredictedCapsApplyToDefendersOnly) {
    PLAYER_RECORD& back = Add_Player(0, 0, 7, POS_CB);
    // With 10 predicted games, statistics 2, 3 and 4 read as 60, 30 and 20 in place of the stored
    // 90, 40 and 25.
    back.season[PREDICTED][0] = 10;
    back.season[PREDICTED][2] = 90;
    back.season[PREDICTED][3] = 40;
    back.season[PREDICTED][4] = 25;
    back.season[CAREER][0] = 10;
    back.season[CAREER][2] = 90;
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 2), 60);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 3), 30);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 4), 20);
    // The same 90 passes unchanged in the career line; the limit belongs to the prediction.
    EXPECT_EQ(Get_Season_Stat(0, 0, CAREER, 2), 90);
    EXPECT_EQ(back.season[PREDICTED][2], 90) << "the stored value is kept";

    PLAYER_RECORD& passer = Add_Player(0, 1, 8, POS_QB);
    // The same numbers as the cornerback's, so only the position can explain the different result.
    passer.season[PREDICTED][0] = 10;
    passer.season[PREDICTED][2] = 90;
    EXPECT_EQ(Get_Season_Stat(0, 1, PREDICTED, 2), 90);

    // The destination comes before the source. The limited value is what gets stored, so last
    // season keeps 60 for good.
    Copy_Season_Stats(0, 0, LAST_SEASON, PREDICTED);
    EXPECT_EQ(back.season[LAST_SEASON][2], 60) << "copies read through the caps";
}

TEST_F(PlayerRecordTest, SeasonCounterOperations) {
    Add_Player(0, 0, 7);
    Set_Season_Stat(0, 0, THIS_SEASON, 5, 200);
    Add_Season_Stat(0, 0, THIS_SEASON, 5, 50);
    Set_Season_Stat(0, 0, CAREER, 5, 1000);
    // Adds this season's 200 + 50 = 250 to the career's 1000. This season's own line is not
    // changed.
    Add_Season_Stats(0, 0, CAREER, THIS_SEASON);
    EXPECT_EQ(Get_Season_Stat(0, 0, CAREER, 5), 1250);
    EXPECT_TRUE(Has_Season_Stats(0, 0, THIS_SEASON));
    EXPECT_FALSE(Has_Season_Stats(0, 0, LAST_SEASON));
    Clear_Season_Stats(0, 0, THIS_SEASON);
    EXPECT_FALSE(Has_Season_Stats(0, 0, THIS_SEASON));

    // Statistics run from 0 to 19, so 20 is the first one refused.
    Set_Season_Stat(0, 0, THIS_SEASON, 20, 1);
    EXPECT_TRUE(Log_Contains("Unrecognized SEASON_STAT: 20"));
    Set_Season_Stat(0, 0, -1, 0, 1);
    EXPECT_TRUE(Log_Contains("Invalid season type in Set_Season_Stat(-1)"));

    // The last slot of team 1 and the first slot of team 0 together show that the clearing covers
    // both ends of the rosters.
    Add_Player(1, 79, 8);
    Set_Season_Stat(1, 79, THIS_SEASON, 0, 3);
    Set_Season_Stat(0, 0, THIS_SEASON, 0, 3);
    Clear_All_Season_Stats(THIS_SEASON);
    EXPECT_FALSE(Has_Season_Stats(1, 79, THIS_SEASON));
    EXPECT_FALSE(Has_Season_Stats(0, 0, THIS_SEASON));
    // Only the named season type is cleared; the career total from above stays.
    EXPECT_EQ(Get_Season_Stat(0, 0, CAREER, 5), 1250);
}

TEST_F(PlayerRecordTest, ResetPlayerStatsKeepsThePrediction) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7);
    // Gives each season type a non-zero value, so that what the reset clears and what it keeps can
    // both be seen.
    for (int type = 0; type < SEASON_TYPES; ++type) record.season[type][1] = 9;
    int32_t row = Open_History_Row(0, 0, true);
    Set_History_Stat(row, 1, 9);
    Reset_Player_Stats(0, 0);
    EXPECT_FALSE(Has_Season_Stats(0, 0, THIS_SEASON));
    EXPECT_FALSE(Has_Season_Stats(0, 0, LAST_SEASON));
    EXPECT_FALSE(Has_Season_Stats(0, 0, CAREER));
    EXPECT_EQ(record.season[PREDICTED][1], 9);
    // The reset empties the history list and also returns the row to the table, although it held
    // statistics.
    EXPECT_EQ(Count_History_Entries(0, 0), 0);
    EXPECT_EQ(Get_History_Year(row), 0);
    EXPECT_EQ(record.currentHistory, NO_HISTORY_ROW);
}

} // namespace
