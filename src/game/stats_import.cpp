/*
 * Reads a folder of statistics files into a complete new league, which replaces the current one
 * only when no line was rejected. Import_Stats builds it in a separate block that Universe()
 * stands for meanwhile. Stats_File_Reader turns a file into rows, Stats_Importer checks them and
 * writes teams, players and histories, and both report to one shared Problems list. The order is
 * fixed: base year, teams, players, season lines, then expected seasons, ratings, experience,
 * contracts and final numbers, as later steps use what earlier ones stored.
 */
#include "game/stats_import.h"

#include "base/arithmetic.h"
#include "database/cities.h"
#include "database/csv_fields.h"
#include "database/financial_stats.h"
#include "database/league_sources.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "game/stats_files.h"
#include "lifecycle/contracts.h"
#include "lifecycle/player_generation.h"
#include "managers/depth_charts.h"
#include "platform/platform.h"
#include "platform/progress_window.h"
#include "platform/text_encoding.h"
#include "season/playoffs.h"
#include "season/schedule_builder.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

constexpr char PROGRESS_CAPTION[] = "Importing Stats Database...";
// Build_Imported_League moves the bar on by a quarter three times, to 75; Import_Stats then closes
// the window.
constexpr int32_t PROGRESS_STEPS = 100;
constexpr int32_t IMPORTED_TEAM_CASH = 15000000;
// League value 1 of a league whose statistics were imported.
constexpr int32_t IMPORTED_LEAGUE = 1000;
// The problems listed in the error; a count says how many more there were.
constexpr std::size_t LISTED_PROBLEMS = 3;
// The three dots are part of the limit: a longer text keeps its first 97 characters.
constexpr std::size_t PROBLEM_TEXT_LIMIT = 100;
// A file larger than this is no statistics file.
constexpr std::uintmax_t MAX_FILE_BYTES = 64u << 20;
// Lower limit of the base year and also of the year in a season line, whose upper limit is the
// year before the base year.
constexpr int32_t FIRST_YEAR = 1900;
constexpr int32_t LAST_YEAR = 2100;
// A player is at least this young and at most this old in the base year.
constexpr int32_t YOUNGEST_AGE = 15;
constexpr int32_t OLDEST_AGE = 60;
// Born on 1 September or later: a year younger in the season that starts then.
constexpr int32_t SEASON_START_BIRTHDAY = 900;
// The seasons before the base year that count as played.
constexpr int32_t COUNTED_SEASONS = 30;
constexpr int32_t DEFAULT_BLOCKING = 75;
constexpr int32_t LOWEST_RATING = 50;
constexpr int32_t HIGHEST_RATING = 100;
// The length Build_Predicted_From_History measures an expected season against: shorter ones are
// filled up with replacement play, longer ones scaled down.
constexpr int32_t FULL_SEASON_GAMES = 16;
constexpr int FIRST_ACTIVITY_STAT = 2; // the counters after G and GS

// The season of a replacement player at each position: what an expected
// season is filled up with when a player has played little or nothing.
constexpr int32_t REPLACEMENT_STATS[NUM_POSITIONS][SEASON_STATS] = {
    {14, 12, 450, 220, 20, 2400, 12, 25, 65, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0}, // QB
    {14, 12, 0, 0, 0, 0, 0, 140, 455, 4, 20, 110, 2, 3, 0, 0, 0, 0, 0, 0},     // RB
    {14, 12, 0, 0, 0, 0, 0, 0, 0, 0, 30, 270, 3, 2, 0, 0, 0, 0, 0, 0},         // TE
    {14, 12, 0, 0, 0, 0, 0, 2, 10, 0, 50, 600, 5, 2, 30, 540, 0, 30, 250, 0},  // WR
    {14, 12, 0, 0, 13, 0, 0, 80, 330, 0, 12, 120, 0, 0, 0, 0, 0, 0, 0, 0},     // T
    {14, 12, 0, 0, 17, 0, 0, 210, 640, 0, 12, 120, 0, 0, 0, 0, 0, 0, 0, 0},    // G
    {14, 12, 0, 0, 23, 0, 0, 125, 400, 0, 12, 120, 0, 0, 0, 0, 0, 0, 0, 0},    // C
    {14, 12, 25, 12, 7, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DE
    {14, 12, 45, 18, 5, 1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // DT
    {14, 12, 60, 20, 3, 1, 7, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},          // LB
    {14, 12, 35, 5, 0, 0, 12, 3, 1, 0, 0, 0, 0, 0, 15, 275, 0, 15, 120, 0},    // CB
    {14, 12, 50, 5, 1, 0, 7, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},           // S
    {14, 12, 0, 0, 0, 0, 0, 0, 50, 48, 10, 8, 10, 7, 5, 3, 3, 1, 0, 0},        // K
    {14, 12, 50, 2000, 12, 60, 6, 480, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},    // P
};

// An empty text is blank too. A line of commas alone is not, and has to pass the file's checks
// like any other.
bool Blank_Line(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

// Every problem of an import as "FILE:LINE: what"; the first few are listed.
class Problems {
  public:
    void Add(const std::string& file, int line, std::string what) {
        ++m_Count;
        if (m_Listed.size() >= LISTED_PROBLEMS) return;
        std::string text = file + (line > 0 ? ":" + std::to_string(line) : "") + ": " + what;
        if (text.size() > PROBLEM_TEXT_LIMIT) text = text.substr(0, PROBLEM_TEXT_LIMIT - 3) + "...";
        m_Listed.push_back(text);
    }
    bool Any() const { return m_Count > 0; }
    // Five problems give three lines followed by "... and 2 more"; none gives an empty text.
    std::string Text() const {
        std::string text;
        for (const std::string& line : m_Listed) text += (text.empty() ? "" : "\n") + line;
        if (m_Count > m_Listed.size())
            text += "\n... and " + std::to_string(m_Count - m_Listed.size()) + " more";
        return text;
    }

  private:
    std::vector<std::string> m_Listed;
    std::size_t m_Count = 0;
};

struct CSV_ROW {
    // Counted from 1 over every line of the file, blank ones and the header included, so that it
    // agrees with a text editor.
    int line;
    std::vector<std::string> fields;
};

// The files of the folder with that name, case ignored.
std::vector<std::filesystem::path> Find_Files(const std::filesystem::path& folder, const char* name) {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    const std::string wanted = Matched_Text(name);
    // With the error code a folder that is missing or unreadable ends the loop instead of
    // throwing, and the file then counts as not found.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // Kept apart from ec so that an entry whose type cannot be told is passed over without
        // ending the scan.
        std::error_code typeError;
        if (it->is_regular_file(typeError) && Matched_Text(it->path().filename().string()) == wanted)
            found.push_back(it->path());
    }
    return found;
}

// A whole number: an optional sign and digits that fit 32 bits, or nothing (0).
bool Whole_Number(const std::string& text, int32_t& value) {
    value = 0;
    // An empty column is a valid 0. A caller that must tell it from a written 0 looks at the field
    // itself, as Read_Players does for the bonus.
    if (text.empty()) return true;
    const bool bNegative = text[0] == '-';
    std::size_t i = (text[0] == '+' || bNegative) ? 1 : 0;
    if (i == text.size()) return false;
    int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        v = v * 10 + (text[i] - '0');
        // One more than the largest value is let through here so that -2147483648 can be read;
        // without the minus sign the check after the loop refuses 2147483648. Testing at each
        // digit also keeps a long row of digits from overflowing v.
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1) return false;
    }
    v = bNegative ? -v : v;
    if (v > std::numeric_limits<int32_t>::max()) return false;
    value = static_cast<int32_t>(v);
    return true;
}

