// brixo-sim play: plays weeks of a league with every team computer-controlled
// and prints the standings, the playoff results and the champion; or plays
// whole season cycles (regular season, playoffs, off-season, college draft,
// the next season's set-up) and prints each season's champion, award winners
// and league figures.
#include "play_command.h"

#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/standings_text.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe_file.h"
#include "lifecycle/player_templates.h"
#include "platform/platform.h"
#include "platform/text_encoding.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/season_figures.h"
#include "season/season_reports.h"
#include "season/simulated_league.h"
#include "season/universe_check.h"
#include "sim/play_by_play.h"
#include "sim_commands.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Loads a league, plays it forward and reports the results as text or as one JSON document.
// Run_Play prepares the league and the global progress and check state, installs After_Week as the
// observer of played weeks, and then takes one of two paths: Play_Weeks_Once for part or all of
// one season, or Play_Seasons for repeated cycles. Both drive the league through Play and read the
// results back from the global league. Progress and errors go to stderr, so stdout carries only
// the report. The order of set-up matters, since the observer reads state that Run_Play fills in
// first.
struct PLAY_OPTIONS {
    std::string file;
    int weeks = 0; // 0: the whole season
    bool bSeason = false;
    int seasons = 0;   // whole season cycles
    int64_t seed = -1; // -1: from the clock
    std::string out;
    std::string logFolder;
    bool bJson = false;
    bool bQuiet = false;
    bool bCheck = false;
};

using Clock = std::chrono::steady_clock;
// Keys in the order they are written.
using Json = nlohmann::ordered_json;

// The starting points of a run, taken once before play begins; weeks and games are reported as
// differences from them. A seasons value above 0 also switches the progress line to its season
// form.
struct PROGRESS {
    bool bShown = false;
    Clock::time_point start;
    int32_t firstWeek = 0;
    int32_t firstGames = 0;
    int season = 0; // of the season cycles being played
    int seasons = 0;
};
PROGRESS g_Progress;

// Recomputed from the season's figures at each call, so a file loaded in mid-season already has
// games here. Subtract firstGames to get the games of this run.
int32_t Played_Games() {
    return Compute_Season_Figures().games;
}

double Seconds_Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Declared early because Show_Progress uses it before its definition.
std::string Week_Text(int32_t week);

// The progress line on the terminal: weeks done and games per second, or
// the season cycle and its week.
void Show_Progress() {
    if (g_Progress.seasons > 0) {
        // The carriage return rewrites the same line, and padding the label to 16 columns wipes
        // out what a longer label left behind.
        std::fprintf(stderr, "\rseason %d of %d, %-16s", g_Progress.season, g_Progress.seasons,
                     Week_Text(Get_Week()).c_str());
        std::fflush(stderr);
        return;
    }
    double seconds = Seconds_Since(g_Progress.start);
    int32_t games = Played_Games() - g_Progress.firstGames;
    // A zero elapsed time would divide by zero, so the rate is then shown as 0.
    std::fprintf(stderr, "\r%d weeks, %d games, %.0f games/s   ", Get_Week() - g_Progress.firstWeek, games,
                 seconds > 0 ? games / seconds : 0.0);
    std::fflush(stderr);
}

// As the user would: Play commands until the weeks are played (a command
// that starts in the regular season ends with it) or the season is over.
void Play(int weeks) {
    // With weeks at 0 the 22 is passed again on each turn and never counted down, so the loop ends
    // at the season's end or when a call plays nothing. With weeks at 20, if the first call stops
    // after 17, the next one asks for the remaining 3.
    int remaining = weeks > 0 ? weeks : 22;
    while (remaining > 0 && !Is_Season_Over()) {
        int32_t before = Get_Week();
        Play_Weeks(remaining);
        int32_t played = Get_Week() - before;
        // A call that leaves the week unchanged would otherwise repeat forever.
        if (played <= 0) break;
        if (weeks > 0) remaining -= played;
    }
}

std::string Team_Name(int nTeam) {
    char city[TEXT_HELPER_SIZE];
    char nickname[TEXT_HELPER_SIZE];
    Team_City(nTeam, city);
    Team_Nickname(nTeam, nickname);
    return std::string(city) + " " + nickname;
}

std::string Team_Abbreviation_Text(int nTeam) {
    char text[TEXT_HELPER_SIZE];
    Team_Abbreviation(nTeam, text);
    return text;
}

std::string Week_Text(int32_t week) {
    char text[TEXT_HELPER_SIZE];
    Week_Label(week, text);
    return text;
}

