/*
 * Hands the "screen" subcommand over to a separate program. Registration only lists the name for
 * the parser, without a callback; Is_Screen_Command recognises it from the raw arguments, and
 * Run_Screen_Program then replaces the process.
 */
#include "screen_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

constexpr char SCREEN_COMMAND[] = "screen";
constexpr char SCREEN_PROGRAM[] = "brixo-screen";

} // namespace

void Register_Screen_Command(CLI::App& app) {
    app.add_subcommand(SCREEN_COMMAND,
                       "Resume a saved game headless and run a script of menu commands and dialog actions "
                       "through the real screens, printing what happened as JSON (brixo-screen SAVE "
                       "[--script FILE|-] [--out SAVE2] [--seed N]; brixo-sim screen --help for more)");
}

bool Is_Screen_Command(int argc, char** argv) {
    return argc > 1 && std::string_view(argv[1]) == SCREEN_COMMAND;
}

int Run_Screen_Program(int argc, char** argv) {
    // The program beside this one, never one found on the PATH.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        std::fprintf(stderr, "brixo-sim: cannot tell where brixo-sim is (%s)\n", ec.message().c_str());
        return 1;
    }
    const std::string program = (self.parent_path() / SCREEN_PROGRAM).string();
    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(program.c_str()));
    // Skips the program name and the word "screen": "brixo-sim screen a.sav --seed 5" passes on
    // "a.sav --seed 5".
    for (int i = 2; i < argc; ++i) arguments.push_back(argv[i]);
    arguments.push_back(nullptr);
    // A successful execv discards this process's stdio buffers, so pending output has to be
    // written out first.
    std::fflush(nullptr);
    execv(program.c_str(), arguments.data());
    // Reached only when execv failed, since it does not return on success.
    std::fprintf(stderr,
                 "brixo-sim: cannot run the screen driver \"%s\" (%s); it is installed beside brixo-sim\n",
                 program.c_str(), std::strerror(errno));
    return 1;
}
