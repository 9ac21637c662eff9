/*
 * Tests the games page of the news screen on a league with four scheduled games: which game the
 * page picks, what it draws at which coordinates, and what clicks on it change. The fixture
 * rebuilds league, pictures and settings before each test; the tests then change settings or game
 * records and draw into a recording context or call the page's click and hit-test functions.
 * Drawing and clicking share their state through settings, chiefly the shown slot and the top line
 * of the scoring list. Drawing also reorders the box rows inside the game record, so row numbers
 * used for clicks are those after a draw.
 */
#include "database/game_record_access.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "news/games_page.h"
#include "news/news_page.h"
#include "news_page_test.h"
#include "platform/platform.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "test_league.h"
#include "test_support.h"
#include "ui/pictures.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Build_Database_League's players: team t, slot s has the ID 28 t + s + 1
// and the position s mod 14.
int32_t Player_ID(int nTeam, int nPlayer) {
    return 28 * nTeam + nPlayer + 1;
}

// The current count is also the index of the next free entry, so the entry is filled first and the
// count raised last. Plays must be added in order of time, and a game takes at most
// MAX_SCORING_PLAYS of them.
void Add_Score(GAME_RECORD& g, int16_t elapsed, int side, int result, int32_t player1 = 0) {
    PLAY_RECORD& entry = g.scoring[Scoring_Count(g)];
    entry.elapsed = elapsed;
    entry.player1 = player1;
    entry.player2 = 0;
    Set_Play_Side(entry, side);
    Set_Play_Result(entry, result);
    Set_Scoring_Count(g, Scoring_Count(g) + 1);
}

// Only as many columns are written as the list has values; later columns keep what they held. What
// a column means depends on the player's position, as the cases of SummariesByPosition show.
void Set_Box_Row(GAME_RECORD& g, int side, int row, int32_t id, std::initializer_list<int16_t> columns) {
    g.boxIds[side][row] = id;
    int c = 0;
    for (int16_t v : columns) g.box[side][row][c++] = v;
}

