/*
 * Checks how players and the shared table of history rows stay consistent. A record refers to rows
 * by number, in a list of 30 entries and in currentHistory, and a row with year 0 is free. The
 * tests open rows, move or clear their players, and then look at the table to see which rows are
 * still in use. Several of them break the links on purpose, with out-of-range numbers, emptied
 * slots or a full table, to fix what is ignored and what is logged.
 */
#include "player_fixture.h"

#include <string>

namespace {

using PlayerHistoryTest = PlayerTest;

// Gives the player a listed row for every year of [first, first + count).
void Give_History(int nTeam, int nPlayer, int32_t first, int count) {
    for (int i = 0; i < count; ++i) {
        int32_t row = Open_History_Row(nTeam, nPlayer, false);
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_NE(row, NO_HISTORY_ROW);
        Set_History_Year(row, first + i);
    }
}

TEST_F(PlayerHistoryTest, OpenHistoryRow) {
    Add_Player(0, 0, 7);
    int32_t row = Open_History_Row(0, 0, true);
    ASSERT_NE(row, NO_HISTORY_ROW);
    EXPECT_EQ(Get_History_Year(row), BASE_YEAR);
    EXPECT_EQ(Get_History_Team(row), 0);
    EXPECT_EQ(Count_History_Entries(0, 0), 1);
    EXPECT_EQ(Player_Record(0, 0).currentHistory, row);

    // An empty current row is reused for the new team ...
    Swap_Players(0, 0, 1, 0);
    EXPECT_EQ(Open_History_Row(1, 0, true), row);
    EXPECT_EQ(Get_History_Team(row), 1);
    EXPECT_EQ(Count_History_Entries(1, 0), 1);
    // ... one with statistics stays with the old stint.
    Add_To_Current_History(1, 0, 5, 120);
    Swap_Players(1, 0, 0, 0);
    int32_t second = Open_History_Row(0, 0, true);
    EXPECT_NE(second, row);
    EXPECT_EQ(Get_History_Team(second), 0);
    EXPECT_EQ(Get_History_Team(row), 1);
    EXPECT_EQ(Count_History_Entries(0, 0), 2);
    // A history type reads the list by position: FIRST_HISTORY_TYPE is entry 0, the old stint with
    // 120, and the next type is entry 1, the new and still empty row.
    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE, 5), 120);
    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE + 1, 5), 0);
}

// A player with a full list who changes teams twice in a season: his second
// unlisted stint takes over the first one's row, so no row is left that
// nobody refers to.
TEST_F(PlayerHistoryTest, AFullListKeepsOneUnlistedRowAtMost) {
    Add_Player(0, 0, 7);
    // Years 1970 to 1999 fill all 30 entries, so the next row can be held by currentHistory alone.
    Give_History(0, 0, 1970, HISTORY_LIST_LENGTH);
    int32_t first = Open_History_Row(0, 0, true);
    Add_To_Current_History(0, 0, 0, 4);
    Swap_Players(0, 0, 1, 0);
    // A listed row with statistics would be kept and a second one opened; this unlisted row is
    // reused although it holds a 4.
    EXPECT_EQ(Open_History_Row(1, 0, true), first);
    EXPECT_EQ(Get_History_Team(first), 1);
    EXPECT_EQ(Get_History_Stat(first, 0), 0) << "the new stint starts from nothing";
    EXPECT_EQ(Count_History_Entries(1, 0), 30);
}

