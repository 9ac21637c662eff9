/*
 * Shows one player's scouting report in a resizable dialog and starts the action that fits him:
 * edit, draft, negotiate or go get. The player shown is held in the settings SETTING_VIEW_TEAM and
 * SETTING_VIEW_SLOT, which must be set before the dialog opens and are read again at every draw.
 * The handler changes those settings or the season offset LV_SCOUTING and then asks for a redraw;
 * Report_Painter turns them into header, facts, sentence and statistics. Closing with a screen's
 * number as the result makes Show_Scouting_Report open that screen next.
 */
#include "news/scouting_report.h"

#include "base/arithmetic.h"
#include "base/string_table.h"
#include "database/bulk_moves.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "game/transactions.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/scouting_texts.h"
#include "platform/messages.h"
#include "platform/page.h"
#include "resources/dialog_numbers.h"
#include "sim/injuries.h"
#include "ui/help_pages.h"
#include "ui/pictures.h"

#include <span>
#include <string>

namespace {

constexpr int HEADER_FONT = 3;
constexpr int FACTS_FONT = 2;
constexpr int TABLE_FONT = 8;

constexpr Colour STATUS_COLOUR{192, 192, 255};
constexpr Colour DESTINATION_COLOUR{128, 128, 192};
constexpr Colour POSITION_COLOUR{200, 200, 200};
constexpr Colour FACT_COLOUR{255, 255, 128};
constexpr Colour INJURY_COLOUR{255, 128, 128};
constexpr Colour SENTENCE_COLOUR{245, 245, 255};
constexpr Colour COLLEGE_SEASON_COLOUR{128, 255, 128};
constexpr Colour CAREER_COLOUR{255, 128, 128};

// The header and the facts grid on the design grid: four columns, six rows.
constexpr Rect NAME_BOX{6, 1, 209, 29};
// This box starts 30 units inside NAME_BOX, so a long name and a wide centred status share that
// strip.
constexpr Rect STATUS_BOX{179, 1, 380, 29};
constexpr Rect POSITION_BOX{380, 1, 553, 29};
constexpr int FACT_COLUMNS = 4;
constexpr int FACT_ROWS = 6;
constexpr int32_t FACT_LEFT[FACT_COLUMNS] = {13, 175, 402, 500};
constexpr int32_t FACT_RIGHT[FACT_COLUMNS] = {175, 402, 500, 526};
// Row r starts at 40 + 13 * r, so row 5 covers 105 to 121. An injury line there drops by 5 and
// ends at 126, still above the sentence box at 131. Rows are 16 high but 13 apart, so neighbouring
// boxes overlap by 3.
constexpr int32_t FACT_TOP = 40;
constexpr int32_t FACT_STEP = 13;
constexpr int32_t FACT_HEIGHT = 16;
constexpr int32_t INJURY_DROP = 5; // the injury lines sit a little lower
constexpr Rect SENTENCE_BOX{15, 131, 544, 179};
// The statistics table: column widths in units of 7 from x 10.
constexpr int32_t TABLE_LEFT = 10;
// A column's edges are 10 + 7 * units: the year column, 9 units wide, covers x 10 to 73, and the
// team column after it, 5 wide, covers 73 to 108.
constexpr int32_t TABLE_UNIT = 7;
constexpr int32_t HEADING_TOP = 181;
// The heading line fills the 16 units from 181 to here; each season below takes 14.
constexpr int32_t FIRST_SEASON_TOP = 197;
constexpr int32_t SEASON_STEP = 14;
// The buttons take the bottom eighteenth of the window.
constexpr int BUTTON_ROW_PARTS = 18;

// The order is the order on screen from left to right: Lay_Out gives entry i the i-th fifth of the
// window's width.
constexpr int32_t REPORT_BUTTONS[] = {IDC_REPORT_LAST, IDC_REPORT_NEXT, IDC_REPORT_ACTION, ID_HELP_BUTTON,
                                      ID_OK_BUTTON};
constexpr int BUTTON_COUNT = static_cast<int>(std::size(REPORT_BUTTONS));

// The smallest window; it opens at the design grid's size.
constexpr int16_t TEMPLATE_WIDTH = 300;
constexpr int16_t TEMPLATE_HEIGHT = 200;
// With a height of 11 the buttons end at the template's bottom, 200, and five of width 60 fill its
// 300. Lay_Out replaces these places as soon as the dialog is initialised.
constexpr int16_t BUTTON_TOP = 189;
constexpr int16_t BUTTON_WIDTH = 60;

// The page frame covers the whole window and the buttons lie over its bottom edge. The action
// button's text here is only a start value, since Player_Changed sets the label that fits the
// player.
constexpr CONTROL_TEMPLATE REPORT_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_REPORT_PAGE, 0, 0, TEMPLATE_WIDTH, TEMPLATE_HEIGHT, ""},
    {CTL_PUSH_BUTTON, IDC_REPORT_LAST, 0, BUTTON_TOP, BUTTON_WIDTH, 11, "&Last Player <<"},
    {CTL_PUSH_BUTTON, IDC_REPORT_NEXT, 60, BUTTON_TOP, BUTTON_WIDTH, 11, "&Next Player >>"},
    {CTL_PUSH_BUTTON, IDC_REPORT_ACTION, 120, BUTTON_TOP, BUTTON_WIDTH, 11, "&Go Get"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 180, BUTTON_TOP, BUTTON_WIDTH, 11, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 240, BUTTON_TOP, BUTTON_WIDTH, 11, "&Done", STYLE_DEFAULT},
};