// Names are printed in the league's own encoding here; only the JSON output converts them to
// UTF-8.
void Print_Text(uint32_t seed, int32_t weeks, int32_t games, double seconds) {
    std::printf("Season %d (seed %u): %d weeks played, %d games in %.2f s\n\n", Get_Season_Year(), seed,
                weeks, games, seconds);
    for (const std::string& line : Standings_Text_Lines()) std::printf("%s\n", line.c_str());
    std::vector<PLAYOFF_GAME> playoffs = Played_Playoff_Games();
    if (!playoffs.empty()) std::printf("\nPLAYOFFS\n");
    for (const PLAYOFF_GAME& p : playoffs) {
        std::printf(" %-14s %-27s %3d  at  %-27s %3d%s\n", Week_Text(p.week).c_str(),
                    Team_Name(p.visitor).c_str(), p.visitorScore, Team_Name(p.home).c_str(), p.homeScore,
                    p.bOvertime ? "  (OT)" : "");
    }
    int champion = Get_League_Champion();
    // Both tests are needed: the season must be over and a champion must exist, or the line is
    // left out.
    if (Is_Season_Over() && champion != NO_TEAM) std::printf("\nCHAMPION: %s\n", Team_Name(champion).c_str());
}

// Text of the league (Windows-1252) as a JSON string.
std::string Json_Text(std::string_view text) {
    return Windows_1252_To_Utf8(text);
}

// A figure to the six significant digits the output has always had; a whole
// number is written as one ("45", not "45.0").
Json Json_Figure(double x) {
    // JSON has no infinity or NaN, so such a value becomes null.
    if (!std::isfinite(x)) return nullptr;
    char text[32];
    // Rounding goes through text: 0.123456789 becomes 0.123457, and 1234567 becomes 1.23457e+06,
    // which is read back as 1234570 and written as a whole number. The 1e15 limit keeps the cast
    // well within 64 bits; larger values stay floating point.
    std::snprintf(text, sizeof text, "%.6g", x);
    const double rounded = std::strtod(text, nullptr);
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 1e15) return static_cast<int64_t>(rounded);
    return rounded;
}

// A team and its regular-season record.
Json Team_Json(int nTeam) {
    return {{"abbreviation", Json_Text(Team_Abbreviation_Text(nTeam))},
            {"team", Json_Text(Team_Name(nTeam))},
            {"wins", Get_Team_Wins(nTeam)},
            {"losses", Get_Team_Losses(nTeam)},
            {"ties", Get_Team_Ties(nTeam)}};
}

void Print_Json(uint32_t seed, int32_t weeks, int32_t games, double seconds) {
    // A braced list of key and value pairs becomes a JSON object, and ordered_json writes the keys
    // in the order they are added here.
    Json json = {{"season", Get_Season_Year()},
                 {"seed", seed},
                 {"weeks_played", weeks},
                 {"games", games},
                 {"seconds", Json_Figure(seconds)}};
    // This reference is good only until the next key is added to json. ordered_json keeps its
    // members in a vector, which may move when it grows, so the standings must be complete before
    // "playoffs" is added.
    Json& standings = json["standings"] = Json::array();
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) == 0) continue;
        char name[32];
        Get_League_Name(league, name);
        Json conference = {{"conference", Json_Text(name)}, {"divisions", Json::array()}};
        // Divisions are numbered straight through the leagues. With 3 to a league, league 1 would
        // cover divisions 3 to 5.
        for (int d = league * DIVISIONS_PER_LEAGUE; d < (league + 1) * DIVISIONS_PER_LEAGUE; ++d) {
            if (Count_Teams_In_Division(d) == 0) continue;
            // The buffer can be reused because the conference name has already been copied into
            // its JSON object.
            Get_Division_Name(d, name);
            Json division = {{"division", Json_Text(name)}, {"teams", Json::array()}};
            for (int place = 0; place < STANDING_PLACES; ++place) {
                int nTeam = Get_Standing_Entry(d, place);
                // Places without a team hold NO_TEAM and are skipped, so the array lists just the
                // real teams in standing order.
                if (nTeam != NO_TEAM) division["teams"].push_back(Team_Json(nTeam));
            }
            conference["divisions"].push_back(std::move(division));
        }
        standings.push_back(std::move(conference));
    }
    Json& playoffs = json["playoffs"] = Json::array();
    for (const PLAYOFF_GAME& p : Played_Playoff_Games()) {
        playoffs.push_back({{"round", Json_Text(Week_Text(p.week))},
                            {"visitor", Json_Text(Team_Abbreviation_Text(p.visitor))},
                            {"visitor_score", p.visitorScore},
                            {"home", Json_Text(Team_Abbreviation_Text(p.home))},
                            {"home_score", p.homeScore},
                            {"overtime", p.bOvertime}});
    }
    int champion = Get_League_Champion();
    // An undecided champion is written as null, so the key is present either way.
    json["champion"] =
        Is_Season_Over() && champion != NO_TEAM ? Json(Json_Text(Team_Abbreviation_Text(champion))) : Json();
    std::printf("%s\n", json.dump().c_str());
}

