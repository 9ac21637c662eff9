#include "sim/play_by_play.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "platform/platform.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/game_reads.h"
#include "sim/penalties.h"

#include <algorithm>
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

constexpr const char* PERIOD_LABELS[] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT   "};
constexpr int NUM_PERIOD_LABELS = 5;

bool g_bEnabled = true;
char g_Log[LOG_CAPACITY];
std::size_t g_LogLength = 0;
// Where the line of the play being run starts, once its prefix stands at the
// end of the text (it is part of the text only when the line is complete).
std::size_t g_PendingLine = 0;
bool g_bLinePending = false;

// A text being put together in a fixed buffer, cut short when it is full.
// The lines of a game are many, so they are assembled piece by piece rather
// than through the printf machinery, and the closing zero is written once,
// by End_Text, when the text is complete.
struct TEXT {
    char* p;
    std::size_t size;
    std::size_t length;
};

inline TEXT Text_In(char* dst, std::size_t size) {
    dst[0] = 0;
    return {dst, size, 0};
}

inline void End_Text(TEXT& t) {
    t.p[t.length] = 0;
}

// Most pieces fit whole, and most are literals: copied with their size
// known, they need no call to the library.
inline void Put_Chars(TEXT& t, const char* s, std::size_t n) {
    if (t.length + n >= t.size) {
        if (t.length + 1 >= t.size) return;
        n = t.size - 1 - t.length;
    }
    std::memcpy(t.p + t.length, s, n);
    t.length += n;
}

inline void Put_Blanks(TEXT& t, std::size_t n) {
    if (t.length + n >= t.size) {
        if (t.length + 1 >= t.size) return;
        n = t.size - 1 - t.length;
    }
    std::memset(t.p + t.length, ' ', n);
    t.length += n;
}

inline void Put(TEXT& t, const char* s) {
    Put_Chars(t, s, std::strlen(s));
}

// "%*s" and "%-*s".
inline void Put_Right(TEXT& t, const char* s, std::size_t n, std::size_t width) {
    if (n < width) Put_Blanks(t, width - n);
    Put_Chars(t, s, n);
}

inline void Put_Right(TEXT& t, const TEXT& piece, std::size_t width) {
    Put_Right(t, piece.p, piece.length, width);
}

inline void Put_Left(TEXT& t, const char* s, std::size_t width) {
    std::size_t n = std::strlen(s);
    Put_Chars(t, s, n);
    if (n < width) Put_Blanks(t, width - n);
}

