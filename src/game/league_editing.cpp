/*
 * Applies a commissioner's changes to the league in memory. Typed figures are brought within their
 * limits and stored through the database setters, mostly with a message when something was
 * corrected. Teams are added at the number after the last one and erased after a question. Once
 * teams have moved, the caller checks League_Sizes_Allowed, and Close_Up_League closes the gaps
 * left behind. The storing functions do not ask League_Editing_Allowed themselves, so that check
 * belongs to their callers.
 */
#include "game/league_editing.h"

#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/stadium_value.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "lifecycle/player_generation.h"
#include "managers/depth_charts.h"
#include "platform/messages.h"
#include "season/playoffs.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t LOYALTY_GRADE_BASE = 650;
constexpr int32_t LOYALTY_GRADE_STEP = 50;
constexpr char INVALID_ENTRY[] = "Invalid Entry";

// Carries a division's teams and name over to another number, replacing the name there. The two
// numbers must differ: with equal ones the last step would blank the name just stored. Teams
// already in the target would mix with the arrivals, so both callers move only into a division
// without teams.
void Move_Division(int from, int to) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Get_Team_Stat(t, TEAM_DIVISION) == from) Set_Team_Stat(t, TEAM_DIVISION, to);
    }
    char name[sizeof Universe().divisionNames[0]];
    Get_Division_Name(from, name);
    Set_Division_Name(to, name);
    Set_Division_Name(from, "");
}

// The division a new team joins: division 0, or when the first league is
// full the first of the smallest divisions that play in the second (its
// first division when it has no team).
int New_Team_Division() {
    if (Count_Teams_In_League(0) < MAX_TEAMS_PER_LEAGUE) return 0;
    // With 5, 4 and 4 teams in the second league's divisions the second one is taken, as a later
    // one must be strictly smaller. With 0, 4 and 3 the first stays, because no count above 0 is
    // below 0.
    int best = DIVISIONS_PER_LEAGUE;
    for (int d = DIVISIONS_PER_LEAGUE + 1; d < NUM_DIVISIONS; ++d) {
        const int teams = Count_Teams_In_Division(d);
        if (teams > 0 && teams < Count_Teams_In_Division(best)) best = d;
    }
    return best;
}

void Build_New_Stadium(int nTeam) {
    Set_Team_String(NEW_TEAM_STADIUM, nTeam, TS_STADIUM);
    Set_Stadium_Value(nTeam, SV_CAPACITY, NEW_STADIUM_CAPACITY);
    Set_Stadium_Value(nTeam, SV_YEAR_BUILT, Get_Season_Year());
    for (int index : {SV_CONVENIENCE, SV_COMFORT, SV_SIGHT_LINES})
        Set_Stadium_Value(nTeam, index, NEW_STADIUM_QUALITY);
    const int city = Get_Team_Stat(nTeam, TEAM_CITY);
    Set_Stadium_Value(
        nTeam, SV_VALUE,
        Compute_Stadium_Value({NEW_STADIUM_CAPACITY, 0, 0, NEW_STADIUM_QUALITY, NEW_STADIUM_QUALITY,
                               NEW_STADIUM_QUALITY, Get_City_Value(city, CV_CITY_POPULATION),
                               Get_City_Value(city, CV_PER_CAPITA_INCOME)}));
}

} // namespace

bool Season_In_Progress() {
    return Get_Week() != 0 && !Is_Season_Over();
}

bool League_Editing_Allowed() {
    return Get_Setting(SETTING_COMMISSIONER) != 0 && !Season_In_Progress();
}

// Rounds to the nearest grade, halves upward: 674 gives 699 / 50 - 13 = 0, and 675 gives 700 / 50
// - 13 = 1. The 13 is LOYALTY_GRADE_BASE / LOYALTY_GRADE_STEP, not LOYALTY_GRADES, so a new base
// or step must change it too. Loyalty beyond the list takes the end grade: 1300 gives 13, clamped
// to 12.
int Loyalty_Grade(int32_t loyalty) {
    return Clamp(0, LOYALTY_GRADES - 1, (loyalty + LOYALTY_GRADE_STEP / 2) / LOYALTY_GRADE_STEP - 13);
}

int32_t Grade_Loyalty(int grade) {
    return LOYALTY_GRADE_BASE + LOYALTY_GRADE_STEP * grade;
}

void Set_Loyalty_Grade(int nTeam, int grade) {
    if (grade != Loyalty_Grade(Get_Team_Financial_Stat(nTeam, FS_LOYALTY)))
        Set_Team_Financial_Stat(nTeam, FS_LOYALTY, Grade_Loyalty(grade));
}