bool Leap_Year(int32_t year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool Real_Date(int32_t year, int32_t month, int32_t day) {
    constexpr int32_t DAYS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is judged before it indexes DAYS. The year only decides about 29 February; its own
    // range is left to the caller.
    if (month < 1 || month > 12 || day < 1) return false;
    return day <= DAYS[month - 1] + (month == 2 && Leap_Year(year) ? 1 : 0);
}

// Reads the lines of one file: a leading byte-order mark and each line's
// carriage return dropped, blank lines skipped, the header line (all files
// but league.csv) passed over, the text taken from UTF-8 into the league's
// 8-bit text, and every line split into exactly the file's columns.
class Stats_File_Reader {
  public:
    Stats_File_Reader(const std::filesystem::path& folder, int file, Problems& problems)
        : m_Info(STATS_FILES[file]), m_File(file), m_Problems(problems),
          m_Paths(Find_Files(folder, m_Info.name)) {}
    bool Found() const { return !m_Paths.empty(); }

    // Rejected lines are reported and left out while reading goes on, so rows can come back
    // although there were problems; the caller has to ask Problems afterwards.
    std::vector<CSV_ROW> Read() {
        std::vector<CSV_ROW> rows;
        if (m_Paths.size() > 1) {
            // Names that differ only in case: which one is meant cannot be told.
            m_Problems.Add(m_Info.name, 0, "the folder holds it twice, in names that differ in case");
            return rows;
        }
        std::string bytes;
        if (!Read_Bytes(m_Paths.front(), bytes)) return rows;
        constexpr char BOM[] = "\xEF\xBB\xBF";
        // Left in place, the mark would sit in front of the base year, the first field of
        // league.csv, which would then be no number.
        if (bytes.compare(0, 3, BOM) == 0) bytes.erase(0, 3);
        bool bHeader = m_File != STATS_LEAGUE;
        std::size_t start = 0;
        for (int number = 1; start < bytes.size(); ++number) {
            // Lines are cut at the newline before quotes are looked at, so a quoted field cannot
            // run over two lines. The last line needs no newline.
            std::size_t end = bytes.find('\n', start);
            std::string text =
                bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
            start = end == std::string::npos ? bytes.size() : end + 1;
            if (!text.empty() && text.back() == '\r') text.pop_back();
            if (Blank_Line(text)) continue;
            // The first line that is not blank is taken for the header whatever it says; its
            // column names are not compared with STATS_FILES.
            if (bHeader) {
                bHeader = false;
                continue;
            }
            CSV_ROW row{number, {}};
            if (Split(text, row)) rows.push_back(std::move(row));
        }
        return rows;
    }

  private:
    bool Read_Bytes(const std::filesystem::path& path, std::string& bytes) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        // The size is asked for before anything is loaded, because the whole file goes into one
        // string. The limit of 64 << 20 is 67,108,864 bytes.
        if (ec || size > MAX_FILE_BYTES) {
            m_Problems.Add(m_Info.name, 0, ec ? "cannot be read" : "is too large for a statistics file");
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            m_Problems.Add(m_Info.name, 0, "cannot be read");
            return false;
        }
        return true;
    }

    bool Split(const std::string& text, CSV_ROW& row) {
        // Converted before the split, so that the lengths checked later are those of the stored
        // text: an accented e takes two bytes in UTF-8 but one here.
        std::optional<std::string> league = Utf8_To_Windows_1252_Exact(text);
        if (!league) return Fail(row, "not UTF-8 text, or a character the league's text cannot hold");
        if (!Split_Csv_Line(*league, row.fields)) return Fail(row, "a quoted field does not end");
        const int found = static_cast<int>(row.fields.size());
        // league.csv's first line holds the base year alone, or padded to
        // the width of the names lines by a spreadsheet.
        const bool bYearLine = m_File == STATS_LEAGUE && m_LeagueLines++ == 0;
        if (bYearLine && (found == 1 || (found == m_Info.columns &&
                                         std::all_of(row.fields.begin() + 1, row.fields.end(),
                                                     [](const std::string& f) { return f.empty(); }))))
            return true;
        // From here on a row has exactly the file's columns, which lets the readers index fields
        // by column constant without a check. The base-year line may hold a single field, so
        // Read_League touches only its column 0.
        if (found == m_Info.columns) return true;
        const std::string expected = (bYearLine ? "1 or " : "") + std::to_string(m_Info.columns);
        return Fail(row, "expected " + expected + " columns, found " + std::to_string(found));
    }

    // Returns false so that Split can report and reject a line in one statement.
    bool Fail(const CSV_ROW& row, const std::string& what) {
        m_Problems.Add(m_Info.name, row.line, what);
        return false;
    }

    // Must stay declared ahead of m_Paths: members are initialized in the order of declaration,
    // and m_Paths is found with m_Info.name.
    const STATS_FILE_INFO& m_Info;
    int m_File;
    Problems& m_Problems;
    std::vector<std::filesystem::path> m_Paths;
    // Lines of league.csv that got as far as the column check; 0 marks the base-year line. It is
    // not reset, so a reader serves for one Read.
    int m_LeagueLines = 0;
};

// A player's place as it was when his line was read. The importer's last use of these places is in
// Set_Experience, before the teams are sorted.
struct SLOT {
    int nTeam;
    int nPlayer;
};

// The numbers of Players.csv and their largest values: a body and a
// contract a player can have (the contract's years are counted one by one).
struct PLAYER_NUMBER {
    int column;
    int32_t highest;
};
constexpr int32_t MAX_CONTRACT_YEARS = 20;
// As a highest value it leaves only the check against negative numbers. Month, day and year use it
// because they are judged together afterwards, by Real_Date and the age range.
constexpr int32_t ANY_COUNT = std::numeric_limits<int32_t>::max();
constexpr PLAYER_NUMBER PLAYER_NUMBERS[] = {
    {PC_FEET, 9},
    {PC_INCHES, 11},
    {PC_WEIGHT, 999},
    {PC_BIRTH_MONTH, ANY_COUNT},
    {PC_BIRTH_DAY, ANY_COUNT},
    {PC_BIRTH_YEAR, ANY_COUNT},
    {PC_CONTRACT_LENGTH, MAX_CONTRACT_YEARS},
    {PC_SALARY, ANY_COUNT},
    {PC_BONUS, ANY_COUNT},
    {PC_YEARS_LEFT, MAX_CONTRACT_YEARS},
    {PC_FORTY, ANY_COUNT},
};

// One line of a season file, its columns summed by counter.
struct SEASON_LINE {
    SLOT player;
    // 0 means the expected season; an empty column and a written 0 both give it.
    int32_t year;
    int team; // NO_TEAM when the team column names none
    // Tells a column that was filled in from an empty one, since both can leave 0 in values. For
    // an expected season a written 0 sets the counter to 0, while an empty column leaves it alone.
    bool bCounted[SEASON_STATS] = {};
    int32_t values[SEASON_STATS] = {};
};

// Builds the league into the active block from the files, reporting every
// line it rejects.
class Stats_Importer {
  public:
    Stats_Importer(const std::filesystem::path& folder, Problems& problems)
        : m_Folder(folder), m_Problems(problems) {}

    // Files the import can do without, the season files and Blocking.csv, that were not found.
    // Their absence is no problem; that of the first three files is.
    std::vector<std::string> missingFiles;