class GamesPageTest : public News_Page_Test {
  protected:
    // Calls the SetUp of Game_Folders_Test by name, so an override in the direct base
    // News_Page_Test would not run here.
    void SetUp() override {
        Game_Folders_Test::SetUp();
        Build_Database_League();
        // One fixture image serves as background and as both helmets, because the tests compare
        // picture names, counts and rectangles but no pixels.
        for (const char* name : {"News/Games.jpg", "helmets/helmet1.jpg", "helmets/helmet0a.jpg"}) {
            std::filesystem::create_directories((m_DataFolder / name).parent_path());
            std::filesystem::copy_file(std::filesystem::path(BRIXO_FIXTURES) / "quadrants.jpg",
                                       m_DataFolder / name);
        }
        Init_Picture_Caches();
        Set_Setting(SETTING_SOUND, 1);
        // -1 stands for no chosen game, so the first draw has to pick one itself.
        Set_Setting(SETTING_GAMES_PAGE_SLOT, -1);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
        // The slots are chosen for their positions: slot 0 gets a quarterback's summary, slot 7 a
        // defender's and slot 12 a kicker's.
        Set_First_Name(1, 0, "Joe");
        Set_Last_Name(1, 0, "Passer");
        Set_First_Name(1, 7, "Dan");
        Set_Last_Name(1, 7, "Rusher");
        Set_First_Name(0, 12, "Kim");
        Set_Last_Name(0, 12, "Kicker");
        Rebuild_Player_Index();

        // Game 0, week 1: Boston at Albany, 7-5 in regulation.
        Make_Game(0, 1, 0, 7, 5, 0);
        GAME_RECORD& g = Game_Record(0);
        // Times are seconds since the kickoff, with quarters of 900. Second 900 still belongs to
        // the first quarter, so touchdown and try give Boston 6 + 1 = 7 points there.
        Add_Score(g, 900, VISITOR_SIDE, RESULT_TD_RUN);
        Add_Score(g, 900, VISITOR_SIDE, RESULT_EXTRA_POINT);
        Add_Score(g, 2000, HOME_SIDE, RESULT_FIELD_GOAL, Player_ID(0, 12));
        // The entry names the side that gave up the safety, while the two points go to the other
        // side. With the field goal that makes Albany's 3 + 2 = 5.
        Add_Score(g, 3000, VISITOR_SIDE, RESULT_SAFETY); // Boston tackled in its end zone
        // The page derives three of its figures from these: 125 + 250 = 375 total yards, 125 / 30
        // = 4.2 yards a rush and 20 / 30 = 67% completions.
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_RUSHES, 30);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_RUSHING_YARDS, 125);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_PASS_ATTEMPTS, 30);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_COMPLETIONS, 20);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_PASSING_YARDS, 250);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_PENALTIES, 4);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_PENALTY_YARDS, 35);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_THIRD_DOWN_ATTEMPTS, 12);
        Set_Game_Team_Stat(g, VISITOR_SIDE, TGS_THIRD_DOWN_CONVERSIONS, 5);
        // A quarterback's columns are attempts, completions, yards, touchdowns and interceptions.
        Set_Box_Row(g, VISITOR_SIDE, 0, Player_ID(1, 0), {30, 20, 250, 2, 1});
        Set_Box_Row(g, VISITOR_SIDE, 1, 99999, {40, 300, 0, 0, 3}); // a player who has left the league
        // Sacks are kept in halves, so the 3 in the first column is shown as 1.5. This row starts
        // below the departed player's and must move up when the page sorts.
        Set_Box_Row(g, VISITOR_SIDE, 2, Player_ID(1, 7), {3, 1, 0, 0, 0});
        // A kicker's first two columns are for the tries and the next two for the field goals,
        // with attempts before goals: 2 and 1 read "1/2 FG".
        Set_Box_Row(g, HOME_SIDE, 0, Player_ID(0, 12), {1, 1, 2, 1, 0});

        // Game 1, week 1: Denver at Chicago; game 2, week 2: Albany at Boston
        // after two overtimes; game 3, week 2: Chicago at Denver.
        Make_Game(1, 3, 2, 3, 0, 0);
        // The last argument is the week counted from 0, so 1 means week 2.
        Make_Game(2, 0, 1, 16, 13, 1);
        // Regulation ends at 3600 and the first overtime at 4500, so 4700 lies in the second. Only
        // the overtime scores are entered: 16 - 6 and 13 - 3 leave 10 points for each side that
        // the scoring list does not explain.
        Set_Game_Elapsed_Seconds(Game_Record(2), 4700);
        Add_Score(Game_Record(2), 4000, HOME_SIDE, RESULT_FIELD_GOAL);
        Add_Score(Game_Record(2), 4700, VISITOR_SIDE, RESULT_TD_PASS);
        Make_Game(3, 2, 3, 10, 0, 1);
        Set_Game_In_Play(true);
    }

    static Recording_Context Draw() { return Draw_Page(PAGE_GAMES); }
    // Finds the first text drawn into exactly this rectangle; a box that differs by one pixel
    // gives null. The pointer refers into the context's call list, so the context must outlive it.
    static const DRAW_CALL* Text_At(const Recording_Context& dc, const Rect& box) {
        for (const DRAW_CALL& c : dc.calls)
            if (c.kind == DRAW_TEXT && c.rect == box) return &c;
        return nullptr;
    }
    // The "(none)" separates a box where nothing was drawn from one where an empty text was drawn.
    static std::string Text_In(const Recording_Context& dc, const Rect& box) {
        const DRAW_CALL* pCall = Text_At(dc, box);
        return pCall ? pCall->text : "(none)";
    }
    // Returns the text of one line of a game's scoring list; the kind of line, which decides its
    // colour, goes to pColour if the caller wants it.
    static std::string List_Line(int nGame, int32_t index, int* pColour = nullptr) {
        char text[512];
        const int colour = Scoring_List_Line(Game_Record(nGame), index, text, sizeof text);
        if (pColour) *pColour = colour;
        return text;
    }
};

