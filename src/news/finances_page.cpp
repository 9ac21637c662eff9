/*
 * Turns the stored money, franchise and roster numbers of the teams into short cell texts and
 * paints them as a table. Draw_Finances_Page and Draw_Row both read the five column settings at
 * paint time, so a heading and its cells agree through those settings and nothing is cached here.
 * Finance_Stat_Text maps a column number to its source value and format; the unit columns go on to
 * Unit_Strength and are graded against the league's average. Team_Of_League supplies the rows, and
 * a click on the toggle changes the shown league and asks for a redraw.
 */
#include "news/finances_page.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"
#include "platform/page.h"
#include "sim/formations.h"
#include "ui/back_buffer.h"
#include "ui/list_fillers.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr char BACKGROUND[] = "News\\Finance.jpg";

constexpr int TAG_FONT = 2;
constexpr int ROW_FONT = 8;

constexpr int COLUMNS = 5;
constexpr int FIRST_COLUMN_SETTING = 4;
constexpr int32_t HEADING_X[COLUMNS] = {160, 230, 300, 370, 440};
constexpr int32_t HEADING_WIDTH = 60;
constexpr int32_t HEADING_TOP = 44;
constexpr int32_t HEADING_BOTTOM = 61;
constexpr Rect TAG_BOX{527, 360, 605, 387};
constexpr Rect TOGGLE_BUTTON{517, 360, 598, 387};
// Eighteen rows of 20 from y 76 end at y 436; a league's teams past the eighteenth are not drawn.
constexpr int MAX_ROWS = 18;
constexpr int32_t FIRST_ROW_TOP = 76;
constexpr int32_t ROW_HEIGHT = 20;
constexpr int32_t CITY_LEFT = 29;
constexpr int32_t CITY_WIDTH = 131;
constexpr int32_t CELL_X[COLUMNS] = {162, 232, 302, 372, 442};
constexpr int32_t CELL_WIDTH = 58;

// Relative grades give 1100 per mille to a team at the league's average.
constexpr int32_t AVERAGE_GRADE = 1100;
// A unit's grade is never shown below "D ".
constexpr int32_t LOWEST_UNIT_GRADE = 3;

// One player of a unit: a depth (0-based) at a position, and his weight in
// percent. A weight of 0 ends the unit's list.
struct UNIT_ENTRY {
    int8_t position;
    int8_t depth;
    int8_t weight;
};
constexpr int UNIT_ENTRIES = 5;
constexpr int8_t RET = POS_RETURNER; // depth 0 the kick returner, 1 the punt returner
// Row order is the unit number, so it must match the headings from FIRST_UNIT_STAT on. The weights
// of a row add up to 100. Entries left out are zero-filled, which supplies the ending weight of 0;
// a row with five entries ends with the array.
constexpr UNIT_ENTRY UNIT_STRENGTH_TABLE[NUM_UNITS][UNIT_ENTRIES] = {
    {{POS_QB, 0, 80}, {POS_QB, 1, 15}, {POS_QB, 2, 5}},
    {{POS_RB, 0, 70}, {POS_RB, 1, 20}, {POS_RB, 2, 7}, {POS_RB, 3, 3}},
    {{POS_TE, 0, 55}, {POS_TE, 1, 25}, {POS_TE, 2, 15}, {POS_TE, 3, 5}},
    {{POS_WR, 0, 30}, {POS_WR, 1, 30}, {POS_WR, 2, 20}, {POS_WR, 3, 15}, {POS_WR, 4, 5}},
    {{POS_T, 0, 20}, {POS_G, 0, 20}, {POS_C, 0, 20}, {POS_G, 1, 20}, {POS_T, 1, 20}},
    {{POS_DE, 0, 25}, {POS_DT, 0, 20}, {POS_DT, 1, 20}, {POS_DE, 1, 25}, {POS_DT, 2, 10}},
    {{POS_LB, 0, 25}, {POS_LB, 1, 25}, {POS_LB, 2, 25}, {POS_LB, 3, 15}, {POS_LB, 4, 10}},
    {{POS_CB, 0, 40}, {POS_CB, 1, 40}, {POS_CB, 2, 10}, {POS_CB, 3, 7}, {POS_CB, 4, 3}},
    {{POS_S, 0, 40}, {POS_S, 1, 40}, {POS_S, 2, 10}, {POS_S, 3, 7}, {POS_S, 4, 3}},
    {{RET, 0, 25}, {RET, 1, 25}, {POS_TE, 2, 20}, {POS_S, 3, 15}, {POS_CB, 3, 15}},
    {{POS_K, 0, 95}, {POS_K, 1, 5}},
    {{POS_P, 0, 95}, {POS_P, 1, 5}},
};
// Par for the two returner entries, which are measured by a predicted season statistic and not by
// a player's worth.
constexpr int32_t RETURNER_BASE = 1000;

