/*
 * Reads and edits the city records held in the universe, and keeps what points at them in step. A
 * record is addressed by its number, and teams and the editor's selection store that number, so
 * records change place only through Swap_Cities, which renumbers both. Deleting, compacting and
 * sorting are built on that swap. An empty name marks a free record, and counting stops at the
 * first one, so a gap has to be closed before the count is right again.
 */
#include "database/cities.h"

#include "database/universe.h"
#include "platform/error_log.h"

#include <cstring>

namespace {

// In the order of CITY_VALUE: city population 1000000, region 2500000, new population 20000,
// income 25000, altitude 0, longitude 114.000, latitude 42.000, time zone 3. The last two have no
// name in the enum.
constexpr int32_t DEFAULT_CITY_VALUES[CITY_VALUES] = {1000000, 2500000, 20000, 25000, 0,
                                                      114000,  42000,   3,     0,     0};

bool City_In_Range(int city, const char* op) {
    if (city >= 0 && city < NUM_CITIES) return true;
    Log_Error("Invalid city in %s(%d)", op, city);
    return false;
}

// Does no range check, so callers test the number or loop within NUM_CITIES first.
CITY_RECORD& City(int city) {
    return Universe().cities[city];
}
bool City_Is_Empty(int city) {
    return City(city).szName[0] == 0;
}

// Valid_Team comes first so that the block of a missing team is not consulted.
bool Plays_In(int nTeam, int city) {
    return Valid_Team(nTeam) && Team_Block(nTeam).values[TEAM_CITY] == city;
}

// Refuses ".." anywhere, so a name such as "a..b" is turned down too.
bool Safe_Photo_Name(const char* src) {
    return std::strchr(src, '/') == nullptr && std::strchr(src, '\\') == nullptr &&
           std::strstr(src, "..") == nullptr;
}

} // namespace

void Get_City_Name(int city, char* dst) {
    if (!City_In_Range(city, "Get_City_Name")) {
        dst[0] = 0;
        return;
    }
    Read_Fixed_String(dst, City(city).szName, CITY_NAME_SIZE - 1);
}

void Get_City_Photo(int city, char* dst) {
    if (!City_In_Range(city, "Get_City_Photo")) {
        dst[0] = 0;
        return;
    }
    Read_Fixed_String(dst, City(city).szPhoto, CITY_PHOTO_SIZE - 1);
}

int32_t Get_City_Value(int city, int index) {
    if (!City_In_Range(city, "Get_City_Value")) return 0;
    if (index < 0 || index >= CITY_VALUES) {
        Log_Error("Invalid index in Get_City_Value(%d)", index);
        return 0;
    }
    return City(city).values[index];
}

void Set_City_Name(int city, const char* src) {
    if (City_In_Range(city, "Set_City_Name")) Copy_Fixed_String(City(city).szName, CITY_NAME_SIZE, src);
}

void Set_City_Photo(int city, const char* src) {
    if (!City_In_Range(city, "Set_City_Photo")) return;
    if (!Safe_Photo_Name(src)) {
        Log_Error("Invalid photo name in Set_City_Photo(%d)", city);
        return;
    }
    Copy_Fixed_String(City(city).szPhoto, CITY_PHOTO_SIZE, src);
}

void Set_City_Value(int city, int index, int32_t value) {
    if (!City_In_Range(city, "Set_City_Value")) return;
    if (index < 0 || index >= CITY_VALUES) {
        Log_Error("Invalid index in Set_City_Value(%d)", index);
        return;
    }
    City(city).values[index] = value;
}

// The count is also the number of the first free record, which Add_City relies on.
int Count_Cities() {
    int n = 0;
    while (n < NUM_CITIES && !City_Is_Empty(n)) ++n;
    return n;
}

int Count_Teams_In_City(int city) {
    int n = 0;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (Plays_In(t, city)) ++n;
    }
    return n;
}

void Reset_City_Values(int city) {
    if (City_In_Range(city, "Reset_City_Values"))
        std::memcpy(City(city).values, DEFAULT_CITY_VALUES, sizeof DEFAULT_CITY_VALUES);
}

int Add_City() {
    int city = Count_Cities();
    if (city >= NUM_CITIES) return -1;
    Set_City_Name(city, "New City");
    Set_City_Photo(city, "Default");
    Reset_City_Values(city);
    Set_Setting(SETTING_SELECTED_CITY, city);
    return city;
}

void Delete_City() {
    int city = Get_Setting(SETTING_SELECTED_CITY);
    if (city < 0 || city >= Count_Cities()) {
        Log_Error("Invalid selected city in Delete_City(%d)", city);
        return;
    }
    bool moved[LEAGUE_TEAMS] = {};
    // Noted before compaction, because the swaps renumber these teams along with the emptied
    // record and their old number soon means another city.
    for (int t = 0; t < LEAGUE_TEAMS; ++t) moved[t] = Plays_In(t, city);
    std::memset(&City(city), 0, sizeof(CITY_RECORD));
    Compact_Cities();
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!moved[t]) continue;
        Team_Block(t).values[TEAM_CITY] = 0;
        Log_Warning("Team %d was in deleted city %d and is now in city 0", t, city);
    }
    // The selection stays on the record that now holds the next city.
    int count = Count_Cities();
    // Compaction carried the selection away with the emptied record, so it is set again. Deleting
    // city 4 of 5 leaves a count of 4 and selects 3; deleting city 1 keeps 1.
    Set_Setting(SETTING_SELECTED_CITY, (city >= count && city > 0) ? city - 1 : city);
}

void Swap_Cities(int a, int b) {
    if (!City_In_Range(a, "Swap_Cities") || !City_In_Range(b, "Swap_Cities") || a == b) return;
    CITY_RECORD t = City(a);
    City(a) = City(b);
    City(b) = t;
    for (int team = 0; team < LEAGUE_TEAMS; ++team) {
        if (!Valid_Team(team)) continue;
        int32_t& c = Team_Block(team).values[TEAM_CITY];
        // One chain, not two separate tests: a team just moved from a to b would otherwise be
        // moved straight back.
        if (c == a) {
            c = b;
        } else if (c == b) {
            c = a;
        }
    }
    int32_t selected = Get_Setting(SETTING_SELECTED_CITY);
    if (selected == a) {
        Set_Setting(SETTING_SELECTED_CITY, b);
    } else if (selected == b) {
        Set_Setting(SETTING_SELECTED_CITY, a);
    }
}

// Within a pass an empty record is swapped upwards step by step, while the occupied ones slide
// down and keep their order. Adjacent gaps close by one place a pass, hence the repeated passes.
void Compact_Cities() {
    for (int pass = 0; pass < NUM_CITIES; ++pass) {
        for (int i = 0; i + 1 < NUM_CITIES; ++i) {
            if (City_Is_Empty(i)) Swap_Cities(i, i + 1);
        }
    }
}

// A bubble sort by byte value, so capitals come before small letters. Equal names are not swapped
// and keep their order.
void Sort_Cities() {
    int n = Count_Cities();
    for (int pass = 0; pass < n; ++pass) {
        for (int i = 0; i + 1 < n; ++i) {
            if (std::strncmp(City(i).szName, City(i + 1).szName, CITY_NAME_SIZE) > 0) Swap_Cities(i, i + 1);
        }
    }
}
