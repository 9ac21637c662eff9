/*
 * Turns a freshly loaded league into a new game, and keeps one running game aside so that it can
 * be brought back. Reload_League_For_New_Game loads the database and hands its teams to the
 * computer; Start_New_Game then stores the fixed values and the user's choices, applies the chosen
 * options and starts the first season. Creating random players and starting the season go through
 * g_Steps, which Install_New_Game_Steps must fill beforehand, as a null step is skipped. The game
 * counts as in play only once all of this is done.
 */
#include "game/new_game.h"

#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "finance/finance.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "lifecycle/development.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/name_files.h"
#include "managers/depth_charts.h"
#include "platform/platform.h"
#include "platform/progress_window.h"

#include <cstring>
#include <string>
#include <system_error>
#include <utility>

namespace {

NEW_GAME_STEPS g_Steps;

constexpr int32_t NO_DRAFT_ROUND = 7;
constexpr int SHUFFLE_PASSES = 10;
constexpr int32_t SHUFFLE_STEP = REDISTRIBUTION_PROGRESS / SHUFFLE_PASSES;

// One entry of the tables below. Whether the index names a setting or a league value depends on
// the setter the table is passed to.
struct VALUE {
    int index;
    int32_t value;
};

// The values every new game starts with (settings chosen in the dialog or
// counted are stored beside them).
constexpr VALUE NEW_GAME_SETTINGS[] = {
    {13, 0},  {14, 0},  {19, -1}, {20, 0},  {22, 0},  {23, 0},  {27, 0},
    {30, 0},  {33, 0},  {36, 7},  {40, 3},  {50, 0},  {51, 1},  {52, 1},
    {64, 50}, {65, 50}, {66, 50}, {67, 50}, {68, 50}, {69, 50}, {70, 20000},
};
constexpr VALUE NEW_GAME_LEAGUE_VALUES[] = {
    {LV_GAMES_PER_SEASON, 16},   {LV_SALARY_CAP, 71100000}, {LV_FANTASY_DRAFT_STATE, 0},
    {LV_FANTASY_DRAFT_VALUE, 0}, {LV_SIMULATION_MODE, 0},
};
// The news pages' heading columns.
constexpr VALUE PAGE_DEFAULTS[] = {
    {0, 2}, {1, 0},   {2, 7},   {3, 8},   {4, 5},  {5, 11}, {6, 8},  {7, 13}, {8, 15},
    {9, 2}, {10, 11}, {11, 15}, {12, 24}, {15, 2}, {16, 3}, {17, 4}, {18, 5},
};

// Equalized cities: city i on a grid of 11 by 10 places.
constexpr int32_t GRID_LONGITUDE_STEP = 4000;
constexpr int32_t GRID_LONGITUDE_BASE = 70000;
constexpr int32_t GRID_LATITUDE_STEP = 2000;
constexpr int32_t GRID_LATITUDE_BASE = 25000;
constexpr int32_t EQUAL_QUALITY = 1000;
constexpr int32_t EQUAL_CASH = 15000000;

// During a shuffle VS_DESTINATION_SLOT holds no slot but this mark, meaning that the player has
// reached his drawn team and is left alone by later passes.
constexpr int32_t MOVED = 1;

bool Occupied(int nTeam, int nPlayer) {
    return Get_Vital_Stat(nTeam, nPlayer, VS_ID) != 0;
}

void Store_Choices(const NEW_GAME_CHOICES& choices) {
    const int team = choices.nTeam;
    Set_Team_Stat(team, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_DIFFICULTY, choices.difficulty);
    Set_Setting(SETTING_HOF_LEVEL, choices.difficulty);
    Set_Team_String(choices.nickname.c_str(), team, TS_NICKNAME);
    // The shortened name goes to the team, the game and the permanent file alike, so the three
    // agree. A failed write of the permanent file does not hold up the new game.
    const std::string manager = choices.manager.substr(0, MAX_MANAGER_NAME);
    Set_Team_String(manager.c_str(), team, TS_MANAGER);
    Set_Manager_Name(manager.c_str());
    Set_Fame_Manager_Name(manager.c_str());
    Set_Setting(SETTING_SHOWN_TEAM, team);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, team);
    Set_Setting(SETTING_SHOWN_LEAGUE, Get_Team_League(team) == 1 ? 1 : 0);
}

