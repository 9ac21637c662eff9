/*
 * Plays out kickoffs, punts, field goals and extra points, writing score, clock, ball and play
 * result into the game record and crediting players through Increment_Stat. Ball positions are
 * yards to the goal the offence attacks, so a change of possession turns position into 100 -
 * position. Kickoffs and punts hand the ball over partway through: Offense_Team means the kickers
 * before that call and the receivers after it. Field goals and extra points instead draw success
 * from the kicker's predicted attempts and successes.
 */
#include "sim/kicking_plays.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "sim/formations.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"

namespace {

// Adds to the runoff already set for the play, where Field_Goal_Play replaces it.
void Add_Runoff(GAME_RECORD& g, int seconds) {
    Set_Runoff(g, Runoff(g) + seconds);
}

// Call it after the ball has changed sides, when the defence is the kicking team.
void Tackle_By_Defense(GAME_RECORD& g) {
    int tackler = Pick_Player_On_Field(g, GROUP_DEFENCE, 2);
    Increment_Stat(g, Defense_Team(g), tackler, GROUP_DEFENCE, 2, 1);
}

// A season and career best of a kicker or punter (the long punt, the longest
// field goal): kept also in the playoffs. Other players' counters of that
// number mean something else and are left alone.
void Record_Long(int nTeam, int nPlayer, int stat, int32_t value) {
    if (!Player_Exists(nTeam, nPlayer) || Position_Group(nTeam, nPlayer) != GROUP_KICKING) return;
    // These are maxima, not sums, so they cannot go through Increment_Stat. Season and career are
    // compared separately, since a season best need not beat the career.
    if (value > This_Season_Stat(nTeam, nPlayer, stat)) {
        Set_Season_Stat(nTeam, nPlayer, THIS_SEASON, stat, value);
        Set_Current_History_Stat(nTeam, nPlayer, stat, value);
    }
    if (value > Career_Stat(nTeam, nPlayer, stat)) Set_Season_Stat(nTeam, nPlayer, CAREER, stat, value);
}

} // namespace

// Statistics 17 and 16 are the made and attempted kicks of the longest distance band. With 3 made
// of 5 the result is 6 - 2 + 47 = 51, the half being rounded down.
int32_t Kicker_Longest_Base(int nTeam, int nKicker) {
    return 2 * Predicted_Stat(nTeam, nKicker, 17) - Predicted_Stat(nTeam, nKicker, 16) / 2 + 47;
}

int Draw_Kicker_Longest(int32_t base, bool bMade50) {
    int longest = Random_Of<3>() + base;
    // A kicker with a success in the longest band gets a range of at least 50, even when his base
    // is lower.
    return bMade50 ? Max(Random_Of<2>() + 50, longest) : longest;
}

int Kicker_Longest(int nTeam, int nKicker) {
    return Draw_Kicker_Longest(Kicker_Longest_Base(nTeam, nKicker), Predicted_Stat(nTeam, nKicker, 17) > 0);
}

void Kickoff_Play(GAME_RECORD& g) {
    int distance = 50;
    // Two draws make middling kicks likelier than the extremes of 50 and 78 yards.
    distance += Random(15);
    distance += Random(15);
    int position = Ball_Position(g) - distance;

    Give_Ball_To_Side(g, Defense_Side(g));
    // From 65 yards out, a 60-yard kick leaves 5, which is 95 yards to go for the receivers. A
    // 70-yard kick gives 105, beyond the goal line, and becomes a touchback.
    position = 100 - position;
    int nTeam = Offense_Team(g);
    int returner = On_Field(g, Offense_Side(g), 0);
    Set_Play_Result(g.play, RESULT_KICKOFF);

    if (position > 100) {
        Set_Ball_Position(g, TOUCHBACK_POSITION);
        Set_Clock_Stopped(g, true);
        Set_Play_Result(g.play, RESULT_KICKOFF_TOUCHBACK);
        Set_Yards_Gained(g, 0);
        Add_Runoff(g, Random(4) + 5);
        Set_Play_Second_Value(g.play, TOUCHBACK_POSITION);
        Set_Play_Yards(g.play, 0);
        return;
    }
    Set_Ball_Position(g, position);

    int32_t average =
        Clamp(180, 10 * Predicted_Stat(nTeam, returner, 14), Predicted_Stat(nTeam, returner, 117));
    Set_Clock_Stopped(g, false);
    // The average is in tenths of a yard; adding 5 before dividing rounds it, so 234 becomes 23. A
    // return gains at least 1 yard.
    int t = Max(1, (Random_Factor(average, 500, 3) + 5) / 10);
    // A separate small chance of going all the way: an average of 200 gives 10 in 1000.
    if (Random_Below<1000>(average / 20)) t = position;

    if (t >= position) {
        Set_Play_Result(g.play, RESULT_KICKOFF_RETURN_TD);
        // Cuts a longer draw to the yards that were left, so the credited return never exceeds the
        // field.
        t = position;
        Increment_Stat(g, nTeam, returner, STAT_RETURNER_CLASS, 16, 1);
    } else {
        Tackle_By_Defense(g);
    }
    Increment_Stat(g, nTeam, returner, STAT_RETURNER_CLASS, 14, 1);
    Increment_Stat(g, nTeam, returner, STAT_RETURNER_CLASS, 15, t);
    Set_Yards_Gained(g, t);
    Add_Runoff(g, Random(4) + 7 + t / 7);

    g.play.player1 = Player_ID_Of(nTeam, returner);
    Set_Play_Yards(g.play, t);
    Set_Play_Second_Value(g.play, position - t);
}

