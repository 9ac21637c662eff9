/*
 * Decides whether a flag replaces the coming down and, if so, carries the penalty out.
 * Check_Penalty walks the rule table in order and hands the first rule whose draw succeeds to
 * Call_Penalty, which can also be called directly with a number. Call_Penalty picks the offender,
 * limits the yards by field position, then updates the statistics, the down state and the play
 * record. The penalty number ties the parts together: it selects the rule, goes into the play
 * record and indexes the name table.
 */
#include "sim/penalties.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"
#include "sim/scrimmage_plays.h"

#include <cstdlib>

namespace {

enum OFFENDER : int8_t {
    DEFENDER,     // a defender weighted by a statistic
    ANY_OFFENSE,  // any of the eleven
    OFFENSE_PICK, // an offensive player of a class weighted by a statistic
    QUARTERBACK,  // the quarterback, no draw
};

struct PENALTY_RULE {
    int8_t number;
    // A value of 20 is 2 percent for each check.
    int8_t chance; // per mille; -1: 3 x down + 1
    OFFENDER offender;
    int8_t offenderClass;
    int16_t offenderStat;
    // Positive yards move the ball toward the defense's goal, negative ones back toward the
    // offense's own.
    int8_t yards;
    bool bFirstDown;
    bool bCancelDraw; // a second draw below the line's discipline calls it off
    bool bPlayerStats;
    bool bLossOfDown;
};

constexpr int PASS_INTERFERENCE = 6;

// Order matters, since the first rule that hits ends the check. Number 4 has no row, so a row's
// index is not its penalty number.
constexpr PENALTY_RULE PENALTY_RULES[] = {
    {0, 10, DEFENDER, GROUP_DEFENCE, 4, 5, false, false, true, false},
    {1, 1, DEFENDER, GROUP_DEFENCE, 3, 5, false, false, true, false},
    {2, 7, DEFENDER, GROUP_DEFENCE, 4, 5, true, false, true, false},
    {3, 2, DEFENDER, GROUP_DEFENCE, 4, 15, true, false, true, false},
    {5, 2, DEFENDER, GROUP_DEFENCE, 2, 15, true, false, true, false},
    {PASS_INTERFERENCE, 7, DEFENDER, GROUP_DEFENCE, 7, 16, true, false, true, false},
    {7, 20, ANY_OFFENSE, GROUP_SKILL, -1, -5, false, true, true, false},
    {8, 15, ANY_OFFENSE, GROUP_SKILL, -1, -5, false, true, true, false},
    {9, 10, OFFENSE_PICK, GROUP_LINE, 111, -5, false, false, false, false},
    {10, 5, OFFENSE_PICK, GROUP_SKILL, 11, -10, false, false, false, false},
    {11, 20, ANY_OFFENSE, GROUP_SKILL, -1, -10, false, true, true, false},
    {12, -1, QUARTERBACK, GROUP_SKILL, -1, -10, false, false, false, true},
    {13, 4, ANY_OFFENSE, GROUP_SKILL, -1, -15, false, false, true, false},
    {14, 2, ANY_OFFENSE, GROUP_SKILL, -1, -15, false, false, true, false},
};

int Pick_Offender(const GAME_RECORD& g, const PENALTY_RULE& rule) {
    switch (rule.offender) {
    case DEFENDER:
    case OFFENSE_PICK:
        return Pick_Player_On_Field(g, rule.offenderClass, rule.offenderStat, true);
    case ANY_OFFENSE:
        return Pick_Player_On_Field(g, GROUP_SKILL, -1, true);
    default:
        return On_Field(g, Offense_Side(g), QUARTERBACK_PLACE);
    }
}

// Penalty yards with the half-the-distance limits.
int Limit_Penalty_Yards(int yards, int position, bool bPassInterference) {
    // Position is the distance to the defense's goal. A 15-yard penalty at 8 becomes 4, while
    // interference reaching the goal line is spotted at the 1.
    if (yards > 0) {
        if (bPassInterference && yards >= position) return position - 1;
        return Min(yards, position / 2);
    }
    // Going back, the room is 100 - position: at 90, -15 becomes -5.
    return Max(yards, (position - 100) / 2);
}

} // namespace

