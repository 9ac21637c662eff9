/*
 * Plays one whole game by running play after play on a single GAME_RECORD until clock and score
 * end it. Play_Game clears the record, sets up the day and the kept reads, tosses the coin and
 * opens the first period, then repeats Reset_Current_Play and Simulate_Play while Game_Continues.
 * A penalty or the play itself leaves yards, runoff, result and possession change in the record;
 * Finish_Play turns them into score, position and next down, and Check_Clock handles the marks the
 * clock reached. Ball position is the distance the offense still needs for a touchdown, so a
 * turnover flips it to 100 minus itself.
 */
#include "sim/game_driver.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "platform/error_log.h"
#include "sim/formations.h"
#include "sim/game_reads.h"
#include "sim/game_statistics.h"
#include "sim/injuries.h"
#include "sim/kicking_plays.h"
#include "sim/penalties.h"
#include "sim/play_by_play.h"
#include "sim/scrimmage_plays.h"

#include <cstdlib>
#include <cstring>

namespace {

Attendance_Function g_pAttendance = nullptr;

constexpr int CITY_ALTITUDE = 4;
constexpr int CITY_LATITUDE = 6;
constexpr int STADIUM_CAPACITY = 0;
constexpr int SCHEDULE_KICKOFF_TIME = 2;
constexpr int EVENING_KICKOFF = 700;

// Relies on the results of a try standing next to each other in the enumeration, from the extra
// point to the failed conversion.
bool Is_Try_Result(int result) {
    return result >= RESULT_EXTRA_POINT && result <= RESULT_CONVERSION_FAILED;
}

void Run_Play_Of_Formation(GAME_RECORD& g) {
    switch (g.formation[Offense_Side(g)]) {
    case FORMATION_KICKOFF:
        Kickoff_Play(g);
        break;
    case FORMATION_PUNT:
        Punt_Play(g);
        break;
    case FORMATION_FIELD_GOAL:
        Field_Goal_Play(g);
        break;
    case FORMATION_EXTRA_POINT:
        Extra_Point_Play(g);
        break;
    default:
        Scrimmage_Play(g);
        break;
    }
}

// The injury test after a play: one of the 22 players drawn at random.
void Check_Injury_On_Play(GAME_RECORD& g) {
    int side = Random_Index_Of<GAME_SIDES>();
    int k = Random_Index_Of<PLAYERS_ON_FIELD>();
    int nTeam = Side_Team(g, side);
    int nPlayer = On_Field(g, side, k);
    if (nPlayer == NO_PLAYER) return;
    // The chance kept at set-up serves only when the drawn side is the one the reads hold for this
    // team; otherwise it is worked out afresh.
    int32_t chance =
        Game_Read_Side(nTeam) == side ? g_GameReads.injuryChance[side] : Play_Injury_Chance(nTeam);
    if (!Check_Play_Injury(nTeam, nPlayer, chance)) return;
    // Drops the kept lineups that may hold him, so the next Fill_Lineup looks for a healthy man
    // instead.
    Forget_Game_Reads(nTeam, nPlayer);
    Append_Injury_Line(nTeam, nPlayer);
}

// A scrimmage down that neither scored nor changed possession.
void Settle_Down(GAME_RECORD& g, int d, int position) {
    int side = Offense_Side(g);
    int gained = Yards_Gained(g);
    if (d == DOWN_THIRD) Add_Team_Game_Stat(g, side, TGS_THIRD_DOWN_ATTEMPTS, 1);
    if (d == DOWN_FOURTH) Add_Team_Game_Stat(g, side, TGS_FOURTH_DOWN_ATTEMPTS, 1);
    // The position passed in already includes the gain. Third and 4 at 30 with 6 gained arrives as
    // 24 and gives first and 10; arriving as 7 it gives first and 7.
    if (gained >= Yards_To_Go(g)) {
        if (d == DOWN_THIRD) Add_Team_Game_Stat(g, side, TGS_THIRD_DOWN_CONVERSIONS, 1);
        if (d == DOWN_FOURTH) Add_Team_Game_Stat(g, side, TGS_FOURTH_DOWN_CONVERSIONS, 1);
        Set_Down_Flag(g, DOWN_FIRST);
        Set_Yards_To_Go(g, Min(10, position));
        Add_Team_Game_Stat(g, side, TGS_FIRST_DOWNS, 1);
        return;
    }
    // A penalty repeats the down, but the distance below still moves: second and 10 with 5 lost
    // becomes second and 15 after a penalty, third and 15 after a play.
    if (Play_Result(g.play) != RESULT_PENALTY) Set_Down_Flag(g, d + 1);
    Set_Yards_To_Go(g, Yards_To_Go(g) - gained);
    // Failing on fourth down steps the flag to the turnover value. The other side takes over at
    // the same spot seen from its end, 35 becoming 65, and the last step of Finish_Play sets its
    // distance.
    if (Down_Flag(g) == DOWN_TURNOVER) {
        Give_Ball_To_Side(g, Defense_Side(g));
        Set_Ball_Position(g, 100 - position);
        Set_Down_Flag(g, DOWN_FIRST);
    }
}

} // namespace

