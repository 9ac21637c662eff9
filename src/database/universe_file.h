// The database and saved-game file: a short header, then the universe block in
// 100 compressed chunks. Files of the older formats (imploded chunks, and the
// smaller block of the first versions) are read and brought up to date.
#pragma once

#include "database/universe.h"
#include "platform/atomic_file.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr int FILE_FORMAT_VERSION = 2198;
inline constexpr char FILE_MAGIC[] = "FOOTBALLBRIXO";
inline constexpr std::size_t FILE_MAGIC_LENGTH = 13;
inline constexpr std::size_t SHORT_HEADER_SIZE = 17; // magic and four version digits
inline constexpr std::size_t FILE_HEADER_SIZE = 25;
inline constexpr char DATABASE_FILE[] = "Universe.dat";
inline constexpr char AUTO_SAVE_FILE[] = "[Auto Save].brx";
inline constexpr int SAVE_LEVEL = 6;
inline constexpr int AUTO_SAVE_LEVEL = 1;

// SAVE_READ_ONLY: the file exists and is read-only; the user has been told.
enum SAVE_RESULT : int { SAVE_OK = 0, SAVE_CANNOT_CREATE = 1, SAVE_CANNOT_WRITE = 2, SAVE_READ_ONLY = 3 };

// Writes the block to fileName (a relative name is under the game folder) and
// returns a SAVE_RESULT. The previous file of that name is replaced only once
// the new one is complete on disk; on any failure it is left as it was. A
// name that is a symbolic link replaces the file the link leads to.
// pCloseDialog, when given, is called as soon as the file has been opened.
// The auto-save file is written at level 1 without a progress window.
int Save_Universe(const std::string& fileName, void (*pCloseDialog)() = nullptr);
// The same at a chosen zlib level 1..9, without a progress window (tools).
int Save_Universe_At_Level(const std::string& fileName, int level);

// Loads a file into the live block: decodes and migrates it in a scratch
// block, copies it over the live block only when all went well, then runs the
// after-load steps. On failure the user is told and the live block is untouched.
bool Load_Universe(const std::string& fileName);
// Makes a copy of a block kept in memory the live block again, with the
// after-load steps a block in order needs (team count, player index, menus).
void Restore_Universe(const UNIVERSE& block);
// Reads, decodes and migrates a file into block. On failure (the user has been
// told when the file could not be opened or is not a universe file) block is
// left undefined.
bool Read_Universe_File(const std::string& fileName, UNIVERSE& block);
// The same without a progress window, for a look at a saved game (the
// resume screen's description); false without a message for a file that
// cannot be opened or does not begin as a universe file.
bool Peek_Universe_File(const std::string& fileName, UNIVERSE& block);
// The same from the file's bytes already in memory; fileName names it in messages.
bool Read_Universe_Data(const uint8_t* data, std::size_t size, const std::string& fileName, UNIVERSE& block);
// Whether a universe has been loaded successfully (cleared when a load starts).
bool Get_Load_State();
// Whether a save or load is under way. Both let window messages through
// between their steps; work posted to the window waits while this is true.
bool Universe_File_Busy();

// The kind letter of the header for setting 51: 'U' a database, 'C' a game in
// progress, any other value as that byte.
char Database_Kind_Letter(int32_t kind);
// The oldest format version the loader reads.
inline constexpr int FIRST_FILE_VERSION = 1000;
inline constexpr int UNKNOWN_VERSION = 0;
// The format version a header gives (the fourth digit counts only above
// 2170), UNKNOWN_VERSION when its four characters are not digits or give a
// version before FIRST_FILE_VERSION or after FILE_FORMAT_VERSION.
int File_Version(const uint8_t (&header)[SHORT_HEADER_SIZE]);
// The version and kind letter of a file (kind 0 for formats without one);
// false when the file cannot be read or is not a universe file of a known version.
bool Read_File_Header(const std::string& fileName, int* pVersion, char* pKind);

// After-load steps owned by later parts of the program, each installed by its
// owner (null: not installed): the league structure sorts the teams by city
// and nickname; the fantasy draft reads its working state back while a draft
// is in progress (given the name of the file loaded); the main window
// switches its fantasy-draft menu items.
void Set_Team_Sort_Step(void (*pStep)());
void Set_Fantasy_Draft_Load_Step(void (*pStep)(const std::string& fileName));
void Set_Menu_Update_Step(void (*pStep)());
// While a fantasy draft is in progress, a save has the draft write its
// working state for the file saved into draft (which the step opens beside
// it) once the game's own file is complete, and false makes the save fail;
// the save replaces the draft's old file right after the game's.
void Set_Fantasy_Draft_Save_Step(bool (*pStep)(const std::string& fileName, Atomic_File_Writer& draft));

// The league database: the user's own "Universe.dat" in the game folder
// (written when he edits the team names), else the installed one.
std::string Database_File();
