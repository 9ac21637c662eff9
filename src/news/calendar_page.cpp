/*
 * Draws the season of the shown team, one row per week with opponent, score, result and four
 * chosen statistics, and turns a click on a played week into a jump to the games page. Drawing and
 * hit testing both take their rows from Row_Top, so the click areas move with the picture. A week
 * shows a result only when it lies before the current week and its schedule entry leads to a game
 * record holding the team; clicks and the cursor apply the same test. Schedule_Stat_Text formats
 * one statistic at a time, seen from the given team's side.
 */
#include "base/arithmetic.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "news/news_page.h"
#include "platform/page.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Calendar.jpg";

constexpr int TITLE_FONT = 3;
constexpr int LABEL_FONT = 2;
constexpr int ROW_FONT = 8;

constexpr Rect HELMET{5, 3, 95, 83};
constexpr Rect TITLE_BOX{108, 2, 440, 34};
constexpr Rect OTHER_TEAM_BOX{473, 6, 619, 27};
constexpr int32_t STAT_X[] = {370, 435, 500, 565};
constexpr int32_t STAT_WIDTH = 65;
constexpr int32_t STAT_TOP = 54;
constexpr int32_t STAT_BOTTOM = 87;
constexpr int32_t FIRST_ROW_TOP = 92;
constexpr int32_t ROW_HEIGHT = 16;
constexpr int32_t LAST_LABELLED_WEEK = 16; // later rows are the playoffs
constexpr int32_t PLAYOFF_SHIFT = 4;
constexpr int32_t ROW_LEFT = 2;
constexpr int32_t ROW_RIGHT = 638;
constexpr int32_t REGULATION_SECONDS = 3600;

// Columns of a row: week, opponent, score, result.
constexpr Rect WEEK_COLUMN{5, 0, 90, ROW_HEIGHT};
constexpr Rect OPPONENT_COLUMN{90, 0, 200, ROW_HEIGHT};
constexpr Rect SCORE_COLUMN{200, 0, 300, ROW_HEIGHT};
constexpr Rect RESULT_COLUMN{300, 0, 370, ROW_HEIGHT};

// A team that is not the home side is taken for the visitor without a check, so the game must be
// known to hold the team. Draw_Week makes sure of that through Week_Game.
int Side_Of(const GAME_RECORD& g, int nTeam) {
    return Game_Team(g, HOME_SIDE) == nTeam ? HOME_SIDE : VISITOR_SIDE;
}

// Weeks count from 0. Week 16 starts at 92 + 16 * 16 = 348 and week 17 at 92 + 16 * 17 + 4 = 368,
// which leaves a gap of 4 pixels above the playoff rows.
int32_t Row_Top(int32_t week) {
    return FIRST_ROW_TOP + ROW_HEIGHT * week + (week > LAST_LABELLED_WEEK ? PLAYOFF_SHIFT : 0);
}

// Unlike Viewed_Team, this does not rewrite a setting that names no existing team. It gives
// NO_TEAM, on which the page stops after its headings and no row reacts.
int Shown_Team() {
    const int team = Get_Setting(SETTING_SHOWN_TEAM);
    return League_Team_Number(team) && Valid_Team(team) ? team : NO_TEAM;
}

// The game record of the team's week when it holds the team, else -1.
int Week_Game(int nTeam, int32_t week) {
    if (Get_Game_Site(nTeam, week) == SITE_NONE) return -1;
    const int32_t nGame = Get_Schedule_Value(nTeam, week, SCHED_GAME_RECORD);
    if (!Game_In_Range(nGame)) return -1;
    const GAME_RECORD& g = Game_Record(nGame);
    // The index passed the range check, but it counts only if the team is on one of the two sides,
    // so an index leading to a game of two other teams gives -1.
    return Game_Team(g, VISITOR_SIDE) == nTeam || Game_Team(g, HOME_SIDE) == nTeam ? nGame : -1;
}

