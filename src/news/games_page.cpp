/*
 * Shows one played game of the season and handles the mouse on its page. Two settings hold the
 * state: the game's record slot and the top line of the scoring list, which Choose_Game sets
 * together. Drawing, hit tests and clicks begin with Shown_Game, which turns a slot that names no
 * played game into -1. A click is resolved to a button or a box-score row, and the buttons mostly
 * change settings and ask for a redraw. Drawing can write too: it picks a game when none is set
 * and may have the record's box score sorted again.
 */
#include "news/games_page.h"

#include "base/arithmetic.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "news/news_page.h"
#include "platform/atomic_file.h"
#include "news/scouting_report.h"
#include "platform/messages.h"
#include "platform/page.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "sim/game_statistics.h"
#include "sim/play_by_play.h"
#include "ui/back_buffer.h"
#include "ui/navigation.h"
#include "ui/pictures.h"
#include "ui/sound.h"
#include "ui/text_drawing.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr char BACKGROUND[] = "News\\Games.jpg";
constexpr char NO_GAMES_TEXT[] =
    "No games have been played this season.  To simulate games, use the Play menu.";
constexpr char NO_PLAY_BY_PLAY_TEXT[] =
    "Can't find Play-By-Play file \"%s\". Make sure there is a directory labeled 'Output' in your Football "
    "Brixo directory before simulating any more games.";
// A game's file is some 15,000 characters; a longer file is shown in part.
constexpr std::size_t MAX_PLAY_BY_PLAY_BYTES = 1 << 20;
constexpr int PLAY_BY_PLAY_FONT = 7; // the fixed-pitch program font

constexpr int TITLE_FONT = 3;
constexpr int LABEL_FONT = 1;
constexpr int LINE_SCORE_FONT = 2;
constexpr int STAT_FONT = 1;
constexpr int LIST_FONT = 1;
constexpr int BOX_HEADING_FONT = 2;
constexpr int BOX_FONT = 0;
constexpr int MESSAGE_FONT = 3;

// Indexed by side, visitor first. Draw_Scoring_List also indexes it with the side that
// Scoring_List_Line returns.
constexpr Colour SIDE_COLOURS[GAME_SIDES] = {HIGHLIGHT_YELLOW, WHITE};
constexpr Colour MESSAGE_YELLOW{255, 255, 128};
constexpr uint32_t WRAPPED = TEXT_CENTRE | TEXT_VCENTRE | TEXT_WORD_BREAK;

// In seconds; four quarters make the 3600 of REGULATION_SECONDS, and the period arithmetic depends
// on the two agreeing.
constexpr int32_t QUARTER_LENGTH = 900;
constexpr int32_t REGULATION_SECONDS = 3600;
// One column takes the points of however many overtime periods were played.
constexpr int OVERTIME_COLUMN = 4;
constexpr int LINE_SCORE_COLUMNS = 5;

constexpr Rect NO_GAMES_BOX{15, 180, 385, 270};
constexpr Rect TITLE_BOX{60, 9, 320, 42};
struct LABEL {
    const char* text;
    Rect box;
};
constexpr LABEL FIXED_LABELS[] = {
    {"< Game", {4, 11, 57, 23}},
    {"Game >", {322, 11, 376, 23}},
    {"< Week", {4, 27, 57, 39}},
    {"Week >", {322, 27, 376, 39}},
    {"Team", {12, 50, 56, 64}},
    {"Q1", {147, 50, 182, 64}},
    {"Q2", {182, 50, 217, 64}},
    {"Q3", {217, 50, 252, 64}},
    {"Q4", {252, 50, 287, 64}},
    {"OT", {287, 50, 322, 64}},
    {"Total", {322, 50, 370, 64}},
    {"Play By Play", {244, 155, 340, 171}},
    {"Scoring Plays", {11, 152, 145, 174}},
};
// In the order of the row numbers in Team_Stat_Text; a label moved here must have its case moved
// there too.
constexpr const char* TEAM_STAT_LABELS[] = {"Rushing",    "Passing",   "Total Yards", "Yards/Rush",
                                            "Completion", "1st Downs", "Turnovers",   "Sacks",
                                            "Penalties",  "3rd Down"};
constexpr int NUM_TEAM_STAT_ROWS = 10;
constexpr int32_t TEAM_STAT_TOP = 118;
constexpr int32_t TEAM_STAT_HEIGHT = 15;
constexpr int32_t TEAM_STAT_LABEL_LEFT = 465;
constexpr int32_t TEAM_STAT_LABEL_RIGHT = 557;
constexpr int32_t TEAM_STAT_X[GAME_SIDES] = {398, 546};
constexpr int32_t TEAM_STAT_WIDTH = 80;

