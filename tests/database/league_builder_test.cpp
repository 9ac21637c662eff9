/*
 * Builds a league database from the source data, loads it back and checks the result: rosters,
 * IDs, names, ratings, contracts, payrolls, settings and draft picks. The main fixture does this
 * once for its suite, and each of its tests opens a Universe_Scope on that one league, so that
 * accessors without a league argument read it. The live universe, the random state and the data
 * folder are process-wide, so the code saves them before a change and puts them back afterwards. A
 * second fixture damages one source file at a time and checks the error that reading it gives.
 */
#include "base/random.h"
#include "database/league_builder.h"
#include "database/player_record.h"
#include "database/stadium_value.h"
#include "database/universe_file.h"
#include "managers/player_valuation.h"
#include "platform/platform.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sstream>

namespace {

constexpr int TEAMS = 32;
// Also part of the database file names. The byte comparison uses SEED + 1 as its different league.
constexpr uint32_t SEED = 2003;

// The base formation of each unit, and how many players a position needs at
// least and holds at most on a full depth chart (from the managers' tables).
constexpr int FORMATION[24] = {POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T,  POS_G,
                               POS_C,  POS_G,  POS_T,  POS_DE, POS_DT, POS_DT, POS_DE, POS_LB,
                               POS_LB, POS_LB, POS_CB, POS_CB, POS_S,  POS_S,  POS_K,  POS_P};

// True for a text that is not empty and ends inside its field. "Rice" passes in 5 bytes but not in
// 4, where a string function would run on past the field.
bool Field_Ok(const char* field, std::size_t size) {
    return field[0] != 0 && std::memchr(field, 0, size);
}

// Sets the data folder for the life of a test and puts the old one back.
class Data_Folder_Scope {
  public:
    // The member initializer runs before the body, so the old folder is stored before the new one
    // is set.
    explicit Data_Folder_Scope(const std::filesystem::path& folder) : m_Saved(Data_Folder()) {
        Set_Data_Folder(folder);
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT.
    ~Data_Folder_Scope() { Set_Data_Folder(m_Saved); }

  private:
    // Held by value: a reference could follow the setting to the new folder.
    std::filesystem::path m_Saved;
};

// Seed 2003 and copy 'a' give league-2003a.dat. The letter keeps two databases of the same seed
// apart, so that a comparison does not read one file twice.
std::string Database_File(uint32_t seed, char copy) {
    return Game_Path("league-" + std::to_string(seed) + copy + ".dat").string();
}

// Reads in binary mode so that no line end is translated. A file that cannot be opened gives an
// empty string, so callers must check the size before they trust a match.
std::string File_Bytes(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The league is static and shared by the tests of the suite, so a test must only read it. One that
// needs to generate another league opens a scope on its own UNIVERSE.
class DefaultLeagueTest : public ::testing::Test {
  protected:
    // The league as the program sees it: generated, written and loaded back.
    static void SetUpTestSuite() {
        RANDOM_STATE saved = Get_Random_State();
        Data_Folder_Scope data(BRIXO_DATA_SOURCES);
        std::string error;
        // Needs the data folder set above. The lists are kept because later tests compare the
        // league with them.
        ASSERT_TRUE(Read_League_Sources(s_Sources, error)) << error;
        s_pLeague = std::make_unique<UNIVERSE>();
        // Loading below replaces the live universe, so its contents are copied first.
        std::unique_ptr<UNIVERSE> pLive = std::make_unique<UNIVERSE>(Live_Universe());
        ASSERT_TRUE(Make_League_Database(SEED, Database_File(SEED, 'a'), error)) << error;
        ASSERT_TRUE(Load_Universe(Database_File(SEED, 'a')));
        *s_pLeague = Live_Universe();
        // Only after the loaded league has been copied out; the other way round, s_pLeague would
        // receive the old universe.
        Live_Universe() = *pLive;
        Set_Random_State(saved);
    }
    static void TearDownTestSuite() { s_pLeague.reset(); }

    // Held by pointer because the scope must open here and close in TearDown, which no local
    // variable can do.
    void SetUp() override { m_pScope = std::make_unique<Universe_Scope>(*s_pLeague); }
    void TearDown() override { m_pScope.reset(); }

    static LEAGUE_SOURCES s_Sources;
    static std::unique_ptr<UNIVERSE> s_pLeague;
    std::unique_ptr<Universe_Scope> m_pScope;
};

LEAGUE_SOURCES DefaultLeagueTest::s_Sources;
std::unique_ptr<UNIVERSE> DefaultLeagueTest::s_pLeague;

TEST_F(DefaultLeagueTest, SameSourcesAndSeedGiveTheSameBytes) {
    RANDOM_STATE saved = Get_Random_State();
    std::unique_ptr<UNIVERSE> pScratch = std::make_unique<UNIVERSE>();
    // Nested in the fixture's scope, so that making databases works on the scratch universe.
    // Locals are destroyed in reverse order: the scope closes before pScratch is freed.
    Universe_Scope scope(*pScratch);
    Data_Folder_Scope data(BRIXO_DATA_SOURCES);
    std::string error;
    ASSERT_TRUE(Make_League_Database(SEED, Database_File(SEED, 'b'), error)) << error;
    ASSERT_TRUE(Make_League_Database(SEED + 1, Database_File(SEED + 1, 'a'), error)) << error;
    Set_Random_State(saved);
    // Copy 'a' of this seed was written by SetUpTestSuite.
    std::string first = File_Bytes(Database_File(SEED, 'a'));
    // Rules out two empty strings comparing equal, and keeps the offsets read below inside the
    // file.
    ASSERT_GT(first.size(), 25u);
    EXPECT_EQ(first, File_Bytes(Database_File(SEED, 'b')));
    EXPECT_NE(first, File_Bytes(Database_File(SEED + 1, 'a')));
    EXPECT_EQ(first.substr(0, 13), "FOOTBALLBRIXO");
    EXPECT_EQ(first[21], 'U');
}

TEST_F(DefaultLeagueTest, SourcesHoldTheWholeLeague) {
    EXPECT_EQ(s_Sources.teams.size(), 32u);
    EXPECT_EQ(s_Sources.cities.size(), 100u);
    EXPECT_EQ(s_Sources.colleges.size(), 75u);
    EXPECT_EQ(s_Sources.colleges[0], "Miami");
    EXPECT_EQ(s_Sources.colleges[74], "Rice");
    EXPECT_GE(s_Sources.firstNames.size(), 400u);
    EXPECT_GE(s_Sources.lastNames.size(), 1500u);
    // A set drops duplicates, so equal sizes mean that no last name occurs twice.
    std::set<std::string> unique(s_Sources.lastNames.begin(), s_Sources.lastNames.end());
    EXPECT_EQ(unique.size(), s_Sources.lastNames.size());
}

TEST_F(DefaultLeagueTest, RostersAreFullContiguousAndInRosterOrder) {
    ASSERT_EQ(Count_Teams(), TEAMS);
    for (int t = 0; t < TEAMS; ++t) {
        int counts[NUM_POSITIONS] = {};
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            const PLAYER_RECORD& p = Player_Record(t, s);
            // Slots past the roster must be empty: an ID of 0 marks a free slot.
            if (s >= LEAGUE_ROSTER_SIZE) {
                ASSERT_EQ(p.vital[VS_ID], 0) << "team " << t << " slot " << s;
                continue;
            }
            ASSERT_NE(p.vital[VS_ID], 0) << "team " << t << " slot " << s;
            ASSERT_EQ(p.vital[VS_POSITION], ROSTER_ORDER[s].position) << "team " << t << " slot " << s;
            // The ASSERT above has matched the position with the roster table, so it can serve as
            // an index here.
            ++counts[p.vital[VS_POSITION]];
        }
        // One player above the least a computer team keeps, so that one
        // injury does not send it looking for a stop-gap (but for the
        // kicker and the punter); at most a full depth, or that one more.
        for (int pos = 0; pos < NUM_POSITIONS; ++pos) {
            // A minimum of 3 gives 4 here. If the depth target is also 3, the upper bound below
            // rises to 4 as well, so the two bounds cannot contradict each other.
            int least = MINIMUM_AT_POSITION[pos] + (pos == POS_K || pos == POS_P ? 0 : 1);
            EXPECT_GE(counts[pos], least) << "team " << t << " position " << pos;
            EXPECT_LE(counts[pos], std::max(DEPTH_TARGET[pos], least)) << "team " << t << " position " << pos;
        }
    }
}

TEST(RosterOrder, UnitsFollowEachOtherWithTheFormationFirst) {
    // Slots 0 to 31 are the first unit, 32 to 58 the defence, and the last unit starts at 59.
    const int unitStart[3] = {0, 32, 59};
    const int starters[3] = {11, 11, 2};
    // Runs on through all three units and is not reset: entries 0 to 10, 11 to 21, then 22 and 23
    // of FORMATION.
    int f = 0;
    for (int unit = 0; unit < 3; ++unit) {
        for (int i = 0; i < starters[unit]; ++i) {
            EXPECT_EQ(ROSTER_ORDER[unitStart[unit] + i].position, FORMATION[f++])
                << "unit " << unit << " slot " << i;
        }
    }
    // The class may stay the same or rise from slot to slot but not fall, so no unit is split.
    for (int s = 1; s < LEAGUE_ROSTER_SIZE; ++s) {
        EXPECT_LE(Class_Of_Position(ROSTER_ORDER[s - 1].position),
                  Class_Of_Position(ROSTER_ORDER[s].position));
        // Compares two truth values, so it fails both for a defender outside slots 32 to 58 and
        // for another player inside them.
        EXPECT_EQ(s >= unitStart[1] && s < unitStart[2],
                  Class_Of_Position(ROSTER_ORDER[s].position) == CLASS_DEFENCE);
    }
}

TEST_F(DefaultLeagueTest, PlayerIdsAreUniqueAndNonzero) {
    std::set<int32_t> ids;
    int players = 0;
    // Goes past the 32 teams to take in the free agents and the other pools, since an ID must be
    // unique across all of them.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            int32_t id = Player_Record(t, s).vital[VS_ID];
            if (id == 0) continue;
            ++players;
            EXPECT_TRUE(ids.insert(id).second) << "ID " << id << " twice";
        }
    }
    EXPECT_EQ(players, TEAMS * LEAGUE_ROSTER_SIZE + DATABASE_FREE_AGENTS);
}

