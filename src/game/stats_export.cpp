/*
 * Writes the league into a folder as a set of CSV files: its structure, the teams, the players and
 * the statistics by season. Export_Stats gathers the players once and uses that list for the
 * player file and the season files, so a key in a season line leads back to the same player. For
 * each season file Seasons_Of collects a player's seasons and Season_Line picks the counters that
 * belong to that file. A File_Writer carries each file from opening to Commit, and a failed commit
 * ends the export while the files already committed stay.
 */
#include "game/stats_export.h"

#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/csv_fields.h"
#include "database/financial_stats.h"
#include "database/league_sources.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/stats_files.h"
#include "platform/atomic_file.h"
#include "platform/text_encoding.h"

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

// The longest key that fits szKey, without the terminating zero.
constexpr std::size_t KEY_LENGTH = sizeof(PLAYER_RECORD::szKey) - 1;

// The league's texts are Windows-1252 and the files UTF-8. A text must pass through here just
// once, as a second conversion would turn an accented letter into two wrong ones.
std::string Text(const char* league) {
    return Windows_1252_To_Utf8(league);
}
std::string Number(int64_t value) {
    return std::to_string(value);
}

std::string Team_Text(int nTeam, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    return Text(text);
}

// How a season line names a team: a league team's abbreviation, FA for the
// free agents, nothing for any other team.
std::string Team_Column(int nTeam) {
    if (nTeam == FREE_AGENTS) return FREE_AGENT_TEAM;
    // League_Team_Number is asked first, so Valid_Team sees league teams only.
    return League_Team_Number(nTeam) && Valid_Team(nTeam) ? Team_Text(nTeam, TS_ABBREVIATION) : std::string();
}

struct EXPORTED_PLAYER {
    int nTeam;
    int nPlayer;
    std::string key;
};

// The players written, league teams first, then the free agents, each with
// a key no other player has (a key shared or empty gets a number appended).
std::vector<EXPORTED_PLAYER> Exported_Players() {
    std::vector<EXPORTED_PLAYER> players;
    for (int nTeam = 0; nTeam <= FREE_AGENTS; ++nTeam) {
        if (nTeam < LEAGUE_TEAMS && !Valid_Team(nTeam)) continue;
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            // ID 0 marks a slot without a player.
            if (Get_Vital_Stat(nTeam, nPlayer, VS_ID) == 0) continue;
            char key[sizeof(PLAYER_RECORD::szKey)];
            Get_Player_Key(nTeam, nPlayer, key);
            players.push_back({nTeam, nPlayer, Text(key)});
        }
    }
    // All existing keys are reserved before any new one is made up, so a made-up key can't take
    // one that a later player owns. With A, A and A-2 the second player becomes A-3 and the third
    // keeps A-2.
    std::set<std::string> taken;
    for (const EXPORTED_PLAYER& p : players) taken.insert(Matched_Text(p.key));
    std::set<std::string> used;
    for (EXPORTED_PLAYER& p : players) {
        // The first player with a key keeps it, since insert reports true only for a key not yet
        // used. Keys are compared as Matched_Text gives them, not letter by letter.
        if (!p.key.empty() && used.insert(Matched_Text(p.key)).second) continue;
        // Numbering starts at 2, so the first player without a key tries P-2.
        const std::string base = p.key.empty() ? "P" : p.key;
        for (int n = 2;; ++n) {
            const std::string suffix = "-" + std::to_string(n);
            // The base gives way to the suffix, not the other way round, so the number that makes
            // the key unique is kept whole. If KEY_LENGTH were 9, a base of nine letters with
            // "-12" would keep its first six.
            std::string key = base.substr(0, KEY_LENGTH - suffix.size()) + suffix;
            if (!taken.count(Matched_Text(key)) && used.insert(Matched_Text(key)).second) {
                p.key = key;
                break;
            }
        }
    }
    return players;
}

Fields League_Line(int league) {
    char name[LEAGUE_NAME_SIZE];
    Get_League_Name(league, name);
    Fields fields{Text(name)};
    for (int d = 0; d < DIVISIONS_PER_LEAGUE; ++d) {
        char division[DIVISION_NAME_SIZE];
        // Divisions are numbered through all the leagues: with three to a league, league 1 has the
        // divisions 3, 4 and 5.
        Get_Division_Name(league * DIVISIONS_PER_LEAGUE + d, division);
        fields.push_back(Text(division));
    }
    return fields;
}

