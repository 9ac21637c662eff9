/*
 * Calls the player editing functions directly, with no dialog, on a small league of four teams and
 * seven players, and checks records, history rows and messages. An edit is a pair of entries:
 * Read_Player_Entry gives what is shown, a copy of it is altered, and Store_Player_Entry takes
 * both, so that untouched fields leave the record alone. Players, the table of history rows and
 * the platform's messages and answers are shared state, which SetUp renews before each test.
 * Answers to a question must be queued before the call that asks it.
 */
#include "base/text_format.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "game/player_editing.h"
#include "test_league.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

// The players are in team 2, so a team number stored with one added, as the draft team is, shows
// up as 3 and cannot be mistaken for the plain number.
constexpr int TEAM = 2;
constexpr int32_t SEASON_YEAR = 2003;

class PlayerEditingTest : public ::testing::Test {
  protected:
    // Teams come before players and the index is rebuilt after both, so that it covers all of
    // them. The platform is cleared last, which lets tests count messages from zero.
    void SetUp() override {
        Start_Test_League();
        Set_League_Value(LV_BASE_YEAR, SEASON_YEAR);
        for (int t = 0; t < 4; ++t) {
            // The teams become TA, TB, TC and TD. The history label test expects TB for team 1.
            const char abbreviation[] = {'T', static_cast<char>('A' + t), 0};
            Make_Team(t, "Home", "Nicks", 0, abbreviation);
        }
        // Offence, defence and kicking in roster order.
        const int POSITIONS[] = {POS_QB, POS_RB, POS_G, POS_G, POS_DE, POS_LB, POS_K};
        // Slots 0 to 6 get the ids 100 to 106, so a player can still be recognised by his id after
        // the roster has been reordered.
        for (int s = 0; s < static_cast<int>(std::size(POSITIONS)); ++s) {
            Make_Player(TEAM, s, 100 + s, POSITIONS[s]);
            Set_Vital_Stat(TEAM, s, VS_SALARY, 500);
        }
        Rebuild_Player_Index();
        Test_Platform().Clear();
    }
    // Stores the typed texts of some fields over what was shown.
    static int Type(int nPlayer, int line, std::initializer_list<std::pair<int, const char*>> fields) {
        // Both entries start from the same reading, so just the listed fields differ. The result
        // is the line the entry has after storing, which can move when a history year is changed.
        const PLAYER_ENTRY shown = Read_Player_Entry(TEAM, nPlayer, line);
        PLAYER_ENTRY typed = shown;
        for (const auto& [field, text] : fields) typed.fields[field] = text;
        return Store_Player_Entry(TEAM, nPlayer, line, shown, typed);
    }
    // No message gives an empty text, which the tables of cases use to mean that the entry was
    // accepted.
    static std::string Last_Message() {
        return Test_Platform().messages.empty() ? "" : Test_Platform().messages.back().text;
    }
    // The row is opened with false, so it does not become the player's current one, and is then
    // given its year and team.
    static int32_t Row_With_Year(int nTeam, int nPlayer, int32_t year, int nRowTeam) {
        const int32_t row = Open_History_Row(nTeam, nPlayer, false);
        Set_History_Year(row, year);
        Set_History_Team(row, nRowTeam);
        return row;
    }
};

TEST_F(PlayerEditingTest, MoneyIsTypedInDollarsAndStoredInThousands) {
    // Dollars are rounded to the nearest thousand: 1234567 gives 1235 and 1234499 gives 1234.
    // Anything below the minimum is raised to 225, so 0 and 150000 end up alike. The largest entry
    // accepted, 999999999, rounds up to 1000000.
    const struct {
        const char* salary;
        int32_t stored;
    } SALARIES[] = {
        {"150000", 225}, {"1234567", 1235}, {"1234499", 1234}, {"0", 225}, {"999999999", 1000000}};
    for (const auto& c : SALARIES) {
        Type(0, PREDICTED, {{PF_SALARY, c.salary}});
        EXPECT_EQ(Get_Vital_Stat(TEAM, 0, VS_SALARY), c.stored) << c.salary;
    }
    // The bonus is rounded in the same way but has no minimum: 1499 dollars become 1.
    Type(0, PREDICTED, {{PF_BONUS, "1499"}});
    EXPECT_EQ(Get_Vital_Stat(TEAM, 0, VS_BONUS), 1);
    EXPECT_EQ(Read_Player_Entry(TEAM, 0, PREDICTED).fields[PF_SALARY], "1000000000");
    // Read in 64 bits before any clamping: ten digits are refused, not wrapped.
    Test_Platform().messages.clear();
    Type(0, PREDICTED, {{PF_SALARY, "4294967296"}, {PF_BONUS, "99999999999999999999"}});
    // 4294967296 is 2 to the 32nd and would turn into 0 in 32 bits, then into the minimum salary.
    // The second number does not even fit 64 bits. Both old values must stand.
    EXPECT_EQ(Get_Vital_Stat(TEAM, 0, VS_SALARY), 1000000);
    EXPECT_EQ(Get_Vital_Stat(TEAM, 0, VS_BONUS), 1);
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Invalid Entry");
    EXPECT_EQ(Test_Platform().messages[0].text, "'Salary' must be from 0 to 999999999.");
}