    // The files, read in order; false at the end of the first file with a problem.
    bool Read_Files() {
        // Each file needs the ones before it: Players.csv names teams by the abbreviations of
        // Teams.csv, and its birth years are checked against the base year of league.csv.
        if (!Read_Required(STATS_LEAGUE, &Stats_Importer::Read_League) ||
            !Read_Required(STATS_TEAMS, &Stats_Importer::Read_Teams) ||
            !Read_Required(STATS_PLAYERS, &Stats_Importer::Read_Players))
            return false;
        // The season lines find their players by the keys read from Players.csv. games.csv comes
        // last of the seven, so that Share_Games finds the rows the other files have opened.
        for (int file = FIRST_SEASON_FILE; file <= LAST_SEASON_FILE; ++file) {
            Stats_File_Reader reader(m_Folder, file, m_Problems);
            if (!reader.Found()) {
                missingFiles.push_back(STATS_FILES[file].name);
                continue;
            }
            Read_Season_File(file, reader.Read());
            // Stopping at the first bad file keeps the report to causes: a rejected player line,
            // for example, would make each of his season lines fail for an unknown key.
            if (m_Problems.Any()) return false;
        }
        return true;
    }

    // After the season files: the players whose expected season they gave,
    // which the blocking ratings leave as it is.
    void Note_Given_Seasons() {
        // Has to run before Build_Predicted_From_History, after which a season worked out from the
        // history could not be told from one that was given.
        for (const auto& [key, slot] : m_Keys) {
            if (Has_Season_Stats(slot.nTeam, slot.nPlayer, PREDICTED))
                m_GivenSeasons.insert(Slot_Code(slot.nTeam, slot.nPlayer));
        }
    }