// The text is built in a local buffer and returned as a string, so callers never hold a pointer
// into this frame.
std::string Text(const char* format, auto... args) {
    char text[TEXT_HELPER_SIZE];
    Write_Text(text, sizeof text, format, args...);
    return text;
}

// Works on its own copy, so the caller's text stays as it was; an empty text has no first letter
// and comes back unchanged.
std::string Capitalised(std::string text) {
    if (!text.empty()) Capitalise_First(text.data());
    return text;
}

std::string Ordinal_Word(int32_t n) {
    char word[TEXT_HELPER_SIZE];
    Ordinal_Words(n, word);
    return Capitalised(word);
}

// --- The player's facts.

struct SHOWN_PLAYER {
    int nTeam;
    int nPlayer;
    // Reads the record on every call and keeps nothing, so the same team and slot show new values
    // right after an edit.
    int32_t Vital(int index) const { return Get_Vital_Stat(nTeam, nPlayer, index); }
    bool bLeague() const { return League_Team_Number(nTeam); }
    bool bHallOfFame() const { return nTeam == HALL_OF_FAME; }
    bool bCollege() const { return College_Pool_Team(nTeam); }
    // The weeks left decide this, not the injury number, which is used only to look up the name.
    bool bInjured() const { return Vital(VS_INJURY_WEEKS) > 0; }
};

// The result is a copy of the two settings. Act relies on that: it can still name the player after
// a called function has changed the selection.
SHOWN_PLAYER Shown_Player() {
    return {Get_Setting(SETTING_VIEW_TEAM), Get_Setting(SETTING_VIEW_SLOT)};
}

// "Freshman" .. "Senior" in college, "Rookie", then "Second season" and on.
std::string Class_Text(int32_t experience) {
    // Experience runs from -4 to 0 over these five entries: -4 gives index 0, "Freshman", and 0
    // gives index 4, "Rookie".
    constexpr const char* CLASSES[] = {"Freshman", "Sophomore", "Junior", "Senior", "Rookie"};
    constexpr int32_t FIRST_CLASS = -4;
    // This test has to come before the lookup, as experience 1 would give index 5, one past the
    // list. It gives "Second season" instead, because a player with one year behind him is in his
    // second.
    if (experience > 0) return Ordinal_Word(experience + 1) + " season";
    if (experience < FIRST_CLASS) return "";
    return CLASSES[experience - FIRST_CLASS];
}

// The college class of a season row: "FR" .. "SR" for experience -4 .. -1.
std::string Row_Class(int32_t experience) {
    constexpr const char* CLASSES[] = {"FR", "SO", "JR", "SR"};
    return experience >= -4 && experience < 0 ? CLASSES[experience + 4] : "";
}

// Vital 13 is (drafting team + 1) x 10000 + year.
std::string Drafted_Text(int32_t drafted) {
    // 52003 splits into year 2003 and team 5 - 1 = 4. A plain 2003 gives team -1, meaning that
    // only the year is known, and 50000 has a team but no year. Zero or less shows nothing.
    if (drafted < 1) return "";
    const int32_t year = drafted % 10000;
    const int nTeam = drafted / 10000 - 1;
    if (nTeam < 0) return year > 0 ? Text("Drafted %d", year) : "";
    // A team part that names no league team marks a player nobody drafted, and his year is not
    // shown.
    if (!League_Team_Number(nTeam)) return "Undrafted";
    char abbreviation[TEXT_HELPER_SIZE];
    Team_Abbreviation(nTeam, abbreviation);
    return year > 0 ? Text("Drafted %d (%s)", year, abbreviation) : Text("Drafted by %s", abbreviation);
}

// Vital 16 is round x 10000 + pick.
std::string Pick_Text(int32_t pick) {
    // 20045 reads "Second Round (#45)", 20000 reads "Second Round", and 45 with no round reads
    // "Pick #45". Zero or less shows nothing.
    if (pick < 1) return "";
    const int32_t round = pick / 10000;
    const int32_t number = pick % 10000;
    if (round == 0) return Text("Pick #%d", number);
    const std::string word = Ordinal_Word(round);
    return number > 0 ? Text("%s Round (#%d)", word.c_str(), number) : Text("%s Round", word.c_str());
}

// Column 0: class, college, body and draft.
std::string Fact_Column_0(const SHOWN_PLAYER& p, int row) {
    switch (row) {
    case 0:
        return Class_Text(p.Vital(VS_EXPERIENCE));
    case 1: {
        char college[TEXT_HELPER_SIZE];
        Get_College(p.nTeam, p.nPlayer, college);
        return college;
    }
    case 2:
        // Height is kept in inches: 74 is shown as 6-2.
        return Text("Height: %d-%d", p.Vital(VS_HEIGHT) / 12, p.Vital(VS_HEIGHT) % 12);
    case 3:
        return Text("Weight: %d", p.Vital(VS_WEIGHT));
    case 4:
        // Draft facts appear only for team numbers up to HALL_OF_FAME; players listed under higher
        // numbers leave this row and the next one empty.
        return p.nTeam <= HALL_OF_FAME ? Drafted_Text(p.Vital(VS_DRAFT_TEAM_YEAR)) : "";
    default:
        return p.nTeam <= HALL_OF_FAME ? Pick_Text(p.Vital(VS_DRAFT_ROUND_PICK)) : "";
    }
}