// "%*d", and "%0*d" with a zero fill. Most numbers of the text (yards,
// downs, the clock, scores) have one or two digits and are put directly.
inline void Put_Number(TEXT& t, int n, std::size_t width = 0, char fill = ' ') {
    if (n >= 0 && n < 100 && width <= 2) {
        char pair[2];
        std::size_t count = n < 10 && width < 2 ? 1 : 2;
        pair[0] = n < 10 ? fill : static_cast<char>('0' + n / 10);
        pair[1] = static_cast<char>('0' + n % 10);
        Put_Chars(t, pair + 2 - count, count);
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
    Put_Chars(t, digits + first, count);
}

// The lines are put together where they go, at the end of the text: a line
// begun there (Log_Line) is part of the text once Append_Line takes it. A
// line begun while the prefix of a play waits there takes its place, and the
// play's line then starts from the record as it stands when it is appended.
TEXT Log_Line() {
    g_bLinePending = false;
    return {g_Log + g_LogLength, LOG_CAPACITY - g_LogLength, 0};
}

void Append_Line(const TEXT& t) {
    g_LogLength += t.length;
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
    TEXT t = Log_Line();
    Put(t, "\n <><><><><><> ");
    Put(t, visitor);
    Put(t, " ");
    Put_Number(t, g.score[VISITOR_SIDE]);
    Put(t, " / ");
    Put(t, home);
    Put(t, " ");
    Put_Number(t, g.score[HOME_SIDE]);
    Put(t, " <><><><><><>\n");
    Append_Line(t);
}

// "(%-3s %2d)": a team's abbreviation and a yard line.
void Put_Yard_Line(TEXT& t, int nTeam, int yards) {
    char abbreviation[TEAM_STRING_SIZE];
    Put(t, "(");
    Put_Left(t, Team_Text(nTeam, TS_ABBREVIATION, abbreviation), 3);
    Put(t, " ");
    Put_Number(t, yards, 2);
    Put(t, ")");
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

namespace {

void Put_Period_Label(TEXT& t, int nPeriod) {
    if (nPeriod >= 0 && nPeriod < NUM_PERIOD_LABELS) {
        Put(t, PERIOD_LABELS[nPeriod]);
    } else {
        Put(t, "OT #");
        Put_Number(t, nPeriod - 3);
    }
}

// The seconds left in the period at a snap; a try after the period's last
// play shows 0:00.
int Clock_Seconds(int elapsed, bool bExtraPoint) {
    int r = QUARTER_SECONDS - elapsed % QUARTER_SECONDS;
    if (bExtraPoint && r == QUARTER_SECONDS) r = 0;
    return r;
}

void Put_Clock(TEXT& t, int r) {
    Put_Number(t, r / 60);
    Put(t, ":");
    Put_Number(t, r % 60, 2, '0');
}

void Put_Down(TEXT& t, const GAME_RECORD& g) {
    int down = Down_Flag(g);
    if (down >= DOWN_FIRST && down <= DOWN_FOURTH) {
        Put_Number(t, down + 1);
        Put(t, "-");
        if (Yards_To_Go(g) >= Ball_Position(g))
            Put(t, "G");
        else
            Put_Number(t, Yards_To_Go(g));
    } else if (down == DOWN_KICKOFF) {
        Put(t, "KICK");
    } else if (down == DOWN_CONVERSION) {
        Put(t, "CONV");
    } else {
        Put(t, "----");
    }
}

void Put_Field_Position(TEXT& t, const GAME_RECORD& g) {
    int position = Ball_Position(g);
    if (position < 50)
        Put_Yard_Line(t, Defense_Team(g), position);
    else if (position > 50)
        Put_Yard_Line(t, Offense_Team(g), 100 - position);
    else
        Put(t, "(--  50)");
}

// " %5s %3s %4s %8s": the clock, the offense, the down and the field
// position at the snap, put in place. The clock has four or five characters
// and the field position never fewer than eight, so only the offense and the
// down are measured.
void Put_Line_Prefix(TEXT& t, const GAME_RECORD& g) {
    int r = Clock_Seconds(Elapsed(g), g.formation[Offense_Side(g)] == FORMATION_EXTRA_POINT);
    Put_Chars(t, "  ", r / 60 < 10 ? 2 : 1);
    Put_Clock(t, r);
    char offense[TEAM_STRING_SIZE];
    const char* abbreviation = Team_Text(Offense_Team(g), TS_ABBREVIATION, offense);
    Put(t, " ");
    Put_Right(t, abbreviation, std::strlen(abbreviation), 3);
    char down[16];
    TEXT d = Text_In(down, sizeof down);
    Put_Down(d, g);
    Put(t, " ");
    Put_Right(t, d, 4);
    Put(t, " ");
    Put_Field_Position(t, g);
}

void Put_Play_Text(TEXT& t, const GAME_RECORD& g, const PLAY_RECORD& play) {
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
        Put(t, n2);
        Put(t, " incomplete to ");
        Put(t, n1);
        break;
    case RESULT_COMPLETE:
    case RESULT_TD_PASS:
        Put(t, n2);
        Put(t, " ");
        Put_Number(t, y);
        Put(t, result == RESULT_COMPLETE ? "-yard pass to " : "-yard TD pass to ");
        Put(t, n1);
        break;
    case RESULT_INTERCEPTED:
    case RESULT_KNOCKED_DOWN:
        Put(t, "Pass to ");
        Put(t, n2);
        Put(t, result == RESULT_INTERCEPTED ? " intercepted by " : " knocked down by ");
        Put(t, n1);
        break;
    case RESULT_SACKED:
        Put(t, n1);
        Put(t, " sacked by ");
        Put(t, n2);
        Put(t, " for ");
        Put_Number(t, -y);
        Put(t, "-yard loss");
        break;
    case RESULT_INTERCEPTION_TD:
        Put(t, n1);
        Put(t, " returns interception for a TD!");
        break;
    case RESULT_SAFETY:
        Put(t, n1);
        Put(t, " tackled by ");
        Put(t, n2);
        Put(t, " for safety");
        break;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT:
        Put(t, n1);
        Put(t, " rushes ");
        Put(t, result == RESULT_RUN_LEFT ? "left" : result == RESULT_RUN_MIDDLE ? "up the middle" : "right");
        if (y > 1) {
            Put(t, " for ");
            Put_Number(t, y);
            Put(t, " yards");
        } else if (y == 1) {
            Put(t, " for 1 yard");
        } else if (y == 0) {
            Put(t, " for no gain");
        } else {
            Put(t, " for a ");
            Put_Number(t, -y);
            Put(t, "-yard loss");
        }
        break;
    case RESULT_TD_RUN:
        Put(t, n1);
        Put(t, " ");
        Put_Number(t, y);
        Put(t, " yard TD run!");
        break;
    case RESULT_FUMBLE:
    case RESULT_FUMBLE_TD:
        Put(t, n2);
        Put(t, " fumble recovered by ");
        Put(t, n1);
        if (result == RESULT_FUMBLE_TD) Put(t, " for TD");
        break;
    case RESULT_FIELD_GOAL:
    case RESULT_FIELD_GOAL_MISSED:
        Put(t, n1);
        Put(t, result == RESULT_FIELD_GOAL ? " kicks " : " misses ");
        Put_Number(t, y);
        Put(t, "-yard FG");
        break;
    case RESULT_PUNT:
        Put_Number(t, y);
        if (s != 0) {
            Put(t, "-yard punt returned ");
            Put_Number(t, s);
            Put(t, " yards by ");
        } else {
            Put(t, "-yard punt - fair catch by ");
        }
        Put(t, n1);
        break;
    case RESULT_PUNT_TOUCHBACK:
        Put(t, "Punt went into endzone for a touchback");
        break;
    case RESULT_PUNT_RETURN_TD:
        Put(t, "Punt returned by ");
        Put(t, n1);
        Put(t, " for a TD!");
        break;
    case RESULT_PUNT_FUMBLE:
        Put(t, n1);
        Put(t, " fumbles punt - ");
        Put(t, n2);
        Put(t, " recovers");
        break;
    case RESULT_KICKOFF:
        Put(t, n1);
        if (s > 49) {
            Put(t, " returns kickoff ");
            Put_Number(t, y);
            Put(t, " yards to his ");
            Put_Number(t, 100 - s);
        } else {
            Put(t, " returns kickoff to opponent's ");
            Put_Number(t, s);
            Put(t, "!");
        }
        break;
    case RESULT_KICKOFF_TOUCHBACK:
        Put(t, "Kickoff downed in endzone for a touchback");
        break;
    case RESULT_KICKOFF_RETURN_TD:
        Put(t, n1);
        Put(t, " returned kickoff for a TD!");
        break;
    case RESULT_KICKOFF_FUMBLE:
        Put(t, "Kickoff return fumbled by ");
        Put(t, n1);
        Put(t, " -- ");
        Put(t, n2);
        Put(t, " recovers");
        break;
    case RESULT_EXTRA_POINT:
    case RESULT_EXTRA_POINT_MISSED:
        Put(t, n1);
        Put(t, result == RESULT_EXTRA_POINT ? " kicked the extra point" : " missed the extra point");
        break;
    case RESULT_CONVERSION_GOOD:
    case RESULT_CONVERSION_FAILED:
        Put(t,
            result == RESULT_CONVERSION_GOOD ? "2-pt conversion successful (" : "2-pt conversion failed (");
        Put(t, n1);
        Put(t, ")");
        break;
    case RESULT_PENALTY: {
        char name[NAME_SIZE];
        TEXT penalty = Text_In(name, sizeof name);
        Put(penalty, Penalty_Name(s));
        End_Text(penalty);
        Upper_Case(name);
        Put(t, name);
        Put(t, " (");
        Put(t, n1);
        Put(t, "): ");
        Put_Number(t, y);
        Put(t, " yards");
        break;
    }
    default:
        Put(t, "UNHANDLED nResult (");
        Put_Number(t, result);
        Put(t, ") in PLAY");
        break;
    }
}

} // namespace

void Period_Label(int nPeriod, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Period_Label(t, nPeriod);
    End_Text(t);
}

void Format_Clock(int elapsed, bool bExtraPoint, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Clock(t, Clock_Seconds(elapsed, bExtraPoint));
    End_Text(t);
}

void Format_Down(const GAME_RECORD& g, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Down(t, g);
    End_Text(t);
}

void Format_Field_Position(const GAME_RECORD& g, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Field_Position(t, g);
    End_Text(t);
}

void Format_Play_Text(const GAME_RECORD& g, const PLAY_RECORD& play, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Play_Text(t, g, play);
    End_Text(t);
}

void Append_Game_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char week[TEAM_STRING_SIZE];
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Week_Label(g.week, week, sizeof week);
    Team_String(Side_Team(g, VISITOR_SIDE), TS_NICKNAME, visitor);
    Team_String(Side_Team(g, HOME_SIDE), TS_NICKNAME, home);
    TEXT t = Log_Line();
    Put(t, week);
    Put(t, ": ");
    Put(t, visitor);
    Put(t, " at ");
    Put(t, home);
    Put(t, "\n");
    Append_Line(t);
}

