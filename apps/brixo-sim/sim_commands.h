// The subcommands of brixo-sim; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>

void Register_Sim_Commands(CLI::App& app);
// The exit code of the subcommand that ran.
int Sim_Exit_Code();
void Set_Sim_Exit_Code(int code);
