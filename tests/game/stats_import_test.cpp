// The statistics import on the fixture folders of tests/fixtures/stats (what
// each holds is in its README).
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_sources.h"
#include "database/league_structure.h"
#include "database/player_lines.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "game/game_state.h"
#include "game/stats_export.h"
#include "game/stats_import.h"
#include "lifecycle/contracts.h"
#include "platform/platform.h"
#include "season/universe_check.h"
#include "test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fixtures are only read. Import works on a copy in the game folder, so a test can overwrite
// or delete files there.
const fs::path FIXTURES = fs::path(BRIXO_FIXTURES) / "stats";

// A place in the league, by team and roster slot. It holds only for the league in memory at the
// time, so a test looks its players up after the import.
struct SLOT {
    int nTeam;
    int nPlayer;
};

// The player of a key in the league in memory.
SLOT Keyed(const char* key) {
    // The bound includes FREE_AGENTS, so the pool is searched after the teams. The comparison
    // respects case, so the key has to be written as the file has it.
    for (int nTeam = 0; nTeam <= FREE_AGENTS; ++nTeam) {
        for (int s = 0; s < Count_Players(nTeam); ++s) {
            if (std::strcmp(Player_Record(nTeam, s).szKey, key) == 0) return {nTeam, s};
        }
    }
    // The failure is recorded but does not stop the test, so a slot still has to be returned; the
    // first place in the pool serves.
    ADD_FAILURE() << "no player " << key;
    return {FREE_AGENTS, 0};
}

// Returning a std::string lets callers compare the text with ==, which on two char arrays would
// compare addresses.
std::string Abbreviation_Of(int nTeam) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, TS_ABBREVIATION);
    return text;
}

// The player's history row of a year and team, NO_HISTORY_ROW when none.
int32_t Row_Of(SLOT p, int32_t year, const std::string& team) {
    // A player's history may hold unused entries, so the row number is checked before its year and
    // team are read. The team is compared by abbreviation because its number depends on the
    // sorting of the import.
    for (int32_t row : Player_Record(p.nTeam, p.nPlayer).history) {
        if (row != NO_HISTORY_ROW && Get_History_Year(row) == year &&
            Abbreviation_Of(Get_History_Team(row)) == team)
            return row;
    }
    return NO_HISTORY_ROW;
}

class StatsImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The league in memory: the default league, whose cities the
        // imported teams live in.
        Start_Default_League_Database();
        // The import draws random numbers, so a fixed seed makes two runs over the same data
        // comparable byte by byte.
        Seed_Random(7);
        Test_Platform().Clear();
    }
    void TearDown() override {
        // A successful import leaves its league as the game in play.
        Set_Game_In_Play(false);
        End_Default_League_Season();
        std::error_code ec;
        // Import and the tests build their folders below "stats", so removing that one folder
        // clears them together.
        fs::remove_all(Game_Folder() / "stats", ec);
    }

    // valid/ with a fixture folder laid over it, imported.
    static STATS_IMPORT_RESULT Import(const std::string& overlay = "") {
        // The copy is named after its overlay, so folders of different imports exist side by side
        // until the test ends.
        const fs::path folder = Game_Folder() / "stats" / (overlay.empty() ? "valid" : overlay);
        // A copy left by an earlier import of the same name is removed first, or files that this
        // one should lack would still be there.
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy(FIXTURES / "valid", folder, fs::copy_options::recursive);
        if (!overlay.empty()) {
            // The overlay holds just the files that differ from valid/, and each replaces its
            // namesake or is added. Its remove.txt is a list for this function and is not copied.
            for (const auto& entry : fs::directory_iterator(FIXTURES / overlay)) {
                if (entry.path().filename() != "remove.txt")
                    fs::copy_file(entry.path(), folder / entry.path().filename(),
                                  fs::copy_options::overwrite_existing);
            }
            // Deleting comes last, since it is the way an overlay makes a file of valid/ missing.
            // Without a remove.txt the stream does not open and the loop runs zero times.
            std::ifstream remove(FIXTURES / overlay / "remove.txt");
            for (std::string name; std::getline(remove, name);) fs::remove(folder / name);
        }
        return Import_Stats(folder);
    }
};