void Shuffle_Players() {
    Open_Progress("Shuffling Players...", PROGRESS_PERCENT, REDISTRIBUTION_PROGRESS);
    Redistribute_Players();
    Close_Progress();
}

// Every file the play-by-play and the reports of the last game left.
void Clear_Output_Folder() {
    // The error-code overloads keep the file system from throwing: a missing folder just ends the
    // loop. Each removal has its own error code, so a file that cannot be deleted does not stop
    // the others. Subfolders stay.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(Game_Path("Output"), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code removeError;
        if (it->is_regular_file(removeError)) std::filesystem::remove(it->path(), removeError);
    }
}

} // namespace

const char* New_Game_Name_Refusal(const NEW_GAME_CHOICES& choices) {
    auto blank = [](const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; };
    if (blank(choices.nickname)) return "Please give your team a name.";
    if (blank(choices.manager)) return "Please enter your name as the team's general manager.";
    return nullptr;
}

UNIVERSE& Kept_Game() {
    static UNIVERSE s_Game;
    return s_Game;
}

// There is room for one kept game, and a second call replaces the first. Return_To_Kept_Game needs
// this call before it, or it would restore a universe that was never filled.
void Keep_Game_In_Play() {
    std::memcpy(&Kept_Game(), &Live_Universe(), sizeof(UNIVERSE));
}

void Return_To_Kept_Game() {
    Restore_Universe(Kept_Game());
    Set_Game_In_Play(true);
    Continue_Fantasy_Draft();
}

bool Reload_League_For_New_Game(std::array<bool, LEAGUE_TEAMS>* pHumanInFile) {
    return Reload_League_For_New_Game(Database_File(), pHumanInFile);
}

bool Reload_League_For_New_Game(const std::string& database, std::array<bool, LEAGUE_TEAMS>* pHumanInFile) {
    if (!Load_Universe(database)) return false;
    if (pHumanInFile) {
        // Must be noted before the loop below overwrites every team's control.
        for (int t = 0; t < LEAGUE_TEAMS; ++t)
            (*pHumanInFile)[static_cast<std::size_t>(t)] = Is_Human_Team(t);
    }
    Set_Game_In_Play(false);
    Set_Setting(SETTING_SEASON_INDEX, 0);
    Set_Week(0);
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
    const int teams = Count_Teams();
    Set_Setting(SETTING_DRAFT_PICK, teams);
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        // Telling teams from unused numbers by the count alone relies on the load having put the
        // existing teams at the lowest numbers.
        Set_Team_Stat(t, TEAM_CONTROL, t < teams ? CONTROL_COMPUTER : CONTROL_NONE);
    }
    return true;
}

void Redistribute_Players() {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Occupied(t, s)) Set_Vital_Stat(t, s, VS_DESTINATION_SLOT, 0);
        }
    }
    // The value stays 0 throughout the passes and is set back to 1 before the depth charts are
    // ordered; an early return in between would leave it at 0.
    Set_League_Value(LV_LOADED, 0);
    for (int pass = 0; pass < SHUFFLE_PASSES; ++pass) {
        Redistribution_Pass();
        Step_Progress(SHUFFLE_STEP);
    }
    Set_League_Value(LV_LOADED, 1);
    Order_All_Depth_Charts();
}

// Works in two rounds: first every player not yet marked draws a destination, then the moves are
// made. The moves take one slot across all teams before the next slot, so no team's roster is
// emptied in one go while the others are still full. Each pass gives the players still unmarked
// another draw; those left over after the last pass stay where they are.
void Redistribution_Pass() {
    const int teams = Count_Teams();
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Occupied(t, s) || Get_Vital_Stat(t, s, VS_DESTINATION_SLOT) == MOVED) continue;
            const int32_t draw = Random(teams);
            Set_Vital_Stat(t, s, VS_DESTINATION_TEAM, draw >= teams ? FREE_AGENTS : draw);
        }
    }
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            if (!Occupied(t, s) || Get_Vital_Stat(t, s, VS_DESTINATION_SLOT) == MOVED) continue;
            const int destination = Get_Vital_Stat(t, s, VS_DESTINATION_TEAM);
            if (destination == t) {
                Set_Vital_Stat(t, s, VS_DESTINATION_SLOT, MOVED);
                continue;
            }
            // The ID is read before the move, because afterwards this slot need not hold the same
            // player. It is then used to find where he landed, and that record gets the mark.
            const int32_t id = Get_Vital_Stat(t, s, VS_ID);
            Move_Player_To_Team(destination, t, s);
            int8_t where[2];
            // A player whose destination was full stays and draws again next pass.
            if (Find_Player_ID(where, id) && where[0] == destination)
                Set_Vital_Stat(where[0], where[1], VS_DESTINATION_SLOT, MOVED);
        }
    }
}

