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
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/season_figures.h"
#include "season/season_reports.h"
#include "season/simulated_league.h"
#include "season/universe_check.h"
#include "sim/play_by_play.h"
#include "sim_commands.h"
#include "sim_json.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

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

struct PROGRESS {
    bool bShown = false;
    Clock::time_point start;
    int32_t firstWeek = 0;
    int32_t firstGames = 0;
    int season = 0; // of the season cycles being played
    int seasons = 0;
};
PROGRESS g_Progress;

int32_t Played_Games() {
    return Compute_Season_Figures().games;
}

double Seconds_Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string Week_Text(int32_t week);

// The progress line on the terminal: weeks done and games per second, or
// the season cycle and its week.
void Show_Progress() {
    if (g_Progress.seasons > 0) {
        std::fprintf(stderr, "\rseason %d of %d, %-16s", g_Progress.season, g_Progress.seasons,
                     Week_Text(Get_Week()).c_str());
        std::fflush(stderr);
        return;
    }
    double seconds = Seconds_Since(g_Progress.start);
    int32_t games = Played_Games() - g_Progress.firstGames;
    std::fprintf(stderr, "\r%d weeks, %d games, %.0f games/s   ", Get_Week() - g_Progress.firstWeek, games,
                 seconds > 0 ? games / seconds : 0.0);
    std::fflush(stderr);
}

// As the user would: Play commands until the weeks are played (a command
// that starts in the regular season ends with it) or the season is over.
void Play(int weeks) {
    int remaining = weeks > 0 ? weeks : 22;
    while (remaining > 0 && !Is_Season_Over()) {
        int32_t before = Get_Week();
        Play_Weeks(remaining);
        int32_t played = Get_Week() - before;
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
    if (Is_Season_Over() && champion != NO_TEAM) std::printf("\nCHAMPION: %s\n", Team_Name(champion).c_str());
}

// A team and its regular-season record.
void Team_Json(Json_Writer& json, int nTeam) {
    json.Begin_Object();
    json.Field("abbreviation", Team_Abbreviation_Text(nTeam));
    json.Field("team", Team_Name(nTeam));
    json.Field("wins", Get_Team_Wins(nTeam));
    json.Field("losses", Get_Team_Losses(nTeam));
    json.Field("ties", Get_Team_Ties(nTeam));
    json.End_Object();
}

void Print_Json(uint32_t seed, int32_t weeks, int32_t games, double seconds) {
    Json_Writer json;
    json.Begin_Object();
    json.Field("season", Get_Season_Year());
    json.Field("seed", static_cast<int64_t>(seed));
    json.Field("weeks_played", weeks);
    json.Field("games", games);
    json.Field("seconds", seconds);
    json.Key("standings");
    json.Begin_Array();
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        if (Count_Teams_In_League(league) == 0) continue;
        char name[32];
        Get_League_Name(league, name);
        json.Begin_Object();
        json.Field("conference", name);
        json.Key("divisions");
        json.Begin_Array();
        for (int d = league * DIVISIONS_PER_LEAGUE; d < (league + 1) * DIVISIONS_PER_LEAGUE; ++d) {
            if (Count_Teams_In_Division(d) == 0) continue;
            Get_Division_Name(d, name);
            json.Begin_Object();
            json.Field("division", name);
            json.Key("teams");
            json.Begin_Array();
            for (int place = 0; place < STANDING_PLACES; ++place) {
                int nTeam = Get_Standing_Entry(d, place);
                if (nTeam == NO_TEAM) continue;
                Team_Json(json, nTeam);
            }
            json.End_Array();
            json.End_Object();
        }
        json.End_Array();
        json.End_Object();
    }
    json.End_Array();
    json.Key("playoffs");
    json.Begin_Array();
    for (const PLAYOFF_GAME& p : Played_Playoff_Games()) {
        json.Begin_Object();
        json.Field("round", Week_Text(p.week));
        json.Field("visitor", Team_Abbreviation_Text(p.visitor));
        json.Field("visitor_score", p.visitorScore);
        json.Field("home", Team_Abbreviation_Text(p.home));
        json.Field("home_score", p.homeScore);
        json.Field("overtime", p.bOvertime);
        json.End_Object();
    }
    json.End_Array();
    int champion = Get_League_Champion();
    json.Key("champion");
    if (Is_Season_Over() && champion != NO_TEAM) {
        json.Value(Team_Abbreviation_Text(champion));
    } else {
        json.Null();
    }
    json.End_Object();
    std::printf("%s\n", json.Text().c_str());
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
    std::exit(2);
}

void After_Week() {
    if (g_Progress.bShown) Show_Progress();
    if (g_bCheck)
        Exit_If_Broken("after " + Week_Text(Get_Week() - 1) + ", " + std::to_string(Get_Season_Year()));
}

// The Play command after the championship: the off-season, the college
// draft and the set-up of the next season. False when no new season began.
bool Start_Next_Season() {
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
    const double games = f.games;
    const double plays = static_cast<double>(f.rushes + f.passes);
    s.points = static_cast<double>(f.points) / games;
    s.plays = plays / games;
    s.yardsPerPlay = plays > 0 ? static_cast<double>(f.rushingYards + f.passingYards) / plays : 0;
    s.homeWinShare = f.homeWins / games;
    return s;
}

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

