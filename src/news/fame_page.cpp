/*
 * Shows the hall of fame list of one difficulty level, with buttons to change the level and, on
 * the level being played, the career so far of the user's best team. File entries and the running
 * career are both turned into a FAME_ROW of finished texts, so Draw_Row can set them in the same
 * columns. The file is read again at each draw; between draws the page keeps its chosen level in a
 * setting, which a click on a button writes before asking for a redraw.
 */
#include "news/fame_page.h"

#include "base/arithmetic.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "game/fame_file.h"
#include "game/manager_retirement.h"
#include "news/news_page.h"
#include "platform/page.h"
#include "ui/back_buffer.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Brxhof.jpg";
constexpr char LEVEL_BUTTON[] = "News\\Diffbtn%d.jpg";

constexpr int ROW_FONT = 8;

constexpr int32_t BUTTON_LEFT = 8;
constexpr int32_t BUTTON_STEP = 89;
constexpr int32_t BUTTON_TOP = 80;
constexpr int32_t BUTTON_PICTURE_WIDTH = 88;
constexpr int32_t BUTTON_HEIGHT = 22;
constexpr int32_t FIRST_ROW_TOP = 168;
constexpr int32_t ROW_STEP = 21;
constexpr int32_t ROW_HEIGHT = 18;
constexpr int32_t CAREER_TOP = 402;

constexpr Colour DEFAULT_ORANGE{255, 180, 40};
constexpr Colour WITH_HELP_GREY{127, 127, 127};

// The columns of a row: name, city, years, record, winning share, playoffs, rating.
enum FAME_COLUMN : int { FC_NAME, FC_CITY, FC_YEARS, FC_RECORD, FC_SHARE, FC_PLAYOFFS, FC_RATING, FC_COUNT };
struct COLUMN {
    int32_t x;
    int32_t width;
    uint32_t format;
};
// The order must match FAME_COLUMN and the list of texts in Draw_Row, which walks both with one
// index.
constexpr COLUMN COLUMNS[FC_COUNT] = {
    {10, 120, LEFT_CELL | TEXT_END_ELLIPSIS},
    {132, 161, CELL | TEXT_END_ELLIPSIS},
    {295, 90, CELL},
    {391, 90, CELL},
    {487, 45, CELL},
    {536, 45, CELL},
    {583, 45, CELL},
};

// The texts of one row; names and cities may be as long as the file allows.
struct FAME_ROW {
    char name[FAME_TEXT_SIZE];
    char city[FAME_TEXT_SIZE];
    char years[PAGE_TEXT_SIZE];
    char record[PAGE_TEXT_SIZE];
    char share[PAGE_TEXT_SIZE];
    char playoffs[PAGE_TEXT_SIZE];
    char rating[PAGE_TEXT_SIZE];
};

int32_t Shown_Level() {
    // The clamp matters because the level indexes the lists of the file and goes into the name of
    // the button picture.
    return Clamp(0, FAME_LEVELS - 1, Get_Setting(SETTING_HOF_LEVEL));
}

// The click area is 89 pixels wide and the picture 88, so neighbouring areas adjoin. Level 2 runs
// from 8 + 89 * 2 = 186 to 275.
Rect Level_Button(int32_t level) {
    const int32_t left = BUTTON_LEFT + BUTTON_STEP * level;
    return {left, BUTTON_TOP, left + BUTTON_STEP, BUTTON_TOP + BUTTON_HEIGHT};
}

// The level of the button at a point, or -1.
int32_t Level_At(int32_t x, int32_t y) {
    for (int32_t level = 0; level < FAME_LEVELS; ++level) {
        if (Level_Button(level).Contains(x, y)) return level;
    }
    return -1;
}

Colour Status_Colour(int32_t status) {
    switch (status) {
    case FAME_DEFAULT:
        return DEFAULT_ORANGE;
    case FAME_EARNED:
        return WHITE;
    default:
        return WITH_HELP_GREY;
    }
}

// The record, its winning share and the playoff record.
void Format_Results(FAME_ROW& row, int32_t wins, int32_t losses, int32_t ties, int32_t playoffWins,
                    int32_t playoffLosses) {
    if (ties != 0) {
        std::snprintf(row.record, sizeof row.record, "%d-%d-%d", wins, losses, ties);
    } else {
        std::snprintf(row.record, sizeof row.record, "%d-%d", wins, losses);
    }
    // Ties count in the record but not in the share: 12-4-1 gives 1000 * 12 / 16 = 750
    // thousandths.
    Format_Thousandths(Mul_Div(1000, wins, wins + losses), row.share, sizeof row.share);
    std::snprintf(row.playoffs, sizeof row.playoffs, "%d-%d", playoffWins, playoffLosses);
}

