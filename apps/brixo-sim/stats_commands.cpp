/*
 * Registers the import and export subcommands and carries them out. CLI11 fills one shared
 * STATS_OPTIONS while it parses, and the chosen subcommand's callback then hands it to Run_Import
 * or Run_Export. Both first load a universe and stop if that fails, since the later steps work on
 * the loaded league. A failed load, import or export sets the sim exit code to 1.
 */
#include "stats_commands.h"

#include "base/random.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/saved_games.h"
#include "game/stats_export.h"
#include "game/stats_import.h"
#include "lifecycle/player_templates.h"
#include "platform/text_encoding.h"
#include "sim_commands.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Both subcommands use these fields, in opposite directions: import reads folder and writes file,
// export reads file and writes folder. Only import fills database and seed.
struct STATS_OPTIONS {
    std::string folder;
    std::string database;
    std::string file;
    int64_t seed = -1; // -1: from the clock
};

// The league of the folder, with the cities of the database, saved. Nothing
// is written when the import fails.
void Run_Import(const STATS_OPTIONS& options) {
    // The option's range check keeps a given seed within 0 to UINT32_MAX, so the cast loses
    // nothing, and 0 counts as a real seed.
    Seed_Random(options.seed >= 0 ? static_cast<uint32_t>(options.seed)
                                  : static_cast<uint32_t>(std::time(nullptr)));
    if (!Load_Universe(options.database)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    // As at the game's start: a team left without a unit gets a veteran made
    // from the database's starters.
    Build_Player_Templates();
    const STATS_IMPORT_RESULT result = Import_Stats(options.folder);
    for (const std::string& name : result.missingFiles)
        std::fprintf(stderr, "import: no %s in the folder, left out\n", name.c_str());
    if (!result.bImported) {
        std::fprintf(stderr, "import: nothing imported:\n%s\n", Windows_1252_To_Utf8(result.error).c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    // The file's name without folder and extension becomes the game's name: "out/spring.brx" gives
    // "spring". A stem that Valid_Save_Name rejects is skipped, and the save still goes ahead.
    const std::string name = std::filesystem::path(options.file).stem().string();
    if (Valid_Save_Name(name)) Set_Saved_Game_Name(name.c_str());
    Save_League_As(options.file);
    // The save's outcome is read from the exit code, so the success line is left out once that is
    // set.
    if (Sim_Exit_Code() == 0) std::printf("Imported %d teams into %s\n", Count_Teams(), options.file.c_str());
}

void Run_Export(const STATS_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    std::string error;
    if (!Export_Stats(options.folder, error)) {
        std::fprintf(stderr, "export: %s\n", error.c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    std::printf("Exported %d teams to %s\n", Count_Teams(), options.folder.c_str());
}

} // namespace

void Register_Stats_Commands(CLI::App& app) {
    // The callbacks run after this function has returned, so each lambda holds its own shared_ptr
    // to keep the options alive.
    auto options = std::make_shared<STATS_OPTIONS>();

    CLI::App* import = app.add_subcommand(
        "import",
        "Build a league from statistics files (league.csv, Teams.csv, Players.csv, ...) and save it");
    import->add_option("DIR", options->folder, "The folder of the statistics files")
        ->transform(Command_Line_Path())
        ->required();
    import->add_option("--db", options->database, "The league database whose cities the league keeps")
        ->transform(Command_Line_Path())
        ->required();
    import->add_option("--out", options->file, "The saved game to write")
        ->transform(Command_Line_Path())
        ->required();
    import->add_option("--seed", options->seed, "Seed of the random generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    import->callback([options] { Run_Import(*options);
});

CLI::App* exporter = app.add_subcommand("export", "Write a league as the statistics files the import reads");
exporter->add_option("SAVE", options->file, "The saved game or database to write out")
    ->transform(Command_Line_Path())
    ->required();
exporter->add_option("--dir", options->folder, "The folder to write the files into (made when missing)")
    ->transform(Command_Line_Path())
    ->required();
exporter->callback([options] { Run_Export(*options); });
}
