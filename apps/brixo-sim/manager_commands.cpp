// brixo-sim's views of the computer managers' judgement: depth FILE TEAM and
// value FILE TEAM.
#include "manager_commands.h"

#include "database/bulk_moves.h"
#include "database/league_structure.h"
#include "database/universe_file.h"
#include "managers/depth_charts.h"
#include "managers/manager_reports.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

// Both subcommands write into one instance, which works because the program accepts a single
// subcommand per run. Only depth binds the order flag; for value it stays false.
struct TEAM_OPTIONS {
    std::string file;
    std::string team;
    bool bOrder = false;
};

// Loads the file and finds the league team; NO_TEAM (reported) when either fails.
int Load_Team(const TEAM_OPTIONS& options) {
    // The universe is loaded first because the abbreviation is looked up among the teams of that
    // file.
    if (!Load_Universe(options.file)) return NO_TEAM;
    int nTeam = Find_Team_By_Abbreviation(options.team.c_str());
    // The search result goes straight into this test, which turns away an unknown name as well as
    // a team outside the league.
    if (!League_Team_Number(nTeam)) {
        std::fprintf(stderr, "brixo-sim: no league team \"%s\"\n", options.team.c_str());
        return NO_TEAM;
    }
    return nTeam;
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
}

// Binds the two positional arguments to the caller's options and returns the subcommand, so that
// the caller can add its own flags and callback. FILE comes before TEAM on the command line
// because it is added first.
CLI::App* Add_Team_Command(CLI::App& app, const char* name, const char* description,
                           const std::shared_ptr<TEAM_OPTIONS>& options) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    command->add_option("TEAM", options->team, "Team abbreviation or number")->required();
    return command;
}

} // namespace

void Register_Manager_Commands(CLI::App& app) {
    auto options = std::make_shared<TEAM_OPTIONS>();

    CLI::App* depth = Add_Team_Command(
        app, "depth", "Print a team's depth chart with each player's ratings and worth", options);
    depth->add_flag("--order", options->bOrder, "Order the depth chart first, as for a computer team");
    depth->callback([options] {
        int nTeam = Load_Team(*options);
        if (nTeam == NO_TEAM) {
            Set_Sim_Exit_Code(1);
            return;
        }
        // Ordering changes the loaded league, so it must come before the lines are made. Nothing
        // here saves the file, so the new order shows only in the printout.
        if (options->bOrder) Order_Team_Depth_Chart(nTeam);
        Print(Depth_Chart_Text_Lines(nTeam));
    });

    CLI::App* value =
        Add_Team_Command(app, "value", "Print a team's needs by position and category", options);
    value->callback([options] {
        int nTeam = Load_Team(*options);
        if (nTeam == NO_TEAM) {
            Set_Sim_Exit_Code(1);
            return;
        }
        Print(Team_Needs_Text_Lines(nTeam));
    });
}
