/*
 * Writes the text reports of a finished season: standings with playoff results, award winners and
 * team finances. Each is switched by a setting of its own and gathers its lines in a Report_File,
 * which touches the disk when it goes out of scope. Choose_Award_Team does the main computation,
 * picking the best player for each place of the starting formations. The playoff part reads the
 * bracket, so the results have to be in it first.
 */
#include "season/season_reports.h"

#include "base/arithmetic.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/standings_text.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "managers/depth_charts.h"
#include "managers/player_valuation.h"
#include "platform/atomic_file.h"
#include "platform/error_log.h"
#include "platform/platform.h"
#include "platform/progress_window.h"
#include "season/playoffs.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// The standings columns of the report after the winning percentage: points
// scored and allowed per game, yards per play and the turnover margin.
enum REPORT_HEADING : int32_t {
    HEADING_POINTS_SCORED = 7,
    HEADING_POINTS_ALLOWED = 8,
    HEADING_TURNOVER_MARGIN = 17,
    HEADING_YARDS_PER_PLAY = 24,
};
// A STANDINGS_COLUMN takes a plain function without a heading parameter, so the heading number is
// built in as a template argument, giving one function per column.
template <int32_t HEADING> void Heading_Text(int nTeam, char* dst, std::size_t capacity) {
    Standings_Heading_Text(nTeam, HEADING, dst, capacity);
}
constexpr STANDINGS_COLUMN REPORT_COLUMNS[] = {
    {"PF", Heading_Text<HEADING_POINTS_SCORED>},
    {"PA", Heading_Text<HEADING_POINTS_ALLOWED>},
    {"Yds", Heading_Text<HEADING_YARDS_PER_PLAY>},
    {"+/-", Heading_Text<HEADING_TURNOVER_MARGIN>},
};

// The first bracket pair of the second round and of the conference round.
constexpr int DIVISION_ROUND_SLOT = Next_Round_Slot(0);
// By the slot ranges of Round_Of_Slot in season_end.cpp, these two come out as 16 and 24.
constexpr int CONFERENCE_ROUND_SLOT = Next_Round_Slot(DIVISION_ROUND_SLOT);
// Leagues of this many divisions play a wild-card round before the division round.
constexpr int WILD_CARD_DIVISIONS = 3;

constexpr int32_t AWARDS_PROGRESS = 100;
constexpr int32_t AWARDS_PROGRESS_STEP = 2;

constexpr char MONEY_HEADING[] = "                                             TICKETS        ATTENDANCE";

// One report file of the finished season, gathered line by line and put in
// place of the old file of the name at once when the report is done, so that
// another program sharing the game folder never reads half a report. Empty
// lines and lines over 256 characters are left out, as the log leaves them.
class Report_File {
  public:
    // The name gets the year modulo 100: 2003 passes 3 and 1998 passes 98. No file is opened yet.
    explicit Report_File(const char* format) {
        char name[32];
        std::snprintf(name, sizeof name, format, Get_Season_Year() % 100);
        m_Path = Game_Path(name);
    }
    // Saving in the destructor means the functions below need no closing call. Copies are
    // forbidden, as each would save to the same path again.
    ~Report_File() { Save(); }
    Report_File(const Report_File&) = delete;
    Report_File& operator=(const Report_File&) = delete;

    void Line(const char* text) {
        if (!text || !*text || std::strlen(text) > MAX_REPORT_LINE) return;
        m_Text += text;
        m_Text += '\n';
    }
    void Line(const std::string& text) { Line(text.c_str()); }

  private:
    static constexpr std::size_t MAX_REPORT_LINE = 256;

    void Save() {
        // A report without lines deletes the old file, so that an earlier report of the same name
        // is not taken for this one. The error is dropped because there may be no such file.
        if (m_Text.empty()) {
            std::error_code ec;
            std::filesystem::remove(m_Path, ec);
            return;
        }
        // Without the output folder there are no reports, as there never were.
        std::error_code ec;
        if (!std::filesystem::is_directory(m_Path.parent_path(), ec)) return;
        Atomic_File_Writer file;
        // The steps stop at the first failure, so Commit is not reached after a failed write.
        if (!file.Open(m_Path) || !file.Write(m_Text.data(), m_Text.size()) || !file.Commit())
            Report_Unwritten_File(m_Path.string(), errno);
    }

    std::filesystem::path m_Path;
    std::string m_Text;
};

