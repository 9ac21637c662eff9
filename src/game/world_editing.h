// The commissioner's edits of the world the teams live in: a team's stadium
// and the table of cities. The editors show the values as texts and hand
// back what the user typed; these rules read it and decide what is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// --- Stadiums.

// Seating qualities (stadium values 5..7) are chosen as one of five levels,
// "Poor" .. "Excellent", which stand for 800 + 100 x level.
inline constexpr int SEATING_LEVELS = 5;
const char* Seating_Level_Name(int level);
int32_t Seating_Level(int32_t value);
// The value to store when the user leaves level chosen for a quality stored
// as value: value itself while the level is still its own, so that looking
// at a stadium never moves its quality; otherwise the level's value.
int32_t Edited_Seating_Value(int32_t value, int level);

inline constexpr int STADIUM_STRUCTURES = 3;
inline constexpr int STADIUM_SURFACES = 2;
const char* Stadium_Structure_Name(int structure);
const char* Stadium_Surface_Name(int surface);

// What the Stadium Editor hands back for a team.
struct STADIUM_ENTRY {
    std::string_view name;
    int structure; // the chosen entry, or -1 for none
    int surface;   // likewise
    std::string_view capacity;
    int seating[3]; // the chosen levels of convenience, comfort and sight lines, -1 for none
};
// The capacity field holds at most this many digits.
inline constexpr int32_t CAPACITY_DIGITS = 6;
// Stores the entry into the team's stadium: the name (31 characters), the
// structure and surface chosen, the capacity typed (not a number: 0), each
// quality by Edited_Seating_Value. A list without a choice keeps its value.
void Store_Stadium_Entry(int nTeam, const STADIUM_ENTRY& entry);

// --- Cities.

// The City Editor's fields are city values 0..7 in order.
inline constexpr int CITY_FIELDS = 8;
// Longitude and latitude in thousandths of a degree are shown as degrees
// with three decimals, the sign in front ("-87.650"); the other values as
// whole numbers.
void City_Field_Text(int city, int index, char* dst, std::size_t capacity);
// Stores a typed field into the city: degrees rounded to the nearest
// thousandth, so that a value shown and stored again is unchanged; whole
// numbers beyond 32 bits become the nearest end. Text that is no number
// stores 0.
void Store_City_Field(int city, int index, std::string_view text);

// "&Erase City": the city selected in the editor (setting 43) is emptied and
// the table closed up. When teams play in it the user is asked first
// (OK/Cancel), for its teams then move to the first city. True when it was
// erased.
bool Erase_Selected_City();

// Rename City: an empty (or blank) name is refused with a message, for an
// empty name marks an empty record; otherwise the name is stored, cut to 19
// characters. True when it was stored.
bool Rename_City(int city, std::string_view name);
