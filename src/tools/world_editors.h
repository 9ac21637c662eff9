// The commissioner's editors of the world the teams live in: the Stadium
// Editor (146) for a team's stadium, the City Editor (160, "Edit City") for
// the table of cities and its Rename City dialog (161). Anyone may open them
// and look; only commissioner mode lets the fields be changed and stored.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

extern const DIALOG_ENTRY STADIUM_EDITOR_DIALOG;
extern const DIALOG_ENTRY EDIT_CITY_DIALOG;
extern const DIALOG_ENTRY RENAME_CITY_DIALOG;

// Stadium Editor controls; the team selector is IDC_TEAM_LIST.
enum STADIUM_EDITOR_CONTROL : int32_t {
    IDC_STADIUM_EDIT_NAME = 1400,
    IDC_STADIUM_EDIT_STRUCTURE = 1401,
    IDC_STADIUM_EDIT_SURFACE = 1402,
    IDC_STADIUM_EDIT_CAPACITY = 1403,
    IDC_STADIUM_EDIT_CONVENIENCE = 1404, // the three seating qualities in stadium value order
    IDC_STADIUM_EDIT_COMFORT = 1405,
    IDC_STADIUM_EDIT_SIGHT_LINES = 1406,
};

// City Editor controls.
enum EDIT_CITY_CONTROL : int32_t {
    IDC_CITY_LIST = 1410,
    IDC_CITY_FIELD_FIRST = 1411, // the edits of city values 0..7, in order
    IDC_CITY_EDIT_NAME = 1420,
    IDC_CITY_ADD = 1421,
    IDC_CITY_ERASE = 1422,
};

// The edit of city value i.
constexpr int32_t City_Field_Control(int i) {
    return IDC_CITY_FIELD_FIRST + i;
}

// Rename City control.
inline constexpr int32_t IDC_RENAME_CITY_NAME = 1425;