void Punt_Play(GAME_RECORD& g) {
    Set_Down_Flag(g, DOWN_KICK_CHANGE);
    int kickingTeam = Offense_Team(g);
    int punter = On_Field(g, Offense_Side(g), 0);

    // Also in tenths of a yard: at least 30 yards, but aimed no closer than 3 yards from the goal
    // line. From 40 yards out, a figure of 420 is cut to 370.
    int32_t expected = Min(Max(Predicted_Stat(kickingTeam, punter, 114), 300), 10 * (Ball_Position(g) - 3));
    int h = (Random_Factor(expected, 150, 2) + 5) / 10;
    // A punt of 40 yards has 40 chances in 400 of rolling on for up to 24 more.
    if (Random_Below<400>(h)) h += Random(25);

    int position = Ball_Position(g) - h;
    Give_Ball_To_Side(g, Defense_Side(g));
    position = 100 - position;
    int receivingTeam = Offense_Team(g);
    int returner = On_Field(g, Offense_Side(g), 0);
    Set_Play_Result(g.play, RESULT_PUNT);
    int32_t punterID = Player_ID_Of(kickingTeam, punter);

    int r = 0;
    if (position >= 100) {
        Set_Clock_Stopped(g, true);
        // Counts the punt only as far as the goal line: 45 yards from 40 out give position 105,
        // and h drops to 40. This must precede the change of position.
        h += 100 - position;
        position = TOUCHBACK_POSITION;
        Add_Runoff(g, Random(4) + 7);
        Set_Play_Result(g.play, RESULT_PUNT_TOUCHBACK);
        Increment_Stat(g, kickingTeam, punter, GROUP_KICKING, 6, 1);
        g.play.player1 = -1;
        g.play.player2 = punterID;
        Set_Play_Second_Value(g.play, 0);
    } else if (Random_Below<1000>(Mul_Div(350, 41, h))) {
        // No return, so r stays 0. The chance is 350 * 41 / h per mille: 350 for a punt of 41
        // yards and 175 for one of 82.
        Set_Clock_Stopped(g, true);
        Add_Runoff(g, Random(4) + 7);
        g.play.player1 = Player_ID_Of(receivingTeam, returner);
        g.play.player2 = punterID;
        Set_Play_Second_Value(g.play, 0);
    } else {
        Set_Clock_Stopped(g, false);
        // More than 80 yards to go puts the receivers inside their own 20.
        if (position > 80) Increment_Stat(g, kickingTeam, punter, GROUP_KICKING, 4, 1);
        int32_t average = Mul_Div(Clamp(60, 5 * Predicted_Stat(receivingTeam, returner, 17),
                                        Predicted_Stat(receivingTeam, returner, 118)),
                                  h, 41);
        int32_t c = Random_Factor(average, 600, 2);
        if (Random_Below<1000>(average / 10))
            r = position;
        else
            r = (c + 5) / 10;
        r = Max(1, r);
        Add_Runoff(g, Random(4) + 9 + r / 7);
        if (r < position) {
            Tackle_By_Defense(g);
        } else {
            Set_Play_Result(g.play, RESULT_PUNT_RETURN_TD);
            r = position;
            Increment_Stat(g, receivingTeam, returner, STAT_RETURNER_CLASS, 19, 1);
        }
        Increment_Stat(g, receivingTeam, returner, STAT_RETURNER_CLASS, 17, 1);
        Increment_Stat(g, receivingTeam, returner, STAT_RETURNER_CLASS, 18, r);
        g.play.player1 = Player_ID_Of(receivingTeam, returner);
        g.play.player2 = punterID;
        Set_Play_Second_Value(g.play, r);
    }
    Set_Ball_Position(g, position);
    Set_Play_Yards(g.play, h);

    // The punter is credited after the branches because a touchback may have shortened h.
    Increment_Stat(g, kickingTeam, punter, GROUP_KICKING, 2, 1);
    Increment_Stat(g, kickingTeam, punter, GROUP_KICKING, 3, h);
    Record_Long(kickingTeam, punter, 5, h);
    Set_Yards_Gained(g, r);
}

