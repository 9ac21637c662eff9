/*
 * Draws the league standings page and turns mouse positions on it into actions. One setting
 * chooses the league; its divisions are stacked from top to bottom, and those without teams are
 * left out. Drawing and hit testing both take their positions from Division_Top and the same row
 * constants, so a click lands on the team drawn there. A click on the title band switches leagues
 * when there are several, and a click on a city opens that team's calendar page.
 */
#include "base/arithmetic.h"
#include "database/game_record.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "news/news_page.h"
#include "platform/page.h"
#include "ui/back_buffer.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Standing.jpg";

constexpr int TITLE_FONT = 5;
constexpr int SUBTITLE_FONT = 1;
constexpr int BAR_FONT = 2;
constexpr int ROW_FONT = 8;

constexpr Rect TITLE_BOX{38, 11, 411, 60};
constexpr Rect SWITCH_BOX{411, 40, 602, 60};
constexpr Rect TITLE_BAND{0, 13, 638, 59};
constexpr int32_t BAR_TOPS[] = {10, 58};
constexpr int32_t BAR_HEIGHT = 3;
constexpr int32_t HEADING_X[] = {301, 384, 467, 550};
constexpr int32_t HEADING_WIDTH = 83;
constexpr int32_t HEADING_TOP = 71;
constexpr int32_t HEADING_BOTTOM = 96;
constexpr int32_t FIRST_DIVISION_TOP = 96;
constexpr int32_t ROW_HEIGHT = 16;
// The rows start 19 below the division's top, so of these 22 pixels 3 stay free under the last
// row.
constexpr int32_t DIVISION_GAP = 22; // the division's bar and the space after its rows
constexpr int32_t DIVISION_BAR_WIDTH = 301;
constexpr int32_t DIVISION_BAR_HEIGHT = 18;
constexpr int32_t FIRST_ROW_OFFSET = 19;
constexpr int32_t CITY_LEFT = 12;
constexpr int32_t CITY_WIDTH = 118;
// The first column starts where the city column ends (12 + 118 = 130); Team_At uses it as the
// right edge of the clickable area.
constexpr int32_t RECORD_X[] = {130, 170, 210, 250};
constexpr int32_t RECORD_WIDTH = 40;
constexpr const char* RECORD_LABELS[] = {"W", "L", "T", "Pct."};

// Any setting but 1 counts as league 0, so the result can be multiplied to find the league's first
// division, and 1 minus it is the other league.
int Shown_League() {
    return Get_Setting(SETTING_SHOWN_LEAGUE) == 1 ? 1 : 0;
}

// The league's divisions that have teams: a division without teams takes
// no room, wherever it lies in the numbering.
bool Division_Shown(int nDivision) {
    return Count_Teams_In_Division(nDivision) > 0;
}

// The top of a division's block.
int32_t Division_Top(int league, int nDivision) {
    // Adds up the blocks of the league's shown divisions before this one. With five teams in the
    // first, the second starts at 96 + 5 * 16 + 22 = 198.
    int32_t y = FIRST_DIVISION_TOP;
    for (int d = DIVISIONS_PER_LEAGUE * league; d < nDivision; ++d) {
        if (Division_Shown(d)) y += Count_Teams_In_Division(d) * ROW_HEIGHT + DIVISION_GAP;
    }
    return y;
}

// Reads the setting itself instead of Shown_League: a value other than 0 or 1 draws no title,
// switch text or bars, while the divisions below fall back to league 0.
void Draw_Title(Draw_Context& dc) {
    const int32_t shown = Get_Setting(SETTING_SHOWN_LEAGUE);
    if (shown != 0 && shown != 1) return;
    const int league = static_cast<int>(shown);
    char tag[PAGE_TEXT_SIZE];
    League_Tag(league, tag);
    char title[PAGE_TEXT_SIZE + 32];
    // While the draft runs, the title carries the year before the current season year: (2000) when
    // that is 2001.
    if (Draft_Is_Running()) {
        std::snprintf(title, sizeof title, "%s Standings (%d)", tag, Get_Season_Year() - 1);
    } else {
        std::snprintf(title, sizeof title, "%s Standings", tag);
    }
    dc.Select_Font(TITLE_FONT);
    Draw_Shadowed_Text(dc, title, League_Colour(league), TITLE_BOX, CELL);
    // The invitation to switch is drawn in the other league's colour, and only under the condition
    // on which Standings_Page_Click really switches.
    if (Count_Leagues() > 1) {
        char other[PAGE_TEXT_SIZE];
        League_Tag(1 - league, other);
        char text[PAGE_TEXT_SIZE + 16];
        std::snprintf(text, sizeof text, "Click to see %s", other);
        dc.Select_Font(SUBTITLE_FONT);
        Draw_Coloured_Page_Text(dc, text, League_Colour(1 - league), SWITCH_BOX, CELL);
    }
    for (int32_t top : BAR_TOPS)
        Fill_Page_Rectangle(dc, {0, top, PAGE_WIDTH, top + BAR_HEIGHT}, League_Colour(league));
}

