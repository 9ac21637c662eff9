/*
 * Plays out one down from scrimmage on the game record. Scrimmage_Play weighs run against pass;
 * Run_Play then ends in a fumble or a gain, while Pass_Play picks a target and depth, lets
 * Choose_Pass_Result draw the outcome and has Do_Pass_Result apply it. Each path leaves the
 * result, yards, runoff, clock and possession flags in the record and credits the players and
 * teams. The odds come from predicted statistics summed over the players on the field, and a kept
 * lineup holds the sums asked for most often. Yards gained are counted from the side that ends up
 * with the ball.
 */
#include "sim/scrimmage_plays.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/game_reads.h"
#include "sim/game_statistics.h"

namespace {

// Rating selectors and derived statistics read from the Predicted line.
constexpr int TD_RATING_COMPONENT = 106;
constexpr int YARDS_PER_COMPLETION = 109;
constexpr int YARDS_PER_RUSH = 112;
constexpr int YARDS_PER_RECEPTION = 113;
constexpr int YARDS_FROM_SCRIMMAGE = 129;
constexpr int MOBILITY = 204;
constexpr int BLOCKING = 208;
constexpr int PASS_BLOCKING = 210;
constexpr int RUSH_BLOCKING = 211;
constexpr int DISCIPLINE = 212;
constexpr int ENDURANCE = 213;

// Adds to the seconds already in the record instead of replacing them.
void Add_Runoff(GAME_RECORD& g, int seconds) {
    Set_Runoff(g, Runoff(g) + seconds);
}

// Sum of one Predicted statistic over places first..last of a side.
int32_t Add_Up(const GAME_RECORD& g, int side, int first, int last, int stat) {
    int nTeam = Side_Team(g, side);
    int32_t sum = 0;
    int index = Game_Read_Index(stat);
    // Kept reads serve only a statistic that has an index and a team found on the expected side;
    // otherwise each player is read directly.
    if (index < 0 || Game_Read_Side(nTeam) != side) {
        for (int k = first; k <= last; ++k) sum += Predicted_Stat(nTeam, On_Field(g, side, k), stat);
        return sum;
    }
    for (int k = first; k <= last; ++k) {
        int nPlayer = On_Field(g, side, k);
        if (Slot_In_Range(nPlayer)) sum += Kept_Predicted_Stat(side, nTeam, nPlayer, index, stat);
    }
    return sum;
}

// The run of places first..last names, or -1.
int Lineup_Run(int first, int last) {
    // Only these three ranges have a cell in a kept lineup; Sum_Over adds up any other range
    // afresh.
    if (first == 0 && last == PLAYERS_ON_FIELD - 1) return RUN_ALL_PLACES;
    if (first == FIRST_LINE_PLACE && last == LAST_LINE_PLACE) return RUN_LINE_PLACES;
    if (first == 2 && last == 3) return RUN_BLOCKING_BACKS;
    return -1;
}

// The sums are asked for several times a play over lineups that stay on the
// field for many plays, so a kept lineup keeps them.
int32_t Sum_Over(const GAME_RECORD& g, int side, int first, int last, int stat) {
    int run = Lineup_Run(first, last);
    int index = Game_Read_Index(stat);
    LINEUP_READ* pLineup = run >= 0 && index >= 0 ? Kept_Lineup_On_Field(g, side) : nullptr;
    if (!pLineup) return Add_Up(g, side, first, last, stat);
    // The reference points into the kept lineup, so the first request fills the cell and later
    // ones return it.
    int32_t& sum = pLineup->sums[run][index];
    if (sum == UNREAD) sum = Add_Up(g, side, first, last, stat);
    return sum;
}

int32_t Sum_Over_Side(const GAME_RECORD& g, int side, int stat) {
    return Sum_Over(g, side, 0, PLAYERS_ON_FIELD - 1, stat);
}

// Per mille, with 1000 neutral: a line summing to 350 gives 3 * 350 - 50 = 1000. It is applied
// from the fourth quarter on.
int32_t Line_Endurance(const GAME_RECORD& g) {
    return Clamp(500, 2000,
                 3 * Sum_Over(g, Offense_Side(g), FIRST_LINE_PLACE, LAST_LINE_PLACE, ENDURANCE) - 50);
}

int Offense_Place(const GAME_RECORD& g, int k) {
    return On_Field(g, Offense_Side(g), k);
}
int Defense_Place(const GAME_RECORD& g, int k) {
    return On_Field(g, Defense_Side(g), k);
}

void Credit_Tackle(GAME_RECORD& g, int stat) {
    int tackler = Pick_Player_On_Field(g, GROUP_DEFENCE, stat);
    Increment_Stat(g, Defense_Team(g), tackler, GROUP_DEFENCE, stat, 1);
}

// Of two ball carriers, the one higher on the depth chart.
int Higher_On_Chart(int a, int b) {
    // The lower slot number stands higher on the chart. NO_PLAYER is ruled out first so that it is
    // never compared as a slot.
    if (a == NO_PLAYER) return b;
    if (b == NO_PLAYER) return a;
    return Min(a, b);
}

// c is the draw that caused the fumble, used again for its remainder by 4. With c = 8 any defender
// may force it, with c = 5 any may recover it, and with c = 6 both are picked by their statistics.
void Fumble(GAME_RECORD& g, int carrier, int direction, int32_t c) {
    int offense = Offense_Team(g);
    int defense = Defense_Team(g);
    int position = Ball_Position(g);

    // Two draws less 5 put the run before the fumble between -5 and 13 yards, with middling values
    // likeliest.
    int y = Random(10);
    y += Random(10);
    y -= 5;
    Set_Play_Result(g.play, RESULT_FUMBLE);
    Add_Runoff(g, Random(8) + 8);
    Set_Clock_Stopped(g, false);
    Set_Possession_Changes(g, true);
    Credit_Rush(g, carrier, y, direction);

    // The product of two draws favors short returns; the longest is 121 / 5 = 24 yards.
    int r = Random(12);
    r *= Random(12);
    r /= 5;
    // Counted in the defense's direction from the old line of scrimmage, so the carrier's yards
    // come off the return.
    int gained = r - y;

    int forcer = c % 4 == 0 ? Defense_Place(g, Random_Index(PLAYERS_ON_FIELD))
                            : Pick_Player_On_Field(g, GROUP_DEFENCE, 5);
    Increment_Stat(g, defense, forcer, GROUP_DEFENCE, 5, 1);
    Increment_Stat(g, offense, carrier, GROUP_SKILL, 13, 1);
    Add_Team_Game_Stat(g, Offense_Side(g), TGS_TURNOVERS, 1);

    int recoverer = c % 4 == 1 ? Defense_Place(g, Random_Index(PLAYERS_ON_FIELD))
                               : Pick_Player_On_Field(g, GROUP_DEFENCE, 8);
    g.play.player1 = Player_ID_Of(defense, recoverer);
    g.play.player2 = Player_ID_Of(offense, carrier);

    // The defense has 100 - position yards to go. From position 90, a return of 14 after a 2-yard
    // run gains 12, which is cut to 10 and scores.
    if (gained >= 100 - position) {
        gained = 100 - position;
        Increment_Stat(g, defense, recoverer, GROUP_DEFENCE, 9, 1);
        Set_Clock_Stopped(g, true);
        Set_Play_Result(g.play, RESULT_FUMBLE_TD);
    }
    Set_Yards_Gained(g, gained);
}

void Run_For_Yards(GAME_RECORD& g, int carrier, int direction, bool bHurryUp) {
    int offense = Offense_Team(g);
    int position = Ball_Position(g);

    Add_Runoff(g, Random(6) + 6);
    Set_Possession_Changes(g, false);
    Set_Clock_Stopped(g, Random_Below<100>(bHurryUp ? 25 : 10));

    int32_t average = Predicted_Stat(offense, carrier, YARDS_PER_RUSH);
    int32_t rushes = Predicted_Stat(offense, carrier, 7);
    int32_t rushesSoFar = This_Season_Stat(offense, carrier, 7);
    // A carrier past his predicted rushes loses yards: an average of 45 with 200 predicted and 250
    // so far drops to 36. The test also keeps the divisor above a predicted count of zero.
    if (rushesSoFar > rushes) average = Mul_Div(average, rushes, rushesSoFar);
    int32_t q = Red_Zone_Factor(
        g, Mul_Div(Mul_Div(average, Offense_Strength(g), Tackling_Strength(g)), Run_Blocking(g), 1000));

    int32_t r;
    // Values here are tenths of a yard. Outside runs start 1.2 yards better than runs up the
    // middle but spread twice as wide.
    if (direction == RUN_MIDDLE) {
        r = Random_Factor(q - 6, 700, 2);
        r += Random(21);
        r -= Random(21);
    } else {
        r = Random_Factor(q + 6, 700, 2);
        r += Random(41);
        r -= Random(41);
    }
    // The breakaway. With q = 45, 9 runs in 500 gain up to 99.9 yards more and the others lose
    // 0.9, so the two nearly cancel on average and q stays close to the mean.
    if (Random_Below<500>(q / 5))
        r += Random(1000);
    else
        r -= q / 5;
    int yards = (r + 5) / 10;

    if (yards >= position) {
        Set_Clock_Stopped(g, true);
        yards = position;
        // A conversion has its own result and adds no touchdown to the carrier's statistics.
        if (Down_Flag(g) == DOWN_CONVERSION) {
            Set_Play_Result(g.play, RESULT_CONVERSION_GOOD);
        } else {
            Set_Play_Result(g.play, RESULT_TD_RUN);
            Increment_Stat(g, offense, carrier, GROUP_SKILL, 9, 1);
        }
    } else {
        // Relies on the three run results following one another in the order of RUN_DIRECTION.
        Set_Play_Result(g.play, RESULT_RUN_LEFT + direction);
        Credit_Tackle(g, 2);
        if (Random_Below<100>(50)) Credit_Tackle(g, 3);
    }
    Credit_Rush(g, carrier, yards, direction);
    g.play.player1 = Player_ID_Of(offense, carrier);
    Set_Play_Yards(g.play, yards);
    Set_Yards_Gained(g, yards);
}

} // namespace