TEST_F(StatsImportTest, AValidFolderBecomesALeagueReadyForItsFirstSeason) {
    const STATS_IMPORT_RESULT result = Import();
    ASSERT_TRUE(result.bImported) << result.error;
    EXPECT_TRUE(result.missingFiles.empty());
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Check_Universe().empty()) << Check_Universe().front();

    // The teams, sorted by name, every one run by the computer.
    ASSERT_EQ(Count_Teams(), 4);
    // The order fixes the team numbers used below: Boise is team 1 and DAY is team 2.
    const char* const ORDER[] = {"AKR", "BOI", "DAY", "FAR"};
    for (int t = 0; t < 4; ++t) {
        EXPECT_EQ(Abbreviation_Of(t), ORDER[t]);
        EXPECT_TRUE(Is_Computer_Team(t));
        EXPECT_EQ(Get_Team_Financial_Stat(t, FS_CASH), 15000000);
        EXPECT_EQ(Count_Players(t), 24);
    }
    EXPECT_EQ(Count_Players(FREE_AGENTS), 2);
    // Boise: "domed" and "carpet" in any case, its city written "boise".
    const int32_t boise[] = {48000, 1, 1, 1985, 110000000, 1100, 1000, 900};
    // The stadium constants serve as the index into the array too, so its eight values have to
    // stand in the order of those constants.
    for (int v = SV_CAPACITY; v <= SV_SIGHT_LINES; ++v) EXPECT_EQ(Get_Stadium_Value(1, v), boise[v]) << v;
    EXPECT_EQ(Get_Stored_Financial_Stat(1, FS_LOYALTY), 950);
    EXPECT_EQ(Get_Stored_Financial_Stat(1, FS_TICKET_PRICE), 3000);
    char name[TEAM_STRING_SIZE];
    Get_Team_String(name, 1, TS_STADIUM);
    EXPECT_STREQ(name, "Badger Dome");
    EXPECT_EQ(Get_Team_League(2), 1);
    Get_League_Name(1, name);
    EXPECT_STREQ(name, "Second League");

    // A league as a new game starts it, with the values the files leave
    // out, and the Standings page to show.
    EXPECT_EQ(Get_Season_Year(), 2002);
    EXPECT_EQ(Get_Week(), 0);
    EXPECT_EQ(Get_League_Value(LV_GAMES_PER_SEASON), 16);
    EXPECT_EQ(Get_League_Value(LV_SALARY_CAP), 71100000);
    EXPECT_EQ(Get_League_Value(LV_IMPORTED), 1000);
    EXPECT_EQ(Get_Setting(SETTING_AUTO_SAVE), 1);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), PAGE_STANDINGS);
    EXPECT_EQ(Get_Pick_Owner(1, 3, 2), 2);
    int games = 0;
    // Has_Game adds 1 for each week in which team 0 plays. The sum has to reach the 16 games per
    // season checked above, which a partly built schedule would not.
    for (int w = 0; w < SCHEDULE_WEEKS; ++w) games += Has_Game(0, w);
    EXPECT_EQ(games, 16);
    EXPECT_EQ(Test_Platform().progressCaptions, std::vector<std::string>{"Importing Stats Database..."});
    // Back at 0, so the progress display that was opened has been closed again.
    EXPECT_EQ(Test_Platform().progressOpen, 0);

    // Players numbered by their place, with the contract, body and college
    // of the file, and this season's history row opened.
    for (int t = 0; t <= FREE_AGENTS; ++t) {
        // Slot 4 of team 2 gets 200 + 4 + 101 = 305. IDs begin at 101, and they stay unique as
        // long as no roster has more than 100 slots.
        for (int s = 0; s < Count_Players(t); ++s) EXPECT_EQ(Get_Vital_Stat(t, s, VS_ID), 100 * t + s + 101);
    }
    const SLOT tight = Keyed("AKR04");
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_POSITION), POS_TE);
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_HEIGHT), 75);
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_WEIGHT), 257);
    // Dates are stored as year, month and day in one number, so this is 9 January 1975.
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_BIRTH_DATE), 19750109);
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_FORTY), 442);
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_CONTRACT_LENGTH), 5);
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_SALARY), 2850);
    // A 0 written in the file is a value of its own. An empty column is a different case and is
    // filled from the player's demand.
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_BONUS), 0) << "an explicit 0 bonus stays";
    EXPECT_EQ(Get_Vital_Stat(tight.nTeam, tight.nPlayer, VS_CONTRACT_YEARS), 5);
    char college[COLLEGE_NAME_SIZE];
    Get_College(tight.nTeam, tight.nPlayer, college);
    EXPECT_STREQ(college, "Harbor Tech");
    const int32_t current = Current_History_Row(Player_Record(tight.nTeam, tight.nPlayer));
    // The row is used as an index in the next line, so the test stops here if there is none.
    ASSERT_NE(current, NO_HISTORY_ROW);
    EXPECT_EQ(Get_History_Year(current), 2002);
    // His last name contains a comma, so it arrives whole only if a quoted field is not split at
    // it.
    const SLOT named = Keyed("DAY05");
    char last[LAST_NAME_SIZE];
    Get_Last_Name(named.nTeam, named.nPlayer, last);
    EXPECT_STREQ(last, "Vantage, Jr.");
}

