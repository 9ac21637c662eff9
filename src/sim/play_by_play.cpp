#include "sim/play_by_play.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "platform/error_log.h"
#include "platform/platform.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/game_reads.h"
#include "sim/penalties.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t NAME_SIZE = 64;
// Room for the text of a game: a regular game takes about 15,000 characters,
// a playoff game about 3,500 more for every overtime period. A text that
// fills it is cut short.
constexpr std::size_t LOG_CAPACITY = 512 * 1024;
// Every line is shorter than this: its pieces are literals, numbers and
// strings of fewer than NAME_SIZE characters, at most a dozen of them.
constexpr std::size_t LINE_ROOM = 1024;

constexpr const char* PERIOD_LABELS[] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT   "};
constexpr int NUM_PERIOD_LABELS = 5;

bool g_bEnabled = true;
char g_Log[LOG_CAPACITY];
std::size_t g_LogLength = 0;
// A line is put together where it goes, at the end of the text, and becomes
// part of the text when it is complete. When the text has no room left for a
// whole line, the line is put together here and as much of it as fits is
// taken.
char g_Scratch[LINE_ROOM];
// The line of the play being run, once its prefix stands at its start.
char* g_pPendingLine = nullptr;
std::size_t g_PendingLength = 0;
bool g_bLinePending = false;

// The pieces of a line, put at a cursor into a buffer with room for the
// whole line: the lines of a game are many, so they are assembled piece by
// piece rather than through the printf machinery, with one check of the
// room for each line.
inline void Add_Chars(char*& p, const char* s, std::size_t n) {
    std::memcpy(p, s, n);
    p += n;
}

// A literal, its length known.
template <std::size_t N> inline void Add(char*& p, const char (&s)[N]) {
    Add_Chars(p, s, N - 1);
}

// A name, a team string or a label: fewer than NAME_SIZE characters.
inline void Add_String(char*& p, const char* s) {
    for (std::size_t i = 0; i < NAME_SIZE - 1 && s[i] != 0; ++i) *p++ = s[i];
}

inline void Add_Blanks(char*& p, std::size_t n) {
    std::memset(p, ' ', n);
    p += n;
}

// "%-*s" of a string shorter than NAME_SIZE.
inline void Add_Left(char*& p, const char* s, std::size_t width) {
    char* start = p;
    Add_String(p, s);
    std::size_t n = static_cast<std::size_t>(p - start);
    if (n < width) Add_Blanks(p, width - n);
}

// "%*s" of a piece put together elsewhere.
inline void Add_Right(char*& p, const char* s, std::size_t n, std::size_t width) {
    if (n < width) Add_Blanks(p, width - n);
    Add_Chars(p, s, n);
}