// Same scale as Line_Endurance: a sum of 350 is neutral at 1000.
int32_t Line_Discipline(const GAME_RECORD& g) {
    return Clamp(500, 2000,
                 3 * Sum_Over(g, Offense_Side(g), FIRST_LINE_PLACE, LAST_LINE_PLACE, DISCIPLINE) - 50);
}

int32_t Run_Blocking(const GAME_RECORD& g) {
    int side = Offense_Side(g);
    // Five linemen and the two places behind them count alike; a total of 525 gives 1000. Unlike
    // the other strengths, this one has no limits.
    int32_t s = Sum_Over(g, side, FIRST_LINE_PLACE, LAST_LINE_PLACE, RUSH_BLOCKING) +
                Sum_Over(g, side, 2, 3, BLOCKING);
    int32_t blocking = 2 * s - 50;
    if (Quarter(g) >= 4) blocking = Mul_Div(blocking, Line_Endurance(g), 1000);
    return blocking;
}

int32_t Tackling_Strength(const GAME_RECORD& g) {
    int side = Defense_Side(g);
    // Statistic 2 counts double against statistic 3, and a weighted sum of 1100 is neutral.
    int32_t sum = 2 * Sum_Over_Side(g, side, 2) + Sum_Over_Side(g, side, 3);
    return Clamp(500, 2000, Mul_Div(1000, sum, 1100));
}