// Indexed by penalty number, so entries must keep their places; both Unnecessary Roughness entries
// are needed, 5 for the defense and 14 for the offense.
const char* const PENALTY_NAMES[NUM_PENALTIES] = {
    "Encroachment",
    "Incidental Facemask",
    "Defensive Holding",
    "Roughing The Passer",
    "Roughing The Kicker",
    "Unnecessary Roughness",
    "Pass Interference",
    "Offensive Offsides",
    "False Start",
    "Illegal Motion",
    "Offensive Pass Interference",
    "Offensive Holding",
    "Intentional Grounding",
    "Clipping",
    "Unnecessary Roughness",
};

const char* Penalty_Name(int nPenalty) {
    return nPenalty >= 0 && nPenalty < NUM_PENALTIES ? PENALTY_NAMES[nPenalty] : "";
}

bool Check_Penalty(GAME_RECORD& g) {
    int down = Down_Flag(g);
    if (down >= DOWN_FOURTH || Time_Left(g) < 120) return false;
    for (const PENALTY_RULE& rule : PENALTY_RULES) {
        // Down counts from 0, so grounding has 1, 4 and 7 per mille on first, second and third
        // down.
        int chance = rule.chance >= 0 ? rule.chance : 3 * down + 1;
        if (!Random_Below<1000>(chance)) continue;
        // A cancelled flag ends the whole check; the later rules get no draw.
        if (rule.bCancelDraw && Random(2000) < Line_Discipline(g)) return false;
        return Call_Penalty(g, rule.number);
    }
    return false;
}

bool Call_Penalty(GAME_RECORD& g, int nPenalty) {
    const PENALTY_RULE* pRule = nullptr;
    for (const PENALTY_RULE& rule : PENALTY_RULES)
        if (rule.number == nPenalty) pRule = &rule;
    if (!pRule) return false;

    bool bDefensive = pRule->offender == DEFENDER;
    int offender = Pick_Offender(g, *pRule);
    int yards = pRule->yards;
    if (nPenalty == PASS_INTERFERENCE) yards += Random(30);
    yards = Limit_Penalty_Yards(yards, Ball_Position(g), nPenalty == PASS_INTERFERENCE);
    // Taken after the limit, so the statistics count the yards actually marked off.
    int magnitude = std::abs(yards);

    int side = bDefensive ? Defense_Side(g) : Offense_Side(g);
    int nTeam = Side_Team(g, side);
    // Statistics 10 and 11 are penalties only for linemen and defenders; for
    // backs, receivers and kickers they count catches and field goals.
    int group = offender == NO_PLAYER ? -1 : Position_Group(nTeam, offender);
    if (pRule->bPlayerStats && (group == GROUP_LINE || group == GROUP_DEFENCE)) {
        Increment_Season_Only_Stat(g, nTeam, offender, 10, 1);
        Increment_Season_Only_Stat(g, nTeam, offender, 11, magnitude);
    }
    Add_Team_Game_Stat(g, side, TGS_PENALTIES, 1);
    Add_Team_Game_Stat(g, side, TGS_PENALTY_YARDS, magnitude);

    // Zero to go grants the first down even when the yards fall short of the distance.
    if (pRule->bFirstDown) Set_Yards_To_Go(g, 0);
    if (pRule->bLossOfDown) Set_Down_Flag(g, Down_Flag(g) + 1);
    Set_Yards_Gained(g, yards);
    Set_Play_Result(g.play, RESULT_PENALTY);
    Set_Play_Second_Value(g.play, nPenalty);
    // The play text prints this number as it stands, so it is stored unsigned; the direction
    // survives only in the yards gained.
    Set_Play_Yards(g.play, magnitude);
    g.play.player1 = Player_ID_Of(nTeam, offender);
    return true;
}
