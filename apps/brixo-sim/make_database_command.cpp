// brixo-sim make-database: builds the default league from the league sources
// and writes it as a database file.
#include "database/league_builder.h"
#include "platform/platform.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>

namespace {

struct MAKE_DATABASE_OPTIONS {
    uint32_t seed = 2003;
    std::string out;
    std::string data;
};

void Run_Make_Database(const MAKE_DATABASE_OPTIONS& options) {
    if (!options.data.empty()) Set_Data_Folder(options.data);
    std::string error;
    if (!Make_League_Database(options.seed, options.out, error)) {
        std::fprintf(stderr, "make-database: %s\n", error.c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    std::printf("Wrote %s (seed %u)\n", options.out.c_str(), options.seed);
}

} // namespace

void Register_Make_Database_Command(CLI::App& app) {
    auto options = std::make_shared<MAKE_DATABASE_OPTIONS>();
    CLI::App* command =
        app.add_subcommand("make-database", "Build the default league database from its sources");
    command->add_option("--seed", options->seed, "Seed of the random generator")->capture_default_str();
    command->add_option("--out", options->out, "Database file to write")->required();
    command->add_option("--data", options->data,
                        "Folder holding league/ and names/ (default: the installed data folder)");
    command->callback([options] { Run_Make_Database(*options); });
}