TEST_F(StatsImportTest, SeasonLinesBecomeHistoryRowsLastSeasonCareerAndExperience) {
    ASSERT_TRUE(Import().bImported);
    // The tight end played 2000 and 2001 for Akron: two rows, 2001 as last
    // season, both in his career, none of it this season.
    const SLOT p = Keyed("AKR04");
    // Both rows are looked up and checked first, because the lines below read counters through
    // them.
    const int32_t row2000 = Row_Of(p, 2000, "AKR");
    const int32_t row2001 = Row_Of(p, 2001, "AKR");
    ASSERT_NE(row2000, NO_HISTORY_ROW);
    ASSERT_NE(row2001, NO_HISTORY_ROW);
    EXPECT_EQ(Get_Vital_Stat(p.nTeam, p.nPlayer, VS_EXPERIENCE), 2);
    // A row holds the experience he had going into that season: 0 in 2000 and 1 in 2001, which
    // leaves him with 2 for 2002.
    EXPECT_EQ(Get_History_Experience(row2000), 0);
    EXPECT_EQ(Get_History_Experience(row2001), 1);
    EXPECT_EQ(Get_History_Stat(row2001, 0), 16);
    // Every counter is compared, so one that is dropped or added twice on the way from row to
    // totals shows up by its number.
    for (int stat = 0; stat < SEASON_STATS; ++stat) {
        EXPECT_EQ(Get_Season_Stat(p.nTeam, p.nPlayer, LAST_SEASON, stat), Get_History_Stat(row2001, stat))
            << stat;
        EXPECT_EQ(Get_Season_Stat(p.nTeam, p.nPlayer, CAREER, stat),
                  Get_History_Stat(row2000, stat) + Get_History_Stat(row2001, stat))
            << stat;
        EXPECT_EQ(Get_Season_Stat(p.nTeam, p.nPlayer, THIS_SEASON, stat), 0) << stat;
    }
}