int32_t Strip_Strength(const GAME_RECORD& g) {
    int side = Defense_Side(g);
    // A combined 16 of the two statistics gives 50 * 16 + 200 = 1000.
    return Clamp(400, 2500, 50 * (Sum_Over_Side(g, side, 5) + Sum_Over_Side(g, side, 8)) + 200);
}

int32_t Offense_Strength(const GAME_RECORD& g) {
    // A sum of 4000 gives 1000 before the adjustments. The home offense gains what a visiting one
    // loses, and the edge doubles in the playoffs.
    int32_t strength = Sum_Over_Side(g, Offense_Side(g), YARDS_FROM_SCRIMMAGE) / 20 + 800;
    int32_t homeEdge = Is_Playoff_Game(g) ? 100 : 50;
    strength += Offense_Side(g) == HOME_SIDE ? homeEdge : -homeEdge;
    int32_t difficulty = Get_Setting(SETTING_DIFFICULTY);
    // Difficulty works against a human team on either side of the ball; with humans on both sides
    // the two terms cancel.
    if (Is_Human_Team(Offense_Team(g))) strength -= 50 * difficulty;
    if (Is_Human_Team(Defense_Team(g))) strength += 50 * difficulty;
    return Clamp(666, 1500, strength);
}

int32_t Red_Zone_Factor(const GAME_RECORD& g, int32_t a) {
    int position = Ball_Position(g);
    // Falls evenly from the 20 toward the goal line: 965 per mille at the 19, 650 at the 10. The
    // formula reaches 1000 at 20, so there is no jump.
    return position >= 20 ? a : Mul_Div(a, 35 * position + 300, 1000);
}

