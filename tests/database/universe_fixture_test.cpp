// The fixture files of tests/fixtures/universe: one small league stored as a
// 2.198 file, a 2.170 file (imploded chunks) and a 1.999 file (imploded old
// block), each read with its conversion and migrations.
#include "base/random.h"
#include "database/chunk_codec.h"
#include "database/file_migrations.h"
#include "database/player_record.h"
#include "database/universe_file.h"
#include "sample_league.h"
#include "test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads saved leagues of several file versions into memory and checks, value by value, what
// conversion and migration leave behind. Most tests fill one of two shared global blocks through
// Read, then open a Universe_Scope so that getters taking no block argument look at that block.
// Other versions are made by changing the version digits in a fixture's bytes, and damaged files
// by splicing its chunks. The tests that need a real file on disk go through Load_Universe and the
// live block instead. Each test starts from the same random seed.
const std::string FIXTURES = BRIXO_FIXTURES "/universe/";

std::vector<uint8_t> Fixture_Bytes(const char* name) {
    // Binary mode keeps the bytes exact on every platform. A file that cannot be opened gives an
    // empty vector, because the begin iterator of a failed stream already equals the end one.
    std::ifstream in(FIXTURES + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same bytes with other version digits.
std::vector<uint8_t> With_Version(std::vector<uint8_t> bytes, const char* digits) {
    // Four digits replace the old ones in place, without a terminating zero, so the buffer must
    // reach at least four bytes past the magic. The vector is taken by value, which lets a caller
    // reuse its original for the next version.
    std::memcpy(bytes.data() + FILE_MAGIC_LENGTH, digits, 4);
    return bytes;
}

// These blocks keep their contents from one test to the next, so a test must read into a block
// before it looks at it. Static storage starts zeroed, padding included, which matters to the
// whole-block memcmp below.
UNIVERSE g_First;
UNIVERSE g_Second;

class UniverseFixtureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The generator's state is saved before the fixed seed replaces it, and TearDown puts it
        // back. In the other order the saved state would be the seeded one, and this fixture would
        // influence tests that run later.
        m_Random = Get_Random_State();
        Seed_Random(2003);
        Test_Platform().Clear();
    }
    void TearDown() override { Set_Random_State(m_Random); }

    static bool Read(const std::vector<uint8_t>& bytes, UNIVERSE& block) {
        // The bytes come from memory, so no file is opened here. The name is just a label handed
        // to the reader.
        return Read_Universe_Data(bytes.data(), bytes.size(), "fixture.brx", block);
    }

    // The predicted line and development values the migrations may change.
    static void Copy_Migrated_Fields(const UNIVERSE& from, UNIVERSE& to) {
        // Every roster slot of every team is copied, empty ones and free agents included, so that
        // a later memcmp sees no difference in these fields.
        for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            for (int p = 0; p < PLAYERS_PER_TEAM; ++p) {
                const PLAYER_RECORD& a = from.teams[t].players[p];
                PLAYER_RECORD& b = to.teams[t].players[p];
                // The loop is inclusive and relies on the enumerators from the first development
                // value to the decline age being consecutive. A new vital placed between them
                // would silently drop out of the comparison.
                for (int v = VS_DEVELOPMENT_1; v <= VS_DECLINE_AGE; ++v) b.vital[v] = a.vital[v];
                std::memcpy(b.season[PREDICTED], a.season[PREDICTED], sizeof a.season[PREDICTED]);
            }
        }
        // This leaves the checksum setting out of the comparison as well, so a difference there
        // does not fail the test.
        to.settings[SETTING_CHANGE_CHECKSUM] = from.settings[SETTING_CHANGE_CHECKSUM];
    }

    static const PLAYER_RECORD& Player(const UNIVERSE& block, int nTeam, int nPlayer) {
        return block.teams[nTeam].players[nPlayer];
    }

    RANDOM_STATE m_Random;
};

