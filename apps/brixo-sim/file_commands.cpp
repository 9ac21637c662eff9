// brixo-sim's file subcommands: info FILE and resave IN OUT [--level N].
#include "file_commands.h"

#include "database/file_migrations.h"
#include "database/universe_file.h"
#include "platform/platform.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>

namespace {

// Loads a league file into the shared in-memory league, then either prints a summary of it or
// writes it out again. Parsing fills one FILE_OPTIONS per registration, which both callbacks hold
// through a shared pointer, and each callback passes it to its Run_ function. The load has to
// succeed first, because the getters and save calls after it take no source file and work on the
// loaded league. A failure sets the program's exit code and returns instead of ending the process.
struct FILE_OPTIONS {
    std::string input;
    std::string output;
    int level = 0; // 0: the level Save_Universe chooses for the name
};

void Run_Info(const FILE_OPTIONS& options) {
    int version = 0;
    char kind = 0;
    if (!Load_Universe(options.input) || !Read_File_Header(options.input, &version, &kind)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    // A header that gives no kind letter leaves 0 here, so the letter is derived from a setting of
    // the league just loaded.
    if (kind == 0) kind = Database_Kind_Letter(Get_Setting(SETTING_DATABASE_KIND));
    int leaguePlayers = 0;
    int allPlayers = 0;
    int hallOfFame = 0;
    // The counts overlap: a hall-of-fame player also counts in allPlayers, and players in other
    // slots count only there.
    For_Each_Occupied_Slot([&](int nTeam, int) {
        ++allPlayers;
        if (nTeam < LEAGUE_TEAMS) ++leaguePlayers;
        if (nTeam == HALL_OF_FAME) ++hallOfFame;
    });
    std::printf("File:    %s\n", options.input.c_str());
    // Thousands are the major part and the padding keeps zeros, so 2007 prints as 2.007.
    std::printf("Version: %d.%03d\n", version / 1000, version % 1000);
    std::printf("Kind:    %c (%s)\n", kind,
                kind == 'U'   ? "database"
                : kind == 'C' ? "game in progress"
                              : "other");
    std::printf("Teams:   %d\n", Count_Teams());
    std::printf("Players: %d on league teams, %d in the hall of fame, %d in all\n", leaguePlayers, hallOfFame,
                allPlayers);
    std::printf("Season:  %d\n", Get_Season_Year());
}

void Run_Resave(const FILE_OPTIONS& options) {
    if (!Load_Universe(options.input)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    int result = options.level > 0 ? Save_Universe_At_Level(options.output, options.level)
                                   : Save_Universe(options.output);
    if (result != SAVE_OK) {
        std::fprintf(stderr, "brixo-sim: could not %s \"%s\"\n",
                     result == SAVE_CANNOT_CREATE ? "create" : "write", options.output.c_str());
        Set_Sim_Exit_Code(1);
    }
}

} // namespace

void Register_File_Commands(CLI::App& app) {
    auto options = std::make_shared<FILE_OPTIONS>();

    CLI::App* info =
        app.add_subcommand("info", "Show a database or saved game: version, kind, teams, players, season");
    info->add_option("FILE", options->input, "Universe.dat or a saved game (default: the installed database)")
        ->transform(Command_Line_Path());
    info->callback([options] {
        // FILE is optional, so an empty path means it was left out. The default is looked up when
        // the command runs, not at registration.
        if (options->input.empty()) options->input = Data_Path(DATABASE_FILE).string();
        Run_Info(*options);
    });

    CLI::App* resave =
        app.add_subcommand("resave", "Load a file of any version and save it in the current format");
    resave->add_option("IN", options->input, "File to read")->transform(Command_Line_Path())->required();
    resave->add_option("OUT", options->output, "File to write")->transform(Command_Line_Path())->required();
    resave
        ->add_option("--level", options->level,
                     "zlib compression level (default 6, 1 for \"[Auto Save].brx\")")
        ->check(CLI::Range(1, 9));
    resave->callback([options] { Run_Resave(*options); });
}
