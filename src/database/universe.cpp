/*
 * Holds the live league block and the accessors that read and write whichever block is active.
 * They reach it through one pointer, which Universe_Scope redirects for its lifetime, so the same
 * functions serve the live block and a scratch block. Accessors that take an index check it and
 * log a bad one, and the text fields pass through two shared fixed-string helpers. The team count
 * cache and the week handler live outside the block and do not change with the scope. A checksum
 * over the team blocks, compared with a stored setting, tells whether they have changed.
 */
#include "database/universe.h"

#include "base/arithmetic.h"
#include "base/text_format.h"
#include "database/player_record.h"
#include "platform/error_log.h"

#include <cstring>
#include <zlib.h>

namespace {

UNIVERSE g_LiveUniverse;

// While this is on, Count_Teams returns the stored number without looking at the teams. After
// teams are added or erased, or another block becomes active, Set_Team_Count_Cache(true) must be
// called again to renew it.
bool g_bTeamCacheOn = false;
int g_CachedTeamCount = 0;

bool Setting_In_Range(int n, const char* op) {
    if (n >= 0 && n < NUM_SETTINGS) return true;
    Log_Error("Invalid setting index in %s(%d)", op, n);
    return false;
}

bool League_Value_In_Range(int i, const char* op) {
    if (i >= 0 && i < NUM_LEAGUE_VALUES) return true;
    Log_Error("Invalid league value index in %s(%d)", op, i);
    return false;
}

} // namespace

UNIVERSE* universe_detail::g_pActive = &g_LiveUniverse;

UNIVERSE& Live_Universe() {
    return g_LiveUniverse;
}

// Scopes may nest, because each restores the pointer it found; they must therefore end in reverse
// order, and the block must outlive its scope. The pointer is shared by all threads.
Universe_Scope::Universe_Scope(UNIVERSE& block) : m_pPrevious(universe_detail::g_pActive) {
    universe_detail::g_pActive = &block;
}
Universe_Scope::~Universe_Scope() {
    universe_detail::g_pActive = m_pPrevious;
}

// The copy stops at size - 1, so the fill writes at least one zero: a 12-byte field keeps 11
// characters of a longer name. A null src empties the field. Clearing the whole tail means equal
// strings leave equal bytes, which matters for team strings because the change checksum covers
// them.
void Copy_Fixed_String(char* dst, std::size_t size, const char* src) {
    std::size_t n = 0;
    if (src) {
        while (n + 1 < size && src[n]) ++n;
        std::memmove(dst, src, n);
    }
    std::memset(dst + n, 0, size - n);
}

void Read_Fixed_String(char* dst, const char* field, std::size_t size) {
    std::size_t n = 0;
    while (n < size && field[n]) ++n;
    std::memmove(dst, field, n);
    dst[n] = 0;
}

int32_t Get_Setting(int n) {
    return Setting_In_Range(n, "Get_Setting") ? Universe().settings[n] : 0;
}

int32_t Set_Setting(int n, int32_t v) {
    if (!Setting_In_Range(n, "Set_Setting")) return 0;
    Universe().settings[n] = v;
    return v;
}

int32_t Get_League_Value(int i) {
    return League_Value_In_Range(i, "Get_League_Value") ? Universe().leagueValues[i] : 0;
}

int32_t Set_League_Value(int i, int32_t v) {
    if (!League_Value_In_Range(i, "Set_League_Value")) return 0;
    Universe().leagueValues[i] = v;
    return v;
}

// Added in 64 bits, so a sum such as 2,000,000,000 + 500,000,000 is clamped to hi instead of
// overflowing. Returns the value stored; the 0 for a bad index looks the same as a real 0.
int32_t Adjust_League_Value(int i, int32_t delta, int32_t lo, int32_t hi) {
    if (!League_Value_In_Range(i, "Adjust_League_Value")) return 0;
    int64_t v = static_cast<int64_t>(Universe().leagueValues[i]) + delta;
    int32_t clamped = static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
    Universe().leagueValues[i] = clamped;
    return clamped;
}