TEST_F(UniverseFixtureTest, Version2198ReadsWithoutMigrations) {
    ASSERT_TRUE(Read(Fixture_Bytes("v2198.brx"), g_First));
    Universe_Scope scope(g_First);
    EXPECT_EQ(Count_Teams(), 4);
    EXPECT_EQ(Get_Season_Year(), 2001);
    EXPECT_EQ(Get_League_Value(LV_LOADED), 1);
    char text[64];
    Get_Division_Name(4, text);
    EXPECT_STREQ(text, "Coast");
    Get_Last_Name(0, 0, text);
    EXPECT_STREQ(text, "Tester00");
    // The quarterback short of attempts and the development values are as stored.
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 2), 150);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 4), 1);
    // Only the first element spells out its type. The list's element type is deduced from it, and
    // the braced ones after it are converted to that type.
    for (auto [index, value] : {std::pair{VS_DEVELOPMENT_1, 100},
                                {VS_DEVELOPMENT_2, 100},
                                {VS_PEAK_AGE, 26},
                                {VS_DECLINE_AGE, 31}}) {
        EXPECT_EQ(Get_Vital_Stat(2, 3, index), value);
    }
    EXPECT_EQ(Count_History_Entries(0, 0), 2);
    // FIRST_HISTORY_TYPE + i selects the entry at position i of the player's own history list,
    // while history[i] holds the number of a row in the shared table.
    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE + 1, 0), 16);
    EXPECT_EQ(Get_History_Year(Player_Record(0, 0).history[1]), 2000);
    EXPECT_FALSE(Universe_Changed_Since_Save());
}

TEST_F(UniverseFixtureTest, Version2170ExplodesToTheSameLeagueAndMigrates) {
    ASSERT_TRUE(Read(Fixture_Bytes("v2198.brx"), g_First));
    ASSERT_TRUE(Read(Fixture_Bytes("v2170.brx"), g_Second));
    {
        Universe_Scope scope(g_Second);
        // Quarterback fix-up: the league quarterbacks reach 200 attempts with
        // at least one interception in 60; the free agent with 250 is left alone.
        for (int t = 0; t < 4; ++t) {
            int32_t attempts = Get_Season_Stat(t, 0, PREDICTED, 2);
            EXPECT_GE(attempts, 200);
            EXPECT_LT(attempts, 250);
            // The division is an integer one: 200 attempts need at least 3 interceptions, and 249
            // need at least 4.
            EXPECT_GE(Get_Season_Stat(t, 0, PREDICTED, 4), attempts / 60);
            EXPECT_GT(Get_Season_Stat(t, 0, PREDICTED, 5), 1000);
            EXPECT_EQ(Get_Season_Stat(t, 0, PREDICTED, 0), 14); // games have no growth
        }
        EXPECT_EQ(Get_Season_Stat(FREE_AGENTS, 0, PREDICTED, 2), 250);
        EXPECT_EQ(Get_Season_Stat(0, 1, PREDICTED, 8), 455); // not a quarterback
        // Development fix-up: new rates and turning ages for every player.
        bool bChanged = false;
        For_Each_Occupied_Slot([&](int nTeam, int nPlayer) {
            EXPECT_GE(Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE), 22);
            EXPECT_LE(Get_Vital_Stat(nTeam, nPlayer, VS_PEAK_AGE), 30);
            EXPECT_GE(Get_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE), 27);
            EXPECT_LE(Get_Vital_Stat(nTeam, nPlayer, VS_DECLINE_AGE), 35);
            EXPECT_GT(Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_1), 0);
            EXPECT_GT(Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2), 0);
            // One changed rate in the whole league is enough, since a player's new rate may happen
            // to be 100 again.
            bChanged = bChanged || Get_Vital_Stat(nTeam, nPlayer, VS_DEVELOPMENT_2) != 100;
        });
        EXPECT_TRUE(bChanged);
        // The row nobody lists was collected.
        EXPECT_EQ(Get_History_Year(500), 0);
    }
    // This must come after the checks above, because it overwrites the migrated values in
    // g_Second. From here on, everything outside the copied fields has to match the 2.198 league
    // byte for byte, history rows and padding included.
    Copy_Migrated_Fields(g_First, g_Second);
    EXPECT_EQ(std::memcmp(&g_First, &g_Second, sizeof(UNIVERSE)), 0);
}

