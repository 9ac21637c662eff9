// The permanent file "BrxFame.dat" in the game folder: the Brixo Hall Of Fame
// of the four difficulty levels and a few program values that outlive every
// game (the update-check time, the introduction-video switch, the last general
// manager's name, the main window's rectangle). It is read and written whole.
#pragma once

#include "platform/draw_context.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

inline constexpr char FAME_FILE_NAME[] = "BrxFame.dat";
inline constexpr int FAME_LEVELS = 4;
inline constexpr int FAME_ENTRIES = 10;
inline constexpr int FAME_VALUES = 100;
inline constexpr std::size_t FAME_TEXT_SIZE = 256;

// Program values with a meaning.
enum FAME_VALUE : int {
    FAME_UPDATE_CHECK_TIME = 0, // the last update check, in units of 64 seconds since 1970
    FAME_NO_INTRO_VIDEO = 53,   // nonzero: the introduction video is not played
    FAME_UPDATE_CHECKS = 90,    // UPDATE_CHECKS_OFF: no automatic update checks
};
inline constexpr int32_t UPDATE_CHECKS_OFF = 117;

enum FAME_STATUS : int32_t { FAME_WITH_HELP = 0, FAME_EARNED = 1, FAME_DEFAULT = 2 };

struct FAME_ENTRY {
    char szName[FAME_TEXT_SIZE];
    char szCity[FAME_TEXT_SIZE];
    int32_t firstYear;
    int32_t lastYear;
    int32_t wins;
    int32_t losses;
    int32_t ties;
    int32_t playoffWins;
    int32_t playoffLosses;
    int32_t rating; // tenths of a point
    int32_t status; // FAME_STATUS
    int32_t bonus;
};
static_assert(sizeof(FAME_ENTRY) == 552);
static_assert(offsetof(FAME_ENTRY, firstYear) == 512);
static_assert(offsetof(FAME_ENTRY, bonus) == 548);

struct FAME_FILE {
    FAME_ENTRY lists[FAME_LEVELS][FAME_ENTRIES];
    int32_t values[FAME_VALUES];
    char szManagerName[FAME_TEXT_SIZE];
    int32_t windowRect[4]; // left, top, right, bottom; all 0: maximised
};
inline constexpr std::size_t FAME_FILE_SIZE = 22752;
static_assert(sizeof(FAME_FILE) == FAME_FILE_SIZE);
static_assert(offsetof(FAME_FILE, values) == 22080);
static_assert(offsetof(FAME_FILE, szManagerName) == 22480);
static_assert(offsetof(FAME_FILE, windowRect) == 22736);

std::filesystem::path Fame_File_Path();

// The default content: every level holds the same ten entries of status 2,
// the values and the rectangle are 0, the name is "My Name".
void Default_Fame_Content(FAME_FILE& file);
// Logs "Rebuilding permanent file." and writes the default content.
bool Build_Default_Fame_File();
// 1 when the file did not exist (logged as information: the first start) or
// was empty (rebuilt as above) and was written with the default content.
int Create_Fame_File_If_Missing();

// Reads the whole file into a zeroed buffer; a shorter file leaves the rest
// 0, and every text comes back NUL-terminated. False (after "Couldn't open
// '%s'." or "Couldn't read '%s'.") when it cannot be read.
bool Read_Fame_File(FAME_FILE& file);
// Reads the file to change and write it back: the default content when there
// is no file yet; false when a file exists but cannot be read, which must
// then not be overwritten.
bool Read_Fame_File_For_Change(FAME_FILE& file);
// Replaces the file through a temporary file and a rename; false (after
// "Couldn't read '%s' for writing.") with the old file left as it was.
bool Write_Fame_File(const FAME_FILE& file);

// Program value i (0..99); 0 when the file cannot be read.
int32_t Get_Fame_Value(int i);
// Rewrites the file with value i changed. A missing file starts from the
// default content; a file that exists but cannot be read is never written.
bool Set_Fame_Value(int i, int32_t v);

// The general manager's name last entered in a new game (dst holds
// FAME_TEXT_SIZE bytes; "" when the file cannot be read).
void Get_Fame_Manager_Name(char* dst);
bool Set_Fame_Manager_Name(const char* name);

// The main window's stored rectangle; none (open maximised) when it is all 0,
// cannot be read, or is no plausible window: empty or inverted, right or
// bottom not above 0, or a side beyond +-MAX_WINDOW_EXTENT. (Whether it lies
// on a screen is the back end's to tell.)
inline constexpr int32_t MAX_WINDOW_EXTENT = 32768;
std::optional<Rect> Get_Fame_Window_Rect();
// Stores a rectangle; (0, 0, 0, 0) means maximised.
bool Set_Fame_Window_Rect(const Rect& rect);