TEST_F(GamesPageTest, WithoutAPlayedGameOnlyTheMessageIsDrawn) {
    // A game with no elapsed time counts as not yet played, so this empties the season without
    // removing the schedule.
    for (int slot = 0; slot < 4; ++slot) Set_Game_Elapsed_Seconds(Game_Record(slot), 0);
    const Recording_Context dc = Draw();
    const std::vector<DRAW_CALL> texts = dc.Calls_Of(DRAW_TEXT);
    ASSERT_EQ(texts.size(), 2u);
    const char* MESSAGE = "No games have been played this season.  To simulate games, use the Play menu.";
    EXPECT_EQ(texts[0].text, MESSAGE);
    // The message is drawn twice: first in black, shifted by 2 pixels to the right and down as a
    // shadow, then in yellow at its real place. The order matters, since the second text has to
    // cover the first.
    EXPECT_EQ(texts[0].rect, (Rect{17, 182, 387, 272}));
    EXPECT_EQ(texts[0].colour, BLACK);
    EXPECT_EQ(texts[1].rect, (Rect{15, 180, 385, 270}));
    EXPECT_EQ(texts[1].colour, (Colour{255, 255, 128}));
    EXPECT_EQ(dc.Calls_Of(DRAW_PICTURE).size(), 1u) << "the background only";
    // With nothing to show, the setting stays at "none", and the spots of the page are dead, even
    // at a point that is live once a game is shown.
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), -1);
    EXPECT_EQ(Games_Page_Spot_At(30, 15), -1);
    EXPECT_FALSE(Games_Page_Click(SPOT_NEXT_GAME));
}

TEST_F(GamesPageTest, TheActiveTeamsLastGameIsChosen) {
    struct CASE {
        int32_t setting19;
        int32_t activeTeam;
        int32_t shown;
    };
    const CASE CASES[] = {
        {-1, 0, 2},       // Albany's last game
        {-1, 2, 3},       // Chicago's
        {-1, NO_TEAM, 3}, // no human team: the last game of all
        {1, 0, 1},        // a game chosen stays
        {17, 0, 2},       // a slot emptied by a new season counts as none
        {-5, 0, 2},
    };
    for (const CASE& c : CASES) {
        Set_Setting(SETTING_GAMES_PAGE_SLOT, c.setting19);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, c.activeTeam);
        // Any value other than 0 would do here; it shows whether the draw resets the scroll
        // position.
        Set_Setting(SETTING_SCORING_LIST_TOP, 3);
        Draw();
        // Drawing writes the game it picked back to the setting, so later clicks start from the
        // game on view.
        EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), c.shown) << c.setting19 << " " << c.activeTeam;
        // The scroll position survives only where the chosen game was kept, which is the case {1,
        // 0, 1}. A newly picked game starts at the top of its list.
        EXPECT_EQ(Get_Setting(SETTING_SCORING_LIST_TOP), c.setting19 == c.shown ? 3 : 0);
    }
}

