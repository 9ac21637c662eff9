// The subcommands of brixo-sim; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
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
// An option naming a file or folder to write: an empty name is refused.
const CLI::Validator& Not_Empty();
// The --seed option of every subcommand: a whole number from 0 to
// 4294967295, left at -1 when not given.
CLI::Option* Add_Seed_Option(CLI::App* command, int64_t& seed, const std::string& description);
// The seed of the default league, and of the commands that build or age
// leagues when none is given.
inline constexpr uint32_t DEFAULT_SEED = 2003;
// The seed given, or fallback when none was.
uint32_t Seed_Or(int64_t seed, uint32_t fallback);
// The subcommand word on a command line that names none, or empty: the
// message then names the word.
std::string Unknown_Subcommand(const CLI::App& app, int argc, char** argv);
