// brixo-sim import DIR --db DATABASE --out SAVE and brixo-sim export SAVE
// --dir DIR: a league built from statistics files, and a league written as
// those files.
#pragma once

#include <CLI/CLI.hpp>

void Register_Stats_Commands(CLI::App& app);