// A starter is a player whose predicted season stat 1 is above 12, the same test that picks the
// starters for the team ratings below.
TEST_F(DefaultLeagueTest, EveryPositionHasTenTemplateStarters) {
    int templates[NUM_POSITIONS] = {};
    for (int t = 0; t < TEAMS; ++t)
        for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s)
            if (Get_Season_Stat(t, s, PREDICTED, 1) > 12) ++templates[Get_Vital_Stat(t, s, VS_POSITION)];
    for (int pos = 0; pos < NUM_POSITIONS; ++pos) EXPECT_GE(templates[pos], 10) << "position " << pos;
}

TEST_F(DefaultLeagueTest, TeamsHaveValidCitiesDivisionsAndNames) {
    int cities = 0;
    while (cities < NUM_CITIES && Universe().cities[cities].szName[0]) ++cities;
    ASSERT_EQ(cities, 100);
    // Strictly ascending, so this also rules out two cities of the same name.
    for (int c = 1; c < cities; ++c)
        EXPECT_LT(std::strcmp(Universe().cities[c - 1].szName, Universe().cities[c].szName), 0);
    int perDivision[NUM_DIVISIONS] = {};
    for (int t = 0; t < TEAMS; ++t) {
        const TEAM_BLOCK& team = Team_Block(t);
        int division = team.values[TEAM_DIVISION];
        int city = team.values[TEAM_CITY];
        // Fatal, because both values are used as array indexes just below.
        ASSERT_TRUE(division >= 0 && division < NUM_DIVISIONS) << "team " << t;
        ASSERT_TRUE(city >= 0 && city < cities) << "team " << t;
        ++perDivision[division];
        EXPECT_STREQ(team.strings[1], Universe().cities[city].szName);
        for (int i = 0; i < 4; ++i) EXPECT_TRUE(Field_Ok(team.strings[i], sizeof(team.strings[i])));
        EXPECT_GT(team.stadium[4], 0);
        if (t > 0) {
            const TEAM_BLOCK& previous = Team_Block(t - 1);
            // Teams are sorted by strings[1], the city name, and two teams of one city by
            // strings[2]. Equality in both fails.
            int order = std::strcmp(previous.strings[1], team.strings[1]);
            EXPECT_TRUE(order < 0 || (order == 0 && std::strcmp(previous.strings[2], team.strings[2]) < 0));
        }
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) EXPECT_EQ(perDivision[d], 4) << "division " << d;
    for (int l = 0; l < NUM_LEAGUES; ++l) EXPECT_TRUE(Field_Ok(Universe().leagueNames[l], 16));
    // 12 bytes hold 11 characters and the closing zero, the limit that the league.csv case at the
    // end of the file tests.
    for (int d = 0; d < NUM_DIVISIONS; ++d) EXPECT_TRUE(Field_Ok(Universe().divisionNames[d], 12));
}