constexpr int32_t HELMET_X[GAME_SIDES] = {404, 522};
constexpr int32_t HELMET_Y = 21;
constexpr int32_t HELMET_WIDTH = 95;
constexpr int32_t HELMET_HEIGHT = 86;
constexpr Rect NICKNAME_BOX{409, 91, 512, 111}; // the visitor's; the home team's is 103 to the right
constexpr int32_t NICKNAME_STEP = 103;
constexpr Rect BOX_HEADING{10, 274, 325, 296}; // the visitor's; the home team's is 315 to the right
constexpr int32_t BOX_STEP = 315;

constexpr int32_t LINE_SCORE_TOP = 69;
constexpr int32_t LINE_SCORE_HEIGHT = 24;
constexpr int32_t LINE_SCORE_NAME_LEFT = 17;
constexpr int32_t LINE_SCORE_NAME_RIGHT = 150;
constexpr int32_t PERIOD_LEFT = 148;
constexpr int32_t PERIOD_WIDTH = 35;
constexpr int32_t TOTAL_LEFT = 328;
constexpr int32_t TOTAL_RIGHT = 363;

constexpr int32_t LIST_LINES = 6;
constexpr int32_t LIST_TOP = 180;
constexpr int32_t LIST_LINE_HEIGHT = 15;
constexpr int32_t LIST_LEFT = 15;
constexpr int32_t LIST_RIGHT = 393;
// A cut by character count, applied before drawing, so a long play text loses its end.
constexpr std::size_t LIST_LINE_CHARACTERS = 53;

// Also the base for numbering rows over both sides: a row number is side * this + line, which
// Box_Row_At builds and Box_Row_Click takes apart.
constexpr int BOX_PAGE_ROWS_PER_SIDE = NUM_BOX_PAGE_ROWS / GAME_SIDES;
constexpr int32_t BOX_TOP = 300;
constexpr int32_t BOX_ROW_HEIGHT = 16;
constexpr int32_t BOX_LEFT = 10;
constexpr int32_t BOX_NAME_WIDTH = 130;
constexpr int32_t BOX_SUMMARY_WIDTH = 175;
// The name and the summary together, 130 + 175. It is 10 less than BOX_STEP, so a narrow strip
// between the two teams belongs to neither.
constexpr int32_t BOX_ROW_WIDTH = 305;

// Buttons show the pointing cursor 132, teams and players 131.
constexpr HOT_SPOT SPOTS[NUM_GAMES_PAGE_SPOTS] = {
    {{1, 8, 59, 23}, SPOT_PREVIOUS_GAME, CURSOR_132},
    {{322, 8, 380, 23}, SPOT_NEXT_GAME, CURSOR_132},
    {{1, 24, 59, 42}, SPOT_PREVIOUS_WEEK, CURSOR_132},
    {{322, 24, 380, 42}, SPOT_NEXT_WEEK, CURSOR_132},
    {{150, 153, 173, 175}, SPOT_SCROLL_UP, CURSOR_132},
    {{175, 153, 198, 175}, SPOT_SCROLL_DOWN, CURSOR_132},
    {{204, 153, 386, 175}, SPOT_PLAY_BY_PLAY, CURSOR_132},
    {{409, 91, 512, 111}, SPOT_VISITOR_NICKNAME, CURSOR_131},
    {{512, 91, 615, 111}, SPOT_HOME_NICKNAME, CURSOR_131},
    {{10, 274, 325, 300}, SPOT_VISITOR_BOX_HEADING, CURSOR_131},
    {{325, 274, 640, 296}, SPOT_HOME_BOX_HEADING, CURSOR_131},
};

constexpr const char* PERIOD_HEADINGS[] = {"FIRST QUARTER",  "SECOND QUARTER", "THIRD QUARTER",
                                           "FOURTH QUARTER", "OVERTIME",       "DOUBLE OVERTIME",
                                           "TRIPLE OVERTIME"};
constexpr int NUM_PERIOD_HEADINGS = static_cast<int>(std::size(PERIOD_HEADINGS));

// The played games are the records from slot 0 whose clock has run.
int Count_Played_Games() {
    // Stops at the first record that has not been played, so the count is right just as long as
    // played games fill the slots without a gap. The bound is tested first, which keeps the loop
    // from reading past the last record.
    int n = 0;
    while (n < NUM_GAME_RECORDS && Game_Played(Game_Record(n))) ++n;
    return n;
}

// The game shown: setting 19 when it names a played game, else -1 (also
// after a new season has emptied the records the setting still names).
int Shown_Game() {
    const int32_t slot = Get_Setting(SETTING_GAMES_PAGE_SLOT);
    return slot >= 0 && slot < Count_Played_Games() ? static_cast<int>(slot) : -1;
}