void Season_Json(Json_Writer& json, int champion) {
    json.Begin_Object();
    json.Field("season", Get_Season_Year());
    json.Key("champion");
    Team_Json(json, champion);
    json.Key("awards");
    json.Begin_Array();
    for (int league : Leagues()) {
        char name[32];
        Get_League_Name(league, name);
        json.Begin_Object();
        json.Field("conference", name);
        json.Key("winners");
        json.Begin_Array();
        for (const AWARD_WINNER& winner : Choose_Award_Team(league)) {
            char position[TEXT_HELPER_SIZE];
            Position_Abbreviation(winner.position, position);
            json.Begin_Object();
            json.Field("position", position);
            if (winner.nTeam == NO_TEAM) {
                json.Key("player");
                json.Null();
            } else {
                char player[PLAYER_NAME_SIZE];
                Get_Player_Full_Name(winner.nTeam, winner.nPlayer, player);
                json.Field("player", player);
                json.Field("team", Team_Abbreviation_Text(winner.nTeam));
            }
            json.End_Object();
        }
        json.End_Array();
        json.End_Object();
    }
    json.End_Array();
    LEAGUE_SUMMARY s = Summarise_League();
    json.Key("league");
    json.Begin_Object();
    json.Field("games", s.games);
    json.Field("points_per_game", s.points);
    json.Field("plays_per_game", s.plays);
    json.Field("yards_per_play", s.yardsPerPlay);
    json.Field("home_win_share", s.homeWinShare);
    json.Field("overtime_games", s.overtimeGames);
    json.End_Object();
    json.End_Object();
}

// FNV-1a over the whole block: equal for equal leagues.
uint64_t Universe_Checksum() {
    const auto* p = reinterpret_cast<const unsigned char*>(&Universe());
    uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < sizeof(UNIVERSE); ++i) hash = (hash ^ p[i]) * 1099511628211ull;
    return hash;
}

std::string Checksum_Text() {
    char text[32];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(Universe_Checksum()));
    return text;
}

// Whole season cycles, each printed at its championship, before the
// off-season rolls its statistics over.
void Play_Seasons(const PLAY_OPTIONS& options, uint32_t seed) {
    Json_Writer json;
    json.Begin_Object();
    json.Field("seed", static_cast<int64_t>(seed));
    json.Key("seasons");
    json.Begin_Array();
    bool bOk = !Is_Season_Over() || Start_Next_Season();
    int played = 0;
    while (bOk && played < options.seasons) {
        g_Progress.season = played + 1;
        Play(0);
        int champion = Get_League_Champion();
        if (!Is_Season_Over() || champion == NO_TEAM) {
            bOk = false;
            break;
        }
        if (options.bJson) {
            Season_Json(json, champion);
        } else {
            Print_Season_Text(champion);
        }
        ++played;
        bOk = Start_Next_Season();
    }
    json.End_Array();
    const double seconds = Seconds_Since(g_Progress.start);
    if (g_Progress.bShown) std::fprintf(stderr, "\n");
    if (!bOk) {
        std::fprintf(stderr, "brixo-sim: the league stopped after %d of %d seasons\n", played,
                     options.seasons);
        Set_Sim_Exit_Code(1);
    }
    if (options.bJson) {
        json.Field("seasons_played", played);
        json.Field("seconds", seconds);
        json.Field("checksum", Checksum_Text());
        json.End_Object();
        std::printf("%s\n", json.Text().c_str());
    } else {
        std::printf("%d seasons (seed %u) in %.2f s; now %d, %s; checksum %s\n", played, seed, seconds,
                    Get_Season_Year(), Week_Text(Get_Week()).c_str(), Checksum_Text().c_str());
    }
}

void Play_Weeks_Once(const PLAY_OPTIONS& options, uint32_t seed) {
    Play(options.bSeason ? 0 : options.weeks);
    if (g_Progress.bShown) std::fprintf(stderr, "\n");
    double seconds = Seconds_Since(g_Progress.start);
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
    if (!options.logFolder.empty()) Set_Game_Folder(options.logFolder);
    Set_Play_By_Play_Enabled(!options.logFolder.empty());
    // New players are copied from the starters of the league as loaded, as
    // the game does at start-up.
    Build_Player_Templates();
    uint32_t seed =
        options.seed >= 0 ? static_cast<uint32_t>(options.seed) : static_cast<uint32_t>(std::time(nullptr));
    Seed_Random(seed);
    Prepare_Simulated_League();

    g_Progress = {!options.bQuiet, Clock::now(), Get_Week(), Played_Games(), 0, options.seasons};
    g_bCheck = options.bCheck;
    if (g_bCheck) Exit_If_Broken("before the first week");
    Set_Week_Played_Observer(After_Week);
    if (options.seasons > 0) {
        Play_Seasons(options, seed);
    } else {
        Play_Weeks_Once(options, seed);
    }
    Set_Week_Played_Observer(nullptr);
    if (!options.out.empty()) Save_League_As(options.out);
}

} // namespace

void Register_Play_Command(CLI::App& app) {
    auto options = std::make_shared<PLAY_OPTIONS>();
    CLI::App* play = app.add_subcommand(
        "play",
        "Play weeks or whole seasons of a league with every team computer-controlled; print standings, "
        "playoffs, champion");
    play->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    CLI::Option* weeks = play->add_option("--weeks", options->weeks,
                                          "Weeks to play (a command stops at the regular season's end)")
                             ->check(CLI::Range(1, 40));
    CLI::Option* season =
        play->add_flag("--season", options->bSeason,
                       "Play to the end of the season, through the championship (the default)")
            ->excludes(weeks);
    play->add_option("--seasons", options->seasons,
                     "Play whole season cycles (season, playoffs, off-season, draft); print each champion, "
                     "the award winners and league figures")
        ->check(CLI::Range(1, 1000))
        ->excludes(weeks)
        ->excludes(season);
    play->add_option("--seed", options->seed, "Seed of the random generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    play->add_option("--out", options->out, "Save the league afterwards under this name")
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