TEST_F(GamesPageTest, TheBoxScoreLiesAtItsPageCoordinates) {
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    const Recording_Context dc = Draw();
    const std::vector<DRAW_CALL> pictures = dc.Calls_Of(DRAW_PICTURE);
    // The background comes first, then the visitor's helmet on the left and the home team's on the
    // right. The tests below index this list, hence the ASSERT.
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_EQ(pictures[0].text, "News\\Games.jpg");
    EXPECT_EQ(pictures[1].text, "helmets\\helmet1.jpg");
    EXPECT_EQ(pictures[1].rect, (Rect{404, 21, 499, 107}));
    EXPECT_EQ(pictures[2].text, "helmets\\helmet0a.jpg");
    EXPECT_EQ(pictures[2].rect, (Rect{522, 21, 617, 107}));

    EXPECT_EQ(Text_In(dc, {4, 11, 57, 23}), "< Game");
    EXPECT_EQ(Text_In(dc, {322, 27, 376, 39}), "Week >");
    EXPECT_EQ(Text_In(dc, {287, 50, 322, 64}), "OT");
    EXPECT_EQ(Text_In(dc, {465, 253, 557, 268}), "3rd Down");
    // The record holds week 0 for this game; the title adds 1.
    EXPECT_EQ(Text_In(dc, {60, 9, 320, 42}), "Week 1");
    EXPECT_EQ(Text_At(dc, {60, 9, 320, 42})->colour, WHITE);

    // The teams' headings in black, the line score in the sides' colours.
    EXPECT_EQ(Text_In(dc, {10, 274, 325, 296}), "Boston Bears");
    EXPECT_EQ(Text_In(dc, {325, 274, 640, 296}), "Albany Anchors");
    EXPECT_EQ(Text_At(dc, {325, 274, 640, 296})->colour, BLACK);
    EXPECT_EQ(Text_In(dc, {409, 91, 512, 111}), "Bears");
    EXPECT_EQ(Text_In(dc, {512, 91, 615, 111}), "Anchors");
    // The four quarters and one column for overtime, which shows dashes because the game ended in
    // regulation.
    const char* VISITOR_LINE[] = {"7", "0", "0", "0", "--"};
    const char* HOME_LINE[] = {"0", "0", "3", "2", "--"};
    // The columns are 35 pixels wide and start at 148: the third quarter, j = 2, runs from 218 to
    // 253.
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Text_In(dc, {148 + 35 * j, 69, 183 + 35 * j, 93}), VISITOR_LINE[j]) << j;
        EXPECT_EQ(Text_In(dc, {148 + 35 * j, 93, 183 + 35 * j, 117}), HOME_LINE[j]) << j;
    }
    EXPECT_EQ(Text_In(dc, {17, 69, 150, 93}), "Bears");
    EXPECT_EQ(Text_At(dc, {17, 69, 150, 93})->colour, HIGHLIGHT_YELLOW);
    // The total does not continue the steps of 35, which would put it at 323; its column starts 5
    // pixels further right.
    EXPECT_EQ(Text_In(dc, {328, 93, 363, 117}), "5");
    EXPECT_EQ(Text_At(dc, {328, 93, 363, 117})->colour, WHITE);

    // The visitor's team statistics.
    const char* STATS[] = {"125", "250", "375", "4.2", "67%", "0", "0", "0", "4 - 35", "5 / 12"};
    // Ten rows of 15 pixels from 118 down: the last, i = 9, starts at 253, level with the "3rd
    // Down" label checked above.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Text_In(dc, {398, 118 + 15 * i, 478, 133 + 15 * i}), STATS[i]) << i;
    // Row 4 (118 + 15 * 4 = 178) is the completion percentage. The home team has no attempts to
    // divide by, and the page shows 0%.
    EXPECT_EQ(Text_In(dc, {546, 178, 626, 193}), "0%") << "no passes";

    // Six lines of the scoring list from setting 20.
    EXPECT_EQ(Text_In(dc, {15, 180, 393, 195}), "--- FIRST QUARTER ---");
    EXPECT_EQ(Text_At(dc, {15, 180, 393, 195})->colour, LIST_HEADING_RED);
    EXPECT_EQ(Text_At(dc, {15, 195, 393, 210})->colour, HIGHLIGHT_YELLOW);
    // The fifth line, 180 + 15 * 4 = 240. The second quarter had no score but still takes a line
    // for its heading, which pushes the third quarter down to here.
    EXPECT_EQ(Text_In(dc, {15, 240, 393, 255}), "--- THIRD QUARTER ---");
    EXPECT_EQ(Text_At(dc, {15, 255, 393, 270})->colour, WHITE);

    // The box scores: the departed player's row was sorted out of sight.
    EXPECT_EQ(Text_In(dc, {10, 300, 140, 316}), "Joe Passer");
    EXPECT_EQ(Text_In(dc, {140, 300, 315, 316}), "20-30  250 Yards  2 TD  1 Int");
    EXPECT_EQ(Text_In(dc, {10, 316, 140, 332}), "Dan Rusher");
    EXPECT_EQ(Text_In(dc, {140, 316, 315, 332}), "1.5 Sacks 1 Int ");
    EXPECT_EQ(Text_In(dc, {10, 332, 140, 348}), "(none)");
    // The sort happens in the game record itself: the departed player's ID has moved from row 1 to
    // row 2, behind the players who can still be found.
    EXPECT_EQ(Game_Record(0).boxIds[VISITOR_SIDE][2], 99999);
    EXPECT_EQ(Text_In(dc, {325, 300, 455, 316}), "Kim Kicker");
    EXPECT_EQ(Text_In(dc, {455, 300, 630, 316}), "1/2 FG, 1/1 PAT");
    // An ID without a player is an ordinary case for the page and leaves nothing in the log.
    EXPECT_EQ(Read_Log(), "");
}

TEST_F(GamesPageTest, TitlesOfPlayoffWeeks) {
    // Only the week number changes between the two draws, so the titles depend on it alone. The
    // slot is set explicitly, which keeps the same game on view.
    Game_Record(0).week = 19; // "Conference"
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    EXPECT_EQ(Text_In(Draw(), {60, 9, 320, 42}), "NFC Playoff");
    Game_Record(0).week = 18;
    EXPECT_EQ(Text_In(Draw(), {60, 9, 320, 42}), "Division Game");
}

