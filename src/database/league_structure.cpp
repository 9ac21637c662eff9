/*
 * Sorts teams into leagues and divisions, ranks them and works out how near a team is to clinching
 * or elimination. Division numbers run league by league, DIVISIONS_PER_LEAGUE to each.
 * Compute_Standings turns results into sort keys and stores the league ranks and the places within
 * the divisions. Get_Team_Standing, Get_Standing_Entry and Get_Magic_Number read those stored
 * places, so Compute_Standings has to run after results change and before they are called.
 */
#include "database/league_structure.h"

#include "database/team_record.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// Ties do not enter: 8 wins, 6 losses and 2 ties give 2.
int Wins_Minus_Losses(int nTeam) {
    return Get_Team_Wins(nTeam) - Get_Team_Losses(nTeam);
}

int Results_Margin(int nTeam, int opponent) {
    return Count_Results(nTeam, RESULT_WIN, opponent) - Count_Results(nTeam, RESULT_LOSS, opponent);
}

// The record of a team listed at a place of the standings; no team has none.
int32_t Listed_Wins(int nTeam) {
    return nTeam == NO_TEAM ? 0 : Get_Team_Wins(nTeam);
}
int32_t Listed_Losses(int nTeam) {
    return nTeam == NO_TEAM ? 0 : Get_Team_Losses(nTeam);
}

int32_t Clamp_To_Int(int64_t v) {
    // The lower limit is one above INT32_MIN, so that a result can be negated without overflow.
    return static_cast<int32_t>(v < INT32_MIN + 1 ? INT32_MIN + 1 : (v > INT32_MAX ? INT32_MAX : v));
}

} // namespace

int Get_Team_Division(int nTeam) {
    // This range is answered before Valid_Team is asked. Other numbers that fail Valid_Team give
    // NO_TEAM, so callers must expect both codes.
    if (nTeam >= FREE_AGENTS && nTeam < TOTAL_NUMBER_OF_TEAMS) return NO_DIVISION;
    if (!Valid_Team(nTeam)) return NO_TEAM;
    int32_t division = Team_Block(nTeam).values[TEAM_DIVISION];
    return (division >= 0 && division < NUM_DIVISIONS) ? division : NO_DIVISION;
}

int Get_Team_League(int nTeam) {
    // Divides whatever Get_Team_Division returns, its two special codes included, which is why the
    // loops below test Valid_Team first.
    return Get_Team_Division(nTeam) / DIVISIONS_PER_LEAGUE;
}
int Get_Division_League(int division) {
    return division / DIVISIONS_PER_LEAGUE;
}

int Count_Teams_In_Division(int division) {
    int n = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Get_Team_Division(t) == division) ++n;
    }
    return n;
}

int Count_Teams_In_League(int league) {
    int n = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Get_Team_League(t) == league) ++n;
    }
    return n;
}

int Count_Divisions_In_League(int league) {
    if (league < 0 || league >= NUM_LEAGUES) return 0;
    int n = 0;
    for (int d = league * DIVISIONS_PER_LEAGUE; d < (league + 1) * DIVISIONS_PER_LEAGUE; ++d) {
        // A division without teams does not count, so the result can be below
        // DIVISIONS_PER_LEAGUE.
        if (Count_Teams_In_Division(d) > 0) ++n;
    }
    return n;
}

int Max_Divisions_Per_League() {
    int a = Count_Divisions_In_League(0);
    int b = Count_Divisions_In_League(1);
    return a > b ? a : b;
}

int Max_Teams_Per_League() {
    int a = Count_Teams_In_League(0);
    int b = Count_Teams_In_League(1);
    return a > b ? a : b;
}

// Stops at the first league without teams; a filled league behind an empty one is not counted.
int Count_Leagues() {
    int n = 0;
    while (n < NUM_LEAGUES && Count_Divisions_In_League(n) > 0) ++n;
    return n;
}

// Sort key across a league, higher is better. Four more wins than losses give 40000, an unbeaten
// head to head adds 4000, and a league margin of +3 adds 300, in total 44300.
int64_t League_Key(int nTeam) {
    if (Get_Team_Games_Played(nTeam) == 0) return 0;
    int diff = Wins_Minus_Losses(nTeam);
    int64_t key = static_cast<int64_t>(diff) * 10000;
    // Head to head against the teams of the league with the same record.
    int league = Get_Team_League(nTeam);
    int wins = 0;
    int losses = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t) || Get_Team_League(t) != league || Wins_Minus_Losses(t) != diff) continue;
        wins += Count_Results(nTeam, RESULT_WIN, t);
        losses += Count_Results(nTeam, RESULT_LOSS, t);
    }
    // One loss to a team with the same record cancels the bonus, and so does having no win against
    // them.
    if (wins >= 1 && losses == 0) key += 4000;
    return key + static_cast<int64_t>(Results_Margin(nTeam, ANY_LEAGUE_OPPONENT)) * 100;
}

// Sort key within a division. A difference of 4 gives 4000, a head-to-head margin of 2 against
// equal records 200, a division margin of 3 adds 30 and a league margin of 5 adds 5: 4235.
int64_t Division_Key(int nTeam) {
    int diff = Wins_Minus_Losses(nTeam);
    int64_t key = static_cast<int64_t>(diff) * 1000;
    int division = Get_Team_Division(nTeam);
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t) || Get_Team_Division(t) != division || Wins_Minus_Losses(t) != diff) continue;
        key += static_cast<int64_t>(Results_Margin(nTeam, t)) * 100;
    }
    return key + static_cast<int64_t>(Results_Margin(nTeam, ANY_DIVISION_OPPONENT)) * 10 +
           Results_Margin(nTeam, ANY_LEAGUE_OPPONENT);
}

