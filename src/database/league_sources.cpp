/*
 * Loads the text sources of the default league into one LEAGUE_SOURCES, checking values on the way
 * and stopping at the first problem. Read_League_Sources runs the readers in a fixed order,
 * because the team reader needs the base year from the league file and the city names from the
 * cities file. A reader gets its lines from Read_Source_Lines and passes the values through a
 * Source_Checker, which writes a failure with file and line into the caller's error string. Table
 * columns are read by position, so the header strings, the f[] indexes and the range table must
 * change together.
 */
#include "database/league_sources.h"

#include "platform/platform.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <set>

namespace {

// One non-comment line of a source file with its line number.
struct SOURCE_LINE {
    // Counted over the whole file, comments and blank lines included, so that it matches what an
    // editor shows.
    int number;
    std::string text;
};

// Reads the lines of a source, dropping comments, blank lines and line-end
// carriage returns. False when the file cannot be opened.
bool Read_Source_Lines(const std::string& name, std::vector<SOURCE_LINE>& lines, std::string& error) {
    std::ifstream in(Data_Path(name));
    if (!in) {
        error = "Couldn't open file: " + Data_Path(name).string();
        return false;
    }
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        // A source with CRLF line ends can leave the '\r' in the text, where it would spoil the
        // last field and keep a blank line from looking empty.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        // The '#' marks a comment only in the first column, so a colour such as #102030 inside a
        // team row is kept.
        if (text.empty() || text[0] == '#') continue;
        lines.push_back({number, text});
    }
    return true;
}

// Cuts at each comma and knows no quoting, so a field cannot hold a comma itself. The result has
// one field more than the text has commas: "a,,b" gives "a", "" and "b", and an empty text gives
// one empty field.
std::vector<std::string> Split_Fields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        fields.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return fields;
        start = comma + 1;
    }
}

// Reports problems as "file:line: what".
class Source_Checker {
  public:
    // Holds a reference to error, so the caller's string must outlive the checker; the file name
    // is copied.
    Source_Checker(const std::string& file, std::string& error) : m_File(file), m_Error(error) {}

    bool Fail(int line, const std::string& what) {
        m_Error = m_File + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    bool Text(int line, const std::string& value, std::size_t fieldSize, const char* what) {
        std::string problem = Text_Field_Problem(value, fieldSize, what);
        return problem.empty() || Fail(line, problem);
    }

    // Accepts a decimal number that fills the whole field and lies in lo..hi, both ends included.
    // out is written before the range test, so after a false return it may hold the rejected
    // value.
    bool Number(int line, const std::string& value, int32_t lo, int32_t hi, const char* what, int32_t& out) {
        const char* end = value.data() + value.size();
        // from_chars takes no leading blank or plus sign and stops at the first character that
        // does not fit: "12a" leaves p short of end and fails. A number too big for int32_t sets
        // ec and fails in the same test.
        auto [p, ec] = std::from_chars(value.data(), end, out);
        if (ec != std::errc() || p != end || value.empty())
            return Fail(line, std::string(what) + " \"" + value + "\" is not a whole number");
        if (out < lo || out > hi)
            return Fail(line, std::string(what) + " " + value + " is outside " + std::to_string(lo) + ".." +
                                  std::to_string(hi));
        return true;
    }

    // Turns a word into its position in words, so the order of the list defines the stored code:
    // "Turf" in {"Grass", "Turf"} gives 1. The match is case-sensitive, and out stays untouched
    // when no word fits.
    bool Choice(int line, const std::string& value, const std::vector<std::string>& words, const char* what,
                int32_t& out) {
        for (std::size_t i = 0; i < words.size(); ++i) {
            if (value == words[i]) {
                out = static_cast<int32_t>(i);
                return true;
            }
        }
        return Fail(line, std::string(what) + " \"" + value + "\" is not one of the allowed words");
    }

    bool Colour(int line, const std::string& value) {
        bool ok = value.size() == 7 && value[0] == '#';
        // The cast is needed because isxdigit is undefined for a negative char, which a byte above
        // 127 can be. Testing ok in the condition skips the loop when the length or the '#' is
        // already wrong.
        for (std::size_t i = 1; ok && i < value.size(); ++i)
            ok = std::isxdigit(static_cast<unsigned char>(value[i]));
        return ok || Fail(line, "colour \"" + value + "\" is not #rrggbb");
    }

    // Checks the header line and the field count of every row.
    bool Table(std::vector<SOURCE_LINE>& lines, const std::string& header) {
        // The comparison is exact, so a changed column order fails here instead of putting values
        // into the wrong fields.
        if (lines.empty() || lines.front().text != header)
            return Fail(lines.empty() ? 0 : lines.front().number, "the header line must read " + header);
        // The count comes from the header text: 9 fields for cities, 14 for teams. This is what
        // lets the readers index up to f[8] and f[13] without testing the size.
        std::size_t count = Split_Fields(header).size();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (Split_Fields(lines[i].text).size() != count)
                return Fail(lines[i].number, "expected " + std::to_string(count) + " fields");
        }
        // From here on the list holds data rows alone. It may now be empty, which the callers
        // test.
        lines.erase(lines.begin());
        return true;
    }