void Store_Team_Nickname(int nTeam, const std::string& nickname) {
    char stored[TEAM_STRING_SIZE];
    Get_Team_String(stored, nTeam, TS_NICKNAME);
    if (nickname != stored && nickname.size() > NICKNAME_DISPLAY_LENGTH)
        Show_Message("Team Nickname",
                     "For display purposes, we recommend limiting team nicknames to %d characters.",
                     static_cast<int>(NICKNAME_DISPLAY_LENGTH));
    Set_Team_String(nickname.c_str(), nTeam, TS_NICKNAME);
}

// The amount arrives in 64 bits so that a typed 3000000000 is still seen as too large and becomes
// 1000000000. CASH_LIMIT fits in 32 bits, so the cast after the limiting loses nothing.
void Store_Team_Cash(int nTeam, int64_t dollars) {
    char limit[TEXT_HELPER_SIZE];
    Format_Thousands(CASH_LIMIT, limit);
    if (dollars > CASH_LIMIT) {
        dollars = CASH_LIMIT;
        Show_Message("Cash Limit", "No team may have more than $%s.", limit);
    } else if (dollars < -CASH_LIMIT) {
        dollars = -CASH_LIMIT;
        Show_Message("Debt Limit", "No team may be in debt for more than $%s.", limit);
    }
    Set_Team_Financial_Stat(nTeam, FS_CASH, static_cast<int32_t>(dollars));
}

void Store_Team_Record(int nTeam, int64_t wins, int64_t losses) {
    Set_Team_Record_Stat(nTeam, SR_WINS,
                         static_cast<int32_t>(std::clamp<int64_t>(wins, 0, MAX_RECORD_GAMES)));
    Set_Team_Record_Stat(nTeam, SR_LOSSES,
                         static_cast<int32_t>(std::clamp<int64_t>(losses, 0, MAX_RECORD_GAMES)));
}

int32_t Store_Games_Per_Season(int64_t games) {
    if (games < MIN_GAMES_PER_SEASON || games > MAX_GAMES_PER_SEASON || games % 2 != 0) {
        // Clamping first and then dropping an odd game stays in range because both limits are
        // even: 7 becomes 8, 11 becomes 10 and 17 becomes 16.
        games = std::clamp<int64_t>(games, MIN_GAMES_PER_SEASON, MAX_GAMES_PER_SEASON);
        games -= games % 2;
        Show_Message(INVALID_ENTRY, "'Games per season' has been set to %d.", static_cast<int>(games));
    }
    return Set_League_Value(LV_GAMES_PER_SEASON, static_cast<int32_t>(games));
}

int32_t Store_Salary_Cap(int64_t dollars) {
    if (dollars < MIN_SALARY_CAP || dollars > MAX_SALARY_CAP) {
        dollars = std::clamp<int64_t>(dollars, MIN_SALARY_CAP, MAX_SALARY_CAP);
        Show_Message(INVALID_ENTRY, "'Salary Cap' has been set to $%d million.",
                     static_cast<int>(dollars / 1000000));
    }
    return Set_League_Value(LV_SALARY_CAP, static_cast<int32_t>(dollars));
}

int32_t Store_Start_Year(int64_t year) {
    const int32_t current = Get_League_Value(LV_BASE_YEAR);
    // An unchanged year returns before the range check and the question, so storing the same year
    // again neither asks nor resets the simulated seasons.
    if (year == current) return current;
    if (year < MIN_START_YEAR || year > MAX_START_YEAR) {
        Show_Message(INVALID_ENTRY, "'Start Year' must lie between %d and %d. It has been kept at %d.",
                     MIN_START_YEAR, MAX_START_YEAR, current);
        return current;
    }
    if (Ask_Question("Start Year", MB_OK_CANCEL,
                     "Editing the Start Year is a method to create custom databases. This will reset any "
                     "seasons already simulated. OK?") != ID_OK)
        return current;
    Set_Setting(SETTING_SEASON_INDEX, 0);
    return Set_League_Value(LV_BASE_YEAR, static_cast<int32_t>(year));
}

bool Is_Only_Human_Team(int nTeam) {
    if (!Is_Human_Team(nTeam)) return false;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (t != nTeam && Is_Human_Team(t)) return false;
    }
    return true;
}

void Warn_Last_Human_Team() {
    Show_Message("League Editor",
                 "You have just eliminated the last human-controlled team. We recommend that you "
                 "set at least one human-controlled before you leave the League Editor.");
}

void Set_All_Team_Control(int32_t control) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t)) Set_Team_Stat(t, TEAM_CONTROL, control);
    }
}

