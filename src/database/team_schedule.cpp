// The schedule of a team: one entry per week with the opponent and site, the
// kickoff time and the game record that holds the game.
#include "base/random.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

bool Week_In_Range(int week) {
    return week >= 0 && week < SCHEDULE_WEEKS;
}

} // namespace

// r places the week in a seven-week cycle that shifts by one each season: in 1994 it is (week + 1)
// % 7, so week 6 gives 0, while in 1995 week 7 does. The added 7 and second remainder keep r from
// going negative, as in 2000 week 0: -5 becomes 2.
int32_t Kickoff_Time_Code(int week) {
    int32_t year = Get_Season_Year();
    int32_t r = ((week - (year - 1994) % 7 + 1) % 7 + 7) % 7;
    int32_t x = Random(100);
    // Chance level: no day games in an r = 0 week, one evening game in ten in an r = 6 week.
    int32_t e = (r == 0) ? 0 : (r == 6 ? 90 : 100);
    // The first half of e gives 100 and the second half 400: with e = 90, x below 45 is 100, 45 to
    // 89 is 400, and the rest is 830.
    if (x < e / 2) return 100;
    if (x < e) return 400;
    return 830;
}

int Schedule_Game(int homeTeam, int roadTeam, int week) {
    if (homeTeam == NO_TEAM && roadTeam == NO_TEAM) return 0;
    if (!League_Team_Number(homeTeam) || !League_Team_Number(roadTeam)) {
        Log_Error("Invalid TNUM in Schedule_Game()!");
        return 0;
    }
    if (!Week_In_Range(week)) {
        Log_Error("Invalid week in Schedule_Game(%d)", week);
        return 0;
    }
    // Drawn before the week is known to be free, so a refused game also uses up a random number;
    // moving this line changes the sequence of later draws.
    int32_t kickoff = Kickoff_Time_Code(week);
    // Both teams are checked before either is written, so a refusal leaves no half-entered game.
    if (Has_Game(homeTeam, week) || Has_Game(roadTeam, week)) return 0;
    auto& home = Team_Block(homeTeam).schedule[week];
    auto& road = Team_Block(roadTeam).schedule[week];
    // The added 1 keeps team 0 apart from an empty week: team 0 at home to team 5 stores 6 for
    // itself and -1 for team 5.
    home[SCHED_OPPONENT] = roadTeam + 1;
    road[SCHED_OPPONENT] = -(homeTeam + 1);
    home[SCHED_KICKOFF] = kickoff;
    road[SCHED_KICKOFF] = kickoff;
    return 1;
}

// endWeek is exclusive. Only this team's entries are zeroed; its opponents keep theirs until they
// are cleared as well.
void Clear_Scheduled_Games(int nTeam, int firstWeek, int endWeek) {
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Clear_Scheduled_Games()");
        return;
    }
    for (int w = (firstWeek < 0 ? 0 : firstWeek); w < endWeek && w < SCHEDULE_WEEKS; ++w) {
        std::memset(Team_Block(nTeam).schedule[w], 0, sizeof Team_Block(nTeam).schedule[w]);
    }
}

int32_t Get_Schedule_Value(int nTeam, int week, int index) {
    if (!Team_In_Range(nTeam) || !Week_In_Range(week) || index < 0 || index >= SCHEDULE_FIELDS) {
        Log_Error("Invalid argument in Get_Schedule_Value(%d,%d,%d)", nTeam, week, index);
        return 0;
    }
    return Team_Block(nTeam).schedule[week][index];
}

void Set_Schedule_Value(int nTeam, int week, int index, int32_t value) {
    if (!Team_In_Range(nTeam) || !Week_In_Range(week) || index < 0 || index >= SCHEDULE_FIELDS) {
        Log_Error("Invalid argument in Set_Schedule_Value(%d,%d,%d)", nTeam, week, index);
        return;
    }
    Team_Block(nTeam).schedule[week][index] = value;
}

// The week test comes first, so a week outside the schedule answers false without an error being
// logged.
bool Has_Game(int nTeam, int week) {
    return Week_In_Range(week) && Get_Schedule_Value(nTeam, week, SCHED_OPPONENT) != 0;
}

int Get_Game_Site(int nTeam, int week) {
    if (!Week_In_Range(week)) return SITE_NONE;
    int32_t v = Get_Schedule_Value(nTeam, week, SCHED_OPPONENT);
    return v > 0 ? SITE_HOME : (v < 0 ? SITE_ROAD : SITE_NONE);
}

int Get_Opponent(int nTeam, int week) {
    if (!Week_In_Range(week)) return NO_TEAM;
    // Widened to 64 bits so that negating the lowest 32-bit value cannot overflow. A stored -1
    // becomes opponent 0.
    int64_t v = Get_Schedule_Value(nTeam, week, SCHED_OPPONENT);
    int64_t opponent = (v < 0 ? -v : v) - 1;
    return (v != 0 && League_Team_Number(static_cast<int>(opponent))) ? static_cast<int>(opponent) : NO_TEAM;
}