TEST_F(DefaultLeagueTest, PlayersHaveAFullIdentity) {
    const int32_t baseYear = Get_League_Value(LV_BASE_YEAR);
    // A sample of three teams plus the free agents.
    for (int t : {0, 17, 31, static_cast<int>(FREE_AGENTS)}) {
        // Stops at the first empty slot, so it relies on players being stored without gaps.
        for (int s = 0; s < PLAYERS_PER_TEAM && Player_Record(t, s).vital[VS_ID]; ++s) {
            const PLAYER_RECORD& p = Player_Record(t, s);
            SCOPED_TRACE(testing::Message() << "team " << t << " slot " << s);
            EXPECT_TRUE(Field_Ok(p.szLastName, sizeof(p.szLastName)));
            EXPECT_TRUE(Field_Ok(p.szFirstName, sizeof(p.szFirstName)));
            EXPECT_TRUE(Field_Ok(p.szKey, sizeof(p.szKey)));
            EXPECT_TRUE(Field_Ok(p.szCollege, sizeof(p.szCollege)));
            EXPECT_EQ(p.szCollege, s_Sources.colleges[p.vital[VS_COLLEGE]]);
            EXPECT_GE(p.vital[VS_HEIGHT], 64);
            EXPECT_GE(p.vital[VS_WEIGHT], 130);
            // The date is stored as yyyymmdd and the age is that at the start of September. Born
            // 19800315: 1980 + 23 + 0 = 2003. Born 19800915: 1980 + 22 + 1 = 2003, the birthday
            // still to come.
            EXPECT_EQ(p.vital[VS_BIRTH_DATE] / 10000 + p.vital[VS_AGE] +
                          (p.vital[VS_BIRTH_DATE] / 100 % 100 >= 9),
                      baseYear);
            EXPECT_GE(p.vital[VS_SALARY], MINIMUM_SALARY);
            EXPECT_GE(p.vital[VS_CONTRACT_YEARS], 1);
            EXPECT_LE(p.vital[VS_CONTRACT_YEARS], p.vital[VS_CONTRACT_LENGTH]);
            // The low four digits hold the year: with base year 2003, 5 years of experience give
            // 1998.
            EXPECT_EQ(p.vital[VS_DRAFT_TEAM_YEAR] % 10000, baseYear - p.vital[VS_EXPERIENCE]);
            EXPECT_GE(p.vital[VS_DRAFT_ROUND_PICK] / 10000, 1);
            EXPECT_TRUE(p.vital[VS_PEAK_AGE] >= 22 && p.vital[VS_PEAK_AGE] <= 30);
            EXPECT_GT(p.vital[VS_DECLINE_AGE], p.vital[VS_PEAK_AGE]);
            EXPECT_TRUE(p.vital[VS_DEVELOPMENT_1] >= 62 && p.vital[VS_DEVELOPMENT_1] <= 250);
            EXPECT_EQ(p.vital[VS_INJURY], -1);
            EXPECT_EQ(p.currentHistory, -1);
            // One history row per season played, oldest first, the last one
            // being last season.
            int rows = Count_History_Entries(t, s);
            EXPECT_EQ(rows, std::min(p.vital[VS_EXPERIENCE], HISTORY_LIST_LENGTH));
            // Three rows and base year 2003 must read 2000, 2001, 2002.
            for (int i = 0; i < rows; ++i) EXPECT_EQ(Get_History_Year(p.history[i]), baseYear - rows + i);
            // A player without experience has no rows, and rows - 1 would then index before the
            // array.
            if (rows > 0) {
                EXPECT_EQ(Get_History_Stat(p.history[rows - 1], 0), Get_Season_Stat(t, s, LAST_SEASON, 0));
            }
        }
    }
}

