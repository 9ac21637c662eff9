// brixo-screen SAVE [--script FILE|-] [--out SAVE2] [--seed N]: resumes a
// saved game headless, runs a script of the user's menu commands and dialog
// actions through the real main window and screens, prints what happened as
// JSON lines and saves the game. brixo-sim runs it as "brixo-sim screen".
#include "game/league_hooks.h"
#include "platform/headless/driver/screen_script.h"
#include "platform/platform.h"
#include "shell/shell_hooks.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

struct SCREEN_OPTIONS {
    std::string save;
    std::string script; // "-": standard input; empty: no script
    std::string out;
    int64_t seed = -1; // -1: from the clock
};

// Names on the command line are taken from the current folder, not the game
// folder that relative names inside the program are resolved against.
std::string Absolute(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

// The script's instructions; exit code 2 (after the line and what is wrong
// with it) when it cannot be read or has a fault.
int Read_Script(const std::string& name, SCREEN_SCRIPT& script) {
    if (name.empty()) return 0;
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        if (!file) {
            std::cerr << "brixo-screen: cannot read the script \"" << name << "\"\n";
            return 2;
        }
    }
    SCRIPT_PARSE parse = Parse_Screen_Script(name == "-" ? std::cin : file);
    if (parse.error) {
        std::cerr << "brixo-screen: " << (name == "-" ? "the script" : name) << ", line " << parse.error->line
                  << ": " << parse.error->message << "\n";
        return 2;
    }
    script = std::move(parse.script);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Football Brixo 2003 screen driver: a saved game's screens run from a script, without a "
                 "display; one JSON object a line for each dialog, message, refused action and sound"};
    app.footer(
        "Script, one instruction a line (blank lines and # comments skipped):\n"
        "  command N                  run main-window menu command N\n"
        "  page X Y                   click the news page at X, Y (of 636 x 438), in turn with the commands\n"
        "  dialog N ... end           the user's actions in the next dialog N that opens:\n"
        "    select CONTROL ROW       choose a row (from 0) of a list or drop-down\n"
        "    double-click CONTROL ROW double-click a row of a list\n"
        "    click CONTROL            press a button, tick a box, pick a radio\n"
        "    spin CONTROL STEPS       spin up (positive) or down (negative)\n"
        "    type CONTROL TEXT        type the rest of the line into an edit box\n"
        "    resize WIDTH HEIGHT      drag the window to that client size\n"
        "    cancel                   close the dialog with Escape\n"
        "  answer yes|no|ok|cancel    the answer to the next question\n"
        "  folder PATH                the folder picked in the next folder chooser (none left: cancelled)\n"
        "CONTROL is a control number or a caption in double quotes (\"&\" and case ignored).\n"
        "Exit codes: 0 done (refused actions are in the output), 1 the game could not be loaded "
        "or saved, 2 a fault in the script (nothing was run).");
    SCREEN_OPTIONS options;
    app.add_option("SAVE", options.save, "The saved game to resume")->required();
    app.add_option("--script", options.script, "The user's actions, one a line (-: standard input)");
    app.add_option("--out", options.out, "Save the game afterwards under this name");
    app.add_option("--seed", options.seed, "Seed of the random generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    CLI11_PARSE(app, argc, argv);

    SCREEN_SCRIPT script;
    if (const int code = Read_Script(options.script, script); code != 0) return code;
    // The game's own folder: the saved games, reports and the permanent file
    // the screens read and write.
    Use_User_Game_Folder();
    Install_League_Hooks();
    Install_Shell_Hooks();
    SCREEN_RUN run;
    run.save = Absolute(options.save);
    if (!options.out.empty()) run.out = Absolute(options.out);
    run.seed =
        options.seed >= 0 ? static_cast<uint32_t>(options.seed) : static_cast<uint32_t>(std::time(nullptr));
    run.pJson = &std::cout;
    run.pProblems = &std::cerr;
    return Run_Screen_Script(script, run);
}