int32_t Financial(int nTeam, int index) {
    return Get_Team_Financial_Stat(nTeam, index);
}

bool Fantasy_Draft_Running() {
    return Get_League_Value(LV_FANTASY_DRAFT_STATE) != 0;
}

// Negates in unsigned arithmetic because -INT32_MIN does not fit in an int32_t; this way it gives
// 2147483648.
uint32_t Magnitude(int32_t v) {
    return v < 0 ? 0u - static_cast<uint32_t>(v) : static_cast<uint32_t>(v);
}

// Printed apart from the number so that the minus stands before the dollar sign and survives a
// whole part of 0, as in "-$0.25M".
const char* Sign(int32_t v) {
    return v < 0 ? "-" : "";
}

// Thousands of dollars as millions with one or two decimals ("$1.25M").
void Format_Thousands_In_Millions(int32_t thousands, int decimals, char* dst, std::size_t capacity) {
    // Cuts off and does not round: 1259 with two decimals gives 1 and 259 / 10 = 25, so "$1.25M".
    // The padding keeps leading zeros: 1050 gives a fraction of 5, printed as "05".
    const uint32_t m = Magnitude(thousands);
    const uint32_t fraction = (m % 1000) / (decimals == 2 ? 10 : 100);
    std::snprintf(dst, capacity, "%s$%u.%0*uM", Sign(thousands), m / 1000, decimals, fraction);
}

// The mean of a team value over the league's teams, truncated.
template <typename VALUE> int32_t League_Average(VALUE value) {
    const int teams = Count_Teams();
    // Without teams there is nothing to divide by, so the mean is given as 0.
    if (teams <= 0) return 0;
    // 64 bits wide, since the sum of many 32-bit values may not fit in 32 bits.
    int64_t sum = 0;
    for (int t = 0; t < teams; ++t) sum += value(t);
    return static_cast<int32_t>(sum / teams);
}

// The grade of a team's value against the league's average.
int32_t Relative_Grade(int32_t v, int32_t average) {
    // A value 10 percent above the average enters the grade scale at 1210, one at half the average
    // at 550.
    return Scale_Index_50(Mul_Div(AVERAGE_GRADE, v, average));
}

void Grade(int32_t index, char* dst, std::size_t capacity) {
    std::snprintf(dst, capacity, "%s", Grade_Letter(index));
}

void Money(int32_t dollars, char* dst, std::size_t capacity) {
    Format_Millions(dollars, dst, capacity);
}

void Cap_Room(int nTeam, char* dst, std::size_t capacity) {
    // The payroll is kept in thousands of dollars, so the cap is brought to thousands before the
    // two are compared. A cap below 1000 becomes 0 here and is shown as "n/a".
    const int32_t cap = Get_League_Value(LV_SALARY_CAP) / 1000;
    if (cap < 1) {
        std::snprintf(dst, capacity, "n/a");
        return;
    }
    // Back to dollars, which is what Money takes: a cap of 80000 and a payroll of 75500 leave
    // 4500, or 4500000 dollars. The product is formed in 64 bits and then clamped, so an extreme
    // difference stops at the 32-bit limit and does not wrap.
    const int64_t room = (static_cast<int64_t>(cap) - Financial(nTeam, FS_PAYROLL)) * 1000;
    Money(static_cast<int32_t>(std::clamp<int64_t>(room, INT32_MIN, INT32_MAX)), dst, capacity);
}

// Reduces the setting to 0 or 1, anything but 1 counting as league 0. The toggle relies on this
// when it computes 1 - Shown_League().
int Shown_League() {
    return Get_Setting(SETTING_SHOWN_LEAGUE) == 1 ? 1 : 0;
}

// Draws with the font the caller has selected. The city of a human-managed team is put in capitals
// to set it apart.
void Draw_Row(Draw_Context& dc, int nTeam, int32_t top) {
    const Colour colour = Team_Colour(nTeam);
    char text[PAGE_TEXT_SIZE];
    Team_City(nTeam, text, sizeof text);
    if (Is_Human_Team(nTeam)) Upper_Case(text);
    Draw_Coloured_Page_Text(dc, text, colour, {CITY_LEFT, top, CITY_LEFT + CITY_WIDTH, top + ROW_HEIGHT},
                            LEFT_CELL);
    for (int c = 0; c < COLUMNS; ++c) {
        Finance_Stat_Text(nTeam, Get_Setting(FIRST_COLUMN_SETTING + c), text, sizeof text);
        // The colour follows the finished text, not the number, so whatever begins with a minus
        // turns red, the "--" shown during a fantasy draft included.
        Draw_Coloured_Page_Text(dc, text, text[0] == '-' ? NEGATIVE_RED : colour,
                                {CELL_X[c], top, CELL_X[c] + CELL_WIDTH, top + ROW_HEIGHT}, CELL);
    }
}

} // namespace