    // Linemen and receivers of the league teams get blocking ratings of 75
    // unless their expected season was given, then Blocking.csv sets its
    // players' ratings.
    bool Set_Blocking_Ratings() {
        for (const auto& [key, slot] : m_Keys) {
            // Players outside the league teams get no default; they get ratings only from a line
            // of their own in Blocking.csv.
            if (slot.nTeam >= LEAGUE_TEAMS || Given_Season(slot)) continue;
            int group = Position_Group(slot.nTeam, slot.nPlayer);
            int position = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION);
            if (group == GROUP_LINE) {
                // The replacement season goes in before the ratings are set, since they are
                // measured on its plays.
                Add_Replacement_Season(slot);
                Set_Rating(slot.nTeam, slot.nPlayer, RATING_PASS_BLOCKING, DEFAULT_BLOCKING);
                Set_Rating(slot.nTeam, slot.nPlayer, RATING_RUSH_BLOCKING, DEFAULT_BLOCKING);
            } else if (position >= POS_RB && position <= POS_WR) {
                Set_Rating(slot.nTeam, slot.nPlayer, RATING_BLOCKING, DEFAULT_BLOCKING);
            }
        }
        Stats_File_Reader reader(m_Folder, STATS_BLOCKING, m_Problems);
        // Without the file the defaults stand, and the import goes on.
        if (!reader.Found()) {
            missingFiles.push_back(STATS_FILES[STATS_BLOCKING].name);
            return true;
        }
        Read_Blocking(reader.Read());
        // Read_Files has ended without a problem by now, so any problem found here comes from
        // Blocking.csv.
        return !m_Problems.Any();
    }

    // The players' experience, and each past season's place in his career.
    void Set_Experience() const {
        for (const auto& [key, slot] : m_Keys) {
            // Two teams in one year make one season. With base year 2000, rows for 1995, 1995 and
            // 1997 give an experience of 2.
            Set_Vital_Stat(slot.nTeam, slot.nPlayer, VS_EXPERIENCE,
                           Count_History_Seasons(slot.nTeam, slot.nPlayer));
            std::set<int32_t> years;
            for (int32_t row : Rows_Of(slot)) years.insert(Get_History_Year(row));
            for (int32_t row : Rows_Of(slot)) {
                // The place is the year's index among his different years, from 0: rows for 1995,
                // 1995 and 1997 get 0, 0 and 1.
                const auto year = years.find(Get_History_Year(row));
                Set_History_Experience(row, static_cast<int32_t>(std::distance(years.begin(), year)));
            }
        }
    }

    // A contract length of 0 becomes the player's demand, and so do 0 years
    // left (as far as his experience runs into the length) and an empty
    // bonus column; a demanded length brings the salary that goes with it.
    void Complete_Contracts() const {
        for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
            for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer) {
                const int32_t length = Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH);
                const int32_t demand = Get_Contract_Length_Demand(nTeam, nPlayer);
                if (length == 0) Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, demand);
                const int32_t newLength = Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH);
                if (Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS) == 0) {
                    // With a demand of 4 and a length of 5, an experience of 6 leaves 6 % 4 = 2
                    // years; an experience of 8 leaves no remainder and gives the full demand, 4.
                    // The result is held within 1 and the contract's length. The demand is the
                    // divisor, so it must not be 0.
                    int32_t years = Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE) % demand;
                    Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS,
                                   Clamp(1, newLength, years == 0 ? demand : years));
                }
                // The set holds the numbers Place_Player gave out, so this must run before
                // Renumber_Players changes them.
                if (m_MissingBonus.count(Get_Vital_Stat(nTeam, nPlayer, VS_ID)))
                    Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, Get_Bonus_Demand(nTeam, nPlayer));
                // Goes by the length as imported, not by the one filled in above: a contract whose
                // length came from the file keeps its salary.
                if (length == 0) Set_Contract_Demand(nTeam, nPlayer);
            }
        }
    }

  private:
    using Reader = void (Stats_Importer::*)(const std::vector<CSV_ROW>&);

    // One number for a place, used in m_GivenSeasons and m_Replaced. It is unique as long as
    // nPlayer stays below PLAYERS_PER_TEAM.
    static int Slot_Code(int nTeam, int nPlayer) { return nTeam * PLAYERS_PER_TEAM + nPlayer; }
    bool Given_Season(const SLOT& slot) const {
        return m_GivenSeasons.count(Slot_Code(slot.nTeam, slot.nPlayer)) > 0;
    }

    // The reading method runs even when the reader has rejected lines, so the faulty lines of both
    // steps are reported together; the file is judged once, at the end.
    bool Read_Required(int file, Reader read) {
        Stats_File_Reader reader(m_Folder, file, m_Problems);
        if (!reader.Found()) {
            m_Problems.Add(STATS_FILES[file].name, 0, "not found in " + m_Folder.string());
            return false;
        }
        (this->*read)(reader.Read());
        return !m_Problems.Any();
    }

    void Fail(int file, const CSV_ROW& row, const std::string& what) {
        m_Problems.Add(STATS_FILES[file].name, row.line, what);
    }

    // The number in a column; false after reporting one that is none.
    bool Number(int file, const CSV_ROW& row, int column, int32_t& value) {
        if (Whole_Number(row.fields[static_cast<std::size_t>(column)], value)) return true;
        // Messages number the columns from 1, the constants from 0.
        Fail(file, row, "column " + std::to_string(column + 1) + ": not a whole number");
        return false;
    }
    // A number of 0 or more (and at most highest).
    bool Count(int file, const CSV_ROW& row, int column, int32_t& value, int32_t highest = ANY_COUNT) {
        if (!Number(file, row, column, value)) return false;
        if (value >= 0 && value <= highest) return true;
        Fail(file, row,
             "column " + std::to_string(column + 1) +
                 (value < 0 ? std::string(": must not be negative")
                            : ": is more than " + std::to_string(highest)));
        return false;
    }
    bool Text(int file, const CSV_ROW& row, int column, std::size_t fieldSize, const char* what,
              bool bMayBeEmpty = false) {
        const std::string& value = row.fields[static_cast<std::size_t>(column)];
        // The cast matters where char is signed: accented letters would be negative there and
        // count as control characters.
        if (std::any_of(value.begin(), value.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
            Fail(file, row, std::string(what) + " holds a control character");
            return false;
        }
        if (bMayBeEmpty && value.empty()) return true;
        std::string problem = Text_Field_Problem(value, fieldSize, what);
        if (problem.empty()) return true;
        Fail(file, row, problem);
        return false;
    }

    void Read_League(const std::vector<CSV_ROW>& rows) {
        // With too many lines the message points at the first one in excess; with too few there is
        // no line to point at, hence 0.
        if (rows.size() != LEAGUE_FILE_LINES) {
            m_Problems.Add(STATS_FILES[STATS_LEAGUE].name,
                           rows.size() > LEAGUE_FILE_LINES ? rows[LEAGUE_FILE_LINES].line : 0,
                           "expected " + std::to_string(LEAGUE_FILE_LINES) + " lines, found " +
                               std::to_string(rows.size()));
            return;
        }
        int32_t year = 0;
        if (!Number(STATS_LEAGUE, rows[0], 0, year)) return;
        if (year < FIRST_YEAR || year > LAST_YEAR) {
            Fail(STATS_LEAGUE, rows[0],
                 "the base year must be " + std::to_string(FIRST_YEAR) + ".." + std::to_string(LAST_YEAR));
            return;
        }
        // Kept here for the checks on birth and season years, and stored in the league as well,
        // where Count_History_Seasons looks it up.
        m_BaseYear = year;
        Set_League_Value(LV_BASE_YEAR, year);
        for (int league = 0; league < NUM_LEAGUES; ++league) {
            const CSV_ROW& row = rows[static_cast<std::size_t>(league + 1)];
            // After a rejected league name the division names of that line are not looked at.
            if (!Text(STATS_LEAGUE, row, 0, LEAGUE_NAME_SIZE, "league name", true)) continue;
            Set_League_Name(league, row.fields[0].c_str());
            for (int d = 0; d < DIVISIONS_PER_LEAGUE; ++d) {
                // Divisions are numbered through both leagues: with four to a league, the first
                // division of the second league is 4. An empty name is accepted and stored as it
                // is.
                if (Text(STATS_LEAGUE, row, d + 1, DIVISION_NAME_SIZE, "division name", true))
                    Set_Division_Name(league * DIVISIONS_PER_LEAGUE + d,
                                      row.fields[static_cast<std::size_t>(d + 1)].c_str());
            }
        }
    }

    int Find_City(const std::string& name) const {
        // The names searched are those of the current league, which Build_Imported_League copies
        // in after clearing the block. The first match wins.
        for (int city = 0; city < Count_Cities(); ++city) {
            char text[CITY_NAME_SIZE];
            Get_City_Name(city, text);
            if (Matched_Text(text) == Matched_Text(name)) return city;
        }
        return -1;
    }

    void Read_Teams(const std::vector<CSV_ROW>& rows) {
        const int file = STATS_TEAMS;
        int perLeague[NUM_LEAGUES] = {};
        for (const CSV_ROW& row : rows) {
            // Ends the loop instead of skipping the line, since every further line would bring the
            // same problem.
            if (m_Teams == MAX_DATABASE_TEAMS) {
                Fail(file, row, "more than " + std::to_string(MAX_DATABASE_TEAMS) + " teams");
                break;
            }
            const std::string abbreviation = Matched_Text(row.fields[TC_ABBREVIATION]);
            if (!Text(file, row, TC_ABBREVIATION, ABBREVIATION_SIZE, "abbreviation") ||
                !Text(file, row, TC_CITY, TEAM_STRING_SIZE, "city") ||
                !Text(file, row, TC_NICKNAME, TEAM_STRING_SIZE, "nickname") ||
                !Text(file, row, TC_STADIUM, TEAM_STRING_SIZE, "stadium"))
                continue;
            // Team_Named gives this abbreviation to the free agents before it looks at the teams,
            // so no player line could ever reach a team of that name.
            if (abbreviation == Matched_Text(FREE_AGENT_TEAM)) {
                Fail(file, row, "the abbreviation FA is the free agents'");
                continue;
            }
            if (auto seen = m_TeamLines.find(abbreviation); seen != m_TeamLines.end()) {
                Fail(file, row,
                     "abbreviation " + row.fields[TC_ABBREVIATION] + " is also on line " +
                         std::to_string(seen->second));
                continue;
            }
            int32_t capacity = 0, stadium[5] = {}, loyalty = 0, price = 0, division = 0;
            if (!Count(file, row, TC_CAPACITY, capacity)) continue;
            bool bNumbers = true;
            // The five columns from Built on belong to the five stadium values from SV_YEAR_BUILT
            // on, in the same order; the first bad one ends the check of the line.
            for (int i = 0; i < 5 && bNumbers; ++i) bNumbers = Count(file, row, TC_BUILT + i, stadium[i]);
            if (!bNumbers || !Count(file, row, TC_LOYALTY, loyalty) ||
                !Count(file, row, TC_TICKET_PRICE, price) || !Number(file, row, TC_DIVISION, division))
                continue;
            if (division < 0 || division >= NUM_DIVISIONS) {
                Fail(file, row,
                     "division " + std::to_string(division) + " is not 0.." +
                         std::to_string(NUM_DIVISIONS - 1));
                continue;
            }
            const int city = Find_City(row.fields[TC_HOME_CITY]);
            if (city < 0) {
                Fail(file, row, "no city named \"" + row.fields[TC_HOME_CITY] + "\"");
                continue;
            }
            const int league = division / DIVISIONS_PER_LEAGUE;
            // Comes after all other checks, so that a line rejected for another reason is not
            // counted. Nothing of a team is stored before this point.
            if (++perLeague[league] > MAX_TEAMS_PER_LEAGUE) {
                Fail(file, row,
                     "league " + std::to_string(league) + " would hold more than " +
                         std::to_string(MAX_TEAMS_PER_LEAGUE) + " teams");
                continue;
            }
            // Teams are numbered from 0 in the order their lines are accepted.
            const int nTeam = m_Teams++;
            m_TeamLines[abbreviation] = row.line;
            m_TeamNumbers[abbreviation] = nTeam;
            // The numbers TS_ABBREVIATION to TS_STADIUM serve as column numbers too, so they have
            // to match TC_ABBREVIATION to TC_STADIUM.
            for (int s = TS_ABBREVIATION; s <= TS_STADIUM; ++s)
                Set_Team_String(row.fields[static_cast<std::size_t>(s)].c_str(), nTeam, s);
            Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_COMPUTER);
            Set_Team_Stat(nTeam, TEAM_DIVISION, division);
            Set_Team_Stat(nTeam, TEAM_CITY, city);
            Set_Stadium_Value(nTeam, SV_CAPACITY, capacity);
            const std::string structure = Matched_Text(row.fields[TC_STRUCTURE]);
            Set_Stadium_Value(nTeam, SV_STRUCTURE,
                              structure == Matched_Text(STRUCTURE_WORDS[2])   ? 2
                              : structure == Matched_Text(STRUCTURE_WORDS[1]) ? 1
                                                                              : 0);
            Set_Stadium_Value(nTeam, SV_SURFACE,
                              Matched_Text(row.fields[TC_SURFACE]) == Matched_Text(SURFACE_WORDS[1]) ? 1 : 0);
            for (int i = 0; i < 5; ++i) Set_Stadium_Value(nTeam, SV_YEAR_BUILT + i, stadium[i]);
            Set_Team_Financial_Stat(nTeam, FS_LOYALTY, loyalty);
            Set_Team_Financial_Stat(nTeam, FS_TICKET_PRICE, price);
        }
        // The totals are judged only when every line was accepted, as a rejected line would make
        // them too low. The second league may be empty; the first may not.
        if (m_Problems.Any()) return;
        if (m_Teams < 2)
            m_Problems.Add(STATS_FILES[file].name, 0, "a league needs at least two teams");
        else if (perLeague[0] == 0)
            m_Problems.Add(STATS_FILES[file].name, 0, "the first league (divisions 0..3) has no team");
    }

    // The team a Players.csv or season line names: an abbreviation of
    // Teams.csv or FA, case ignored; NO_TEAM for any other text.
    int Team_Named(const std::string& text) const {
        const std::string key = Matched_Text(text);
        if (key == Matched_Text(FREE_AGENT_TEAM)) return FREE_AGENTS;
        auto it = m_TeamNumbers.find(key);
        return it == m_TeamNumbers.end() ? NO_TEAM : it->second;
    }

    void Read_Players(const std::vector<CSV_ROW>& rows) {
        const int file = STATS_PLAYERS;
        for (const CSV_ROW& row : rows) {
            const int nTeam = Team_Named(row.fields[PC_TEAM]);
            if (nTeam == NO_TEAM) {
                Fail(file, row, "no team " + row.fields[PC_TEAM]);
                continue;
            }
            const std::string key = Matched_Text(row.fields[PC_KEY]);
            if (!Text(file, row, PC_KEY, sizeof(PLAYER_RECORD::szKey), "key") ||
                !Text(file, row, PC_FIRST_NAME, FIRST_NAME_SIZE, "first name") ||
                !Text(file, row, PC_LAST_NAME, LAST_NAME_SIZE, "last name") ||
                !Text(file, row, PC_COLLEGE, COLLEGE_NAME_SIZE, "college", true))
                continue;
            if (auto seen = m_KeyLines.find(key); seen != m_KeyLines.end()) {
                Fail(file, row,
                     "key " + row.fields[PC_KEY] + " is also on line " + std::to_string(seen->second));
                continue;
            }
            const int position = Position_From_Abbreviation(row.fields[PC_POSITION].c_str());
            if (position < 0) {
                Fail(file, row, "no position " + row.fields[PC_POSITION]);
                continue;
            }
            int32_t v[PLAYERS_COLUMNS] = {};
            bool bNumbers = true;
            // Stops at the first bad number, so a line is reported once even when several of its
            // columns are wrong.
            for (const PLAYER_NUMBER& n : PLAYER_NUMBERS)
                bNumbers = bNumbers && Count(file, row, n.column, v[n.column], n.highest);
            if (!bNumbers) continue;
            const int32_t year = v[PC_BIRTH_YEAR];
            // With base year 2000 the birth years 1940 to 1985 are accepted. Only the years are
            // compared, not the day in the season.
            if (!Real_Date(year, v[PC_BIRTH_MONTH], v[PC_BIRTH_DAY]) || year > m_BaseYear - YOUNGEST_AGE ||
                year < m_BaseYear - OLDEST_AGE) {
                Fail(file, row,
                     "birth date " + row.fields[PC_BIRTH_MONTH] + "/" + row.fields[PC_BIRTH_DAY] + "/" +
                         row.fields[PC_BIRTH_YEAR] + " is no day " + std::to_string(YOUNGEST_AGE) + " to " +
                         std::to_string(OLDEST_AGE) + " years before the base year");
                continue;
            }
            // Looked for after all other checks, so that only a line that is otherwise good can
            // find the roster full.
            const int nPlayer = Find_Empty_Slot(nTeam);
            if (nPlayer == NO_PLAYER) {
                char name[TEAM_STRING_SIZE];
                Get_Team_String(name, nTeam, TS_ABBREVIATION);
                Fail(file, row, std::string("the roster of ") + name + " is full");
                continue;
            }
            m_KeyLines[key] = row.line;
            m_Keys[key] = {nTeam, nPlayer};
            Place_Player(nTeam, nPlayer, position, row, v);
            // An empty column and a written 0 both arrive as 0 in v, and only the empty one asks
            // for a demand in Complete_Contracts. The number used as key is set by Place_Player,
            // so this has to follow it.
            if (row.fields[PC_BONUS].empty()) m_MissingBonus.insert(Get_Vital_Stat(nTeam, nPlayer, VS_ID));
        }
    }

    void Place_Player(int nTeam, int nPlayer, int position, const CSV_ROW& row, const int32_t* v) {
        PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
        // The clearing also sets the seasons and ratings to 0. The history lists are then filled
        // with NO_HISTORY_ROW, because a 0 in them would name row 0 of the history table.
        std::memset(&record, 0, sizeof record);
        std::fill(std::begin(record.history), std::end(record.history), NO_HISTORY_ROW);
        std::fill(std::begin(record.reservedList), std::end(record.reservedList), NO_HISTORY_ROW);
        record.currentHistory = NO_HISTORY_ROW;
        // Numbered by place for now; the league is numbered again once sorted.
        Set_Vital_Stat(nTeam, nPlayer, VS_ID, 100 * nTeam + nPlayer + 101);
        Set_Vital_Stat(nTeam, nPlayer, VS_INJURY, -1);
        Set_Vital_Stat(nTeam, nPlayer, VS_LAST_INJURY, -1);
        Set_Player_Key(nTeam, nPlayer, row.fields[PC_KEY].c_str());
        Set_First_Name(nTeam, nPlayer, row.fields[PC_FIRST_NAME].c_str());
        Set_Last_Name(nTeam, nPlayer, row.fields[PC_LAST_NAME].c_str());
        // Set_College is handed a writable buffer, and the row is const, so it gets a copy.
        std::string college = row.fields[PC_COLLEGE];
        Set_College(nTeam, nPlayer, college.data());
        Set_Vital_Stat(nTeam, nPlayer, VS_POSITION, position);
        Set_Vital_Stat(nTeam, nPlayer, VS_HEIGHT, 12 * v[PC_FEET] + v[PC_INCHES]);
        Set_Vital_Stat(nTeam, nPlayer, VS_WEIGHT, v[PC_WEIGHT]);
        // Month and day as one number, 915 for 15 September, which makes the whole date 19700915
        // for a birth in 1970.
        const int32_t birthday = v[PC_BIRTH_MONTH] * 100 + v[PC_BIRTH_DAY];
        Set_Vital_Stat(nTeam, nPlayer, VS_BIRTH_DATE, v[PC_BIRTH_YEAR] * 10000 + birthday);
        // With base year 2000, a player born on 15 September 1970 is 29 and one born on 31 August
        // 1970 is 30; 1 September, 901, is the first day past the limit of 900.
        Set_Vital_Stat(nTeam, nPlayer, VS_AGE,
                       m_BaseYear - v[PC_BIRTH_YEAR] - (birthday > SEASON_START_BIRTHDAY ? 1 : 0));
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_LENGTH, v[PC_CONTRACT_LENGTH]);
        // Salary and bonus are kept in thousands and the rest is dropped: 450,999 becomes 450.
        Set_Vital_Stat(nTeam, nPlayer, VS_SALARY, v[PC_SALARY] / 1000);
        Set_Vital_Stat(nTeam, nPlayer, VS_BONUS, v[PC_BONUS] / 1000);
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, v[PC_YEARS_LEFT]);
        // Any value outside 101..999 leaves the time at 0, which Build_Predicted_From_History
        // replaces for the players whose expected season it builds.
        if (v[PC_FORTY] > 100 && v[PC_FORTY] < 1000) Set_Vital_Stat(nTeam, nPlayer, VS_FORTY, v[PC_FORTY]);
    }

    // Finds the player of a key column, reporting a key that names none.
    std::optional<SLOT> Player_Keyed(int file, const CSV_ROW& row) {
        // The season files and Blocking.csv all have the key in column 0. The check of the text
        // comes first, so an unusable key is not reported a second time as unknown.
        if (!Text(file, row, 0, sizeof(PLAYER_RECORD::szKey), "key")) return std::nullopt;
        auto it = m_Keys.find(Matched_Text(row.fields[0]));
        if (it != m_Keys.end()) return it->second;
        Fail(file, row, "no player with key " + row.fields[0]);
        return std::nullopt;
    }

    void Read_Season_File(int file, const std::vector<CSV_ROW>& rows) {
        const STATS_FILE_INFO& info = STATS_FILES[file];
        // Lines are compared within one file only, and by the whole team text. Lines for "AAA" and
        // "AAA/BBB" in one year are therefore both taken, and both go to the row of AAA.
        std::map<std::tuple<std::string, int32_t, std::string>, int> seen;
        for (const CSV_ROW& row : rows) {
            std::optional<SLOT> player = Player_Keyed(file, row);
            SEASON_LINE line{};
            if (!player || !Number(file, row, 1, line.year)) continue;
            // With base year 2000 the years 1900 to 1999 are accepted, and 0 for the expected
            // season.
            if (line.year != 0 && (line.year < FIRST_YEAR || line.year >= m_BaseYear)) {
                Fail(file, row,
                     "year " + row.fields[1] + " is not " + std::to_string(FIRST_YEAR) +
                         " or later and before the base year " + std::to_string(m_BaseYear));
                continue;
            }
            const std::string teamText = row.fields[2];
            auto [where, bNew] = seen.emplace(
                std::make_tuple(Matched_Text(row.fields[0]), line.year, Matched_Text(teamText)), row.line);
            if (!bNew) {
                Fail(file, row, "the same key, year and team as line " + std::to_string(where->second));
                continue;
            }
            bool bNumbers = true;
            for (int c = 0; c < info.columns - SEASON_KEY_COLUMNS && bNumbers; ++c) {
                const int stat = info.counters[static_cast<std::size_t>(c)];
                if (stat == UNUSED_COLUMN) continue;
                int32_t value = 0;
                bNumbers = Number(file, row, SEASON_KEY_COLUMNS + c, value);
                // An empty column adds nothing to a past season, and leaves
                // the expected season's counter as it is.
                line.bCounted[stat] = line.bCounted[stat] ||
                                      !row.fields[static_cast<std::size_t>(SEASON_KEY_COLUMNS + c)].empty();
                // Columns of one counter add up here: a kicker's 2 field goals from 1-19 yards and
                // 5 from 20-29 yards reach counter 11 as 7.
                line.values[stat] += value;
            }
            if (!bNumbers) continue;
            line.player = *player;
            // Without a "/" find returns npos, and substr then takes the whole text.
            line.team = Team_Named(teamText.substr(0, teamText.find('/')));
            // Only the games of a past season are shared out. A line of another season file whose
            // team is unknown goes to a row of its own with NO_TEAM.
            if (file == STATS_GAMES && line.year != 0 && line.team == NO_TEAM)
                Share_Games(line);
            else
                Apply_Line(line);
        }
    }

    // Gives the row numbers as a copy, in the order of his list, with empty places left out.
    std::vector<int32_t> Rows_Of(const SLOT& slot) const {
        std::vector<int32_t> rows;
        for (int32_t row : Player_Record(slot.nTeam, slot.nPlayer).history)
            if (row != NO_HISTORY_ROW) rows.push_back(row);
        return rows;
    }

    // The player's history row for a year and team, opened when he has none
    // (NO_HISTORY_ROW when his list or the table is full).
    int32_t Season_Row(const SLOT& slot, int32_t year, int team) {
        for (int32_t row : Rows_Of(slot)) {
            // Year and team must both match, so a player who changed teams during a season has a
            // row for each.
            if (Get_History_Year(row) == year && Get_History_Team(row) == team) return row;
        }
        // Checked before opening, so that a table row is not taken for a player whose list has no
        // place for it.
        if (Count_History_Entries(slot.nTeam, slot.nPlayer) >= HISTORY_LIST_LENGTH) return NO_HISTORY_ROW;
        const int32_t row = Open_History_Row(slot.nTeam, slot.nPlayer, false);
        if (row != NO_HISTORY_ROW) {
            Set_History_Year(row, year);
            Set_History_Team(row, team);
        }
        return row;
    }

    // A value of a past season: into the row, the career, and last season or
    // the season before last (held in This Season) when it is one of them.
    void Add_Season_Value(const SLOT& slot, int32_t row, int32_t year, int stat, int32_t value) {
        PLAYER_RECORD& record = Player_Record(slot.nTeam, slot.nPlayer);
        // A best mark is not summed: a longest of 55 and one of 48 leave 55, while 55 and 48 yards
        // make 103.
        const bool bLongest = Is_Longest_Stat(record.vital[VS_POSITION], stat);
        auto add = [&](int32_t& total) { total = bLongest ? Max(total, value) : total + value; };
        add(record.season[CAREER][stat]);
        // With base year 2000, 1999 goes to last season and 1998 to This Season. This Season is
        // only borrowed until the expected seasons are built; Build_Imported_League clears it
        // afterwards.
        if (m_BaseYear == year + 1) add(record.season[LAST_SEASON][stat]);
        if (m_BaseYear == year + 2) add(record.season[THIS_SEASON][stat]);
        // Without a row the value still counts in the career and the recent seasons; only the year
        // by year record lacks it.
        if (row != NO_HISTORY_ROW) add(Universe().historyRows[row].stats[stat]);
    }

    void Apply_Line(const SEASON_LINE& line) {
        PLAYER_RECORD& record = Player_Record(line.player.nTeam, line.player.nPlayer);
        // The values replace what is there instead of adding to it, so of two such lines for one
        // counter the later one holds. The team plays no part.
        if (line.year == 0) {
            // A line without a year gives the player's expected season.
            for (int stat = 0; stat < SEASON_STATS; ++stat)
                if (line.bCounted[stat]) record.season[PREDICTED][stat] = line.values[stat];
            return;
        }
        // The row is opened even when all statistics of the line are empty, so the year still
        // counts towards his experience.
        const int32_t row = Season_Row(line.player, line.year, line.team);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            if (line.bCounted[stat]) Add_Season_Value(line.player, row, line.year, stat, line.values[stat]);
    }

    // Games of a year whose team column names no team: into a new row with
    // his own team when he has none that year, otherwise shared among his
    // rows of the year by how much each holds.
    void Share_Games(SEASON_LINE line) {
        std::vector<int32_t> rows;
        for (int32_t row : Rows_Of(line.player))
            if (Get_History_Year(row) == line.year) rows.push_back(row);
        // This is the case of a player with no other statistics that year, or of a folder that has
        // only games.csv.
        if (rows.empty()) {
            line.team = line.player.nTeam;
            Apply_Line(line);
            return;
        }
        // The sum of counters 2..19. Games and starts are left out, as they are what is being
        // shared.
        auto activity = [](int32_t row) {
            int32_t sum = 0;
            for (int stat = FIRST_ACTIVITY_STAT; stat < SEASON_STATS; ++stat)
                sum += Get_History_Stat(row, stat);
            return sum;
        };
        int32_t total = 0;
        for (int32_t row : rows) total += activity(row);
        // Rows without any activity share alike.
        auto weight = [&](int32_t row) { return total > 0 ? activity(row) : 1; };
        // The divisor cannot be 0: without any activity it is the number of rows, and an empty
        // list has returned above.
        const int32_t weights = total > 0 ? total : static_cast<int32_t>(rows.size());
        for (int32_t row : rows) {
            // Shares are in thousandths. Two rows with an activity of 300 and 100 get 750 and 250,
            // so 16 games are split into 12 and 4.
            const int32_t share = Mul_Div(1000, weight(row), weights);
            for (int stat = 0; stat < FIRST_ACTIVITY_STAT; ++stat)
                Add_Season_Value(line.player, row, line.year, stat, Mul_Div(line.values[stat], share, 1000));
        }
    }

    void Read_Blocking(const std::vector<CSV_ROW>& rows) {
        const int file = STATS_BLOCKING;
        std::map<std::string, int> seen;
        for (const CSV_ROW& row : rows) {
            std::optional<SLOT> player = Player_Keyed(file, row);
            if (!player) continue;
            auto [where, bNew] = seen.emplace(Matched_Text(row.fields[0]), row.line);
            if (!bNew) {
                Fail(file, row, "the same key as line " + std::to_string(where->second));
                continue;
            }
            int32_t ratings[2] = {};
            bool bRatings = true;
            for (int i = 0; i < 2 && bRatings; ++i) {
                const int column = i == 0 ? BC_RATING_1 : BC_RATING_2;
                bRatings = Number(file, row, column, ratings[i]);
                // An empty column reads as 0 and is therefore rejected here: both ratings have to
                // be given.
                if (bRatings && (ratings[i] < LOWEST_RATING || ratings[i] > HIGHEST_RATING)) {
                    Fail(file, row,
                         "column " + std::to_string(column + 1) + ": a rating is " +
                             std::to_string(LOWEST_RATING) + ".." + std::to_string(HIGHEST_RATING));
                    bRatings = false;
                }
            }
            if (bRatings) Apply_Blocking(*player, ratings[0], ratings[1]);
        }
    }

    // A lineman's expected season built from his history holds little more
    // than his games (the files have no blocking statistics): a replacement
    // season is added to it once, before his blocking ratings are set, so
    // that the run plays they are measured on exist.
    void Add_Replacement_Season(const SLOT& slot) {
        // insert reports false for a place already in the set. A lineman reached first by the
        // defaults and then by his line in Blocking.csv thus gets the season once, and a given
        // season is not touched.
        if (Given_Season(slot) || !m_Replaced.insert(Slot_Code(slot.nTeam, slot.nPlayer)).second) return;
        const int position = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION);
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            Add_Season_Stat(slot.nTeam, slot.nPlayer, PREDICTED, stat, REPLACEMENT_STATS[position][stat]);
    }

    // Receivers and backs get the average as their Blocking rating; linemen
    // the first as Pass Blocking and the second as Rush Blocking.
    void Apply_Blocking(const SLOT& slot, int32_t first, int32_t second) {
        const int position = Get_Vital_Stat(slot.nTeam, slot.nPlayer, VS_POSITION);
        if (position >= POS_RB && position <= POS_WR) {
            // Whole numbers only: 70 and 75 give 72.
            Set_Rating(slot.nTeam, slot.nPlayer, RATING_BLOCKING, (first + second) / 2);
            return;
        }
        // A line for any other position is accepted and has no effect.
        if (Group_Of_Position(position) != GROUP_LINE) return;
        // Does nothing for the linemen Set_Blocking_Ratings has dealt with; a free agent gets his
        // replacement season here.
        Add_Replacement_Season(slot);
        Set_Rating(slot.nTeam, slot.nPlayer, RATING_PASS_BLOCKING, first);
        Set_Rating(slot.nTeam, slot.nPlayer, RATING_RUSH_BLOCKING, second);
    }

    std::filesystem::path m_Folder;
    Problems& m_Problems;
    int32_t m_BaseYear = 0;
    // Teams accepted so far, and so the number of the next one.
    int m_Teams = 0;
    // Abbreviations and player keys are stored as Matched_Text gives them in all four maps, and
    // have to be looked up in the same form.
    std::unordered_map<std::string, int> m_TeamNumbers;
    std::unordered_map<std::string, int> m_TeamLines;
    std::map<std::string, SLOT> m_Keys;
    std::unordered_map<std::string, int> m_KeyLines;
    std::set<int> m_GivenSeasons;
    std::set<int> m_Replaced;
    // Holds player numbers (VS_ID), unlike the two sets above, which hold the codes of Slot_Code.
    std::set<int32_t> m_MissingBonus;
};