// The Part's cases worth testing, in the valid folder.
TEST_F(StatsImportTest, AgesAliasesKicksSacksAndSharedGames) {
    ASSERT_TRUE(Import().bImported);
    const SLOT october = Keyed("AKR01");
    const SLOT august = Keyed("AKR02");
    // Both were born in 1975, and 2002 - 1975 is 27. The October player is a year younger because
    // his birthday falls after the day on which ages are taken.
    EXPECT_EQ(Get_Vital_Stat(october.nTeam, october.nPlayer, VS_AGE), 26) << "born 15 October 1975";
    EXPECT_EQ(Get_Vital_Stat(august.nTeam, august.nPlayer, VS_AGE), 27) << "born 31 August 1975";

    const SLOT returner = Keyed("AKR06");
    EXPECT_EQ(Get_Vital_Stat(returner.nTeam, returner.nPlayer, VS_POSITION), POS_WR) << "KR";

    // A line without a year is the expected season and opens no row.
    const int32_t passing[] = {16, 16, 480, 300, 11, 3600, 28};
    // These numbers come straight from the file, so a given expected season is not replaced by one
    // built from his history.
    for (int stat = 0; stat < 7; ++stat)
        EXPECT_EQ(Get_Season_Stat(october.nTeam, october.nPlayer, PREDICTED, stat), passing[stat]);
    EXPECT_EQ(Count_History_Entries(october.nTeam, october.nPlayer), 3) << "2000, 2001 and this season";

    const SLOT kicker = Keyed("AKR23");
    const int32_t kicks = Row_Of(kicker, 2001, "AKR");
    // The file splits kicks by distance and the league keeps one counter for both ranges, so 3 + 5
    // = 8.
    EXPECT_EQ(Get_History_Stat(kicks, 11), 8) << "3 from 1-19 yards and 5 from 20-29";
    EXPECT_EQ(Get_History_Stat(kicks, 10), 9);

    const SLOT end = Keyed("FAR12");
    const int32_t tackles = Row_Of(end, 2001, "FAR");
    // The unit stays the same on both sides: 15 half sacks are 7.5 sacks, and nothing is doubled
    // or halved.
    EXPECT_EQ(Get_History_Stat(tackles, 4), 15) << "half sacks, as the file gives them";
    // The file counts the two kinds of touchdown apart and the league adds them up, 1 + 1 = 2.
    EXPECT_EQ(Get_History_Stat(tackles, 9), 2) << "an interception and a fumble touchdown";

    // Two teams in 2001, and the year's 16 games and 8 starts on a line
    // whose team is none: shared by activity, 111 to 332.
    const SLOT traded = Keyed("BOI05");
    const int32_t akron = Row_Of(traded, 2001, "AKR");
    const int32_t boise = Row_Of(traded, 2001, "BOI");
    ASSERT_NE(akron, NO_HISTORY_ROW);
    ASSERT_NE(boise, NO_HISTORY_ROW);
    EXPECT_EQ(Get_History_Stat(akron, 10), 10);
    EXPECT_EQ(Get_History_Stat(boise, 10), 30);
    // With 443 in all, Akron's share of the 16 games is 16 * 111 / 443, about 4.01, and Boise's
    // about 11.99. Cutting off the fraction would give Boise 11 and lose a game.
    EXPECT_EQ(Get_History_Stat(akron, 0), 4);
    EXPECT_EQ(Get_History_Stat(boise, 0), 12);
    // The 8 starts go by the same shares: about 2.004 for Akron and 5.996 for Boise, so 2 and 6.
    EXPECT_EQ(Get_History_Stat(akron, 1), 2);
    EXPECT_EQ(Get_History_Stat(boise, 1), 6);
    // The two rows add up to the year again, 4 + 12 = 16, so nothing is lost or counted twice by
    // the sharing.
    EXPECT_EQ(Get_Season_Stat(traded.nTeam, traded.nPlayer, LAST_SEASON, 0), 16);
}

