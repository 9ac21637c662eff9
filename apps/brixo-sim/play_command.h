#pragma once

#include <CLI/CLI.hpp>

// play FILE [--weeks N | --season | --seasons N] [--seed N] [--out SAVE] [--logs DIR] [--json] [--quiet]
//      [--check]
void Register_Play_Command(CLI::App& app);
