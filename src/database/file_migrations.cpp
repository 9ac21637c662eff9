/*
 * Brings a universe loaded from an older file up to the current layout and rules, in place. The
 * version number selects a list of steps, which are then applied in order to the team blocks,
 * division names and player statistics. Some steps draw random numbers, and the division step
 * shifts numbers that are already stored, so a universe must be migrated only once.
 */
#include "database/file_migrations.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/development_tables.h"

#include <cstdint>
#include <cstring>

namespace {

// A quarterback predicted below this many pass attempts is raised until he reaches it.
constexpr int32_t QB_MIN_ATTEMPTS = 200;
constexpr int32_t QB_ATTEMPTS_PER_INTERCEPTION = 60;
// Each step raises the line by 50..149 per mille of the growth vector.
constexpr int32_t QB_STEP_MIN = 50;
constexpr int32_t QB_STEP_SPREAD = 100;
// The smallest rise in attempts a step gives, and so the number of steps that
// takes a quarterback with no attempts to the minimum: the loop never runs longer.
constexpr int32_t QB_MIN_ATTEMPT_RISE = Mul_Div(Yearly_Improvement(POS_QB, 2), QB_STEP_MIN, 1000);
// A rise of 0 would make the division below impossible and leave the step count without a bound.
static_assert(QB_MIN_ATTEMPT_RISE > 0);
// Rounded up. The typical 450 attempts at weight 50 give a yearly 225, of which 50 per mille is
// 11, so 210 / 11 = 19 steps, and 19 x 11 = 209 covers the 200.
constexpr int QB_MAX_STEPS = (QB_MIN_ATTEMPTS + QB_MIN_ATTEMPT_RISE - 1) / QB_MIN_ATTEMPT_RISE;

// The first version kept no rating norms for the lines in their predicted lines.
constexpr int LINE_NORM_STATS[] = {4, 7, 8, 10, 11};
constexpr int DEFENCE_NORM_STATS[] = {10, 11};

// Old files named six divisions in 16-byte fields; now eight 12-byte fields
// with the second conference's names starting at slot 4.
constexpr int OLD_DIVISIONS = 6;
constexpr int OLD_DIVISION_NAME_SIZE = 16;
// Slots 3 and 7 stay empty, which gives each conference room for a fourth division.
constexpr int NEW_DIVISION_SLOT[OLD_DIVISIONS] = {0, 1, 2, 4, 5, 6};

// Overwrites the listed predicted statistics with the position's norms; players at other positions
// are left as they are.
void Fix_Version_1000() {
    For_Each_Occupied_Slot([](int nTeam, int nPlayer) {
        int32_t position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
        if (position >= POS_T && position <= POS_C) {
            for (int stat : LINE_NORM_STATS)
                Set_Season_Stat(nTeam, nPlayer, PREDICTED, stat, RATING_NORMS[position][stat]);
        } else if (position >= POS_DE && position <= POS_S) {
            for (int stat : DEFENCE_NORM_STATS) {
                Set_Season_Stat(nTeam, nPlayer, PREDICTED, stat, RATING_NORMS[position][stat]);
            }
        }
    });
}

void Fix_Divisions() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        int32_t& division = Team_Block(t).values[TEAM_DIVISION];
        // Matches NEW_DIVISION_SLOT: old divisions 3, 4 and 5 become 4, 5 and 6. A second run
        // would shift them again.
        if (division > 2) ++division;
    }
    char oldNames[OLD_DIVISIONS][OLD_DIVISION_NAME_SIZE];
    static_assert(sizeof oldNames == sizeof Universe().divisionNames);
    // Copied out first because old and new fields overlap: new slot 1 starts at byte 12, inside
    // the first old name.
    std::memcpy(oldNames, Universe().divisionNames, sizeof oldNames);
    std::memset(Universe().divisionNames, 0, sizeof Universe().divisionNames);
    for (int i = 0; i < OLD_DIVISIONS; ++i) {
        // One byte more than the field, since an old name may fill all 16 without a terminator.
        char name[OLD_DIVISION_NAME_SIZE + 1];
        Read_Fixed_String(name, oldNames[i], OLD_DIVISION_NAME_SIZE);
        Set_Division_Name(NEW_DIVISION_SLOT[i], name);
    }
}

// 1000 / (10 + d) with d the difference of two draws of 0..6: 62..250, 100 typical.
int32_t Development_Rate() {
    // Drawn in separate statements to fix which draw is which; within one expression the order of
    // the two calls would be unspecified.
    int32_t up = Random(7);
    int32_t down = Random(7);
    return 1000 / (10 + up - down);
}