void Entry_Row(const FAME_ENTRY& e, FAME_ROW& row) {
    Read_Fixed_String(row.name, e.szName, sizeof e.szName);
    Read_Fixed_String(row.city, e.szCity, sizeof e.szCity);
    std::snprintf(row.years, sizeof row.years, "%d-%d", e.firstYear, e.lastYear);
    Format_Results(row, e.wins, e.losses, e.ties, e.playoffWins, e.playoffLosses);
    Format_Tenths(e.rating, row.rating, sizeof row.rating);
}

// The career so far of the user's best team: its seasons are the finished ones.
void Career_Row(FAME_ROW& row) {
    const int team = Best_Human_Team();
    char manager[TEAM_STRING_SIZE];
    Get_Team_String(manager, team, TS_MANAGER);
    std::snprintf(row.name, sizeof row.name, "%s", manager);
    Get_Team_Label(team, row.city, sizeof row.city);
    const int32_t first = Get_League_Value(LV_BASE_YEAR);
    // The running season is left out. With a base year of 2000, the text is "--" during 2000,
    // "2000" during 2001 and "2000-2003" during 2004.
    const int32_t last = Get_Season_Year() - 1;
    if (last < first) {
        std::snprintf(row.years, sizeof row.years, "--");
    } else if (last == first) {
        std::snprintf(row.years, sizeof row.years, "%d", first);
    } else {
        std::snprintf(row.years, sizeof row.years, "%d-%d", first, last);
    }
    Format_Results(row, Get_Franchise_History(team, FH_WINS), Get_Franchise_History(team, FH_LOSSES),
                   Get_Franchise_History(team, FH_TIES), Get_Franchise_History(team, FH_PLAYOFF_WINS),
                   Get_Franchise_History(team, FH_PLAYOFF_LOSSES));
    // The franchise score is in tenths, as the rating of a file entry is, so the two can be
    // compared on the page.
    Format_Tenths(Get_Franchise_History(team, FH_SCORE), row.rating, sizeof row.rating);
}

void Draw_Row(Draw_Context& dc, const FAME_ROW& row, Colour colour, int32_t top) {
    const char* texts[FC_COUNT] = {row.name,  row.city,     row.years, row.record,
                                   row.share, row.playoffs, row.rating};
    dc.Set_Text_Colour(colour);
    for (int c = 0; c < FC_COUNT; ++c) {
        const COLUMN& column = COLUMNS[c];
        Draw_Shadowed_Page_Text(dc, texts[c], {column.x, top, column.x + column.width, top + ROW_HEIGHT},
                                column.format);
    }
}

} // namespace

void Draw_Fame_Page(Draw_Context& dc) {
    // Static storage keeps the whole file off the stack. Its contents matter only within one draw,
    // as the next one reads the file anew.
    static FAME_FILE s_File;
    Read_Fame_File(s_File); // on failure every entry reads as zeros
    Draw_Page_Picture(&dc, BACKGROUND);
    const int32_t level = Shown_Level();
    char button[PAGE_TEXT_SIZE];
    std::snprintf(button, sizeof button, LEVEL_BUTTON, level);
    const Rect shown = Level_Button(level);
    // Only the shown level gets a button picture on top of the background; the other levels can
    // still be clicked through Level_At.
    Draw_Page_Picture_At(dc, button, shown.left, shown.top, BUTTON_PICTURE_WIDTH, BUTTON_HEIGHT, 0);
    dc.Select_Font(ROW_FONT);
    // One buffer serves all rows, so Entry_Row and Career_Row must each fill every field, or text
    // of the row before would show.
    FAME_ROW row;
    for (int r = 0; r < FAME_ENTRIES; ++r) {
        const FAME_ENTRY& e = s_File.lists[level][r];
        Entry_Row(e, row);
        Draw_Row(dc, row, Status_Colour(e.status), FIRST_ROW_TOP + ROW_STEP * r);
    }
    // The career is drawn only on the list of the difficulty being played, the one it can be
    // measured against.
    if (level != Get_Difficulty()) return;
    Career_Row(row);
    Draw_Row(dc, row, WHITE, CAREER_TOP);
}

bool Fame_Page_Click(int32_t x, int32_t y) {
    const int32_t level = Level_At(x, y);
    // Off the buttons nothing changes and the click is left unhandled. A click on the level
    // already shown still plays the sound and redraws.
    if (level < 0) return false;
    Play_Sound("button.wav");
    Set_Setting(SETTING_HOF_LEVEL, level);
    Redraw_Main_Window();
    return true;
}

int Fame_Page_Cursor(int32_t x, int32_t y) {
    return Level_At(x, y) >= 0 ? CURSOR_132 : CURSOR_ARROW;
}