// Column 1: age, contract or hall-of-fame facts, and the injury.
std::string Fact_Column_1(const SHOWN_PLAYER& p, int row) {
    switch (row) {
    case 0:
        return Text("Age: %d", p.Vital(VS_AGE));
    case 1:
        // The score is kept in tenths, so 78 reads "CSS: 7.8". It takes the salary's place only
        // while experience is below 0; a pool player at 0 or more falls through to the salary.
        if (p.bCollege() && p.Vital(VS_EXPERIENCE) < 0)
            return Text("CSS: %d.%d", p.Vital(VS_COLLEGE_SCORE) / 10, p.Vital(VS_COLLEGE_SCORE) % 10);
        // For a hall-of-fame player the two development vitals are read as the induction year and,
        // in the next row, the percentage of votes.
        if (p.bHallOfFame()) return Text("Year Inducted: %d", p.Vital(VS_DEVELOPMENT_1));
        // A stored salary below the minimum, zero included, is shown as the minimum.
        return "Salary: " + Formatted(Format_Thousands_Of_Dollars, Max(p.Vital(VS_SALARY), MINIMUM_SALARY));
    case 2:
        if (p.bHallOfFame()) return Text("Votes Received: %d%%", p.Vital(VS_DEVELOPMENT_2));
        // The vital counts seasons from the current one: 2 in season 2030 reads 2032, and 0 means
        // that the contract ends this season.
        return Text("Contract Ends: %d", p.Vital(VS_CONTRACT_YEARS) + Get_Season_Year());
    case 3:
        return p.bLeague() ? "Cap Impact: " + Formatted(Format_Thousands_Of_Dollars, p.Vital(VS_ANNUAL_COST))
                           : "";
    case 4:
        // An injury takes over rows 4 and 5, hiding the signing bonus here and the 40-yard time
        // below. Facts uses the same bInjured test to colour and lower these two rows, so the
        // conditions must stay alike.
        if (p.bInjured()) {
            char injury[TEXT_HELPER_SIZE];
            Get_Injury_Name(p.Vital(VS_INJURY), injury, sizeof injury);
            return Capitalised(injury);
        }
        return p.bLeague() && p.Vital(VS_BONUS) > 0
                   ? "Signing Bonus: " + Formatted(Format_Thousands_Of_Dollars, p.Vital(VS_BONUS))
                   : "";
    default: {
        const int32_t weeks = p.Vital(VS_INJURY_WEEKS);
        if (p.bInjured()) return weeks == 1 ? " Out for 1 week" : Text(" Out for %d weeks", weeks);
        const int32_t forty = p.Vital(VS_FORTY);
        const bool bKicker = Group_Of_Position(p.Vital(VS_POSITION)) == GROUP_KICKING;
        // The time is kept in hundredths of a second. 405 reads "4.05", where %02d keeps the zero
        // that a plain %d would lose. A time of 0 is left out, as it is for the kicking positions.
        return !bKicker && forty > 0 ? Text("40-Yard Dash: %d.%02d", forty / 100, forty % 100) : "";
    }
    }
}

// --- The statistics table.

enum CELL : uint8_t {
    CELL_YEAR,
    CELL_TEAM,
    CELL_COUNT,  // "%d"
    CELL_TENTHS, // "%d.%d" of a value in tenths
    CELL_HUNDREDTHS,
    CELL_PAIR,    // "%d/%d" of stat and stat2: made of attempted
    CELL_PERCENT, // "%d%%" of a value in tenths of a percent
};
// The width is in TABLE_UNIT steps. The stat numbers go to Get_Season_Stat; year and team cells
// ignore them, and only a CELL_PAIR uses stat2.
struct STAT_COLUMN {
    const char* heading;
    int32_t width;
    CELL cell;
    int stat = 0;
    int stat2 = 0;
};