TEST_F(PlayerEditingTest, NumbersOutsideTheirRangeAreRefusedAndTheFieldKeepsItsValue) {
    // Two values share one number. The team plus one counts ten thousands and the year fills the
    // rest, so this is 31999. Round and pick are packed likewise into 20040.
    Set_Vital_Stat(TEAM, 0, VS_DRAFT_TEAM_YEAR, 3 * 10000 + 1999); // drafted by team 2 in 1999
    Set_Vital_Stat(TEAM, 0, VS_DRAFT_ROUND_PICK, 2 * 10000 + 40);
    Set_Vital_Stat(TEAM, 0, VS_CONTRACT_LENGTH, 3);
    // The cases run in order on one player and build on each other, so a refused entry must leave
    // what the case before it stored. A contract length below 1 is raised to 1 without a word,
    // while 21 years remaining is refused. A draft year of 12345 added to 30000 would spill into
    // the team, hence its limit of 9999.
    const struct {
        int field;
        const char* typed;
        int vital;
        int32_t after;
        const char* refusal; // "" when accepted
    } CASES[] = {
        {PF_AGE, "31", VS_AGE, 31, ""},
        {PF_AGE, "14", VS_AGE, 31, "'Age' must be from 15 to 60."},
        {PF_AGE, "", VS_AGE, 31, "'Age' must be from 15 to 60."},
        {PF_HEIGHT, "200", VS_HEIGHT, 0, "'Height' must be from 60 to 96."},
        {PF_WEIGHT, "245", VS_WEIGHT, 245, ""},
        {PF_SEASONS, "-4", VS_EXPERIENCE, -4, ""},
        {PF_SEASONS, "-5", VS_EXPERIENCE, -4, "'Seasons Played' must be from -4 to 40."},
        {PF_CONTRACT_LENGTH, "0", VS_CONTRACT_LENGTH, 1, ""},
        {PF_CONTRACT_LENGTH, "-3", VS_CONTRACT_LENGTH, 1, ""},
        {PF_YEARS_LEFT, "21", VS_CONTRACT_YEARS, 0, "'Years Remaining' must be from 1 to 20."},
        {PF_DRAFT_YEAR, "12345", VS_DRAFT_TEAM_YEAR, 31999, "'Draft Year' must be from 0 to 9999."},
        {PF_DRAFT_YEAR, "2001", VS_DRAFT_TEAM_YEAR, 32001, ""},
        {PF_DRAFT_ROUND, "21", VS_DRAFT_ROUND_PICK, 20040, "'Draft Round' must be from 0 to 20."},
        {PF_DRAFT_ROUND, "4", VS_DRAFT_ROUND_PICK, 40040, ""},
        {PF_DRAFT_PICK, "10000", VS_DRAFT_ROUND_PICK, 40040, "'Draft Pick' must be from 0 to 9999."},
        {PF_DRAFT_PICK, "97", VS_DRAFT_ROUND_PICK, 40097, ""},
    };
    for (const auto& c : CASES) {
        Test_Platform().messages.clear();
        Type(0, PREDICTED, {{c.field, c.typed}});
        // For packed values the whole number is compared. A new draft year turns 31999 into 32001,
        // which shows that the team was kept.
        EXPECT_EQ(Get_Vital_Stat(TEAM, 0, c.vital), c.after) << c.typed;
        EXPECT_EQ(Last_Message(), c.refusal) << c.typed;
    }
    // The draft team is the list's entry: 0 unknown, k + 1 team k.
    PLAYER_ENTRY shown = Read_Player_Entry(TEAM, 0, PREDICTED);
    EXPECT_EQ(shown.draftTeam, 3);
    PLAYER_ENTRY typed = shown;
    typed.draftTeam = UNKNOWN_DRAFT_TEAM;
    Store_Player_Entry(TEAM, 0, PREDICTED, shown, typed);
    // Choosing the unknown team takes the 30000 away and leaves the year, so 32001 becomes 2001.
    EXPECT_EQ(Get_Vital_Stat(TEAM, 0, VS_DRAFT_TEAM_YEAR), 2001);
}