TEST_F(DefaultLeagueTest, RatingsSpanTheScaleAndTeamsDiffer) {
    // Each minimum starts high and each maximum low, so that the first ratings replace them.
    int lo = 100, hi = 0, teamLo = 100, teamHi = 0;
    for (int t = 0; t < TEAMS; ++t) {
        int sum = 0, starters = 0;
        for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) {
            int w = Get_Weighted_Rating(t, s);
            lo = std::min(lo, w);
            hi = std::max(hi, w);
            if (Get_Season_Stat(t, s, PREDICTED, 1) > 12) {
                sum += w;
                ++starters;
            }
        }
        teamLo = std::min(teamLo, sum / starters);
        teamHi = std::max(teamHi, sum / starters);
    }
    EXPECT_LE(lo, 52);
    EXPECT_GE(hi, 97);
    EXPECT_GE(teamHi - teamLo, 8);
}

TEST_F(DefaultLeagueTest, PayrollsFitUnderTheCapAndReturnersReturn) {
    for (int t = 0; t < TEAMS; ++t) {
        int32_t payroll = 0;
        for (int s = 0; s < LEAGUE_ROSTER_SIZE; ++s) payroll += Get_Vital_Stat(t, s, VS_ANNUAL_COST);
        // Annual costs are in thousands and the cap is in single units, hence the factor. The
        // lower bound of 50000 therefore means 50 million.
        EXPECT_LE(payroll * 1000, Get_League_Value(LV_SALARY_CAP)) << "team " << t;
        EXPECT_GE(payroll, 50000) << "team " << t;
        int kick = Team_Block(t).returners[0], punt = Team_Block(t).returners[1];
        // Checked before use, since both are roster slots that index the stats below.
        ASSERT_TRUE(kick >= 0 && kick < LEAGUE_ROSTER_SIZE && punt >= 0 && punt < LEAGUE_ROSTER_SIZE);
        EXPECT_GT(Get_Season_Stat(t, kick, PREDICTED, 14), 0) << "team " << t;
        EXPECT_GT(Get_Season_Stat(t, punt, PREDICTED, 17), 0) << "team " << t;
    }
}

