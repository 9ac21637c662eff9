/*
 * Lists, writes and describes the saved games in the game folder. A game's name is both the stem
 * of its file and a field of the league in memory, and saving under a new name changes the two
 * together. Valid_Save_Name checks a name before a saved game's path is built from it, for the
 * automatic save as well. Each write goes through Save_Universe, whose result code decides what
 * the user is told.
 */
#include "game/saved_games.h"

#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe_file.h"
#include "game/game_state.h"
#include "lifecycle/fantasy_draft.h"
#include "platform/messages.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace {

constexpr char AUTO_SAVE_NAME[] = "[Auto Save]";

// The extension is lowered before the comparison, so LEAGUE.BRX is found too. SAVED_GAME_EXTENSION
// itself must therefore stay in lower case.
bool Has_Saved_Game_Extension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == SAVED_GAME_EXTENSION;
}

int64_t Modified_Seconds(const std::filesystem::directory_entry& entry) {
    std::error_code ec;
    const auto time = entry.last_write_time(ec);
    // A file whose time can't be read stays in the list and counts as very old.
    if (ec) return 0;
    // The epoch of the file clock depends on the platform, so the time is converted to the system
    // clock, which counts from 1970.
    const auto system = std::filesystem::file_time_type::clock::to_sys(time);
    return std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
}

bool Less_Ignoring_Case(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool Valid_Save_Name(std::string_view name) {
    if (name.empty() || name.size() > MAX_SAVE_NAME || name.front() == '.') return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // As a signed char, a byte from 0x80 up would be negative and pass for a control
        // character, and names with accented letters would be refused.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7F;
    });
}

std::vector<SAVED_GAME_FILE> Find_Saved_Games() {
    std::vector<SAVED_GAME_FILE> games;
    std::error_code ec;
    // With the error code versions nothing is thrown for a folder that can't be read: the list is
    // then empty, or holds the games found before the error.
    for (std::filesystem::directory_iterator it(Game_Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        // An error here also sets ec, but the increment sets it anew, so one unreadable entry is
        // passed over without ending the scan.
        if (!it->is_regular_file(ec) || !Has_Saved_Game_Extension(it->path())) continue;
        games.push_back({it->path().stem().string(), Modified_Seconds(*it)});
    }
    std::sort(games.begin(), games.end(), [](const SAVED_GAME_FILE& a, const SAVED_GAME_FILE& b) {
        return Less_Ignoring_Case(a.name, b.name);
    });
    return games;
}

// The result is an index into the list passed in, so it goes stale when that list is rebuilt or
// sorted again.
int Latest_Saved_Game(const std::vector<SAVED_GAME_FILE>& games) {
    int latest = -1;
    for (int i = 0; i < static_cast<int>(games.size()); ++i) {
        if (games[i].name == AUTO_SAVE_NAME) continue;
        if (latest < 0 || games[i].modified > games[latest].modified) latest = i;
    }
    return latest;
}

int Save_Game_As(const std::string& name) {
    if (!Valid_Save_Name(name)) {
        Show_Message("Save Game",
                     "A saved game's name is a plain file name of at most %d characters: no \"/\" or \"\\\", "
                     "no control characters, and not beginning with \".\".",
                     static_cast<int>(MAX_SAVE_NAME));
        return SAVE_CANNOT_CREATE;
    }
    char previous[sizeof Universe().szSavedGameName];
    Get_Saved_Game_Name(previous);
    // The name is part of the league data being written, so it has to be set before the save for
    // the file to carry its own name.
    Set_Saved_Game_Name(name.c_str());
    const int result = Save_Universe(name + SAVED_GAME_EXTENSION);
    if (result != SAVE_OK) Set_Saved_Game_Name(previous);
    return result;
}

void Name_Game_After_File(const std::filesystem::path& file) {
    const std::string name = file.stem().string();
    // A name that isn't valid is passed over without a message and the game keeps the one it has.
    // A file called just ".brx" has the stem ".brx" and is refused for its leading dot.
    if (Valid_Save_Name(name)) Set_Saved_Game_Name(name.c_str());
}

void Auto_Save_Game() {
    char name[sizeof Universe().szSavedGameName];
    Get_Saved_Game_Name(name);
    // An empty or otherwise invalid name is treated like a file that can't be created, so the user
    // gets a message and no file is written under a bare extension.
    const int result = Valid_Save_Name(name) ? Save_Universe(std::string(name) + SAVED_GAME_EXTENSION)
                                             : static_cast<int>(SAVE_CANNOT_CREATE);
    if (result == SAVE_CANNOT_CREATE) {
        Show_Message("File Open Error", "%s was unable to automatically save the game.", PRODUCT_NAME);
    } else if (result == SAVE_CANNOT_WRITE) {
        Show_Message(
            "File Write Error",
            "%s was unable to write the saved game file, probably because of low hard drive space. You "
            "can use the 'Resume' dialog to erase old saved game files.",
            PRODUCT_NAME);
    }
}

bool Save_Own_Database() {
    // The game's own name isn't changed here, so later automatic saves still go to the file of the
    // game.
    const std::string path = Game_Path(DATABASE_FILE).string();
    if (Save_Universe(path) != SAVE_OK) {
        Show_Message("File Write Error",
                     "%s was unable to write your league database \"%s\". The team names were not saved.",
                     PRODUCT_NAME, path.c_str());
        return false;
    }
    Show_Message(
        "League Database",
        "The team names have been saved in your own league database, \"%s\". New games start from it.",
        path.c_str());
    return true;
}

void Describe_Game(char* dst, std::size_t capacity) {
    int teams = 0;
    int humans = 0;
    int human = NO_TEAM;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        ++teams;
        if (Is_Human_Team(t)) {
            ++humans;
            // The first human team is kept as a fallback for an active team setting that names no
            // valid team.
            if (human == NO_TEAM) human = t;
        }
    }
    char difficulty[TEXT_HELPER_SIZE];
    Difficulty_Label(Get_Setting(SETTING_DIFFICULTY), difficulty);
    if (humans > 1) {
        std::snprintf(dst, capacity, "%d teams - %d players (%s)", teams, humans, difficulty);
        return;
    }
    const int active = Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
    // The range is tested before Valid_Team is asked. If neither this nor the loop gives a team,
    // the team's part of the line stays empty.
    if (active >= 0 && active < LEAGUE_TEAMS && Valid_Team(active)) human = active;
    char team[TEXT_HELPER_SIZE] = "";
    if (human != NO_TEAM) Get_Team_Label(human, team);
    char manager[sizeof Universe().szManagerName];
    Get_Manager_Name(manager);
    std::snprintf(dst, capacity, "%s - %s (%s)", team, manager, difficulty);
}
