#pragma once

#include <CLI/CLI.hpp>

// report SAVE: league-wide figures per team and game of the season played.
void Register_Report_Command(CLI::App& app);