TEST_F(PlayerHistoryTest, FullListKeepsThirtyRowsAndTheCurrentRowSurvives) {
    Add_Player(0, 0, 7);
    Give_History(0, 0, 1970, HISTORY_LIST_LENGTH);
    int32_t current = Open_History_Row(0, 0, true);
    ASSERT_NE(current, NO_HISTORY_ROW);
    // The count covers the list only, so it stays at 30 although the player now refers to 31 rows.
    EXPECT_EQ(Count_History_Entries(0, 0), 30);
    Add_To_Current_History(0, 0, 0, 16);

    // Collection has to treat currentHistory as a reference of its own; going by the lists alone,
    // it would free this row and lose the 16.
    Collect_History_Rows();
    EXPECT_EQ(Get_History_Year(current), BASE_YEAR) << "the unlisted current row is still in use";
    Add_Player(0, 1, 8);
    EXPECT_NE(Open_History_Row(0, 1, true), current) << "no two players share a row";
    // Freeing must reach the unlisted row too, or it would stay occupied with no player referring
    // to it.
    Free_Player_History(0, 0);
    EXPECT_EQ(Get_History_Year(current), 0);
    EXPECT_EQ(Player_Record(0, 0).currentHistory, NO_HISTORY_ROW);
}

TEST_F(PlayerHistoryTest, RecordSeasonHistory) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7, POS_LB);
    // Statistic 0 holds the games played. The 80 in statistic 2 does not earn a row while the
    // games are 0.
    record.season[LAST_SEASON][2] = 80;
    Record_Season_History(0, 0, LAST_SEASON);
    EXPECT_EQ(Count_History_Entries(0, 0), 0) << "no games last season, no row";

    record.season[LAST_SEASON][0] = 16;
    Record_Season_History(0, 0, LAST_SEASON);
    int32_t row = record.currentHistory;
    ASSERT_NE(row, NO_HISTORY_ROW);
    // Last season is filed under the year before the base year, 2003 - 1 = 2002.
    EXPECT_EQ(Get_History_Year(row), BASE_YEAR - 1);
    EXPECT_EQ(Get_History_Stat(row, 2), 80);

    record.season[PREDICTED][0] = 10;
    record.season[PREDICTED][2] = 90;
    // Recording again overwrites the same row: its 80 becomes 60, because the stored 90 is read
    // through the limit for a linebacker with 10 games.
    Record_Season_History(0, 0, PREDICTED);
    EXPECT_EQ(Get_History_Stat(row, 2), 60) << "the Predicted caps apply";
}

TEST_F(PlayerHistoryTest, DeleteHistoryEntryClosesTheGap) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7);
    Give_History(0, 0, 2000, 3);
    int32_t first = record.history[0];
    int32_t second = record.history[1];
    int32_t third = record.history[2];
    // Makes the row about to be deleted the current one, so that both references to it must be
    // dropped.
    record.currentHistory = second;
    // The position counts from 0, so this removes the year 2001. The third row moves up to entry 1
    // and the marker fills entry 2.
    EXPECT_EQ(Delete_History_Entry(0, 0, 1), 1);
    EXPECT_EQ(record.history[0], first);
    EXPECT_EQ(record.history[1], third);
    EXPECT_EQ(record.history[2], NO_HISTORY_ROW);
    EXPECT_EQ(Get_History_Year(second), 0);
    EXPECT_EQ(record.currentHistory, NO_HISTORY_ROW) << "a freed row does not stay current";
    // Position 30 lies just past the list and position 5 is inside it but unused. Both return 0
    // and leave the two remaining rows alone.
    EXPECT_EQ(Delete_History_Entry(0, 0, 30), 0);
    EXPECT_EQ(Delete_History_Entry(0, 0, 5), 0);
    EXPECT_EQ(Count_History_Entries(0, 0), 2);
}

TEST_F(PlayerHistoryTest, CollectFreesUnreferencedRows) {
    Add_Player(0, 0, 7);
    Add_Player(1, 0, 8);
    Give_History(0, 0, 2000, 2);
    Give_History(1, 0, 2000, 2);
    // Entry 1 holds the second year given, 2001, which is checked after the collection.
    int32_t kept = Player_Record(0, 0).history[1];
    int32_t released = Player_Record(1, 0).history[0];
    Player_Record(1, 0).vital[VS_ID] = 0; // the slot is empty: its rows are garbage
    Set_History_Year(9000, 1999);         // a row nobody lists
    Collect_History_Rows();
    EXPECT_EQ(Get_History_Year(kept), 2001);
    EXPECT_EQ(Get_History_Year(released), 0);
    EXPECT_EQ(Get_History_Year(9000), 0);
}

