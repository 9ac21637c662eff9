/*
 * Turns a team's yearly records into text: a tab-separated row for one season, and four labelled
 * lines of averages. The averages run over rows 0 to Completed_Seasons() - 1, and a row's calendar
 * year is its index plus the league's base year. Results go into buffers of the caller or into the
 * returned struct, so nothing is kept between calls.
 */
#include "season/franchise_history.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr char NOT_AVAILABLE[] = "n/a";

// The seasons' figures summed in 64 bits: a hundred seasons of profits in
// dollars go far beyond 32.
int64_t Sum_Of(int nTeam, int n, int field) {
    int64_t sum = 0;
    for (int y = 0; y < n; ++y) sum += Get_Team_Yearly_Stat(nTeam, y, field);
    return sum;
}

void Division_Of(int nTeam, char* dst) {
    // Emptied first, so a team without a valid division leaves an empty name and not an
    // uninitialised buffer.
    dst[0] = 0;
    const int division = Get_Team_Division(nTeam);
    if (division >= 0 && division < NUM_DIVISIONS) Get_Division_Name(division, dst);
}

void Conference_Of(int nTeam, char* dst) {
    dst[0] = 0;
    const int league = Get_Team_League(nTeam);
    if (league >= 0 && league < NUM_LEAGUES) Get_League_Name(league, dst);
}

} // namespace

int Completed_Seasons() {
    const int32_t index = Get_Season_Index();
    // Held within 0..SEASON_RECORD_ROWS, so loops over the result stay inside the stored rows
    // however long the game has run.
    return index < 0 ? 0 : index > SEASON_RECORD_ROWS ? SEASON_RECORD_ROWS : index;
}

// The division and conference are looked up by team alone, without a year, so each past season of
// a team is worded with the same names.
void Season_Finish_Text(int nTeam, int32_t code, char* dst, std::size_t capacity) {
    static constexpr const char* PLACES[] = {"5th", "4th", "3rd", "2nd"};
    char division[TEXT_HELPER_SIZE];
    char conference[TEXT_HELPER_SIZE];
    Division_Of(nTeam, division);
    Conference_Of(nTeam, conference);
    switch (code) {
    case FINISH_FIFTH:
    case FINISH_FOURTH:
    case FINISH_THIRD:
    case FINISH_SECOND:
        // PLACES is indexed by the code itself, so the four codes from FINISH_FIFTH to
        // FINISH_SECOND must stay 0 to 3 in that order.
        std::snprintf(dst, capacity, "%s (%s)", PLACES[code], division);
        break;
    case FINISH_WILD_CARD:
        std::snprintf(dst, capacity, "%s Wild Card", conference);
        break;
    case FINISH_DIVISION_WINNER:
        std::snprintf(dst, capacity, "1st (%s)", division);
        break;
    case FINISH_DIVISIONAL_ROUND:
        std::snprintf(dst, capacity, "%s Divisional Winner", conference);
        break;
    case FINISH_CONFERENCE_CHAMPION:
        std::snprintf(dst, capacity, "%s Champion", conference);
        break;
    case FINISH_LEAGUE_CHAMPION:
        std::snprintf(dst, capacity, "World Champion");
        break;
    default:
        if (capacity > 0) dst[0] = 0;
        break;
    }
}

void History_Row(int nTeam, int nYear, char* dst, std::size_t capacity) {
    auto stat = [nTeam, nYear](int field) { return Get_Team_Yearly_Stat(nTeam, nYear, field); };
    char attendance[TEXT_HELPER_SIZE];
    Format_Thousands(stat(SR_ATTENDANCE), attendance);
    char profit[TEXT_HELPER_SIZE];
    Format_Cash(stat(SR_PROFIT), profit);
    char rank[TEXT_HELPER_SIZE];
    // Ranks are stored from 0, so a stored 0 is shown as first place.
    Ordinal_Number(stat(SR_LEAGUE_RANK) + 1, rank);
    char finish[2 * TEXT_HELPER_SIZE];
    Season_Finish_Text(nTeam, stat(SR_FINISH), finish, sizeof finish);
    std::snprintf(dst, capacity, "%d\t%s\t%s\t%d-%d-%d\t%s\t%s", nYear + Get_League_Value(LV_BASE_YEAR),
                  attendance, profit, stat(SR_WINS), stat(SR_LOSSES), stat(SR_TIES), rank, finish);
}

HISTORY_AVERAGES History_Averages(int nTeam) {
    HISTORY_AVERAGES averages{};
    const int n = Completed_Seasons();
    // Returning here also keeps the divisions by n below from dividing by zero.
    if (n == 0) {
        std::snprintf(averages.attendance, sizeof averages.attendance, "Attendance: %s", NOT_AVAILABLE);
        std::snprintf(averages.profit, sizeof averages.profit, "Profit: %s", NOT_AVAILABLE);
        std::snprintf(averages.record, sizeof averages.record, "Record: %s", NOT_AVAILABLE);
        std::snprintf(averages.rank, sizeof averages.rank, "Rank: %s", NOT_AVAILABLE);
        return averages;
    }
    // Figures are short: room for the label beside them.
    char text[TEXT_HELPER_SIZE / 4];
    Format_Thousands(static_cast<int32_t>(Sum_Of(nTeam, n, SR_ATTENDANCE) / n), text, sizeof text);
    std::snprintf(averages.attendance, sizeof averages.attendance, "Attendance: %s", text);
    // The average of 32-bit profits is one itself.
    Format_Cash(static_cast<int32_t>((Sum_Of(nTeam, n, SR_PROFIT) + n / 2) / n), text, sizeof text);
    std::snprintf(averages.profit, sizeof averages.profit, "Profit: %s", text);
    // Wins round a half up and losses round it down, so that both don't gain from the same half.
    // Two seasons of 19 wins and 13 losses in total give (1 + 19) / 2 = 10 and (13 + 0) / 2 = 6,
    // which still makes 16 games.
    const int64_t wins = (n / 2 + Sum_Of(nTeam, n, SR_WINS)) / n;
    const int64_t losses = (Sum_Of(nTeam, n, SR_LOSSES) + (n - 1) / 2) / n;
    std::snprintf(averages.record, sizeof averages.record, "Record: %lld-%lld", static_cast<long long>(wins),
                  static_cast<long long>(losses));
    // Averages the stored ranks to the nearest, then adds 1 for display: stored ranks 2 and 5 give
    // (1 + 7) / 2 = 4, shown as fifth.
    Ordinal_Number(static_cast<int32_t>((n / 2 + Sum_Of(nTeam, n, SR_LEAGUE_RANK)) / n + 1), text,
                   sizeof text);
    std::snprintf(averages.rank, sizeof averages.rank, "Rank: %s", text);
    return averages;
}