// Adds one season to another, counting it times over. Best marks are summed as well;
// Build_Predicted_From_History sets those again at its end.
void Add_Counters(int32_t* line, const int32_t* add, int32_t times) {
    for (int stat = 0; stat < SEASON_STATS; ++stat) line[stat] += times * add[stat];
}

// The history of the imported players as a season in progress keeps it:
// every list in year order, no row left over, and this season's row opened
// for every league player.
void Start_Season_Histories() {
    Sort_Player_Histories();
    Collect_History_Rows();
    Reset_Current_History_Rows();
    // Free agents get no row for the season: the loop ends with the league teams.
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer)
            Open_History_Row(nTeam, nPlayer, true);
    }
}

// Every player of teams 0..40 is numbered by his place: 100 x team + slot + 101.
void Renumber_Players() {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            // A number of 0 marks an empty slot; the 101 in the sum keeps a real number from being
            // 0. Slot 5 of team 2 gets 200 + 5 + 101 = 306. Teams stay apart only while
            // PLAYERS_PER_TEAM is at most 100.
            if (Get_Vital_Stat(nTeam, nPlayer, VS_ID) != 0)
                Set_Vital_Stat(nTeam, nPlayer, VS_ID, 100 * nTeam + nPlayer + 101);
        }
    }
    // The index finds players by number, so it has to be built anew after the numbers have
    // changed.
    Rebuild_Player_Index();
}

