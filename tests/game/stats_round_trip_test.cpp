// A league exported to the statistics files and imported again comes back
// with the same teams, players, contracts, ratings and statistics.
//
// What the files do not carry, and the import makes anew:
// - teams: control (every team computer-run), cash ($15,000,000), the
//   manager's name, the stadium photo, finances but loyalty and the ticket
//   price, the records, the schedule (built again) and the draft picks (each
//   team holds its own);
// - players: the ID (numbered by roster place), the depth chart order and
//   the returners (ordered again), injuries, draft round and team, the
//   development profile (peak and decline ages, rates), the career
//   distinction, the college number (the college's name is carried) and the
//   college score; a key another player holds already (a number is
//   appended); the history row's experience (counted again from the seasons
//   before it, which rows of seasons played in the game leave at 0); college
//   seasons;
// - the league: the season in progress (the league starts the export's
//   season at week 0), game records, standings, the playoffs, the hall of
//   fame, the college pool, the database notes and the settings.
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "game/game_state.h"
#include "game/stats_export.h"
#include "game/stats_import.h"
#include "platform/platform.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "sim/play_by_play.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

std::string Abbreviation_Of(int nTeam) {
    if (nTeam == FREE_AGENTS) return "FA";
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, TS_ABBREVIATION);
    return text;
}

// The vital statistics the files carry.
constexpr int CARRIED_VITALS[] = {
    VS_POSITION,   VS_HEIGHT, VS_WEIGHT, VS_FORTY,          VS_BIRTH_DATE,     VS_AGE,
    VS_EXPERIENCE, VS_BONUS,  VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH};

struct HISTORY_SEASON {
    int32_t year;
    std::string team;
    int32_t experience;
    std::vector<int32_t> stats;
    auto operator<=>(const HISTORY_SEASON&) const = default;
};

// What the files carry of a player, read through the accessors.
struct PLAYER_VIEW {
    std::string team, first, last, college;
    std::vector<int32_t> vitals;
    std::vector<int32_t> seasons; // This Season, Last Season, Career, Predicted
    std::vector<int32_t> ratings; // the position's five ratings and the weighted rating
    std::vector<HISTORY_SEASON> history;
    // His experience is the number of his history rows' seasons. The game
    // also counts a season spent among the free agents, and keeps no row
    // for the season of a player who joins a team from them during it; the
    // files carry only seasons with rows, and the import counts those.
    bool bRowPerSeason;
    // A league player's contract without length or years left, or an empty
    // expected season: the import completes them as it does for any file
    // that lacks them.
    bool bContract;
    bool bExpected;
    // His age is the one his birth date gives in the season's year, which is
    // what the import takes.
    bool bAgeOfBirthDate;
};

struct TEAM_VIEW {
    std::vector<std::string> strings;
    std::vector<int32_t> values; // division, home city, stadium 0..7, loyalty, ticket price
    bool operator==(const TEAM_VIEW&) const = default;
};

struct LEAGUE_VIEW {
    int32_t year;
    std::vector<std::string> names;
    std::map<std::string, TEAM_VIEW> teams;
    std::map<std::string, PLAYER_VIEW> players; // by key
};