TEST_F(UniverseFixtureTest, MigrationsFollowTheVersion) {
    const std::vector<uint8_t> bytes = Fixture_Bytes("v2198.brx");
    struct CASE {
        const char* digits;
        bool bQuarterbacks, bDevelopment;
    };
    // The versions come in pairs on either side of a limit: 2193 and 2192 for the quarterbacks,
    // 2180 and 2179 for development. The league bytes are the same in each case, so only the
    // digits can cause a difference.
    for (CASE c : {CASE{"2198", false, false},
                   {"2193", false, false},
                   {"2192", true, false},
                   {"2180", true, false},
                   {"2179", true, true}}) {
        ASSERT_TRUE(Read(With_Version(bytes, c.digits), g_First)) << c.digits;
        Universe_Scope scope(g_First);
        // Comparing the condition with the expected flag tests both directions: a migration that
        // runs when it should not fails just like one that is left out.
        EXPECT_EQ(Get_Season_Stat(1, 0, PREDICTED, 2) >= 200, c.bQuarterbacks) << c.digits;
        // Any one of the three values moving away from its stored 26, 31 or 100 counts as
        // migrated, because a new value may equal the old one.
        EXPECT_EQ(Get_Vital_Stat(1, 0, VS_PEAK_AGE) != 26 || Get_Vital_Stat(1, 0, VS_DECLINE_AGE) != 31 ||
                      Get_Vital_Stat(1, 0, VS_DEVELOPMENT_2) != 100,
                  c.bDevelopment)
            << c.digits;
    }
}

TEST_F(UniverseFixtureTest, MigrationPlanByVersion) {
    using S = std::vector<FILE_MIGRATION>;
    // The order within each list matters as well as its members. The division step is absent at
    // 2020 and present at 2010, so this table does not pin down where between them it begins.
    const std::pair<int, S> cases[] = {
        {2198, {}},
        {2193, {}},
        {2192, {MIGRATION_QUARTERBACKS}},
        {2180, {MIGRATION_QUARTERBACKS}},
        {2179, {MIGRATION_DEVELOPMENT, MIGRATION_QUARTERBACKS}},
        {2020, {MIGRATION_DEVELOPMENT, MIGRATION_QUARTERBACKS}},
        {2010, {MIGRATION_DIVISIONS, MIGRATION_DEVELOPMENT, MIGRATION_QUARTERBACKS}},
        {1990, {MIGRATION_DIVISIONS, MIGRATION_DEVELOPMENT, MIGRATION_QUARTERBACKS}},
        {1000, {MIGRATION_VERSION_1000, MIGRATION_DIVISIONS, MIGRATION_DEVELOPMENT, MIGRATION_QUARTERBACKS}},
    };
    for (const auto& [version, expected] : cases) {
        // The array starts uninitialised and only its first n entries are read, so the plan must
        // fill exactly as many steps as it returns and never more than MAX_FILE_MIGRATIONS.
        FILE_MIGRATION steps[MAX_FILE_MIGRATIONS];
        int n = Plan_File_Migrations(version, steps);
        EXPECT_EQ(S(steps, steps + n), expected) << version;
    }
}