TEST_F(PlayerHistoryTest, EmptySlotsOwnNoRows) {
    // A zeroed record's list reads as row 0; clearing a whole team must not
    // free the row 0 of somebody else.
    Add_Player(0, 0, 7);
    // The rest depends on this player owning row 0, the row that a zeroed record seems to name.
    ASSERT_EQ(Open_History_Row(0, 0, true), 0);
    Add_To_Current_History(0, 0, 0, 16);
    for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) Clear_Player(1, slot);
    EXPECT_EQ(Get_Season_Stat(1, 5, FIRST_HISTORY_TYPE, 0), 0);
    // The empty slot's currentHistory also reads as 0. If the write went through, the owner's 16
    // would become 17.
    Add_To_Current_History(1, 5, 0, 1);
    EXPECT_EQ(Open_History_Row(1, 5, true), NO_HISTORY_ROW);
    EXPECT_TRUE(Log_Contains("Empty slot in Open_History_Row(1,5)"));
    EXPECT_EQ(Get_History_Year(0), BASE_YEAR);
    EXPECT_EQ(Get_History_Stat(0, 0), 16);
}

TEST_F(PlayerHistoryTest, SortPlayerHistories) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7);
    Give_History(0, 0, 2000, 4);
    // The years now run 2003, 2001, 1998, 2003: out of order and with a duplicate, which sorting
    // must keep.
    Set_History_Year(record.history[0], 2003);
    Set_History_Year(record.history[2], 1998);
    Sort_Player_Histories();
    std::string years;
    for (int position = 0; position < 4; ++position)
        years += std::to_string(Get_History_Year(record.history[position])) + " ";
    EXPECT_EQ(years, "1998 2001 2003 2003 ");
}

TEST_F(PlayerHistoryTest, ResetCurrentHistoryRows) {
    Add_Player(0, 0, 7);
    int32_t row = Open_History_Row(0, 0, true);
    // Only the link to the current row is cut. The row stays in the list, and the two writes below
    // find no current row and change nothing.
    Reset_Current_History_Rows();
    EXPECT_EQ(Player_Record(0, 0).currentHistory, NO_HISTORY_ROW);
    Add_To_Current_History(0, 0, 0, 1);
    Set_Current_History_Stat(0, 0, 1, 1);
    EXPECT_EQ(Get_History_Stat(row, 0), 0);
    EXPECT_EQ(Get_History_Stat(row, 1), 0);
    EXPECT_EQ(Count_History_Entries(0, 0), 1);
}

TEST_F(PlayerHistoryTest, HistoryTypesBeyondTheListReadZero) {
    Add_Player(0, 0, 7);
    Give_History(0, 0, 2000, 1);
    Set_History_Stat(Player_Record(0, 0).history[0], 0, 12);
    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE, 0), 12);
    // Covers an unused entry, the last entry (29), the first type past the list (30) and one far
    // beyond it.
    for (int type : {FIRST_HISTORY_TYPE + 1, FIRST_HISTORY_TYPE + 29, FIRST_HISTORY_TYPE + 30, 1000}) {
        EXPECT_EQ(Get_Season_Stat(0, 0, type, 0), 0) << type;
        EXPECT_EQ(Get_Season_Stat(0, 0, type, RATING_MOBILITY), 0) << type;
        // The write is dropped without a message, as the empty log at the end confirms.
        Set_Season_Stat(0, 0, type, 0, 5);
        EXPECT_FALSE(Has_Season_Stats(0, 0, type));
    }
    EXPECT_TRUE(Has_History_Year(0, 0, 2000));
    EXPECT_FALSE(Has_History_Year(0, 0, 2001));
    EXPECT_EQ(Read_Log(), "");
}

