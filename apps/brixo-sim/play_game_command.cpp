/*
 * Plays one game from a league file and prints its result to standard output. The command line
 * fills a PLAY_GAME_OPTIONS, which Run_Play_Game takes once parsing is done: it loads the league,
 * finds both teams, picks an unused game record, seeds the generator and lets Play_Game fill that
 * record in place. The printers then read the same record, so they have to run after the game and
 * after the box score is sorted. A step that fails sets the exit code to 1 and returns before the
 * result is printed. The code here does not call Save_League_As.
 */
#include "play_game_command.h"

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe_file.h"
#include "platform/platform.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"
#include "sim/play_by_play.h"
#include "sim_commands.h"

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace {

struct PLAY_GAME_OPTIONS {
    std::string file;
    std::string visitor;
    std::string home;
    int64_t seed = -1; // -1: from the clock
    int week = 0;      // 1-based; 0: the file's current week
    std::string logFolder;
};

// The first game slot not played yet, as the season driver takes it.
int Free_Game_Slot() {
    // A record with no elapsed time counts as unplayed. The scan runs from the front, so with
    // records 0 to 4 played it returns 4 + 1 = 5, and -1 when all are used.
    for (int n = 0; n < NUM_GAME_RECORDS; ++n)
        if (Elapsed(Game_Record(n)) == 0) return n;
    return -1;
}

// Returns a std::string because the buffer is local. A caller that passes c_str() to printf may do
// so, as the temporary lives until the end of that statement.
std::string Team_Text(int nTeam, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    return text;
}

// Points of a side by period (four quarters and overtime) from the scoring list.
void Print_Line_Score(const GAME_RECORD& g) {
    // Decides both whether a fifth column is filled and whether it is printed as a number; a game
    // that ended in regulation shows "--" there instead of 0.
    bool bOvertime = Elapsed(g) > GAME_SECONDS;
    int points[GAME_SIDES][5] = {};
    for (int i = 0; i < Scoring_Count(g); ++i) {
        const PLAY_RECORD& entry = g.scoring[i];
        // One second is taken off so that a score on the last second of a quarter stays in that
        // quarter: if quarters last 900 seconds, 900 gives 899 / 900 = 0, the first column, and
        // 901 gives 1. The cap puts all overtime periods into column 4, and keeps regulation
        // scores within column 3.
        int column = std::min((entry.elapsed - 1) / QUARTER_SECONDS, bOvertime ? 4 : 3);
        if (column < 0) column = 0;
        int side = Play_Side(entry);
        switch (Play_Result(entry)) {
        case RESULT_SAFETY:
            // A safety scores for the opponent of the side the entry is filed under. This relies
            // on the two sides being numbered 0 and 1, so that 1 - side is the other one.
            points[1 - side][column] += 2;
            break;
        case RESULT_FIELD_GOAL:
            points[side][column] += 3;
            break;
        case RESULT_EXTRA_POINT:
            points[side][column] += 1;
            break;
        case RESULT_CONVERSION_GOOD:
            points[side][column] += 2;
            break;
        case RESULT_FIELD_GOAL_MISSED:
        case RESULT_EXTRA_POINT_MISSED:
        case RESULT_CONVERSION_FAILED:
            break;
        // Any result not named above counts as a touchdown worth six points, so a new kind of
        // entry in the scoring list needs a case of its own.
        default:
            points[side][column] += 6;
            break;
        }
    }
    std::printf("%-16s %4s %4s %4s %4s %4s %6s\n", "", "Q1", "Q2", "Q3", "Q4", "OT", "Total");
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        std::printf("%-16s", Team_Text(Side_Team(g, side), TS_NICKNAME).c_str());
        for (int q = 0; q < 4; ++q) std::printf(" %4d", points[side][q]);
        if (bOvertime)
            std::printf(" %4d", points[side][4]);
        else
            std::printf(" %4s", "--");
        // The total is the score kept in the record, not the sum of the columns printed before it.
        std::printf(" %6d\n", g.score[side]);
    }
}