// Storing what was shown leaves the record exactly as it was: a defender's
// capped Predicted counters, a college season's class and a draft team of a
// team that no longer exists all stay.
TEST_F(PlayerEditingTest, LookingIsNotEditing) {
    constexpr int DEFENDER = 4;
    // Ten games at six tackles each allow 60, so the 90 stored in counter 2 is more than is shown.
    // Writing the shown figure back would lose 30.
    Set_Season_Stat(TEAM, DEFENDER, PREDICTED, 0, 10);
    Set_Season_Stat(TEAM, DEFENDER, PREDICTED, 2, 90); // reads as 60: six tackles a game at most
    // This means team 29, which the league of four does not have. The entry shows it as -1.
    Set_Vital_Stat(TEAM, DEFENDER, VS_DRAFT_TEAM_YEAR, 30 * 10000 + 1998);
    Set_Vital_Stat(TEAM, DEFENDER, VS_SALARY, 800);
    const int32_t college = Row_With_Year(TEAM, DEFENDER, 2001, 39);
    Set_History_Stat(college, 2, 55);
    Row_With_Year(TEAM, DEFENDER, 2002, 1);
    PLAYER_RECORD before;
    Copy_Player_To_Memory(&before, TEAM, DEFENDER);
    // All lines are stored back, the season lines as well as the two history rows. An unchanged
    // entry stays on its own line.
    for (int line = 0; line < Count_Statistics_Lines(TEAM, DEFENDER); ++line) {
        const PLAYER_ENTRY shown = Read_Player_Entry(TEAM, DEFENDER, line);
        EXPECT_EQ(Store_Player_Entry(TEAM, DEFENDER, line, shown, shown), line);
    }
    PLAYER_RECORD after;
    Copy_Player_To_Memory(&after, TEAM, DEFENDER);
    // The bytes of the whole record are compared, so a change in a field no test names is caught
    // too. History rows lie outside the record and are checked on their own.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_EQ(Get_History_Team(college), 39);
    EXPECT_EQ(Read_Player_Entry(TEAM, DEFENDER, PREDICTED).counters[2], "60");
    EXPECT_EQ(Read_Player_Entry(TEAM, DEFENDER, FIRST_HISTORY_TYPE).historyTeam, -1);
    EXPECT_EQ(Read_Player_Entry(TEAM, DEFENDER, PREDICTED).draftTeam, -1);
    EXPECT_TRUE(Test_Platform().messages.empty());
}