TEST_F(GamesPageTest, TheScoringListHasAHeadingForEachPeriod) {
    int colour = -1;
    // Four headings and four plays make eight lines. The entries left blank here are plays, which
    // are checked one by one further down.
    const std::vector<std::string> REGULATION = {
        "--- FIRST QUARTER ---",  "", "", "--- SECOND QUARTER ---", "--- THIRD QUARTER ---", "",
        "--- FOURTH QUARTER ---", "",
    };
    ASSERT_EQ(Scoring_List_Length(Game_Record(0)), 8);
    for (int32_t i = 0; i < 8; ++i) {
        const std::string line = List_Line(0, i, &colour);
        if (!REGULATION[static_cast<std::size_t>(i)].empty()) {
            EXPECT_EQ(line, REGULATION[static_cast<std::size_t>(i)]);
            EXPECT_EQ(colour, LINE_HEADING);
        }
    }
    // A score at the end of the first quarter reads 0:00; a try is indented.
    EXPECT_EQ(List_Line(0, 1, &colour).substr(0, 6), " 0:00 ");
    EXPECT_EQ(colour, LINE_VISITOR);
    // The try has the same time as its touchdown but one more space after it, so its text starts
    // at column 7 instead of 6.
    EXPECT_EQ(List_Line(0, 2).substr(0, 7), " 0:00  ");
    EXPECT_NE(List_Line(0, 2)[7], ' ');
    // The clock counts down within the quarter: the third ends at 2700, and 2700 - 2000 = 700
    // seconds is 11:40.
    EXPECT_EQ(List_Line(0, 5, &colour).substr(0, 6), "11:40 ");
    EXPECT_EQ(colour, LINE_HOME);
    EXPECT_NE(List_Line(0, 5).find("Kicker kicks"), std::string::npos);
    List_Line(0, 7, &colour);
    EXPECT_EQ(colour, LINE_HOME) << "a safety in the colour of the team that scored it";
    // Index 8 is one past the last line. Indexes outside the list, negative ones too, give an
    // empty line, so the page can ask for six lines of a shorter list.
    EXPECT_EQ(List_Line(0, 8, &colour), "");
    EXPECT_EQ(colour, LINE_HEADING);
    EXPECT_EQ(List_Line(0, -1), "");

    // Two overtimes: the headings after the fourth quarter, all overtime points in one column.
    EXPECT_EQ(Scoring_List_Length(Game_Record(2)), 8);
    EXPECT_EQ(List_Line(2, 4), "--- OVERTIME ---");
    EXPECT_EQ(List_Line(2, 6), "--- DOUBLE OVERTIME ---");
    EXPECT_EQ(Period_Points(Game_Record(2), 4, VISITOR_SIDE), 6);
    EXPECT_EQ(Period_Points(Game_Record(2), 4, HOME_SIDE), 3);
    EXPECT_EQ(Period_Points(Game_Record(2), 3, HOME_SIDE), 0);
    Set_Game_Elapsed_Seconds(Game_Record(2), 7000); // eight periods
    // 7000 seconds reach into the fourth overtime, since 3600 + 3 * 900 = 6300. From the third
    // overtime on the heading stays the same, so it appears twice.
    EXPECT_EQ(List_Line(2, 8), "--- TRIPLE OVERTIME ---");
    EXPECT_EQ(List_Line(2, 9), "--- TRIPLE OVERTIME ---");
}

