// brixo-sim's views of the computer managers' judgement.
#pragma once

#include <CLI/CLI.hpp>

void Register_Manager_Commands(CLI::App& app);