TEST_F(PlayerEditingTest, AHistoryRowKeepsItsYearOrderAndTakesATeamOnlyWhenOneIsChosen) {
    const int32_t a = Row_With_Year(TEAM, 0, 1999, 0);
    const int32_t b = Row_With_Year(TEAM, 0, 2000, 38); // a college season
    const int32_t c = Row_With_Year(TEAM, 0, 2001, 1);
    char label[TEXT_HELPER_SIZE];
    // The label joins the year with the abbreviation of the row's team, here team 1.
    Statistics_Line_Label(TEAM, 0, FIRST_HISTORY_TYPE + 2, label, sizeof label);
    EXPECT_STREQ(label, "2001 (TB)");
    Statistics_Line_Label(TEAM, 0, PREDICTED, label, sizeof label);
    EXPECT_STREQ(label, "Predicted");

    // The college row's year moves past the others; the line follows it and
    // its team stays the pool's.
    EXPECT_EQ(Type(0, FIRST_HISTORY_TYPE + 1, {{PF_HISTORY_YEAR, "2002"}}), FIRST_HISTORY_TYPE + 2);
    // The rows themselves do not move, just the list that refers to them: 1999, 2000, 2001 becomes
    // 1999, 2001, 2002, so b goes from place 1 to place 2.
    EXPECT_EQ(Get_History_Entry(TEAM, 0, 0), a);
    EXPECT_EQ(Get_History_Entry(TEAM, 0, 1), c);
    EXPECT_EQ(Get_History_Entry(TEAM, 0, 2), b);
    EXPECT_EQ(Get_History_Team(b), 38);
    // Year 0 would free the row.
    EXPECT_EQ(Type(0, FIRST_HISTORY_TYPE, {{PF_HISTORY_YEAR, "0"}}), FIRST_HISTORY_TYPE);
    EXPECT_EQ(Get_History_Year(a), 1999);
    EXPECT_EQ(Last_Message(), "'Year' must be from 1 to 9999.");

    PLAYER_ENTRY shown = Read_Player_Entry(TEAM, 0, FIRST_HISTORY_TYPE + 2);
    PLAYER_ENTRY typed = shown;
    // Choosing a real team replaces the 38 that the year change left alone. A counter is altered
    // in the same entry to show that both are stored together.
    typed.historyTeam = 3;
    typed.counters[5] = "1234";
    Store_Player_Entry(TEAM, 0, FIRST_HISTORY_TYPE + 2, shown, typed);
    EXPECT_EQ(Get_History_Team(b), 3);
    EXPECT_EQ(Get_History_Stat(b, 5), 1234);
}

TEST_F(PlayerEditingTest, EraseRemovesExactlyTheSelectedRowAndForgetsItAsCurrent) {
    const int32_t a = Row_With_Year(TEAM, 0, 2001, TEAM);
    const int32_t b = Row_With_Year(TEAM, 0, 2002, TEAM);
    // Opened with true, this row is the one the player's games are credited to, which matters when
    // it is erased further down.
    const int32_t c = Open_History_Row(TEAM, 0, true); // this season's, current
    Set_History_Stat(c, 0, 3);
    Set_History_Stat(b, 0, 16);
    // A season line has no row to erase and asks nothing.
    EXPECT_FALSE(Erase_History_Line(TEAM, 0, CAREER));
    EXPECT_TRUE(Test_Platform().messages.empty());

    // The first call is cancelled and the second confirmed, both on the row for 2002. The count of
    // 3 in between shows that Cancel removed nothing.
    Test_Platform().Script_Answers({ID_CANCEL, ID_OK});
    EXPECT_FALSE(Erase_History_Line(TEAM, 0, FIRST_HISTORY_TYPE + 1));
    EXPECT_EQ(Count_History_Entries(TEAM, 0), 3);
    EXPECT_TRUE(Erase_History_Line(TEAM, 0, FIRST_HISTORY_TYPE + 1));
    EXPECT_EQ(Test_Platform().messages.at(0).title, "Please verify");
    EXPECT_EQ(Test_Platform().messages.at(0).text,
              "This will clear all the player's real, simulated, and 'typical' statistics.");
    EXPECT_EQ(Count_History_Entries(TEAM, 0), 2);
    EXPECT_EQ(Get_History_Entry(TEAM, 0, 0), a);
    // The last row moves down one place to fill the gap, so it is found at place 1 for the next
    // erasure.
    EXPECT_EQ(Get_History_Entry(TEAM, 0, 1), c);
    EXPECT_EQ(Get_History_Year(b), 0) << "the row is free again";

    // Erasing the season in progress leaves no current row behind: his next
    // game opens a new one instead of crediting a freed row.
    Test_Platform().Script_Answers({ID_OK});
    EXPECT_TRUE(Erase_History_Line(TEAM, 0, FIRST_HISTORY_TYPE + 1));
    EXPECT_EQ(Player_Record(TEAM, 0).currentHistory, NO_HISTORY_ROW);
    // The setting still points at the second history line, which is gone. The line shown must fall
    // back to the one that is left.
    Set_Setting(SETTING_PLAYER_STAT_KIND, FIRST_HISTORY_TYPE + 1);
    EXPECT_EQ(Shown_Statistics_Line(TEAM, 0), FIRST_HISTORY_TYPE);
}