// "%*d", and "%0*d" with a zero fill. Most numbers of the text (yards,
// downs, the clock, scores) have one or two digits and are put directly.
inline void Add_Number(char*& p, int n, std::size_t width = 0, char fill = ' ') {
    if (n >= 0 && n < 100 && width <= 2) {
        if (n >= 10) {
            *p++ = static_cast<char>('0' + n / 10);
        } else if (width == 2) {
            *p++ = fill;
        }
        *p++ = static_cast<char>('0' + n % 10);
        return;
    }
    char digits[16];
    std::size_t first = sizeof digits;
    unsigned magnitude = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    do {
        digits[--first] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (n < 0) digits[--first] = '-';
    std::size_t count = sizeof digits - first;
    while (count < width && first > 0) {
        digits[--first] = fill;
        ++count;
    }
    Add_Chars(p, digits + first, count);
}

// A piece of a line put together in scratch by add, copied into dst of the
// given size and cut short there.
template <typename ADD> void Format_Piece(char* dst, std::size_t size, ADD add) {
    char piece[LINE_ROOM];
    char* p = piece;
    add(p);
    if (size == 0) return;
    std::size_t n = std::min(static_cast<std::size_t>(p - piece), size - 1);
    std::memcpy(dst, piece, n);
    dst[n] = 0;
}

// Where the next line is put together.
char* Line_Start() {
    g_bLinePending = false;
    return LOG_CAPACITY - g_LogLength > LINE_ROOM ? g_Log + g_LogLength : g_Scratch;
}

// The line from start to end is complete.
void Line_End(const char* start, const char* end) {
    std::size_t n = static_cast<std::size_t>(end - start);
    if (start == g_Scratch) {
        n = std::min(n, LOG_CAPACITY - 1 - g_LogLength);
        std::memcpy(g_Log + g_LogLength, start, n);
    }
    g_LogLength += n;
}

// A team string: for a team of the game in progress the one its reads keep,
// otherwise read into dst.
const char* Team_Text(int nTeam, int index, char* dst) {
    int side = Game_Read_Side(nTeam);
    if (side >= 0 && index >= 0 && index < KEPT_TEAM_STRINGS) return g_GameReads.teamStrings[side][index];
    Get_Team_String(dst, nTeam, index);
    return dst;
}

void Team_String(int nTeam, int index, char* dst) {
    const char* text = Team_Text(nTeam, index, dst);
    if (text != dst) std::memcpy(dst, text, TEAM_STRING_SIZE);
}

// The last name of a player by ID, or the city of the team the entry names:
// in dst, or kept by the game's reads.
const char* Name_Or_Team(const GAME_RECORD& g, int32_t id, int side, char* dst) {
    int8_t slot[2];
    if (id != 0 && id != -1 && Find_Player_ID(slot, id)) {
        int nameSide = Game_Read_Side(slot[0]);
        if (nameSide >= 0 && Slot_In_Range(slot[1])) return Kept_Last_Name(nameSide, slot[0], slot[1]);
        Get_Last_Name(slot[0], slot[1], dst);
        return dst;
    }
    return Team_Text(Side_Team(g, side), TS_CITY, dst);
}

// Whether the text of a result names player 1 or player 2.
bool Names_Player(int result, int which) {
    switch (result) {
    case RESULT_PUNT_TOUCHBACK:
    case RESULT_KICKOFF_TOUCHBACK:
        return false;
    case RESULT_INCOMPLETE:
    case RESULT_COMPLETE:
    case RESULT_INTERCEPTED:
    case RESULT_SACKED:
    case RESULT_KNOCKED_DOWN:
    case RESULT_TD_PASS:
    case RESULT_SAFETY:
    case RESULT_FUMBLE:
    case RESULT_FUMBLE_TD:
    case RESULT_PUNT_FUMBLE:
    case RESULT_KICKOFF_FUMBLE:
        return true;
    default:
        return which == 1;
    }
}

bool Ends_Scoring_Drive(int result) {
    switch (result) {
    case RESULT_SAFETY:
    case RESULT_FIELD_GOAL:
    case RESULT_EXTRA_POINT:
    case RESULT_EXTRA_POINT_MISSED:
    case RESULT_CONVERSION_GOOD:
    case RESULT_CONVERSION_FAILED:
        return true;
    default:
        return false;
    }
}

void Append_Score_Line(const GAME_RECORD& g) {
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Team_String(Side_Team(g, VISITOR_SIDE), TS_NICKNAME, visitor);
    Team_String(Side_Team(g, HOME_SIDE), TS_NICKNAME, home);
    Upper_Case(visitor);
    Upper_Case(home);
    char* start = Line_Start();
    char* p = start;
    Add(p, "\n <><><><><><> ");
    Add_String(p, visitor);
    Add(p, " ");
    Add_Number(p, g.score[VISITOR_SIDE]);
    Add(p, " / ");
    Add_String(p, home);
    Add(p, " ");
    Add_Number(p, g.score[HOME_SIDE]);
    Add(p, " <><><><><><>\n");
    Line_End(start, p);
}

// "(%-3s %2d)": a team's abbreviation and a yard line.
void Add_Yard_Line(char*& p, int nTeam, int yards) {
    char abbreviation[TEAM_STRING_SIZE];
    Add(p, "(");
    Add_Left(p, Team_Text(nTeam, TS_ABBREVIATION, abbreviation), 3);
    Add(p, " ");
    Add_Number(p, yards, 2);
    Add(p, ")");
}

void Add_Period_Label(char*& p, int nPeriod) {
    if (nPeriod >= 0 && nPeriod < NUM_PERIOD_LABELS) {
        Add_String(p, PERIOD_LABELS[nPeriod]);
    } else {
        Add(p, "OT #");
        Add_Number(p, nPeriod - 3);
    }
}

// The seconds left in the period at a snap; a try after the period's last
// play shows 0:00.
int Clock_Seconds(int elapsed, bool bExtraPoint) {
    int r = QUARTER_SECONDS - elapsed % QUARTER_SECONDS;
    if (bExtraPoint && r == QUARTER_SECONDS) r = 0;
    return r;
}

void Add_Clock(char*& p, int r) {
    Add_Number(p, r / 60);
    Add(p, ":");
    Add_Number(p, r % 60, 2, '0');
}

void Add_Down(char*& p, const GAME_RECORD& g) {
    int down = Down_Flag(g);
    if (down >= DOWN_FIRST && down <= DOWN_FOURTH) {
        Add_Number(p, down + 1);
        Add(p, "-");
        if (Yards_To_Go(g) >= Ball_Position(g))
            Add(p, "G");
        else
            Add_Number(p, Yards_To_Go(g));
    } else if (down == DOWN_KICKOFF) {
        Add(p, "KICK");
    } else if (down == DOWN_CONVERSION) {
        Add(p, "CONV");
    } else {
        Add(p, "----");
    }
}

void Add_Field_Position(char*& p, const GAME_RECORD& g) {
    int position = Ball_Position(g);
    if (position < 50)
        Add_Yard_Line(p, Defense_Team(g), position);
    else if (position > 50)
        Add_Yard_Line(p, Offense_Team(g), 100 - position);
    else
        Add(p, "(--  50)");
}

// " %5s %3s %4s %8s": the clock, the offense, the down and the field
// position at the snap, put in place. The clock has four or five characters
// and the field position never fewer than eight, so only the offense and the
// down are measured.
void Add_Line_Prefix(char*& p, const GAME_RECORD& g) {
    int r = Clock_Seconds(Elapsed(g), g.formation[Offense_Side(g)] == FORMATION_EXTRA_POINT);
    Add(p, " ");
    if (r / 60 < 10) Add(p, " ");
    Add_Clock(p, r);
    char offense[TEAM_STRING_SIZE];
    Add(p, " ");
    char* abbreviation = p;
    Add_String(p, Team_Text(Offense_Team(g), TS_ABBREVIATION, offense));
    std::size_t n = static_cast<std::size_t>(p - abbreviation);
    if (n < 3) {
        std::memmove(abbreviation + 3 - n, abbreviation, n);
        std::memset(abbreviation, ' ', 3 - n);
        p = abbreviation + 3;
    }
    char down[16];
    char* d = down;
    Add_Down(d, g);
    Add(p, " ");
    Add_Right(p, down, static_cast<std::size_t>(d - down), 4);
    Add(p, " ");
    Add_Field_Position(p, g);
}

void Add_Play_Text(char*& p, const GAME_RECORD& g, const PLAY_RECORD& play) {
    int result = Play_Result(play);
    int side = Play_Side(play);
    if (result == RESULT_SAFETY) side = 1 - side;
    char name1[NAME_SIZE];
    char name2[NAME_SIZE];
    const char* n1 = Names_Player(result, 1) ? Name_Or_Team(g, play.player1, side, name1) : "";
    const char* n2 = Names_Player(result, 2) ? Name_Or_Team(g, play.player2, side, name2) : "";
    int y = Play_Yards(play);
    int s = Play_Second_Value(play);

    switch (result) {
    case RESULT_INCOMPLETE:
        Add_String(p, n2);
        Add(p, " incomplete to ");
        Add_String(p, n1);
        break;
    case RESULT_COMPLETE:
    case RESULT_TD_PASS:
        Add_String(p, n2);
        Add(p, " ");
        Add_Number(p, y);
        if (result == RESULT_COMPLETE)
            Add(p, "-yard pass to ");
        else
            Add(p, "-yard TD pass to ");
        Add_String(p, n1);
        break;
    case RESULT_INTERCEPTED:
    case RESULT_KNOCKED_DOWN:
        Add(p, "Pass to ");
        Add_String(p, n2);
        if (result == RESULT_INTERCEPTED)
            Add(p, " intercepted by ");
        else
            Add(p, " knocked down by ");
        Add_String(p, n1);
        break;
    case RESULT_SACKED:
        Add_String(p, n1);
        Add(p, " sacked by ");
        Add_String(p, n2);
        Add(p, " for ");
        Add_Number(p, -y);
        Add(p, "-yard loss");
        break;
    case RESULT_INTERCEPTION_TD:
        Add_String(p, n1);
        Add(p, " returns interception for a TD!");
        break;
    case RESULT_SAFETY:
        Add_String(p, n1);
        Add(p, " tackled by ");
        Add_String(p, n2);
        Add(p, " for safety");
        break;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT:
        Add_String(p, n1);
        if (result == RESULT_RUN_LEFT)
            Add(p, " rushes left");
        else if (result == RESULT_RUN_MIDDLE)
            Add(p, " rushes up the middle");
        else
            Add(p, " rushes right");
        if (y > 1) {
            Add(p, " for ");
            Add_Number(p, y);
            Add(p, " yards");
        } else if (y == 1) {
            Add(p, " for 1 yard");
        } else if (y == 0) {
            Add(p, " for no gain");
        } else {
            Add(p, " for a ");
            Add_Number(p, -y);
            Add(p, "-yard loss");
        }
        break;
    case RESULT_TD_RUN:
        Add_String(p, n1);
        Add(p, " ");
        Add_Number(p, y);
        Add(p, " yard TD run!");
        break;
    case RESULT_FUMBLE:
    case RESULT_FUMBLE_TD:
        Add_String(p, n2);
        Add(p, " fumble recovered by ");
        Add_String(p, n1);
        if (result == RESULT_FUMBLE_TD) Add(p, " for TD");
        break;
    case RESULT_FIELD_GOAL:
    case RESULT_FIELD_GOAL_MISSED:
        Add_String(p, n1);
        if (result == RESULT_FIELD_GOAL)
            Add(p, " kicks ");
        else
            Add(p, " misses ");
        Add_Number(p, y);
        Add(p, "-yard FG");
        break;
    case RESULT_PUNT:
        Add_Number(p, y);
        if (s != 0) {
            Add(p, "-yard punt returned ");
            Add_Number(p, s);
            Add(p, " yards by ");
        } else {
            Add(p, "-yard punt - fair catch by ");
        }
        Add_String(p, n1);
        break;
    case RESULT_PUNT_TOUCHBACK:
        Add(p, "Punt went into endzone for a touchback");
        break;
    case RESULT_PUNT_RETURN_TD:
        Add(p, "Punt returned by ");
        Add_String(p, n1);
        Add(p, " for a TD!");
        break;
    case RESULT_PUNT_FUMBLE:
        Add_String(p, n1);
        Add(p, " fumbles punt - ");
        Add_String(p, n2);
        Add(p, " recovers");
        break;
    case RESULT_KICKOFF:
        Add_String(p, n1);
        if (s > 49) {
            Add(p, " returns kickoff ");
            Add_Number(p, y);
            Add(p, " yards to his ");
            Add_Number(p, 100 - s);
        } else {
            Add(p, " returns kickoff to opponent's ");
            Add_Number(p, s);
            Add(p, "!");
        }
        break;
    case RESULT_KICKOFF_TOUCHBACK:
        Add(p, "Kickoff downed in endzone for a touchback");
        break;
    case RESULT_KICKOFF_RETURN_TD:
        Add_String(p, n1);
        Add(p, " returned kickoff for a TD!");
        break;
    case RESULT_KICKOFF_FUMBLE:
        Add(p, "Kickoff return fumbled by ");
        Add_String(p, n1);
        Add(p, " -- ");
        Add_String(p, n2);
        Add(p, " recovers");
        break;
    case RESULT_EXTRA_POINT:
    case RESULT_EXTRA_POINT_MISSED:
        Add_String(p, n1);
        if (result == RESULT_EXTRA_POINT)
            Add(p, " kicked the extra point");
        else
            Add(p, " missed the extra point");
        break;
    case RESULT_CONVERSION_GOOD:
    case RESULT_CONVERSION_FAILED:
        if (result == RESULT_CONVERSION_GOOD)
            Add(p, "2-pt conversion successful (");
        else
            Add(p, "2-pt conversion failed (");
        Add_String(p, n1);
        Add(p, ")");
        break;
    case RESULT_PENALTY: {
        char* name = p;
        Add_String(p, Penalty_Name(s));
        for (char* c = name; c < p; ++c) *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
        Add(p, " (");
        Add_String(p, n1);
        Add(p, "): ");
        Add_Number(p, y);
        Add(p, " yards");
        break;
    }
    default:
        Add(p, "UNHANDLED nResult (");
        Add_Number(p, result);
        Add(p, ") in PLAY");
        break;
    }
}

} // namespace