void Field_Goal_Play(GAME_RECORD& g) {
    int nTeam = Offense_Team(g);
    int kicker = On_Field(g, Offense_Side(g), 0);
    int longest = Kicker_Longest(nTeam, kicker);
    Set_Clock_Stopped(g, true);
    Set_Runoff(g, Random(3) + 5);

    int position = Ball_Position(g);
    // The kick is 17 yards longer than the distance to the goal line. From 26 yards out d is 43,
    // which is band 2 and uses statistics 14 and 15.
    int d = position + 17;
    int band = d < 30 ? 0 : d < 40 ? 1 : d < 50 ? 2 : 3;
    int attemptStat = 10 + 2 * band;
    int madeStat = attemptStat + 1;
    // The kicker's own band counts three times and the next shorter band once. For the shortest
    // band the neighbours are 8 and 9, the extra points.
    int32_t t =
        3 * Predicted_Stat(nTeam, kicker, attemptStat) + Predicted_Stat(nTeam, kicker, attemptStat - 2);
    int32_t m = 3 * Predicted_Stat(nTeam, kicker, madeStat) + Predicted_Stat(nTeam, kicker, madeStat - 2);
    if (band == 3) {
        // With a longest of 52, a try from 55 adds 3 to t, while one from 60 clears m and leaves
        // the small chance set below.
        if (d > longest + 7)
            m = 0;
        else if (d > longest)
            t += d - longest;
    }
    int kickerPosition = Position_Of(nTeam, kicker);
    // Without a record the odds come from distance alone: from 40 yards a kicker makes 20 in 50,
    // others here 5 in 50.
    if (t == 0) {
        t = 50;
        m = (kickerPosition == POS_K ? 60 : 45) - d;
    } else if (t == m) {
        // A perfect record must not make success certain: 12 of 12 becomes 12 in 13.
        t += 1;
    } else if (m == 0) {
        m = 1;
        t += 3;
    }
    // Replaces everything worked out above for a player who is neither kicker nor punter: 11 in 50
    // from 20 yards, and no chance from 31 on.
    if (kickerPosition != POS_K && kickerPosition != POS_P) {
        t = 50;
        m = 31 - d;
    }

    Increment_Stat(g, nTeam, kicker, GROUP_KICKING, attemptStat, 1);
    g.play.player1 = Player_ID_Of(nTeam, kicker);
    Set_Play_Yards(g.play, d);
    if (Random(t) < m) {
        g.score[Offense_Side(g)] += 3;
        Set_Play_Result(g.play, RESULT_FIELD_GOAL);
        Increment_Stat(g, nTeam, kicker, GROUP_KICKING, madeStat, 1);
        Record_Long(nTeam, kicker, 18, d);
    } else {
        Set_Play_Result(g.play, RESULT_FIELD_GOAL_MISSED);
        Give_Ball_To_Side(g, Defense_Side(g));
        // The other side takes over 7 yards behind the line, or at the touchback spot if that is
        // nearer its goal to attack: position 30 gives 93 - 30 = 63.
        Set_Ball_Position(g, Min(TOUCHBACK_POSITION, 93 - position));
        Set_Down_Flag(g, DOWN_KICK_CHANGE);
    }
    // Called for misses as well, once the result and score are in place.
    Record_Scoring_Play(g);
}

void Extra_Point_Play(GAME_RECORD& g) {
    int nTeam = Offense_Team(g);
    int kicker = On_Field(g, Offense_Side(g), 0);
    int32_t made = Predicted_Stat(nTeam, kicker, 9);
    int32_t attempts = Predicted_Stat(nTeam, kicker, 8);
    // A player without attempts gets a percentage by position, which also keeps the draw below
    // from using 0.
    if (attempts == 0) {
        int position = Position_Of(nTeam, kicker);
        attempts = 100;
        made = position == POS_K ? 85 : position == POS_P ? 70 : 30;
    }
    g.play.player1 = Player_ID_Of(nTeam, kicker);
    Increment_Stat(g, nTeam, kicker, GROUP_KICKING, 8, 1);
    if (Random(attempts) < made) {
        Set_Play_Result(g.play, RESULT_EXTRA_POINT);
        g.score[Offense_Side(g)] += 1;
        Increment_Stat(g, nTeam, kicker, GROUP_KICKING, 9, 1);
    } else {
        Set_Play_Result(g.play, RESULT_EXTRA_POINT_MISSED);
    }
    Record_Scoring_Play(g);
    Set_Clock_Stopped(g, true);
}