void Append_Period_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char label[16];
    Period_Label(Elapsed(g) / QUARTER_SECONDS, label, sizeof label);
    TEXT t = Log_Line();
    Put(t, "\n ");
    Put(t, label);
    Put(t, " <=> Down Yardline Play\n ----- --- ---- -------- --------------------\n");
    Append_Line(t);
}

void Format_Line_Prefix(const GAME_RECORD& g, char* dst, std::size_t size) {
    TEXT t = Text_In(dst, size);
    Put_Line_Prefix(t, g);
    End_Text(t);
}

void Start_Play_Line(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    TEXT t = Log_Line();
    TEXT prefix{t.p, std::min(PLAY_PREFIX_SIZE, t.size), 0};
    Put_Line_Prefix(prefix, g);
    g_PendingLine = prefix.length;
    g_bLinePending = true;
}

void Append_Play_Line(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    if (!g_bLinePending) Start_Play_Line(g);
    g_bLinePending = false;
    TEXT t{g_Log + g_LogLength, LOG_CAPACITY - g_LogLength, g_PendingLine};
    Put(t, " ");
    // The play's text goes straight into the line, cut short where a text
    // of PLAY_TEXT_SIZE would be, or where the text is full.
    TEXT text{t.p + t.length, std::min(PLAY_TEXT_SIZE, t.size - t.length), 0};
    Put_Play_Text(text, g, g.play);
    t.length += text.length;
    Put(t, "\n");
    Append_Line(t);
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
    TEXT t = Log_Line();
    Put(t, "<< ");
    Put(t, nickname);
    Put(t, " ");
    Put(t, position);
    Put(t, " ");
    Put(t, name);
    Put(t, " was injured on the play >>\n");
    Append_Line(t);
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
            ::close(fd);
        }
    }
    Clear_Play_By_Play();
}