void Scrimmage_Play(GAME_RECORD& g) {
    int nTeam = Offense_Team(g);
    int side = Offense_Side(g);
    // The back at place 2 counts half his rushes.
    int32_t r2 = Predicted_Stat(nTeam, On_Field(g, side, 2), 7);
    int32_t rushes = Sum_Over_Side(g, side, 7) - r2 + r2 / 2;
    int32_t catches = Sum_Over_Side(g, side, 10);
    // Half the combined total goes to both weights and pulls the choice toward balance. With 300
    // catches and 400 rushes, 600 to 400 becomes 1100 to 900.
    int32_t half = (2 * catches + rushes) / 2;
    int32_t w = 2 * catches + half;
    int32_t v = rushes + half;

    int down = Down_Flag(g);
    int toGo = Yards_To_Go(g);
    int position = Ball_Position(g);
    int phase = Game_Phase(g);
    // The score shifts the pass weight: trailing by 14 multiplies it by 42 / 28 = 1.5, leading by
    // 14 halves it.
    if (phase >= 1) w = Mul_Div(w, -Offense_Lead(g) + 28, 28);
    if (down == DOWN_FIRST) v = Mul_Div(v, 110, 100);
    // With one yard to go the run weight triples, with two it doubles.
    if (down >= 2 && toGo < 3) v *= 4 - toGo;
    // On a down value of 2 the limit is 5, so 10 yards to go double the pass weight; on 3 it is 2,
    // and 6 to go triple it.
    int limit = 11 - 3 * down;
    if (toGo > limit) w = Mul_Div(w, toGo, limit);
    // Backed up near its own goal the offense passes less: at position 95 a quarter of the weight
    // is left.
    if (position > 90) w = Mul_Div(w, (100 - position) * 50, 1000);
    // A hurry-up offense almost gives up the run. Otherwise a team ahead late, or in a decided
    // game, gets no pass weight and runs out the clock.
    if (Is_Hurry_Up(g))
        v /= 10;
    else if (phase >= 1 && Time_Left(g) < 120 && (Offense_Lead(g) > 0 || Is_Game_Decided(g)))
        w = 0;
    if (position < 20) w = Mul_Div(w, (position + 20) * 25, 1000);

    // Taking 70 percent, the weights 1100 and 900 from above become 1100 to 630, a run about 36
    // percent of the time.
    int32_t runWeight = Mul_Div(v, 70, 100);
    if (Random(w + runWeight) < runWeight)
        Run_Play(g);
    else
        Pass_Play(g);
}

void Run_Play(GAME_RECORD& g) {
    bool bHurryUp = Is_Hurry_Up(g);
    int nTeam = Offense_Team(g);
    int first = Pick_Player_On_Field(g, GROUP_SKILL, 7);
    // The second pick matters only with two yards or less to go, where the higher of the two on
    // the chart carries.
    int second = Pick_Player_On_Field(g, GROUP_SKILL, 7);

    int toGo = Yards_To_Go(g);
    // Up the middle half the time, 75 percent in short yardage and not at all in a hurry-up. The
    // rest go left four times in seven.
    int middleChance = bHurryUp ? 0 : 50;
    if (toGo <= 2) middleChance = middleChance * 3 / 2;
    int direction;
    if (Random_Below<100>(middleChance))
        direction = RUN_MIDDLE;
    else
        direction = Random_Below<7>(4) ? RUN_LEFT : RUN_RIGHT;

    int carrier;
    if (toGo > 2) {
        carrier = first;
        // A quarterback picked here is redrawn three times in four, though the new pick may be the
        // quarterback again.
        if (Position_Of(nTeam, carrier) == POS_QB && Random_Below<100>(75))
            carrier = Pick_Player_On_Field(g, GROUP_SKILL, 7);
    } else {
        carrier = Higher_On_Chart(first, second);
        if (Position_Of(nTeam, carrier) == POS_QB) direction = RUN_MIDDLE;
    }
    int position = Position_Of(nTeam, carrier);
    // Receivers and tight ends are sent outside: 0 or 1 doubled is RUN_LEFT or RUN_RIGHT.
    if (direction == RUN_MIDDLE && (position == POS_WR || position == POS_TE))
        direction = Random_Index(2) * 2;

    // Fumbles per rush, scaled by the defense. With 4 fumbles on 200 rushes and a strip strength
    // of 1500, f is 60 out of 2000, or 3 percent.
    int32_t f = Mul_Div(10 * Predicted_Stat(nTeam, carrier, 13), Strip_Strength(g), 1000);
    int32_t c = Random(10 * Predicted_Stat(nTeam, carrier, 7));
    if (c < f)
        Fumble(g, carrier, direction, c);
    else
        Run_For_Yards(g, carrier, direction, bHurryUp);
}