PLAYER_VIEW View_Player(int nTeam, int nPlayer, bool bRowExperience) {
    const PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
    PLAYER_VIEW view{Abbreviation_Of(nTeam),
                     record.szFirstName,
                     record.szLastName,
                     record.szCollege,
                     {},
                     {},
                     {},
                     {},
                     false,
                     nTeam == FREE_AGENTS ||
                         (record.vital[VS_CONTRACT_LENGTH] > 0 && record.vital[VS_CONTRACT_YEARS] > 0),
                     Has_Season_Stats(nTeam, nPlayer, PREDICTED),
                     false};
    const int32_t birth = record.vital[VS_BIRTH_DATE];
    view.bAgeOfBirthDate =
        record.vital[VS_AGE] == Get_Season_Year() - birth / 10000 - (birth % 10000 > 900 ? 1 : 0);
    for (int v : CARRIED_VITALS) view.vitals.push_back(record.vital[v]);
    for (const auto& line : record.season)
        view.seasons.insert(view.seasons.end(), std::begin(line), std::end(line));
    for (int r : POSITION_RATINGS[record.vital[VS_POSITION]])
        view.ratings.push_back(r ? Get_Season_Stat(nTeam, nPlayer, PREDICTED, r) : 0);
    view.ratings.push_back(Get_Weighted_Rating(nTeam, nPlayer));
    for (int32_t row : record.history) {
        if (row == NO_HISTORY_ROW) continue;
        const HISTORY_ROW& h = Universe().historyRows[row];
        // The season in progress and college seasons stay behind.
        if (h.year >= Get_Season_Year() || h.experience < 0) continue;
        view.history.push_back({h.year, Abbreviation_Of(h.team), bRowExperience ? h.experience : 0,
                                std::vector<int32_t>(std::begin(h.stats), std::end(h.stats))});
    }
    std::sort(view.history.begin(), view.history.end());
    std::set<int32_t> years;
    for (const HISTORY_SEASON& season : view.history) years.insert(season.year);
    view.bRowPerSeason = static_cast<int32_t>(years.size()) == record.vital[VS_EXPERIENCE];
    return view;
}

LEAGUE_VIEW View_League(bool bRowExperience) {
    LEAGUE_VIEW league{Get_Season_Year(), {}, {}, {}};
    for (int n = 0; n < NUM_LEAGUES; ++n) {
        char name[16];
        Get_League_Name(n, name);
        league.names.push_back(name);
    }
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
        char name[12];
        Get_Division_Name(d, name);
        league.names.push_back(name);
    }
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) {
        TEAM_VIEW team;
        for (int s = TS_ABBREVIATION; s <= TS_STADIUM; ++s) {
            char text[TEAM_STRING_SIZE];
            Get_Team_String(text, nTeam, s);
            team.strings.push_back(text);
        }
        team.values = {Get_Team_Stat(nTeam, TEAM_DIVISION), Get_Team_Stat(nTeam, TEAM_CITY)};
        for (int v = SV_CAPACITY; v <= SV_SIGHT_LINES; ++v)
            team.values.push_back(Get_Stadium_Value(nTeam, v));
        team.values.push_back(Get_Stored_Financial_Stat(nTeam, FS_LOYALTY));
        team.values.push_back(Get_Stored_Financial_Stat(nTeam, FS_TICKET_PRICE));
        league.teams.emplace(Abbreviation_Of(nTeam), team);
    }
    for (int nTeam = 0; nTeam <= FREE_AGENTS; ++nTeam) {
        if (nTeam < LEAGUE_TEAMS && !Valid_Team(nTeam)) continue;
        for (int s = 0; s < Count_Players(nTeam); ++s)
            league.players.emplace(Player_Record(nTeam, s).szKey, View_Player(nTeam, s, bRowExperience));
    }
    return league;
}

int32_t Vital_Of(const PLAYER_VIEW& view, int vital) {
    const auto* it = std::find(std::begin(CARRIED_VITALS), std::end(CARRIED_VITALS), vital);
    return view.vitals[static_cast<std::size_t>(it - std::begin(CARRIED_VITALS))];
}

