// The subcommands of the players' careers: age FILE and college-class FILE.
#pragma once

#include <CLI/CLI.hpp>

void Register_Career_Commands(CLI::App& app);