void Pass_Play(GAME_RECORD& g) {
    int nTeam = Offense_Team(g);
    int b = Pick_Player_On_Field(g, GROUP_SKILL, 10);
    int c = Pick_Player_On_Field(g, GROUP_SKILL, 11);
    bool bReserve = b != NO_PLAYER && Reserve_Of(nTeam, b);
    bool cReserve = c != NO_PLAYER && Reserve_Of(nTeam, c);
    int target;
    // When exactly one of the two picks is a reserve, he becomes the target; otherwise the pick by
    // statistic 10 wins three times in four.
    if (bReserve != cReserve)
        target = bReserve ? b : c;
    else
        target = Random_Below<100>(75) ? b : c;
    // The passer cannot be his own target. The retries are bounded so that a lineup yielding only
    // the quarterback still ends, with one of places 1 to 5.
    for (int i = 0; i < 100 && Position_Of(nTeam, target) == POS_QB; ++i)
        target = Pick_Player_On_Field(g, GROUP_SKILL, 10);
    if (Position_Of(nTeam, target) == POS_QB) target = Offense_Place(g, 1 + Random_Index(5));

    int32_t l = Predicted_Stat(nTeam, target, YARDS_PER_RECEPTION);
    int32_t q = Predicted_Stat(nTeam, Offense_Place(g, QUARTERBACK_PLACE), YARDS_PER_COMPLETION);
    // Tenths of a yard, with 120 as the neutral passer: a receiver at 130 keeps 130, or 13 yards.
    int32_t o = q == 0 ? l / 2 : Mul_Div(l, q, 120);
    int32_t r = Random_Factor(o, 500, 2);
    if (Random_Below<1000>(l / 2)) r += Random(1000);
    int v = (r + 5) / 10;
    // Six times in ten the depth is fitted to the yards needed. With 10 to go, 24 becomes 12 and 6
    // becomes 12.
    if (Random_Below<100>(60)) {
        int toGo = Yards_To_Go(g);
        if (v / 2 > toGo)
            v /= 2;
        else if (v < toGo)
            v *= 2;
    }
    // Capped at the goal line, so a depth equal to the position means a pass into the end zone.
    int depth = Min(Ball_Position(g), v);
    int type = Choose_Pass_Result(g, depth);
    Do_Pass_Result(g, target, type, depth);
}