// The recorded scoring plays (the count is read from the record, so it is
// held to the list's size).
int Scoring_Entries(const GAME_RECORD& g) {
    return Min(Scoring_Count(g), MAX_SCORING_PLAYS);
}

// The period of a game second, 1 the first quarter.
int32_t Period_Of(int32_t elapsed) {
    // Taking off one second first puts a quarter's last second in that quarter: 900 gives 1, 901
    // gives 2, 3600 gives 4 and 3601 gives 5. A time of 0 still gives 1, because -1 / 900
    // truncates to 0.
    return (elapsed - 1) / QUARTER_LENGTH + 1;
}

// A game that ended exactly at 3600 seconds has four periods, so no overtime heading appears for
// it.
int32_t Periods_Played(const GAME_RECORD& g) {
    return Period_Of(Game_Elapsed_Seconds(g));
}

// A touchdown counts 6 because the try after it is an entry of its own, worth 1 or 2. Results not
// listed, such as a missed field goal, count 0.
int32_t Points_Of(int result) {
    switch (result) {
    case RESULT_TD_PASS:
    case RESULT_INTERCEPTION_TD:
    case RESULT_TD_RUN:
    case RESULT_FUMBLE_TD:
    case RESULT_PUNT_RETURN_TD:
    case RESULT_KICKOFF_RETURN_TD:
        return 6;
    case RESULT_SAFETY:
        return 2;
    case RESULT_FIELD_GOAL:
        return 3;
    case RESULT_EXTRA_POINT:
        return 1;
    case RESULT_CONVERSION_GOOD:
        return 2;
    default:
        return 0;
    }
}

// The side a scoring entry counts for: a safety names the team that was
// tackled, a missed field goal the team that took over.
int Scoring_Side(const PLAY_RECORD& entry) {
    const int result = Play_Result(entry);
    const int side = Play_Side(entry);
    return result == RESULT_SAFETY || result == RESULT_FIELD_GOAL_MISSED ? 1 - side : side;
}

// A range test, so the results between these two constants must stay numbered together with no
// other kind of play among them.
bool Is_Conversion(int result) {
    return result >= RESULT_EXTRA_POINT && result <= RESULT_CONVERSION_FAILED;
}

bool Same_Text_Ignoring_Case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The cast is needed because tolower is undefined for negative values other than EOF,
        // which a plain char can hold for letters outside ASCII.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The player of a box-score row: true and his team and slot when the row
// holds an ID that still belongs to a player.
bool Box_Row_Player(const GAME_RECORD& g, int side, int row, int8_t* pSlot) {
    // An ID of 0 marks an empty row and is not looked up. On success pSlot[0] is the team and
    // pSlot[1] the player's slot, so callers must pass room for two entries.
    const int32_t id = g.boxIds[side][row];
    return id != 0 && Find_Player_ID(pSlot, id);
}

// Rows whose player has left the league are sorted down, out of the eight shown.
void Drop_Departed_Players(GAME_RECORD& g) {
    // One departed player among the visible rows is enough to have the whole record sorted, hence
    // the return right after it. This changes the stored record, which is why the drawing path
    // takes it without const.
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        for (int row = 0; row < BOX_PAGE_ROWS_PER_SIDE; ++row) {
            int8_t slot[2];
            if (g.boxIds[side][row] != 0 && !Box_Row_Player(g, side, row, slot)) {
                Sort_Box_Score(g);
                return;
            }
        }
    }
}

void Draw_No_Games(Draw_Context& dc) {
    dc.Select_Font(MESSAGE_FONT);
    // The black copy, moved 2 to the right and down, is a shadow and has to be drawn before the
    // yellow text that covers it.
    Draw_Coloured_Page_Text(dc, NO_GAMES_TEXT, BLACK, NO_GAMES_BOX.Moved(2, 2), WRAPPED);
    Draw_Coloured_Page_Text(dc, NO_GAMES_TEXT, MESSAGE_YELLOW, NO_GAMES_BOX, WRAPPED);
}

void Draw_Title(Draw_Context& dc, const GAME_RECORD& g) {
    char title[TEXT_HELPER_SIZE];
    Week_Label(Game_Week(g), title, sizeof title);
    // A conference game gets a more telling title: the plain week label is replaced by the tag of
    // the home team's league and "Playoff".
    if (Same_Text_Ignoring_Case(title, "Conference")) {
        char tag[PAGE_TEXT_SIZE];
        League_Tag(Get_Team_League(Game_Team(g, HOME_SIDE)), tag);
        std::snprintf(title, sizeof title, "%s Playoff", tag);
    }
    dc.Select_Font(TITLE_FONT);
    Draw_Coloured_Page_Text(dc, title, WHITE, TITLE_BOX, CELL);
}

