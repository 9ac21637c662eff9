// The subcommands of brixo-sim; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

void Register_Sim_Commands(CLI::App& app);
// The exit code of the subcommand that ran.
int Sim_Exit_Code();
void Set_Sim_Exit_Code(int code);
// Saves the league in memory as a file named on the command line; when that
// fails, says so and the exit code becomes 1.
void Save_League_As(const std::string& path);
// The league team an abbreviation or team number names; NO_TEAM, after
// saying so, when there is none.
int League_Team_Named(const std::string& text);
// Files and folders named on the command line are taken from the current
// folder, not from the game folder that relative names inside the program
// are resolved against: the transform makes them absolute.
const CLI::Validator& Command_Line_Path();