// --check: the universe's invariants before the first week and after every
// week; the first that breaks one ends the program with its violations and
// exit code 2.
bool g_bCheck = false;

void Exit_If_Broken(const std::string& when) {
    std::vector<std::string> violations = Check_Universe();
    if (violations.empty()) return;
    std::fprintf(stderr, "\nbrixo-sim: invariants broken %s:\n", when.c_str());
    for (const std::string& line : violations) std::fprintf(stderr, "  %s\n", line.c_str());
    // This ends the process from inside the week's observer, so the saving at the end of Run_Play
    // is not reached and no JSON document is printed.
    std::exit(2);
}

// Called by the season code while Play_Weeks is still running. The week counter has already moved
// on by then, hence the minus one in the message.
void After_Week() {
    if (g_Progress.bShown) Show_Progress();
    if (g_bCheck)
        Exit_If_Broken("after " + Week_Text(Get_Week() - 1) + ", " + std::to_string(Get_Season_Year()));
}

// The Play command after the championship: the off-season, the college
// draft and the set-up of the next season. False when no new season began.
bool Start_Next_Season() {
    // Call this only when the season is over. One call is enough for the whole passage to the next
    // season, and a season still marked as over afterwards tells the caller that it failed.
    Play_Weeks(1);
    return !Is_Season_Over();
}

std::string Conference_Name(int league) {
    char name[32];
    Get_League_Name(league, name);
    Upper_Case(name);
    return std::string(name) + " CONFERENCE";
}

// The leagues that have teams, in order.
std::vector<int> Leagues() {
    std::vector<int> leagues;
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) > 0) leagues.push_back(league);
    }
    return leagues;
}

// League figures of the season just played, per game of two teams.
struct LEAGUE_SUMMARY {
    // Averages and shares stay 0 when no game was played. homeWinShare is a fraction from 0 to 1,
    // which the text report multiplies by 100 and the JSON leaves as it is.
    int32_t games = 0;
    double points = 0;
    double plays = 0;
    double yardsPerPlay = 0;
    double homeWinShare = 0;
    int32_t overtimeGames = 0;
};
LEAGUE_SUMMARY Summarise_League() {
    SEASON_FIGURES f = Compute_Season_Figures();
    LEAGUE_SUMMARY s;
    s.games = f.games;
    s.overtimeGames = f.overtimeGames;
    if (f.games == 0) return s;
    // Held as a double so that the divisions below keep their fractions: 5 home wins in 8 games
    // give 0.625, printed as 62.5%.
    const double games = f.games;
    const double plays = static_cast<double>(f.rushes + f.passes);
    s.points = static_cast<double>(f.points) / games;
    s.plays = plays / games;
    // Games without a single rush or pass would divide by zero here, so this has a test of its
    // own.
    s.yardsPerPlay = plays > 0 ? static_cast<double>(f.rushingYards + f.passingYards) / plays : 0;
    s.homeWinShare = f.homeWins / games;
    return s;
}

// Reads the wins, awards and figures of the current season, so it must run before
// Start_Next_Season. The champion must be a real team; Play_Seasons checks that first.
void Print_Season_Text(int champion) {
    std::printf("%d: champion %s (%d-%d-%d in the regular season)\n", Get_Season_Year(),
                Team_Name(champion).c_str(), Get_Team_Wins(champion), Get_Team_Losses(champion),
                Get_Team_Ties(champion));
    for (int league : Leagues()) {
        std::printf(" %s AWARD WINNERS\n", Conference_Name(league).c_str());
        for (const AWARD_WINNER& winner : Choose_Award_Team(league))
            std::printf("%s\n", Award_Line(winner).c_str());
    }
    LEAGUE_SUMMARY s = Summarise_League();
    std::printf(
        " League: %d games, %.1f points and %.1f plays per game, %.2f yards per play, %.1f%% home wins, "
        "%d in overtime\n\n",
        s.games, s.points, s.plays, s.yardsPerPlay, 100 * s.homeWinShare, s.overtimeGames);
}

