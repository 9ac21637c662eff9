/*
 * Gives checked access to the fields of a team block and derives figures from them. Getters test
 * the team number before touching the block; a bad one is logged and answered with a fallback such
 * as 0, NO_PLAYER or "OUTOFRANGE", and a 0 of that kind looks the same as a stored one. Setters
 * leave the block unchanged on a bad argument. The rankings compare valid league teams through the
 * getters, so the unit ranking works on derived statistics as well as stored ones.
 */
#include "database/team_record.h"

#include "base/arithmetic.h"
#include "database/cities.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// The row is the team number minus LEAGUE_TEAMS and the column is the string index, so team 36
// reads Free Agent and 37 Hall Of Fame.
constexpr const char* POOL_LABELS[TOTAL_NUMBER_OF_TEAMS - LEAGUE_TEAMS][2] = {
    {"---", "Free Agent"}, {"HOF", "Hall Of Fame"}, {"UND", "Undrafted"},
    {"UND", "Undrafted"},  {"UND", "Undrafted"},
};

bool Unit_Arguments_Ok(int nTeam, int unit, int type, const char* op) {
    if (Team_In_Range(nTeam) && unit >= 0 && unit < TEAM_UNITS && type >= 0 && type < SEASON_TYPES)
        return true;
    Log_Error("Invalid argument in %s(%d,%d,%d)", op, nTeam, unit, type);
    return false;
}

} // namespace

// No size comes with dst: it has to hold the longest pool label, 13 bytes with its terminator, as
// well as a full team string.
void Get_Team_String(char* dst, int nTeam, int index) {
    if (nTeam < 0 || nTeam >= TOTAL_NUMBER_OF_TEAMS) {
        Log_Error(nTeam < 0 ? "nTeam < COLLEGE_FRESHMAN in Get_Team_String()"
                            : "nTeam > TOTAL_NUMBER_OF_TEAMS in Get_Team_String()");
        std::strcpy(dst, "OUTOFRANGE");
        return;
    }
    if (index < 0 || index >= TEAM_STRINGS) {
        Log_Error("Invalid index in Get_Team_String(%d)", index);
        std::strcpy(dst, "OUTOFRANGE");
        return;
    }
    // Pool numbers take their strings up to TS_CITY from the table; higher indexes fall through to
    // the block.
    if (nTeam >= LEAGUE_TEAMS && index <= TS_CITY) {
        std::strcpy(dst, POOL_LABELS[nTeam - LEAGUE_TEAMS][index]);
        return;
    }
    Read_Fixed_String(dst, Team_Block(nTeam).strings[index], TEAM_STRING_SIZE - 1);
}

void Set_Team_String(const char* src, int nTeam, int index) {
    // Returns quietly for NO_TEAM, ahead of the checks that log.
    if (nTeam == NO_TEAM) return;
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Set_Team_String()");
        return;
    }
    if (index < 0 || index >= TEAM_STRINGS) {
        Log_Error("Invalid index in Set_Team_String(%d)", index);
        return;
    }
    Copy_Fixed_String(Team_Block(nTeam).strings[index], TEAM_STRING_SIZE, src);
}

bool Is_Human_Team(int nTeam) {
    return Valid_Team(nTeam) && Team_Block(nTeam).values[TEAM_CONTROL] == CONTROL_HUMAN;
}

bool Is_Computer_Team(int nTeam) {
    return Valid_Team(nTeam) && Team_Block(nTeam).values[TEAM_CONTROL] == CONTROL_COMPUTER;
}

int Count_Human_Teams() {
    int n = 0;
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) n += Is_Human_Team(nTeam);
    return n;
}

int32_t Get_Team_Stat(int nTeam, int index) {
    if (!Team_In_Range(nTeam)) {
        Log_Error("nTeam out of bounds in Get_Team_Stat()");
        return 0;
    }
    if (index < 0 || index >= TEAM_VALUES) {
        Log_Error("Invalid index in Get_Team_Stat(%d)", index);
        return 0;
    }
    return Team_Block(nTeam).values[index];
}

void Set_Team_Stat(int nTeam, int index, int32_t value) {
    if (nTeam == NO_TEAM) return;
    // Bounded by LEAGUE_TEAMS, so the pools above it cannot be given values here.
    if (nTeam < 0 || nTeam >= LEAGUE_TEAMS) {
        Log_Error("nTeam out of bounds in Set_Team_Stat(<%d>,%d,%d)", nTeam, index, value);
        return;
    }
    if (index < 0 || index >= TEAM_VALUES) {
        Log_Error("Invalid index in Set_Team_Stat(%d)", index);
        return;
    }
    Team_Block(nTeam).values[index] = value;
}

void Set_Team_Stat_All(int index, int32_t value) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t)) Set_Team_Stat(t, index, value);
    }
}

// An unusable team or city falls back to city 0, so the result is then that city's figure rather
// than 0.
int32_t Get_Team_City_Stat(int nTeam, int index) {
    int city = 0;
    if (!Valid_Team(nTeam)) {
        Log_Error("nTeam out of bounds in Get_Team_Stat()");
    } else {
        city = Team_Block(nTeam).values[TEAM_CITY];
        if (city < 0 || city >= NUM_CITIES) {
            Log_Error("Invalid city %d of team %d in Get_Team_City_Stat()", city, nTeam);
            city = 0;
        }
    }
    return Get_City_Value(city, index);
}