void Draw_Finances_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    for (int c = 0; c < COLUMNS; ++c) {
        Draw_Heading_Label(dc, FINANCIAL_STAT_HEADINGS, Get_Setting(FIRST_COLUMN_SETTING + c),
                           {HEADING_X[c], HEADING_TOP, HEADING_X[c] + HEADING_WIDTH, HEADING_BOTTOM});
    }
    // Reads the raw setting, unlike Shown_League: with a value other than 0 or 1 no tag is drawn,
    // yet the rows still show league 0.
    const int32_t shown = Get_Setting(SETTING_SHOWN_LEAGUE);
    if (shown == 0 || shown == 1) {
        char tag[PAGE_TEXT_SIZE];
        League_Tag(static_cast<int>(shown), tag);
        dc.Select_Font(TAG_FONT);
        Draw_Coloured_Page_Text(dc, tag, BLACK, TAG_BOX, CELL);
    }
    // Has to come after the tag, which selects a font of its own.
    dc.Select_Font(ROW_FONT);
    const int league = Shown_League();
    for (int k = 0; k < MAX_ROWS; ++k) {
        const int team = Team_Of_League(league, k);
        if (team == NO_TEAM) break;
        Draw_Row(dc, team, FIRST_ROW_TOP + ROW_HEIGHT * k);
    }
}

void Finance_Stat_Text(int nTeam, int32_t stat, char* dst, std::size_t capacity) {
    // The order of these checks matters: no byte is written to a buffer of size 0, and from then
    // on dst is a valid empty string, which is what a bad team or an unknown column leaves behind.
    if (capacity == 0) return;
    dst[0] = 0;
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Finance_Stat_Text(<%d>,%d)", nTeam, stat);
        return;
    }
    switch (stat) {
    case 0:
        Format_Tenths(Get_Franchise_History(nTeam, FH_SCORE), dst, capacity);
        break;
    case 1:
    case 2:
    case 3: {
        // Indexed by stat - 1, so the order must stay that of columns 1 to 3.
        constexpr int KINDS[] = {FH_LEAGUE_TITLES, FH_CONFERENCE_TITLES, FH_PLAYOFF_APPEARANCES};
        std::snprintf(dst, capacity, "%d", Get_Franchise_History(nTeam, KINDS[stat - 1]));
        break;
    }
    case 4:
        Grade(Scale_Index_50(Financial(nTeam, FS_LOYALTY)), dst, capacity);
        break;
    case 5: {
        const int32_t attendance = Financial(nTeam, FS_AVERAGE_HOME_ATTENDANCE);
        if (attendance < 1) {
            std::snprintf(dst, capacity, "n/a");
        } else {
            Format_Thousands(attendance, dst, capacity);
        }
        break;
    }
    case 6: {
        const int32_t cents = Financial(nTeam, FS_TICKET_PRICE);
        // 4505 cents print as "$45.05"; the sign is taken out first so that neither part carries a
        // minus.
        std::snprintf(dst, capacity, "%s$%u.%02u", Sign(cents), Magnitude(cents) / 100,
                      Magnitude(cents) % 100);
        break;
    }
    case 7:
    case 9:
    case 10:
        // The rosters are being drafted: their averages mean nothing yet.
        if (Fantasy_Draft_Running()) {
            std::snprintf(dst, capacity, "--");
        } else if (stat == 7) {
            Format_Thousands_In_Millions(Financial(nTeam, FS_AVERAGE_SALARY), 2, dst, capacity);
        } else {
            Format_Tenths(Financial(nTeam, stat == 9 ? FS_AVERAGE_AGE_X10 : FS_AVERAGE_CONTRACT_YEARS_X10),
                          dst, capacity);
        }
        break;
    case 8:
        Format_Thousands_In_Millions(Financial(nTeam, FS_PAYROLL), 1, dst, capacity);
        break;
    case 11:
        Money(Financial(nTeam, FS_REVENUE_YEAR), dst, capacity);
        break;
    case 12:
        Money(Financial(nTeam, FS_EXPENSES_YEAR), dst, capacity);
        break;
    case 13:
        Money(Financial(nTeam, FS_PROFIT_YEAR), dst, capacity);
        break;
    case 14:
        Money(Financial(nTeam, FS_FRANCHISE_VALUE), dst, capacity);
        break;
    case 15:
        Money(Financial(nTeam, FS_CASH), dst, capacity);
        break;
    case 16:
        // Per mille, shown as a percentage with one decimal.
        Format_Tenths(Financial(nTeam, FS_LIQUIDITY), dst, capacity);
        // Appends to the text just written, within the space that is left: 125 becomes "12.5" and
        // then "12.5%".
        std::snprintf(dst + std::strlen(dst), capacity - std::strlen(dst), "%%");
        break;
    case 17:
        Cap_Room(nTeam, dst, capacity);
        break;
    case 18:
        // Graded against the league's mean, while loyalty and scouting go onto the scale as they
        // are.
        Grade(Relative_Grade(Financial(nTeam, FS_MEDICAL_QUALITY),
                             League_Average([](int t) { return Financial(t, FS_MEDICAL_QUALITY); })),
              dst, capacity);
        break;
    case 19:
        Grade(Scale_Index_50(Financial(nTeam, FS_SCOUTING_QUALITY)), dst, capacity);
        break;
    case 20:
        Format_Tenths(Financial(nTeam, FS_RATING_BONUS), dst, capacity);
        break;
    case 21:
        Money(Financial(nTeam, FS_BROADCAST_REVENUE_YEAR), dst, capacity);
        break;
    case 22:
        Money(Financial(nTeam, FS_LOCAL_BROADCAST_YEAR), dst, capacity);
        break;
    case 23:
        Money(Financial(nTeam, FS_NATIONAL_BROADCAST_YEAR), dst, capacity);
        break;
    default:
        if (stat >= FIRST_UNIT_STAT && stat < FIRST_UNIT_STAT + NUM_UNITS) {
            const int unit = static_cast<int>(stat - FIRST_UNIT_STAT);
            // Computes the unit's strength for the whole league again for this one cell, so a page
            // of unit columns repeats that work in each row.
            const int32_t average = League_Average([unit](int t) { return Unit_Strength(t, unit); });
            Grade(Max(LOWEST_UNIT_GRADE, Relative_Grade(Unit_Strength(nTeam, unit), average)), dst, capacity);
        }
        break;
    }
}

