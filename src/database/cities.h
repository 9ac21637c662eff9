// The table of up to 100 cities: names, photo names and figures. The
// occupied records are contiguous from record 0; teams refer to their city by
// number (team value 3), and every operation that moves records keeps those
// references on the same city.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t CITY_NAME_SIZE = 20;  // at most 19 characters
inline constexpr std::size_t CITY_PHOTO_SIZE = 12; // at most 11 characters

enum CITY_VALUE : int {
    CV_CITY_POPULATION = 0,
    CV_REGION_POPULATION = 1,
    CV_NEW_POPULATION = 2,
    CV_PER_CAPITA_INCOME = 3,
    CV_ALTITUDE = 4,
    CV_LONGITUDE = 5, // x 1000
    CV_LATITUDE = 6,  // x 1000
    CV_TIME_ZONE = 7,
};

// dst holds at least CITY_NAME_SIZE / CITY_PHOTO_SIZE bytes.
void Get_City_Name(int city, char* dst);
void Get_City_Photo(int city, char* dst);
int32_t Get_City_Value(int city, int index);
void Set_City_Name(int city, const char* src);
// Refuses (logged) a name with a path separator or "..": the photo is a file
// name within the pictures folder.
void Set_City_Photo(int city, const char* src);
void Set_City_Value(int city, int index, int32_t value);

int Count_Cities();
// The existing teams that play in the city.
int Count_Teams_In_City(int city);
// The new city's number (also selected in the city editor), -1 when the
// table is full.
int Add_City();
// Empties the city selected in the city editor and closes the gap. Teams of
// that city move to city 0.
void Delete_City();
void Reset_City_Values(int city);
void Swap_Cities(int a, int b);
void Compact_Cities();
void Sort_Cities();
