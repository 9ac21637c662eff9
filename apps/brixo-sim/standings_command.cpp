/*
 * Registers a subcommand that loads a league file, recomputes its standings and prints them line
 * by line, or sets exit code 1 if the file does not load.
 */
#include "standings_command.h"

#include "database/league_structure.h"
#include "database/standings_text.h"
#include "database/universe_file.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>
#include <string>

void Register_Standings_Command(CLI::App& app) {
    auto file = std::make_shared<std::string>();
    CLI::App* standings = app.add_subcommand("standings", "Print the standings of a database or saved game");
    standings->add_option("FILE", *file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    standings->callback([file] {
        if (!Load_Universe(*file)) {
            Set_Sim_Exit_Code(1);
            return;
        }
        // Must come after the load and before the text lines are built, so that they show the
        // standings of the league just loaded.
        Compute_Standings();
        for (const std::string& line : Standings_Text_Lines()) std::printf("%s\n", line.c_str());
    });
}