TEST_F(GamesPageTest, PointsOfTheLineScore) {
    GAME_RECORD& g = Game_Record(1);
    const int RESULTS[] = {RESULT_TD_PASS,           RESULT_INTERCEPTION_TD,   RESULT_TD_RUN,
                           RESULT_FUMBLE_TD,         RESULT_PUNT_RETURN_TD,    RESULT_KICKOFF_RETURN_TD,
                           RESULT_FIELD_GOAL,        RESULT_EXTRA_POINT,       RESULT_CONVERSION_GOOD,
                           RESULT_FIELD_GOAL_MISSED, RESULT_CONVERSION_FAILED, RESULT_EXTRA_POINT_MISSED};
    // Six kinds of touchdown at 6 points, a field goal, an extra point and a conversion; the three
    // failed attempts at the end add nothing.
    for (int result : RESULTS) Add_Score(g, 100, HOME_SIDE, result);
    Add_Score(g, 100, HOME_SIDE, RESULT_SAFETY);
    EXPECT_EQ(Period_Points(g, 0, HOME_SIDE), 6 * 6 + 3 + 1 + 2);
    EXPECT_EQ(Period_Points(g, 0, VISITOR_SIDE), 2);
    // A score after regulation counts in the fourth quarter of a game that ended there.
    Add_Score(g, 3600, VISITOR_SIDE, RESULT_FIELD_GOAL);
    EXPECT_EQ(Period_Points(g, 3, VISITOR_SIDE), 3);
    // The overtime column stays empty, because second 3600 closes the fourth quarter as 900 closes
    // the first.
    EXPECT_EQ(Period_Points(g, 4, VISITOR_SIDE), 0);

    // More than 32 scoring plays: only the first 32 were recorded, and a
    // count beyond the list is read as the list.
    GAME_RECORD& full = Game_Record(3);
    for (int i = 0; i < MAX_SCORING_PLAYS; ++i) Add_Score(full, 200, VISITOR_SIDE, RESULT_FIELD_GOAL);
    // The final score stands for 40 field goals while the list holds 32. The line score adds up
    // recorded plays, so it reaches 32 * 3 = 96 and not 120.
    Set_Game_Score(full, VISITOR_SIDE, 3 * 40);
    int32_t sum = 0;
    for (int j = 0; j < 5; ++j) sum += Period_Points(full, j, VISITOR_SIDE);
    EXPECT_EQ(sum, 96);
    // The count now exceeds the array. Both the length and the points must limit it, or they would
    // read past the last entry.
    Set_Scoring_Count(full, 200);
    EXPECT_EQ(Scoring_List_Length(full), 4 + MAX_SCORING_PLAYS);
    EXPECT_EQ(Period_Points(full, 0, VISITOR_SIDE), 96);
}

TEST_F(GamesPageTest, SummariesByPosition) {
    struct CASE {
        int position;
        std::initializer_list<int16_t> columns;
        const char* text;
    };
    // A back with catches gets one sum, 95 + 22 = 117; without catches his rushes are listed.
    // Defenders have sacks in halves, then interceptions, with touchdowns in the last column, and
    // parts that are 0 are left out. Each defender's part ends in a space, which the comparison
    // includes.
    const CASE CASES[] = {
        {POS_QB, {31, 19, 212, 1, 2}, "19-31  212 Yards  1 TD  2 Int"},
        {POS_RB, {20, 95, 3, 22, 1}, "117 Total Yards, 1 TD"},
        {POS_RB, {20, 95, 3, 22, 0}, "117 Total Yards"},
        {POS_RB, {20, 95, 0, 0, 2}, "20 Rushes  95 Yards, 2 TD"},
        {POS_TE, {1, -2, 0, 0, 0}, "1 Rushes  -2 Yards"},
        {POS_WR, {0, 0, 6, 88, 1}, "6 Rec.  88 Yards  1 TD"},
        {POS_WR, {0, 0, 6, 88, 0}, "6 Rec.  88 Yards"},
        {POS_WR, {0, 0, 0, 0, 1}, "1 TD"},
        {POS_DE, {3, 1, 0, 0, 0}, "1.5 Sacks 1 Int "},
        {POS_LB, {4, 0, 0, 0, 1}, "2.0 Sacks 1 TD "},
        {POS_CB, {0, 2, 0, 0, 0}, "2 Int "},
        {POS_S, {0, 0, 0, 0, 0}, ""},
        {POS_K, {3, 3, 4, 2, 0}, "2/4 FG, 3/3 PAT"},
        {POS_G, {5, 5, 5, 5, 5}, ""},
        {POS_P, {5, 5, 5, 5, 5}, ""},
    };
    GAME_RECORD& g = Game_Record(1);
    char text[PAGE_TEXT_SIZE];
    for (const CASE& c : CASES) {
        Set_Box_Row(g, HOME_SIDE, 5, 1, c.columns);
        // The position is passed in and not looked up from the row's ID, so one row can serve all
        // cases.
        Box_Score_Summary(g, HOME_SIDE, 5, c.position, text, sizeof text);
        EXPECT_STREQ(text, c.text) << c.position;
    }
}