void Reset_Current_Play(GAME_RECORD& g) {
    Set_Runoff(g, 0);
    Set_Yards_Gained(g, 0);
    Set_Possession_Changes(g, false);
    g.play = PLAY_RECORD{};
    // Kept apart from 0, the ID that an empty slot gives and that is shown as the team.
    g.play.player1 = -1;
    g.play.player2 = -1;
    Set_Play_Result(g.play, RESULT_NO_PLAY);
}

// At exactly 3600 seconds a pending try is still played, even with the winner settled, and a tie
// goes on. Past that the first lead ends the game, so an overtime touchdown gets no try. A tie at
// 4500 stands, except in a playoff week, which plays on.
bool Game_Continues(const GAME_RECORD& g) {
    int e = Elapsed(g);
    bool bTied = g.score[HOME_SIDE] == g.score[VISITOR_SIDE];
    if (e < GAME_SECONDS) return true;
    if (e == GAME_SECONDS) return Down_Flag(g) == DOWN_CONVERSION || bTied;
    if (!bTied) return false;
    if (e < FIRST_OVERTIME_END) return true;
    return Is_Playoff_Game(g);
}

// Copies the current play, so result, players, clock and possession must be final before the call.
// Once the list is full further entries are dropped, while the score itself is unaffected.
void Record_Scoring_Play(GAME_RECORD& g) {
    int n = Scoring_Count(g);
    if (n >= MAX_SCORING_PLAYS) return;
    PLAY_RECORD& entry = g.scoring[n];
    entry = g.play;
    entry.elapsed = static_cast<int16_t>(Elapsed(g));
    Set_Play_Side(entry, Offense_Side(g));
    Set_Scoring_Count(g, n + 1);
}

void Set_Attendance_Function(Attendance_Function pAttendance) {
    g_pAttendance = pAttendance;
}

void Setup_Game(GAME_RECORD& g) {
    // The week must be set before Begin_Game_Reads, which takes the playoff question from it.
    g.week = Get_Week();
    g.year = Get_Season_Year();
    int home = Side_Team(g, HOME_SIDE);

    int32_t latitude = Clamp(23000, 46000, Get_Team_City_Stat(home, CITY_LATITUDE));
    int32_t altitude = Get_Team_City_Stat(home, CITY_ALTITUDE);
    // Negative for month numbers 0 to 12, from -1000 in month 6 to -400 in month 12, so the
    // division below cannot be by zero. Latitude 40000 gives 115 - 40 = 75 in month 6 and 115 -
    // 100 = 15 in month 12.
    int32_t season = (std::abs(Get_Month() - 6) - 10) * 100;
    int32_t temperature = 115 + latitude / season - (g.kickoffTime >= EVENING_KICKOFF ? 10 : 0);
    temperature += Random(10);
    temperature -= altitude / 300;
    temperature -= Random(10);
    g.temperature = temperature;
    g.weather = Random(120);

    int32_t capacity = Get_Stadium_Value(home, STADIUM_CAPACITY);
    g.attendance = Min(g_pAttendance ? g_pAttendance(g) : 0, capacity);

    Begin_Game_Reads(g);
    // The loop below clears the played marks that Play_Game tests at the end; marks left from an
    // earlier game would credit men who never took the field.
    Credit_Game_Starters(g);
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side)
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot)
            Set_Vital_Stat(Side_Team(g, side), slot, VS_PLAYED, 0);
}

void Start_Period(GAME_RECORD& g) {
    g.timeouts[VISITOR_SIDE] = 3;
    g.timeouts[HOME_SIDE] = 3;
    int e = Elapsed(g);
    int firstKicker = Coin_Toss(g) == 0 ? HOME_SIDE : VISITOR_SIDE;
    int kicker;
    // The exact comparisons work because Finish_Play never lets a play run past a quarter's end.
    // The side that did not kick first kicks off the second half; later periods draw the kicker
    // and allow two timeouts.
    if (e == 0) {
        kicker = firstKicker;
    } else if (e == HALF_SECONDS) {
        kicker = 1 - firstKicker;
    } else {
        kicker = Random_Index(GAME_SIDES);
        g.timeouts[VISITOR_SIDE] = 2;
        g.timeouts[HOME_SIDE] = 2;
    }
    Give_Ball_To_Side(g, kicker);
    Set_Down_Flag(g, DOWN_KICKOFF);
    Set_Ball_Position(g, KICKOFF_POSITION);
    Set_Clock_Stopped(g, true);
    // The down is already a kickoff here, so at 3600 seconds only a tie prints a header.
    if (Game_Continues(g)) Append_Period_Header(g);
}

