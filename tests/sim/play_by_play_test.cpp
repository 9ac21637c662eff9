// The play-by-play text: every line format and the game's file.
#include "database/player_record.h"
#include "game_builder.h"
#include "platform/platform.h"
#include "sim/game_driver.h"
#include "sim/play_by_play.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// Every test starts from a freshly built two-team league and an empty text, because the text is
// shared by the whole program and would otherwise carry lines over from the test before.
class PlayByPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Clear_Play_By_Play();
    }
    // Runs after a failed check too, so a test that points the game folder elsewhere can't leave
    // it there for the tests that follow.
    void TearDown() override { Set_Game_Folder(m_Folder); }

  private:
    // Initialised when the fixture object is made, before SetUp and the test body, so it holds the
    // folder from before a test changes it.
    std::filesystem::path m_Folder = Game_Folder();
};

// Formats the record's current play into a local buffer and returns a std::string, so the text
// outlives the buffer.
std::string Play_Text(const GAME_RECORD& g) {
    char text[PLAY_TEXT_SIZE];
    Format_Play_Text(g, g.play, text, sizeof text);
    return text;
}

// The id Make_Test_Player gave the player at this depth of a position. The depth must exist on the
// test roster, since Test_Slot answers NO_PLAYER otherwise and that is no slot to read from.
int32_t Id(int nTeam, int position, int depth) {
    return Get_Vital_Stat(nTeam, Test_Slot(nTeam, position, depth), VS_ID);
}

} // namespace

// The clock shows what is left of a 900-second quarter: 4144 is 544 seconds into its quarter,
// which leaves 356, or 5:56. On an exact boundary the flag decides which quarter is meant: 900
// reads 15:00 of the new quarter for an ordinary play, but 0:00 of the old one for an extra point.
TEST_F(PlayByPlay, Clock) {
    struct {
        int elapsed;
        bool bExtraPoint;
        const char* text;
    } cases[] = {{0, false, "15:00"},    {0, true, "0:00"},    {1, true, "14:59"},    {899, false, "0:01"},
                 {900, false, "15:00"},  {900, true, "0:00"},  {1680, false, "2:00"}, {3599, false, "0:01"},
                 {3600, false, "15:00"}, {4144, false, "5:56"}};
    char text[16];
    for (const auto& c : cases) {
        Format_Clock(c.elapsed, c.bExtraPoint, text, sizeof text);
        EXPECT_STREQ(c.text, text) << c.elapsed;
    }
}

// The ball position counts the yards left to the goal the offense attacks, so 80 is the home
// team's own 20 and 30 is the visitors' 30, while 50 belongs to neither side. The distance becomes
// G once it reaches the goal line, as with 6 to go from the 6 or 2 to go from the 1.
TEST_F(PlayByPlay, DownAndFieldPosition) {
    GAME_RECORD& g = Hand_Set_Game(); // the home team (HAR) has the ball
    struct {
        int down, toGo, position;
        const char* downText;
        const char* field;
    } cases[] = {
        {DOWN_FIRST, 10, 80, "1-10", "(HAR 20)"},     {DOWN_THIRD, 7, 30, "3-7", "(PRA 30)"},
        {DOWN_FIRST, 6, 6, "1-G", "(PRA  6)"},        {DOWN_FOURTH, 2, 1, "4-G", "(PRA  1)"},
        {DOWN_SECOND, 3, 50, "2-3", "(--  50)"},      {DOWN_KICKOFF, 10, 70, "KICK", "(HAR 30)"},
        {DOWN_CONVERSION, 10, 2, "CONV", "(PRA  2)"}, {DOWN_SAFETY_KICK, 10, 70, "----", "(HAR 30)"},
    };
    char down[16];
    char field[48];
    for (const auto& c : cases) {
        Set_Down_Flag(g, c.down);
        Set_Yards_To_Go(g, c.toGo);
        Set_Ball_Position(g, c.position);
        Format_Down(g, down, sizeof down);
        Format_Field_Position(g, field, sizeof field);
        EXPECT_STREQ(c.downText, down);
        EXPECT_STREQ(c.field, field);
    }
    // The prefix of a line: " %5s %3s %4s %8s".
    Set_Elapsed(g, 1785);
    Set_Down_Flag(g, DOWN_THIRD);
    Set_Yards_To_Go(g, 12);
    Set_Ball_Position(g, 35);
    char prefix[PLAY_PREFIX_SIZE];
    // 1785 is 885 seconds into the second quarter, so 15 seconds remain. The clock is padded to
    // five places after a leading space, which gives the two spaces before 0:15.
    Format_Line_Prefix(g, prefix, sizeof prefix);
    EXPECT_STREQ("  0:15 HAR 3-12 (PRA 35)", prefix);
}

