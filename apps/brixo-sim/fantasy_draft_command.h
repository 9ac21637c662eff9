// brixo-sim fantasy-draft FILE --out SAVE: runs a whole fantasy draft with
// every team computer-controlled and prints the first three rounds.
#pragma once

#include <CLI/CLI.hpp>

void Register_Fantasy_Draft_Command(CLI::App& app);