// Only draws the outcome; Do_Pass_Result records it. Each outcome gets a weight from the
// quarterback's predicted season, bent by depth and by the two sides' strengths.
int Choose_Pass_Result(GAME_RECORD& g, int depth) {
    int offense = Offense_Team(g);
    int offenseSide = Offense_Side(g);
    int defenseSide = Defense_Side(g);
    int qb = Offense_Place(g, QUARTERBACK_PLACE);
    int position = Ball_Position(g);
    int32_t a = depth;

    int32_t y = Predicted_Stat(offense, qb, YARDS_PER_COMPLETION);
    int32_t mobility = Predicted_Stat(offense, qb, MOBILITY);
    // Neutral at 1000 for a combined 75 here, a line sum of 375 for the protection and a combined
    // 80 for the rush.
    int32_t coverage = Clamp(
        400, 2500, Mul_Div(1000, Sum_Over_Side(g, defenseSide, 6) + Sum_Over_Side(g, defenseSide, 7), 75));
    int32_t protection = Clamp(
        500, 2000, 8 * Sum_Over(g, offenseSide, FIRST_LINE_PLACE, LAST_LINE_PLACE, PASS_BLOCKING) - 2000);
    if (Quarter(g) >= 4) protection = Mul_Div(protection, Line_Endurance(g), 1000);
    int32_t strength = Offense_Strength(g);
    int32_t rush = Clamp(
        400, 2500, Mul_Div(1000, Sum_Over_Side(g, defenseSide, 4) + Sum_Over_Side(g, defenseSide, 5), 80));
    int32_t hawking = Clamp(400, 2500, coverage / 7 + 70 * Sum_Over_Side(g, defenseSide, 7));

    int32_t w[5];
    bool bHome = offenseSide == HOME_SIDE;
    // Five percent for the home side: its completions weigh more, and a visiting offense has its
    // four failures raised instead.
    for (int i = 0; i < 5; ++i) w[i] = (i == PASS_COMPLETE ? bHome : !bHome) ? 1050 : 1000;
    if (offense == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)) {
        int32_t d = 5 * Get_Setting(SETTING_DIFFICULTY) - 5;
        for (int i = 0; i < 5; ++i) w[i] += i == PASS_COMPLETE ? d : -d;
    }

    int32_t attempts = Predicted_Stat(offense, qb, 2);
    int32_t completions = Predicted_Stat(offense, qb, 3);
    int32_t interceptions = Predicted_Stat(offense, qb, 4);
    // Passes knocked down are estimated from completions and taken out of the incompletions below,
    // so that they are not counted twice.
    int32_t knocked = Mul_Div(completions, 280, 1000);
    int32_t e[5];
    // Neutral when the depth equals the passer's average: with y = 120, a depth of 12 gives 360 /
    // 360, and 24 gives 480 / 360.
    e[PASS_INCOMPLETE] =
        Mul_Div(Mul_Div(Max(0, attempts - completions - interceptions - knocked), coverage, 1000),
                2 * (5 * a + y), 3 * y);
    // The 2000 added to both softens the contest: 1500 against 1000 raises completions by a sixth,
    // not by half.
    e[PASS_COMPLETE] = Mul_Div(Mul_Div(completions, protection + 2000, rush + 2000), strength, 1000);
    if (position < 20) e[PASS_COMPLETE] = Mul_Div(e[PASS_COMPLETE], 35 * position + 300, 1000);
    if (a >= position)
        e[PASS_COMPLETE] =
            Mul_Div(e[PASS_COMPLETE], Predicted_Stat(offense, qb, TD_RATING_COMPONENT) + 1000, 2000);
    // Depth counts more here than for incompletions: twice the average depth makes interceptions
    // half again as likely.
    e[PASS_INTERCEPTED] = Mul_Div(Mul_Div(interceptions, 10 * a + y, 2 * y), hawking, 1000);
    // Starts from 9 percent of attempts, and mobility above 75 lowers it. The next step scales it
    // by depth, neutral at 12 yards.
    e[PASS_SACKED] = Mul_Div(
        Mul_Div(Mul_Div(Mul_Div(attempts, 90, 1000), rush, 1000), 2000 - protection, 1000), 75, mobility);
    e[PASS_SACKED] = Mul_Div(e[PASS_SACKED], 10 * a, 120);
    e[PASS_KNOCKED_DOWN] = Mul_Div(knocked, coverage, 1000);
    // The knocked-down weight must take the interceptions before they are cut to a fifth.
    if (Down_Flag(g) == DOWN_FOURTH && a > 5) {
        e[PASS_KNOCKED_DOWN] += e[PASS_INTERCEPTED];
        e[PASS_INTERCEPTED] /= 5;
    }
    int32_t attemptsSoFar = This_Season_Stat(offense, qb, 2);
    // As with rushers, a passer beyond his predicted attempts gets worse: 600 against 500 raises
    // both weights by a fifth.
    if (attemptsSoFar > attempts) {
        e[PASS_INCOMPLETE] = Mul_Div(e[PASS_INCOMPLETE], attemptsSoFar, attempts);
        e[PASS_INTERCEPTED] = Mul_Div(e[PASS_INTERCEPTED], attemptsSoFar, attempts);
    }

    int32_t p[5];
    int32_t z = 0;
    for (int i = 0; i < 5; ++i) {
        p[i] = Mul_Div(e[i], w[i], 100);
        z += p[i];
    }
    // The limits are shares of the total before clamping. The running sums below use the clamped
    // weights, so the final shares can differ slightly.
    p[PASS_COMPLETE] = Clamp(Mul_Div(z, 30, 100), Mul_Div(z, 75, 100), p[PASS_COMPLETE]);
    p[PASS_INTERCEPTED] = Clamp(Mul_Div(z, 1, 100), Mul_Div(z, 6, 100), p[PASS_INTERCEPTED]);

    int32_t t[5];
    int32_t running = 0;
    for (int i = 0; i < 5; ++i) {
        running += p[i];
        t[i] = running;
    }
    if (t[4] <= 0) return Random_Index(5);
    // The first running total to reach the draw wins. Weights of 30, 50, 3, 7 and 10 give 30, 80,
    // 83, 90 and 100, so a draw of 81 is an interception.
    int32_t x = Random(t[4]);
    for (int i = 0; i < 5; ++i)
        if (t[i] >= x) return i;
    return PASS_KNOCKED_DOWN;
}