TEST_F(GamesPageTest, SteppingThroughTheGames) {
    // Denver plays in game 1 in week 1 and in game 3 in week 2; steps by week follow this team.
    Set_Setting(SETTING_SHOWN_TEAM, 3);
    struct CASE {
        int32_t from;
        int spot;
        int32_t to;
    };
    // Steps by game move one slot, steps by week go to the shown team's game of that week. At
    // either end of the season the game stays as it is.
    const CASE CASES[] = {
        {0, SPOT_PREVIOUS_GAME, 0}, {0, SPOT_NEXT_GAME, 1},     {3, SPOT_NEXT_GAME, 3},
        {2, SPOT_PREVIOUS_GAME, 1}, {0, SPOT_NEXT_WEEK, 3}, // Denver's game of week 2
        {3, SPOT_NEXT_WEEK, 3},     {2, SPOT_PREVIOUS_WEEK, 1}, {1, SPOT_PREVIOUS_WEEK, 1},
    };
    for (const CASE& c : CASES) {
        Set_Setting(SETTING_GAMES_PAGE_SLOT, c.from);
        Set_Setting(SETTING_SCORING_LIST_TOP, 2);
        EXPECT_TRUE(Games_Page_Click(c.spot));
        EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), c.to) << c.from << " " << c.spot;
        // The list returns to its top on each of these clicks, even where the game did not change.
        EXPECT_EQ(Get_Setting(SETTING_SCORING_LIST_TOP), 0);
    }
    // Without a game of the shown team the week's first game, and slot 0
    // when no played game has the week.
    Set_Setting(SETTING_SHOWN_TEAM, 5);
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    Games_Page_Click(SPOT_NEXT_WEEK);
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 2);
    // The week before this one now has no game at all, which is the fallback to slot 0.
    Game_Record(0).week = 7;
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    Games_Page_Click(SPOT_PREVIOUS_WEEK);
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 0);
    // Eight clicks in the loop and two after it: each plays a sound, whether or not it moved to
    // another game.
    EXPECT_EQ(Test_Platform().soundsPlayed.size(), 10u);
}

TEST_F(GamesPageTest, ScrollingStopsAtTheListsEnds) {
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0); // eight lines: two scroll steps
    // Six of the eight lines are visible, so the top can be at most 8 - 6 = 2 and the third click
    // changes nothing.
    const int32_t DOWN[] = {1, 2, 2};
    for (int32_t expected : DOWN) {
        Games_Page_Click(SPOT_SCROLL_DOWN);
        EXPECT_EQ(Get_Setting(SETTING_SCORING_LIST_TOP), expected);
    }
    const Recording_Context dc = Draw();
    EXPECT_EQ(Text_In(dc, {15, 180, 393, 195}), List_Line(0, 2)) << "lines 2..7";
    EXPECT_EQ(Text_In(dc, {15, 255, 393, 270}), List_Line(0, 7));
    const int32_t UP[] = {1, 0, 0};
    for (int32_t expected : UP) {
        Games_Page_Click(SPOT_SCROLL_UP);
        EXPECT_EQ(Get_Setting(SETTING_SCORING_LIST_TOP), expected);
    }
    // This game has no scores, only the four quarters' headings, which fit into the six visible
    // rows.
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 1); // four lines: no scrolling
    Games_Page_Click(SPOT_SCROLL_DOWN);
    EXPECT_EQ(Get_Setting(SETTING_SCORING_LIST_TOP), 0);
}