// The league as a new game starts it: the new game's values and finances
// (the teams keeping the import's cash), the schedule, standings in team
// order, an empty bracket, every team holding its own draft picks, auto-save
// on and the Standings page to show.
void Set_Up_First_Season() {
    Set_New_Game_Values();
    Initialize_Finances();
    // Follows Initialize_Finances, so that the import's amount is the one that remains.
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam)
        Set_Team_Financial_Stat(nTeam, FS_CASH, IMPORTED_TEAM_CASH);
    Fill_NFL_Schedule();
    Set_News_Page_Defaults();
    Set_League_Value(LV_IMPORTED, IMPORTED_LEAGUE);
    Set_League_Value(LV_LOADED, 1);
    Set_Setting(SETTING_AUTO_SAVE, 1);
    Set_Setting(SETTING_NEWS_PAGE, PAGE_STANDINGS);
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
    for (int y = 0; y < DRAFT_YEARS; ++y)
        for (int round = 0; round < DRAFT_ROUNDS; ++round)
            for (int t = 0; t < LEAGUE_TEAMS; ++t) Set_Pick_Owner(y, round, t, t);
    // No team has a place in the draft order yet, although the picks themselves already have their
    // owners.
    for (int i = 0; i < LEAGUE_TEAMS; ++i) Set_Draft_Order(i, NO_TEAM);
    Clear_Playoff_Bracket();
    Compute_Standings();
}

