/*
 * Replaces the braced tokens of a news text with facts about one player and his team.
 * Substitute_News_Strings checks the player, scans the text from left to right and hands each
 * braced name to Token_Value, which finds the matching writer in NEWS_TOKENS. The writers share
 * one signature and fill a zeroed buffer, so a writer that puts nothing there makes its token
 * vanish from the text. The new text grows in a separate string and is copied back, cut to the
 * caller's capacity, at the end. The damage wording is drawn afresh for each token, so one text
 * can describe the same injury in two ways.
 */
#include "lifecycle/news_strings.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "platform/error_log.h"
#include "sim/injuries.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

// The name and division getters take no size argument, so a writer's buffer must be large enough
// for whatever they put in it.
constexpr std::size_t VALUE_SIZE = TEXT_HELPER_SIZE;
// League and division names hold at most 15 characters.
constexpr std::size_t NAME_SIZE = 16;

struct NEWS_TOKEN {
    const char* name;
    // Writes the value for the player; null for a name without a value.
    void (*value)(int nTeam, int nPlayer, char* dst);
};

int32_t Vital(int nTeam, int nPlayer, int index) {
    return Get_Vital_Stat(nTeam, nPlayer, index);
}

void Print_Number(int64_t n, char* dst) {
    std::snprintf(dst, VALUE_SIZE, "%" PRId64, n);
}

// An amount in millions with one decimal, truncated: "12.3", "-0.5"; unit is
// the amount's million (1,000 for thousands, 1,000,000 for dollars).
void Print_Millions(int64_t amount, int64_t unit, char* dst) {
    // The sign is split off first because integer division would lose it below one million: -500
    // with unit 1,000 has a whole part of 0 and a tenth of 500 / 100 = 5, printed as "-0.5".
    int64_t magnitude = amount < 0 ? -amount : amount;
    std::snprintf(dst, VALUE_SIZE, "%s%" PRId64 ".%" PRId64, amount < 0 ? "-" : "", magnitude / unit,
                  magnitude % unit / (unit / 10));
}

int64_t Contract_Value(int nTeam, int nPlayer) {
    // The cast widens the product to 64 bits before it is formed. Salaries are in thousands: 2,000
    // over 3 years gives 6,000, which Contract_Millions prints as "6.0".
    return static_cast<int64_t>(Vital(nTeam, nPlayer, VS_SALARY)) * Vital(nTeam, nPlayer, VS_CONTRACT_YEARS);
}

// The team's conference name, "" (logged) when it has none.
void League_Name(int nTeam, char* dst) {
    dst[0] = '\0';
    // An index outside the table skips the lookup, and the empty dst set above is what the log
    // test then finds.
    int league = Get_Team_League(nTeam);
    if (league >= 0 && league < NUM_LEAGUES) Get_League_Name(league, dst);
    if (!dst[0]) Log_Error("No Team League in News Label");
}

void Division_Name(int nTeam, char* dst) {
    dst[0] = '\0';
    int division = Get_Team_Division(nTeam);
    if (division >= 0 && division < NUM_DIVISIONS) Get_Division_Name(division, dst);
}

int Division_Leader(int nTeam) {
    int division = Get_Team_Division(nTeam);
    // Without a valid division or a valid team in first place the result is NO_TEAM, and both
    // leader tokens then come out empty.
    if (division < 0 || division >= NUM_DIVISIONS) return NO_TEAM;
    int leader = Get_Standing_Entry(division, 0);
    return Valid_Team(leader) ? leader : NO_TEAM;
}