void Set_Play_By_Play_Enabled(bool bEnabled) {
    g_bEnabled = bEnabled;
}
bool Play_By_Play_Enabled() {
    return g_bEnabled;
}
std::string_view Play_By_Play_Text() {
    return {g_Log, g_LogLength};
}
void Clear_Play_By_Play() {
    g_LogLength = 0;
    g_bLinePending = false;
}

void Period_Label(int nPeriod, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Period_Label(p, nPeriod); });
}

void Format_Clock(int elapsed, bool bExtraPoint, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Clock(p, Clock_Seconds(elapsed, bExtraPoint)); });
}

void Format_Down(const GAME_RECORD& g, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Down(p, g); });
}

void Format_Field_Position(const GAME_RECORD& g, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Field_Position(p, g); });
}

void Format_Play_Text(const GAME_RECORD& g, const PLAY_RECORD& play, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Play_Text(p, g, play); });
}

void Format_Line_Prefix(const GAME_RECORD& g, char* dst, std::size_t size) {
    Format_Piece(dst, size, [&](char*& p) { Add_Line_Prefix(p, g); });
}

void Append_Game_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char week[TEAM_STRING_SIZE];
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Week_Label(g.week, week, sizeof week);
    Team_String(Side_Team(g, VISITOR_SIDE), TS_NICKNAME, visitor);
    Team_String(Side_Team(g, HOME_SIDE), TS_NICKNAME, home);
    char* start = Line_Start();
    char* p = start;
    Add_String(p, week);
    Add(p, ": ");
    Add_String(p, visitor);
    Add(p, " at ");
    Add_String(p, home);
    Add(p, "\n");
    Line_End(start, p);
}

