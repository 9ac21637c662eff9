// brixo-sim scout FILE TEAM: prints every player of a team with his scout's sentence.
#pragma once

#include <CLI/CLI.hpp>

void Register_Scout_Command(CLI::App& app);
