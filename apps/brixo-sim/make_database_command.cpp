// brixo-sim make-database: builds the default league from the league sources
// and writes it as a database file.
#include "make_database_command.h"

#include "database/league_builder.h"
#include "database/player_record.h"
#include "platform/platform.h"
#include "sim_commands.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Generates a league from source files, writes it to disk and prints a one-line summary for
// judging its balance. The callback passes the parsed options to Run_Make_Database, which selects
// the data folder, builds with a resolved seed and reports. The summary takes no league argument:
// it reads the global league, so it runs only after a build that succeeded.
struct MAKE_DATABASE_OPTIONS {
    int64_t seed = -1; // -1: 2003
    std::string out;
    std::string data;
};

// Teams, players, and how far the ratings and the teams' starters spread.
void Print_League_Summary() {
    // The lows start high and the highs at 0, so the first real value replaces them.
    int players = 0, lo = 1000, hi = 0, weakest = 0, strongest = 0;
    int32_t teamLo = 1000, teamHi = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        int32_t sum = 0, starters = 0;
        for (int s = 0; s < Count_Players(t); ++s, ++players) {
            int32_t w = Get_Weighted_Rating(t, s);
            lo = std::min<int>(lo, w);
            hi = std::max<int>(hi, w);
            // Only players whose predicted figure is above 12 enter the team average, while lo and
            // hi take in every player on the team.
            if (Get_Season_Stat(t, s, PREDICTED, 1) > 12) {
                sum += w;
                ++starters;
            }
        }
        // Integer division drops the fraction: 7 starters summing to 500 average 71. A team
        // without starters averages 0, which avoids dividing by zero but can make it the weakest.
        // The strict comparisons below keep the earlier team on a tie.
        int32_t average = starters ? sum / starters : 0;
        if (average < teamLo) {
            teamLo = average;
            weakest = t;
        }
        if (average > teamHi) {
            teamHi = average;
            strongest = t;
        }
    }
    char weak[64], strong[64];
    Read_Fixed_String(weak, Team_Block(weakest).strings[2], 32);
    Read_Fixed_String(strong, Team_Block(strongest).strings[2], 32);
    std::printf("%d teams, %d players, %d free agents; weighted ratings %d..%d; starters average %d (%s) to "
                "%d (%s)\n",
                Count_Teams(), players, Count_Players(FREE_AGENTS), lo, hi, teamLo, weak, teamHi, strong);
}

void Run_Make_Database(const MAKE_DATABASE_OPTIONS& options) {
    // This comes before the build, so that the build's sources are looked up in the chosen folder.
    if (!options.data.empty()) Set_Data_Folder(options.data);
    std::string error;
    if (!Make_League_Database(Seed_Or(options.seed, DEFAULT_SEED), options.out, error)) {
        std::fprintf(stderr, "make-database: %s\n", error.c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    // Seed_Or gets the same arguments as in the build, so the seed shown is the one to pass to
    // repeat it.
    std::printf("Wrote %s (seed %u)\n", options.out.c_str(), Seed_Or(options.seed, DEFAULT_SEED));
    Print_League_Summary();
}

} // namespace

void Register_Make_Database_Command(CLI::App& app) {
    auto options = std::make_shared<MAKE_DATABASE_OPTIONS>();
    CLI::App* command =
        app.add_subcommand("make-database", "Build the default league database from its sources");
    Add_Seed_Option(command, options->seed, "Seed of the random generator (default: 2003)");
    command->add_option("--out", options->out, "Database file to write")
        ->check(Not_Empty())
        ->transform(Command_Line_Path())
        ->required();
    command
        ->add_option("--data", options->data,
                     "Folder holding league/ and names/ (default: the installed data folder)")
        ->transform(Command_Line_Path());
    command->callback([options] { Run_Make_Database(*options); });
}
