// The news pages of the main window: a full-page picture with league
// information drawn over it at page coordinates (636 x 438). This holds the
// frame all pages share (the choice of page, colours, heading columns, small
// formatters) and the Standings and Calendar pages.
#pragma once

#include "base/text_format.h"
#include "database/standings_text.h"
#include "platform/dialog.h"
#include "platform/draw_context.h"
#include "ui/navigation.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

// Page colours.
inline constexpr Colour HIGHLIGHT_YELLOW{255, 249, 68};
inline constexpr Colour HUMAN_GREEN{137, 245, 190};
inline constexpr Colour COMPUTER_YELLOW{245, 245, 122};
inline constexpr Colour NEGATIVE_RED{245, 122, 122};
// A table cell's text: one line, centred or left-aligned, centred vertically.
inline constexpr uint32_t CELL = TEXT_CENTRE | TEXT_VCENTRE | TEXT_SINGLE_LINE;
inline constexpr uint32_t LEFT_CELL = TEXT_LEFT | TEXT_VCENTRE | TEXT_SINGLE_LINE;
inline constexpr Colour LEAGUE_COLOURS[] = {{117, 5, 5}, {75, 105, 151}};
// The colour of a league (0 or 1; another number gets league 0's).
Colour League_Colour(int league);
// Human-controlled teams are listed in green, the others in yellow.
Colour Team_Colour(int nTeam);

// Draws a page (its command number) at page coordinates; any number that is
// no page draws only the logo picture.
void Draw_News_Page(Draw_Context& dc, int32_t page);
void Draw_Standings_Page(Draw_Context& dc);
void Draw_Calendar_Page(Draw_Context& dc);

// A heading list: the short label over a page's column and the longer one
// on the button of its heading dialog.
struct HEADING_LABEL {
    const char* column;
    const char* button;
};
inline constexpr int NUM_STANDINGS_HEADINGS = 27;
inline constexpr int NUM_SCHEDULE_STATS = 16;
inline constexpr HEADING_LABEL STANDINGS_HEADINGS[NUM_STANDINGS_HEADINGS] = {
    {"Last 3", "Last 3 Games"},
    {"Last 5", "Last 5 Games"},
    {"Streak", "Win/Loss Streak"},
    {"Home Record", "Home Record"},
    {"Away Record", "Away Record"},
    {"Div. Record", "Division Record"},
    {"Conf. Record", "Conference Record"},
    {"Points For", "Points For"},
    {"Points Against", "Points Against"},
    {"Offense", "Offense"},
    {"Defense", "Defense"},
    {"Passing", "Passing"},
    {"Rushing", "Rushing"},
    {"Pass Defense", "Pass Defense"},
    {"Rush Defense", "Rush Defense"},
    {"Turnovers", "Turnovers"},
    {"Takeaways", "Takeaways"},
    {"+/-", "Turnover +/-"},
    {"Offense Rank", "Offense Rank"},
    {"Defense Rank", "Defense Rank"},
    {"Passing Rank", "Passing Rank"},
    {"Rushing Rank", "Rushing Rank"},
    {"Pass Def. Rank", "Pass Defense Rank"},
    {"Rush Def. Rank", "Rush Defense Rank"},
    {"Yards / Play", "Yards Per Play"},
    {"Third Down", "Third Down"},
    {"Sacks", "Sacks"},
};

inline constexpr HEADING_LABEL SCHEDULE_STATS[NUM_SCHEDULE_STATS] = {
    {"Offense", "Offense"},
    {"Defense", "Defense"},
    {"Passing", "Passing"},
    {"Rushing", "Rushing"},
    {"Pass\nDefense", "Pass Defense"},
    {"Rush\nDefense", "Rush Defense"},
    {"Turnovers", "Turnovers"},
    {"Takeaways", "Takeaways"},
    {"Turnover\n+/-", "Turnover +/-"},
    {"Possession", "Possession"},
    {"Yards/Play", "Yards / Play"},
    {"Yards/Play\nAllowed", "Yards / Play Allowed"},
    {"Third\nDown", "Third Down"},
    {"Fourth\nDown", "Fourth Down"},
    {"Sacks", "Sacks"},
    {"Sacks\nAllowed", "Sacks Allowed"},
};

// The column label of an index ("" outside the list: the column being chosen).
const char* Heading_Column_Label(std::span<const HEADING_LABEL> list, int32_t index);
// The label word-wrapped and centred in the page box ("\n" breaks the line).
void Draw_Heading_Label(Draw_Context& dc, std::span<const HEADING_LABEL> list, int32_t index,
                        const Rect& pageBox);

// Small texts of the pages. Each writes at most capacity bytes.
inline constexpr std::size_t PAGE_TEXT_SIZE = 64;
// "%cFC" with the first letter of the league's name.
void League_Tag(int league, char* dst, std::size_t capacity = PAGE_TEXT_SIZE);

// The text of a schedule statistic of a played game for one of its teams.
void Schedule_Stat_Text(int nGame, int nTeam, int32_t stat, char* dst, std::size_t capacity = PAGE_TEXT_SIZE);

// The pages' own live spots, at page coordinates: a click (true when it was
// on a spot) and the cursor to show over a point.
bool Standings_Page_Click(int32_t x, int32_t y);
int Standings_Page_Cursor(int32_t x, int32_t y);
bool Calendar_Page_Click(int32_t x, int32_t y);
int Calendar_Page_Cursor(int32_t x, int32_t y);

// The heading dialogs 143 (Standings Heading) and 163 (Schedule Stat): one
// button 1242 + index per label of the list; a press stores the index in
// the setting named by setting 44 and ends the dialog with ID_OK_BUTTON.
inline constexpr int32_t IDC_FIRST_HEADING_BUTTON = 1242;
extern const DIALOG_ENTRY STANDINGS_HEADING_DIALOG;
extern const DIALOG_ENTRY SCHEDULE_STAT_DIALOG;
