// brixo-sim standings FILE: prints the standings of a database or saved game.
#pragma once

#include <CLI/CLI.hpp>

void Register_Standings_Command(CLI::App& app);
