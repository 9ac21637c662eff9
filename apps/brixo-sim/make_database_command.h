// The subcommand that builds the default league database.
#pragma once

#include <CLI/CLI.hpp>

void Register_Make_Database_Command(CLI::App& app);