void Player_Name(int nTeam, int nPlayer, char* dst) {
    Get_Player_Full_Name(nTeam, nPlayer, dst);
}
void Last_Name(int nTeam, int nPlayer, char* dst) {
    Get_Last_Name(nTeam, nPlayer, dst);
}
void First_Name(int nTeam, int nPlayer, char* dst) {
    Get_First_Name(nTeam, nPlayer, dst);
}
void Age(int nTeam, int nPlayer, char* dst) {
    Print_Number(Vital(nTeam, nPlayer, VS_AGE), dst);
}
void Position(int nTeam, int nPlayer, char* dst) {
    Position_Name_Lower(Vital(nTeam, nPlayer, VS_POSITION), dst, VALUE_SIZE);
}
void Experience(int nTeam, int nPlayer, char* dst) {
    Cardinal_Words(Vital(nTeam, nPlayer, VS_EXPERIENCE), dst, VALUE_SIZE);
}
void Injury(int nTeam, int nPlayer, char* dst) {
    Get_Injury_Name(Vital(nTeam, nPlayer, VS_INJURY), dst, VALUE_SIZE);
}
void Disabled_Weeks(int nTeam, int nPlayer, char* dst) {
    Cardinal_Words(Vital(nTeam, nPlayer, VS_INJURY_WEEKS), dst, VALUE_SIZE);
}
void Permanent_Damage(int nTeam, int nPlayer, char* dst) {
    Get_Permanent_Damage_Words(nTeam, nPlayer, dst, VALUE_SIZE);
}
void Salary(int nTeam, int nPlayer, char* dst) {
    Format_Thousands_Of_Dollars(Vital(nTeam, nPlayer, VS_SALARY), dst, VALUE_SIZE);
}
void Contract(int nTeam, int nPlayer, char* dst) {
    Format_Thousands_Of_Dollars(Contract_Value(nTeam, nPlayer), dst, VALUE_SIZE);
}
void Contract_Millions(int nTeam, int nPlayer, char* dst) {
    Print_Millions(Contract_Value(nTeam, nPlayer), 1000, dst);
}
void Contract_Length(int nTeam, int nPlayer, char* dst) {
    Cardinal_Words(Vital(nTeam, nPlayer, VS_CONTRACT_YEARS), dst, VALUE_SIZE);
}
void Year_Contract_Ends(int nTeam, int nPlayer, char* dst) {
    // A contract of 3 years in season 2000 prints 2003.
    Print_Number(static_cast<int64_t>(Get_Season_Year()) + Vital(nTeam, nPlayer, VS_CONTRACT_YEARS), dst);
}
void Games_Played(int nTeam, int nPlayer, char* dst) {
    // Season stat 0 is the number of games played; the college seasons in player_generation.cpp
    // store it at the same index.
    Print_Number(Get_Season_Stat(nTeam, nPlayer, THIS_SEASON, 0), dst);
}
void City(int nTeam, int, char* dst) {
    Team_City(nTeam, dst, VALUE_SIZE);
}
void Nickname(int nTeam, int, char* dst) {
    Team_Nickname(nTeam, dst, VALUE_SIZE);
    if (!dst[0]) Log_Error("No Team Name in News Label");
}
void Team_Games(int nTeam, int, char* dst) {
    Print_Number(Get_Team_Games_Played(nTeam), dst);
}
void League(int nTeam, int, char* dst) {
    char name[NAME_SIZE];
    League_Name(nTeam, name);
    std::snprintf(dst, VALUE_SIZE, "%s Football Conference", name);
}
void League_Abbreviation(int nTeam, int, char* dst) {
    char name[NAME_SIZE];
    League_Name(nTeam, name);
    // The first letter of the conference name is put before "FC", so a name starting with A gives
    // "AFC". An empty name leaves the value empty.
    if (name[0]) std::snprintf(dst, VALUE_SIZE, "%cFC", name[0]);
}
void Cash(int nTeam, int, char* dst) {
    // Cash is held in dollars, while Payroll below is held in thousands. The unit passed must
    // match, or the printed amount is wrong by a factor of 1,000.
    Print_Millions(Get_Team_Financial_Stat(nTeam, FS_CASH), 1000000, dst);
}
void Payroll(int nTeam, int, char* dst) {
    Print_Millions(Get_Team_Financial_Stat(nTeam, FS_PAYROLL), 1000, dst);
}
void Division(int nTeam, int, char* dst) {
    Division_Name(nTeam, dst);
}
void Leader_Name(int nTeam, int, char* dst) {
    int leader = Division_Leader(nTeam);
    if (leader != NO_TEAM) Team_Nickname(leader, dst, VALUE_SIZE);
}
void Leader_City(int nTeam, int, char* dst) {
    int leader = Division_Leader(nTeam);
    if (leader != NO_TEAM) Team_City(leader, dst, VALUE_SIZE);
}
// The team's place in its division in words ("first" for the leader).
void Standing(int nTeam, int, char* dst) {
    // Places count from 0, hence the + 1 before the ordinal. A team that League_Team_Number turns
    // down, or a place outside the table, leaves the value empty.
    int place = League_Team_Number(nTeam) ? Get_Team_Standing(nTeam) : NO_TEAM;
    if (place >= 0 && place < STANDING_PLACES) Ordinal_Words(place + 1, dst, VALUE_SIZE);
}
void Wins(int nTeam, int, char* dst) {
    Print_Number(Get_Team_Wins(nTeam), dst);
}
void Losses(int nTeam, int, char* dst) {
    Print_Number(Get_Team_Losses(nTeam), dst);
}
void Winning_Percentage(int nTeam, int, char* dst) {
    // Three wins in four games give 1000 * 3 / 4 = 750 thousandths.
    Format_Thousandths(Mul_Div(1000, Get_Team_Wins(nTeam), Get_Team_Games_Played(nTeam)), dst, VALUE_SIZE);
}

