// A new game: the league database loaded afresh, the franchise the user runs
// named and human-controlled, the options that reshape the league carried
// out, and the league prepared for its first season.
#pragma once

#include "database/universe.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct NEW_GAME_CHOICES {
    int nTeam = 0;
    std::string nickname;
    std::string manager;
    int32_t difficulty = 0;
    bool bShufflePlayers = false;
    bool bRandomPlayers = false;
    bool bEqualizeCities = false;
    bool bSimulationMode = false;
    bool bFantasyDraft = false;
};
inline constexpr std::size_t MAX_MANAGER_NAME = 63;

// The New Game screen; true when a game was set up ("&Play").
bool New_Game_Dialog();

// The league database in memory again, at the start of a game: season 0,
// week 0, no draft, every league team computer-controlled; pHumanInFile
// receives the teams the file had human-controlled. False when the database
// cannot be loaded.
bool Reload_League_For_New_Game(std::array<bool, LEAGUE_TEAMS>* pHumanInFile = nullptr);
// The same from a database file named by the caller.
bool Reload_League_For_New_Game(const std::string& database,
                                std::array<bool, LEAGUE_TEAMS>* pHumanInFile = nullptr);

// Why the names chosen cannot start a game, nullptr when they can: a team
// without a nickname would be nameless on every page, and the general
// manager is named in the game's description and the hall of fame. A name of
// blanks only counts as none.
const char* New_Game_Name_Refusal(const NEW_GAME_CHOICES& choices);

// The game in play is kept while the New Game screen shows the league
// database in its place, so that a cancelled New Game returns to it as it
// was: the block, the game in play, a fantasy draft going on.
void Keep_Game_In_Play();
void Return_To_Kept_Game();

// "&Play": the choices stored, the options carried out in order, the news
// pages' defaults, the league prepared for its first season; the game is then
// in play (the caller shows it).
void Start_New_Game(const NEW_GAME_CHOICES& choices);

// The settings and league values every new game starts with (season 0,
// week 0, no draft running, games per season, salary cap, the draft pick
// count of the teams, the name lists counted).
void Set_New_Game_Values();
// The heading columns of the news pages as a new game starts them.
void Set_News_Page_Defaults();

// Ten redistribution passes with no new history rows, each advancing the open
// progress window by a tenth of REDISTRIBUTION_PROGRESS, then every league
// team's depth chart: "Shuffle Players", and the first step of "Random
// Players".
inline constexpr int32_t REDISTRIBUTION_PROGRESS = 100;
void Redistribute_Players();
// One redistribution pass of "Shuffle Players": every player not yet moved
// gets a random destination (the free-agent pool when the draw equals the
// number of teams) and is moved there when it has room.
void Redistribution_Pass();
// "Equalize Cities": every city gets a new city's values on a regular grid.
void Equalize_Cities(bool bShufflePlayers);

// Steps owned by later parts of the program, each installed by its owner
// (null: skipped): a league of fictional players ("Random Players"), and the
// start of the first season (schedule, standings, free-agent pool).
struct NEW_GAME_STEPS {
    void (*pCreate_Random_Players)() = nullptr;
    void (*pStart_First_Season)() = nullptr;
};
void Install_New_Game_Steps(const NEW_GAME_STEPS& steps);
// Whether "Random Players" can be offered (its step is installed).
bool Random_Players_Available();