// Draws what belongs to one team: the box-score heading, the name under the helmet and the
// line-score row. The nickname has a buffer of its own because it is drawn twice, while text is
// reused as soon as its contents are drawn.
void Draw_Side(Draw_Context& dc, const GAME_RECORD& g, int side) {
    const int team = Game_Team(g, side);
    const Colour colour = SIDE_COLOURS[side];
    char text[TEXT_HELPER_SIZE];
    Get_Team_Label(team, text, sizeof text);
    dc.Select_Font(BOX_HEADING_FONT);
    Draw_Coloured_Page_Text(dc, text, BLACK, BOX_HEADING.Moved(BOX_STEP * side, 0), CELL);
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(team, nickname, sizeof nickname);
    dc.Select_Font(LABEL_FONT);
    Draw_Coloured_Page_Text(dc, nickname, BLACK, NICKNAME_BOX.Moved(NICKNAME_STEP * side, 0), CELL);

    const int32_t top = LINE_SCORE_TOP + LINE_SCORE_HEIGHT * side;
    const int32_t bottom = top + LINE_SCORE_HEIGHT;
    dc.Select_Font(LINE_SCORE_FONT);
    Draw_Coloured_Page_Text(dc, nickname, colour, {LINE_SCORE_NAME_LEFT, top, LINE_SCORE_NAME_RIGHT, bottom},
                            LEFT_CELL);
    for (int column = 0; column < LINE_SCORE_COLUMNS; ++column) {
        // A dash tells a game without overtime from one whose overtime brought this side no
        // points, which shows 0.
        if (column == OVERTIME_COLUMN && Game_Elapsed_Seconds(g) <= REGULATION_SECONDS) {
            std::snprintf(text, sizeof text, "--");
        } else {
            std::snprintf(text, sizeof text, "%d", Period_Points(g, column, side));
        }
        const int32_t left = PERIOD_LEFT + PERIOD_WIDTH * column;
        Draw_Coloured_Page_Text(dc, text, colour, {left, top, left + PERIOD_WIDTH, bottom}, CELL);
    }
    // The total comes from the record's score and is not added up from the columns, which are
    // worked out from the scoring plays.
    std::snprintf(text, sizeof text, "%d", Game_Score(g, side));
    Draw_Coloured_Page_Text(dc, text, colour, {TOTAL_LEFT, top, TOTAL_RIGHT, bottom}, CELL);
}

void Team_Stat_Text(const GAME_RECORD& g, int side, int row, char* dst, std::size_t capacity) {
    auto stat = [&](int s) { return Game_Team_Stat(g, side, s); };
    switch (row) {
    case 0:
        std::snprintf(dst, capacity, "%d", stat(TGS_RUSHING_YARDS));
        break;
    case 1:
        std::snprintf(dst, capacity, "%d", stat(TGS_PASSING_YARDS));
        break;
    case 2:
        std::snprintf(dst, capacity, "%d", stat(TGS_RUSHING_YARDS) + stat(TGS_PASSING_YARDS));
        break;
    case 3:
        // Tenths of a yard: 120 yards on 30 rushes give 10 * 120 / 30 = 40, shown as 4.0.
        Format_Tenths(Mul_Div(10, stat(TGS_RUSHING_YARDS), stat(TGS_RUSHES)), dst, capacity);
        break;
    case 4:
        std::snprintf(dst, capacity, "%d%%", Mul_Div(100, stat(TGS_COMPLETIONS), stat(TGS_PASS_ATTEMPTS)));
        break;
    case 5:
        std::snprintf(dst, capacity, "%d", stat(TGS_FIRST_DOWNS));
        break;
    case 6:
        std::snprintf(dst, capacity, "%d", stat(TGS_TURNOVERS));
        break;
    case 7:
        std::snprintf(dst, capacity, "%d", stat(TGS_SACKS));
        break;
    case 8:
        std::snprintf(dst, capacity, "%d - %d", stat(TGS_PENALTIES), stat(TGS_PENALTY_YARDS));
        break;
    // Row 9, third downs made out of those tried; any higher row number would land here too.
    default:
        std::snprintf(dst, capacity, "%d / %d", stat(TGS_THIRD_DOWN_CONVERSIONS),
                      stat(TGS_THIRD_DOWN_ATTEMPTS));
        break;
    }
}

void Draw_Team_Statistics(Draw_Context& dc, const GAME_RECORD& g) {
    char text[PAGE_TEXT_SIZE];
    dc.Select_Font(STAT_FONT);
    for (int row = 0; row < NUM_TEAM_STAT_ROWS; ++row) {
        const int32_t top = TEAM_STAT_TOP + TEAM_STAT_HEIGHT * row;
        for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
            Team_Stat_Text(g, side, row, text, sizeof text);
            Draw_Coloured_Page_Text(
                dc, text, SIDE_COLOURS[side],
                {TEAM_STAT_X[side], top, TEAM_STAT_X[side] + TEAM_STAT_WIDTH, top + TEAM_STAT_HEIGHT}, CELL);
        }
    }
}