Fields Team_Line(int nTeam) {
    Fields fields;
    // The order of the pushes is the order of the columns, and the two loops also rely on the
    // order of the TS_ and SV_ constants. A change to either must go together with the file's
    // header in STATS_FILES.
    for (int s = TS_ABBREVIATION; s <= TS_STADIUM; ++s) fields.push_back(Team_Text(nTeam, s));
    fields.push_back(Number(Get_Stadium_Value(nTeam, SV_CAPACITY)));
    // Clamping keeps the index within the words whatever is stored: a structure of 7 gives word 2.
    // For the surface, any value but 1 gives word 0.
    fields.push_back(STRUCTURE_WORDS[Clamp(0, 2, Get_Stadium_Value(nTeam, SV_STRUCTURE))]);
    fields.push_back(SURFACE_WORDS[Get_Stadium_Value(nTeam, SV_SURFACE) == 1 ? 1 : 0]);
    for (int v = SV_YEAR_BUILT; v <= SV_SIGHT_LINES; ++v)
        fields.push_back(Number(Get_Stadium_Value(nTeam, v)));
    fields.push_back(Number(Get_Stored_Financial_Stat(nTeam, FS_LOYALTY)));
    fields.push_back(Number(Get_Stored_Financial_Stat(nTeam, FS_TICKET_PRICE)));
    fields.push_back(Number(Get_Team_Stat(nTeam, TEAM_DIVISION)));
    char city[CITY_NAME_SIZE];
    Get_City_Name(Get_Team_Stat(nTeam, TEAM_CITY), city);
    fields.push_back(Text(city));
    return fields;
}

Fields Player_Line(const EXPORTED_PLAYER& p) {
    const PLAYER_RECORD& record = Player_Record(p.nTeam, p.nPlayer);
    char first[FIRST_NAME_SIZE], last[LAST_NAME_SIZE], college[COLLEGE_NAME_SIZE], position[TEXT_HELPER_SIZE];
    Get_First_Name(p.nTeam, p.nPlayer, first);
    Get_Last_Name(p.nTeam, p.nPlayer, last);
    Get_College(p.nTeam, p.nPlayer, college);
    Position_Abbreviation(record.vital[VS_POSITION], position);
    // In inches, written as feet and inches: 74 becomes 6 and 2.
    const int32_t height = record.vital[VS_HEIGHT];
    // The date is one number, year, month and day: 19790315 gives month 3, day 15 and year 1979.
    const int32_t birth = record.vital[VS_BIRTH_DATE];
    // The values stand in column order. Salary and bonus are kept in thousands and written in
    // dollars; the 64-bit factor keeps the product from overflowing 32 bits.
    return {Team_Column(p.nTeam),
            p.key,
            Text(first),
            Text(last),
            position,
            Number(height / 12),
            Number(height % 12),
            Number(record.vital[VS_WEIGHT]),
            Number(birth / 100 % 100),
            Number(birth % 100),
            Number(birth / 10000),
            Text(college),
            Number(record.vital[VS_CONTRACT_LENGTH]),
            Number(int64_t{1000} * record.vital[VS_SALARY]),
            Number(int64_t{1000} * record.vital[VS_BONUS]),
            Number(record.vital[VS_CONTRACT_YEARS]),
            Number(record.vital[VS_FORTY])};
}

// One season of a player: a past season with its year and team, or his
// expected season (year 0).
struct SEASON {
    int32_t year;
    std::string team;
    int32_t stats[SEASON_STATS];
};

// The player's past seasons, one per year and team (rows of the same year
// and team added together, the longest kicks and punts the best), and last
// his expected season. College seasons and the season in progress are left
// out.
std::vector<SEASON> Seasons_Of(const EXPORTED_PLAYER& p) {
    const PLAYER_RECORD& record = Player_Record(p.nTeam, p.nPlayer);
    const int position = record.vital[VS_POSITION];
    // Ordered by year and then team, so the past seasons come out oldest first. The key holds the
    // matched form of the team, while the season keeps the text to be written.
    std::map<std::pair<int32_t, std::string>, SEASON> past;
    for (int32_t row : record.history) {
        if (row == NO_HISTORY_ROW) continue;
        const HISTORY_ROW& history = Universe().historyRows[row];
        // Rows of year 0 must not get through for another reason as well: in a SEASON that year
        // stands for the expected season.
        if (history.year == 0 || history.year >= Get_Season_Year() || history.experience < 0) continue;
        const std::string team = Team_Column(history.team);
        // The first row of a year and team creates a season with all counters 0, and a later one
        // finds it unchanged. Either way the row is then added to it->second.
        auto [it, bNew] =
            past.try_emplace({history.year, Matched_Text(team)}, SEASON{history.year, team, {}});
        for (int stat = 0; stat < SEASON_STATS; ++stat) {
            int32_t& total = it->second.stats[stat];
            // Two rows with 300 and 400 yards give 700, but longest kicks of 45 and 52 give 52, as
            // a sum would be no kick he ever made.
            total = Is_Longest_Stat(position, stat) ? Max(total, history.stats[stat])
                                                    : total + history.stats[stat];
        }
    }
    std::vector<SEASON> seasons;
    for (auto& [key, season] : past) seasons.push_back(season);
    SEASON expected{0, Team_Column(p.nTeam), {}};
    std::copy(std::begin(record.season[PREDICTED]), std::end(record.season[PREDICTED]), expected.stats);
    // Added without a condition, so a player with no past seasons still has one entry.
    seasons.push_back(expected);
    return seasons;
}