void Simulate_Play(GAME_RECORD& g) {
    int phase = Game_Phase(g);
    // With the clock running, a hurrying offense spends a timeout on each play while it has one;
    // failing that, a trailing defense does so in the last 240 seconds of the second half.
    if (!Clock_Stopped(g)) {
        int offense = Offense_Side(g);
        int defense = Defense_Side(g);
        if (Is_Hurry_Up(g) && g.timeouts[offense] > 0)
            --g.timeouts[offense];
        else if (Offense_Lead(g) > 0 && Time_Left(g) < 240 && phase == 1 && g.timeouts[defense] > 0)
            --g.timeouts[defense];
    }
    Set_Runoff(g, Clock_Stopped(g) ? 0 : Is_Hurry_Up(g) ? 8 : 25);

    // Formations come first because the lineups are filled from them, and the lineups must stand
    // before a penalty or play picks its players.
    Set_Team_Formations(g);
    Fill_Lineup(g, VISITOR_SIDE);
    Fill_Lineup(g, HOME_SIDE);

    Start_Play_Line(g);
    bool bPenalty = Check_Penalty(g);
    if (!bPenalty) Run_Play_Of_Formation(g);
    // Runs after a penalty too, to apply its yards. The line is appended afterwards, since the
    // result may have become a safety or a conversion, and before Check_Clock, which may append a
    // period header.
    Finish_Play(g);
    Append_Play_Line(g);
    if (!bPenalty) Check_Injury_On_Play(g);
    Check_Clock(g);
}

void Finish_Play(GAME_RECORD& g) {
    // Kept because the branches below choose by the down the play began on, while the flag itself
    // changes on the way.
    int d = Down_Flag(g);
    if (d == DOWN_CONVERSION) Set_Runoff(g, 0);

    int e = Elapsed(g);
    // Stops the clock at the quarter's end: at 890 seconds a runoff of 25 counts as 10, leaving
    // exactly 900.
    int runoff = Min(QUARTER_SECONDS - e % QUARTER_SECONDS, Runoff(g));
    Set_Runoff(g, runoff);
    Set_Elapsed(g, e + runoff);
    // Credited before possession can change, so the time goes to the side that started the play.
    Add_Team_Game_Stat(g, Offense_Side(g), TGS_TIME_OF_POSSESSION, runoff);

    int position = Ball_Position(g);
    bool bChange = Possession_Changes(g);
    if (bChange) {
        // After a change the yards gained belong to the new offense: a ball taken at 25 is 75 from
        // its point of view, and a 15-yard return brings it to 60.
        position = 100 - position;
        Give_Ball_To_Side(g, Defense_Side(g));
        Set_Down_Flag(g, DOWN_FIRST);
    }
    position -= Yards_Gained(g);
    Set_Ball_Position(g, position);

    int result = Play_Result(g.play);
    if (d == DOWN_CONVERSION) {
        if (result != RESULT_EXTRA_POINT && result != RESULT_EXTRA_POINT_MISSED) {
            if (position <= 0) {
                g.score[Offense_Side(g)] += 2;
                Set_Play_Result(g.play, RESULT_CONVERSION_GOOD);
            } else {
                Set_Play_Result(g.play, RESULT_CONVERSION_FAILED);
            }
            Record_Scoring_Play(g);
        }
        Set_Down_Flag(g, DOWN_KICKOFF);
        Set_Ball_Position(g, KICKOFF_POSITION);
        Set_Runoff(g, 1); // lets Check_Clock start a half that ended on the touchdown
    } else if (result == RESULT_FIELD_GOAL) {
        // Tested ahead of the position, so a good kick cannot also count as a touchdown or safety.
        // No points are added here, and the kicking side keeps the ball for the kickoff.
        Set_Down_Flag(g, DOWN_KICKOFF);
        Set_Ball_Position(g, KICKOFF_POSITION);
    } else if (position <= 0) {
        // Possession has already moved, so a return touchdown scores for the returning side.
        g.score[Offense_Side(g)] += 6;
        Record_Scoring_Play(g);
        Set_Down_Flag(g, DOWN_CONVERSION);
        Set_Ball_Position(g, TRY_POSITION);
    } else if (position >= 100) {
        // A ball just received in the end zone is a touchback. Otherwise the offense was driven
        // back over its own line, as from 95 with 6 lost, and keeps the ball for the safety kick.
        if (bChange) {
            Set_Ball_Position(g, TOUCHBACK_POSITION);
        } else {
            g.score[Defense_Side(g)] += 2;
            Set_Play_Result(g.play, RESULT_SAFETY);
            int tackler = Pick_Player_On_Field(g, GROUP_DEFENCE, 2);
            g.play.player2 = Player_ID_Of(Defense_Team(g), tackler);
            Record_Scoring_Play(g);
            Set_Down_Flag(g, DOWN_SAFETY_KICK);
            Set_Ball_Position(g, KICKOFF_POSITION);
        }
    } else if (d == DOWN_KICKOFF || d == DOWN_SAFETY_KICK || d == DOWN_KICK_CHANGE) {
        Set_Down_Flag(g, DOWN_FIRST);
    } else if (!bChange) {
        Settle_Down(g, d, position);
    }
    // A penalty is left out so that its yards count: first and 10 with 5 lost stays first and 15
    // instead of returning to 10.
    if (Down_Flag(g) == DOWN_FIRST && Play_Result(g.play) != RESULT_PENALTY)
        Set_Yards_To_Go(g, Min(10, Ball_Position(g)));
}

