// The export's files, and the expected seasons the import builds from a
// player's history.
#include "database/player_record.h"
#include "database/universe.h"
#include "game/stats_export.h"
#include "game/stats_files.h"
#include "game/stats_import.h"
#include "platform/platform.h"
#include "test_league.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty list, so the size checks fail before a line is
// indexed.
std::vector<std::string> Lines_Of(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A past season of a player in a new history row.
int32_t Add_Season(int nTeam, int nPlayer, int32_t year, int team) {
    const int32_t row = Open_History_Row(nTeam, nPlayer, false);
    Set_History_Year(row, year);
    Set_History_Team(row, team);
    return row;
}

class StatsExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        // With 2002 as the base year, the seasons 2000 and 2001 used below lie in the past.
        Set_League_Value(LV_BASE_YEAR, 2002);
        Make_Team(0, "Alpha", "Aces", 0, "ALP");
        Make_Team(1, "Beta", "Bears", 4, "BET");
        m_Folder = Game_Folder() / "export";
    }
    void TearDown() override {
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the test.
        std::error_code ec;
        fs::remove_all(m_Folder, ec);
    }
    fs::path m_Folder;
};

TEST_F(StatsExportTest, KeysAreMadeUniqueAndEveryCounterHasOnePlaceForEveryGroup) {
    Make_Player(0, 0, 11, POS_DE);
    Make_Player(0, 1, 12, POS_QB);
    Make_Player(1, 0, 13, POS_K);
    Make_Player(FREE_AGENTS, 0, 14, POS_WR);
    // D100 and d100 count as the same key because case is ignored. The suffix -2 is already taken
    // by the third player, so the second one becomes d100-3.
    Set_Player_Key(0, 0, "D100");
    Set_Player_Key(0, 1, "d100");
    Set_Player_Key(1, 0, "D100-2");
    std::string error;
    ASSERT_TRUE(Export_Stats(m_Folder, error)) << error;
    const std::vector<std::string> players = Lines_Of(m_Folder / "Players.csv");
    ASSERT_EQ(players.size(), 5u);
    std::vector<std::string> keys;
    for (std::size_t i = 1; i < players.size(); ++i) {
        const std::size_t comma = players[i].find(',');
        keys.push_back(players[i].substr(comma + 1, players[i].find(',', comma + 1) - comma - 1));
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"D100", "d100-3", "D100-2", "P-2"}));
    EXPECT_EQ(players[4].substr(0, 3), "FA,");
    EXPECT_EQ(Lines_Of(m_Folder / "Blocking.csv").size(), 1u) << "the header only";

    for (int group = GROUP_SKILL; group <= GROUP_KICKING; ++group) {
        // The set starts empty for each group, so two groups may use the same column but two
        // counters of one group may not.
        std::set<std::pair<int, int>> places;
        for (int stat = 0; stat < SEASON_STATS; ++stat) {
            const STATS_COLUMN place = Export_Column(group, stat);
            // The file number is checked before it is used as an index into STATS_FILES.
            ASSERT_TRUE(Is_Season_File(place.file)) << group << " " << stat;
            // The table has to lead back from the column to the same counter, or an exported value
            // would be read as another statistic.
            ASSERT_EQ(STATS_FILES[place.file].counters[static_cast<std::size_t>(place.column)], stat);
            EXPECT_TRUE(places.insert({place.file, place.column}).second) << group << " " << stat;
        }
    }
}