// The current week does not count as played, even when its game record already exists.
bool Week_Played(int nTeam, int32_t week) {
    return week < Get_Week() && Week_Game(nTeam, week) >= 0;
}

Rect In_Row(const Rect& column, int32_t top) {
    return column.Moved(0, top);
}

bool Has_Regular_Season_Game(int nTeam) {
    // The scan ends at the first playoff week, so it relies on the playoffs following the whole
    // regular season.
    for (int32_t week = 0; week < SCHEDULE_WEEKS && !Is_Playoff_Week(week); ++week) {
        if (Get_Game_Site(nTeam, week) != SITE_NONE) return true;
    }
    return false;
}

void Draw_Week_Label(Draw_Context& dc, int32_t week, Colour colour) {
    // Playoff rows get no label. The others print the week plus one, so week 0 reads "Week 1" and
    // week 16 reads "Week 17".
    if (week > LAST_LABELLED_WEEK) return;
    char text[PAGE_TEXT_SIZE];
    std::snprintf(text, sizeof text, "Week %d", week + 1);
    Draw_Coloured_Page_Text(dc, text, colour, In_Row(WEEK_COLUMN, Row_Top(week)), CELL);
}

// A regular-season week without a game for a team that has a schedule is its
// bye; other weeks without a game (the playoffs it is not in, a season not
// yet scheduled) stay blank.
void Draw_Bye(Draw_Context& dc, int nTeam, int32_t week) {
    if (Is_Playoff_Week(week) || !Has_Regular_Season_Game(nTeam)) return;
    Draw_Week_Label(dc, week, WHITE);
    Draw_Coloured_Page_Text(dc, "Bye", WHITE, In_Row(OPPONENT_COLUMN, Row_Top(week)), LEFT_CELL);
}

void Draw_Week(Draw_Context& dc, int nTeam, int32_t week) {
    if (Get_Game_Site(nTeam, week) == SITE_NONE) {
        Draw_Bye(dc, nTeam, week);
        return;
    }
    const int32_t top = Row_Top(week);
    const bool bHome = Get_Game_Site(nTeam, week) == SITE_HOME;
    const Colour colour = bHome ? WHITE : HIGHLIGHT_YELLOW;
    char text[PAGE_TEXT_SIZE];
    Draw_Week_Label(dc, week, colour);
    char nickname[PAGE_TEXT_SIZE];
    Team_Nickname(Get_Opponent(nTeam, week), nickname, sizeof nickname);
    // Both formats take just the nickname, so one argument list serves home and away games.
    std::snprintf(text, sizeof text, bHome ? "%s" : "at %s", nickname);
    Draw_Coloured_Page_Text(dc, text, colour, In_Row(OPPONENT_COLUMN, top), LEFT_CELL);
    // Rows from the current week on end here, with only the label and the opponent.
    if (week >= Get_Week()) return;
    const int nGame = Week_Game(nTeam, week);
    if (nGame < 0) return;
    const GAME_RECORD& g = Game_Record(nGame);
    const int side = Side_Of(g, nTeam);
    const int32_t own = Game_Score(g, side);
    // Taking 1 - side as the other side needs HOME_SIDE and VISITOR_SIDE to be 0 and 1.
    const int32_t opp = Game_Score(g, 1 - side);
    const int32_t home = Game_Score(g, HOME_SIDE);
    const int32_t visitor = Game_Score(g, VISITOR_SIDE);
    // The higher score is printed first, whoever won: a team that lost 17 to 24 shows "24-17", and
    // only the result column tells that it lost.
    const int32_t high = visitor > home ? visitor : home;
    const int32_t low = visitor > home ? home : visitor;
    // Overtime is read from the clock: 3600 elapsed seconds are still regulation, while 3601 add "
    // (OT)".
    std::snprintf(text, sizeof text, "%d-%d%s", high, low,
                  Game_Elapsed_Seconds(g) > REGULATION_SECONDS ? " (OT)" : "");
    Draw_Coloured_Page_Text(dc, text, colour, In_Row(SCORE_COLUMN, top), CELL);
    Draw_Coloured_Page_Text(dc,
                            own == opp  ? "T"
                            : own > opp ? "W"
                                        : "L",
                            colour, In_Row(RESULT_COLUMN, top), CELL);
    // Settings 15 to 18 hold the statistic number of each column. Draw_Calendar_Page reads the
    // same four for the headings, so a change to one loop must be made in the other.
    for (int c = 0; c < 4; ++c) {
        Schedule_Stat_Text(nGame, nTeam, Get_Setting(15 + c), text, sizeof text);
        Draw_Coloured_Page_Text(dc, text, colour, {STAT_X[c], top, STAT_X[c] + STAT_WIDTH, top + ROW_HEIGHT},
                                CELL);
    }
}