void Append_Period_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char* start = Line_Start();
    char* p = start;
    Add(p, "\n ");
    Add_Period_Label(p, Elapsed(g) / QUARTER_SECONDS);
    Add(p, " <=> Down Yardline Play\n ----- --- ---- -------- --------------------\n");
    Line_End(start, p);
}

void Start_Play_Line(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char* start = Line_Start();
    char* p = start;
    Add_Line_Prefix(p, g);
    g_pPendingLine = start;
    g_PendingLength = std::min(static_cast<std::size_t>(p - start), PLAY_PREFIX_SIZE - 1);
    g_bLinePending = true;
}

void Append_Play_Line(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    if (!g_bLinePending) Start_Play_Line(g);
    g_bLinePending = false;
    char* start = g_pPendingLine;
    char* p = start + g_PendingLength;
    Add(p, " ");
    // The play's text is cut short where a text of PLAY_TEXT_SIZE would be.
    char* text = p;
    Add_Play_Text(p, g, g.play);
    p = std::min(p, text + PLAY_TEXT_SIZE - 1);
    Add(p, "\n");
    Line_End(start, p);
    if (Ends_Scoring_Drive(Play_Result(g.play))) Append_Score_Line(g);
}

void Append_Injury_Line(int nTeam, int nPlayer) {
    if (!g_bEnabled) return;
    char nickname[TEAM_STRING_SIZE];
    char position[NAME_SIZE];
    char name[NAME_SIZE];
    Team_String(nTeam, TS_NICKNAME, nickname);
    Position_Name(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), position, sizeof position);
    Get_Player_Full_Name(nTeam, nPlayer, name);
    char* start = Line_Start();
    char* p = start;
    Add(p, "<< ");
    Add_String(p, nickname);
    Add(p, " ");
    Add_String(p, position);
    Add(p, " ");
    Add_String(p, name);
    Add(p, " was injured on the play >>\n");
    Line_End(start, p);
}