TEST_F(UniverseFixtureTest, Version1999IsConvertedFieldByField) {
    ASSERT_TRUE(Read(Fixture_Bytes("v1999.brx"), g_First));
    Universe_Scope scope(g_First);
    char text[64];
    Get_Saved_Game_Name(text);
    EXPECT_STREQ(text, "Fixture League");
    Get_League_Name(1, text);
    EXPECT_STREQ(text, "Western League");
    // Six old divisions become slots 0, 1, 2, 4, 5, 6, the teams follow them,
    // and a name that filled its whole old field is cut to fit the new one.
    const char* divisions[NUM_DIVISIONS] = {"North", "South",  "EastEastEas", "",
                                            "Coast", "Plains", "Desert",      ""};
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        Get_Division_Name(d, text);
        EXPECT_STREQ(text, divisions[d]) << d;
    }
    // Old divisions 0 to 5 map to slots 0, 1, 2, 4, 5 and 6, so a team from old division 3 is now
    // in 4 and one from old division 5 is in 6. Slots 3 and 7 stay without a name.
    const int32_t teamDivisions[] = {0, 1, 4, 6};
    for (int t = 0; t < 4; ++t) EXPECT_EQ(Team_Block(t).values[TEAM_DIVISION], teamDivisions[t]);
    EXPECT_EQ(Count_Teams(), 4);

    // The team tail moved as one piece.
    const TEAM_BLOCK& team = Team_Block(2);
    EXPECT_STREQ(team.strings[2], "Comets");
    EXPECT_EQ(team.returners[0], 3);
    EXPECT_EQ(team.returners[1], 1);
    EXPECT_EQ(team.unitStats[1][THIS_SEASON][0], 302);
    EXPECT_EQ(team.values[TEAM_CITY], 2);
    EXPECT_EQ(team.stadium[0], 57000);
    EXPECT_EQ(team.financial[5], 123458);
    EXPECT_EQ(team.seasonRecords[3][0], 7);
    EXPECT_EQ(team.seasonRecords[3][1], 9);
    EXPECT_EQ(team.schedule[0][0], 4);
    EXPECT_EQ(team.schedule[0][2], 100);

    // League-level regions.
    EXPECT_STREQ(Universe().cities[1].szName, "Bravo Bay");
    EXPECT_EQ(Universe().cities[1].values[0], 2000000);
    EXPECT_EQ(Universe().draftPickOwners[0][0][3], 3);
    EXPECT_EQ(Universe().draftOrder[0], 3);
    // A game is held as raw bytes, so it is viewed as 32-bit integers here; index 2 covers bytes 8
    // to 11.
    const auto* game = reinterpret_cast<const int32_t*>(Universe().games[0].bytes);
    EXPECT_EQ(game[2], 24);
    EXPECT_EQ(Get_Setting(SETTING_NEWS_PAGE), 40030);
    EXPECT_EQ(Get_Setting(SETTING_SEASON_INDEX), 2001); // Load_Universe makes it an index
    EXPECT_EQ(Universe().standings[0][3], 3);
    EXPECT_EQ(Universe().playoffTeams[0], 2);
    EXPECT_EQ(Universe().playoffScores[1], 24);
    EXPECT_EQ(Get_Phase_Week(5), 23);
    EXPECT_EQ(Get_League_Value(LV_FANTASY_DRAFT_STATE), 0);
    EXPECT_EQ(Get_League_Value(LV_SALARY_CAP), 71100000);

    // Players: the short record, the new lists, colleges by number (clamped).
    const PLAYER_RECORD& qb = Player_Record(1, 0);
    EXPECT_STREQ(qb.szLastName, "Tester10");
    EXPECT_EQ(qb.vital[VS_ID], 1100);
    EXPECT_EQ(qb.vital[VS_SALARY], 500);
    for (int32_t entry : qb.reservedList) EXPECT_EQ(entry, -1);
    const char* colleges[] = {"LSU", "Texas A+M", "Rice", "Miami", "Notre Dame", "Rice"};
    for (int slot = 0; slot < 6; ++slot) {
        Get_College(1, slot, text);
        EXPECT_STREQ(text, colleges[slot]) << slot;
    }
    // Every player's history starts with last season (when he played) and this season.
    EXPECT_EQ(Count_History_Entries(1, 0), 2);
    EXPECT_EQ(Get_History_Year(qb.history[0]), 2000);
    EXPECT_EQ(Get_Season_Stat(1, 0, FIRST_HISTORY_TYPE, 2), 100);
    EXPECT_EQ(Get_History_Year(qb.history[1]), 2001);
    EXPECT_EQ(Get_Season_Stat(1, 0, FIRST_HISTORY_TYPE + 1, 0), 5);
    // Both sides are row numbers: the current row has to be the last entry of the list, the one
    // for this season.
    EXPECT_EQ(qb.currentHistory, qb.history[1]);
    EXPECT_EQ(Count_History_Entries(1, 5), 1); // the punter played no games last season
    EXPECT_EQ(Get_Season_Stat(1, 5, FIRST_HISTORY_TYPE, 0), 5);
    // No two players share a row.
    std::vector<int32_t> rows;
    For_Each_Occupied_Slot([&](int nTeam, int nPlayer) {
        for (int i = 0; i < Count_History_Entries(nTeam, nPlayer); ++i)
            rows.push_back(Player_Record(nTeam, nPlayer).history[i]);
    });
    // Sorting puts equal row numbers side by side, which is what adjacent_find needs to detect a
    // row owned by two players.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    // Twenty-seven players with two rows each make 54, less the four missing punter rows, which
    // gives 50.
    EXPECT_EQ(rows.size(), 27u * 2 - 4); // the four punters have one row each

    // The line of the lineman is as stored: the first version's fix-up is not for 1.999.
    EXPECT_EQ(Get_Season_Stat(1, 2, PREDICTED, 8), 400);
}