  private:
    std::string m_File;
    std::string& m_Error;
};

// Fills the league and division names, the notes and the base year. There is no header row here:
// the kind before the first comma decides how a line is read, so the lines may come in any order.
// A repeated entry replaces the earlier one. Notes may be left out; the rest is required.
bool Read_League_File(LEAGUE_SOURCES& sources, std::string& error) {
    const std::string file = "league\\league.csv";
    std::vector<SOURCE_LINE> lines;
    if (!Read_Source_Lines(file, lines, error)) return false;
    Source_Checker check(file, error);
    bool seenLeague[NUM_LEAGUES] = {};
    bool seenDivision[NUM_DIVISIONS] = {};
    bool seenYear = false;
    for (const SOURCE_LINE& line : lines) {
        std::size_t first = line.text.find(',');
        // Without the test for npos, first + 1 would wrap to 0 and the search would start again at
        // the beginning of the line.
        std::size_t second = first == std::string::npos ? first : line.text.find(',', first + 1);
        if (second == std::string::npos) return check.Fail(line.number, "expected kind,index,name");
        std::string kind = line.text.substr(0, first);
        std::string name = line.text.substr(second + 1); // the name may hold commas
        int32_t index = 0;
        if (kind == "league") {
            if (!check.Number(line.number, line.text.substr(first + 1, second - first - 1), 0,
                              NUM_LEAGUES - 1, "league index", index) ||
                !check.Text(line.number, name, LEAGUE_NAME_SIZE, "league name"))
                return false;
            sources.leagueNames[index] = name;
            seenLeague[index] = true;
        } else if (kind == "division") {
            if (!check.Number(line.number, line.text.substr(first + 1, second - first - 1), 0,
                              NUM_DIVISIONS - 1, "division index", index) ||
                !check.Text(line.number, name, DIVISION_NAME_SIZE, "division name"))
                return false;
            sources.divisionNames[index] = name;
            seenDivision[index] = true;
        } else if (kind == "notes") {
            if (!check.Text(line.number, name, NOTES_SIZE, "notes")) return false;
            sources.notes = name;
        } else if (kind == "base_year") {
            // The year stands after the second comma, where the other kinds have their name. The
            // index field of notes and base_year lines is not looked at, but its comma must be
            // there.
            if (!check.Number(line.number, name, 1900, 2100, "base year", sources.baseYear)) return false;
            seenYear = true;
        } else {
            return check.Fail(line.number, "unknown kind \"" + kind + "\"");
        }
    }
    for (int i = 0; i < NUM_LEAGUES; ++i)
        if (!seenLeague[i]) return check.Fail(0, "league " + std::to_string(i) + " has no name");
    for (int i = 0; i < NUM_DIVISIONS; ++i)
        if (!seenDivision[i]) return check.Fail(0, "division " + std::to_string(i) + " has no name");
    return seenYear || check.Fail(0, "no base_year line");
}