void Draw_Scoring_List(Draw_Context& dc, const GAME_RECORD& g) {
    const int32_t first = Get_Setting(SETTING_SCORING_LIST_TOP);
    char text[2 * PLAY_TEXT_SIZE];
    dc.Select_Font(LIST_FONT);
    for (int32_t k = 0; k < LIST_LINES; ++k) {
        // The return value carries the colour: a side for a play, or LINE_HEADING for headings and
        // for the empty lines past the end of the list. The heading case must be tested before the
        // value is used as an index.
        const int colour = Scoring_List_Line(g, first + k, text, sizeof text);
        const std::string_view line = std::string_view(text).substr(0, LIST_LINE_CHARACTERS);
        const int32_t top = LIST_TOP + LIST_LINE_HEIGHT * k;
        Draw_Coloured_Page_Text(dc, line, colour == LINE_HEADING ? LIST_HEADING_RED : SIDE_COLOURS[colour],
                                {LIST_LEFT, top, LIST_RIGHT, top + LIST_LINE_HEIGHT}, LEFT_CELL);
    }
}

void Draw_Box_Score(Draw_Context& dc, GAME_RECORD& g) {
    // Must run before the rows are read, since it can change which player stands in which row.
    Drop_Departed_Players(g);
    dc.Select_Font(BOX_FONT);
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        const int32_t left = BOX_LEFT + BOX_STEP * side;
        for (int row = 0; row < BOX_PAGE_ROWS_PER_SIDE; ++row) {
            int8_t slot[2];
            if (!Box_Row_Player(g, side, row, slot)) continue;
            const int32_t top = BOX_TOP + BOX_ROW_HEIGHT * row;
            char text[TEXT_HELPER_SIZE];
            Get_Player_Full_Name(slot[0], slot[1], text);
            Draw_Coloured_Page_Text(dc, text, SIDE_COLOURS[side],
                                    {left, top, left + BOX_NAME_WIDTH, top + BOX_ROW_HEIGHT}, LEFT_CELL);
            // The position comes from the player's own vital stats and not from the game record,
            // and it decides how the row's counters are read. The name has been drawn by now, so
            // its buffer can be used again.
            Box_Score_Summary(g, side, row, Get_Vital_Stat(slot[0], slot[1], VS_POSITION), text, sizeof text);
            Draw_Coloured_Page_Text(
                dc, text, SIDE_COLOURS[side],
                {left + BOX_NAME_WIDTH, top, left + BOX_NAME_WIDTH + BOX_SUMMARY_WIDTH, top + BOX_ROW_HEIGHT},
                LEFT_CELL);
        }
    }
}

// The first played game of a week in which the shown team plays, else the
// week's first game, else slot 0.
int First_Game_Of_Week(int32_t week) {
    // Returns as soon as the shown team turns up, and meanwhile remembers the first game of the
    // week as the fallback. The last fallback, slot 0, means that asking for a week without games
    // leads to the start of the season.
    const int team = Get_Setting(SETTING_SHOWN_TEAM);
    const int played = Count_Played_Games();
    int first = -1;
    for (int slot = 0; slot < played; ++slot) {
        const GAME_RECORD& g = Game_Record(slot);
        if (Game_Week(g) != week) continue;
        if (Game_Team(g, VISITOR_SIDE) == team || Game_Team(g, HOME_SIDE) == team) return slot;
        if (first < 0) first = slot;
    }
    return first >= 0 ? first : 0;
}

// Looks at each played game for the highest week, so it does not depend on the slots being in week
// order. Without played games it gives 0.
int32_t Last_Played_Week() {
    const int played = Count_Played_Games();
    int32_t last = 0;
    for (int slot = 0; slot < played; ++slot) last = Max(last, Game_Week(Game_Record(slot)));
    return last;
}

// The two settings belong together: a scroll position kept from the previous game could lie past
// the end of the new game's list.
void Choose_Game(int slot) {
    Set_Setting(SETTING_GAMES_PAGE_SLOT, slot);
    Set_Setting(SETTING_SCORING_LIST_TOP, 0);
}

// The game's play-by-play file, shown in the game's own text window in the
// fixed-pitch font its columns are laid out for.
void Open_Play_By_Play(int slot) {
    char name[32];
    // Built from the last two digits of the season year and the record slot: slot 12 of a season
    // in 2007 gives "G-07-012.txt". The name must match the one used when the file is written.
    std::snprintf(name, sizeof name, "Output\\G-%02d-%03d.txt", Get_Season_Year() % 100, slot);
    const std::filesystem::path path = Game_Path(name);
    std::vector<uint8_t> bytes;
    if (Read_Regular_File(path, MAX_PLAY_BY_PLAY_BYTES, bytes) != FILE_READ_OK) {
        Show_Message("Error", NO_PLAY_BY_PLAY_TEXT, path.string().c_str());
        return;
    }
    Platform().Show_Text_Window("Play By Play", std::string(bytes.begin(), bytes.end()), PLAY_BY_PLAY_FONT);
}

