/*
 * Turns a team's roster into an ordered list of slot numbers and into the tab-separated text of
 * each row. Ordering moves only slot numbers, and the name order compares the same row text that
 * is displayed, so a change to the row layout can change that order too. Nothing is kept between
 * calls: a list describes the roster at the time it was made and must be built again after a
 * player joins or leaves.
 */
#include "managers/roster_list.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/viewed_team.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace {

constexpr std::size_t ROW_SIZE = 2 * TEXT_HELPER_SIZE;

// Byte order of the texts with ASCII letters in lower case: below 0, 0 or
// above 0.
int Compare_Ignoring_Case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        // The cast matters for accented letters: tolower is undefined for a negative char.
        const int ca = std::tolower(static_cast<unsigned char>(*a));
        const int cb = std::tolower(static_cast<unsigned char>(*b));
        // A text that ends first gives 0 against a positive byte and so sorts first; two texts
        // ending together give 0.
        if (ca != cb || ca == 0) return ca - cb;
    }
}

// True when the two rows are to be exchanged: the later one comes first.
bool Out_Of_Order(int nTeam, int a, int b, ROSTER_ORDER order) {
    // Every comparison is strict, so equal keys answer false; otherwise Order_Roster would
    // exchange them forever.
    switch (order) {
    case ROSTER_BY_SALARY:
        return Get_Vital_Stat(nTeam, a, VS_SALARY) < Get_Vital_Stat(nTeam, b, VS_SALARY);
    case ROSTER_BY_POSITION:
        return Get_Vital_Stat(nTeam, a, VS_POSITION) > Get_Vital_Stat(nTeam, b, VS_POSITION);
    case ROSTER_BY_AGE:
        return Get_Vital_Stat(nTeam, a, VS_AGE) < Get_Vital_Stat(nTeam, b, VS_AGE);
    case ROSTER_BY_NAME: {
        char rowA[ROW_SIZE];
        char rowB[ROW_SIZE];
        // An expiring contract puts "(" in front of the name, which sorts before letters, so those
        // players lead the list. Equal names are decided by the columns after them.
        Roster_Row_Text(nTeam, a, rowA, sizeof rowA);
        Roster_Row_Text(nTeam, b, rowB, sizeof rowB);
        return Compare_Ignoring_Case(rowA, rowB) > 0;
    }
    default:
        return false;
    }
}

bool Existing_League_Team(int nTeam) {
    return League_Team_Number(nTeam) && Valid_Team(nTeam);
}

} // namespace

void Roster_Row_Text(int nTeam, int nPlayer, char* dst, std::size_t capacity) {
    char sortName[PLAYER_NAME_SIZE];
    Get_Player_Sort_Name(nTeam, nPlayer, sortName);
    // Two bytes more than the name for the parentheses.
    char name[PLAYER_NAME_SIZE + 2];
    std::snprintf(name, sizeof name, Contract_Expiring(nTeam, nPlayer) ? "(%s)" : "%s", sortName);
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), position);
    int32_t salary = Get_Vital_Stat(nTeam, nPlayer, VS_SALARY);
    // Only the display is raised to the minimum; the salary order reads the stored figure, so two
    // players below the minimum show the same salary but are still ordered by their own.
    if (League_Team_Number(nTeam)) salary = Max(salary, MINIMUM_SALARY);
    char money[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(salary, money);
    std::snprintf(dst, capacity, "%s\t%5s\t%2d\t%10s\t%2d", name, position,
                  Get_Vital_Stat(nTeam, nPlayer, VS_AGE), money,
                  Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS));
}

ROSTER_ROWS Order_Roster(int nTeam, ROSTER_ORDER order) {
    ROSTER_ROWS rows{};
    if (!Team_In_Range(nTeam)) return rows;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Player_Exists(nTeam, s)) rows.slots[rows.count++] = s;
    }
    // Neighbour exchanges until a pass needs none: equal keys never move
    // past each other.
    for (bool bExchanged = true; bExchanged;) {
        bExchanged = false;
        // Ages 25, 30, 28 become 30, 28, 25 in the first pass, and the second finds nothing to
        // exchange. With no player or one player the loop body never runs.
        for (int i = 0; i + 1 < rows.count; ++i) {
            if (Out_Of_Order(nTeam, rows.slots[i], rows.slots[i + 1], order)) {
                std::swap(rows.slots[i], rows.slots[i + 1]);
                bExchanged = true;
            }
        }
    }
    return rows;
}

int Roster_Listed_Team() {
    return Get_Setting(SETTING_COMMISSIONER) != 0 ? Viewed_Team() : Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
}

bool Roster_Release_Allowed(int nTeam) {
    // A team exactly at Roster_Room may not release anyone.
    return Existing_League_Team(nTeam) && Count_Players(nTeam) > Roster_Room(nTeam);
}

void Salary_Cap_Line(int nTeam, char* dst, std::size_t capacity) {
    // The cap is held in dollars and the payroll in thousands: a cap of 40,000,000 and a payroll
    // of 38,500 leave 1,500.
    const int64_t room =
        int64_t{Get_League_Value(LV_SALARY_CAP)} / 1000 - Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
    char amount[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(room < 0 ? -room : room, amount);
    std::snprintf(dst, capacity, room >= 1 ? "%s under salary cap" : "%s OVER salary cap", amount);
}
