#include "season/schedule_builder.h"

#include "database/arithmetic.h"
#include "database/league_structure.h"
#include "database/random.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "season/schedule_templates.h"

#include <array>

namespace {

// The week every team has off in a random schedule of an even league.
constexpr int OPEN_WEEK = 6;

using TEAM_FLAGS = std::array<bool, LEAGUE_TEAMS>;

// Games per team in the regular season: league value 0 as an even number
// 8..16, so that the weeks of a season always fit the schedule.
int32_t Games_Per_Season() {
    return Clamp(8, 16, Get_League_Value(LV_GAMES_PER_SEASON)) / 2 * 2;
}

// From the second season on, a team's position is its place in last
// season's standings after the teams of all divisions numbered below its
// own. NO_POSITION when the standings do not list it.
int Standings_Position(int nTeam) {
    int division = Get_Team_Division(nTeam);
    if (division < 0 || division >= NUM_DIVISIONS) return NO_POSITION;
    int place = Get_Team_Standing(nTeam);
    if (place == NO_TEAM) return NO_POSITION;
    int position = place;
    for (int d = 0; d < division; ++d) position += Count_Teams_In_Division(d);
    return position;
}

// The team at each template position. Standings that do not give every team
// its own position (a league edited since they were computed) fall back to
// the first-season layout.
std::array<int8_t, LEAGUE_TEAMS> Lay_Teams_On_Positions(const SCHEDULE_TEMPLATE& t) {
    std::array<int8_t, LEAGUE_TEAMS> teamAt{};
    if (Get_Season_Index() > 0) {
        teamAt.fill(NO_TEAM);
        bool bComplete = true;
        for (int nTeam = 0; nTeam < t.teams && bComplete; ++nTeam) {
            int position = Standings_Position(nTeam);
            bComplete = position >= 0 && position < t.teams && teamAt[position] == NO_TEAM;
            if (bComplete) teamAt[position] = static_cast<int8_t>(nTeam);
        }
        if (bComplete) return teamAt;
    }
    for (int nTeam = 0; nTeam < t.teams; ++nTeam)
        teamAt[t.firstSeasonPositions[nTeam]] = static_cast<int8_t>(nTeam);
    return teamAt;
}

// Whole divisions change places within each conference, so that the
// pattern of opponents changes from year to year.
void Shuffle_Divisions(const SCHEDULE_TEMPLATE& t, std::array<int8_t, LEAGUE_TEAMS>& teamAt) {
    for (int c = 0; c < TEMPLATE_CONFERENCES; ++c) {
        for (int s = 0; s < t.shufflesPerConference; ++s) {
            int a = t.blockStarts[c][Random_Index(t.blockChoices)];
            int b = t.blockStarts[c][Random_Index(t.blockChoices)];
            for (int i = 0; i < t.blockSize; ++i) std::swap(teamAt[a + i], teamAt[b + i]);
        }
    }
}

void Fill_Template_Schedule(const SCHEDULE_TEMPLATE& t) {
    std::array<int8_t, LEAGUE_TEAMS> teamAt = Lay_Teams_On_Positions(t);
    Shuffle_Divisions(t, teamAt);
    for (int w = 0; w < TEMPLATE_WEEKS; ++w) {
        for (int g = 0; g < t.gameSlots; ++g) {
            const TEMPLATE_GAME& game = t.weeks[w][g];
            if (game.home == NO_POSITION) continue;
            Schedule_Game(teamAt[game.home], teamAt[game.visitor], w);
        }
    }
}

// A random team that is not yet taken, by repeated draws.
int Draw_Free_Team(int n, const TEAM_FLAGS& taken) {
    int a;
    do a = Random_Index(n);
    while (taken[a]);
    return a;
}

// Every team plays every week but the open week; opponents may repeat.
void Fill_Random_Even_Schedule(int n, int weeks) {
    for (int w = 0; w < weeks; ++w) {
        if (w == OPEN_WEEK) continue;
        TEAM_FLAGS paired{};
        for (int k = 0; k < n / 2; ++k) {
            int a = Draw_Free_Team(n, paired);
            paired[a] = true;
            int b = Draw_Free_Team(n, paired);
            paired[b] = true;
            Schedule_Game(a, b, w);
        }
    }
}

// The next team from a random start, stepping past the teams that play
// already or have their bye this week.
int Step_To_Free_Team(int n, const TEAM_FLAGS& paired, const std::array<int, LEAGUE_TEAMS>& byeWeek, int w) {
    int a = (Random(n) + 1) % n;
    while (paired[a] || byeWeek[a] == w) a = (a + 1) % n;
    return a;
}

// An odd league: the byes go to the weeks in the middle of the season, a few
// teams each, and every other team plays when it can be paired.
void Fill_Random_Odd_Schedule(int n, int weeks) {
    int d = (n - 1) / weeks;
    int e = (d + 1) % 2 == 0 ? d + 2 : d + 1; // teams off in a bye week, an odd number
    int c = (n - 1) / e + 1;                  // bye weeks
    int j0 = (weeks - c) / 2;

    std::array<int, LEAGUE_TEAMS> byeWeek;
    byeWeek.fill(-1);
    std::array<int, SCHEDULE_WEEKS> byes{};
    TEAM_FLAGS hasBye{};
    for (int j = j0; j < j0 + c; ++j) {
        byes[j] = j == j0 + c - 1 ? n % e : e;
        for (int k = 0; k < byes[j]; ++k) {
            int a = Draw_Free_Team(n, hasBye);
            hasBye[a] = true;
            byeWeek[a] = j;
        }
    }
    for (int w = 0; w < weeks; ++w) {
        TEAM_FLAGS paired{};
        for (int k = 0; k < (n - byes[w]) / 2; ++k) {
            int a = Step_To_Free_Team(n, paired, byeWeek, w);
            paired[a] = true;
            int b = Step_To_Free_Team(n, paired, byeWeek, w);
            paired[b] = true;
            Schedule_Game(a, b, w);
        }
    }
}

} // namespace

void Fill_NFL_Schedule() {
    int n = Count_Teams();
    int weeks = Games_Per_Season() + 1;
    for (int nTeam = 0; nTeam < n; ++nTeam) Clear_Scheduled_Games(nTeam, 0, SCHEDULE_WEEKS);
    if (const SCHEDULE_TEMPLATE* pTemplate = Schedule_Template_For_Teams(n)) {
        Fill_Template_Schedule(*pTemplate);
    } else if (n % 2 == 0) {
        Fill_Random_Even_Schedule(n, weeks);
    } else {
        Fill_Random_Odd_Schedule(n, weeks);
    }
    Set_Season_Phases();
}

void Set_Season_Phases() {
    int n = Count_Teams();
    int lastWeek = -1;
    for (int w = SCHEDULE_WEEKS - 1; w >= 0 && lastWeek < 0; --w) {
        for (int nTeam = 0; nTeam < n; ++nTeam) {
            if (Has_Game(nTeam, w)) {
                lastWeek = w;
                break;
            }
        }
    }
    for (int i = 0; i < PHASE_WEEKS; ++i) Set_Phase_Week(i, lastWeek + 1 + i);
}
