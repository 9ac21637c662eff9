#include "sim/play_by_play.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "platform/platform.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/penalties.h"

#include <cstdarg>
#include <cstdio>
#include <filesystem>

namespace {

constexpr std::size_t NAME_SIZE = 64;
constexpr std::size_t LOG_RESERVE = 64 * 1024;

constexpr const char* PERIOD_LABELS[] = {"1st Q", "2nd Q", "3rd Q", "4th Q", "OT   "};
constexpr int NUM_PERIOD_LABELS = 5;

bool g_bEnabled = true;
std::string g_Text;

void Append_Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Append_Format(const char* format, ...) {
    char line[512];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    if (n < 0) return;
    if (g_Text.capacity() < LOG_RESERVE) g_Text.reserve(LOG_RESERVE);
    g_Text.append(line,
                  static_cast<std::size_t>(n) < sizeof line ? static_cast<std::size_t>(n) : sizeof line - 1);
}

void Team_String(int nTeam, int index, char* dst) {
    Get_Team_String(dst, nTeam, index);
}

// The last name of a player by ID, or the city of the team the entry names.
void Name_Or_Team(const GAME_RECORD& g, int32_t id, int side, char* dst) {
    int8_t slot[2];
    if (id != 0 && id != -1 && Find_Player_ID(slot, id)) {
        Get_Last_Name(slot[0], slot[1], dst);
        return;
    }
    Team_String(Side_Team(g, side), TS_CITY, dst);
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
    Append_Format("\n <><><><><><> %s %d / %s %d <><><><><><>\n", visitor, g.score[VISITOR_SIDE], home,
                  g.score[HOME_SIDE]);
}

} // namespace

void Set_Play_By_Play_Enabled(bool bEnabled) {
    g_bEnabled = bEnabled;
}
bool Play_By_Play_Enabled() {
    return g_bEnabled;
}
const std::string& Play_By_Play_Text() {
    return g_Text;
}
void Clear_Play_By_Play() {
    g_Text.clear();
}

void Period_Label(int nPeriod, char* dst, std::size_t size) {
    if (nPeriod >= 0 && nPeriod < NUM_PERIOD_LABELS)
        std::snprintf(dst, size, "%s", PERIOD_LABELS[nPeriod]);
    else
        std::snprintf(dst, size, "OT #%d", nPeriod - 3);
}

void Format_Clock(int elapsed, bool bExtraPoint, char* dst, std::size_t size) {
    int r = QUARTER_SECONDS - elapsed % QUARTER_SECONDS;
    if (bExtraPoint && r == QUARTER_SECONDS) r = 0;
    std::snprintf(dst, size, "%d:%02d", r / 60, r % 60);
}

void Format_Down(const GAME_RECORD& g, char* dst, std::size_t size) {
    int down = Down_Flag(g);
    if (down >= DOWN_FIRST && down <= DOWN_FOURTH) {
        if (Yards_To_Go(g) >= Ball_Position(g))
            std::snprintf(dst, size, "%d-G", down + 1);
        else
            std::snprintf(dst, size, "%d-%d", down + 1, Yards_To_Go(g));
    } else if (down == DOWN_KICKOFF) {
        std::snprintf(dst, size, "KICK");
    } else if (down == DOWN_CONVERSION) {
        std::snprintf(dst, size, "CONV");
    } else {
        std::snprintf(dst, size, "----");
    }
}

void Format_Field_Position(const GAME_RECORD& g, char* dst, std::size_t size) {
    int position = Ball_Position(g);
    char abbreviation[TEAM_STRING_SIZE];
    if (position < 50) {
        Team_String(Defense_Team(g), TS_ABBREVIATION, abbreviation);
        std::snprintf(dst, size, "(%-3s %2d)", abbreviation, position);
    } else if (position > 50) {
        Team_String(Offense_Team(g), TS_ABBREVIATION, abbreviation);
        std::snprintf(dst, size, "(%-3s %2d)", abbreviation, 100 - position);
    } else {
        std::snprintf(dst, size, "(--  50)");
    }
}

