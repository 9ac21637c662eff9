/*
 * Keeps the preferences as a sorted map in memory, backed by one text file. The first read or
 * change loads the file, and later calls work from the map. A change is checked, put in the map
 * and written out with all the other values. The state is a single global without a lock, so the
 * callers must take turns.
 */
#include "platform/preferences.h"

#include "platform/atomic_file.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>

namespace {

// An unset file means the default path, which is filled in at first use. std::less<> lets the map
// be searched with a string_view without building a string.
struct PREFERENCES {
    std::optional<std::filesystem::path> file;
    bool bLoaded = false;
    std::map<std::string, std::string, std::less<>> values;
};
PREFERENCES g_Preferences;

const std::filesystem::path& File() {
    if (!g_Preferences.file) g_Preferences.file = Default_Preferences_File();
    return *g_Preferences.file;
}

void Load() {
    if (g_Preferences.bLoaded) return;
    // Set before reading, so a missing file counts as loaded and empty and is not tried again.
    g_Preferences.bLoaded = true;
    std::ifstream in(File());
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Splits at the first '=': "a=b=c" gives key "a" and value "b=c". Of two lines with the
        // same key the later wins.
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        g_Preferences.values[line.substr(0, eq)] = line.substr(eq + 1);
    }
}

bool Write_All() {
    const std::filesystem::path& path = File();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string text;
    for (const auto& [key, value] : g_Preferences.values) text += key + '=' + value + '\n';
    Atomic_File_Writer file;
    return file.Open(path) && file.Write(text.data(), text.size()) && file.Commit();
}

bool Has_Line_Break(std::string_view s) {
    return s.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

std::filesystem::path Default_Preferences_File() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return base / "brixo" / "preferences.txt";
}

void Set_Preferences_File(const std::filesystem::path& path) {
    g_Preferences = PREFERENCES{};
    g_Preferences.file = path;
}

std::string Get_Preference(std::string_view key, std::string_view fallback) {
    Load();
    const auto it = g_Preferences.values.find(key);
    return it == g_Preferences.values.end() ? std::string(fallback) : it->second;
}

int32_t Get_Preference_Int(std::string_view key, int32_t fallback) {
    const std::string text = Get_Preference(key);
    int32_t value = 0;
    // The whole text must be a number in range: "-7" is read, while "12x", " 5" and "3000000000"
    // give the fallback.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return (!text.empty() && ec == std::errc{} && end == text.data() + text.size()) ? value : fallback;
}

bool Set_Preference(std::string_view key, std::string_view value) {
    if (key.empty() || key.find('=') != std::string_view::npos || Has_Line_Break(key) ||
        Has_Line_Break(value)) {
        return false;
    }
    Load();
    // A value that is already stored needs no write (start-up sets some at every start).
    const auto it = g_Preferences.values.find(key);
    if (it != g_Preferences.values.end() && it->second == value) return true;
    // Kept so that a failed write can be undone, leaving the map as it was before the call.
    const auto before = g_Preferences.values;
    g_Preferences.values[std::string(key)] = value;
    if (Write_All()) return true;
    g_Preferences.values = before;
    return false;
}

bool Set_Preference_Int(std::string_view key, int32_t value) {
    return Set_Preference(key, std::to_string(value));
}