TEST_F(StatsImportTest, BlockingRatingsAndMissingContractsAreCompleted) {
    ASSERT_TRUE(Import().bImported);
    const SLOT tackle = Keyed("AKR07");
    // Linemen have separate pass and rush ratings, and these are checked as ranges: 80 to 82 for
    // pass blocking and 70 or more for rush blocking.
    EXPECT_LE(Get_Season_Stat(tackle.nTeam, tackle.nPlayer, PREDICTED, RATING_PASS_BLOCKING), 82);
    EXPECT_GE(Get_Season_Stat(tackle.nTeam, tackle.nPlayer, PREDICTED, RATING_PASS_BLOCKING), 80);
    EXPECT_GE(Get_Season_Stat(tackle.nTeam, tackle.nPlayer, PREDICTED, RATING_RUSH_BLOCKING), 70);
    const SLOT back = Keyed("FAR02");
    // A back keeps a single blocking rating, so the two values of the file are averaged.
    EXPECT_EQ(Get_Season_Stat(back.nTeam, back.nPlayer, PREDICTED, RATING_BLOCKING), 80) << "(70 + 90) / 2";
    // Without a Blocking.csv line: the ratings of 75.
    const SLOT guard = Keyed("AKR09");
    // For a guard with no line, 75 is a limit and not the exact result: pass blocking may lie
    // below it and rush blocking above it.
    EXPECT_LE(Get_Season_Stat(guard.nTeam, guard.nPlayer, PREDICTED, RATING_PASS_BLOCKING), 75);
    EXPECT_GE(Get_Season_Stat(guard.nTeam, guard.nPlayer, PREDICTED, RATING_RUSH_BLOCKING), 75);
    const SLOT receiver = Keyed("BOI06");
    EXPECT_EQ(Get_Season_Stat(receiver.nTeam, receiver.nPlayer, PREDICTED, RATING_BLOCKING), 75);

    // AKR03's contract columns are empty: the demands.
    const SLOT back3 = Keyed("AKR03");
    const int32_t length = Get_Vital_Stat(back3.nTeam, back3.nPlayer, VS_CONTRACT_LENGTH);
    // The demand is worked out again on the imported league and has to agree with the length the
    // import stored.
    EXPECT_EQ(length, Get_Contract_Length_Demand(back3.nTeam, back3.nPlayer));
    const int32_t years = Get_Vital_Stat(back3.nTeam, back3.nPlayer, VS_CONTRACT_YEARS);
    // The years left need not equal the length, because he may be partway through the contract,
    // but at least one year has to remain.
    EXPECT_GE(years, 1);
    EXPECT_LE(years, length);
    EXPECT_GE(Get_Vital_Stat(back3.nTeam, back3.nPlayer, VS_BONUS),
              Get_Bonus_Demand(back3.nTeam, back3.nPlayer));
    EXPECT_NE(Get_Vital_Stat(back3.nTeam, back3.nPlayer, VS_SALARY), 900)
        << "the salary goes with the demand";
}

// What spreadsheets do to files imports exactly as valid/ does.
TEST_F(StatsImportTest, LineEndsByteOrderMarksFileNamesAndBlankLinesChangeNothing) {
    ASSERT_TRUE(Import().bImported);
    // The reference result is copied out because the next imports overwrite the league in memory.
    // It lives on the heap, as a whole league is a large object for the stack.
    const auto pValid = std::make_unique<UNIVERSE>(Universe());
    for (const char* overlay : {"crlf_bom", "file_case", "blank_lines"}) {
        // Each run has to begin as the first did, with the default league and seed 7. Otherwise a
        // difference in the bytes could come from the start and not from the files.
        Copy_Default_League();
        Seed_Random(7);
        const STATS_IMPORT_RESULT result = Import(overlay);
        ASSERT_TRUE(result.bImported) << overlay << ": " << result.error;
        EXPECT_EQ(std::memcmp(&Universe(), pValid.get(), sizeof(UNIVERSE)), 0) << overlay;
    }
}

TEST_F(StatsImportTest, MissingOptionalFilesAreLeftOutAndNamed) {
    const STATS_IMPORT_RESULT result = Import("missing_optional");
    ASSERT_TRUE(result.bImported) << result.error;
    EXPECT_EQ(result.missingFiles, (std::vector<std::string>{"Kicking.csv", "Blocking.csv"}));
    const SLOT kicker = Keyed("AKR23");
    // With Kicking.csv present, the same kicker has 8 in this counter for 2001 alone, so 0 shows
    // that the missing file adds nothing and stops nothing.
    EXPECT_EQ(Get_Season_Stat(kicker.nTeam, kicker.nPlayer, CAREER, 11), 0);
}