// The week of the row at a point, or -1.
int32_t Week_At(int32_t x, int32_t y) {
    if (x < ROW_LEFT || x >= ROW_RIGHT) return -1;
    for (int32_t week = 0; week < SCHEDULE_WEEKS; ++week) {
        // Testing each row in turn respects the gap above the playoffs: a y of 364 to 367 lies
        // below week 16 and above week 17 and gives -1.
        const int32_t top = Row_Top(week);
        if (y >= top && y < top + ROW_HEIGHT) return week;
    }
    return -1;
}

} // namespace

void Draw_Calendar_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    const int team = Shown_Team();
    dc.Select_Font(LABEL_FONT);
    Draw_Coloured_Page_Text(dc, "Other Team", BLACK, OTHER_TEAM_BOX, CELL);
    for (int c = 0; c < 4; ++c) {
        Draw_Heading_Label(dc, SCHEDULE_STATS, Get_Setting(15 + c),
                           {STAT_X[c], STAT_TOP, STAT_X[c] + STAT_WIDTH, STAT_BOTTOM});
    }
    if (team == NO_TEAM) return;
    Draw_Page_Picture_At(dc, Helmet_File(team, 0), HELMET.left, HELMET.top, HELMET.Width(), HELMET.Height(),
                         0);
    char nickname[PAGE_TEXT_SIZE];
    Team_Nickname(team, nickname, sizeof nickname);
    char record[TEAM_RECORD_TEXT_SIZE];
    Get_Team_Record_Text(team, record);
    // Twice the usual text size, because nickname and team record are joined here.
    char title[2 * PAGE_TEXT_SIZE];
    std::snprintf(title, sizeof title, "%s %s", nickname, record);
    dc.Select_Font(TITLE_FONT);
    Draw_Coloured_Page_Text(dc, title, HIGHLIGHT_YELLOW, TITLE_BOX, LEFT_CELL);
    // Selected once for all rows; Draw_Week and its helpers choose no font and draw with the
    // current one.
    dc.Select_Font(ROW_FONT);
    for (int32_t week = 0; week < SCHEDULE_WEEKS; ++week) Draw_Week(dc, team, week);
}