int32_t Get_Season_Index() {
    return Universe().settings[SETTING_SEASON_INDEX];
}
// The season index counts from 0 and is added to the base year: index 5 with base 1998 is 2003.
int32_t Get_Season_Year() {
    return Universe().settings[SETTING_SEASON_INDEX] + Universe().leagueValues[LV_BASE_YEAR];
}
int32_t Get_Week() {
    return Universe().settings[SETTING_WEEK];
}
int32_t Get_Difficulty() {
    return Clamp(0, 3, Universe().settings[SETTING_DIFFICULTY]);
}

namespace {
void (*g_pWeekChanged)() = nullptr;
}

void Set_Week_Changed_Handler(void (*pHandler)()) {
    g_pWeekChanged = pHandler;
}

// The week is stored first, so a handler that calls Get_Week sees the new one. Writing the week
// through Set_Setting skips the handler.
void Set_Week(int32_t w) {
    Universe().settings[SETTING_WEEK] = w;
    if (g_pWeekChanged) g_pWeekChanged();
}

// Week 0 is day 243. The number does not wrap at the year's end: week 18 gives 369, and Get_Month
// passes that on as it is.
int32_t Get_Day_Of_Year() {
    return Get_Week() * 7 + 243;
}

int32_t Get_Month() {
    return Month_Of_Day(Get_Day_Of_Year());
}

int32_t Get_Phase_Week(int i) {
    if (i < 0 || i >= PHASE_WEEKS) {
        Log_Error("Invalid index in Get_Phase_Week(%d)", i);
        return 0;
    }
    return Universe().phaseWeeks[i];
}

void Set_Phase_Week(int i, int32_t v) {
    if (i < 0 || i >= PHASE_WEEKS) {
        Log_Error("Invalid index in Set_Phase_Week(%d)", i);
        return;
    }
    Universe().phaseWeeks[i] = v;
}

// The minimum of 2 means that a cleared block, whose phase weeks are 0, does not count its first
// two weeks as playoffs.
int32_t Get_Regular_Season_Weeks() {
    return Max(Universe().phaseWeeks[0], 2);
}

bool Is_Playoff_Week(int32_t w) {
    return w >= Get_Regular_Season_Weeks();
}

// Clamped first, then rounded down to even: 15 gives 14, 20 gives 16 and 0 gives 8. Both limits
// are even, so rounding cannot leave the range.
int32_t Get_Games_Per_Season() {
    return Clamp(8, 16, Universe().leagueValues[LV_GAMES_PER_SEASON]) / 2 * 2;
}

// With a bad index dst is left untouched, so the caller must not rely on its contents;
// Get_Division_Name does the same.
void Get_League_Name(int n, char* dst) {
    if (n < 0 || n >= NUM_LEAGUES) {
        Log_Error("Invalid Get_League_Name(%d) call.", n);
        return;
    }
    Read_Fixed_String(dst, Universe().leagueNames[n], sizeof Universe().leagueNames[n]);
}

void Set_League_Name(int n, const char* src) {
    if (n < 0 || n >= NUM_LEAGUES) {
        Log_Error("Invalid Set_League_Name(%d) call.", n);
        return;
    }
    Copy_Fixed_String(Universe().leagueNames[n], sizeof Universe().leagueNames[n], src);
}

void Get_Division_Name(int n, char* dst) {
    if (n < 0 || n >= NUM_DIVISIONS) {
        Log_Error("Invalid Get_Division_Name(%d) call.", n);
        return;
    }
    Read_Fixed_String(dst, Universe().divisionNames[n], sizeof Universe().divisionNames[n]);
}