// 26 or 31 give or take the difference of two draws of 0..4.
int32_t Turning_Age(int32_t typical) {
    int32_t up = Random(5);
    int32_t down = Random(5);
    return typical + up - down;
}

void Fix_Development() {
    const bool bSimulation = Get_League_Value(LV_SIMULATION_MODE) != 0;
    For_Each_Occupied_Slot([bSimulation](int nTeam, int nPlayer) {
        // Simulation mode gives the players identical typical values and draws no random numbers.
        if (bSimulation) {
            Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_1, 100);
            Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2, 100);
            Set_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE, 26);
            Set_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE, 31);
            return;
        }
        int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
        int32_t development = Development_Rate();
        // The young develop faster: a rate of 100 becomes 160 at age 21 and 110 at 26, and stays
        // 100 from 27.
        if (age <= 26) development = Mul_Div(development, 37 - age, 10);
        int32_t decline = Development_Rate();
        // The old decline faster: a rate of 100 becomes 110 at age 31 and 150 at 35.
        if (age > 30) decline = Mul_Div(decline, age - 20, 10);
        // Development goes into the second statistic and decline into the first.
        Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2, development);
        Set_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_1, decline);
        Set_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE, Turning_Age(26));
        Set_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE, Turning_Age(31));
    });
}

void Fix_Quarterbacks() {
    For_Each_Occupied_Slot([](int nTeam, int nPlayer) {
        if (Get_Vital_Stat(nTeam, nPlayer, VS_POSITION) != POS_QB) return;
        int32_t attempts = Get_Season_Stat(nTeam, nPlayer, PREDICTED, 2);
        if (attempts >= QB_MIN_ATTEMPTS) return;
        for (int step = 0; step < QB_MAX_STEPS && attempts < QB_MIN_ATTEMPTS; ++step) {
            // One share for the whole line, so that a step raises attempts, completions and yards
            // in proportion.
            int32_t perMille = QB_STEP_MIN + Random_Index(QB_STEP_SPREAD);
            for (int stat = 0; stat < SEASON_STATS; ++stat) {
                int32_t rise = Mul_Div(Yearly_Improvement(POS_QB, stat), perMille, 1000);
                if (rise == 0) continue;
                int32_t value = Get_Season_Stat(nTeam, nPlayer, PREDICTED, stat) + rise;
                // Interceptions have a negative growth weight and fall with each sizeable step, so
                // the value is held at 0 or above.
                Set_Season_Stat(nTeam, nPlayer, PREDICTED, stat, Max(0, value));
            }
            attempts = Get_Season_Stat(nTeam, nPlayer, PREDICTED, 2);
        }
        // Restores a believable minimum after the steps have lowered interceptions: 200 attempts
        // need at least 3.
        int32_t interceptions = attempts / QB_ATTEMPTS_PER_INTERCEPTION;
        if (Get_Season_Stat(nTeam, nPlayer, PREDICTED, 4) < interceptions) {
            Set_Season_Stat(nTeam, nPlayer, PREDICTED, 4, interceptions);
        }
    });
}

} // namespace

// Version 1000 gets all four steps, 2100 only development and quarterbacks, 2192 only
// quarterbacks, and 2193 none. The last limit is inclusive, unlike the others. The array must have
// room for four.
int Plan_File_Migrations(int version, FILE_MIGRATION (&steps)[MAX_FILE_MIGRATIONS]) {
    int n = 0;
    if (version == 1000) {
        steps[n++] = MIGRATION_VERSION_1000;
        steps[n++] = MIGRATION_DIVISIONS;
    } else if (version < 2020) {
        steps[n++] = MIGRATION_DIVISIONS;
    }
    if (version < 2180) steps[n++] = MIGRATION_DEVELOPMENT;
    if (version <= 2192) steps[n++] = MIGRATION_QUARTERBACKS;
    return n;
}

void Apply_File_Migration(FILE_MIGRATION step) {
    switch (step) {
    case MIGRATION_VERSION_1000:
        Fix_Version_1000();
        break;
    case MIGRATION_DIVISIONS:
        Fix_Divisions();
        break;
    case MIGRATION_DEVELOPMENT:
        Fix_Development();
        break;
    case MIGRATION_QUARTERBACKS:
        Fix_Quarterbacks();
        break;
    }
}

void Migrate_Universe(int version) {
    FILE_MIGRATION steps[MAX_FILE_MIGRATIONS];
    int n = Plan_File_Migrations(version, steps);
    for (int i = 0; i < n; ++i) Apply_File_Migration(steps[i]);
}