void Equalize_Cities(bool bShufflePlayers) {
    for (int city = 0; city < Count_Cities(); ++city) {
        Reset_City_Values(city);
        // Set after the reset, which could otherwise undo it. City 12 gets longitude 1 * 4000 +
        // 70000 = 74000 and latitude 2 * 2000 + 25000 = 29000. As 11 and 10 share no factor, the
        // places repeat only from city 110 on.
        Set_City_Value(city, CV_LONGITUDE, (city % 11) * GRID_LONGITUDE_STEP + GRID_LONGITUDE_BASE);
        Set_City_Value(city, CV_LATITUDE, (city % 10) * GRID_LATITUDE_STEP + GRID_LATITUDE_BASE);
    }
    if (!bShufflePlayers) return;
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t)) continue;
        Set_Team_Financial_Stat(t, FS_LOYALTY, EQUAL_QUALITY);
        Set_Team_Financial_Stat(t, FS_SCOUTING_QUALITY, EQUAL_QUALITY);
        Set_Team_Financial_Stat(t, FS_MEDICAL_QUALITY, EQUAL_QUALITY);
        Set_Team_Financial_Stat(t, FS_CASH, EQUAL_CASH);
    }
}

void Start_New_Game(const NEW_GAME_CHOICES& choices) {
    // Comes before the choices and options because it resets values they may set, such as
    // LV_SIMULATION_MODE, which goes to 0 here and to 1 below when chosen.
    Set_New_Game_Values();
    Store_Choices(choices);
    Platform().Drain_Messages();

    // New players are created before the shuffle so that they are the ones dealt out to the teams.
    if (choices.bRandomPlayers && g_Steps.pCreate_Random_Players) g_Steps.pCreate_Random_Players();
    if (choices.bShufflePlayers) Shuffle_Players();
    if (choices.bEqualizeCities) Equalize_Cities(choices.bShufflePlayers);
    if (choices.bSimulationMode) {
        Set_League_Value(LV_SIMULATION_MODE, 1);
    } else {
        Apply_Random_Development();
    }
    const bool bAnyOption = choices.bShufflePlayers || choices.bRandomPlayers || choices.bEqualizeCities ||
                            choices.bSimulationMode || choices.bFantasyDraft;
    // One option is enough to store 0, and Retire later passes this setting on as the mark of a
    // rating earned without help. The fantasy draft counts here too, though nothing else in this
    // function acts on it.
    Set_Setting(SETTING_RATING_WARNING, bAnyOption ? 0 : 1);

    Set_News_Page_Defaults();
    Set_Setting(SETTING_NEWS_PAGE, PAGE_STANDINGS);

    Clear_Output_Folder();
    Initialize_Finances();
    if (g_Steps.pStart_First_Season) g_Steps.pStart_First_Season();

    Set_Game_In_Play(true);
}

void Set_New_Game_Values() {
    for (const VALUE& v : NEW_GAME_SETTINGS) Set_Setting(v.index, v.value);
    for (const VALUE& v : NEW_GAME_LEAGUE_VALUES) Set_League_Value(v.index, v.value);
    // Needs the league to be loaded already, since the pick is set to its number of teams.
    Set_Setting(SETTING_DRAFT_PICK, Count_Teams());
    Count_Name_Lines();
}

void Set_News_Page_Defaults() {
    // Settings 13 and 14 are not in this table; NEW_GAME_SETTINGS puts them at 0.
    for (const VALUE& v : PAGE_DEFAULTS) Set_Setting(v.index, v.value);
}

void Install_New_Game_Steps(const NEW_GAME_STEPS& steps) {
    // Replaces both steps at once, so a caller that leaves one null switches that step off.
    g_Steps = steps;
}

bool Random_Players_Available() {
    return g_Steps.pCreate_Random_Players != nullptr;
}
