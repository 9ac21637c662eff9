// brixo-sim new-game DATABASE --team ABBR [--name NAME] [--difficulty LEVEL]
// [--seed N] --out SAVE: a new game set up as the New Game screen's "Play"
// sets it up, without the screen, and saved.
#include "new_game_command.h"

#include "base/random.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/fame_file.h"
#include "game/new_game.h"
#include "game/saved_games.h"
#include "lifecycle/player_templates.h"
#include "platform/text_encoding.h"
#include "sim_commands.h"

#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

constexpr int DIFFICULTY_LEVELS = 4;

struct NEW_GAME_OPTIONS {
    std::string database;
    std::string team;
    std::optional<std::string> manager; // none: the name kept in the hall-of-fame file
    int32_t difficulty = 0;
    int64_t seed = -1; // -1: from the clock
    std::string out;
};

// The difficulty levels by their labels, in lower case ("fan" ... "brixo").
std::map<std::string, int32_t> Difficulty_Names() {
    std::map<std::string, int32_t> names;
    for (int32_t level = 0; level < DIFFICULTY_LEVELS; ++level) {
        char label[TEXT_HELPER_SIZE];
        Difficulty_Label(level, label);
        for (char* p = label; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
        names.emplace(label, level);
    }
    return names;
}

// Whether the saved game can be written there: checked before the game is
// set up, because setting it up writes to the game folder.
bool Can_Write(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return false;
    if (std::filesystem::exists(path, ec)) return access(path.c_str(), W_OK) == 0;
    const std::filesystem::path folder = path.parent_path();
    return std::filesystem::is_directory(folder, ec) && access(folder.c_str(), W_OK | X_OK) == 0;
}

void Run_New_Game(const NEW_GAME_OPTIONS& options) {
    if (!Can_Write(options.out)) {
        std::fprintf(stderr, "brixo-sim: cannot write \"%s\"\n", options.out.c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    // As the game starts: the generator seeded, the database loaded and the
    // templates of new players copied from its starters; then the New Game
    // screen loads the database afresh.
    Seed_Random(Seed_Or(options.seed, static_cast<uint32_t>(std::time(nullptr))));
    if (!Load_Universe(options.database)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    const int nTeam = League_Team_Named(options.team);
    if (nTeam == NO_TEAM) {
        Set_Sim_Exit_Code(1);
        return;
    }
    Build_Player_Templates();
    if (!Reload_League_For_New_Game(options.database)) {
        Set_Sim_Exit_Code(1);
        return;
    }

    // What the screen offers before the user changes anything: the team's
    // own nickname, the last manager's name, no option.
    NEW_GAME_CHOICES choices;
    choices.nTeam = nTeam;
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(nTeam, nickname);
    choices.nickname = nickname;
    if (options.manager) {
        choices.manager = Utf8_To_Windows_1252(*options.manager);
    } else {
        // The game makes its permanent file on its first start.
        Create_Fame_File_If_Missing();
        char manager[FAME_TEXT_SIZE];
        Get_Fame_Manager_Name(manager);
        choices.manager = manager;
    }
    choices.difficulty = options.difficulty;
    Start_New_Game(choices);

    Name_Game_After_File(options.out);
    Save_League_As(options.out);
}

} // namespace

void Register_New_Game_Command(CLI::App& app) {
    auto options = std::make_shared<NEW_GAME_OPTIONS>();
    CLI::App* command = app.add_subcommand(
        "new-game", "Set up a new game as the New Game screen does, the user running one team, and save it");
    command->add_option("DATABASE", options->database, "The league database (Universe.dat)")
        ->transform(Command_Line_Path())
        ->required();
    command->add_option("--team", options->team, "The user's team: its abbreviation or number")->required();
    command->add_option("--name", options->manager,
                        "The general manager's name (default: the last one, kept in the game folder)");
    command->add_option("--difficulty", options->difficulty, "The difficulty level (default: fan)")
        ->transform(CLI::CheckedTransformer(Difficulty_Names(), CLI::ignore_case).description(""))
        ->type_name("fan|coach|manager|brixo");
    Add_Seed_Option(command, options->seed, "Seed of the random generator (default: the clock)");
    command->add_option("--out", options->out, "The saved game to write")
        ->check(Not_Empty())
        ->transform(Command_Line_Path())
        ->required();
    command->callback([options] { Run_New_Game(*options); });
}