void Write_Play_By_Play(const GAME_RECORD& g) {
    if (g_bEnabled) {
        char name[64];
        std::snprintf(name, sizeof name, "Output\\G-%02d-%03d.txt", g.year % 100,
                      Get_Setting(SETTING_CURRENT_GAME));
        std::filesystem::path path = Game_Path(name);
        // A file of the same name (the game played again) is written over in
        // place and then cut to length: emptying it on opening would have the
        // file system write the new text through to the disk on closing. The
        // text goes out in one write, so that a game costs the file system
        // as few calls as it can.
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0 && errno == ENOENT) {
            // The output folder is made the first time it is missing; when it
            // cannot be made, the file cannot be either.
            std::error_code ec;
            std::filesystem::create_directories(path.parent_path(), ec);
            if (!ec) fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        }
        if (fd >= 0) {
            struct stat status {};
            bool bSizeKnown = ::fstat(fd, &status) == 0;
            std::size_t written = 0;
            while (written < g_LogLength) {
                ssize_t n = ::write(fd, g_Log + written, g_LogLength - written);
                if (n < 0 && errno == EINTR) continue;
                if (n <= 0) break;
                written += static_cast<std::size_t>(n);
            }
            // An older, longer text is cut off behind the new one, and only
            // then: cutting costs the file system even when there is nothing
            // to cut. A file that cannot be cut keeps it, as a file that
            // cannot be written keeps the older text.
            if (!bSizeKnown || status.st_size > static_cast<off_t>(written)) {
                [[maybe_unused]] int cut = ::ftruncate(fd, static_cast<off_t>(written));
            }
            const int error = errno;
            if (::close(fd) != 0 || written < g_LogLength) Report_Unwritten_File(path.string(), error);
        } else {
            Report_Unwritten_File(path.string(), errno);
        }
    }
    Clear_Play_By_Play();
}
