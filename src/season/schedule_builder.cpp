#include "season/schedule_builder.h"

#include "base/random.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "season/schedule_templates.h"

#include <array>

namespace {

// The week every team has off in a random schedule of an even league.
constexpr int OPEN_WEEK = 6;

using TEAM_FLAGS = std::array<bool, LEAGUE_TEAMS>;

using POSITION_TEAMS = std::array<int8_t, LEAGUE_TEAMS>;

// A team's place within its division: its place in last season's standings
// from the second season on, its rank by team number in the first.
// NO_POSITION when the standings do not list it.
int Place_In_Division(int nTeam, int division) {
    if (Get_Season_Index() == 0) {
        int place = 0;
        for (int t = 0; t < nTeam; ++t) place += Valid_Team(t) && Get_Team_Division(t) == division;
        return place;
    }
    int place = Get_Team_Standing(nTeam);
    return place == NO_TEAM ? NO_POSITION : place;
}

// Each team after the teams of all divisions numbered below its own, at its
// place in its division. False when that does not give every team its own
// position (a team without a division or missing from the standings).
bool Lay_Out_By_Division(const SCHEDULE_TEMPLATE& t, POSITION_TEAMS& teamAt) {
    teamAt.fill(NO_TEAM);
    for (int nTeam = 0; nTeam < t.teams; ++nTeam) {
        int division = Get_Team_Division(nTeam);
        if (division < 0 || division >= NUM_DIVISIONS) return false;
        int place = Place_In_Division(nTeam, division);
        if (place == NO_POSITION) return false;
        int position = place;
        for (int d = 0; d < division; ++d) position += Count_Teams_In_Division(d);
        if (position >= t.teams || teamAt[position] != NO_TEAM) return false;
        teamAt[position] = static_cast<int8_t>(nTeam);
    }
    return true;
}

void Lay_Out_First_Season(const SCHEDULE_TEMPLATE& t, POSITION_TEAMS& teamAt) {
    teamAt.fill(NO_TEAM);
    for (int nTeam = 0; nTeam < t.teams; ++nTeam)
        teamAt[t.firstSeasonPositions[nTeam]] = static_cast<int8_t>(nTeam);
}

// Whether the layout puts each division of the league on one division of
// the pattern, so that division rivals meet twice.
bool Keeps_Divisions_Together(const SCHEDULE_TEMPLATE& t, const POSITION_TEAMS& teamAt) {
    std::array<bool, NUM_DIVISIONS> used{};
    int first = 0;
    for (int run = 0; run < t.divisions; ++run) {
        int division = Get_Team_Division(teamAt[first]);
        if (division < 0 || division >= NUM_DIVISIONS || used[division]) return false;
        used[division] = true;
        for (int p = first; p < first + t.divisionSizes[run]; ++p) {
            if (Get_Team_Division(teamAt[p]) != division) return false;
        }
        first += t.divisionSizes[run];
    }
    return true;
}

// The team at each template position. The first season uses the pattern's
// own table when it keeps the league's divisions together; otherwise, and in
// later seasons, the teams are laid out by division and last season's
// finish. Should that fail, the table is used all the same.
POSITION_TEAMS Lay_Teams_On_Positions(const SCHEDULE_TEMPLATE& t) {
    POSITION_TEAMS teamAt;
    if (Get_Season_Index() == 0) {
        Lay_Out_First_Season(t, teamAt);
        if (Keeps_Divisions_Together(t, teamAt)) return teamAt;
    }
    if (Lay_Out_By_Division(t, teamAt)) return teamAt;
    Lay_Out_First_Season(t, teamAt);
    return teamAt;
}

// Whole divisions change places within each conference, so that the
// pattern of opponents changes from year to year.
void Shuffle_Divisions(const SCHEDULE_TEMPLATE& t, POSITION_TEAMS& teamAt) {
    for (int c = 0; c < TEMPLATE_CONFERENCES; ++c) {
        for (int s = 0; s < t.shufflesPerConference; ++s) {
            int a = t.blockStarts[c][Random_Index(t.blockChoices)];
            int b = t.blockStarts[c][Random_Index(t.blockChoices)];
            for (int i = 0; i < t.blockSize; ++i) std::swap(teamAt[a + i], teamAt[b + i]);
        }
    }
}

void Fill_Template_Schedule(const SCHEDULE_TEMPLATE& t) {
    POSITION_TEAMS teamAt = Lay_Teams_On_Positions(t);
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
    // Games per season comes as an even number 8..16, so the weeks always fit the schedule.
    int weeks = Get_Games_Per_Season() + 1;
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