// The buffer needs room for at least one character, as it is emptied before anything is checked. A
// game out of range or an unknown statistic number leaves it empty.
void Schedule_Stat_Text(int nGame, int nTeam, int32_t stat, char* dst, std::size_t capacity) {
    dst[0] = 0;
    if (!Game_In_Range(nGame)) return;
    const GAME_RECORD& g = Game_Record(nGame);
    const int side = Side_Of(g, nTeam);
    auto own = [&](int s) { return Game_Team_Stat(g, side, s); };
    auto opp = [&](int s) { return Game_Team_Stat(g, 1 - side, s); };
    switch (stat) {
    case 0:
        std::snprintf(dst, capacity, "%d", own(TGS_RUSHING_YARDS) + own(TGS_PASSING_YARDS));
        break;
    case 1:
        std::snprintf(dst, capacity, "%d", opp(TGS_RUSHING_YARDS) + opp(TGS_PASSING_YARDS));
        break;
    // Of the numbers 2 to 5, the even ones are passing yards and the odd ones rushing yards; 2 and
    // 3 read the team itself, 4 and 5 its opponent.
    case 2:
    case 3:
        std::snprintf(dst, capacity, "%d", own(stat == 2 ? TGS_PASSING_YARDS : TGS_RUSHING_YARDS));
        break;
    case 4:
    case 5:
        std::snprintf(dst, capacity, "%d", opp(stat == 4 ? TGS_PASSING_YARDS : TGS_RUSHING_YARDS));
        break;
    case 6:
        std::snprintf(dst, capacity, "%d", own(TGS_TURNOVERS));
        break;
    case 7:
        std::snprintf(dst, capacity, "%d", opp(TGS_TURNOVERS));
        break;
    case 8:
        // Opponent's turnovers less the team's own, so a positive figure favours the team: 3
        // against 1 gives 2.
        Format_Signed(opp(TGS_TURNOVERS) - own(TGS_TURNOVERS), dst, capacity);
        break;
    case 9: {
        const int32_t seconds = own(TGS_TIME_OF_POSSESSION);
        // The sign is printed apart so that the division and remainder work on a positive number:
        // 1865 seconds give "31:05" and -65 give "-1:05".
        const int32_t magnitude = seconds < 0 ? -seconds : seconds;
        std::snprintf(dst, capacity, "%s%d:%02d", seconds < 0 ? "-" : "", magnitude / 60, magnitude % 60);
        break;
    }
    case 10:
        // Yards per play in tenths, where the opponent's sacks count as plays of this team. With
        // 325 yards on 30 rushes, 33 passes and 2 sacks, 10 * 325 / 65 gives 50 tenths. Case 11 is
        // the same with the sides swapped.
        Format_Tenths(Mul_Div(10, own(TGS_RUSHING_YARDS) + own(TGS_PASSING_YARDS),
                              own(TGS_RUSHES) + own(TGS_PASS_ATTEMPTS) + opp(TGS_SACKS)),
                      dst, capacity);
        break;
    case 11:
        Format_Tenths(Mul_Div(10, opp(TGS_RUSHING_YARDS) + opp(TGS_PASSING_YARDS),
                              opp(TGS_RUSHES) + opp(TGS_PASS_ATTEMPTS) + own(TGS_SACKS)),
                      dst, capacity);
        break;
    case 12:
        std::snprintf(dst, capacity, "%d / %d", own(TGS_THIRD_DOWN_CONVERSIONS),
                      own(TGS_THIRD_DOWN_ATTEMPTS));
        break;
    case 13:
        std::snprintf(dst, capacity, "%d / %d", own(TGS_FOURTH_DOWN_CONVERSIONS),
                      own(TGS_FOURTH_DOWN_ATTEMPTS));
        break;
    case 14:
        std::snprintf(dst, capacity, "%d", own(TGS_SACKS));
        break;
    case 15:
        std::snprintf(dst, capacity, "%d", opp(TGS_SACKS));
        break;
    default:
        break;
    }
}

bool Calendar_Page_Click(int32_t x, int32_t y) {
    const int team = Shown_Team();
    const int32_t week = Week_At(x, y);
    if (team == NO_TEAM || week < 0 || !Week_Played(team, week)) return false;
    Play_Sound("button.wav");
    // Week_Played has already found a game record for this week, so the slot stored is not -1. It
    // is stored before the page changes.
    Set_Setting(SETTING_GAMES_PAGE_SLOT, Week_Game(team, week));
    Show_Page(PAGE_GAMES);
    return true;
}

int Calendar_Page_Cursor(int32_t x, int32_t y) {
    const int team = Shown_Team();
    const int32_t week = Week_At(x, y);
    // These are the conditions of Calendar_Page_Click, so the cursor changes only where a click
    // does something.
    return team != NO_TEAM && week >= 0 && Week_Played(team, week) ? CURSOR_131 : CURSOR_ARROW;
}