bool Read_Cities_File(LEAGUE_SOURCES& sources, std::string& error) {
    const std::string file = "league\\cities.csv";
    std::vector<SOURCE_LINE> lines;
    if (!Read_Source_Lines(file, lines, error)) return false;
    Source_Checker check(file, error);
    if (!check.Table(lines, "name,population,region,growth,income,altitude,longitude,latitude,zone"))
        return false;
    if (lines.empty() || lines.size() > NUM_CITIES)
        return check.Fail(0, "expected 1.." + std::to_string(NUM_CITIES) + " cities");
    struct RANGE {
        const char* what;
        int32_t lo, hi;
    };
    // Entry i checks column i + 1 and goes to city.values[i], so the order must follow the header
    // string above.
    constexpr RANGE RANGES[8] = {{"population", 1, 50000000},   {"region", 1, 50000000},
                                 {"growth", -1000000, 1000000}, {"income", 1, 1000000},
                                 {"altitude", -1000, 20000},    {"longitude", -180000, 180000},
                                 {"latitude", -90000, 90000},   {"zone", -12, 12}};
    std::set<std::string> names;
    for (const SOURCE_LINE& line : lines) {
        std::vector<std::string> f = Split_Fields(line.text);
        SOURCE_CITY city;
        city.name = f[0];
        if (!check.Text(line.number, city.name, CITY_NAME_SIZE, "city name")) return false;
        if (!names.insert(city.name).second)
            return check.Fail(line.number, "city " + city.name + " appears twice");
        for (int i = 0; i < 8; ++i) {
            if (!check.Number(line.number, f[i + 1], RANGES[i].lo, RANGES[i].hi, RANGES[i].what,
                              city.values[i]))
                return false;
        }
        // values[0] is the population and values[1] that of the region, which has to include the
        // city: 500000 with a region of 400000 is refused, while equal numbers pass.
        if (city.values[1] < city.values[0]) return check.Fail(line.number, "region smaller than the city");
        sources.cities.push_back(city);
    }
    return true;
}

// Must run after the league and cities files. The base year is the upper limit for the year built,
// so with a base year still at 0 no team would pass, and a team's city must be among
// sources.cities.
bool Read_Teams_File(LEAGUE_SOURCES& sources, std::string& error) {
    const std::string file = "league\\teams.csv";
    std::vector<SOURCE_LINE> lines;
    if (!Read_Source_Lines(file, lines, error)) return false;
    Source_Checker check(file, error);
    if (!check.Table(lines,
                     "abbr,city,nickname,division,stadium,capacity,structure,surface,built,convenience,"
                     "comfort,sight_lines,colour1,colour2"))
        return false;
    if (lines.empty() || lines.size() > MAX_SOURCE_TEAMS)
        return check.Fail(0, "expected 1.." + std::to_string(MAX_SOURCE_TEAMS) + " teams");
    // The word order gives the stored codes: structure and surface as noted at SOURCE_TEAM, and
    // levels from 0 (Poor) to 4 (Excellent).
    const std::vector<std::string> STRUCTURES = {"Open", "Domed", "Convertible"};
    const std::vector<std::string> SURFACES = {"Grass", "Turf"};
    const std::vector<std::string> LEVELS = {"Poor", "Fair", "Average", "Good", "Excellent"};
    std::set<std::string> cities;
    for (const SOURCE_CITY& c : sources.cities) cities.insert(c.name);
    std::set<std::string> seen;
    for (const SOURCE_LINE& line : lines) {
        std::vector<std::string> f = Split_Fields(line.text);
        SOURCE_TEAM team;
        team.abbreviation = f[0];
        team.city = f[1];
        team.nickname = f[2];
        team.stadium = f[4];
        int32_t levels[3] = {};
        if (!check.Text(line.number, team.abbreviation, ABBREVIATION_SIZE, "abbreviation") ||
            !check.Text(line.number, team.city, TEAM_STRING_SIZE, "city") ||
            !check.Text(line.number, team.nickname, TEAM_STRING_SIZE, "nickname") ||
            !check.Text(line.number, team.stadium, TEAM_STRING_SIZE, "stadium") ||
            !check.Number(line.number, f[3], 0, NUM_DIVISIONS - 1, "division", team.division) ||
            !check.Number(line.number, f[5], 1000, 200000, "capacity", team.capacity) ||
            !check.Choice(line.number, f[6], STRUCTURES, "structure", team.structure) ||
            !check.Choice(line.number, f[7], SURFACES, "surface", team.surface) ||
            !check.Number(line.number, f[8], 1850, sources.baseYear, "year built", team.built) ||
            !check.Choice(line.number, f[9], LEVELS, "convenience", levels[0]) ||
            !check.Choice(line.number, f[10], LEVELS, "comfort", levels[1]) ||
            !check.Choice(line.number, f[11], LEVELS, "sight lines", levels[2]) ||
            !check.Colour(line.number, f[12]) || !check.Colour(line.number, f[13]))
            return false;
        if (!cities.count(team.city))
            return check.Fail(line.number, "city " + team.city + " is not in cities.csv");
        // One set holds both the abbreviations and the city/nickname pairs, so two clubs may share
        // a city or a nickname but not both.
        if (!seen.insert(team.abbreviation).second || !seen.insert(team.city + "/" + team.nickname).second)
            return check.Fail(line.number, "team " + team.abbreviation + " appears twice");
        // Poor is level 0 and gives 800; Excellent is level 4 and gives 800 + 400 = 1200.
        team.convenience = 800 + 100 * levels[0];
        team.comfort = 800 + 100 * levels[1];
        team.sightLines = 800 + 100 * levels[2];
        team.colours[0] = f[12];
        team.colours[1] = f[13];
        sources.teams.push_back(team);
    }
    return true;
}

