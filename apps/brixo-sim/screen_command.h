// brixo-sim screen ARGS: the screen driver, a program of its own beside
// brixo-sim (it runs the shell and the screens, which brixo-sim does not
// link), run with the arguments as they are.
#pragma once

#include <CLI/CLI.hpp>

// Lists "screen" among the subcommands; its arguments never reach the
// parser, Run_Screen_Program takes them first.
void Register_Screen_Command(CLI::App& app);
bool Is_Screen_Command(int argc, char** argv);
// Replaces this process with brixo-screen from brixo-sim's own folder, given
// the arguments after "screen"; returns 1 after a message when that fails.
int Run_Screen_Program(int argc, char** argv);
