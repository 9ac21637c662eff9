// The subcommands that read and write database and saved-game files.
#pragma once

#include <CLI/CLI.hpp>

void Register_File_Commands(CLI::App& app);