// The team becomes the shown team (and the active human team when it is
// one) and its calendar is shown.
bool Show_Team_Calendar(int nTeam) {
    // Both tests come before the sound and the settings, so a refused team leaves the page as it
    // was and the caller learns that the click did nothing.
    if (!League_Team_Number(nTeam) || !Valid_Team(nTeam)) return false;
    Play_Sound("button.wav");
    Set_Setting(SETTING_SHOWN_TEAM, nTeam);
    if (Is_Human_Team(nTeam)) Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, nTeam);
    Show_Page(PAGE_CALENDAR);
    return true;
}

} // namespace

void Draw_Games_Page(Draw_Context& dc) {
    Draw_Page_Picture(&dc, BACKGROUND);
    int slot = Shown_Game();
    if (slot < 0) {
        // With no usable setting, the active human team's last game is taken. Its slot is checked
        // against the played games as well, because the record is about to be read with it.
        slot = Last_Game_Slot(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM));
        if (slot < 0 || slot >= Count_Played_Games()) {
            Draw_No_Games(dc);
            return;
        }
        // Stored, not just used for this drawing: the hit tests and clicks call Shown_Game and
        // must find the same game that is on the screen.
        Choose_Game(slot);
    }
    // Not const, because Draw_Box_Score may have the record's rows sorted.
    GAME_RECORD& g = Game_Record(slot);
    dc.Select_Font(LABEL_FONT);
    for (const LABEL& label : FIXED_LABELS) Draw_Coloured_Page_Text(dc, label.text, BLACK, label.box, CELL);
    for (int row = 0; row < NUM_TEAM_STAT_ROWS; ++row) {
        const int32_t top = TEAM_STAT_TOP + TEAM_STAT_HEIGHT * row;
        Draw_Coloured_Page_Text(dc, TEAM_STAT_LABELS[row], BLACK,
                                {TEAM_STAT_LABEL_LEFT, top, TEAM_STAT_LABEL_RIGHT, top + TEAM_STAT_HEIGHT},
                                CELL);
    }
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        Draw_Page_Picture_At(dc, Helmet_File(Game_Team(g, side), side), HELMET_X[side], HELMET_Y,
                             HELMET_WIDTH, HELMET_HEIGHT, 0);
    }
    Draw_Title(dc, g);
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) Draw_Side(dc, g, side);
    Draw_Team_Statistics(dc, g);
    Draw_Scoring_List(dc, g);
    Draw_Box_Score(dc, g);
}

int32_t Period_Points(const GAME_RECORD& g, int column, int side) {
    // Caps the period index at the last column in use. In overtime, second 3601 gives 3600 / 900 =
    // 4, and second 4501 gives 5, which is brought back to 4; without overtime nothing can land
    // beyond the fourth quarter.
    const int last = Game_Elapsed_Seconds(g) > REGULATION_SECONDS ? OVERTIME_COLUMN : OVERTIME_COLUMN - 1;
    int32_t points = 0;
    for (int i = 0; i < Scoring_Entries(g); ++i) {
        const PLAY_RECORD& entry = g.scoring[i];
        if (Min((entry.elapsed - 1) / QUARTER_LENGTH, last) != column) continue;
        // Goes by Scoring_Side and not by the team named in the entry, so a safety is credited to
        // the other team.
        if (Scoring_Side(entry) == side) points += Points_Of(Play_Result(entry));
    }
    return points;
}

int32_t Scoring_List_Length(const GAME_RECORD& g) {
    // One heading per period plus one line per play: four quarters and seven plays make 11 lines.
    // Must count as Scoring_List_Line does, since scrolling is limited by it.
    return Max(0, Periods_Played(g)) + Scoring_Entries(g);
}