// The widths add up to 76 units, so the table ends at x 10 + 7 * 76 = 542. Stat numbers below 100
// depend on the position group: 2 is attempts here, tackles for a defender and punts for a punter.
// A column copied to another table therefore needs its number checked.
constexpr STAT_COLUMN QUARTERBACK_COLUMNS[] = {
    {"", 9, CELL_YEAR},           {"Team", 5, CELL_TEAM},      {"G", 4, CELL_COUNT, 0},
    {"GS", 4, CELL_COUNT, 1},     {"Att", 5, CELL_COUNT, 2},   {"Comp", 6, CELL_COUNT, 3},
    {"Pct", 6, CELL_TENTHS, 101}, {"Yards", 6, CELL_COUNT, 5}, {"Yds/Att", 7, CELL_HUNDREDTHS, 103},
    {"TD", 4, CELL_COUNT, 6},     {"Int", 4, CELL_COUNT, 4},   {"Rating", 6, CELL_TENTHS, 100},
    {"Rush", 5, CELL_COUNT, 7},   {"Yds", 5, CELL_COUNT, 8},
};
// Number 10 is penalties in this table but receptions in the receivers' one.
constexpr STAT_COLUMN LINEMAN_COLUMNS[] = {
    {"", 9, CELL_YEAR},
    {"Team", 5, CELL_TEAM},
    {"G", 4, CELL_COUNT, 0},
    {"GS", 4, CELL_COUNT, 1},
    {"Yds/Rush", 10, CELL_TENTHS, 112},
    {"Sacks Allowed", 14, CELL_HUNDREDTHS, 141},
    {"Penalties", 11, CELL_COUNT, 10},
    {"Pen-Yds", 9, CELL_COUNT, 11},
};
// These columns take 66 units; the two return columns add 10 and bring the table to the same 76 as
// the quarterback's.
constexpr STAT_COLUMN RECEIVER_COLUMNS[] = {
    {"", 9, CELL_YEAR},           {"Team", 5, CELL_TEAM},       {"G", 4, CELL_COUNT, 0},
    {"GS", 4, CELL_COUNT, 1},     {"Rush", 5, CELL_COUNT, 7},   {"Yards", 6, CELL_COUNT, 8},
    {"Avg", 5, CELL_TENTHS, 112}, {"TD", 4, CELL_COUNT, 9},     {"Fum", 4, CELL_COUNT, 13},
    {"Rec", 5, CELL_COUNT, 10},   {"Yards", 6, CELL_COUNT, 11}, {"Avg", 5, CELL_TENTHS, 113},
    {"TD", 4, CELL_COUNT, 12},
};
constexpr STAT_COLUMN RECEIVER_RETURN_COLUMNS[] = {{"PRet", 5, CELL_TENTHS, 118},
                                                   {"KRet", 5, CELL_TENTHS, 117}};
// 62 units, or 74 with the return columns, which ends the table at x 528.
constexpr STAT_COLUMN DEFENDER_COLUMNS[] = {
    {"", 9, CELL_YEAR},         {"Team", 5, CELL_TEAM},         {"G", 4, CELL_COUNT, 0},
    {"GS", 4, CELL_COUNT, 1},   {"Tackles", 8, CELL_COUNT, 2},  {"Tk/G", 5, CELL_TENTHS, 143},
    {"Asst", 5, CELL_COUNT, 3}, {"Sacks", 6, CELL_TENTHS, 140}, {"FF", 4, CELL_COUNT, 5},
    {"PD", 4, CELL_COUNT, 6},   {"Int", 4, CELL_COUNT, 7},      {"TD", 4, CELL_COUNT, 9},
};
constexpr STAT_COLUMN DEFENDER_RETURN_COLUMNS[] = {{"PRet", 6, CELL_TENTHS, 118},
                                                   {"KRet", 6, CELL_TENTHS, 117}};
constexpr STAT_COLUMN PUNTER_COLUMNS[] = {
    {"", 9, CELL_YEAR},          {"Team", 5, CELL_TEAM},      {"G", 4, CELL_COUNT, 0},
    {"Punts", 7, CELL_COUNT, 2}, {"Yards", 7, CELL_COUNT, 3}, {"Avg", 7, CELL_TENTHS, 114},
    {"LG", 5, CELL_COUNT, 5},    {"TB", 6, CELL_COUNT, 6},    {"(FG%)", 7, CELL_PERCENT, 122},
};
// In each pair the made count comes first and the attempts second, though the attempts have the
// lower stat number: PAT is 9 made of 8 attempted in stat numbers, not in values.
constexpr STAT_COLUMN KICKER_COLUMNS[] = {
    {"", 9, CELL_YEAR},
    {"Team", 5, CELL_TEAM},
    {"G", 4, CELL_COUNT, 0},
    {"PAT", 8, CELL_PAIR, 9, 8},
    {"FG<30", 8, CELL_PAIR, 11, 10},
    {"30-39", 8, CELL_PAIR, 13, 12},
    {"40-49", 8, CELL_PAIR, 15, 14},
    {"50+", 8, CELL_PAIR, 17, 16},
    {"FG%", 6, CELL_PERCENT, 122},
};

// A table kind: its columns, then the return columns of players who return kicks.
struct STAT_TABLE {
    // Both spans only point at their columns, so they must refer to arrays that outlive the table,
    // as the constants above do. An empty returns span adds no columns.
    std::span<const STAT_COLUMN> columns;
    std::span<const STAT_COLUMN> returns;
};

STAT_TABLE Statistics_Table(const SHOWN_PLAYER& p) {
    constexpr int CAREER_RETURNS = 137;
    // The career value decides, not a single season's, so that the heading and every line of the
    // table have the same columns.
    const bool bReturns = Get_Season_Stat(p.nTeam, p.nPlayer, CAREER, CAREER_RETURNS) > 0;
    const int position = p.Vital(VS_POSITION);
    switch (Group_Of_Position(position)) {
    case GROUP_SKILL:
        // The quarterback shares his group with the ball carriers and receivers but has a table of
        // his own, so he is picked out before the receiver columns are returned.
        if (position == POS_QB) return {QUARTERBACK_COLUMNS, {}};
        return {RECEIVER_COLUMNS,
                bReturns ? std::span(RECEIVER_RETURN_COLUMNS) : std::span<const STAT_COLUMN>()};
    case GROUP_LINE:
        return {LINEMAN_COLUMNS, {}};
    case GROUP_DEFENCE:
        return {DEFENDER_COLUMNS,
                bReturns ? std::span(DEFENDER_RETURN_COLUMNS) : std::span<const STAT_COLUMN>()};
    case GROUP_KICKING:
        // A span made from an array carries the array's length in its type, so this choice
        // compiles only while both tables have the same number of columns, nine now. To give them
        // different lengths, name the type as std::span<const STAT_COLUMN>. A kicking position
        // other than POS_K gets the punter's table.
        return {position == POS_K ? std::span(KICKER_COLUMNS) : std::span(PUNTER_COLUMNS), {}};
    default:
        return {QUARTERBACK_COLUMNS, {}};
    }
}