TEST_F(PlayByPlay, PlayTexts) {
    GAME_RECORD& g = Hand_Set_Game();
    // A test player is named after his roster slot. The offence fills slots 0 to 26, so the first
    // linebacker, fifth in the defence list, lands in slot 27 + 4 = 31.
    int32_t qb = Id(TEST_HOME, POS_QB, 0);    // Player0
    int32_t rb = Id(TEST_HOME, POS_RB, 0);    // Player1
    int32_t lb = Id(TEST_VISITOR, POS_LB, 0); // Player31
    // What the fields mean depends on the result. A completion has the receiver in player1 and the
    // passer in player2, while an interception or a recovered fumble puts the defender in player1.
    // The second value is the return yardage of a punt, the ball position after a kickoff return
    // (71 prints as his 29, 35 as the opponent's 35) and the number of the foul for a penalty,
    // where 99 has no name.
    struct {
        int result, player1, player2, yards, second;
        const char* text;
    } cases[] = {
        {RESULT_INCOMPLETE, rb, qb, 0, 0, "Player0 incomplete to Player1"},
        {RESULT_COMPLETE, rb, qb, 12, 0, "Player0 12-yard pass to Player1"},
        {RESULT_INTERCEPTED, lb, rb, 0, 0, "Pass to Player1 intercepted by Player31"},
        {RESULT_SACKED, qb, lb, -7, 0, "Player0 sacked by Player31 for 7-yard loss"},
        {RESULT_KNOCKED_DOWN, lb, rb, 0, 0, "Pass to Player1 knocked down by Player31"},
        {RESULT_TD_PASS, rb, qb, 33, 0, "Player0 33-yard TD pass to Player1"},
        {RESULT_INTERCEPTION_TD, lb, rb, 0, 0, "Player31 returns interception for a TD!"},
        {RESULT_SAFETY, rb, lb, 0, 0, "Player1 tackled by Player31 for safety"},
        {RESULT_RUN_LEFT, rb, -1, 5, 0, "Player1 rushes left for 5 yards"},
        {RESULT_RUN_MIDDLE, rb, -1, 1, 0, "Player1 rushes up the middle for 1 yard"},
        {RESULT_RUN_RIGHT, rb, -1, 0, 0, "Player1 rushes right for no gain"},
        {RESULT_RUN_LEFT, rb, -1, -3, 0, "Player1 rushes left for a 3-yard loss"},
        {RESULT_TD_RUN, rb, -1, 4, 0, "Player1 4 yard TD run!"},
        {RESULT_FUMBLE, lb, rb, 0, 0, "Player1 fumble recovered by Player31"},
        {RESULT_FUMBLE_TD, lb, rb, 0, 0, "Player1 fumble recovered by Player31 for TD"},
        {RESULT_FIELD_GOAL, qb, -1, 44, 0, "Player0 kicks 44-yard FG"},
        {RESULT_FIELD_GOAL_MISSED, qb, -1, 51, 0, "Player0 misses 51-yard FG"},
        {RESULT_PUNT, rb, qb, 41, 9, "41-yard punt returned 9 yards by Player1"},
        {RESULT_PUNT, rb, qb, 41, 0, "41-yard punt - fair catch by Player1"},
        {RESULT_PUNT_TOUCHBACK, -1, qb, 35, 0, "Punt went into endzone for a touchback"},
        {RESULT_PUNT_RETURN_TD, rb, qb, 40, 60, "Punt returned by Player1 for a TD!"},
        {RESULT_PUNT_FUMBLE, rb, lb, 0, 0, "Player1 fumbles punt - Player31 recovers"},
        {RESULT_KICKOFF, rb, -1, 22, 71, "Player1 returns kickoff 22 yards to his 29"},
        {RESULT_KICKOFF, rb, -1, 60, 35, "Player1 returns kickoff to opponent's 35!"},
        {RESULT_KICKOFF_TOUCHBACK, -1, -1, 0, 80, "Kickoff downed in endzone for a touchback"},
        {RESULT_KICKOFF_RETURN_TD, rb, -1, 95, 0, "Player1 returned kickoff for a TD!"},
        {RESULT_KICKOFF_FUMBLE, rb, lb, 0, 0, "Kickoff return fumbled by Player1 -- Player31 recovers"},
        {RESULT_EXTRA_POINT, qb, -1, 0, 0, "Player0 kicked the extra point"},
        {RESULT_EXTRA_POINT_MISSED, qb, -1, 0, 0, "Player0 missed the extra point"},
        {RESULT_CONVERSION_GOOD, rb, -1, 2, 0, "2-pt conversion successful (Player1)"},
        {RESULT_CONVERSION_FAILED, rb, -1, 0, 0, "2-pt conversion failed (Player1)"},
        {RESULT_PENALTY, lb, -1, 15, 5, "UNNECESSARY ROUGHNESS (Player31): 15 yards"},
        {RESULT_PENALTY, lb, -1, 5, 99, " (Player31): 5 yards"},
        {RESULT_NO_PLAY, -1, -1, 0, 0, "UNHANDLED nResult (29) in PLAY"},
        // An unknown player shows the city of the entry's team.
        {RESULT_TD_RUN, 0, -1, 4, 0, "Prairie 4 yard TD run!"},
        {RESULT_SAFETY, 0, 0, 0, 0, "Prairie tackled by Prairie for safety"},
    };
    for (const auto& c : cases) {
        Reset_Current_Play(g);
        Set_Play_Result(g.play, c.result);
        g.play.player1 = c.player1;
        g.play.player2 = c.player2;
        Set_Play_Yards(g.play, c.yards);
        Set_Play_Second_Value(g.play, c.second);
        // No test player has id 0, since ids start at the team number times 1000 plus 1. The side
        // is set just for this row, not for the safety with known players.
        if (c.result == RESULT_SAFETY && c.player1 == 0) Set_Play_Side(g.play, HOME_SIDE);
        EXPECT_EQ(c.text, Play_Text(g)) << c.result;
    }
}