TEST_F(PlayerEditingTest, AddOpensThisSeasonsRowUntilTheListIsFull) {
    Row_With_Year(TEAM, 1, 2001, TEAM);
    const int line = Add_History_Line(TEAM, 1);
    EXPECT_EQ(line, FIRST_HISTORY_TYPE + 1);
    const int32_t row = Get_History_Entry(TEAM, 1, 1);
    // The new row takes its year from the season and its team from the roster. It is listed but
    // not made current, as the check below shows.
    EXPECT_EQ(Get_History_Year(row), SEASON_YEAR);
    EXPECT_EQ(Get_History_Team(row), TEAM);
    EXPECT_EQ(Player_Record(TEAM, 1).currentHistory, NO_HISTORY_ROW);
    while (Count_History_Entries(TEAM, 1) < HISTORY_LIST_LENGTH) Row_With_Year(TEAM, 1, 1970, TEAM);
    EXPECT_EQ(Add_History_Line(TEAM, 1), -1);
    int used = 0;
    // A year of 0 marks a free row, so this counts the rows in use. The refused call must not have
    // taken one from the table.
    for (int32_t r = 0; r < 100; ++r) used += Get_History_Year(r) != 0;
    EXPECT_EQ(used, HISTORY_LIST_LENGTH) << "a full list leaves no unlisted row behind";
}

TEST_F(PlayerEditingTest, ClearResetsEveryLineAndZeroesTheShownOne) {
    Row_With_Year(TEAM, 0, 2001, TEAM);
    // Two different lines are filled to show that clearing while the Predicted line is shown also
    // wipes the career figures.
    Set_Season_Stat(TEAM, 0, CAREER, 5, 3000);
    Set_Season_Stat(TEAM, 0, PREDICTED, 5, 2500);
    Test_Platform().Script_Answers({ID_CANCEL});
    // Cancel is the one answer queued. The second call has none scripted and goes through.
    EXPECT_FALSE(Clear_Player_Statistics(TEAM, 0, PREDICTED));
    EXPECT_EQ(Get_Season_Stat(TEAM, 0, PREDICTED, 5), 2500);
    EXPECT_TRUE(Clear_Player_Statistics(TEAM, 0, PREDICTED));
    EXPECT_EQ(Get_Season_Stat(TEAM, 0, PREDICTED, 5), 0);
    EXPECT_EQ(Get_Season_Stat(TEAM, 0, CAREER, 5), 0);
    EXPECT_EQ(Count_History_Entries(TEAM, 0), 0);
}

// The copy owns no history: the original's rows stay his alone, so erasing
// the copy's seasons or crediting his games never touches them.
TEST_F(PlayerEditingTest, ACopyHasNoHistoryOfItsOwnAndStandsWithItsUnit) {
    // The original gets a past row and a current one, so both ways of harming him through the copy
    // can be tried.
    const int32_t past = Row_With_Year(TEAM, 1, 2001, TEAM);
    const int32_t current = Open_History_Row(TEAM, 1, true);
    Set_History_Stat(past, 7, 150);
    Set_First_Name(TEAM, 1, "Ray");
    Set_Season_Stat(TEAM, 1, PREDICTED, 8, 900);
    const int copy = Copy_Edited_Player(TEAM, 1);
    ASSERT_NE(copy, NO_PLAYER);
    // The offence fills slots 0 to 3, so the copy goes in at 4 and the rest move up by one. The
    // kicker ends at 7 instead of 6.
    EXPECT_EQ(copy, 4) << "the last of the offence, before the defence";
    EXPECT_EQ(Get_Vital_Stat(TEAM, copy, VS_POSITION), POS_RB);
    EXPECT_EQ(Get_Vital_Stat(TEAM, 7, VS_POSITION), POS_K);
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(TEAM, copy, name);
    EXPECT_STREQ(name, "New Player");
    // The copy must not share the original's id 101, nor have 0, which is what an empty slot reads
    // as.
    EXPECT_NE(Get_Vital_Stat(TEAM, copy, VS_ID), 101);
    EXPECT_NE(Get_Vital_Stat(TEAM, copy, VS_ID), 0);
    EXPECT_EQ(Get_Season_Stat(TEAM, copy, PREDICTED, 8), 900);
    EXPECT_EQ(Count_History_Entries(TEAM, copy), 0);
    EXPECT_EQ(Player_Record(TEAM, copy).currentHistory, NO_HISTORY_ROW);
    // The copy has no current row, so crediting a game must not reach the original's. Freeing the
    // copy's history must likewise leave both of the original's rows in the table.
    Add_To_Current_History(TEAM, copy, 0, 1);
    Free_Player_History(TEAM, copy);
    EXPECT_EQ(Get_History_Stat(past, 7), 150);
    EXPECT_EQ(Get_History_Year(current), SEASON_YEAR);
    EXPECT_EQ(Get_History_Stat(current, 0), 0);
    EXPECT_EQ(Count_History_Entries(TEAM, 1), 2);
    EXPECT_EQ(Player_Record(TEAM, 1).currentHistory, current);

    // The rest of the roster is filled so that no slot is left. The refusal is message 0, which
    // shows that the first copy was made without any.
    for (int s = Count_Players(TEAM); s < PLAYERS_PER_TEAM; ++s) Make_Player(TEAM, s, 500 + s, POS_K);
    EXPECT_EQ(Copy_Edited_Player(TEAM, 0), NO_PLAYER);
    EXPECT_EQ(Test_Platform().messages.at(0).title, "Cannot Copy Player");
    EXPECT_EQ(Test_Platform().messages.at(0).text, "The Nicks do not have space for another player.");
}