// Sacks are counted in half sacks, in the league and in defense.csv alike.
TEST_F(StatsExportTest, ASeasonIsWrittenWhereItsStatisticsBelong) {
    Make_Player(0, 0, 11, POS_DE);
    Set_Player_Key(0, 0, "D100");
    const int32_t row = Add_Season(0, 0, 2001, 0);
    // Each value is different so that it can be recognized in its file: 16 games in games.csv, 41
    // and 15 in defense.csv, 3 in passing.csv.
    Set_History_Stat(row, 0, 16);
    Set_History_Stat(row, 2, 41);
    Set_History_Stat(row, 4, 15);
    Set_History_Stat(row, 5, 3); // forced fumbles: passing.csv's yards
    std::string error;
    ASSERT_TRUE(Export_Stats(m_Folder, error)) << error;
    const std::vector<std::string> defense = Lines_Of(m_Folder / "defense.csv");
    ASSERT_EQ(defense.size(), 2u) << "the expected season is all 0: no line";
    EXPECT_EQ(defense[1], "D100,2001,ALP,41,0,15,0,,,0,0,,0");
    const std::vector<std::string> passing = Lines_Of(m_Folder / "passing.csv");
    ASSERT_EQ(passing.size(), 2u);
    EXPECT_EQ(passing[1], "D100,2001,ALP,,,3,,,,,");
    const std::vector<std::string> games = Lines_Of(m_Folder / "games.csv");
    // Unlike defense.csv, games.csv gets a line for the expected season even when it is all 0. Its
    // year is left empty, which marks it as the expected one.
    EXPECT_EQ(games, (std::vector<std::string>{STATS_FILES[STATS_GAMES].header, "D100,2001,ALP,16,0",
                                               "D100,,ALP,0,0"}));
}

// The expected season of a player whose files give none.
TEST_F(StatsExportTest, AnExpectedSeasonIsBuiltFromThePastThreeSeasons) {
    Make_Player(0, 0, 11, POS_RB);
    Make_Player(0, 1, 12, POS_QB);
    Make_Player(0, 2, 13, POS_P);
    for (int s = 0; s < 3; ++s) Set_Vital_Stat(0, s, VS_FORTY, 450);
    // Two full seasons of 200 rushes: a season of 200 rushes.
    Add_Season(0, 0, 2000, 0);
    Add_Season(0, 0, 2001, 0);
    // A reference, so the expected season written by the build is read through it below.
    PLAYER_RECORD& back = Player_Record(0, 0);
    // Each of the two seasons has 16 games, 16 starts and 200 rushes, and the career totals below
    // are their sums, 32, 32 and 400.
    for (int type : {THIS_SEASON, LAST_SEASON}) {
        back.season[type][0] = back.season[type][1] = 16;
        back.season[type][7] = 200;
    }
    back.season[CAREER][0] = back.season[CAREER][1] = 32;
    back.season[CAREER][7] = 400;
    // A punter's longest punt is the best of his seasons, and he starts
    // every game he plays.
    Add_Season(0, 2, 2001, 0);
    PLAYER_RECORD& punter = Player_Record(0, 2);
    // With a single past season, his career equals his last season. His starts stay unset, so the
    // expected starts can only match his games if the build fills them in.
    punter.season[LAST_SEASON][0] = punter.season[CAREER][0] = 16;
    punter.season[LAST_SEASON][2] = punter.season[CAREER][2] = 80;
    punter.season[LAST_SEASON][5] = 61;
    punter.season[CAREER][5] = 61;

    // The build works on the whole league at once, so the three players have to be complete before
    // it runs.
    Build_Predicted_From_History();
    EXPECT_EQ(back.season[PREDICTED][0], 16);
    EXPECT_EQ(back.season[PREDICTED][1], 16);
    EXPECT_EQ(back.season[PREDICTED][7], 200);
    // No season at all: the replacement quarterback's.
    const int32_t replacement[] = {14, 12, 450, 220, 20, 2400, 12, 25, 65, 1, 0, 0, 0, 6};
    // The quarterback has no history row and no season totals, so nothing of his own can enter
    // these 14 values.
    for (int stat = 0; stat < 14; ++stat)
        EXPECT_EQ(Player_Record(0, 1).season[PREDICTED][stat], replacement[stat]);
    // A longest punt is not a sum or an average over games, so 61 has to come through unchanged.
    EXPECT_EQ(punter.season[PREDICTED][5], 61);
    EXPECT_EQ(punter.season[PREDICTED][1], punter.season[PREDICTED][0]);
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_FORTY), 450) << "a time of his own is kept";
}

} // namespace