// Finds a line by walking the list from the top, and returns the side it counts for or
// LINE_HEADING. With two plays in the first quarter, index 0 is that quarter's heading, 1 and 2
// are the plays and 3 is the second quarter's heading. An index outside the list gives an empty
// text.
int Scoring_List_Line(const GAME_RECORD& g, int32_t index, char* dst, std::size_t capacity) {
    dst[0] = 0;
    if (index < 0) return LINE_HEADING;
    const int32_t periods = Periods_Played(g);
    const int entries = Scoring_Entries(g);
    int32_t line = 0;
    for (int32_t period = 1; period <= periods; ++period) {
        if (line++ == index) {
            // From the seventh period on, the last heading is repeated, so a very long game does
            // not read past the table.
            std::snprintf(dst, capacity, "--- %s ---", PERIOD_HEADINGS[Min(period, NUM_PERIOD_HEADINGS) - 1]);
            return LINE_HEADING;
        }
        for (int i = 0; i < entries; ++i) {
            const PLAY_RECORD& entry = g.scoring[i];
            // The period test comes first on purpose: line advances just for plays of this period,
            // so plays of other periods do not upset the count.
            if (Period_Of(entry.elapsed) != period || line++ != index) continue;
            char clock[16];
            Format_Clock(entry.elapsed, true, clock, sizeof clock);
            char play[PLAY_TEXT_SIZE];
            Format_Play_Text(g, entry, play, sizeof play);
            // A try after a touchdown gets one more space and so stands indented under it.
            std::snprintf(dst, capacity, Is_Conversion(Play_Result(entry)) ? "%5s  %s" : "%5s %s", clock,
                          play);
            return Scoring_Side(entry);
        }
    }
    return LINE_HEADING;
}

void Box_Score_Summary(const GAME_RECORD& g, int side, int row, int position, char* dst,
                       std::size_t capacity) {
    dst[0] = 0;
    if (side < VISITOR_SIDE || side > HOME_SIDE || row < 0 || row >= BOX_SCORE_ROWS) return;
    // The counters have no fixed meaning; the position gives it. The fifth, for example, holds
    // interceptions for a quarterback but touchdowns for a runner, receiver or defender. A wrong
    // position therefore gives a plausible but false line.
    const int16_t* c = g.box[side][row];
    switch (position) {
    case POS_QB:
        std::snprintf(dst, capacity, "%d-%d  %d Yards  %d TD  %d Int", c[1], c[0], c[2], c[3], c[4]);
        break;
    case POS_RB:
    case POS_TE:
    case POS_WR: {
        const int rushes = c[0];
        const int receptions = c[2];
        const int touchdowns = c[4];
        if (rushes != 0 && receptions != 0) {
            // The shorter format leaves the touchdown argument unused, which printf allows:
            // surplus arguments are evaluated and ignored.
            std::snprintf(dst, capacity, touchdowns != 0 ? "%d Total Yards, %d TD" : "%d Total Yards",
                          c[1] + c[3], touchdowns);
        } else if (rushes != 0) {
            std::snprintf(dst, capacity,
                          touchdowns != 0 ? "%d Rushes  %d Yards, %d TD" : "%d Rushes  %d Yards", rushes,
                          c[1], touchdowns);
        } else if (receptions != 0) {
            std::snprintf(dst, capacity, touchdowns != 0 ? "%d Rec.  %d Yards  %d TD" : "%d Rec.  %d Yards",
                          receptions, c[3], touchdowns);
        } else {
            // Also reached with no touchdowns, when it reads "0 TD".
            std::snprintf(dst, capacity, "%d TD", touchdowns);
        }
        break;
    }
    case POS_DE:
    case POS_DT:
    case POS_LB:
    case POS_CB:
    case POS_S: {
        // Sacks are counted in halves.
        char sacks[PAGE_TEXT_SIZE] = "";
        char interceptions[PAGE_TEXT_SIZE] = "";
        char touchdowns[PAGE_TEXT_SIZE] = "";
        // Three halves give 3 / 2 = 1 and 5 * 1 = 5, so "1.5 Sacks". The parts that are zero stay
        // empty, and each part carries its own trailing space so that they can simply be joined.
        if (c[0] != 0) std::snprintf(sacks, sizeof sacks, "%d.%d Sacks ", c[0] / 2, 5 * (c[0] % 2));
        if (c[1] != 0) std::snprintf(interceptions, sizeof interceptions, "%d Int ", c[1]);
        if (c[4] != 0) std::snprintf(touchdowns, sizeof touchdowns, "%d TD ", c[4]);
        std::snprintf(dst, capacity, "%s%s%s", sacks, interceptions, touchdowns);
        break;
    }
    case POS_K:
        // Attempts are stored before successes, so the counters are printed in reverse pairs:
        // field goals from 3 and 2, extra points from 1 and 0.
        std::snprintf(dst, capacity, "%d/%d FG, %d/%d PAT", c[3], c[2], c[1], c[0]);
        break;
    default:
        break;
    }
}

int Games_Page_Spot_At(int32_t x, int32_t y) {
    // While the message about no games is up, the page has no active spots.
    if (Shown_Game() < 0) return -1;
    for (const HOT_SPOT& spot : SPOTS) {
        if (spot.rect.Contains(x, y)) return spot.id;
    }
    return -1;
}