void Do_Pass_Result(GAME_RECORD& g, int nReceiver, int type, int depth) {
    if (type < PASS_INCOMPLETE || type > PASS_KNOCKED_DOWN) {
        Log_Error("Invalid value in Do_Pass_Result()");
        return;
    }
    // The PASS_RESULT values serve as play results too; scores overwrite this one further down.
    Set_Play_Result(g.play, type);
    bool bHurryUp = Is_Hurry_Up(g);
    int offense = Offense_Team(g);
    int defense = Defense_Team(g);
    int offenseSide = Offense_Side(g);
    int qb = Offense_Place(g, QUARTERBACK_PLACE);
    int position = Ball_Position(g);
    int b = depth;

    switch (type) {
    case PASS_INCOMPLETE:
    case PASS_KNOCKED_DOWN:
        Set_Yards_Gained(g, 0);
        Set_Possession_Changes(g, false);
        Set_Clock_Stopped(g, true);
        Add_Runoff(g, Random(5) + b / 10 + 4);
        Increment_Stat(g, offense, qb, GROUP_SKILL, 2, 1);
        Add_Team_Game_Stat(g, offenseSide, TGS_PASS_ATTEMPTS, 1);
        g.play.player1 = Player_ID_Of(offense, nReceiver);
        g.play.player2 = Player_ID_Of(offense, qb);
        // On a knocked-down pass the defender comes first in the play record and the receiver
        // replaces the quarterback as second.
        if (type == PASS_KNOCKED_DOWN) {
            int defender = Pick_Player_On_Field(g, GROUP_DEFENCE, 6);
            Increment_Stat(g, defense, defender, GROUP_DEFENCE, 6, 1);
            g.play.player1 = Player_ID_Of(defense, defender);
            g.play.player2 = Player_ID_Of(offense, nReceiver);
        }
        break;

    case PASS_COMPLETE: {
        // A completion stops the clock 25 percent of the time, or 85 percent in a hurry-up. A
        // score stops it regardless.
        Set_Clock_Stopped(g, Random_Below<100>((bHurryUp ? 60 : 0) + 25));
        int gained = b;
        Add_Runoff(g, Random(6) + b / 5 + 5);
        if (b < position) {
            Credit_Tackle(g, 2);
        } else {
            gained = position;
            Set_Clock_Stopped(g, true);
            if (Down_Flag(g) == DOWN_CONVERSION) {
                Set_Play_Result(g.play, RESULT_CONVERSION_GOOD);
            } else {
                Set_Play_Result(g.play, RESULT_TD_PASS);
                Increment_Stat(g, offense, qb, GROUP_SKILL, 6, 1);
                Increment_Stat(g, offense, nReceiver, GROUP_SKILL, 12, 1);
            }
        }
        Increment_Stat(g, offense, qb, GROUP_SKILL, 2, 1);
        Increment_Stat(g, offense, qb, GROUP_SKILL, 3, 1);
        // The statistics take b and the record takes gained. They agree because Pass_Play never
        // sends a depth beyond the goal line.
        Increment_Stat(g, offense, qb, GROUP_SKILL, 5, b);
        Increment_Stat(g, offense, nReceiver, GROUP_SKILL, 10, 1);
        Increment_Stat(g, offense, nReceiver, GROUP_SKILL, 11, b);
        Add_Team_Game_Stat(g, offenseSide, TGS_PASS_ATTEMPTS, 1);
        Add_Team_Game_Stat(g, offenseSide, TGS_COMPLETIONS, 1);
        Add_Team_Game_Stat(g, offenseSide, TGS_PASSING_YARDS, b);
        g.play.player1 = Player_ID_Of(offense, nReceiver);
        g.play.player2 = Player_ID_Of(offense, qb);
        Set_Yards_Gained(g, gained);
        Set_Play_Yards(g.play, gained);
        break;
    }

    case PASS_INTERCEPTED: {
        Set_Clock_Stopped(g, false);
        Add_Runoff(g, Random(10) + b / 10 + 6);
        int interceptor = Pick_Player_On_Field(g, GROUP_DEFENCE, 7);
        Increment_Stat(g, defense, interceptor, GROUP_DEFENCE, 7, 1);
        Add_Team_Game_Stat(g, offenseSide, TGS_TURNOVERS, 1);
        int u = Random(25);
        int v = Random(6);
        // The added 1 keeps the draw's range above zero when u or v is 0, and lets the return
        // shrink to nothing.
        int returned = u * v - Random(u * v + 1);
        // The catch is b yards behind the old line as the defense sees it: a 15-yard return of a
        // 20-yard pass gains -5.
        int gained = returned - b;
        Set_Possession_Changes(g, true);
        if (gained >= 100 - position) {
            gained = 100 - position;
            Increment_Stat(g, defense, interceptor, GROUP_DEFENCE, 9, 1);
            Set_Play_Result(g.play, RESULT_INTERCEPTION_TD);
        }
        Set_Yards_Gained(g, gained);
        Increment_Stat(g, offense, qb, GROUP_SKILL, 2, 1);
        Increment_Stat(g, offense, qb, GROUP_SKILL, 4, 1);
        g.play.player1 = Player_ID_Of(defense, interceptor);
        g.play.player2 = Player_ID_Of(offense, nReceiver);
        break;
    }

    case PASS_SACKED: {
        Set_Clock_Stopped(g, false);
        int s = Pick_Player_On_Field(g, GROUP_DEFENCE, 4);
        // Statistic 4 gets two units per sack, while the team is credited with one. Three times in
        // four both go to the same defender.
        int t = Random_Below<100>(75) ? s : Pick_Player_On_Field(g, GROUP_DEFENCE, 4);
        Increment_Stat(g, defense, s, GROUP_DEFENCE, 4, 1);
        Increment_Stat(g, defense, t, GROUP_DEFENCE, 4, 1);
        Add_Team_Game_Stat(g, 1 - offenseSide, TGS_SACKS, 1);
        Credit_Sack_Blockers(g);
        int x = Random(5);
        // A short intended depth limits the loss: with x = 3 and b = 4 it is the smaller of 8 and
        // 6.
        int loss = Min(5 + x, (5 + x + b) / 2);
        Set_Yards_Gained(g, -loss);
        Set_Possession_Changes(g, false);
        Add_Runoff(g, Random(5) + 5);
        g.play.player1 = Player_ID_Of(offense, qb);
        g.play.player2 = Player_ID_Of(defense, s);
        Set_Play_Yards(g.play, -loss);
        break;
    }
    default:
        break;
    }
}