TEST_F(PlayerEditingTest, APositionChangeAcrossGroupsAsksAndStartsHimAfresh) {
    // What counts is the group, not the position: guard to tackle or running back to receiver asks
    // nothing, while quarterback and running back are in different groups, in both directions.
    const struct {
        int p, q;
        bool bAsks;
    } ASKS[] = {{POS_G, POS_T, false},   {POS_RB, POS_QB, true},  {POS_QB, POS_RB, true},
                {POS_RB, POS_WR, false}, {POS_DE, POS_LB, false}, {POS_WR, POS_CB, true},
                {POS_K, POS_P, false},   {POS_C, POS_DT, true}};
    for (const auto& c : ASKS) EXPECT_EQ(Position_Change_Asks(c.p, c.q), c.bAsks) << c.p << " " << c.q;

    // Guard to tackle: silently, his statistics kept.
    Set_Season_Stat(TEAM, 2, CAREER, 7, 600);
    // The slot goes in by address because a change can reorder the roster. Afterwards it holds the
    // player's new place and must be used instead of the old one.
    int slot = 2;
    EXPECT_TRUE(Change_Player_Position(TEAM, &slot, POS_T));
    EXPECT_TRUE(Test_Platform().messages.empty());
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_POSITION), POS_T);
    EXPECT_EQ(Get_Season_Stat(TEAM, slot, CAREER, 7), 600);

    // Running back to linebacker: Cancel changes nothing, OK resets him to
    // the linebacker norms and he moves into the defence.
    Set_Season_Stat(TEAM, 1, CAREER, 8, 4000);
    Row_With_Year(TEAM, 1, 2001, TEAM);
    slot = 1;
    // After Cancel the position is still the old one and the slot still 1, so the same variable
    // serves for the second try.
    Test_Platform().Script_Answers({ID_CANCEL, ID_OK});
    EXPECT_FALSE(Change_Player_Position(TEAM, &slot, POS_LB));
    EXPECT_EQ(Get_Vital_Stat(TEAM, 1, VS_POSITION), POS_RB);
    EXPECT_EQ(Test_Platform().messages.at(0).title, "Position Change");
    EXPECT_EQ(
        Test_Platform().messages.at(0).text,
        "Changing this player from Running Back to Linebacker will clear the player's stats and cause a "
        "re-sorting of your team.");
    EXPECT_TRUE(Change_Player_Position(TEAM, &slot, POS_LB));
    // With the running back gone, the quarterback and the two linemen take slots 0 to 2, and the
    // defence begins at 3.
    EXPECT_EQ(slot, 3) << "the first of the defence, after the tackle and the guard";
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_ID), 101);
    EXPECT_EQ(Get_Season_Stat(TEAM, slot, CAREER, 8), 0);
    EXPECT_EQ(Count_History_Entries(TEAM, slot), 0);
    // The Predicted line is filled with the norms of the new position, not with zeros as clearing
    // the statistics does.
    for (int stat = 0; stat < SEASON_STATS; ++stat)
        EXPECT_EQ(Get_Season_Stat(TEAM, slot, PREDICTED, stat), RATING_NORMS[POS_LB][stat]) << stat;
}