void Format_Play_Text(const GAME_RECORD& g, const PLAY_RECORD& play, char* dst, std::size_t size) {
    int result = Play_Result(play);
    int side = Play_Side(play);
    if (result == RESULT_SAFETY) side = 1 - side;
    char n1[NAME_SIZE];
    char n2[NAME_SIZE];
    Name_Or_Team(g, play.player1, side, n1);
    Name_Or_Team(g, play.player2, side, n2);
    int y = Play_Yards(play);
    int s = Play_Second_Value(play);

    switch (result) {
    case RESULT_INCOMPLETE:
        std::snprintf(dst, size, "%s incomplete to %s", n2, n1);
        break;
    case RESULT_COMPLETE:
        std::snprintf(dst, size, "%s %d-yard pass to %s", n2, y, n1);
        break;
    case RESULT_INTERCEPTED:
        std::snprintf(dst, size, "Pass to %s intercepted by %s", n2, n1);
        break;
    case RESULT_SACKED:
        std::snprintf(dst, size, "%s sacked by %s for %d-yard loss", n1, n2, -y);
        break;
    case RESULT_KNOCKED_DOWN:
        std::snprintf(dst, size, "Pass to %s knocked down by %s", n2, n1);
        break;
    case RESULT_TD_PASS:
        std::snprintf(dst, size, "%s %d-yard TD pass to %s", n2, y, n1);
        break;
    case RESULT_INTERCEPTION_TD:
        std::snprintf(dst, size, "%s returns interception for a TD!", n1);
        break;
    case RESULT_SAFETY:
        std::snprintf(dst, size, "%s tackled by %s for safety", n1, n2);
        break;
    case RESULT_RUN_LEFT:
    case RESULT_RUN_MIDDLE:
    case RESULT_RUN_RIGHT: {
        const char* direction = result == RESULT_RUN_LEFT     ? "left"
                                : result == RESULT_RUN_MIDDLE ? "up the middle"
                                                              : "right";
        if (y > 1)
            std::snprintf(dst, size, "%s rushes %s for %d yards", n1, direction, y);
        else if (y == 1)
            std::snprintf(dst, size, "%s rushes %s for 1 yard", n1, direction);
        else if (y == 0)
            std::snprintf(dst, size, "%s rushes %s for no gain", n1, direction);
        else
            std::snprintf(dst, size, "%s rushes %s for a %d-yard loss", n1, direction, -y);
        break;
    }
    case RESULT_TD_RUN:
        std::snprintf(dst, size, "%s %d yard TD run!", n1, y);
        break;
    case RESULT_FUMBLE:
        std::snprintf(dst, size, "%s fumble recovered by %s", n2, n1);
        break;
    case RESULT_FUMBLE_TD:
        std::snprintf(dst, size, "%s fumble recovered by %s for TD", n2, n1);
        break;
    case RESULT_FIELD_GOAL:
        std::snprintf(dst, size, "%s kicks %d-yard FG", n1, y);
        break;
    case RESULT_FIELD_GOAL_MISSED:
        std::snprintf(dst, size, "%s misses %d-yard FG", n1, y);
        break;
    case RESULT_PUNT:
        if (s != 0)
            std::snprintf(dst, size, "%d-yard punt returned %d yards by %s", y, s, n1);
        else
            std::snprintf(dst, size, "%d-yard punt - fair catch by %s", y, n1);
        break;
    case RESULT_PUNT_TOUCHBACK:
        std::snprintf(dst, size, "Punt went into endzone for a touchback");
        break;
    case RESULT_PUNT_RETURN_TD:
        std::snprintf(dst, size, "Punt returned by %s for a TD!", n1);
        break;
    case RESULT_PUNT_FUMBLE:
        std::snprintf(dst, size, "%s fumbles punt - %s recovers", n1, n2);
        break;
    case RESULT_KICKOFF:
        if (s > 49)
            std::snprintf(dst, size, "%s returns kickoff %d yards to his %d", n1, y, 100 - s);
        else
            std::snprintf(dst, size, "%s returns kickoff to opponent's %d!", n1, s);
        break;
    case RESULT_KICKOFF_TOUCHBACK:
        std::snprintf(dst, size, "Kickoff downed in endzone for a touchback");
        break;
    case RESULT_KICKOFF_RETURN_TD:
        std::snprintf(dst, size, "%s returned kickoff for a TD!", n1);
        break;
    case RESULT_KICKOFF_FUMBLE:
        std::snprintf(dst, size, "Kickoff return fumbled by %s -- %s recovers", n1, n2);
        break;
    case RESULT_EXTRA_POINT:
        std::snprintf(dst, size, "%s kicked the extra point", n1);
        break;
    case RESULT_EXTRA_POINT_MISSED:
        std::snprintf(dst, size, "%s missed the extra point", n1);
        break;
    case RESULT_CONVERSION_GOOD:
        std::snprintf(dst, size, "2-pt conversion successful (%s)", n1);
        break;
    case RESULT_CONVERSION_FAILED:
        std::snprintf(dst, size, "2-pt conversion failed (%s)", n1);
        break;
    case RESULT_PENALTY: {
        char name[NAME_SIZE];
        std::snprintf(name, sizeof name, "%s", Penalty_Name(s));
        Upper_Case(name);
        std::snprintf(dst, size, "%s (%s): %d yards", name, n1, y);
        break;
    }
    default:
        std::snprintf(dst, size, "UNHANDLED nResult (%d) in PLAY", result);
        break;
    }
}