// A new token needs only a writer of the common signature and a row here. The search runs from the
// top and takes the first row that matches and has a writer.
constexpr NEWS_TOKEN NEWS_TOKENS[] = {
    {"PLAYER NAME", Player_Name},
    {"PLAYER LAST NAME", Last_Name},
    {"PLAYER FIRST NAME", First_Name},
    {"AGE", Age},
    {"POSITION", Position},
    {"EXPERIENCE", Experience},
    {"PLAYER INJURY", Injury},
    {"PLAYER DISABLED DAYS", nullptr},
    {"PLAYER DISABLED WEEKS", Disabled_Weeks},
    {"PERMANENT DAMAGE", Permanent_Damage},
    {"SALARY", Salary},
    {"CONTRACT", Contract},
    {"CONTRACT MILLIONS", Contract_Millions},
    {"CONTRACT LENGTH", Contract_Length},
    {"YEAR CONTRACT ENDS", Year_Contract_Ends},
    {"GAMES PLAYED", Games_Played},
    {"TEAM CITY", City},
    {"TEAM NAME", Nickname},
    {"TEAM GAMES", Team_Games},
    {"TEAM LEAGUE", League},
    {"TEAM LEAGUE ABBR", League_Abbreviation},
    {"TEAM CASH", Cash},
    {"TEAM PAYROLL", Payroll},
    {"TEAM DIVISION ABBR", Division},
    {"TEAM DIVISION", Division},
    {"TEAM DIVISION LEADER NAME", Leader_Name},
    {"TEAM DIVISION LEADER CITY", Leader_City},
    {"TEAM STANDING", Standing},
    {"TEAM WINS", Wins},
    {"TEAM LOSSES", Losses},
    {"TEAM WINNING PERCENTAGE", Winning_Percentage},
};

// The value of one token, or the name itself in brackets.
std::string Token_Value(const std::string& name, int nTeam, int nPlayer) {
    for (const NEWS_TOKEN& token : NEWS_TOKENS) {
        // A row without a writer is passed over like a mismatch, so its name ends in brackets with
        // the spelling used in the text, not the one in the table.
        if (strcasecmp(token.name, name.c_str()) != 0 || !token.value) continue;
        char value[VALUE_SIZE] = {};
        token.value(nTeam, nPlayer, value);
        return value;
    }
    return "[" + name + "]";
}

} // namespace

// The extern declaration in the header gives this array external linkage; a constexpr array at
// namespace scope would otherwise be private to its source file. Some wordings stand at two
// indexes, so a text does not identify its index.
constexpr const char* const PERMANENT_DAMAGE_WORDS[PERMANENT_DAMAGE_WORDINGS] = {
    "no",
    "very little",
    "insignificant",
    "little if any",
    "possible",
    "some minor",
    "some",
    "a chance of significant",
    "a chance of career-ending",
    "possible",
    "potentially serious",
    "unpredictable",
    "a good chance of serious",
    "significant",
    "serious",
    "a good chance of serious",
    "potentially career-ending",
    "a chance of career-ending",
    "grave",
    "career-ending",
};

void Substitute_News_Strings(const int8_t* pSlot, char* text, std::size_t capacity) {
    int nTeam = pSlot[0];
    int nPlayer = pSlot[1];
    if (nTeam == NO_TEAM) {
        Log_Error("NO_TEAM passed in pSlot to Substitute_News_Strings()");
        return;
    }
    if (!Player_Exists(nTeam, nPlayer)) {
        Log_Error("Invalid Player in Substitute_News_Strings()");
        return;
    }
    if (capacity == 0) return;
    std::size_t length = strnlen(text, capacity);
    // Values can be longer than their tokens, so writing straight into text would overwrite
    // characters not yet scanned.
    std::string result;
    for (std::size_t i = 0; i < length; ++i) {
        // The name runs to the first "}" even across another "{": "{A {AGE}" is looked up as "A
        // {AGE" and becomes "[A {AGE]".
        const char* close =
            text[i] == '{' ? static_cast<const char*>(std::memchr(text + i, '}', length - i)) : nullptr;
        if (!close) {
            result += text[i];
            continue;
        }
        std::size_t end = static_cast<std::size_t>(close - text);
        // For "{AGE}" at i = 0, end is 4 and the name has 4 - 0 - 1 = 3 characters. Setting i to
        // end lets the loop step past the "}".
        result += Token_Value(std::string(text + i + 1, end - i - 1), nTeam, nPlayer);
        i = end;
    }
    Copy_Fixed_String(text, capacity, result.c_str());
}

void Get_Permanent_Damage_Words(int nTeam, int nPlayer, char* text, std::size_t capacity) {
    // Better medical staff narrow the blur: a quality of 1,000 gives a range of 5, a quality of
    // 500 a range of 10.
    int32_t range = Mul_Div(5, 1000, Get_Team_Financial_Stat(nTeam, FS_MEDICAL_QUALITY));
    int32_t up = Random(range);
    int32_t down = Random(range);
    // A loss of 200 starts at 10; with up 3 and down 1 it moves to 12, "a good chance of serious".
    // The clamp below is needed because the draws can push the index past either end of the table.
    int32_t index = Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_LOSS) / 20 + up - down;
    Copy_Fixed_String(text, capacity, PERMANENT_DAMAGE_WORDS[Clamp(0, PERMANENT_DAMAGE_WORDINGS - 1, index)]);
}