TEST_F(PlayerHistoryTest, RowNumbersFromTheFileAreNotTrusted) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7);
    Give_History(0, 0, 2000, 1);
    // The three bad entries differ: 40000 is far too large, -7 is negative without being the
    // marker, and HISTORY_ROWS is the first number past the table.
    record.history[1] = 40000;
    record.history[2] = -7;
    record.history[3] = HISTORY_ROWS;
    record.currentHistory = 123456;

    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE + 1, 0), 0);
    EXPECT_EQ(Count_History_Entries(0, 0), 1);
    Set_Season_Stat(0, 0, FIRST_HISTORY_TYPE + 2, 0, 5);
    // The current row number is bad as well, so this must be dropped rather than used as an index
    // into the table.
    Add_To_Current_History(0, 0, 0, 5);
    Sort_Player_Histories();
    // Sorting and collecting walk the whole list, so they meet the bad entries too. The one good
    // row must come through with its year intact.
    Collect_History_Rows();
    EXPECT_EQ(Get_History_Year(record.history[0]), 2000);
    EXPECT_TRUE(Log_Contains("Invalid history row 40000"));
    EXPECT_TRUE(Log_Contains("Invalid current history row 123456"));

    // An unusable current row is replaced by a fresh one.
    int32_t row = Open_History_Row(0, 0, true);
    EXPECT_TRUE(row >= 0 && row < HISTORY_ROWS);
    EXPECT_EQ(record.currentHistory, row);
    Free_Player_History(0, 0);
    for (int32_t entry : record.history) EXPECT_EQ(entry, NO_HISTORY_ROW);
}

TEST_F(PlayerHistoryTest, RowAccessorsIgnoreRowsOutsideTheTable) {
    for (int32_t row : {NO_HISTORY_ROW, HISTORY_ROWS, -5}) {
        Set_History_Year(row, 2000);
        Set_History_Team(row, 3);
        Set_History_Experience(row, 3);
        Set_History_Stat(row, 0, 3);
        Add_History_Stat(row, 0, 3);
        EXPECT_EQ(Get_History_Year(row), 0);
        // The fallback is NO_TEAM and not 0, because 0 is a real team.
        EXPECT_EQ(Get_History_Team(row), NO_TEAM);
        EXPECT_EQ(Get_History_Experience(row), 0);
        EXPECT_EQ(Get_History_Stat(row, 0), 0);
    }
    EXPECT_EQ(Get_History_Stat(0, 20), 0);
    std::string log = Read_Log();
    // Marker and bad number are told apart: -1 leaves no trace, while 32768, the table's length,
    // is logged.
    EXPECT_EQ(log.find("(-1)"), std::string::npos) << "the no-row marker is ignored quietly";
    EXPECT_NE(log.find("Invalid history row in Get_History_Year(32768)"), std::string::npos);
    EXPECT_NE(log.find("Invalid history statistic in Get_History_Stat(20)"), std::string::npos);

    // Experience is signed, so a negative value must come back unchanged.
    Set_History_Experience(5, -2);
    EXPECT_EQ(Get_History_Experience(5), -2);
}

TEST_F(PlayerHistoryTest, FullTableOpensNoRow) {
    // A year other than 0 marks a row as taken, so this fills the table although no player lists
    // these rows.
    for (HISTORY_ROW& row : Universe().historyRows) row.year = 1990;
    Add_Player(0, 0, 7);
    // Opening does not collect unreferenced rows to make room; it reports failure and leaves the
    // player without a row.
    EXPECT_EQ(Open_History_Row(0, 0, true), NO_HISTORY_ROW);
    Player_Record(0, 0).season[LAST_SEASON][0] = 16;
    Record_Season_History(0, 0, LAST_SEASON);
    EXPECT_EQ(Count_History_Entries(0, 0), 0);
    EXPECT_EQ(Player_Record(0, 0).currentHistory, NO_HISTORY_ROW);
}

} // namespace