// Weighs the unit's players against par for their positions. Value equal to base gives 300 + 700 =
// 1000, and half of par gives 850. An empty depth slot adds nothing to value but still adds to
// base, so holes in the roster pull the result down, to 700 when no slot is filled.
int32_t Unit_Strength(int nTeam, int unit) {
    if (!Team_In_Range(nTeam) || unit < 0 || unit >= NUM_UNITS) {
        Log_Error("Bad argument in Unit_Strength(%d,%d)", nTeam, unit);
        return 0;
    }
    int32_t value = 0;
    int32_t base = 0;
    for (const UNIT_ENTRY& entry : UNIT_STRENGTH_TABLE[unit]) {
        if (entry.weight == 0) break;
        const int slot = Get_Team_Position(nTeam, entry.position, entry.depth, nullptr, 0);
        int32_t v = 0;
        int32_t b = RETURNER_BASE;
        if (entry.position == RET) {
            if (slot != NO_PLAYER)
                v = Get_Season_Stat(nTeam, slot, PREDICTED,
                                    entry.depth == 0 ? STAT_KICK_RETURNER : STAT_PUNT_RETURNER);
        } else {
            if (slot != NO_PLAYER) v = Get_Player_Worth(nTeam, slot);
            b = POSITION_WEIGHT[entry.position];
        }
        value += Mul_Div(v, entry.weight, 100);
        base += Mul_Div(b, entry.weight, 100);
    }
    return Mul_Div(300, value, base) + 700;
}

int Team_Of_League(int league, int k) {
    if (k < 0) return NO_TEAM;
    int found = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t) || Get_Team_League(t) != league) continue;
        // Compares before counting, so k = 0 matches the first team that passes the test above.
        if (found++ == k) return t;
    }
    return NO_TEAM;
}

// A click on the button is used up, with its sound, even when there is one league and nothing to
// switch.
bool Finances_Page_Click(int32_t x, int32_t y) {
    if (!TOGGLE_BUTTON.Contains(x, y)) return false;
    Play_Sound("button.wav");
    if (Count_Leagues() > 1) {
        Set_Setting(SETTING_SHOWN_LEAGUE, 1 - Shown_League());
        Redraw_Main_Window();
    }
    return true;
}

// Tests the same league count as the click, so the button's cursor appears just when a click would
// switch.
int Finances_Page_Cursor(int32_t x, int32_t y) {
    return TOGGLE_BUTTON.Contains(x, y) && Count_Leagues() > 1 ? CURSOR_132 : CURSOR_ARROW;
}