// One line of the table: a season of the history list, or the career.
struct TABLE_LINE {
    int type;         // the season type its statistics are read with
    std::string year; // column 0
    std::string team; // column 1
    Colour colour;
};

std::string Cell_Text(const SHOWN_PLAYER& p, const STAT_COLUMN& column, const TABLE_LINE& line) {
    // Every number in a line is read with that line's season type, which is all that separates a
    // season's cells from the career's.
    auto S = [&](int stat) { return Get_Season_Stat(p.nTeam, p.nPlayer, line.type, stat); };
    switch (column.cell) {
    case CELL_YEAR:
        return line.year;
    case CELL_TEAM:
        return line.team;
    case CELL_COUNT:
        return Text("%d", S(column.stat));
    case CELL_TENTHS:
        return Formatted(Format_Tenths, S(column.stat));
    case CELL_HUNDREDTHS:
        return Formatted(Format_Hundredths, S(column.stat));
    case CELL_PAIR:
        return Text("%d/%d", S(column.stat), S(column.stat2));
    case CELL_PERCENT:
        // The division drops the tenth: 857 is shown as 85%, not 86%.
        return Text("%d%%", S(column.stat) / 10);
    }
    return "";
}

// --- Drawing on the design grid, scaled to the window.

class Report_Painter {
  public:
    Report_Painter(Draw_Context& dc, const Rect& client) : m_dc(dc), m_Client(client) {}

    // All text of the report passes through here, so callers work in design grid units and only
    // this step knows the window's size. The font must be selected beforehand; the colour is set
    // with each call.
    void Text_At(std::string_view text, const Rect& grid, Colour colour, uint32_t format) {
        m_dc.Set_Text_Colour(colour);
        m_dc.Draw_Text(text, Scale(grid), format);
    }

