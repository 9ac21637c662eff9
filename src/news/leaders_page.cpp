/*
 * Ranks players in four chosen headings, draws the four lists and answers clicks and cursor
 * queries on them. Drawing reads the filter, period and headings from the settings, rebuilds
 * g_Leaders by offering every slot of the ranked teams to each box, and then draws from it. Clicks
 * and the cursor do not rebuild: they look up the lists as last built, so a build has to come
 * first, and they check again that the player exists. A click on a header area only changes a
 * setting and asks for a redraw.
 */
#include "base/arithmetic.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "news/league_pages.h"
#include "news/scouting_report.h"
#include "platform/page.h"
#include "resources/dialog_numbers.h"
#include "ui/back_buffer.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <array>
#include <climits>
#include <cstdio>

namespace {

constexpr char BACKGROUND[] = "News\\Leaders.jpg";

constexpr int HEADER_FONT = 3;
constexpr int BOX_TITLE_FONT = 2;
constexpr int ROW_FONT = 8;

constexpr Rect LEAGUE_BOX{38, 11, 411, 44};
constexpr Rect PERIOD_BOX{434, 11, 595, 44};
// The header areas that cycle the league filter and the period.
constexpr Rect LEAGUE_SPOT{38, 11, 401, 48};
constexpr Rect PERIOD_SPOT{434, 11, 595, 47};
constexpr int32_t BOX_X[LEADER_BOXES] = {59, 333, 59, 333};
constexpr int32_t BOX_Y[LEADER_BOXES] = {63, 63, 250, 250};
constexpr int32_t BOX_WIDTH = 230;
constexpr int32_t BOX_TITLE_HEIGHT = 20;
constexpr int32_t ROW_HEIGHT = 16;
constexpr int32_t FIRST_ROW_TOP = 22;  // the drawn text box, below the box's corner
// One unit below FIRST_ROW_TOP, so Row_At and Draw_Box measure their rows from different tops; a
// change to the row layout has to move both.
constexpr int32_t FIRST_ROW_SPOT = 23; // the clickable row, below the box's corner
constexpr int32_t NAME_LEFT = 8;
constexpr int32_t VALUE_LEFT = 178;
constexpr int32_t VALUE_RIGHT = 223;
constexpr Colour HUMAN_LEADER{137, 255, 190};
constexpr Colour COMPUTER_LEADER{251, 252, 123};

constexpr int SETTING_FIRST_LEADER_HEADING = 9;
constexpr int SETTING_LEADER_LEAGUE = 13;
constexpr int SETTING_LEADER_PERIOD = 14;
constexpr int32_t BOTH_LEAGUES = 2;
constexpr int32_t PERIODS = 3; // this season, last season, career
// The build loop includes this number, so the free agents are offered to the lists after the teams
// numbered below them.
constexpr int LAST_RANKED_TEAM = FREE_AGENTS;

enum SHOWN_AS : int { AS_COUNT, AS_TENTHS, AS_HUNDREDTHS, AS_MONEY };
// Each group is one bit, so a rule can admit several groups at once; Leader_Value tests the bit of
// the player's own group.
constexpr int SKILL = 1 << GROUP_SKILL;
constexpr int LINE = 1 << GROUP_LINE;
constexpr int DEFENCE = 1 << GROUP_DEFENCE;
constexpr int KICKING = 1 << GROUP_KICKING;
// Zero could not serve as the mark for no minimum, because 0 is itself a statistic that a rule in
// the table uses for its minimum.
constexpr int NO_MINIMUM = -1;
constexpr int ANNUAL_COST = -1; // the selector of the heading read from the vital statistics

// How a heading ranks: the season statistic read (or the annual cost), the
// position groups ranked, the statistic that must reach a minimum to
// qualify, and how the value is shown.
struct LEADER_RULE {
    int selector;
    int groups;
    int minimumStat;
    int32_t minimum;
    SHOWN_AS shown;
};
// Row i belongs to heading i of LEADER_HEADINGS, so the two tables must be kept in the same order.
// A selector means different things for different groups: headings 0 (Passes) and 20 (Tackles)
// both read 2, and only the group mask keeps them apart. Heading 3 (Completion %) reads 101 and
// asks for 224 of statistic 2, the one that Passes shows. A row left out at the end would still
// compile, with no groups and so nobody ranked.
constexpr LEADER_RULE LEADER_RULES[NUM_LEADER_HEADINGS] = {
    {2, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {3, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {5, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {101, SKILL, 2, 224, AS_TENTHS},
    {6, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {103, SKILL, 2, 224, AS_HUNDREDTHS},
    {100, SKILL, 2, 224, AS_TENTHS},
    {110, SKILL, 0, 8, AS_COUNT},
    {117, SKILL, 14, 16, AS_TENTHS},
    {16, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {7, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {8, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {9, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {112, SKILL, 7, 118, AS_TENTHS},
    {10, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {11, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {12, SKILL, NO_MINIMUM, 0, AS_COUNT},
    {113, SKILL, 10, 48, AS_TENTHS},
    {118, SKILL | DEFENCE, 17, 16, AS_TENTHS},
    {19, SKILL | DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {2, DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {3, DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {6, DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {5, DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {140, DEFENCE, NO_MINIMUM, 0, AS_TENTHS},
    {7, DEFENCE, NO_MINIMUM, 0, AS_COUNT},
    {120, KICKING, NO_MINIMUM, 0, AS_COUNT},
    {122, KICKING, 121, 16, AS_TENTHS},
    {114, KICKING, 2, 32, AS_TENTHS},
    {ANNUAL_COST, SKILL | LINE | DEFENCE | KICKING, NO_MINIMUM, 0, AS_MONEY},
};

// The value 0 matters: Insert_Leader takes only values above 0, so a real entry displaces an empty
// one wherever it meets it.
constexpr LEADER_ENTRY EMPTY_ENTRY{NO_TEAM, NO_PLAYER, 0};
// Kept from one build to the next, because clicks and the cursor need the rows that were drawn.
// The empty marker is put in by Build_Leader_Lists, not by the definition here.
std::array<std::array<LEADER_ENTRY, LEADER_ROWS>, LEADER_BOXES> g_Leaders;

bool Heading_In_Range(int32_t heading) {
    return heading >= 0 && heading < NUM_LEADER_HEADINGS;
}

// Does no range check; callers test Heading_In_Range first, since the heading comes from a
// setting.
const LEADER_RULE& Rule(int32_t heading) {
    return LEADER_RULES[static_cast<std::size_t>(heading)];
}

int32_t Box_Heading(int box) {
    return Get_Setting(SETTING_FIRST_LEADER_HEADING + box);
}

// The team is ranked under the league filter: a league (0 or 1) ranks its
// own teams, both leagues rank every team and the free agents.
bool Team_Ranked(int nTeam, int32_t filter) {
    return filter == BOTH_LEAGUES || Get_Team_League(nTeam) == filter;
}

// Keeps the list in falling order by putting the entry before the first smaller value, moving the
// rest down and dropping the last. Equal values stay in order of arrival: 40 offered to 50, 40, 30
// goes in third, after the earlier 40. A value no greater than any in a full list changes nothing,
// and zero or negative values are never listed.
void Insert_Leader(std::array<LEADER_ENTRY, LEADER_ROWS>& list, int nTeam, int nPlayer, int32_t value) {
    if (value <= 0) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].value >= value) continue;
        // Runs from the bottom up so that each entry is copied before it is overwritten.
        for (std::size_t k = list.size() - 1; k > i; --k) list[k] = list[k - 1];
        list[i] = {nTeam, nPlayer, value};
        return;
    }
}

void Draw_Header(Draw_Context& dc) {
    char text[PAGE_TEXT_SIZE + 16] = "";
    const int32_t filter = Get_Setting(SETTING_LEADER_LEAGUE);
    if (filter == 0 || filter == 1) {
        char tag[PAGE_TEXT_SIZE];
        League_Tag(static_cast<int>(filter), tag);
        std::snprintf(text, sizeof text, "%s Leaders", tag);
    } else if (filter == BOTH_LEAGUES) {
        std::snprintf(text, sizeof text, "Both Conferences");
    }
    dc.Select_Font(HEADER_FONT);
    Draw_Coloured_Page_Text(dc, text, WHITE, LEAGUE_BOX, CELL);
    // Clears the league text, so that a period outside the three cases draws blank rather than
    // repeating it.
    text[0] = 0;
    switch (Get_Setting(SETTING_LEADER_PERIOD)) {
    case THIS_SEASON:
        std::snprintf(text, sizeof text, "%d", Get_Season_Year());
        break;
    case LAST_SEASON:
        std::snprintf(text, sizeof text, "%d", Get_Season_Year() - 1);
        break;
    case CAREER:
        std::snprintf(text, sizeof text, "Career");
        break;
    default:
        break;
    }
    Draw_Coloured_Page_Text(dc, text, WHITE, PERIOD_BOX, CELL);
}

void Draw_Box(Draw_Context& dc, int box) {
    const int32_t x = BOX_X[box];
    const int32_t y = BOX_Y[box];
    dc.Select_Font(BOX_TITLE_FONT);
    Draw_Coloured_Page_Text(dc, Heading_Column_Label(LEADER_HEADINGS, Box_Heading(box)), BLACK,
                            {x, y, x + BOX_WIDTH, y + BOX_TITLE_HEIGHT}, CELL);
    dc.Select_Font(ROW_FONT);
    for (int row = 0; row < LEADER_ROWS; ++row) {
        const LEADER_ENTRY& e = g_Leaders[static_cast<std::size_t>(box)][static_cast<std::size_t>(row)];
        // The test for NO_TEAM comes first so that Player_Exists is not asked about an empty row.
        if (e.nTeam == NO_TEAM || !Player_Exists(e.nTeam, e.nPlayer)) continue;
        const int32_t top = y + FIRST_ROW_TOP + ROW_HEIGHT * row;
        const Colour colour = Is_Human_Team(e.nTeam) ? HUMAN_LEADER : COMPUTER_LEADER;
        char name[PLAYER_NAME_SIZE];
        Get_Player_Sort_Name(e.nTeam, e.nPlayer, name);
        char abbreviation[TEXT_HELPER_SIZE];
        Team_Abbreviation(e.nTeam, abbreviation, sizeof abbreviation);
        char text[PLAYER_NAME_SIZE + TEXT_HELPER_SIZE + 4];
        std::snprintf(text, sizeof text, "%s (%s)", name, abbreviation);
        Draw_Coloured_Page_Text(dc, text, colour, {x + NAME_LEFT, top, x + VALUE_LEFT, top + ROW_HEIGHT + 1},
                                LEFT_CELL);
        // Reuses the name's buffer, which is possible only because the name has already been
        // drawn.
        Leader_Value_Text(e.value, Box_Heading(box), text, sizeof text);
        Draw_Coloured_Page_Text(dc, text, colour,
                                {x + VALUE_LEFT, top, x + VALUE_RIGHT, top + ROW_HEIGHT + 1}, CELL);
    }
}

// The box and row of a leader's row at a point; false elsewhere.
bool Row_At(int32_t x, int32_t y, int* pBox, int* pRow) {
    for (int box = 0; box < LEADER_BOXES; ++box) {
        const int32_t top = BOX_Y[box] + FIRST_ROW_SPOT;
        const Rect rows{BOX_X[box], top, BOX_X[box] + BOX_WIDTH, top + LEADER_ROWS * ROW_HEIGHT};
        // The rows of the first box start at 63 + 23 = 86, so a point at y = 120 gives (120 - 86)
        // / 16 = 2, the third row. The four areas do not overlap, so the first match is the only
        // one.
        if (!rows.Contains(x, y)) continue;
        *pBox = box;
        *pRow = (y - top) / ROW_HEIGHT;
        return true;
    }
    return false;
}

bool Row_Has_Player(int box, int row) {
    const LEADER_ENTRY e = Get_Leader_Entry(box, row);
    return e.nTeam != NO_TEAM && Player_Exists(e.nTeam, e.nPlayer);
}

// The next value of a header setting: 0, 1, 2 and round again.
void Cycle_Setting(int nSetting) {
    const int32_t v = Get_Setting(nSetting);
    Set_Setting(nSetting, v >= 0 && v < PERIODS - 1 ? v + 1 : 0);
    Redraw_Main_Window();
}

} // namespace

void Draw_Leaders_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    Draw_Header(dc);
    // Has to come before the boxes are drawn. Rebuilding on each draw is what makes a changed
    // heading, filter or period show up.
    Build_Leader_Lists();
    for (int box = 0; box < LEADER_BOXES; ++box) Draw_Box(dc, box);
}

// Empties the lists and then offers players by rising team number and slot, so among equal values
// the lower team, then the lower slot, ranks higher. Boxes set to the same heading get the same
// list.
void Build_Leader_Lists() {
    for (auto& list : g_Leaders) list.fill(EMPTY_ENTRY);
    const int32_t filter = Get_Setting(SETTING_LEADER_LEAGUE);
    for (int t = 0; t <= LAST_RANKED_TEAM; ++t) {
        if (!Team_Ranked(t, filter)) continue;
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            for (int box = 0; box < LEADER_BOXES; ++box)
                Insert_Leader(g_Leaders[static_cast<std::size_t>(box)], t, slot,
                              Leader_Value(t, slot, Box_Heading(box)));
        }
    }
}

// Hands back a copy, so a later build does not alter an entry the caller holds. Bad indexes give
// an empty entry, which lets Row_Has_Player pass its arguments on unchecked.
LEADER_ENTRY Get_Leader_Entry(int box, int row) {
    if (box < 0 || box >= LEADER_BOXES || row < 0 || row >= LEADER_ROWS) return EMPTY_ENTRY;
    return g_Leaders[static_cast<std::size_t>(box)][static_cast<std::size_t>(row)];
}

// Zero stands for not ranked, whatever the reason, and Insert_Leader drops it. The range tests
// come first because the later calls and the rule lookup depend on them.
int32_t Leader_Value(int nTeam, int nPlayer, int32_t heading) {
    const int32_t period = Get_Setting(SETTING_LEADER_PERIOD);
    // Any period other than the three (the header's click feedback) ranks
    // nobody rather than the predicted statistics that share its number.
    if (!Heading_In_Range(heading) || period < 0 || period >= PERIODS || !Valid_Team(nTeam) ||
        !Player_Exists(nTeam, nPlayer) || !Leader_Qualifies(nTeam, nPlayer, period, heading))
        return 0;
    const LEADER_RULE& rule = Rule(heading);
    const int group = Position_Group(nTeam, nPlayer);
    // NO_GROUP has to be ruled out before the shift, as it is not a bit position.
    if (group == NO_GROUP || (rule.groups & (1 << group)) == 0) return 0;
    // The annual cost is read without a period, so this heading ranks alike for this season, last
    // season and the career.
    if (rule.selector == ANNUAL_COST) return Get_Vital_Stat(nTeam, nPlayer, VS_ANNUAL_COST);
    return Get_Season_Stat(nTeam, nPlayer, static_cast<int>(period), rule.selector);
}

// Compares the player's total in the rule's qualifying statistic with its minimum. A heading out
// of range counts as having no minimum and answers true, so callers must reject such headings
// themselves, as Leader_Value does. Last season and the career use the full minimum.
bool Leader_Qualifies(int nTeam, int nPlayer, int32_t period, int32_t heading) {
    if (!Heading_In_Range(heading) || Rule(heading).minimumStat == NO_MINIMUM) return true;
    if (period < 0 || period >= PERIODS) return false;
    const LEADER_RULE& rule = Rule(heading);
    int32_t minimum = rule.minimum;
    if (period == THIS_SEASON) {
        // The share is in thousandths and stops at 1000, so weeks after the regular season do not
        // raise the minimum. In week 4 of 16 it is 250, which brings a minimum of 224 down to 224
        // * 250 / 1000 = 56.
        const int32_t share = Min(1000, Mul_Div(1000, Get_Week(), Get_Regular_Season_Weeks()));
        minimum = Mul_Div(minimum, share, 1000);
    }
    return Get_Season_Stat(nTeam, nPlayer, static_cast<int>(period), rule.minimumStat) >= minimum;
}

void Leader_Value_Text(int32_t value, int32_t heading, char* dst, std::size_t capacity) {
    dst[0] = 0;
    // The largest integer is taken as no value and leaves the text empty, as does an unknown
    // heading.
    if (value == INT32_MAX || !Heading_In_Range(heading)) return;
    switch (Rule(heading).shown) {
    case AS_COUNT:
        if (value != 0) std::snprintf(dst, capacity, "%d", value);
        break;
    case AS_TENTHS:
        Format_Tenths(value, dst, capacity);
        break;
    case AS_HUNDREDTHS:
        Format_Hundredths(value, dst, capacity);
        break;
    case AS_MONEY:
        // Amounts are in thousands: 850 shows as $850K and 2057 as $2.05M. The last digit is cut
        // off, not rounded, and %02d keeps the zero in .05.
        if (value < 1000) {
            std::snprintf(dst, capacity, "$%dK", value);
        } else {
            std::snprintf(dst, capacity, "$%d.%02dM", value / 1000, value % 1000 / 10);
        }
        break;
    }
}

bool Leader_Row_Click(int box, int row) {
    // Checked here as well as in Leaders_Page_Click, because this can be called directly with any
    // box and row, and the player may have gone since the build.
    if (!Row_Has_Player(box, row)) return false;
    const LEADER_ENTRY e = Get_Leader_Entry(box, row);
    Show_Scouting_Report(e.nTeam, e.nPlayer);
    return true;
}

bool Leaders_Page_Click(int32_t x, int32_t y) {
    if (LEAGUE_SPOT.Contains(x, y) || PERIOD_SPOT.Contains(x, y)) {
        Play_Sound("button.wav");
        // The two areas do not overlap, so a point outside the league area must be in the period
        // area here.
        Cycle_Setting(LEAGUE_SPOT.Contains(x, y) ? SETTING_LEADER_LEAGUE : SETTING_LEADER_PERIOD);
        return true;
    }
    int box = 0;
    int row = 0;
    // Tested before the sound is played, so a click on an empty row stays silent and is reported
    // as not handled.
    if (!Row_At(x, y, &box, &row) || !Row_Has_Player(box, row)) return false;
    Play_Sound("switch.wav");
    return Leader_Row_Click(box, row);
}

// Makes the same tests in the same order as Leaders_Page_Click, so that the cursor changes just
// where a click would act; keep the two in step.
int Leaders_Page_Cursor(int32_t x, int32_t y) {
    if (LEAGUE_SPOT.Contains(x, y) || PERIOD_SPOT.Contains(x, y)) return CURSOR_132;
    int box = 0;
    int row = 0;
    return Row_At(x, y, &box, &row) && Row_Has_Player(box, row) ? CURSOR_131 : CURSOR_ARROW;
}