int32_t Get_Stadium_Value(int nTeam, int index) {
    if (!Team_In_Range(nTeam) || index < 0 || index >= STADIUM_VALUES) {
        Log_Error("Invalid argument in Get_Stadium_Value(%d,%d)", nTeam, index);
        return 0;
    }
    return Team_Block(nTeam).stadium[index];
}

void Set_Stadium_Value(int nTeam, int index, int32_t value) {
    if (!Team_In_Range(nTeam) || index < 0 || index >= STADIUM_VALUES) {
        Log_Error("Invalid argument in Set_Stadium_Value(%d,%d)", nTeam, index);
        return;
    }
    Team_Block(nTeam).stadium[index] = value;
}

int Get_Returner_Slot(int nTeam, int which) {
    if (!Team_In_Range(nTeam) || which < 0 || which > 1) {
        Log_Error("Invalid argument in Get_Returner_Slot(%d,%d)", nTeam, which);
        return NO_PLAYER;
    }
    int slot = Team_Block(nTeam).returners[which];
    // A stored slot that is out of range reads as NO_PLAYER, the one special result callers have
    // to test for.
    return Slot_In_Range(slot) ? slot : NO_PLAYER;
}

void Set_Returner_Slot(int nTeam, int which, int nPlayer) {
    if (!Team_In_Range(nTeam) || which < 0 || which > 1 ||
        (nPlayer != NO_PLAYER && !Slot_In_Range(nPlayer))) {
        Log_Error("Invalid argument in Set_Returner_Slot(%d,%d,%d)", nTeam, which, nPlayer);
        return;
    }
    Team_Block(nTeam).returners[which] = static_cast<int8_t>(nPlayer);
}

int32_t Get_Team_Unit_Stat(int nTeam, int unit, int type, int stat) {
    if (!Unit_Arguments_Ok(nTeam, unit, type, "Get_Team_Unit_Stat")) return 0;
    const auto& s = Team_Block(nTeam).unitStats[unit][type];
    // Numbers below SEASON_STATS are stored; the cases below are computed from them on each call,
    // so they follow every change to their parts.
    if (stat >= 0 && stat < SEASON_STATS) return s[stat];
    switch (stat) {
    case 112:
        // Averages are in tenths: 1200 rushing yards on 300 rushes give 10 x 1200 / 300 = 40, read
        // as 4.0.
        return Mul_Div(10, s[8], s[7]);
    case 113:
        return Mul_Div(10, s[11], s[10]);
    case 129:
        return s[11] + s[8];
    case 130:
        return s[12] + s[9];
    case 131:
        return Mul_Div(10, s[11] + s[8], Get_Team_Games_Played(nTeam));
    case 132:
        return Mul_Div(10, s[8], Get_Team_Games_Played(nTeam));
    case 133:
        return Mul_Div(10, s[11], Get_Team_Games_Played(nTeam));
    case 136: // offensive touchdowns and defensive touchdowns; return touchdowns are not counted
        // The unit argument plays no part here: both units are read whichever one was asked for.
        return Get_Team_Unit_Stat(nTeam, UNIT_OFFENCE, type, 130) +
               Team_Block(nTeam).unitStats[UNIT_DEFENCE][type][9];
    case 140:
        // The count is in halves, so 7 gives 35 tenths, or 3.5. Standings_Heading_Text asks for
        // this with UNIT_DEFENCE and reads the same slot of the offence units as interceptions.
        return s[4] * 5;
    default:
        return 0;
    }
}

void Set_Team_Unit_Stat(int nTeam, int unit, int type, int stat, int32_t value) {
    if (!Unit_Arguments_Ok(nTeam, unit, type, "Set_Team_Unit_Stat")) return;
    // Derived numbers are refused, as they have no storage of their own.
    if (stat < 0 || stat >= SEASON_STATS) {
        Log_Error("Invalid stat in Set_Team_Unit_Stat(%d)", stat);
        return;
    }
    Team_Block(nTeam).unitStats[unit][type][stat] = value;
}

// Counts the valid teams with a strictly larger value, so ranks start at 0 and equal teams share
// one: 300, 280, 280 and 250 rank 0, 1, 1 and 3.
int Rank_Team_Unit_Stat(int nTeam, int unit, int type, int stat) {
    int32_t own = Get_Team_Unit_Stat(nTeam, unit, type, stat);
    int rank = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Get_Team_Unit_Stat(t, unit, type, stat) > own) ++rank;
    }
    return rank;
}

void Clear_Team_Totals() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        // Wipes every unit and every season type of the team, not just THIS_SEASON.
        if (Valid_Team(t)) std::memset(Team_Block(t).unitStats, 0, sizeof Team_Block(t).unitStats);
    }
}

// Follows the rule of Rank_Team_Unit_Stat: the largest amount ranks 0, so where less is better the
// caller has to turn the order round.
int Rank_Team_Financial_Stat(int nTeam, int index) {
    int32_t own = Get_Team_Financial_Stat(nTeam, index);
    int rank = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Get_Team_Financial_Stat(t, index) > own) ++rank;
    }
    return rank;
}