// The line of one season in one file, or nothing when none of the counters
// the file carries for the player is set (games.csv always has a line: it
// keeps a season that has no statistics).
bool Season_Line(int file, const EXPORTED_PLAYER& p, const SEASON& season, Fields& fields) {
    const STATS_FILE_INFO& info = STATS_FILES[file];
    const int group = Group_Of_Position(Get_Vital_Stat(p.nTeam, p.nPlayer, VS_POSITION));
    // Columns of counters written elsewhere stay empty, which a line without
    // a year reads as "not given".
    fields.assign(static_cast<std::size_t>(info.columns), "");
    fields[0] = p.key;
    fields[1] = season.year == 0 ? "" : Number(season.year);
    fields[2] = season.team;
    // Starting as true is what gives games.csv its line even when every counter is 0.
    bool bAny = file == STATS_GAMES;
    for (int stat = 0; stat < SEASON_STATS; ++stat) {
        const STATS_COLUMN place = Export_Column(group, stat);
        if (place.file != file) continue;
        // The column is counted from behind the key columns filled above, hence the offset. A zero
        // is written too and differs from an empty field.
        fields[static_cast<std::size_t>(SEASON_KEY_COLUMNS + place.column)] = Number(season.stats[stat]);
        bAny = bAny || season.stats[stat] != 0;
    }
    return bAny;
}

// Remembers a failure to open or write, so the caller can send all its lines unchecked and ask
// once, at Commit.
class File_Writer {
  public:
    explicit File_Writer(const std::filesystem::path& path) : m_Path(path) { m_bOk = m_File.Open(path); }
    void Line(const Fields& fields) { Raw(Csv_Line(fields)); }
    void Raw(const std::string& text) {
        const std::string line = text + "\n";
        // After the first failure the && no longer calls Write, and m_bOk can't become true again.
        m_bOk = m_bOk && m_File.Write(line.data(), line.size());
    }
    bool Commit(std::string& error) {
        // A file with a failed write isn't committed. The error text is set only on failure.
        if (m_bOk && m_File.Commit()) return true;
        error = "Couldn't write " + m_Path.string();
        return false;
    }

  private:
    std::filesystem::path m_Path;
    Atomic_File_Writer m_File;
    bool m_bOk = false;
};

} // namespace

bool Export_Stats(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // This test decides, not the result of create_directories, which is false for a folder that
    // already exists.
    if (!std::filesystem::is_directory(folder, ec)) {
        error = "Couldn't make the folder " + folder.string();
        return false;
    }
    const std::vector<EXPORTED_PLAYER> players = Exported_Players();
    for (int file = 0; file < STATS_FILE_COUNT; ++file) {
        File_Writer out(folder / STATS_FILES[file].name);
        // The league file has no header; it opens with a line holding the season year.
        if (file != STATS_LEAGUE) out.Raw(STATS_FILES[file].header);
        if (file == STATS_LEAGUE) {
            out.Line({Number(Get_Season_Year())});
            for (int league = 0; league < NUM_LEAGUES; ++league) out.Line(League_Line(league));
        } else if (file == STATS_TEAMS) {
            for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) out.Line(Team_Line(nTeam));
        } else if (file == STATS_PLAYERS) {
            for (const EXPORTED_PLAYER& p : players) out.Line(Player_Line(p));
        } else if (Is_Season_File(file)) {
            // One set of fields serves all lines. Season_Line resets it on each call, and its
            // contents count only when that returns true.
            Fields fields;
            for (const EXPORTED_PLAYER& p : players) {
                for (const SEASON& season : Seasons_Of(p)) {
                    if (Season_Line(file, p, season, fields)) out.Line(fields);
                }
            }
        }
        // Each file is committed before the next one is opened, and the first failure stops the
        // loop with its message in error.
        if (!out.Commit(error)) return false;
    }
    return true;
}