TEST_F(DefaultLeagueTest, DatabaseSettingsAndPools) {
    EXPECT_EQ(Get_Setting(SETTING_DATABASE_KIND), 0);
    EXPECT_EQ(Get_Setting(SETTING_SEASON_INDEX), 0);
    EXPECT_EQ(Get_Setting(SETTING_DRAFT_ROUND), 7);
    // The stored line count must agree with the list that was read from the sources.
    EXPECT_EQ(Get_Setting(SETTING_FIRST_NAME_LINES), static_cast<int32_t>(s_Sources.firstNames.size()));
    EXPECT_EQ(Get_League_Value(LV_GAMES_PER_SEASON), 16);
    EXPECT_EQ(Get_League_Value(LV_BASE_YEAR), 2003);
    EXPECT_EQ(Get_Phase_Week(0), 17);
    EXPECT_EQ(Count_Players(FREE_AGENTS), DATABASE_FREE_AGENTS);
    for (int s = 1; s < DATABASE_FREE_AGENTS; ++s)
        EXPECT_GE(Get_Vital_Stat(FREE_AGENTS, s - 1, VS_SALARY), Get_Vital_Stat(FREE_AGENTS, s, VS_SALARY));
    for (int t = HALL_OF_FAME; t <= COLLEGE_POOL_LAST; ++t) EXPECT_EQ(Count_Players(t), 0);
    int traded = 0;
    for (int y = 0; y < DRAFT_YEARS; ++y)
        for (int r = 0; r < DRAFT_ROUNDS; ++r)
            for (int t = 0; t < TEAMS; ++t) {
                int owner = Universe().draftPickOwners[y][r][t];
                ASSERT_TRUE(owner >= 0 && owner < TEAMS);
                // The index t is the pick's original team, so any other owner counts as one traded
                // pick.
                traded += owner != t;
            }
    EXPECT_GT(traded, 0);
    EXPECT_LT(traded, 20);
}