TEST_F(UniverseFixtureTest, LoadedLegacyFileGetsItsSeasonIndex) {
    Test_Platform().Clear();
    const std::filesystem::path copy = Game_Path("legacy.brx");
    // Without the overwrite option, a copy left by an earlier run would make copy_file throw.
    std::filesystem::copy_file(FIXTURES + "v1999.brx", copy,
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(Load_Universe("legacy.brx"));
    // The index counts from the base year, so 1998 + 3 gives the season year 2001. Read alone
    // leaves the year itself in this setting, as the test before shows.
    EXPECT_EQ(Get_Setting(SETTING_SEASON_INDEX), 3);
    EXPECT_EQ(Get_League_Value(LV_BASE_YEAR), 1998);
    EXPECT_EQ(Get_Season_Year(), 2001);
    // A fatal check, because the next line indexes the first caption.
    ASSERT_EQ(Test_Platform().progressCaptions.size(), 1u);
    EXPECT_EQ(Test_Platform().progressCaptions[0], "Restoring V1.990 Saved Game...");
}

TEST_F(UniverseFixtureTest, Version1000GetsTheLineNorms) {
    // The league data is that of the 1.999 fixture; the digits alone add the step that the plan
    // lists for version 1000.
    ASSERT_TRUE(Read(With_Version(Fixture_Bytes("v1999.brx"), "1000"), g_First));
    Universe_Scope scope(g_First);
    for (int stat : {4, 7, 8, 10, 11})
        EXPECT_EQ(Get_Season_Stat(3, 2, PREDICTED, stat), RATING_NORMS[POS_T][stat]);
    EXPECT_EQ(Get_Season_Stat(3, 3, PREDICTED, 10), 0); // a defensive end's penalties take the norm
    EXPECT_EQ(Get_Season_Stat(3, 3, PREDICTED, 2), 30); // his other statistics stay
    EXPECT_EQ(Get_Season_Stat(3, 1, PREDICTED, 8), 455);
}

// Imploded chunks that do not fit their place: the messages of the explode
// callbacks, then the load's own, and the live block stays as it was.
TEST_F(UniverseFixtureTest, ImplodedChunksOfTheWrongSize) {
    // Walks the file from the end of its header: each chunk is a four-byte length followed by its
    // stream. The low three bytes of the length are used, low byte first, so 23, 89, 0 means 23 +
    // 89 * 256 = 22807. The walk stops early when no full length field is left.
    auto records = [](const std::vector<uint8_t>& b) {
        std::vector<std::pair<std::size_t, std::size_t>> r; // start of stream, length
        std::size_t pos = SHORT_HEADER_SIZE;
        for (int k = 0; k < FILE_CHUNKS && pos + 4 <= b.size(); ++k) {
            std::size_t n = b[pos] | b[pos + 1] << 8 | b[pos + 2] << 16;
            r.push_back({pos + 4, n});
            pos += 4 + n;
        }
        return r;
    };
    // Rebuilds the file with another stream in place k: everything before the old length field, a
    // new little-endian length, the new stream, then the untouched remainder. Later chunks move,
    // but they are still found because the walk goes by lengths. The file must contain chunk k.
    auto replace_chunk = [&](std::vector<uint8_t> file, int k, const std::vector<uint8_t>& stream) {
        // The pair is copied, since the vector returned by records is gone at the end of this
        // statement.
        auto r = records(file)[k];
        std::vector<uint8_t> out(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(r.first - 4));
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(stream.size() >> (8 * i)));
        out.insert(out.end(), stream.begin(), stream.end());
        out.insert(out.end(), file.begin() + static_cast<std::ptrdiff_t>(r.first + r.second), file.end());
        return out;
    };
    const std::vector<uint8_t> current = Fixture_Bytes("v2170.brx");
    const std::vector<uint8_t> legacy = Fixture_Bytes("v1999.brx");
    auto stream_of = [&](const std::vector<uint8_t>& file, int k) {
        auto r = records(file)[k];
        return std::vector<uint8_t>(file.begin() + static_cast<std::ptrdiff_t>(r.first),
                                    file.begin() + static_cast<std::ptrdiff_t>(r.first + r.second));
    };
    // Held in a variable because the shortened case below takes two iterators, and both must
    // belong to the same vector.
    const std::vector<uint8_t> chunk2 = stream_of(current, 2);
    struct CASE {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message; // nullptr: no message of its own
    };
    // The two cases with a text overflow their place while exploding and report that first. The
    // three with nullptr are expected to show just the load's own error.
    const CASE cases[] = {
        {"last chunk in the place of the first", replace_chunk(current, 0, stream_of(current, 99)),
         "Out of buffer space - #1"},
        {"current chunk in a legacy place", replace_chunk(legacy, 6, stream_of(current, 6)),
         "Out of buffer space - #1"},
        {"legacy chunk in a current place", replace_chunk(current, 6, stream_of(legacy, 6)), nullptr},
        {"stream cut short", replace_chunk(current, 2, {chunk2.begin(), chunk2.begin() + 100}), nullptr},
        {"longer than the buffer", replace_chunk(legacy, 1, std::vector<uint8_t>(22807, 0)), nullptr},
    };
    // A populated league is live before the loads, so a failed load that wrote into it or cleared
    // it would differ from the byte copy taken next.
    Build_Sample_League(5, {.teams = 2, .playersPerTeam = 4});
    const std::vector<uint8_t> live(reinterpret_cast<const uint8_t*>(&Live_Universe()),
                                    reinterpret_cast<const uint8_t*>(&Live_Universe()) + sizeof(UNIVERSE));
    for (const CASE& c : cases) {
        {
            // The inner block closes the stream, and so flushes it, before Load_Universe opens the
            // same file.
            std::ofstream out(Game_Path("imploded.brx"), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(c.bytes.data()),
                      static_cast<std::streamsize>(c.bytes.size()));
        }
        // Messages are cleared for each case, so the count below belongs to a single load.
        Test_Platform().Clear();
        EXPECT_FALSE(Load_Universe("imploded.brx")) << c.what;
        const auto& messages = Test_Platform().messages;
        // Fatal on a wrong count, as the lines below index the first message and take the last.
        ASSERT_EQ(messages.size(), c.message ? 2u : 1u) << c.what;
        if (c.message) {
            EXPECT_EQ(messages[0].title, "Compression Error") << c.what;
            EXPECT_EQ(messages[0].text, c.message) << c.what;
        }
        EXPECT_EQ(messages.back().title, "Read Error") << c.what;
        EXPECT_EQ(std::memcmp(&Live_Universe(), live.data(), sizeof(UNIVERSE)), 0) << c.what;
    }
}

