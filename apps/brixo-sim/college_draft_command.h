// brixo-sim draft FILE: a college draft of the league with every team
// computer-controlled, printing the report's first round.
#pragma once

#include <CLI/CLI.hpp>

void Register_College_Draft_Command(CLI::App& app);