void Compute_Standings() {
    bool exists[LEAGUE_TEAMS] = {};
    int64_t key[LEAGUE_TEAMS] = {};
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        exists[t] = Valid_Team(t);
        if (exists[t]) key[t] = League_Key(t);
    }
    // League rank: highest key first, the higher team number on equal keys.
    bool ranked[LEAGUE_TEAMS] = {};
    for (int place = 0;; ++place) {
        int best = NO_TEAM;
        for (int t = 0; t < LEAGUE_TEAMS; ++t) {
            if (exists[t] && !ranked[t] && (best == NO_TEAM || key[t] >= key[best])) best = t;
        }
        if (best == NO_TEAM) break;
        ranked[best] = true;
        Set_Team_Record_Stat(best, SR_LEAGUE_RANK, place);
    }

    // Filling by bytes works because a place is stored as a single int8_t. Places that get no team
    // below keep NO_TEAM.
    std::memset(Universe().standings, NO_TEAM, sizeof Universe().standings);
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        // Reuses key, so the league ranks must be finished before this loop.
        if (exists[t]) key[t] = Division_Key(t);
    }
    int32_t season = Get_Season_Index();
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        bool placed[LEAGUE_TEAMS] = {};
        int places = Count_Teams_In_Division(d);
        for (int p = 0; p < places && p < STANDING_PLACES; ++p) {
            int choice = NO_TEAM;
            // With teams 4 and 7 level, season index 0 keeps 4, since 0 + 7 is odd, and index 1
            // picks 7. A team is always found, because places counts the same teams this loop
            // accepts.
            for (int t = 0; t < LEAGUE_TEAMS; ++t) {
                if (!exists[t] || placed[t] || Get_Team_Division(t) != d) continue;
                // On equal keys the choice alternates with the season.
                if (choice == NO_TEAM || key[t] > key[choice] ||
                    (key[t] == key[choice] && ((season + t) & 1) == 0))
                    choice = t;
            }
            placed[choice] = true;
            Universe().standings[d][p] = static_cast<int8_t>(choice);
        }
    }
}

// Searches the stored places, with 0 as the division leader. A team without a division or beyond
// the last stored place is logged and gives NO_TEAM.
int Get_Team_Standing(int nTeam) {
    int d = Get_Team_Division(nTeam);
    if (d >= 0 && d < NUM_DIVISIONS) {
        for (int p = 0; p < STANDING_PLACES; ++p) {
            if (Universe().standings[d][p] == nTeam) return p;
        }
    }
    Log_Error("Team not found in Get_Team_Standing()");
    return NO_TEAM;
}

int Get_Standing_Entry(int division, int position) {
    if (division < 0 || division >= NUM_DIVISIONS || position < 0 || position >= STANDING_PLACES) {
        Log_Error("Invalid place in Get_Standing_Entry(%d,%d)", division, position);
        return NO_TEAM;
    }
    return Stored_League_Team(Universe().standings[division][position]);
}

// Positive: wins by this team or losses by its rival still needed to clinch. Zero: clinched, or no
// answer for an invalid team or one without a division. Negative: the count left until
// elimination, with ELIMINATED once it is used up.
int32_t Get_Magic_Number(int nTeam) {
    if (!League_Team_Number(nTeam) || !Valid_Team(nTeam)) {
        Log_Error("Invalid team in Get_Magic_Number(%d)", nTeam);
        return 0;
    }
    int64_t games = Get_League_Value(LV_GAMES_PER_SEASON);
    int division = Get_Team_Division(nTeam);
    int league = Get_Team_League(nTeam);
    if (division >= NUM_DIVISIONS) return 0;
    int place = Get_Team_Standing(nTeam);

    // Wild-card candidates: the runners-up of the league's first three divisions.
    bool wildCards = Count_Divisions_In_League(league) >= 3;
    int best = NO_TEAM;
    int second = NO_TEAM;
    if (wildCards) {
        for (int d = league * DIVISIONS_PER_LEAGUE; d < league * DIVISIONS_PER_LEAGUE + 3; ++d) {
            int candidate = Get_Standing_Entry(d, 1);
            if (candidate == NO_TEAM) continue;
            // A new best pushes the old one down to second. On equal keys the runner-up of the
            // lower division stays ahead.
            if (best == NO_TEAM || League_Key(candidate) > League_Key(best)) {
                second = best;
                best = candidate;
            } else if (second == NO_TEAM || League_Key(candidate) > League_Key(second)) {
                second = candidate;
            }
        }
    }

    int64_t wins = Get_Team_Wins(nTeam);
    if (place == 0) {
        // With 16 games, 10 wins and a runner-up with 5 losses this is 16 - 5 - 10 + 1 = 2.
        int64_t m = games - Listed_Losses(Get_Standing_Entry(division, 1)) - wins + 1;
        return Clamp_To_Int(m < 0 ? 0 : m);
    }
    if (nTeam == best) {
        int64_t m = games - Listed_Losses(second) - wins + 1;
        return Clamp_To_Int(m < 0 ? 0 : m);
    }
    int64_t losses = Get_Team_Losses(nTeam);
    // With 16 games, 7 losses and a leader with 8 wins this is 16 - 7 - 8 + 1 = 2, returned as -2.
    int64_t e = games - losses - Listed_Wins(Get_Standing_Entry(division, 0)) + 1;
    if (best != NO_TEAM) {
        int64_t e2 = games - losses - Listed_Wins(best) + 1;
        // The larger count is kept, because the team is out only when both the division and the
        // wild card are beyond reach.
        if (e2 > e) e = e2;
    }
    return e > 0 ? Clamp_To_Int(-e) : ELIMINATED;
}

bool Is_Eliminated(int nTeam) {
    return Get_Magic_Number(nTeam) == ELIMINATED;
}