Json Season_Json(int champion) {
    Json season = {{"season", Get_Season_Year()}, {"champion", Team_Json(champion)}};
    // As with the standings, this reference must not be used once "league" is added to season
    // below.
    Json& awards = season["awards"] = Json::array();
    for (int league : Leagues()) {
        char name[32];
        Get_League_Name(league, name);
        Json winners = Json::array();
        for (const AWARD_WINNER& winner : Choose_Award_Team(league)) {
            char position[TEXT_HELPER_SIZE];
            Position_Abbreviation(winner.position, position);
            Json entry = {{"position", Json_Text(position)}};
            // A position without a winner still gets an entry, with a null player and no "team"
            // key, so readers must not count on that key.
            if (winner.nTeam == NO_TEAM) {
                entry["player"] = nullptr;
            } else {
                char player[PLAYER_NAME_SIZE];
                Get_Player_Full_Name(winner.nTeam, winner.nPlayer, player);
                entry["player"] = Json_Text(player);
                entry["team"] = Json_Text(Team_Abbreviation_Text(winner.nTeam));
            }
            winners.push_back(std::move(entry));
        }
        awards.push_back({{"conference", Json_Text(name)}, {"winners", std::move(winners)}});
    }
    LEAGUE_SUMMARY s = Summarise_League();
    season["league"] = {{"games", s.games},
                        {"points_per_game", Json_Figure(s.points)},
                        {"plays_per_game", Json_Figure(s.plays)},
                        {"yards_per_play", Json_Figure(s.yardsPerPlay)},
                        {"home_win_share", Json_Figure(s.homeWinShare)},
                        {"overtime_games", s.overtimeGames}};
    return season;
}

// FNV-1a over the whole block: equal for equal leagues.
uint64_t Universe_Checksum() {
    // Hashes the raw bytes of the structure, so a change to its layout or size changes the
    // checksum even for the same league. The multiplication is meant to wrap at 64 bits, which
    // unsigned arithmetic guarantees.
    const auto* p = reinterpret_cast<const unsigned char*>(&Universe());
    uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < sizeof(UNIVERSE); ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

std::string Checksum_Text() {
    char text[32];
    // Padded to 16 digits, so leading zeros are kept and checksums can be compared as text.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Universe_Checksum()));
    return text;
}

// Whole season cycles, each printed at its championship, before the
// off-season rolls its statistics over.
void Play_Seasons(const PLAY_OPTIONS& options, uint32_t seed) {
    Json json = {{"seed", seed}, {"seasons", Json::array()}};
    // A file saved after its championship has nothing left to play in that season, so it is first
    // moved on to the next one. That finished season is neither printed nor counted.
    bool bOk = !Is_Season_Over() || Start_Next_Season();
    int played = 0;
    while (bOk && played < options.seasons) {
        g_Progress.season = played + 1;
        Play(0);
        int champion = Get_League_Champion();
        // Play can also return because the league stopped advancing. Such a season is not reported
        // or counted, and the run is marked as failed.
        if (!Is_Season_Over() || champion == NO_TEAM) {
            bOk = false;
            break;
        }
        if (options.bJson) {
            json["seasons"].push_back(Season_Json(champion));
        } else {
            Print_Season_Text(champion);
        }
        ++played;
        // The last requested season is rolled over too, so the checksum and any saved file show
        // the league at the start of the following season. If that last step fails, the message
        // can read "3 of 3 seasons" and the exit code is still 1.
        bOk = Start_Next_Season();
    }
    const double seconds = Seconds_Since(g_Progress.start);
    // Ends the progress line, which has no newline of its own, before other output follows.
    if (g_Progress.bShown) std::fprintf(stderr, "\n");
    if (!bOk) {
        std::fprintf(stderr, "brixo-sim: the league stopped after %d of %d seasons\n", played,
                     options.seasons);
        Set_Sim_Exit_Code(1);
    }
    if (options.bJson) {
        // The totals are added after the loop and printed even when the run stopped early;
        // seasons_played then falls short of the number asked for.
        json["seasons_played"] = played;
        json["seconds"] = Json_Figure(seconds);
        json["checksum"] = Checksum_Text();
        std::printf("%s\n", json.dump().c_str());
    } else {
        std::printf("%d seasons (seed %u) in %.2f s; now %d, %s; checksum %s\n", played, seed, seconds,
                    Get_Season_Year(), Week_Text(Get_Week()).c_str(), Checksum_Text().c_str());
    }
}

void Play_Weeks_Once(const PLAY_OPTIONS& options, uint32_t seed) {
    // A 0 means play to the end of the season, which is what both --season and giving no length
    // lead to.
    Play(options.bSeason ? 0 : options.weeks);
    if (g_Progress.bShown) std::fprintf(stderr, "\n");
    double seconds = Seconds_Since(g_Progress.start);
    // Plain subtraction is enough because Play stops at the season's end and does not start
    // another. A file whose season is already over gives 0 weeks and 0 games.
    int32_t weeks = Get_Week() - g_Progress.firstWeek;
    int32_t games = Played_Games() - g_Progress.firstGames;
    if (options.bJson) {
        Print_Json(seed, weeks, games, seconds);
    } else {
        Print_Text(seed, weeks, games, seconds);
    }
}

void Run_Play(const PLAY_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    // Play-by-play is switched on only when a log folder is given; without one the game folder
    // stays as main set it.
    if (!options.logFolder.empty()) Set_Game_Folder(options.logFolder);
    Set_Play_By_Play_Enabled(!options.logFolder.empty());
    // New players are copied from the starters of the league as loaded, as
    // the game does at start-up.
    Build_Player_Templates();
    // The seed is settled once and handed to the reports, so a run seeded from the clock can be
    // repeated by passing the printed number to --seed.
    uint32_t seed = Seed_Or(options.seed, static_cast<uint32_t>(std::time(nullptr)));
    Seed_Random(seed);
    Prepare_Simulated_League();

    // The values follow the field order of PROGRESS, so adding or moving a field there means
    // changing this line. It comes after Prepare_Simulated_League so that the starting week and
    // games are those of the prepared league.
    g_Progress = {!options.bQuiet, Clock::now(), Get_Week(), Played_Games(), 0, options.seasons};
    g_bCheck = options.bCheck;
    if (g_bCheck) Exit_If_Broken("before the first week");
    // Installed only once g_Progress and g_bCheck are set, since After_Week reads both, and
    // removed again when play is over.
    Set_Week_Played_Observer(After_Week);
    if (options.seasons > 0) {
        Play_Seasons(options, seed);
    } else {
        Play_Weeks_Once(options, seed);
    }
    Set_Week_Played_Observer(nullptr);
    // The league is saved even when the season cycles stopped early; the exit code still reports
    // that failure.
    if (!options.out.empty()) Save_League_As(options.out);
}

} // namespace