int Box_Row_At(int32_t x, int32_t y) {
    const int slot = Shown_Game();
    // Points above the first row must be turned away before the division: (290 - 300) / 16
    // truncates to 0 and would pass for the first row.
    if (slot < 0 || y < BOX_TOP) return -1;
    const int32_t line = (y - BOX_TOP) / BOX_ROW_HEIGHT;
    if (line >= BOX_PAGE_ROWS_PER_SIDE) return -1;
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        const int32_t left = BOX_LEFT + BOX_STEP * side;
        if (x < left || x >= left + BOX_ROW_WIDTH) continue;
        int8_t player[2];
        // A row without a current player counts as no hit. Otherwise, with eight rows a side, the
        // third line of the home team is 1 * 8 + 2 = 10.
        return Box_Row_Player(Game_Record(slot), side, line, player)
                   ? side * BOX_PAGE_ROWS_PER_SIDE + static_cast<int>(line)
                   : -1;
    }
    return -1;
}

bool Games_Page_Click(int spot) {
    const int slot = Shown_Game();
    if (slot < 0 || spot < 0 || spot >= NUM_GAMES_PAGE_SPOTS) return false;
    const GAME_RECORD& g = Game_Record(slot);
    // Team spots are settled first and return from here, because Show_Team_Calendar plays the
    // sound itself and may refuse the team. The second switch handles the buttons.
    switch (spot) {
    case SPOT_VISITOR_NICKNAME:
    case SPOT_VISITOR_BOX_HEADING:
        return Show_Team_Calendar(Game_Team(g, VISITOR_SIDE));
    case SPOT_HOME_NICKNAME:
    case SPOT_HOME_BOX_HEADING:
        return Show_Team_Calendar(Game_Team(g, HOME_SIDE));
    default:
        break;
    }
    Play_Sound("button.wav");
    switch (spot) {
    case SPOT_PREVIOUS_GAME:
        // Held at the first game, as the next case is at the last. A click there keeps the game
        // but still takes the scoring list back to its top.
        Choose_Game(Max(0, slot - 1));
        break;
    case SPOT_NEXT_GAME:
        Choose_Game(Min(Count_Played_Games() - 1, slot + 1));
        break;
    case SPOT_PREVIOUS_WEEK:
        Choose_Game(First_Game_Of_Week(Max(0, Game_Week(g) - 1)));
        break;
    case SPOT_NEXT_WEEK:
        // Held at the last week with a played game, so going forward cannot fall through to
        // First_Game_Of_Week's slot 0.
        Choose_Game(First_Game_Of_Week(Min(Last_Played_Week(), Game_Week(g) + 1)));
        break;
    case SPOT_SCROLL_UP:
        Set_Setting(SETTING_SCORING_LIST_TOP, Max(0, Get_Setting(SETTING_SCORING_LIST_TOP) - 1));
        break;
    case SPOT_SCROLL_DOWN:
        // The last top line leaves the window full: 11 lines less 6 shown allow 5. A list shorter
        // than the window gives a negative limit, which the outer Max turns into 0.
        Set_Setting(SETTING_SCORING_LIST_TOP, Max(0, Min(Scoring_List_Length(g) - LIST_LINES,
                                                         Get_Setting(SETTING_SCORING_LIST_TOP) + 1)));
        break;
    // Of the spots in the table, just the play-by-play button is left for this case.
    default:
        Open_Play_By_Play(slot);
        break;
    }
    Redraw_Main_Window();
    return true;
}

bool Box_Row_Click(int row) {
    const int slot = Shown_Game();
    if (slot < 0 || row < 0 || row >= NUM_BOX_PAGE_ROWS) return false;
    int8_t player[2];
    if (!Box_Row_Player(Game_Record(slot), row / BOX_PAGE_ROWS_PER_SIDE, row % BOX_PAGE_ROWS_PER_SIDE,
                        player))
        return false;
    Play_Sound("button.wav");
    Show_Scouting_Report(player[0], player[1]);
    return true;
}

bool Games_Page_Click_At(int32_t x, int32_t y) {
    // Spots are tried before box-score rows, the same order as in Games_Page_Cursor, so the cursor
    // shown matches what a click does.
    const int spot = Games_Page_Spot_At(x, y);
    if (spot >= 0) return Games_Page_Click(spot);
    const int row = Box_Row_At(x, y);
    return row >= 0 && Box_Row_Click(row);
}

int Games_Page_Cursor(int32_t x, int32_t y) {
    const int spot = Games_Page_Spot_At(x, y);
    // Uses the spot's id as an index, so SPOTS must stay in the order of its ids.
    if (spot >= 0) return SPOTS[spot].cursor;
    return Box_Row_At(x, y) >= 0 ? CURSOR_131 : CURSOR_ARROW;
}