// Every difference between two players, readably.
std::vector<std::string> Differences(const PLAYER_VIEW& was, const PLAYER_VIEW& now) {
    std::vector<std::string> found;
    auto counted = [&](int vital) {
        if (vital == VS_EXPERIENCE) return was.bRowPerSeason;
        if (vital == VS_AGE) return was.bAgeOfBirthDate;
        return was.bContract || (vital != VS_CONTRACT_LENGTH && vital != VS_CONTRACT_YEARS &&
                                 vital != VS_SALARY && vital != VS_BONUS);
    };
    auto counted_type = [&](std::size_t type) {
        if (type == LAST_SEASON || type == CAREER) return was.bRowPerSeason;
        return type != PREDICTED || was.bExpected;
    };
    if (std::tie(was.team, was.first, was.last, was.college) !=
        std::tie(now.team, now.first, now.last, now.college))
        found.push_back("team or names");
    for (std::size_t i = 0; i < was.vitals.size(); ++i) {
        if (was.vitals[i] != now.vitals[i] && counted(CARRIED_VITALS[i]))
            found.push_back("vital " + std::to_string(CARRIED_VITALS[i]) + ": " +
                            std::to_string(was.vitals[i]) + " -> " + std::to_string(now.vitals[i]));
    }
    for (std::size_t i = 0; i < was.seasons.size(); ++i) {
        if (was.seasons[i] != now.seasons[i] && counted_type(i / SEASON_STATS))
            found.push_back("season type " + std::to_string(i / SEASON_STATS) + " stat " +
                            std::to_string(i % SEASON_STATS) + ": " + std::to_string(was.seasons[i]) +
                            " -> " + std::to_string(now.seasons[i]));
    }
    if (was.ratings != now.ratings && was.bExpected && was.bAgeOfBirthDate) found.push_back("ratings");
    const int32_t years = Vital_Of(now, VS_CONTRACT_YEARS);
    if (!was.bContract && (years < 1 || Vital_Of(now, VS_CONTRACT_LENGTH) < years))
        found.push_back("contract not completed");
    if (!was.bExpected && now.seasons[PREDICTED * SEASON_STATS] == 0)
        found.push_back("expected season not built");
    if (was.history != now.history) found.push_back("history rows");
    return found;
}

class StatsRoundTripTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Default_League_Database();
        m_Folder = Game_Folder() / "round_trip";
    }
    void TearDown() override {
        // A successful import leaves its league as the game in play.
        Set_Game_In_Play(false);
        End_Default_League_Season();
        Set_Play_By_Play_Enabled(true);
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }

    // Exports the league in memory, imports it back and compares.
    void Round_Trip(bool bRowExperience) {
        // The default league's keys repeat (a letter and three digits): keys
        // the files can tell apart, so that players can be matched.
        for (int nTeam = 0; nTeam <= FREE_AGENTS; ++nTeam) {
            for (int s = 0; s < Count_Players(nTeam); ++s)
                Set_Player_Key(nTeam, s, ("K" + std::to_string(Get_Vital_Stat(nTeam, s, VS_ID))).c_str());
        }
        const LEAGUE_VIEW before = View_League(bRowExperience);
        std::string error;
        ASSERT_TRUE(Export_Stats(m_Folder, error)) << error;
        const STATS_IMPORT_RESULT result = Import_Stats(m_Folder);
        ASSERT_TRUE(result.bImported) << result.error;
        EXPECT_TRUE(result.missingFiles.empty());
        const LEAGUE_VIEW after = View_League(bRowExperience);

        EXPECT_EQ(after.year, before.year);
        EXPECT_EQ(after.names, before.names);
        EXPECT_TRUE(after.teams == before.teams);
        ASSERT_EQ(after.players.size(), before.players.size());
        int reported = 0;
        std::size_t incomplete = 0;
        for (const auto& [key, was] : before.players) {
            incomplete += !was.bRowPerSeason || !was.bContract || !was.bExpected || !was.bAgeOfBirthDate;
            auto it = after.players.find(key);
            ASSERT_NE(it, after.players.end()) << key;
            for (const std::string& d : Differences(was, it->second)) {
                ADD_FAILURE() << key << " (" << was.team << "): " << d;
                if (++reported == 20) return;
            }
        }
        EXPECT_LE(incomplete, before.players.size() / 20) << "players the files cannot carry as they are";
    }

    std::filesystem::path m_Folder;
};

TEST_F(StatsRoundTripTest, TheDefaultLeagueComesBackAsItWas) {
    Round_Trip(true);
}

// After a season cycle the league holds traded players, free agents with
// seasons on league teams, rookies with college seasons and the seasons the
// game recorded.
TEST_F(StatsRoundTripTest, ALeagueAfterASeasonComesBackAsItWas) {
    End_Default_League_Season();
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Cycle();
    Seed_Random(2025);
    Play_Weeks(22);
    Play_Weeks(22);
    ASSERT_TRUE(Is_Season_Over());
    Play_Weeks(1);
    ASSERT_EQ(Get_Week(), 0);
    Round_Trip(false);
}

} // namespace