void Print_Team_Statistics(const GAME_RECORD& g) {
    const int16_t* v = g.teamStats[VISITOR_SIDE];
    const int16_t* h = g.teamStats[HOME_SIDE];
    auto row = [](const char* label, const std::string& a, const std::string& b) {
        std::printf("%-16s %12s %12s\n", label, a.c_str(), b.c_str());
    };
    auto number = [](int n) { return std::to_string(n); };
    auto per_rush = [](const int16_t* s) {
        // Works in whole tenths of a yard to avoid floating point: 45 yards on 10 rushes give 450
        // / 10 = 45 tenths, printed as 4.5.
        int32_t tenths = Mul_Div(10, s[TGS_RUSHING_YARDS], s[TGS_RUSHES]);
        return std::to_string(tenths / 10) + "." + std::to_string(std::abs(tenths % 10));
    };
    auto completion = [](const int16_t* s) {
        return std::to_string(Mul_Div(100, s[TGS_COMPLETIONS], s[TGS_PASS_ATTEMPTS])) + "%";
    };
    std::printf("\n");
    row("", Team_Text(Side_Team(g, VISITOR_SIDE), TS_NICKNAME),
        Team_Text(Side_Team(g, HOME_SIDE), TS_NICKNAME));
    row("Rushing", number(v[TGS_RUSHING_YARDS]), number(h[TGS_RUSHING_YARDS]));
    row("Passing", number(v[TGS_PASSING_YARDS]), number(h[TGS_PASSING_YARDS]));
    row("Total Yards", number(v[TGS_RUSHING_YARDS] + v[TGS_PASSING_YARDS]),
        number(h[TGS_RUSHING_YARDS] + h[TGS_PASSING_YARDS]));
    row("Yards/Rush", per_rush(v), per_rush(h));
    row("Completion", completion(v), completion(h));
    row("1st Downs", number(v[TGS_FIRST_DOWNS]), number(h[TGS_FIRST_DOWNS]));
    row("Turnovers", number(v[TGS_TURNOVERS]), number(h[TGS_TURNOVERS]));
    row("Sacks", number(v[TGS_SACKS]), number(h[TGS_SACKS]));
    row("Penalties", number(v[TGS_PENALTIES]) + " - " + number(v[TGS_PENALTY_YARDS]),
        number(h[TGS_PENALTIES]) + " - " + number(h[TGS_PENALTY_YARDS]));
    row("3rd Down", number(v[TGS_THIRD_DOWN_CONVERSIONS]) + " / " + number(v[TGS_THIRD_DOWN_ATTEMPTS]),
        number(h[TGS_THIRD_DOWN_CONVERSIONS]) + " / " + number(h[TGS_THIRD_DOWN_ATTEMPTS]));
    int possession[GAME_SIDES] = {v[TGS_TIME_OF_POSSESSION], h[TGS_TIME_OF_POSSESSION]};
    auto clock = [](int seconds) {
        char text[16];
        // Seconds are padded to two digits, so 1805 prints as 30:05.
        std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
        return std::string(text);
    };
    row("Possession", clock(possession[VISITOR_SIDE]), clock(possession[HOME_SIDE]));
}

// The five columns of a box-score row, headed by the row kind of the player.
void Print_Box_Score(const GAME_RECORD& g) {
    // Indexed by the row kind chosen below, so the order of these strings has to follow the values
    // of the BOX_ constants.
    static const char* const HEADINGS[] = {"Att Cmp  Yds  TD Int", "Rus  Yds Rec  Yds  TD",
                                           "Sk/2 Int        TD", "XPA  XP FGA  FG"};
    for (int side = VISITOR_SIDE; side <= HOME_SIDE; ++side) {
        std::printf("\n%s\n", Team_Text(Side_Team(g, side), TS_NICKNAME).c_str());
        for (int row = 0; row < BOX_SCORE_ROWS; ++row) {
            int32_t id = g.boxIds[side][row];
            int8_t slot[2];
            // An id of 0 marks an empty row. The lookup also fills slot, which is uninitialised
            // until then, so nothing may read it before this test has passed.
            if (id == 0 || !Find_Player_ID(slot, id)) continue;
            char name[64];
            Get_Player_Full_Name(slot[0], slot[1], name);
            int position = Get_Vital_Stat(slot[0], slot[1], VS_POSITION);
            int kind = position == POS_QB                             ? BOX_QUARTERBACK
                       : Class_Of_Position(position) == CLASS_OFFENCE ? BOX_OFFENSE
                       : Class_Of_Position(position) == CLASS_DEFENCE ? BOX_DEFENSE
                                                                      : BOX_SPECIAL_TEAMS;
            const int16_t* c = g.box[side][row];
            std::printf("  %-28s %-22s", name, HEADINGS[kind]);
            for (int k = 0; k < BOX_SCORE_COLUMNS; ++k) std::printf(" %4d", c[k]);
            std::printf("\n");
        }
    }
}

