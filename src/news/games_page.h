// The Games page: the box score of one played game (line score, team
// statistics, scoring plays and the leading players of each team), stepped
// through game by game or week by week, with the way into the game's
// play-by-play file.
#pragma once

#include "database/game_record.h"
#include "platform/draw_context.h"

#include <cstddef>
#include <cstdint>

// The first line of the scoring list shown (its scroll position); setting 19
// (SETTING_GAMES_PAGE_SLOT) is the game shown.
inline constexpr int SETTING_SCORING_LIST_TOP = 20;

// The colours of the scoring list's lines by Scoring_List_Line's answer.
inline constexpr Colour LIST_HEADING_RED{255, 128, 128};
enum SCORING_LINE_COLOUR : int { LINE_VISITOR = 0, LINE_HOME = 1, LINE_HEADING = 2 };

// The page's hot spots (Games_Page_Click).
enum GAMES_PAGE_SPOT : int {
    SPOT_PREVIOUS_GAME = 0,
    SPOT_NEXT_GAME = 1,
    SPOT_PREVIOUS_WEEK = 2,
    SPOT_NEXT_WEEK = 3,
    SPOT_SCROLL_UP = 4,
    SPOT_SCROLL_DOWN = 5,
    SPOT_PLAY_BY_PLAY = 6,
    SPOT_VISITOR_NICKNAME = 7,
    SPOT_HOME_NICKNAME = 8,
    SPOT_VISITOR_BOX_HEADING = 9,
    SPOT_HOME_BOX_HEADING = 10,
    NUM_GAMES_PAGE_SPOTS = 11,
};
inline constexpr int NUM_BOX_PAGE_ROWS = 16; // eight rows a side

void Draw_Games_Page(Draw_Context& dc);

// The points of one side (VISITOR_SIDE, HOME_SIDE) in a line-score column:
// 0..3 the quarters, 4 all overtime.
int32_t Period_Points(const GAME_RECORD& g, int column, int side);
// The text of a line of the scoring list (period headings and the scoring
// plays under them) and its colour; a line outside the list is blank.
int Scoring_List_Line(const GAME_RECORD& g, int32_t index, char* dst, std::size_t capacity);
// The number of lines of the scoring list.
int32_t Scoring_List_Length(const GAME_RECORD& g);
// The one-line statistics summary of a box-score row for a player at a position.
void Box_Score_Summary(const GAME_RECORD& g, int side, int row, int position, char* dst,
                       std::size_t capacity);

// The live spot or box-score row at a page point, or -1; none is live while
// no game is shown.
int Games_Page_Spot_At(int32_t x, int32_t y);
int Box_Row_At(int32_t x, int32_t y);
// The actions of a spot and of a box-score row (0..15: visitor's rows, then
// the home team's); false when it is not live.
bool Games_Page_Click(int spot);
bool Box_Row_Click(int row);
// A click at a page point (true when it was on a live spot or row) and the
// cursor to show over a point.
bool Games_Page_Click_At(int32_t x, int32_t y);
int Games_Page_Cursor(int32_t x, int32_t y);