void Append_Game_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char week[TEAM_STRING_SIZE];
    char visitor[TEAM_STRING_SIZE];
    char home[TEAM_STRING_SIZE];
    Week_Label(g.week, week);
    Team_String(Side_Team(g, VISITOR_SIDE), TS_NICKNAME, visitor);
    Team_String(Side_Team(g, HOME_SIDE), TS_NICKNAME, home);
    Append_Format("%s: %s at %s\n", week, visitor, home);
}

void Append_Period_Header(const GAME_RECORD& g) {
    if (!g_bEnabled) return;
    char label[16];
    Period_Label(Elapsed(g) / QUARTER_SECONDS, label, sizeof label);
    Append_Format("\n %s <=> Down Yardline Play\n ----- --- ---- -------- --------------------\n", label);
}

void Build_Line_Prefix(const GAME_RECORD& g, char* prefix) {
    if (!g_bEnabled) {
        prefix[0] = 0;
        return;
    }
    char clock[16];
    char offense[TEAM_STRING_SIZE];
    char down[16];
    char field[TEAM_STRING_SIZE + 8];
    Format_Clock(Elapsed(g), g.formation[Offense_Side(g)] == FORMATION_EXTRA_POINT, clock, sizeof clock);
    Team_String(Offense_Team(g), TS_ABBREVIATION, offense);
    Format_Down(g, down, sizeof down);
    Format_Field_Position(g, field, sizeof field);
    std::snprintf(prefix, PLAY_PREFIX_SIZE, " %5s %3s %4s %8s", clock, offense, down, field);
}

void Append_Play_Line(const GAME_RECORD& g, const char* prefix) {
    if (!g_bEnabled) return;
    char text[PLAY_TEXT_SIZE];
    Format_Play_Text(g, g.play, text, sizeof text);
    Append_Format("%s %s\n", prefix, text);
    if (Ends_Scoring_Drive(Play_Result(g.play))) Append_Score_Line(g);
}

void Append_Injury_Line(int nTeam, int nPlayer) {
    if (!g_bEnabled) return;
    char nickname[TEAM_STRING_SIZE];
    char position[NAME_SIZE];
    char name[NAME_SIZE];
    Team_String(nTeam, TS_NICKNAME, nickname);
    Position_Name(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), position);
    Get_Player_Full_Name(nTeam, nPlayer, name);
    Append_Format("<< %s %s %s was injured on the play >>\n", nickname, position, name);
}

void Write_Play_By_Play(const GAME_RECORD& g) {
    if (g_bEnabled) {
        char name[64];
        std::snprintf(name, sizeof name, "Output\\G-%02d-%03d.txt", g.year % 100,
                      Get_Setting(SETTING_CURRENT_GAME));
        std::filesystem::path path = Game_Path(name);
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        if (std::FILE* pFile = std::fopen(path.string().c_str(), "w")) {
            std::fwrite(g_Text.data(), 1, g_Text.size(), pFile);
            std::fclose(pFile);
        }
    }
    Clear_Play_By_Play();
}
