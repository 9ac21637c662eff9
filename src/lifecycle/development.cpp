/*
 * Turns a player's age, his team's record and chance into per-mille modifiers and hands them to
 * Modify_Predicted_Player_Stats, through which all changes here are made. The yearly step sorts
 * the player into a phase by age, adds noise to that phase's base and lets the phase select the
 * kind of change. The team and random passes walk the league's valid teams and skip empty player
 * slots. No record is kept that a step has run, so a second call issues its changes again.
 */
#include "lifecycle/development.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "managers/player_valuation.h"
#include "platform/error_log.h"
#include "sim/predicted_stats.h"

namespace {

// Growth is 50 per mille a year at normal speed, decline 30 per mille for
// each year past the decline age.
constexpr int32_t YEARLY_GROWTH = 50;
constexpr int32_t YEARLY_DECLINE = 30;
// A player in his prime loses ability only when he is worth more than this.
constexpr int32_t PRIME_WORTH_FLOOR = 3000;
// Random development smaller than this (per mille) is ignored.
constexpr int32_t RANDOM_DEVELOPMENT_FLOOR = 50;

enum AGE_PHASE { PHASE_GROWTH, PHASE_PRIME, PHASE_DECLINE };

struct AGE_PROFILE {
    AGE_PHASE phase;
    int32_t base; // the modifier without noise
};

// Reads the player without checking that he exists, so callers check first. Both boundary ages
// count as prime. With a development stat of 100 growth is 50, with 200 it is 25; two years past
// the decline age at 100 gives 30 * -200 / 100 = -60.
AGE_PROFILE Age_Profile(int nTeam, int nPlayer) {
    int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    int32_t peak = Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE);
    int32_t decline = Get_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE);
    if (age < peak)
        return {PHASE_GROWTH, Mul_Div(YEARLY_GROWTH, 100, Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2))};
    if (age > decline)
        return {PHASE_DECLINE, Mul_Div(YEARLY_DECLINE, (decline - age) * 100,
                                       Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_1))};
    return {PHASE_PRIME, 0};
}

// Two draws of 0..15: the noise around the age-based modifier.
int32_t Development_Noise() {
    // The difference spans -15..15 and centres on 0, small results being likelier than large ones.
    int32_t up = Random(16);
    int32_t down = Random(16);
    return up - down;
}

bool Checked_Player_Exists(int nTeam, int nPlayer, const char* op) {
    if (Player_Exists(nTeam, nPlayer)) return true;
    Log_Error("Invalid player in %s(%d,%d)", op, nTeam, nPlayer);
    return false;
}

// The clamp also keeps the divisor 20 - 3 * difficulty within 11..20, so it can't reach zero.
int32_t Difficulty() {
    return Clamp(0, 3, Get_Setting(SETTING_DIFFICULTY));
}

} // namespace

int32_t Get_Development_Modifier(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Get_Development_Modifier")) return 0;
    int32_t base = Age_Profile(nTeam, nPlayer).base;
    // Fresh noise is drawn on each call, so this result is not the modifier Develop_Player will
    // apply.
    return base + Development_Noise();
}

void Develop_Player(int nTeam, int nPlayer) {
    if (!Checked_Player_Exists(nTeam, nPlayer, "Develop_Player")) return;
    AGE_PROFILE profile = Age_Profile(nTeam, nPlayer);
    // The noise is drawn for every player, also for one in his prime.
    int32_t modifier = profile.base + Development_Noise();
    switch (profile.phase) {
    case PHASE_GROWTH:
        Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, modifier, MODIFY_GROWTH);
        break;
    case PHASE_DECLINE:
        Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, modifier, MODIFY_DECLINE);
        break;
    case PHASE_PRIME: {
        // A very good player in his prime may lose up to v per mille.
        int32_t worth = Get_Player_Worth(nTeam, nPlayer);
        if (worth <= PRIME_WORTH_FLOOR) break;
        // Worth 5000 gives v = 40: a 4% chance of a loss between 1 and 40 per mille. The same draw
        // decides both whether he loses and how much. Below 3050 v is 0 and nothing happens.
        int32_t v = (worth - PRIME_WORTH_FLOOR) / 50;
        int32_t r = Random(1000);
        if (r < v) Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, r - v, MODIFY_REGRESSION);
        break;
    }
    }
}

int32_t Get_Team_Development_Modifier(int nTeam) {
    // A team at 300 gets 200 / 20 = 10 on the lowest difficulty and 200 / 11 = 18 on the highest.
    return (500 - Get_Team_Winning_Percentage(nTeam)) / (20 - 3 * Difficulty());
}

void Apply_Team_Development() {
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam)) continue;
        int32_t modifier = Get_Team_Development_Modifier(nTeam);
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            if (Player_Exists(nTeam, nPlayer))
                Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, modifier, MODIFY_REGRESSION);
        }
    }
}

void Apply_Random_Development() {
    if (Get_League_Value(LV_SIMULATION_MODE) != 0) return;
    int32_t difficulty = Difficulty();
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam)) continue;
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            if (!Player_Exists(nTeam, nPlayer)) continue;
            int32_t age = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
            int32_t experience = Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE);
            // Young, inexperienced players develop by chance more often.
            int32_t chance = 20 * difficulty - 10 * age - 75 * Min(3, experience) + 535;
            // On difficulty 0 a rookie of 22 has a chance of 315 in 1000, a man of 30 with three
            // or more years only 10. A negative chance never passes.
            if (Random(1000) >= chance) continue;
            // The grade shifts the range down: grade 0 gives 0..199, grade 4 gives -100..99.
            int32_t h = Random(200) - 25 * Get_Potential_Grade(nTeam, nPlayer);
            if (h > RANDOM_DEVELOPMENT_FLOOR || h < -RANDOM_DEVELOPMENT_FLOOR)
                Modify_Predicted_Player_Stats(nTeam, nPlayer, PREDICTED, h, MODIFY_REGRESSION);
        }
    }
}

int Get_Potential_Grade(int nTeam, int nPlayer) {
    // A missing player is logged and gets 0, which is also the lowest real grade.
    if (!Checked_Player_Exists(nTeam, nPlayer, "Get_Potential_Grade")) return 0;
    return Grade_Potential(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), Get_Player_Potential(nTeam, nPlayer));
}

int Grade_Potential(int position, int32_t potential) {
    int32_t v = potential;
    if (position == POS_K || position == POS_P) v *= 2;
    // A potential of 1000 becomes 667 for a quarterback, grade 4, but 2000 for a kicker, grade 6.
    if (position == POS_QB) v -= v / 3;
    int grade = 0;
    for (int32_t threshold : POTENTIAL_GRADE_THRESHOLDS) {
        // The comparison is strict, so a value equal to a threshold stays in the lower grade.
        if (v > threshold) ++grade;
    }
    return grade;
}
