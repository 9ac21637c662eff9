// Closing a team's books at the end of a season.
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "platform/error_log.h"

namespace {

// The codes rise with progress through the playoffs, so Season_Result_Code can test them from the
// highest down with >=.
enum : int { CHAMPION_SLOT = 30, FINAL_SLOT = 28, SECOND_ROUND_SLOT = 16 };

// This year's figure and the last-year figure it becomes at the season end.
struct YEAR_PAIR {
    int thisYear;
    int lastYear;
};

constexpr YEAR_PAIR ARCHIVED_STATS[] = {
    {FS_LOCAL_BROADCAST_YEAR, FS_LOCAL_BROADCAST_LAST_YEAR},
    {FS_NATIONAL_BROADCAST_YEAR, FS_NATIONAL_BROADCAST_LAST_YEAR},
    {FS_HOME_ATTENDANCE_YEAR, FS_HOME_ATTENDANCE_LAST_YEAR},
    {FS_TICKET_REVENUE_YEAR, FS_TICKET_REVENUE_LAST_YEAR},
    {FS_BEER_PROFIT_YEAR, FS_BEER_PROFIT_LAST_YEAR},
    {FS_FOOD_PROFIT_YEAR, FS_FOOD_PROFIT_LAST_YEAR},
    {FS_SOUVENIR_PROFIT_YEAR, FS_SOUVENIR_PROFIT_LAST_YEAR},
    {FS_OPERATING_EXPENSE_YEAR, FS_OPERATING_EXPENSE_LAST_YEAR},
    {FS_PAYROLL_EXPENSE_YEAR, FS_PAYROLL_EXPENSE_LAST_YEAR},
    {FS_DIVIDENDS_YEAR, FS_DIVIDENDS_LAST_YEAR},
    {FS_SCOUTING_YEAR, FS_SCOUTING_LAST_YEAR},
    {FS_MEDICAL_YEAR, FS_MEDICAL_LAST_YEAR},
    {FS_HOME_GAMES_YEAR, FS_HOME_GAMES_LAST_YEAR},
    {FS_GAMES_YEAR, FS_GAMES_LAST_YEAR},
};

// The running totals that start again from 0 (road attendance has no last-year figure).
constexpr int CLEARED_STATS[] = {
    FS_LOCAL_BROADCAST_YEAR,   FS_NATIONAL_BROADCAST_YEAR, FS_TICKET_REVENUE_YEAR, FS_HOME_ATTENDANCE_YEAR,
    FS_ROAD_ATTENDANCE_YEAR,   FS_BEER_PROFIT_YEAR,        FS_FOOD_PROFIT_YEAR,    FS_SOUVENIR_PROFIT_YEAR,
    FS_OPERATING_EXPENSE_YEAR, FS_PAYROLL_EXPENSE_YEAR,    FS_DIVIDENDS_YEAR,      FS_SCOUTING_YEAR,
    FS_MEDICAL_YEAR,           FS_HOME_GAMES_YEAR,         FS_GAMES_YEAR,
};

} // namespace

// Gives 8 for the title down to 0 for nothing of note, or for a number that is no league team.
// Slot 28 gives 7 with two leagues but 8 with one, and slot 20 gives 6.
int32_t Season_Result_Code(int nTeam) {
    if (!League_Team_Number(nTeam)) return 0;
    int slot = Get_Playoff_Slot(nTeam);
    // A league of one conference crowns its champion in slot 28.
    if (slot == CHAMPION_SLOT || (slot == FINAL_SLOT && (Count_Leagues() < 2))) return 8;
    if (slot >= FINAL_SLOT) return 7;
    if (slot >= SECOND_ROUND_SLOT) return 6;
    // The standing counts only below slot 16. Place 0 is tested before the slot, so slot 5 with
    // place 0 gives 5, slot 5 with place 2 gives 4, and a negative slot with place 2 gives 2.
    int place = Get_Team_Standing(nTeam);
    if (place == 0) return 5;
    if (slot >= 0) return 4;
    switch (place) {
    case 1:
        return 3;
    case 2:
        return 2;
    case 3:
        return 1;
    default:
        return 0;
    }
}

// Must run before Clear_Previous_Financial_Stats for the same team: that call zeroes the very
// figures copied here, and the last-year columns would then all become 0.
void Archive_Season_Finances(int nTeam) {
    if (!League_Team_Number(nTeam)) return;
    Set_Team_Record_Stat(nTeam, SR_ATTENDANCE, Get_Team_Financial_Stat(nTeam, FS_HOME_ATTENDANCE_YEAR));
    Set_Team_Record_Stat(nTeam, SR_PROFIT, Get_Team_Financial_Stat(nTeam, FS_PROFIT_YEAR));
    Set_Team_Record_Stat(nTeam, SR_FINISH, Season_Result_Code(nTeam));
    for (const YEAR_PAIR& pair : ARCHIVED_STATS) {
        Set_Team_Financial_Stat(nTeam, pair.lastYear, Get_Team_Financial_Stat(nTeam, pair.thisYear));
    }
}

// NO_TEAM is passed over silently, while another number below 0 or above FREE_AGENTS is logged and
// changes nothing. FREE_AGENTS itself is within range and gets its totals cleared.
void Clear_Previous_Financial_Stats(int nTeam) {
    if (nTeam == NO_TEAM) return;
    if (nTeam < 0 || nTeam > FREE_AGENTS) {
        Log_Error("nTeam out of bounds in Clear_Previous_Financial_Stats");
        return;
    }
    for (int index : CLEARED_STATS) Set_Team_Financial_Stat(nTeam, index, 0);
}
