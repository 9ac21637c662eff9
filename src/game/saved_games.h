// Saved games: files "<name>.brx" in the game folder, each holding the whole
// league. The question asked before the game in memory is left, the automatic save after the
// off-season and the one-line description of a game.
#pragma once

#include "database/universe.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char SAVED_GAME_EXTENSION[] = ".brx";
inline constexpr std::size_t MAX_SAVE_NAME = 240;

// A saved game's name is one plain file name inside the game folder: not
// empty, at most MAX_SAVE_NAME bytes, no '/', '\\' or control character,
// not beginning with '.'.
bool Valid_Save_Name(std::string_view name);

struct SAVED_GAME_FILE {
    std::string name; // without the extension
    int64_t modified; // seconds since 1970
};
// Every "*.brx" of the game folder, by name (case ignored).
std::vector<SAVED_GAME_FILE> Find_Saved_Games();
// The latest modified game other than "[Auto Save]" (the first of equal
// times), or -1 when there is none.
int Latest_Saved_Game(const std::vector<SAVED_GAME_FILE>& games);

// Writes the game under a name (no extension): the name is checked first
// ("Save Game" message, SAVE_CANNOT_CREATE); the game takes the name and the
// change checksum only once the file is written.
int Save_Game_As(const std::string& name);
// Before the game is written to a file named on the command line: it takes
// the file's name (without folder and extension) when that is a valid name,
// as a game saved by the Save Game screen has the name of its file, so that
// its automatic saves go to a file of its own.
void Name_Game_After_File(const std::filesystem::path& file);
// Called after the off-season: writes the game under its own name.
void Auto_Save_Game();
// Writes the league in memory as the user's own league database,
// "Universe.dat" in the game folder, which later starts and new games read
// instead of the installed one, and tells the user where it went or that it
// could not be written (the user has edited its team names). True when it
// was written.
bool Save_Own_Database();
// "%d teams - %d players (%s)" with several human teams, else "%s - %s (%s)"
// with the human team's name, the manager's name and the difficulty.
void Describe_Game(char* dst, std::size_t capacity);