void Write_Playoff_Results(Report_File& report) {
    const int maxDivisions = Max_Divisions_Per_League();
    // Walks the bracket pair by pair, an even slot and the one after it. Headings come before the
    // score test, so a round keeps its heading even if its first pair has no result.
    for (int first = 0; first < CHAMPION_SLOT; first += 2) {
        if (first == 0 && maxDivisions == WILD_CARD_DIVISIONS) report.Line("WILD CARD GAMES");
        if (first == DIVISION_ROUND_SLOT && maxDivisions == WILD_CARD_DIVISIONS)
            report.Line("DIVISION PLAYOFFS");
        if (first == CONFERENCE_ROUND_SLOT && maxDivisions > 1) report.Line("CONFERENCE CHAMPIONSHIPS");
        if (first == CONFERENCE_CHAMPION_SLOT && Count_Leagues() == NUM_LEAGUES) report.Line("SUPER BOWL");
        const int32_t scores[2] = {Get_Playoff_Score(first), Get_Playoff_Score(first + 1)};
        // Without a higher score there is no winner to name, so the pair is passed over.
        if (scores[0] == scores[1]) continue;
        const int winner = scores[0] > scores[1] ? 0 : 1;
        const int nWinner = Get_Playoff_Team(first + winner);
        const int nLoser = Get_Playoff_Team(first + 1 - winner);
        if (nWinner == NO_TEAM || nLoser == NO_TEAM) continue;
        char winnerName[TEXT_HELPER_SIZE];
        char loserName[TEXT_HELPER_SIZE];
        Team_Nickname(nWinner, winnerName);
        Team_Nickname(nLoser, loserName);
        char line[2 * TEXT_HELPER_SIZE + 48];
        std::snprintf(line, sizeof line, " %s defeat %s, %d-%d", winnerName, loserName, scores[winner],
                      scores[1 - winner]);
        report.Line(line);
    }
}

// The leagues that have teams, in order.
template <typename Action> void For_Each_League(Action action) {
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) > 0) action(league);
    }
}

void League_Heading(int league, const char* format, char* dst, std::size_t capacity) {
    char name[sizeof Universe().leagueNames[0] + 1];
    Get_League_Name(league, name);
    Upper_Case(name);
    // format has to take a string and then an int, in that order.
    std::snprintf(dst, capacity, format, name, Get_Season_Year());
}

// A figure in millions with one truncated decimal: whole and tenths.
struct MILLIONS {
    int32_t whole;
    int32_t tenths;
};
// million is how many units of value make a million: 1000000 for single units, 1000 for thousands.
// 12345678 single units give 12 and 345678 / 100000 = 3, shown as 12.3; 71250 thousands give 71.2.
// value should not be negative, since tenths would carry a minus sign of its own.
MILLIONS In_Millions(int32_t value, int32_t million) {
    return {value / million, value % million / (million / 10)};
}

} // namespace

void Write_Standings_Report() {
    if (Get_Setting(SETTING_STANDINGS_REPORT) == 0) return;
    Report_File report(STANDINGS_REPORT_FORMAT);
    for (const std::string& line : Standings_Text_Lines(REPORT_COLUMNS)) report.Line(line);
    Write_Playoff_Results(report);
}

// Takes a snapshot of the league's players with position and worth, then goes through the starting
// places in order and gives each the best candidate left at its position.
AWARD_TEAM Choose_Award_Team(int league) {
    // Each player of the league is valued once; -1 marks a slot outside the
    // league or a player already named.
    static constexpr int NOT_A_CANDIDATE = -1;
    struct CANDIDATE {
        int position = NOT_A_CANDIDATE;
        int32_t worth = 0;
    };
    std::array<std::array<CANDIDATE, PLAYERS_PER_TEAM>, LEAGUE_TEAMS> candidates{};
    const int teams = Count_Teams();
    for (int nTeam = 0; nTeam < teams && nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam) || Get_Team_League(nTeam) != league) continue;
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
            if (!Player_Exists(nTeam, nPlayer)) continue;
            candidates[nTeam][nPlayer] = {Get_Vital_Stat(nTeam, nPlayer, VS_POSITION),
                                          Get_Player_Stat_Worth(nTeam, nPlayer, THIS_SEASON)};
        }
    }

    AWARD_TEAM awards{};
    int place = 0;
    for (int unit = 0; unit < DEPTH_UNITS; ++unit) {
        for (int slot = 0; slot < Starters_In_Class(unit) && place < AWARD_PLACES; ++slot) {
            AWARD_WINNER& winner = awards[static_cast<std::size_t>(place++)];
            // Starts with no team, so a position without candidates still gets its place and
            // prints as none.
            winner = {FORMATION_POSITIONS[unit][slot], NO_TEAM, NO_PLAYER};
            int32_t bestWorth = 0;
            for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
                for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) {
                    const CANDIDATE& c = candidates[nTeam][nPlayer];
                    if (c.position != winner.position) continue;
                    // The first candidate is taken whatever his worth, so a zero or negative worth
                    // can win too. Just a greater worth replaces him, so on a tie the lower team
                    // number wins, then the lower player number.
                    if (winner.nTeam == NO_TEAM || c.worth > bestWorth) {
                        winner.nTeam = nTeam;
                        winner.nPlayer = nPlayer;
                        bestWorth = c.worth;
                    }
                }
            }
            // A named player leaves the pool, so two places for one position name two players:
            // with worths 90, 80 and 70 the first place goes to 90 and the second to 80.
            if (winner.nTeam != NO_TEAM) candidates[winner.nTeam][winner.nPlayer].position = NOT_A_CANDIDATE;
        }
    }
    return awards;
}