// Builds a short stretch of a game by hand and compares the whole text, so the order of the lines
// and the blank lines between them are checked along with the wording.
TEST_F(PlayByPlay, LinesOfAGame) {
    GAME_RECORD& g = Hand_Set_Game();
    Append_Game_Header(g);
    Set_Elapsed(g, 900);
    Append_Period_Header(g);
    g.score[HOME_SIDE] = 7;
    Start_Play_Line(g);
    // The line shows the snap, whatever the play changes.
    Set_Elapsed(g, 905);
    // A touchdown prints no score line; its try does.
    Set_Play_Result(g.play, RESULT_TD_RUN);
    g.play.player1 = Id(TEST_HOME, POS_RB, 0);
    Set_Play_Yards(g.play, 3);
    Append_Play_Line(g);
    // A line appended without its start begins with the record as it stands.
    Set_Play_Result(g.play, RESULT_EXTRA_POINT);
    // The play was not reset, so player1 is still the back who scored and is named as the kicker.
    // The clock now reads 905 seconds, 5 into the quarter, hence 14:55.
    Append_Play_Line(g);
    Append_Injury_Line(TEST_VISITOR, Test_Slot(TEST_VISITOR, POS_CB, 1));
    EXPECT_EQ("Week 1: Bison at Gulls\n"
              "\n 2nd Q <=> Down Yardline Play\n ----- --- ---- -------- --------------------\n"
              " 15:00 HAR 1-10 (HAR 20) Player1 3 yard TD run!\n"
              " 14:55 HAR 1-10 (HAR 20) Player1 kicked the extra point\n"
              "\n <><><><><><> BISON 0 / GULLS 7 <><><><><><>\n"
              "<< Bison Cornerback Test Player35 was injured on the play >>\n",
              Play_By_Play_Text());
}

// The file name joins the last two digits of the game's year and the current game's number in
// three digits: 2003 and game 7 give G-03-007.
TEST_F(PlayByPlay, WrittenToTheGamesFileInTheOutputFolder) {
    auto folder = std::filesystem::temp_directory_path() / "brixo-pbp-test";
    std::filesystem::remove_all(folder);
    Set_Game_Folder(folder);
    GAME_RECORD& g = Hand_Set_Game();
    Set_Setting(SETTING_CURRENT_GAME, 7);
    Append_Game_Header(g);
    // Copied now because writing empties the text, and the copy is what the file is compared with.
    std::string text{Play_By_Play_Text()};
    Write_Play_By_Play(g);
    EXPECT_EQ("", Play_By_Play_Text());
    // Opens the file anew at each call, so it sees what the latest write left on disk.
    auto read = [] {
        std::ifstream in(Game_Path("Output\\G-03-007.txt"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    EXPECT_EQ(text, read());

    // The game played again: a longer file of that name holds the text alone.
    std::ofstream(Game_Path("Output\\G-03-007.txt")) << text << text << "the end of an older text";
    // The old file holds the text twice and a tail, so both appending to it and overwriting it
    // without cutting it short would fail the comparison below.
    Append_Game_Header(g);
    Write_Play_By_Play(g);
    EXPECT_EQ(text, read());

    // A file that cannot be made is skipped; the text is emptied all the same.
    Set_Game_Folder(folder / "G-03-007.txt-is-a-file" / "x");
    // A plain file now stands where the path needs a directory, so nothing can be created beneath
    // it.
    std::ofstream(folder / "G-03-007.txt-is-a-file") << "x";
    Append_Game_Header(g);
    Write_Play_By_Play(g);
    EXPECT_EQ("", Play_By_Play_Text());
    std::filesystem::remove_all(folder);
}

TEST_F(PlayByPlay, SwitchedOffBuildsNothing) {
    Set_Play_By_Play_Enabled(false);
    GAME_RECORD& g = Hand_Set_Game();
    Append_Game_Header(g);
    Append_Period_Header(g);
    Append_Injury_Line(TEST_HOME, 0);
    EXPECT_EQ("", Play_By_Play_Text());
    // The switch outlives the test and SetUp doesn't touch it, so it must be turned on again for
    // the tests that follow.
    Set_Play_By_Play_Enabled(true);
}
