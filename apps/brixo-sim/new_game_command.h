// brixo-sim new-game DATABASE --team ABBR [--name NAME] [--difficulty LEVEL]
// [--seed N] --out SAVE.
#pragma once

#include <CLI/CLI.hpp>

void Register_New_Game_Command(CLI::App& app);