std::string Award_Line(const AWARD_WINNER& winner) {
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(winner.position, position);
    char line[2 * TEXT_HELPER_SIZE + PLAYER_NAME_SIZE + 16];
    if (winner.nTeam == NO_TEAM) {
        std::snprintf(line, sizeof line, "  %2s: none", position);
        return line;
    }
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(winner.nTeam, winner.nPlayer, name);
    char team[TEXT_HELPER_SIZE];
    Team_Abbreviation(winner.nTeam, team);
    std::snprintf(line, sizeof line, "  %2s: %s (%s)", position, name, team);
    return line;
}

void Write_Awards_Report() {
    if (Get_Setting(SETTING_AWARDS_REPORT) == 0) return;
    Report_File report(AWARDS_REPORT_FORMAT);
    Open_Progress("Creating Output/Awards.txt...", PROGRESS_PERCENT, AWARDS_PROGRESS);
    For_Each_League([&report](int league) {
        char heading[64];
        League_Heading(league, "%s CONFERENCE (%d): AWARD WINNERS", heading, sizeof heading);
        report.Line(heading);
        Step_Progress(AWARDS_PROGRESS_STEP);
        for (const AWARD_WINNER& winner : Choose_Award_Team(league)) {
            report.Line(Award_Line(winner));
            Step_Progress(AWARDS_PROGRESS_STEP);
        }
    });
    // The report reaches the disk after this, when it goes out of scope at the end of the
    // function.
    Close_Progress();
}

void Write_Money_Report() {
    if (Get_Setting(SETTING_FINANCES_REPORT) == 0) return;
    Report_File report(MONEY_REPORT_FORMAT);
    report.Line(MONEY_HEADING);
    char line[TEXT_HELPER_SIZE * 4];
    // The words before the year and the padded year take 7 + 18 = 25 characters, the width of the
    // team label below, which keeps the columns in line.
    std::snprintf(line, sizeof line, "End Of %-18d  Cash  Payroll  Price  Revenue   Home    Road",
                  Get_Season_Year());
    report.Line(line);
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        if (!Valid_Team(nTeam)) continue;
        char label[TEXT_HELPER_SIZE];
        Get_Team_Label(nTeam, label);
        // Capitals set the human teams apart from the computer's.
        if (Is_Human_Team(nTeam)) Upper_Case(label);
        // A team in debt shows no cash.
        const MILLIONS cash = In_Millions(Max(0, Get_Team_Financial_Stat(nTeam, FS_CASH)), 1000000);
        const MILLIONS payroll = In_Millions(Get_Team_Financial_Stat(nTeam, FS_PAYROLL), 1000);
        const MILLIONS revenue = In_Millions(Get_Team_Financial_Stat(nTeam, FS_TICKET_REVENUE_YEAR), 1000000);
        char home[TEXT_HELPER_SIZE];
        char road[TEXT_HELPER_SIZE];
        Format_Thousands(Get_Team_Financial_Stat(nTeam, FS_AVERAGE_HOME_ATTENDANCE), home);
        Format_Thousands(Get_Team_Financial_Stat(nTeam, FS_AVERAGE_ROAD_ATTENDANCE), road);
        // The ticket price is stored in hundredths of the printed unit, so 4550 shows as 45, with
        // the remainder cut off.
        std::snprintf(line, sizeof line, "%-25s %3d.%01dM %3d.%01dM    $%2d   %3d.%01dM   %6s  %6s", label,
                      cash.whole, cash.tenths, payroll.whole, payroll.tenths,
                      Get_Team_Financial_Stat(nTeam, FS_TICKET_PRICE) / 100, revenue.whole, revenue.tenths,
                      home, road);
        report.Line(line);
    }
}