void Run_Play_Game(const PLAY_GAME_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    int visitor = League_Team_Named(options.visitor);
    int home = League_Team_Named(options.home);
    if (visitor == NO_TEAM || home == NO_TEAM || visitor == home) {
        // League_Team_Named has already reported a name it could not find; only the case of two
        // equal, valid teams still needs a message here.
        if (visitor != NO_TEAM && visitor == home)
            std::fprintf(stderr, "brixo-sim: a team cannot play itself\n");
        Set_Sim_Exit_Code(1);
        return;
    }
    // The option counts from 1 and Set_Week from 0, so --week 1 sets week 0. Without the option
    // the loaded week stands.
    if (options.week > 0) Set_Week(options.week - 1);
    int slot = Free_Game_Slot();
    if (slot < 0) {
        std::fprintf(stderr, "brixo-sim: every game record of the season is used\n");
        Set_Sim_Exit_Code(1);
        return;
    }
    if (!options.logFolder.empty()) Set_Game_Folder(options.logFolder);
    uint32_t seed = Seed_Or(options.seed, static_cast<uint32_t>(std::time(nullptr)));
    // Seeding comes right before the game, after loading and the team lookups. The seed is printed
    // with the result, so a run that took it from the clock can be repeated with --seed.
    Seed_Random(seed);
    Set_Setting(SETTING_CURRENT_GAME, slot);
    GAME_RECORD& g = Game_Record(slot);
    if (!Play_Game(home, visitor, Get_Week(), &g)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    // Sorts the rows in the record itself, which Print_Box_Score then prints in stored order.
    Sort_Box_Score(g);

    char week[64];
    Week_Label(g.week, week, sizeof week);
    std::printf("%s: %s at %s (seed %u)\n\n", week, Team_Text(visitor, TS_NICKNAME).c_str(),
                Team_Text(home, TS_NICKNAME).c_str(), seed);
    Print_Line_Score(g);
    Print_Team_Statistics(g);
    Print_Box_Score(g);
    char name[64];
    // Built from the year's last two digits and the record number: year 2003 and slot 7 give
    // G-03-007.txt.
    std::snprintf(name, sizeof name, "Output\\G-%02d-%03d.txt", g.year % 100, slot);
    std::printf("\nPlay by play: %s\n", Game_Path(name).string().c_str());
}

} // namespace

void Register_Play_Game_Command(CLI::App& app) {
    // CLI11 keeps references to these fields and writes them while parsing, after this function
    // has returned. The callback holds a copy of the shared pointer, which keeps the fields alive
    // until then.
    auto options = std::make_shared<PLAY_GAME_OPTIONS>();
    CLI::App* command = app.add_subcommand(
        "play-game", "Play one game of a database or saved game and print its line score, team statistics "
                     "and box score; the play by play goes to Output/G-yy-nnn.txt");
    command->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    command->add_option("--visitor", options->visitor, "The visiting team's abbreviation")->required();
    command->add_option("--home", options->home, "The home team's abbreviation")->required();
    Add_Seed_Option(command, options->seed, "Seed of the random generator (default: the clock)");
    command->add_option("--week", options->week, "Week of the season, 1-based (default: the file's week)")
        ->check(CLI::Range(1, SCHEDULE_WEEKS));
    command->add_option("--log", options->logFolder, "Folder whose Output folder receives the play by play")
        ->transform(Command_Line_Path());
    command->callback([options] { Run_Play_Game(*options); });
}
