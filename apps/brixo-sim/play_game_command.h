// brixo-sim play-game FILE --visitor ABBR --home ABBR [--seed N] [--week W]
// [--log DIR]: plays one game on a database or saved game and prints it.
#pragma once

#include <CLI/CLI.hpp>

void Register_Play_Game_Command(CLI::App& app);