void Set_Division_Name(int n, const char* src) {
    if (n < 0 || n >= NUM_DIVISIONS) {
        Log_Error("Invalid Set_Division_Name(%d) call.", n);
        return;
    }
    Copy_Fixed_String(Universe().divisionNames[n], sizeof Universe().divisionNames[n], src);
}

void Clear_Unused_League_Names() {
    bool leagueUsed[NUM_LEAGUES] = {};
    bool divisionUsed[NUM_DIVISIONS] = {};
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        int32_t division = Team_Block(t).values[TEAM_DIVISION];
        // A team whose division is out of range marks nothing as used, which also keeps the array
        // indexes below valid.
        if (division < 0 || division >= NUM_DIVISIONS) continue;
        divisionUsed[division] = true;
        // Divisions 0 to 3 belong to league 0 and 4 to 7 to league 1.
        leagueUsed[division / 4] = true;
    }
    for (int n = 0; n < NUM_LEAGUES; ++n) {
        if (!leagueUsed[n]) Set_League_Name(n, "");
    }
    for (int n = 0; n < NUM_DIVISIONS; ++n) {
        if (!divisionUsed[n]) Set_Division_Name(n, "");
    }
}

void Get_Saved_Game_Name(char* dst) {
    Read_Fixed_String(dst, Universe().szSavedGameName, sizeof Universe().szSavedGameName);
}
void Set_Saved_Game_Name(const char* src) {
    Copy_Fixed_String(Universe().szSavedGameName, sizeof Universe().szSavedGameName, src);
}
void Get_Manager_Name(char* dst) {
    Read_Fixed_String(dst, Universe().szManagerName, sizeof Universe().szManagerName);
}
void Set_Manager_Name(const char* src) {
    Copy_Fixed_String(Universe().szManagerName, sizeof Universe().szManagerName, src);
}
void Get_Database_Notes(char* dst) {
    Read_Fixed_String(dst, Universe().szNotes, sizeof Universe().szNotes);
}
void Set_Database_Notes(const char* src) {
    Copy_Fixed_String(Universe().szNotes, sizeof Universe().szNotes, src);
}

bool Report_Bad_Team_Number(int nTeam) {
    if (nTeam != NO_TEAM && nTeam != -1) Log_Error("Invalid Team Number in Valid_Team(%d)", nTeam);
    return false;
}

int Count_Teams() {
    if (g_bTeamCacheOn) return g_CachedTeamCount;
    int n = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Valid_Team(t)) ++n;
    }
    g_CachedTeamCount = n;
    return n;
}

void Set_Team_Count_Cache(bool bOn) {
    if (bOn) {
        // Switched off first, or Count_Teams would return the old number instead of counting
        // again.
        g_bTeamCacheOn = false;
        Count_Teams();
    }
    g_bTeamCacheOn = bOn;
}

void Clear_Universe() {
    std::memset(&Universe(), 0, sizeof(UNIVERSE));
    Forget_Free_History_Row();
    // Zero means computer control, so without this loop all 36 league teams would count as
    // existing after the clear. Blocks 36 to 40 keep 0 and so stay valid.
    for (int t = 0; t < LEAGUE_TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_NONE;
}

// The result is compared with a value kept in the block's settings, so changing the starting value
// or the added constant would make unchanged teams look changed.
uint32_t Compute_Change_Checksum() {
    // Adler-32 with a starting value of 0 (not the usual 1), plus 7200.
    const auto* p = reinterpret_cast<const Bytef*>(Universe().teams);
    return static_cast<uint32_t>(adler32(0, p, static_cast<uInt>(sizeof Universe().teams))) + 7200u;
}

// Only the team blocks count: a change to settings, league values or game records goes unnoticed
// here. The stored checksum is itself a setting, so writing it does not alter the sum. The cast
// matches the signed type of the setting.
bool Universe_Changed_Since_Save() {
    return static_cast<int32_t>(Compute_Change_Checksum()) != Universe().settings[SETTING_CHANGE_CHECKSUM];
}