    void Header(const SHOWN_PLAYER& p) {
        m_dc.Select_Font(HEADER_FONT);
        constexpr uint32_t LINE = TEXT_VCENTRE | TEXT_SINGLE_LINE;
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(p.nTeam, p.nPlayer, name);
        Text_At(name, NAME_BOX, WHITE, TEXT_LEFT | LINE);
        // College pool players have no status text, which leaves the middle of the header empty.
        if (!p.bCollege()) {
            char status[TEXT_HELPER_SIZE];
            Colour colour = STATUS_COLOUR;
            // While a fantasy draft is on, the status tells where the player is going rather than
            // the list he stands in: the nickname of the team that took him, in a darker colour,
            // or "UNDRAFTED".
            if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
                const int destination = p.Vital(VS_DESTINATION_TEAM);
                if (destination == NO_TEAM) {
                    Write_Text(status, sizeof status, "%s", "UNDRAFTED");
                } else {
                    Team_Nickname(destination, status);
                    colour = DESTINATION_COLOUR;
                }
            } else {
                Get_Team_Label(p.nTeam, status);
            }
            Text_At(status, STATUS_BOX, colour, TEXT_CENTRE | LINE);
        }
        char position[TEXT_HELPER_SIZE];
        Position_Name(p.Vital(VS_POSITION), position);
        Text_At(position, POSITION_BOX, POSITION_COLOUR, TEXT_RIGHT | LINE);
    }

    void Facts(const SHOWN_PLAYER& p) {
        m_dc.Select_Font(FACTS_FONT);
        constexpr uint32_t LINE = TEXT_SINGLE_LINE | TEXT_NO_CLIP;
        for (int row = 0; row < FACT_ROWS; ++row) {
            Text_At(Fact_Column_0(p, row), Fact_Box(0, row), FACT_COLOUR, TEXT_LEFT | LINE);
            // Rows 4 and 5 are the ones Fact_Column_1 fills with the injury's name and its length.
            const bool bInjuryLine = p.bInjured() && row >= 4;
            Text_At(Fact_Column_1(p, row), Fact_Box(1, row).Moved(0, bInjuryLine ? INJURY_DROP : 0),
                    bInjuryLine ? INJURY_COLOUR : FACT_COLOUR, TEXT_LEFT | LINE);
        }
        const int position = p.Vital(VS_POSITION);
        // The range check protects the POSITION_RATINGS lookup below, as the position comes
        // straight from the player's record. Hall-of-fame players get no ratings.
        if (p.bHallOfFame() || position < 0 || position >= NUM_POSITIONS) return;
        // Up to five ratings go in rows 1 to 5, leaving row 0 of these two columns empty. A zero
        // entry is skipped but keeps its row, so later ratings do not move up.
        for (int i = 0; i < 5; ++i) {
            const int rating = POSITION_RATINGS[position][i];
            if (rating == 0) continue;
            Text_At(Rating_Label(rating), Fact_Box(2, i + 1), BLACK, TEXT_LEFT | LINE);
            Text_At(Text("%d", Get_Season_Stat(p.nTeam, p.nPlayer, PREDICTED, rating)), Fact_Box(3, i + 1),
                    FACT_COLOUR, TEXT_CENTRE | LINE);
        }
    }

    void Sentence(const SHOWN_PLAYER& p) {
        if (p.bHallOfFame()) return;
        // The text chooser takes team and slot as two signed bytes, so both numbers must fit in
        // -128 to 127.
        const int8_t slot[2] = {static_cast<int8_t>(p.nTeam), static_cast<int8_t>(p.nPlayer)};
        char sentence[2 * SCOUTING_SENTENCE_LIMIT];
        Choose_Scouting_Text(slot, sentence, sizeof sentence);
        m_dc.Select_Font(FACTS_FONT);
        Text_At(sentence, SENTENCE_BOX, SENTENCE_COLOUR, TEXT_LEFT | TEXT_WORD_BREAK);
    }

    void Statistics(const SHOWN_PLAYER& p) {
        m_dc.Select_Font(TABLE_FONT);
        const STAT_TABLE table = Statistics_Table(p);
        int32_t top = HEADING_TOP;
        Table_Line(
            table, top, FIRST_SEASON_TOP, [](const STAT_COLUMN& c) { return std::string(c.heading); }, BLACK);
        top = FIRST_SEASON_TOP;
        const int rows = Count_History_Entries(p.nTeam, p.nPlayer);
        // LV_SCOUTING counts the seasons skipped from the newest end. With 12 entries and offset 0
        // the first line is position 11; an offset of REPORT_SEASON_ROWS starts right after the
        // last season of the first view. With no entries this is -1 and only the heading and
        // career lines are drawn.
        const int newest = rows - 1 - Get_League_Value(LV_SCOUTING);
        // Runs from newer to older seasons and stops at the oldest entry or when the view is full,
        // whichever comes first.
        for (int position = newest; position >= 0 && position > newest - REPORT_SEASON_ROWS; --position) {
            const int32_t row = Get_History_Entry(p.nTeam, p.nPlayer, position);
            const int nTeam = Get_History_Team(row);
            const int32_t experience = Get_History_Experience(row);
            char abbreviation[TEXT_HELPER_SIZE] = "";
            // The team column does two jobs: a league team shows its abbreviation, and any other
            // row shows the college class, which is empty from experience 0 on.
            if (League_Team_Number(nTeam)) Team_Abbreviation(nTeam, abbreviation);
            // The entry's position in the history also selects its statistics, as an offset from
            // FIRST_HISTORY_TYPE, so position and row must stay in step.
            const TABLE_LINE line = {FIRST_HISTORY_TYPE + position, Text("%d", Get_History_Year(row)),
                                     League_Team_Number(nTeam) ? abbreviation : Row_Class(experience),
                                     experience < 0 ? COLLEGE_SEASON_COLOUR : WHITE};
            Season_Line(p, table, line, top);
            top += SEASON_STEP;
        }
        // The career line follows the last season drawn, so it moves up when there are few
        // seasons. It is drawn in both scroll positions.
        Season_Line(p, table, {CAREER, "Career", "", CAREER_COLOUR}, top);
    }

  private:
    // Scaling uses only the client's width and height; the move afterwards adds its origin, for a
    // page that does not start at 0, 0.
    Rect Scale(const Rect& grid) const {
        return Scale_Rect(grid, REPORT_GRID_WIDTH, REPORT_GRID_HEIGHT, m_Client.Width(), m_Client.Height())
            .Moved(m_Client.left, m_Client.top);
    }
    static Rect Fact_Box(int column, int row) {
        const int32_t top = FACT_TOP + FACT_STEP * row;
        return {FACT_LEFT[column], top, FACT_RIGHT[column], top + FACT_HEIGHT};
    }

    // The lambda holds references to the arguments, which is enough because Table_Line calls it
    // before returning and does not keep it.
    void Season_Line(const SHOWN_PLAYER& p, const STAT_TABLE& table, const TABLE_LINE& line, int32_t top) {
        Table_Line(
            table, top, top + SEASON_STEP, [&](const STAT_COLUMN& c) { return Cell_Text(p, c, line); },
            line.colour);
    }

    // One text per column, the first two left-aligned and the others right-aligned.
    template <class Cell>
    void Table_Line(const STAT_TABLE& table, int32_t top, int32_t bottom, Cell cell, Colour colour) {
        // Units and index run on across both parts, so the return columns continue to the right of
        // the main ones and are never taken for the left-aligned first two.
        int32_t units = 0;
        int index = 0;
        for (std::span<const STAT_COLUMN> part : {table.columns, table.returns}) {
            for (const STAT_COLUMN& column : part) {
                const Rect box{TABLE_LEFT + TABLE_UNIT * units, top,
                               TABLE_LEFT + TABLE_UNIT * (units + column.width), bottom};
                const uint32_t align = index < 2 ? TEXT_LEFT : TEXT_RIGHT;
                Text_At(cell(column), box, colour, align | TEXT_VCENTRE | TEXT_SINGLE_LINE);
                units += column.width;
                ++index;
            }
        }
    }

    // The painter borrows the context, so it must not outlive the draw call that made it.
    Draw_Context& m_dc;
    Rect m_Client;
};