void Check_Clock(GAME_RECORD& g) {
    int e = Elapsed(g);
    int runoff = Runoff(g);
    int putBack = 0;
    // A half that ends on a touchdown waits for its try. Finish_Play then leaves a runoff of 1,
    // and 1799 against 1800 seconds starts the new period.
    if ((e - runoff) / HALF_SECONDS != e / HALF_SECONDS && Down_Flag(g) != DOWN_CONVERSION) {
        Start_Period(g);
    } else {
        // A try takes no time: it neither reaches the two-minute mark nor ends a quarter.
        int left = Time_Left(g);
        int before = left + (Is_Try_Result(Play_Result(g.play)) ? 0 : runoff);
        if (left <= TWO_MINUTE_WARNING && TWO_MINUTE_WARNING < before) {
            // Puts the clock back to the mark: a play from 1670 to 1695 seconds stops at 1680, and
            // 15 seconds are returned.
            int stopped = QUARTER_SECONDS * Quarter(g) - TWO_MINUTE_WARNING;
            putBack = e - stopped;
            Set_Elapsed(g, stopped);
            Set_Clock_Stopped(g, true);
        } else if (left <= QUARTER_SECONDS && QUARTER_SECONDS < before) {
            Set_Elapsed(g, HALF_SECONDS * Game_Phase(g) + QUARTER_SECONDS);
            Set_Clock_Stopped(g, true);
            if (Game_Continues(g)) Append_Period_Header(g);
        }
    }
    Add_Team_Game_Stat(g, Offense_Side(g), TGS_TIME_OF_POSSESSION, -putBack);
}

bool Play_Game(int nHome, int nVisitor, int nWeek, GAME_RECORD* pRecord) {
    if (!pRecord) return false;
    GAME_RECORD& g = *pRecord;
    std::memset(&g, 0, sizeof g);
    // Must follow the clearing of the record, and the range test guards the schedule lookup, as
    // the teams are validated only further down.
    if (Team_In_Range(nHome)) g.kickoffTime = Get_Schedule_Value(nHome, nWeek, SCHEDULE_KICKOFF_TIME);
    g.teams[HOME_SIDE] = static_cast<uint8_t>(nHome);
    g.teams[VISITOR_SIDE] = static_cast<uint8_t>(nVisitor);
    if (!Valid_Team(nHome) || !Valid_Team(nVisitor)) {
        Log_Error("Invalid TNUM parameter to Play_Game()");
        return false;
    }

    Setup_Game(g);
    Clear_Play_By_Play();
    Append_Game_Header(g);
    // Start_Period reads the toss to choose the kicker, so it has to be drawn first.
    Set_Coin_Toss(g, Random_Index(2));
    Start_Period(g);
    do {
        Reset_Current_Play(g);
        Simulate_Play(g);
    } while (Game_Continues(g));
    Write_Play_By_Play(g);

    // A game played for everyone who took the field, credited from the
    // game's reads: the roster's slots up to its first empty one are the
    // slots they hold.
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        int nTeam = Side_Team(g, side);
        int players = Count_Players(nTeam);
        for (int slot = 0; slot < players; ++slot)
            if (Get_Vital_Stat(nTeam, slot, VS_PLAYED) != 0)
                Increment_Stat(g, nTeam, slot, STAT_ANY_CLASS, 0, 1);
    }
    // Ended only after the loop above, whose credits go through the kept rows.
    End_Game_Reads();

    Record_Game_Result(nVisitor, nHome, g.score[VISITOR_SIDE], g.score[HOME_SIDE]);
    return true;
}