// Every rejected folder: one error naming the file and the line, and the
// league in memory exactly as it was.
TEST_F(StatsImportTest, ARejectedFolderLeavesTheLeagueAsItWas) {
    struct CASE {
        const char* overlay;
        const char* error;
    };
    const CASE cases[] = {
        {"short_row", "Players.csv:5: expected 17 columns, found 12"},
        {"long_row", "passing.csv:3: expected 11 columns, found 12"},
        {"not_a_number", "rushing.csv:2: column 4: not a whole number"},
        {"number_too_large", "Teams.csv:3: column 5: not a whole number"},
        {"overlong_key", "Players.csv:2: key \"AKR01-LONGKEY\" is longer than 11 characters"},
        {"unknown_team", "Players.csv:4: no team XYZ"},
        {"duplicate_team", "Teams.csv:6: abbreviation akr is also on line 2"},
        {"duplicate_key", "Players.csv:32: key boi03 is also on line 28"},
        {"duplicate_season_line", "defense.csv:5: the same key, year and team as line 3"},
        {"overlong_name", "Players.csv:7: last name \"Foxworthington-Smythe\" is longer than 19 characters"},
        {"bad_division", "Teams.csv:4: division 9 is not 0..7"},
        {"negative_price", "Teams.csv:5: column 14: must not be negative"},
        {"impossible_birth_date",
         "Players.csv:10: birth date 2/30/1976 is no day 15 to 60 years before the base year"},
        {"league_too_large", "Teams.csv:22: league 0 would hold more than 18 teams"},
        {"too_many_teams", "Teams.csv:34: more than 32 teams"},
        {"one_team", "Teams.csv: a league needs at least two teams"},
        {"full_roster", "Players.csv:156: the roster of DAY is full"},
        {"contract_too_long", "Players.csv:14: column 16: is more than 20"},
        {"unknown_position", "Players.csv:12: no position XX"},
        {"unmatched_key", "returns.csv:17: no player with key NOBODY"},
        {"unclosed_quote", "Players.csv:8: a quoted field does not end"},
        {"year_not_before_base",
         "games.csv:195: year 2002 is not 1900 or later and before the base year 2002"},
        {"blocking_out_of_range", "Blocking.csv:5: column 5: a rating is 50..100"},
        {"unknown_city", "Teams.csv:5: no city named \"Atlantis\""},
        {"league_file_lines", "league.csv: expected 3 lines, found 2"},
        {"control_character", "Players.csv:9: last name holds a control character"},
        {"not_utf8", "Players.csv:11: not UTF-8 text, or a character the league's text cannot hold"},
        {"no_windows_1252", "Players.csv:11: not UTF-8 text, or a character the league's text cannot hold"},
        {"missing_players", "Players.csv: not found in "},
    };
    for (const CASE& c : cases) {
        // The trace adds the overlay's name to any failure below, which would otherwise not tell
        // which case it belongs to.
        SCOPED_TRACE(c.overlay);
        // A fresh league for each case keeps damage from one failed import out of the next. The
        // index is rebuilt to match it before the snapshot is taken.
        Copy_Default_League();
        Rebuild_Player_Index();
        const auto pBefore = std::make_unique<UNIVERSE>(Universe());
        const STATS_IMPORT_RESULT result = Import(c.overlay);
        EXPECT_FALSE(result.bImported);
        // Only the beginning is compared, because the message for a missing Players.csv goes on
        // with the place where it was looked for.
        EXPECT_EQ(result.error.substr(0, std::strlen(c.error)), c.error);
        // Several problems are joined by line breaks, so a text without one reports a single
        // problem.
        EXPECT_EQ(result.error.find('\n'), std::string::npos) << result.error;
        EXPECT_EQ(std::memcmp(&Universe(), pBefore.get(), sizeof(UNIVERSE)), 0);
        int8_t where[2];
        // The lookup by ID has to work after the failure as well: player 7 of team 3 must still be
        // found in his place, so the index has not been left pointing into the rejected league.
        EXPECT_TRUE(Find_Player_ID(where, Get_Vital_Stat(3, 7, VS_ID)) && where[0] == 3 && where[1] == 7);
    }
}