void Draw_Report(Draw_Context& dc, const Rect& client) {
    Draw_Window_Picture(dc, SCOUTING_PICTURE);
    // The selection is read anew at each draw, so changing the settings and redrawing the page
    // control is enough to show another player.
    const SHOWN_PLAYER p = Shown_Player();
    // The painter changes fonts and text colours freely; the saved state brings back the caller's
    // when the report is done.
    dc.Save_State();
    Report_Painter painter(dc, client);
    painter.Header(p);
    painter.Facts(p);
    painter.Sentence(p);
    painter.Statistics(p);
    dc.Restore_State();
}

// --- The window.

const char* Action_Label(PLAYER_ACTION action) {
    // Leaving out a default lets the compiler warn when a new action has no label; the return
    // below also covers values outside the enum.
    switch (action) {
    case ACTION_EDIT_PLAYER:
        return "&Edit Player";
    case ACTION_DRAFT_PLAYER:
        return "&Draft Player";
    case ACTION_NEGOTIATE:
        return "&Negotiate";
    case ACTION_GO_GET:
        break;
    }
    return "&Go Get";
}

// Keeps only the permission for the action button; the player and the season offset live in the
// settings and the league values. Whatever changes the player must end in Player_Changed, which
// brings label, button state, cursor and picture into line with him.
class Scouting_Report_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t initParam) override {
        // The parameter is the opening that Show_Scouting_Report passed to Do_Dialog.
        m_bActionAllowed = initParam != REPORT_WITHOUT_ACTION;
        // The offset is a league value and outlives the window, so it is cleared here or the
        // report could open on the older seasons of a player looked at before.
        Set_League_Value(LV_SCOUTING, 0);
        // The size comes first because centring depends on it, and the layout then uses the client
        // area that results.
        dialog.Set_Size(REPORT_GRID_WIDTH, REPORT_GRID_HEIGHT);
        dialog.Centre();
        Lay_Out(dialog, dialog.Client_Rect().Width(), dialog.Client_Rect().Height());
        Player_Changed(dialog);
    }

    void Resized(Dialog& dialog, int32_t width, int32_t height) override { Lay_Out(dialog, width, height); }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        // The painter scales to the page control's rectangle, which Lay_Out keeps as large as the
        // client area.
        if (item.idControl == IDC_REPORT_PAGE) Draw_Report(item.dc, dialog.Control_Rect(IDC_REPORT_PAGE));
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_REPORT_NEXT:
        case IDC_REPORT_LAST:
            Step(dialog, idControl == IDC_REPORT_NEXT ? 1 : -1);
            return true;
        case IDC_REPORT_ACTION:
            Act(dialog);
            return true;
        case IDC_REPORT_PAGE:
            Scroll(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_SCOUTING_REPORT);
            return true;
        default:
            // The Done button ends up here too: it is not handled in this class, and false hands
            // it back to the dialog.
            return false;
        }
    }

  private:
    // The report fills the window, the buttons share its bottom edge.
    static void Lay_Out(Dialog& dialog, int32_t width, int32_t height) {
        dialog.Set_Control_Rect(IDC_REPORT_PAGE, {0, 0, width, height});
        // The buttons get the last eighteenth: with a height of 360 they start at 340.
        const int32_t top = Mul_Div(height, BUTTON_ROW_PARTS - 1, BUTTON_ROW_PARTS);
        for (int i = 0; i < BUTTON_COUNT; ++i) {
            // A button's right edge is the same product as the next one's left edge, so rounding
            // opens no gaps, and the last button ends exactly at the window's width.
            dialog.Set_Control_Rect(REPORT_BUTTONS[i], {Mul_Div(width, i, BUTTON_COUNT), top,
                                                        Mul_Div(width, i + 1, BUTTON_COUNT), height});
        }
    }

    // Clicking the page has an effect only when the history is longer than one view;
    // Player_Changed uses the same test for the cursor, so the two agree.
    static bool Scrolls(const SHOWN_PLAYER& p) {
        return Count_History_Entries(p.nTeam, p.nPlayer) > REPORT_SEASON_ROWS;
    }

    // The action button and the cursor follow the player shown.
    void Player_Changed(Dialog& dialog) const {
        const SHOWN_PLAYER p = Shown_Player();
        const PLAYER_ACTION_STATE action = Player_Action(p.nTeam, p.nPlayer);
        dialog.Set_Text(IDC_REPORT_ACTION, Action_Label(action.action));
        // Both conditions are needed: the way the report was opened must allow an action, and the
        // player's own state must too.
        dialog.Enable(IDC_REPORT_ACTION, m_bActionAllowed && action.bEnabled);
        const int cursor = Scrolls(p) ? CURSOR_130 : CURSOR_ARROW;
        dialog.Set_Hover_Cursor(IDC_REPORT_PAGE, cursor);
        Set_Setting(SETTING_CURSOR_KIND, cursor);
        dialog.Redraw_Control(IDC_REPORT_PAGE);
    }

    // The next player starts with his newest seasons.
    void Step(Dialog& dialog, int direction) const {
        int nTeam = Get_Setting(SETTING_VIEW_TEAM);
        int nPlayer = Get_Setting(SETTING_VIEW_SLOT);
        // Moves both numbers in place. They go back into the settings before Player_Changed, which
        // reads the player from there.
        Step_Through_Team(&nTeam, &nPlayer, direction);
        Set_Setting(SETTING_VIEW_TEAM, nTeam);
        Set_Setting(SETTING_VIEW_SLOT, nPlayer);
        Set_League_Value(LV_SCOUTING, 0);
        Player_Changed(dialog);
    }

    static void Scroll(Dialog& dialog) {
        if (!Scrolls(Shown_Player())) return;
        // The click switches between two views, the newest seasons and the REPORT_SEASON_ROWS
        // before them; a second click returns to the newest.
        Set_League_Value(LV_SCOUTING, Get_League_Value(LV_SCOUTING) == 0 ? REPORT_SEASON_ROWS : 0);
        dialog.Redraw_Control(IDC_REPORT_PAGE);
    }

    void Act(Dialog& dialog) const {
        const SHOWN_PLAYER p = Shown_Player();
        // The action is worked out again at the click instead of being taken from the button's
        // label, so it fits the state of the game at that moment.
        switch (Player_Action(p.nTeam, p.nPlayer).action) {
        case ACTION_EDIT_PLAYER:
            // Closed with DONE the editor leaves the player (or his copy) to
            // be shown again; otherwise, a deleted player among them, the
            // report closes rather than show whoever moved into his slot.
            if (Do_Dialog_Simple(IDD_EDIT_PLAYER) != 0) {
                Player_Changed(dialog);
            } else {
                dialog.End(ID_OK_BUTTON);
            }
            return;
        case ACTION_DRAFT_PLAYER:
            // The pick goes to the team whose turn it is, and the report closes so that the draft
            // can go on.
            Record_Fantasy_Pick(p.nTeam, p.nPlayer, Fantasy_Team_On_Clock());
            dialog.End(ID_OK_BUTTON);
            return;
        case ACTION_NEGOTIATE:
            Negotiate_Contract(p.nTeam, p.nPlayer, p.nTeam);
            // Puts the selection back on this player, whatever the negotiation left in the
            // settings, before the report is refreshed.
            Set_Setting(SETTING_VIEW_TEAM, p.nTeam);
            Set_Setting(SETTING_VIEW_SLOT, p.nPlayer);
            Player_Changed(dialog);
            return;
        case ACTION_GO_GET:
            if (p.nTeam == FREE_AGENTS) {
                // The result is the number of the next screen. Show_Scouting_Report opens it once
                // this dialog has closed, so the two are not stacked.
                dialog.End(IDD_FREE_AGENTS);
            } else if (Check_Trading_Deadline()) {
                // The trade is set up before the dialog ends, because the trade screen opens right
                // afterwards. If the deadline check returns false, nothing is started and the
                // report stays open.
                Start_Trade_For_Player(p.nTeam, p.nPlayer);
                dialog.End(IDD_TRADES);
            }
            return;
        }
    }

    // Set once in Init and kept while stepping, so a report opened without the action offers it
    // for none of the players reached by Next or Last.
    bool m_bActionAllowed = true;
};