// The play-by-play is shown in the game's own text window, whatever the
// desktop offers; a file that cannot be read is named in the message.
TEST_F(GamesPageTest, PlayByPlayFileIsShownOrReportedMissing) {
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 2);
    char name[32];
    // The name is built from the last two digits of the season's year and the game's slot in three
    // digits.
    std::snprintf(name, sizeof name, "Output\\G-%02d-002.txt", Get_Season_Year() % 100);
    ASSERT_EQ(Games_Page_Spot_At(300, 160), SPOT_PLAY_BY_PLAY);
    // The click counts as handled even though the file is missing and only a message appears.
    EXPECT_TRUE(Games_Page_Click_At(300, 160));
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Error");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Can't find Play-By-Play file \"" + Game_Path(name).string() +
                  "\". Make sure there is a directory labeled 'Output' in your Football Brixo directory "
                  "before simulating any more games.");
    EXPECT_TRUE(Test_Platform().textWindows.empty());

    std::filesystem::create_directories(Game_Path(name).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the click reads it.
    std::ofstream(Game_Path(name)) << "Week 2: Anchors at Bears\n 15:00 KICK\n";
    Test_Platform().bDesktopOpens = false; // a desktop without a text viewer
    EXPECT_TRUE(Games_Page_Click(SPOT_PLAY_BY_PLAY));
    ASSERT_EQ(Test_Platform().textWindows.size(), 1u);
    EXPECT_EQ(Test_Platform().textWindows[0].title, "Play By Play");
    EXPECT_EQ(Test_Platform().textWindows[0].text, "Week 2: Anchors at Bears\n 15:00 KICK\n");
    EXPECT_EQ(Test_Platform().textWindows[0].nFont, 7) << "the fixed-pitch font of its columns";
    EXPECT_TRUE(Test_Platform().openedTargets.empty());
    // Still the one message from the first click, so the second attempt reported no error.
    EXPECT_EQ(Test_Platform().messages.size(), 1u);
}

TEST_F(GamesPageTest, TeamsOpenTheirCalendarAndPlayersTheirReport) {
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    Draw();
    struct CASE {
        int32_t x, y;
        int team;
    };
    // Each team can be clicked in two places: its nickname above the statistics and its heading
    // above the box score.
    const CASE CASES[] = {{450, 100, 1}, {560, 100, 0}, {20, 280, 1}, {600, 280, 0}};
    for (const CASE& c : CASES) {
        // The previous click has switched to the calendar, so the page is set back for each case.
        Set_Setting(SETTING_NEWS_PAGE, PAGE_GAMES);
        EXPECT_EQ(Games_Page_Cursor(c.x, c.y), CURSOR_131);
        EXPECT_TRUE(Games_Page_Click_At(c.x, c.y));
        EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), c.team);
        EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_CALENDAR);
    }
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), NO_TEAM) << "computer teams";
    // Showing a team makes it the active one only if a human controls it.
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Games_Page_Click(SPOT_HOME_NICKNAME);
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 0);

    // Box rows: live only where a player is drawn.
    EXPECT_EQ(Box_Row_At(100, 320), 1);
    // Rows are numbered through both sides: 0 to 7 for the visitor, then 8 to 15 for the home
    // team.
    EXPECT_EQ(Box_Row_At(400, 305), 8);
    EXPECT_EQ(Box_Row_At(100, 340), -1) << "the departed player's row";
    EXPECT_EQ(Box_Row_At(400, 321), -1);
    EXPECT_EQ(Box_Row_At(100, 300 + 16 * 8), -1);
    EXPECT_EQ(Games_Page_Cursor(100, 340), CURSOR_ARROW);
    EXPECT_EQ(Games_Page_Cursor(30, 15), CURSOR_132);
    EXPECT_FALSE(Box_Row_Click(2));
    EXPECT_TRUE(Games_Page_Click_At(100, 320));
    // Row 1 after sorting is Dan Rusher, slot 7 of team 1. Without the sort it would be the
    // departed player's row.
    EXPECT_EQ(Get_Setting(SETTING_VIEW_TEAM), 1);
    EXPECT_EQ(Get_Setting(SETTING_VIEW_SLOT), 7);
}

TEST_F(GamesPageTest, TheMainWindowPassesTheMouseToThePage) {
    Create_Fame_File_If_Missing();
    ASSERT_TRUE(Create_Game_Window());
    Set_Setting(SETTING_GAMES_PAGE_SLOT, 0);
    Show_Page(PAGE_GAMES);
    // Unlike the tests above, this goes through the platform's mouse events, so it also covers the
    // window's routing to the page on view.
    Test_Platform().Mouse(MOUSE_MOVE, 340, 15);
    EXPECT_EQ(Test_Platform().cursor, CURSOR_132);
    Test_Platform().Mouse(MOUSE_LEFT_CLICK, 340, 15);
    EXPECT_EQ(Get_Setting(SETTING_GAMES_PAGE_SLOT), 1);
    // The click moved on to game 1, which has no box rows, so nothing is live at this point.
    Test_Platform().Mouse(MOUSE_MOVE, 100, 340);
    EXPECT_EQ(Test_Platform().cursor, CURSOR_ARROW);
}

} // namespace