// Takes a line whole as one entry, commas and blanks included, and keeps the file order. Repeated
// entries are kept too.
bool Read_List_File(const std::string& file, std::size_t fieldSize, std::vector<std::string>& list,
                    std::string& error) {
    std::vector<SOURCE_LINE> lines;
    if (!Read_Source_Lines(file, lines, error)) return false;
    Source_Checker check(file, error);
    for (const SOURCE_LINE& line : lines) {
        if (!check.Text(line.number, line.text, fieldSize, "name")) return false;
        list.push_back(line.text);
    }
    return !list.empty() || check.Fail(0, "the list is empty");
}

} // namespace

std::string Text_Field_Problem(const std::string& value, std::size_t fieldSize, const char* what) {
    if (value.empty()) return std::string(what) + " is empty";
    // The NUL needs the last byte, so a field of 4 takes "ABC" and refuses "ABCD". size() counts
    // bytes, so a letter encoded in two bytes counts twice.
    if (value.size() >= fieldSize)
        return std::string(what) + " \"" + value + "\" is longer than " + std::to_string(fieldSize - 1) +
               " characters";
    return {};
}

bool Read_League_Sources(LEAGUE_SOURCES& sources, std::string& error) {
    // The readers append to the vectors, so a second call on the same object would otherwise
    // double the lists. After a failure sources keeps what was read up to then.
    sources = LEAGUE_SOURCES{};
    if (!Read_League_File(sources, error) || !Read_Cities_File(sources, error) ||
        !Read_Teams_File(sources, error) ||
        !Read_List_File("league\\colleges.txt", COLLEGE_NAME_SIZE, sources.colleges, error) ||
        !Read_List_File("names\\first.txt", FIRST_NAME_SIZE, sources.firstNames, error) ||
        !Read_List_File("names\\last.txt", LAST_NAME_SIZE, sources.lastNames, error))
        return false;
    // The name lists may have any length above zero, but the colleges must match NUM_COLLEGES
    // exactly.
    if (sources.colleges.size() != NUM_COLLEGES) {
        error = "league\\colleges.txt: expected " + std::to_string(NUM_COLLEGES) + " colleges";
        return false;
    }
    return true;
}
