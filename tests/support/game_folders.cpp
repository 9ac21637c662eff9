/*
 * Gives each test its own pair of folders and puts the earlier ones back afterwards, and fills the
 * block in memory with a league of eight teams. Building the league touches memory only; writing
 * it is a separate step that goes to whichever data folder is set at that moment, so the fixture's
 * SetUp has to come first.
 */
#include "game_folders.h"

#include "database/cities.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "test_league.h"
#include "test_support.h"

#include <atomic>

namespace {

struct TEAM {
    const char* city;
    const char* nickname;
    int division;
};
// Divisions 0 and 1 belong to the first league, 4 and 5 to the second; 2 and 3 have no team and
// get empty names below.
constexpr TEAM TEAMS[] = {
    {"Albany", "Anchors", 0}, {"Boston", "Bears", 0},   {"Chicago", "Comets", 1}, {"Denver", "Dragons", 1},
    {"El Paso", "Eagles", 4}, {"Fresno", "Falcons", 4}, {"Gary", "Giants", 5},    {"Houston", "Hawks", 5},
};
// Two starters of each position: templates enough for new players.
constexpr int PLAYERS_PER_TEST_TEAM = 2 * NUM_POSITIONS;

} // namespace

void Game_Folders_Test::SetUp() {
    static std::atomic<int> s_Count{0};
    // Worked out before the game folder is switched, as it lies below the current one; the counter
    // keeps cases apart, so the first gets case-1/game and case-1/data.
    const std::filesystem::path base = Game_Folder() / ("case-" + std::to_string(++s_Count));
    m_SavedGame = Game_Folder();
    m_SavedData = Data_Folder();
    m_GameFolder = base / "game";
    m_DataFolder = base / "data";
    std::filesystem::create_directories(m_GameFolder);
    std::filesystem::create_directories(m_DataFolder);
    Set_Game_Folder(m_GameFolder);
    Set_Data_Folder(m_DataFolder);
    Set_Preferences_File(m_GameFolder / "preferences.txt");
    Test_Platform().Clear();
}

void Game_Folders_Test::TearDown() {
    Test_Platform().Clear();
    Set_Game_Folder(m_SavedGame);
    Set_Data_Folder(m_SavedData);
    Set_Preferences_File(m_SavedGame / "preferences.txt");
    std::error_code ec;
    // The parent is the case folder, so one call removes both folders; with the error code a
    // failed removal does not throw.
    std::filesystem::remove_all(m_GameFolder.parent_path(), ec);
}

void Build_Database_League() {
    Start_Test_League();
    Set_League_Name(0, "Northern");
    Set_League_Name(1, "Southern");
    const char* DIVISIONS[] = {"East", "West", "", "", "Coast", "Plains"};
    for (int d = 0; d < 6; ++d) Set_Division_Name(d, DIVISIONS[d]);
    Set_League_Value(LV_BASE_YEAR, 2002);
    int32_t id = 1;
    for (int t = 0; t < static_cast<int>(std::size(TEAMS)); ++t) {
        Make_Team(t, TEAMS[t].city, TEAMS[t].nickname, TEAMS[t].division);
        const int city = Add_City();
        Set_City_Name(city, TEAMS[t].city);
        Set_City_Value(city, CV_REGION_POPULATION, 1000000 + 250000 * t);
        Set_City_Value(city, CV_PER_CAPITA_INCOME, 25000);
        Set_Team_Stat(t, TEAM_CITY, city);
        Set_Stadium_Value(t, SV_CAPACITY, 65000);
        for (int s = 0; s < PLAYERS_PER_TEST_TEAM; ++s) {
            // IDs run on across teams from 1, and slots s and s + NUM_POSITIONS share a position,
            // which gives two players at each.
            Make_Player(t, s, id++, s % NUM_POSITIONS);
            Player_Record(t, s).season[PREDICTED][1] = 16; // games started
        }
    }
    for (int t = static_cast<int>(std::size(TEAMS)); t < LEAGUE_TEAMS; ++t)
        Team_Block(t).values[TEAM_CONTROL] = CONTROL_NONE;
}

void Write_Database() {
    // A failed assertion leaves only this function, so the calling test runs on unless it checks
    // for the failure itself.
    ASSERT_EQ(Save_Universe_At_Level((std::filesystem::path(Data_Folder()) / DATABASE_FILE).string(), 1),
              SAVE_OK);
}