int Add_League_Team() {
    // The count serves as the new team's number, which holds only while the existing teams fill
    // the lowest numbers. With a gap it could name a team in use, whose block would then be wiped
    // below.
    const int nTeam = Count_Teams();
    if (nTeam >= MAX_DATABASE_TEAMS) {
        Show_Message("Add Team Failed", "Cannot exceed %d teams in database", MAX_DATABASE_TEAMS);
        return NO_TEAM;
    }
    // Chosen before the block is filled, so the new team is not counted in the division sizes.
    const int division = New_Team_Division();
    // An unused block may hold what a team left there: the new team starts
    // from nothing.
    std::memset(&Team_Block(nTeam), 0, sizeof(TEAM_BLOCK));
    Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Team_Stat(nTeam, TEAM_DIVISION, division);
    Set_Team_String(NEW_TEAM_ABBREVIATION, nTeam, TS_ABBREVIATION);
    Set_Team_String(NEW_TEAM_CITY, nTeam, TS_CITY);
    Set_Team_String(NEW_TEAM_NICKNAME, nTeam, TS_NICKNAME);
    // Slot 0 is a real roster slot, so the zeros of the cleared block cannot stand for "no
    // returner".
    for (int which = 0; which < 2; ++which) Set_Returner_Slot(nTeam, which, NO_PLAYER);
    Build_New_Stadium(nTeam);
    Set_Team_Financial_Stat(nTeam, FS_TICKET_PRICE, NEW_TEAM_TICKET_PRICE);
    // Picks of a team number nobody held are stale: the new team holds its own.
    for (int y = 0; y < DRAFT_YEARS; ++y) {
        for (int round = 0; round < DRAFT_ROUNDS; ++round) Set_Pick_Owner(y, round, nTeam, nTeam);
    }
    Set_Setting(SETTING_SHOWN_TEAM, nTeam);
    for (int slot = 0; slot < ROSTER_LIMIT; ++slot) Create_Player(nTeam, slot);
    Group_Roster_By_Unit(nTeam);
    return nTeam;
}

bool Erase_League_Team(int nTeam) {
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(nTeam, label);
    if (Ask_Question("Erase Team", MB_OK_CANCEL,
                     "This will destroy the %s and all associated players and data.", label) != ID_OK)
        return false;
    // Asked before the erasure, while the team's control can still be read; the warning waits
    // until the team is gone.
    const bool bLastHuman = Is_Only_Human_Team(nTeam);
    Erase_Team(nTeam);
    if (bLastHuman) Warn_Last_Human_Team();
    return true;
}

bool League_Sizes_Allowed() {
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) > MAX_TEAMS_PER_LEAGUE) {
            Show_Message("Illegal League", "No league may have more than %d teams.", MAX_TEAMS_PER_LEAGUE);
            return false;
        }
    }
    return true;
}

void Close_Up_League() {
    Clear_Unused_League_Names();
    if (Count_Teams_In_League(0) == 0 && Count_Teams_In_League(1) > 0) {
        for (int d = 0; d < DIVISIONS_PER_LEAGUE; ++d) Move_Division(d + DIVISIONS_PER_LEAGUE, d);
        char name[sizeof Universe().leagueNames[0]];
        Get_League_Name(1, name);
        Set_League_Name(0, name);
        Set_League_Name(1, "");
        Set_Setting(SETTING_SHOWN_LEAGUE, 0);
    }
    // A pass over the neighbours moves each division up past one empty
    // division; as many passes as a league can have gaps close them all.
    for (int pass = 1; pass < DIVISIONS_PER_LEAGUE; ++pass) {
        // With 0, 0 and 5 teams in neighbouring divisions the first pass moves the 5 up one place
        // and the second pass one more, while 0, 5 and 3 settle in a single pass. Divisions with
        // teams keep their order, and the inner bound keeps a pair from spanning two leagues.
        for (int league = 0; league < NUM_LEAGUES; ++league) {
            const int first = league * DIVISIONS_PER_LEAGUE;
            for (int d = first; d + 1 < first + DIVISIONS_PER_LEAGUE; ++d) {
                if (Count_Teams_In_Division(d) == 0 && Count_Teams_In_Division(d + 1) > 0)
                    Move_Division(d + 1, d);
            }
        }
    }
}

int Division_Team(int division, int n) {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        // The order of the conditions matters: n goes down only for a team of this division. For n
        // = 1 the first match lowers it to 0 and the second match is returned.
        if (Valid_Team(t) && Get_Team_Stat(t, TEAM_DIVISION) == division && n-- == 0) return t;
    }
    return NO_TEAM;
}