// A history list full of numbers outside the table reads as no history and
// takes no other player's rows.
TEST_F(UniverseFixtureTest, HistoryListOfOutOfRangeNumbers) {
    Build_Sample_League(8, {.teams = 2, .playersPerTeam = 6});
    PLAYER_RECORD& hostile = Player_Record(0, 1);
    // HISTORY_ROWS is the first number past the end of the table. The lowest 32-bit value is
    // written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    const int32_t junk[] = {-7, HISTORY_ROWS, 40000, 2147483647, -2147483647 - 1, 99999};
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i) hostile.history[i] = junk[i % 6];
    hostile.currentHistory = 123456789;
    const int32_t otherRow = Player_Record(0, 2).history[0];
    // A copy, not a reference: the row has to be compared with its contents from before the save,
    // after the live block has been cleared and loaded again.
    const HISTORY_ROW otherBefore = Universe().historyRows[otherRow];
    ASSERT_EQ(Save_Universe("junk history.brx"), SAVE_OK);
    // Emptying the block first means that whatever is found afterwards came from the file.
    Clear_Universe();
    ASSERT_TRUE(Load_Universe("junk history.brx"));
    for (int i = 0; i < HISTORY_LIST_LENGTH; ++i)
        EXPECT_EQ(Get_Season_Stat(0, 1, FIRST_HISTORY_TYPE + i, 0), 0);
    EXPECT_EQ(std::memcmp(&Universe().historyRows[otherRow], &otherBefore, sizeof otherBefore), 0);
    // The results are discarded; the calls only have to return. Position 3 held 2147483647 when
    // the league was saved, so a row number used without a range check would reach far outside the
    // table.
    for (int stat = 100; stat <= 143; ++stat) Get_Season_Stat(0, 1, FIRST_HISTORY_TYPE + 3, stat);
}

} // namespace
