// brixo-sim: the headless league program. Builds, plays, saves and reports on
// leagues from the command line.
#include "game/league_hooks.h"
#include "platform/error_log.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "screen_command.h"
#include "sim_commands.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // "screen" hands its arguments over untouched to a program of its own.
    if (Is_Screen_Command(argc, argv)) return Run_Screen_Program(argc, argv);
    CLI::App app{"Football Brixo 2003 headless simulator"};
    app.require_subcommand(1);
    Headless_Platform platform;
    platform.Set_Echo(true);
    Set_Platform(&platform);
    // The same game folder as the game's: reports, the log and the draft
    // files go where the game keeps them (a command's --logs DIR moves them).
    Use_User_Game_Folder();
    Install_League_Hooks();
    Register_Sim_Commands(app);
    if (const std::string word = Unknown_Subcommand(app, argc, argv); !word.empty()) {
        std::fprintf(stderr, "brixo-sim: no subcommand \"%s\" (brixo-sim --help lists them)\n", word.c_str());
        return 2;
    }
    CLI11_PARSE(app, argc, argv);
    // A log, report or play-by-play file that could not be written fails the run.
    return Sim_Exit_Code() != 0 ? Sim_Exit_Code() : Output_Failed() ? 1 : 0;
}