TEST_F(PlayerEditingTest, DeleteWarnsWhenTheTeamFallsShort) {
    Test_Platform().Script_Answers({ID_CANCEL});
    // Seven players are already too few, so the warning about a short team is given in place of
    // the ordinary question.
    EXPECT_FALSE(Delete_Edited_Player(TEAM, 3));
    EXPECT_EQ(Count_Players(TEAM), 7);
    EXPECT_EQ(Test_Platform().messages.at(0).title, "Delete Player");
    EXPECT_EQ(Test_Platform().messages.at(0).text,
              "This will reduce the number of players below those required "
              "for a team, and may cause serious errors if not rectified.");
    // With 54 players a deletion leaves 53, which is no longer too few, and the ordinary question
    // is asked.
    for (int s = 7; s < 54; ++s) Make_Player(TEAM, s, 500 + s, POS_K);
    EXPECT_TRUE(Delete_Edited_Player(TEAM, 3));
    EXPECT_EQ(Test_Platform().messages.at(1).text, "Completely eliminate player from game?");
    EXPECT_EQ(Count_Players(TEAM), 53);
    // The slot is closed up: id 103 was in slot 3 and the next player, 104, has moved into it.
    EXPECT_EQ(Get_Vital_Stat(TEAM, 3, VS_ID), 104);
}

TEST_F(PlayerEditingTest, AnEmptySlotIsLeftAlone) {
    // The roster ends at slot 6, so slot 20 holds nobody. The functions must turn it down before
    // they ask or write anything.
    constexpr int EMPTY = 20;
    int slot = EMPTY;
    EXPECT_FALSE(Change_Player_Position(TEAM, &slot, POS_K));
    EXPECT_EQ(Add_History_Line(TEAM, EMPTY), -1);
    EXPECT_FALSE(Erase_History_Line(TEAM, EMPTY, FIRST_HISTORY_TYPE));
    EXPECT_FALSE(Clear_Player_Statistics(TEAM, EMPTY, PREDICTED));
    EXPECT_EQ(Copy_Edited_Player(TEAM, EMPTY), NO_PLAYER);
    EXPECT_FALSE(Delete_Edited_Player(TEAM, EMPTY));
    const PLAYER_ENTRY shown = Read_Player_Entry(TEAM, EMPTY, PREDICTED);
    PLAYER_ENTRY typed = shown;
    typed.fields[PF_LAST_NAME] = "Ghost";
    // A name stored into an empty slot must not bring a player into being, so the count stays 7
    // and the id 0.
    Store_Player_Entry(TEAM, EMPTY, PREDICTED, shown, typed);
    EXPECT_EQ(Count_Players(TEAM), 7);
    EXPECT_EQ(Get_Vital_Stat(TEAM, EMPTY, VS_ID), 0);
    // Not one of the calls may have asked a question or given a warning for a player who is not
    // there.
    EXPECT_TRUE(Test_Platform().messages.empty());
    EXPECT_EQ(Count_History_Entries(TEAM, EMPTY), 0);
}

TEST_F(PlayerEditingTest, CountersAreLabelledByTheGroupAndRatingsByThePosition) {
    // The players used are a quarterback, a guard, a defensive end and a kicker. Counter 4 reads
    // differently for the guard and the end, so a label cannot be taken from the counter alone. An
    // empty label means that the counter is not used for that group.
    const struct {
        int nPlayer, stat;
        const char* label;
    } LABELS[] = {{0, 8, "Rush Yds"}, {0, 3, "Cmp"},     {2, 4, "Sk/4"}, {2, 2, ""},       {4, 4, "Sk/2"},
                  {4, 6, "KD"},       {6, 10, "FGA<30"}, {6, 1, ""},     {6, 18, "Lg FG"}, {2, 19, ""}};
    for (const auto& c : LABELS) EXPECT_STREQ(Counter_Label(TEAM, c.nPlayer, c.stat), c.label) << c.stat;
    char text[TEXT_HELPER_SIZE];
    Rating_Line_Text(TEAM, 0, 0, text, sizeof text);
    EXPECT_STREQ(text, "Accuracy: 50");
    // The guard has no rating on this line, so the text is empty instead of a name with a number.
    Rating_Line_Text(TEAM, 2, 4, text, sizeof text);
    EXPECT_STREQ(text, "");
    Rating_Line_Text(TEAM, 6, 3, text, sizeof text);
    EXPECT_STREQ(text, "Punting: 50");
}

} // namespace