void Credit_Sack_Blockers(GAME_RECORD& g) {
    int x = Random(100);
    int picks;
    int charge;
    if (x <= 24) {
        picks = 1;
        charge = 4;
    } else if (x <= 49) {
        picks = 2;
        charge = 2;
    } else if (x <= 74) {
        picks = 4;
        charge = 1;
    } else {
        return;
    }
    for (int i = 0; i < picks; ++i) {
        int blocker = Pick_Player_On_Field(g, GROUP_LINE, 4);
        Increment_Stat(g, Offense_Team(g), blocker, GROUP_LINE, 4, charge);
    }
}

// Serves fumbled runs as well as completed ones, so yards may be negative. Each blocker at the
// hole is credited with the carrier's full yards.
void Credit_Rush(GAME_RECORD& g, int nCarrier, int yards, int direction) {
    int offense = Offense_Team(g);
    Increment_Stat(g, offense, nCarrier, GROUP_SKILL, 7, 1);
    Increment_Stat(g, offense, nCarrier, GROUP_SKILL, 8, yards);
    // The blockers of the hole: tackle and guard on the left, guard-center-guard
    // up the middle, guard and tackle on the right.
    int first = direction == RUN_LEFT ? 6 : direction == RUN_MIDDLE ? 7 : 9;
    int last = direction == RUN_LEFT ? 7 : direction == RUN_MIDDLE ? 9 : 10;
    for (int k = first; k <= last; ++k) {
        int blocker = Offense_Place(g, k);
        Increment_Stat(g, offense, blocker, GROUP_LINE, 7, 1);
        Increment_Stat(g, offense, blocker, GROUP_LINE, 8, yards);
    }
    Add_Team_Game_Stat(g, Offense_Side(g), TGS_RUSHES, 1);
    Add_Team_Game_Stat(g, Offense_Side(g), TGS_RUSHING_YARDS, yards);
}
