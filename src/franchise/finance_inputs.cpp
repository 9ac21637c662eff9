/*
 * Turns raw fields of the universe block into the plain numbers the finance model works with. City
 * figures go from the team to its city through City_Value, and season figures go through
 * Record_Row, which picks the season to read. Streak, division place and bracket slot are searched
 * for in the game, standings and playoff tables on each call, so nothing is cached here.
 * Record_Season_Finances is the one function that writes. The per-team readers do no range check
 * of their own on nTeam.
 */
#include "franchise/finance_inputs.h"

#include "database/arithmetic.h"
#include "database/universe.h"

#include <cstring>

namespace {

// These enums are positions in arrays of the saved block, so renumbering one would read another
// field.
enum : int {
    CITY_POPULATION = 0,
    REGION_POPULATION = 1,
    CITY_INCOME = 3,
    CITY_LONGITUDE = 5,
    CITY_LATITUDE = 6
};
enum : int { STADIUM_CONVENIENCE = 5, STADIUM_COMFORT = 6, STADIUM_SIGHT_LINES = 7 };
enum : int { RECORD_WINS = 0, RECORD_LOSSES = 1, RECORD_PLAYOFF_WINS = 6, RECORD_ATTENDANCE = 8 };
enum : int { RECORD_PROFIT = 9, RECORD_FINISH = 11 };
constexpr int LAST_REGULAR_SEASON_SLOT = 288;

// A team whose city number is out of range is given city 0, so the lookup stays inside the table.
int32_t City_Value(int nTeam, int index) {
    int32_t city = Team_Block(nTeam).values[TEAM_CITY];
    if (city < 0 || city >= NUM_CITIES) city = 0;
    return Universe().cities[city].values[index];
}

// While the draft-round setting is below 7 the previous season's row still counts: season index 5
// reads row 4, and row 5 once the setting reaches 7. The clamp keeps index 0 at row 0.
int32_t Record_Row() {
    int32_t row = Get_Season_Index();
    if (Universe().settings[SETTING_DRAFT_ROUND] < 7) --row;
    return Clamp(0, SEASON_RECORD_ROWS - 1, row);
}

// Copies the bytes because the record is a plain byte array, where an int32_t may not be aligned.
int32_t Read_Game_Int(const GAME_RECORD_BYTES& game, std::size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, game.bytes + offset, sizeof v);
    return v;
}

} // namespace

bool Is_League_Team(int nTeam) {
    return nTeam >= 0 && nTeam < LEAGUE_TEAMS;
}

bool Is_Human_Team(int nTeam) {
    return Team_Block(nTeam).values[TEAM_CONTROL] == CONTROL_HUMAN;
}

int32_t Difficulty_Level() {
    return Clamp(0, 3, Get_Setting(SETTING_DIFFICULTY));
}

int32_t Team_Income(int nTeam) {
    return City_Value(nTeam, CITY_INCOME);
}
// Added in 64 bits so that two large populations cannot overflow.
int64_t Team_Population(int nTeam) {
    return static_cast<int64_t>(City_Value(nTeam, CITY_POPULATION)) + City_Value(nTeam, REGION_POPULATION);
}
int32_t Team_Longitude(int nTeam) {
    return City_Value(nTeam, CITY_LONGITUDE);
}
int32_t Team_Latitude(int nTeam) {
    return City_Value(nTeam, CITY_LATITUDE);
}
int32_t Stadium_Convenience(int nTeam) {
    return Team_Block(nTeam).stadium[STADIUM_CONVENIENCE];
}
int32_t Stadium_Comfort(int nTeam) {
    return Team_Block(nTeam).stadium[STADIUM_COMFORT];
}
int32_t Stadium_Sight_Lines(int nTeam) {
    return Team_Block(nTeam).stadium[STADIUM_SIGHT_LINES];
}

int32_t Season_Wins(int nTeam) {
    return Team_Block(nTeam).seasonRecords[Record_Row()][RECORD_WINS];
}
int32_t Season_Losses(int nTeam) {
    return Team_Block(nTeam).seasonRecords[Record_Row()][RECORD_LOSSES];
}
int32_t Season_Playoff_Wins(int nTeam) {
    return Team_Block(nTeam).seasonRecords[Record_Row()][RECORD_PLAYOFF_WINS];
}
int32_t Season_Finish(int nTeam) {
    return Team_Block(nTeam).seasonRecords[Record_Row()][RECORD_FINISH];
}

// Writes to the row of the season index itself, without the step back of Record_Row. While the
// draft-round setting is below 7, Season_Finish therefore reads the row before this one.
void Record_Season_Finances(int nTeam, int32_t nAttendance, int32_t nProfit, int32_t nFinish) {
    int32_t row = Clamp(0, SEASON_RECORD_ROWS - 1, Get_Season_Index());
    int32_t* record = Team_Block(nTeam).seasonRecords[row];
    record[RECORD_ATTENDANCE] = nAttendance;
    record[RECORD_PROFIT] = nProfit;
    record[RECORD_FINISH] = nFinish;
}

// Walks back from the last regular-season slot, so playoff games do not count. Latest results of
// win, win, loss give 2; a tie in the latest game gives 0.
int32_t Current_Streak(int nTeam) {
    int32_t streak = 0;
    for (int slot = LAST_REGULAR_SEASON_SLOT; slot >= 0; --slot) {
        const GAME_RECORD_BYTES& game = Universe().games[slot];
        // The team numbers are signed bytes: 0xFF reads as -1, which Is_League_Team turns down.
        int visitor = static_cast<int8_t>(game.bytes[0]);
        int home = static_cast<int8_t>(game.bytes[1]);
        if (!Is_League_Team(visitor) || !Is_League_Team(home) || visitor == home) continue;
        if (visitor != nTeam && home != nTeam) continue;
        if ((Read_Game_Int(game, 1092) >> 16) < 1) continue; // not played yet
        int32_t own = Read_Game_Int(game, nTeam == home ? 8 : 4);
        int32_t other = Read_Game_Int(game, nTeam == home ? 4 : 8);
        int32_t result = own > other ? 1 : (own < other ? -1 : 0);
        // The first game counted sets the sign of the run; a tie or a result of the other sign
        // ends it.
        if (result == 0 || (streak != 0 && (result > 0) != (streak > 0))) break;
        streak += result;
    }
    return streak;
}

int Division_Place(int nTeam) {
    int32_t division = Team_Block(nTeam).values[TEAM_DIVISION];
    if (division < 0 || division >= NUM_DIVISIONS) return NO_TEAM;
    for (int p = 0; p < 13; ++p) {
        if (Universe().standings[division][p] == nTeam) return p;
    }
    return NO_TEAM;
}

// Searches from the top because a team can stand in several slots: one in slots 3 and 20 gives 20.
int Bracket_Slot(int nTeam) {
    for (int slot = PLAYOFF_SLOTS - 1; slot >= 0; --slot) {
        if (Universe().playoffTeams[slot] == nTeam) return slot;
    }
    return -1;
}

// Divisions 4 and up make the second conference; one valid team there is enough to answer false.
bool Single_Conference() {
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t) && Team_Block(t).values[TEAM_DIVISION] >= 4) return false;
    }
    return true;
}