void Register_Play_Command(CLI::App& app) {
    // Parsing happens after this function has returned, so the options live in a shared pointer.
    // The callback's copy of it keeps alive the fields that CLI11 writes to.
    auto options = std::make_shared<PLAY_OPTIONS>();
    CLI::App* play = app.add_subcommand(
        "play",
        "Play weeks or whole seasons of a league with every team computer-controlled; print standings, "
        "playoffs, champion");
    play->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    // The range keeps 0 from being typed, so 0 can only mean that the option was left out.
    CLI::Option* weeks = play->add_option("--weeks", options->weeks,
                                          "Weeks to play (a command stops at the regular season's end)")
                             ->check(CLI::Range(1, 40));
    CLI::Option* season =
        play->add_flag("--season", options->bSeason,
                       "Play to the end of the season, through the championship (the default)")
            ->excludes(weeks);
    // --weeks, --season and --seasons rule each other out, so Run_Play can choose its path from
    // the seasons count alone.
    play->add_option("--seasons", options->seasons,
                     "Play whole season cycles (season, playoffs, off-season, draft); print each champion, "
                     "the award winners and league figures")
        ->check(CLI::Range(1, 1000))
        ->excludes(weeks)
        ->excludes(season);
    Add_Seed_Option(play, options->seed, "Seed of the random generator (default: the clock)");
    play->add_option("--out", options->out, "Save the league afterwards under this name")
        ->check(Not_Empty())
        ->transform(Command_Line_Path());
    play->add_option("--logs", options->logFolder, "Write the play-by-play files under DIR/Output")
        ->transform(Command_Line_Path());
    play->add_flag("--json", options->bJson, "Print the results as JSON");
    play->add_flag("--quiet", options->bQuiet, "No progress line");
    play->add_flag(
        "--check", options->bCheck,
        "Check the league's invariants after every week; exit with code 2 at the first broken one");
    play->callback([options] { Run_Play(*options); });
}