// Builds the league of the folder into the active block: false, with the
// problems, when a file or a line is rejected.
bool Build_Imported_League(const std::filesystem::path& folder, const CITY_RECORD* cities, Problems& problems,
                           std::vector<std::string>& missingFiles) {
    Clear_Universe();
    // The clearing has just emptied the cities of the active block, so the pointer must lead to
    // another block, and to its whole table. Read_Teams needs the names to place the teams.
    std::memcpy(Universe().cities, cities, sizeof Universe().cities);
    Set_Team_Count_Cache(false);

    Stats_Importer importer(folder, problems);
    const bool bRead = importer.Read_Files();
    if (bRead) {
        Step_Progress(PROGRESS_STEPS / 4);
        // These two steps may not change places, or every player with a history would seem to have
        // been given his expected season.
        importer.Note_Given_Seasons();
        Build_Predicted_From_History();
    }
    const bool bRatings = bRead && importer.Set_Blocking_Ratings();
    // Handed over before the result is judged, so the caller learns of missing files after a
    // failure too.
    missingFiles = importer.missingFiles;
    if (!bRatings) return false;
    Step_Progress(PROGRESS_STEPS / 4);
    importer.Set_Experience();
    // Until now This Season held the season before last for Build_Predicted_From_History. The new
    // season has to start from zero.
    Clear_All_Season_Stats(THIS_SEASON);
    Start_Season_Histories();
    // Comes after Set_Experience, which still finds the players by the places noted in m_Keys.
    Sort_Teams_By_Name();
    for (int nTeam = 0; nTeam < Count_Teams(); ++nTeam) Order_Team_Depth_Chart(nTeam);
    Step_Progress(PROGRESS_STEPS / 4);
    // Needs the experience set above, and the numbers from Place_Player that the next call
    // replaces.
    importer.Complete_Contracts();
    Renumber_Players();
    Set_Up_First_Season();
    return true;
}

} // namespace