// The dialog entry below keeps this template's address, so it has to be an object that lasts as
// long as the program.
const DIALOG_TEMPLATE REPORT_TEMPLATE = {IDD_SCOUTING_REPORT, "Scouting Report", TEMPLATE_WIDTH,
                                         TEMPLATE_HEIGHT,     REPORT_CONTROLS,   DIALOG_RESIZABLE};

} // namespace

const DIALOG_ENTRY SCOUTING_REPORT_DIALOG = {IDD_SCOUTING_REPORT, &REPORT_TEMPLATE,
                                             Make_Handler<Scouting_Report_Handler>};

void Show_Scouting_Report(int nTeam, int nPlayer, REPORT_OPENING opening) {
    if (!Player_Exists(nTeam, nPlayer))
        Show_Message("Scouting Error", "Couldn't find: TEAM:%d  PLAYER:%d", nTeam, nPlayer);
    // Both settings must be written before Do_Dialog, as Init already reads them to label the
    // action button.
    Set_Setting(SETTING_VIEW_TEAM, nTeam);
    Set_Setting(SETTING_VIEW_SLOT, nPlayer);
    // Returns only when the report has closed. Stepping may have changed the selection by then, so
    // the settings need not name the player passed in.
    const int result = Do_Dialog(IDD_SCOUTING_REPORT, opening);
    Clear_Window_Picture();
    // Going after the player leads on to the screen of the deal.
    if (result == IDD_TRADES || result == IDD_FREE_AGENTS) Do_Dialog_Simple(result);
}

// With the action button disabled the report cannot end with the number of the trade or free agent
// screen, so it returns straight to the trade it was opened from.
void Show_Scouting_Report_From_Trade(int nTeam, int nPlayer) {
    Show_Scouting_Report(nTeam, nPlayer, REPORT_WITHOUT_ACTION);
}