TEST(StadiumValue, FollowsSizeRoofSeatsAndMarket) {
    // capacity, structure, surface, convenience, comfort, sight lines, people, income
    EXPECT_EQ(Compute_Stadium_Value({55000, 0, 0, 1000, 1000, 1000, 1000000, 25000}), 165000000);
    // Raises every input but the sight lines over the first case, so a failure here alone points
    // to the terms that the first case leaves at their base.
    EXPECT_EQ(Compute_Stadium_Value({70000, 1, 1, 1100, 1200, 1000, 2000000, 30000}), 453000000);
}

// A copy of the shipped sources with one file changed, read back.
class BrokenSourcesTest : public ::testing::Test {
  protected:
    // Replaces the first occurrence of a text in one file of a fresh copy, expects the reading to
    // fail and returns its error message.
    std::string Read_With(const std::string& file, const std::string& from, const std::string& to) {
        namespace fs = std::filesystem;
        fs::path root = Game_Path("broken-sources");
        // fs::copy without an overwrite option fails on files that already exist, and the previous
        // case has left its copy here.
        fs::remove_all(root);
        fs::copy(BRIXO_DATA_SOURCES, root, fs::copy_options::recursive);
        // Text mode here and in the write below, so that a "\n" in a search text matches whatever
        // line end the platform uses.
        std::ifstream in(root / file);
        std::stringstream text;
        text << in.rdbuf();
        in.close();
        std::string s = text.str();
        std::size_t at = s.find(from);
        // EXPECT and not ASSERT, which cannot be used in a function that returns a value. It
        // catches a case whose search text is no longer in the shipped file.
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) s.replace(at, from.size(), to);
        // The temporary stream is flushed and closed at the end of this statement, before the
        // sources are read.
        std::ofstream(root / file) << s;
        Data_Folder_Scope data(root);
        LEAGUE_SOURCES sources;
        std::string error;
        EXPECT_FALSE(Read_League_Sources(sources, error));
        return error;
    }
};

TEST_F(BrokenSourcesTest, NameTheFileLineAndFault) {
    struct CASE {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    };
    // Each message is only a part of the expected error. Where it holds a line number, a change in
    // the shipped file that moves the line must be followed here. "Redwood Forest" has 14
    // characters, 3 over the limit.
    const CASE cases[] = {
        {"league/teams.csv", "BOS,Boston,", "BOS,Atlantis,",
         "league\\teams.csv:17: city Atlantis is not in cities.csv"},
        {"league/teams.csv", ",Open,Grass,1971,", ",Open,Mud,1971,", "surface \"Mud\" is not one of"},
        {"league/cities.csv", "Akron,217000,", "Akron,21x000,",
         "league\\cities.csv:15: population \"21x000\""},
        {"league/league.csv", "division,7,Redwood", "division,7,Redwood Forest", "longer than 11 characters"},
        {"league/league.csv", "division,7,Redwood\n", "", "division 7 has no name"},
        {"names/last.txt", "Abbott\n", "Abbottsfordshiretons\n",
         "names\\last.txt:1: name \"Abbottsfordshiretons\""},
    };
    for (const CASE& c : cases) {
        std::string error = Read_With(c.file, c.from, c.to);
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

} // namespace
