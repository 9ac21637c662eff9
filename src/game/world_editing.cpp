/*
 * Turns what the commissioner typed or chose into stored stadium and city values, and stored
 * values back into text. List choices are checked against their ranges, so an absent choice leaves
 * the old value, while degrees that cannot be read become 0. The values live in the team and city
 * tables; no state is kept here. Renaming and erasing a city can stop short of the change, and
 * their result tells the caller whether it was made.
 */
#include "game/world_editing.h"

#include "base/arithmetic.h"
#include "base/text_format.h"
#include "database/cities.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "platform/messages.h"

#include <string>

namespace {

constexpr const char* SEATING_LEVEL_NAMES[SEATING_LEVELS] = {"Poor", "Fair", "Average", "Good", "Excellent"};
constexpr const char* STRUCTURE_NAMES[STADIUM_STRUCTURES] = {"Open", "Domed", "Convertible"};
constexpr const char* SURFACE_NAMES[STADIUM_SURFACES] = {"Natural Grass", "Artificial Turf"};
// In the order of STADIUM_ENTRY's seating array, since Store_Stadium_Entry walks both with one
// index.
constexpr int SEATING_VALUES[3] = {SV_CONVENIENCE, SV_COMFORT, SV_SIGHT_LINES};

// Degrees are kept in thousandths.
constexpr int32_t DEGREE = 1000;
constexpr int DEGREE_DECIMALS = 3;

bool Shown_In_Degrees(int index) {
    return index == CV_LONGITUDE || index == CV_LATITUDE;
}

// An index outside the list, such as -1 for no choice, gives an empty text instead of reading past
// the table.
const char* Name_In(const char* const* names, int count, int i) {
    return i >= 0 && i < count ? names[i] : "";
}

bool Is_Blank(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}

} // namespace

const char* Seating_Level_Name(int level) {
    return Name_In(SEATING_LEVEL_NAMES, SEATING_LEVELS, level);
}

int32_t Seating_Level(int32_t value) {
    return Scale_Index_100(value);
}

// A quality at level 2 keeps its exact value when 2 comes back; choosing 4 instead stores 800 +
// 400 = 1200.
int32_t Edited_Seating_Value(int32_t value, int level) {
    return Seating_Level(value) == level ? value : Scale_Value_100(level);
}

const char* Stadium_Structure_Name(int structure) {
    return Name_In(STRUCTURE_NAMES, STADIUM_STRUCTURES, structure);
}

const char* Stadium_Surface_Name(int surface) {
    return Name_In(SURFACE_NAMES, STADIUM_SURFACES, surface);
}

void Store_Stadium_Entry(int nTeam, const STADIUM_ENTRY& entry) {
    // A string_view need not end in a zero byte, so a terminated copy is made for the call.
    Set_Team_String(std::string(entry.name).c_str(), nTeam, TS_STADIUM);
    if (entry.structure >= 0 && entry.structure < STADIUM_STRUCTURES)
        Set_Stadium_Value(nTeam, SV_STRUCTURE, entry.structure);
    if (entry.surface >= 0 && entry.surface < STADIUM_SURFACES)
        Set_Stadium_Value(nTeam, SV_SURFACE, entry.surface);
    // A negative number is stored as 0.
    Set_Stadium_Value(nTeam, SV_CAPACITY, Max(0, Typed_Whole_Number(entry.capacity)));
    for (int i = 0; i < 3; ++i) {
        const int level = entry.seating[i];
        if (level < 0 || level >= SEATING_LEVELS) continue;
        Set_Stadium_Value(nTeam, SEATING_VALUES[i],
                          Edited_Seating_Value(Get_Stadium_Value(nTeam, SEATING_VALUES[i]), level));
    }
}

void City_Field_Text(int city, int index, char* dst, std::size_t capacity) {
    const int32_t value = Get_City_Value(city, index);
    if (Shown_In_Degrees(index)) {
        Format_Fixed(value, DEGREE, DEGREE_DECIMALS, dst, capacity);
    } else {
        Write_Text(dst, capacity, "%d", value);
    }
}

void Store_City_Field(int city, int index, std::string_view text) {
    if (!Shown_In_Degrees(index)) {
        Set_City_Value(city, index, Typed_Whole_Number(text));
        return;
    }
    int32_t value = 0;
    // Discards whatever a failed parse may have left in value.
    if (!Parse_Fixed(text, DEGREE, &value)) value = 0;
    Set_City_Value(city, index, value);
}

bool Erase_Selected_City() {
    const int city = Get_Setting(SETTING_SELECTED_CITY);
    if (city < 0 || city >= Count_Cities()) return false;
    const int teams = Count_Teams_In_City(city);
    if (teams > 0) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        char first[CITY_NAME_SIZE];
        // Names the city that will be first afterwards: when city 0 goes, city 1 moves up into its
        // place. If that name is empty, the question falls back to "the first city".
        Get_City_Name(city == 0 ? 1 : 0, first);
        if (Ask_Question("Erase City", MB_OK_CANCEL, "%d %s in %s. Erasing the city moves %s to %s.", teams,
                         teams == 1 ? "team plays" : "teams play", name, teams == 1 ? "it" : "them",
                         first[0] != 0 ? first : "the first city") != ID_OK)
            return false;
    }
    Delete_City();
    return true;
}

bool Rename_City(int city, std::string_view name) {
    if (Is_Blank(name)) {
        Show_Message("Can't Erase Name",
                     "All cities must have a name. If you wish to erase a city, return to the "
                     "City Editor and hit the 'Erase City' button.");
        return false;
    }
    // One byte of CITY_NAME_SIZE is left for the terminating zero.
    Set_City_Name(city, std::string(name.substr(0, CITY_NAME_SIZE - 1)).c_str());
    return true;
}