// "Teams.csv" and "teams.csv" side by side (made here: some file systems
// cannot hold both): which one is meant cannot be told.
TEST_F(StatsImportTest, TwoFilesWhoseNamesDifferInCaseAreRefused) {
    const fs::path folder = Game_Folder() / "stats" / "twice";
    fs::create_directories(folder);
    fs::copy(FIXTURES / "valid", folder, fs::copy_options::recursive);
    // The second name differs only in case, so this step needs a file system that keeps the two
    // apart; without an overwrite option, copy_file reports an existing target as an error.
    fs::copy_file(folder / "Teams.csv", folder / "teams.csv");
    const auto pBefore = std::make_unique<UNIVERSE>(Universe());
    const STATS_IMPORT_RESULT result = Import_Stats(folder);
    EXPECT_FALSE(result.bImported);
    // The message names no line, because the clash is found in the folder's names and not in the
    // text of a file.
    EXPECT_EQ(result.error, "Teams.csv: the folder holds it twice, in names that differ in case");
    EXPECT_EQ(std::memcmp(&Universe(), pBefore.get(), sizeof(UNIVERSE)), 0);
}

TEST_F(StatsImportTest, ManyProblemsListTheFirstThreeAndCountTheRest) {
    const STATS_IMPORT_RESULT result = Import("many_problems");
    EXPECT_FALSE(result.bImported);
    // Three problems are listed in file order and 21 are counted, 24 in all. The limit keeps the
    // message short when one mistake repeats on many lines.
    EXPECT_EQ(result.error,
              "Players.csv:74: no team ZZZ\nPlayers.csv:75: no team ZZZ\nPlayers.csv:76: no team ZZZ\n"
              "... and 21 more");
}

// What the Advanced Tools button does: the folder chooser opens in the game
// folder's Import folder, and a folder that does not import leaves the game
// being played exactly as it was; a good one replaces it.
TEST_F(StatsImportTest, TheGameInPlaySurvivesAFailedImportFromTheFolderChooser) {
    // A human team and week 6 make this a game under way, with values that a successful import
    // would change.
    Set_Team_Stat(5, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Week(6);
    Set_Game_In_Play(true);
    const auto pBefore = std::make_unique<UNIVERSE>(Universe());
    const fs::path rejected = Game_Folder() / "stats" / "unknown_team";
    // This call also builds the rejected folder, which stays on disk and is chosen again below.
    ASSERT_FALSE(Import("unknown_team").bImported);
    ASSERT_EQ(std::memcmp(&Universe(), pBefore.get(), sizeof(UNIVERSE)), 0);

    // The chooser answers in this order: the first call returns the rejected folder and the second
    // returns none, as when the player cancels.
    Test_Platform().Script_Folders({rejected, std::nullopt});
    const std::optional<fs::path> chosen = Platform().Choose_Folder("Import Stats", Stats_Import_Folder());
    ASSERT_EQ(chosen, rejected);
    ASSERT_EQ(Test_Platform().folderChoices.size(), 1u);
    EXPECT_EQ(Test_Platform().folderChoices[0].title, "Import Stats");
    EXPECT_EQ(Test_Platform().folderChoices[0].start, Game_Folder() / "Import");
    // The chooser's starting folder has to exist on disk and not just be named.
    EXPECT_TRUE(fs::is_directory(Game_Folder() / "Import"));
    // The path now comes from the chooser, and the outcome has to be the same as when Import
    // passed the folder directly.
    const STATS_IMPORT_RESULT result = Import_Stats(*chosen);
    EXPECT_FALSE(result.bImported);
    EXPECT_EQ(result.error, "Players.csv:4: no team XYZ");
    EXPECT_EQ(std::memcmp(&Universe(), pBefore.get(), sizeof(UNIVERSE)), 0);
    EXPECT_TRUE(Game_In_Play());
    EXPECT_EQ(Platform().Choose_Folder("Import Stats", Stats_Import_Folder()), std::nullopt) << "cancelled";

    ASSERT_TRUE(Import().bImported);
    // The flag is set after both outcomes, so the week and the team count tell them apart: week 6
    // has become week 0 and the league has the 4 teams of the files.
    EXPECT_TRUE(Game_In_Play());
    EXPECT_EQ(Get_Week(), 0);
    EXPECT_EQ(Count_Teams(), 4);
}

} // namespace