int32_t Count_History_Seasons(int nTeam, int nPlayer) {
    const int32_t base = Get_League_Value(LV_BASE_YEAR);
    std::set<int32_t> years;
    for (int32_t row : Player_Record(nTeam, nPlayer).history) {
        if (row == NO_HISTORY_ROW) continue;
        const int32_t year = Get_History_Year(row);
        // With base year 2000 the years 1970 to 1999 count. The set takes a year once, however
        // many teams he played for in it.
        if (year >= base - COUNTED_SEASONS && year < base) years.insert(year);
    }
    return static_cast<int32_t>(years.size());
}

void Build_Predicted_From_History() {
    for (int nTeam = 0; nTeam < TOTAL_NUMBER_OF_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
            const int position = record.vital[VS_POSITION];
            // Empty slots are passed over, and so are players who already have an expected season.
            // The range check protects the index into REPLACEMENT_STATS.
            if (record.vital[VS_ID] == 0 || position < 0 || position >= NUM_POSITIONS ||
                Has_Season_Stats(nTeam, nPlayer, PREDICTED))
                continue;
            int32_t* line = record.season[PREDICTED];
            const int32_t* replacement = REPLACEMENT_STATS[position];
            const int32_t seasons = Count_History_Seasons(nTeam, nPlayer);
            // The career already contains the two recent seasons, so last season weighs three
            // times, the one before it twice and older ones once. Three seasons of 10 games make
            // 30 + 20 + 10 = 60.
            Add_Counters(line, record.season[CAREER], 1);
            Add_Counters(line, record.season[LAST_SEASON], 2);
            Add_Counters(line, record.season[THIS_SEASON], 1);
            // Every counter but the longest kick and punt, which are best
            // marks: the best of the three seasons, or the replacement's.
            auto scale = [&](auto change) {
                for (int stat = 0; stat < SEASON_STATS; ++stat) {
                    if (!Is_Longest_Stat(position, stat)) line[stat] = change(line[stat], replacement[stat]);
                }
            };
            const int32_t games = line[0];
            const int32_t starts = line[1];
            // Other files can have given him statistics without any games, for instance when
            // games.csv is missing. The number of his seasons then decides how much of them
            // remains.
            if (games + starts <= 0) {
                if (seasons >= 2) {
                    // Two seasons give 1000 x 4 / 5 = 800. A quarterback's sum of 1000 yards loses
                    // 800 of it and gains a tenth of the replacement's 2400, which makes 440.
                    const int32_t kept = Mul_Div(1000, seasons + 2, seasons + 3);
                    scale([&](int32_t c, int32_t r) {
                        return c - Mul_Div(c, kept, 1000) + Mul_Div(r, 100, 1000);
                    });
                } else if (seasons == 1) {
                    // Half of each: 1000 yards and the replacement quarterback's 2400 make 500 +
                    // 1200 = 1700.
                    scale([](int32_t c, int32_t r) {
                        return c - Mul_Div(c, 500, 1000) + Mul_Div(r, 500, 1000);
                    });
                } else {
                    // Without a counted season the replacement's numbers are added in full.
                    scale([](int32_t c, int32_t r) { return c + r; });
                }
            } else {
                // Starts weigh four times as much as games. For a sum of 10 games and 10 starts
                // full is 8 + 2 = 10, part is 1000 x 6 / 16 = 375, and a quarterback gains 900 of
                // the replacement's 2400 yards.
                const int32_t full = Mul_Div(starts, 80, 100) + Mul_Div(games, 20, 100);
                if (full < FULL_SEASON_GAMES) {
                    const int32_t part = Mul_Div(1000, FULL_SEASON_GAMES - full, FULL_SEASON_GAMES);
                    scale([&](int32_t c, int32_t r) { return c + Mul_Div(r, part, 1000); });
                }
                // Read again from line, since the filling up above may have raised both. A sum of
                // 60 games and 60 starts gives 36 + 24 = 60 and a cut of 1000 x 44 / 60 = 733, so
                // 12,000 yards shrink to 12,000 - 8,796 = 3,204, the rate of 200 a game over 16
                // games.
                const int32_t played = Mul_Div(line[1], 60, 100) + Mul_Div(line[0], 40, 100);
                if (played > FULL_SEASON_GAMES) {
                    const int32_t cut = Mul_Div(1000, played - FULL_SEASON_GAMES, played);
                    scale([&](int32_t c, int32_t) { return c - Mul_Div(c, cut, 1000); });
                }
                // The scaling goes by a mix of games and starts and is rounded, so games alone can
                // still come out above 16.
                line[0] = Min(line[0], FULL_SEASON_GAMES);
            }
            for (int stat = 0; stat < SEASON_STATS; ++stat) {
                if (!Is_Longest_Stat(position, stat)) continue;
                // Replaces the weighted sum made above, which means nothing for a longest kick or
                // punt; scale has left these counters alone.
                line[stat] = Max(record.season[CAREER][stat],
                                 Max(record.season[LAST_SEASON][stat], record.season[THIS_SEASON][stat]));
                if (line[stat] == 0) line[stat] = replacement[stat];
            }
            // A kicker or punter starts in every game he plays: the replacement's 14 games and 12
            // starts become 14 and 14.
            if (position == POS_K || position == POS_P) line[1] = Max(line[0], line[1]);
            // 0 means that Players.csv gave no usable time. The call comes last, when the expected
            // season is complete.
            if (record.vital[VS_FORTY] == 0) record.vital[VS_FORTY] = Get_Forty_Time(nTeam, nPlayer);
        }
    }
}

STATS_IMPORT_RESULT Import_Stats(const std::filesystem::path& folder) {
    STATS_IMPORT_RESULT result;
    Problems problems;
    auto pStaging = std::make_unique<UNIVERSE>();
    // Taken before the scope below begins, so it goes on naming the real league while Universe()
    // means the staging block.
    UNIVERSE& current = Universe();
    Open_Progress(PROGRESS_CAPTION, PROGRESS_PERCENT, PROGRESS_STEPS);
    bool bBuilt = false;
    {
        // Lasts until the closing brace, and every call made inside works on the staging block.
        // The brace has to end before the steps below, which are meant for the real league.
        Universe_Scope scope(*pStaging);
        bBuilt = Build_Imported_League(folder, current.cities, problems, result.missingFiles);
    }
    if (bBuilt) {
        // Copies the block byte by byte, so UNIVERSE has to remain plain data without members that
        // own memory or point into the block itself.
        std::memcpy(&current, pStaging.get(), sizeof(UNIVERSE));
        // The free row remembered so far was found in another block and need not be free in this
        // one.
        Forget_Free_History_Row();
        Set_Game_In_Play(true);
        result.bImported = true;
    } else {
        result.error = problems.Text();
    }
    // The player index and the team count follow the block in memory again.
    Set_Team_Count_Cache(false);
    Count_Teams();
    Rebuild_Player_Index();
    Close_Progress();
    return result;
}

// A failure to make the folder is not reported here; Import_Stats then reports league.csv as not
// found.
std::filesystem::path Stats_Import_Folder() {
    std::filesystem::path folder = Game_Path("Import");
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return folder;
}
