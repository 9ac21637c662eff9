// Program preferences that belong to the user rather than to a game (the
// installation record and the like): a small key=value text file in the
// user's configuration folder, read once and rewritten whole through a
// temporary file and a rename on every change, so a crash never leaves half
// a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// $XDG_CONFIG_HOME/brixo/preferences.txt (or ~/.config/brixo/...).
std::filesystem::path Default_Preferences_File();
// Points the preferences at another file (tests) and forgets what was read.
void Set_Preferences_File(const std::filesystem::path& path);

std::string Get_Preference(std::string_view key, std::string_view fallback = "");
int32_t Get_Preference_Int(std::string_view key, int32_t fallback);
// False, and nothing stored, for a key that is empty or holds '=' or a line
// break, a value with a line break, or a file that cannot be written.
bool Set_Preference(std::string_view key, std::string_view value);
bool Set_Preference_Int(std::string_view key, int32_t value);