void Draw_Division(Draw_Context& dc, int league, int nDivision) {
    const int32_t top = Division_Top(league, nDivision);
    Fill_Page_Rectangle(dc, {0, top, DIVISION_BAR_WIDTH, top + DIVISION_BAR_HEIGHT}, League_Colour(league));
    // Sized from the stored name field with one byte more; sizeof does not evaluate the call.
    char name[sizeof Universe().divisionNames[0] + 1];
    Get_Division_Name(nDivision, name);
    dc.Select_Font(BAR_FONT);
    Draw_Coloured_Page_Text(dc, name, HIGHLIGHT_YELLOW,
                            {CITY_LEFT, top, RECORD_X[0], top + DIVISION_BAR_HEIGHT}, LEFT_CELL);
    for (int i = 0; i < 4; ++i) {
        Draw_Coloured_Page_Text(dc, RECORD_LABELS[i], HIGHLIGHT_YELLOW,
                                {RECORD_X[i], top, RECORD_X[i] + RECORD_WIDTH, top + DIVISION_BAR_HEIGHT},
                                CELL);
    }
    dc.Select_Font(ROW_FONT);
    for (int place = 0; place < Count_Teams_In_Division(nDivision); ++place) {
        const int team = Get_Standing_Entry(nDivision, place);
        // A skipped entry leaves its row blank, because y comes from the place and not from a
        // count of drawn rows. Team_At relies on this to match rows to places.
        if (!League_Team_Number(team) || !Valid_Team(team)) continue;
        const int32_t y = top + FIRST_ROW_OFFSET + ROW_HEIGHT * place;
        const Colour colour = Team_Colour(team);
        char text[PAGE_TEXT_SIZE];
        Team_City(team, text, sizeof text);
        // Capitals set the teams run by a human apart from the others.
        if (Is_Human_Team(team)) Upper_Case(text);
        Draw_Coloured_Page_Text(dc, text, colour, {CITY_LEFT, y, CITY_LEFT + CITY_WIDTH, y + ROW_HEIGHT},
                                LEFT_CELL);
        const int32_t record[] = {Get_Team_Wins(team), Get_Team_Losses(team), Get_Team_Ties(team)};
        for (int i = 0; i < 3; ++i) {
            std::snprintf(text, sizeof text, "%d", record[i]);
            Draw_Coloured_Page_Text(dc, text, colour,
                                    {RECORD_X[i], y, RECORD_X[i] + RECORD_WIDTH, y + ROW_HEIGHT}, CELL);
        }
        Format_Thousandths(Get_Team_Winning_Percentage(team), text, sizeof text);
        Draw_Coloured_Page_Text(dc, text, colour,
                                {RECORD_X[3], y, RECORD_X[3] + RECORD_WIDTH, y + ROW_HEIGHT}, CELL);
        // Settings 0 to 3 hold the heading chosen for each of the four right-hand columns;
        // Draw_Standings_Page labels the columns from the same settings.
        for (int c = 0; c < 4; ++c) {
            Standings_Heading_Text(team, Get_Setting(c), text, sizeof text);
            Draw_Coloured_Page_Text(dc, text, colour,
                                    {HEADING_X[c], y, HEADING_X[c] + HEADING_WIDTH, y + ROW_HEIGHT}, CELL);
        }
    }
}

// The team whose city is at the point, or NO_TEAM.
int Team_At(int32_t x, int32_t y) {
    // Only the city column reacts, x from 12 to 129; the record and heading columns do not.
    if (x < CITY_LEFT || x >= RECORD_X[0]) return NO_TEAM;
    const int league = Shown_League();
    const int first = DIVISIONS_PER_LEAGUE * league;
    for (int d = first; d < first + DIVISIONS_PER_LEAGUE; ++d) {
        if (!Division_Shown(d)) continue;
        const int32_t rows = Division_Top(league, d) + FIRST_ROW_OFFSET;
        // The test on y is needed because integer division rounds towards zero: a point 5 pixels
        // above the rows would otherwise give place 0. With rows starting at 115, y = 150 gives 35
        // / 16 = 2, the third team.
        const int32_t place = y >= rows ? (y - rows) / ROW_HEIGHT : -1;
        // A point outside this division's rows may still belong to a later one, so the search goes
        // on.
        if (place < 0 || place >= Count_Teams_In_Division(d)) continue;
        const int team = Get_Standing_Entry(d, place);
        return League_Team_Number(team) && Valid_Team(team) ? team : NO_TEAM;
    }
    return NO_TEAM;
}

} // namespace

void Draw_Standings_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    Draw_Title(dc);
    for (int c = 0; c < 4; ++c) {
        Draw_Heading_Label(dc, STANDINGS_HEADINGS, Get_Setting(c),
                           {HEADING_X[c], HEADING_TOP, HEADING_X[c] + HEADING_WIDTH, HEADING_BOTTOM});
    }
    const int league = Shown_League();
    const int first = DIVISIONS_PER_LEAGUE * league;
    for (int d = first; d < first + DIVISIONS_PER_LEAGUE; ++d) {
        if (Division_Shown(d)) Draw_Division(dc, league, d);
    }
}

// Returns true when the click was used. The title band is tested first and takes its clicks even
// with a single league, when only the sound is played.
bool Standings_Page_Click(int32_t x, int32_t y) {
    if (TITLE_BAND.Contains(x, y)) {
        Play_Sound("button.wav");
        if (Count_Leagues() > 1) {
            Set_Setting(SETTING_SHOWN_LEAGUE, 1 - Shown_League());
            Redraw_Main_Window();
        }
        return true;
    }
    const int team = Team_At(x, y);
    if (team == NO_TEAM) return false;
    Play_Sound("button.wav");
    // The team is stored before the calendar page is shown. A human team also becomes the active
    // one; a click on another team leaves the active one as it was.
    Set_Setting(SETTING_SHOWN_TEAM, team);
    if (Is_Human_Team(team)) Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, team);
    Show_Page(PAGE_CALENDAR);
    return true;
}

// Follows the same tests as the click, so a special cursor appears only where a click does
// something visible.
int Standings_Page_Cursor(int32_t x, int32_t y) {
    if (TITLE_BAND.Contains(x, y) && Count_Leagues() > 1) return CURSOR_132;
    return Team_At(x, y) != NO_TEAM ? CURSOR_131 : CURSOR_ARROW;
}
