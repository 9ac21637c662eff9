/*
 * Puts the subcommands on the application and holds what they share: path and seed parsing, team
 * lookup, saving and the exit code. Helpers that fail print to standard error, and the outcome
 * travels through g_ExitCode rather than a return value.
 */
#include "sim_commands.h"

#include "career_commands.h"
#include "college_draft_command.h"
#include "database/bulk_moves.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "fantasy_draft_command.h"
#include "file_commands.h"
#include "make_database_command.h"
#include "manager_commands.h"
#include "new_game_command.h"
#include "play_command.h"
#include "play_game_command.h"
#include "report_command.h"
#include "scout_command.h"
#include "screen_command.h"
#include "standings_command.h"
#include "stats_commands.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
int g_ExitCode = 0;
}

int Sim_Exit_Code() {
    return g_ExitCode;
}
void Set_Sim_Exit_Code(int code) {
    g_ExitCode = code;
}

void Save_League_As(const std::string& path) {
    // Success leaves the exit code alone, so an earlier failure is not wiped out.
    if (Save_Universe(path) == SAVE_OK) return;
    std::fprintf(stderr, "brixo-sim: could not save \"%s\"\n", path.c_str());
    Set_Sim_Exit_Code(1);
}

int League_Team_Named(const std::string& text) {
    int nTeam = Find_Team_By_Abbreviation(text.c_str());
    // The range is tested before Valid_Team, and an index outside the league is refused like an
    // unknown name.
    if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && Valid_Team(nTeam)) return nTeam;
    std::fprintf(stderr, "brixo-sim: no league team \"%s\"\n", text.c_str());
    return NO_TEAM;
}

void Register_Sim_Commands(CLI::App& app) {
    Register_File_Commands(app);
    Register_Make_Database_Command(app);
    Register_New_Game_Command(app);
    Register_Standings_Command(app);
    Register_Manager_Commands(app);
    Register_Play_Game_Command(app);
    Register_Career_Commands(app);
    Register_Play_Command(app);
    Register_Report_Command(app);
    Register_Fantasy_Draft_Command(app);
    Register_College_Draft_Command(app);
    Register_Scout_Command(app);
    Register_Screen_Command(app);
    Register_Stats_Commands(app);
}

const CLI::Validator& Command_Line_Path() {
    static const CLI::Validator validator(
        [](std::string& path) {
            std::error_code ec;
            std::filesystem::path absolute = std::filesystem::absolute(path, ec);
            // An empty return string means success to CLI11. If no absolute path can be formed,
            // the text stays as typed.
            if (!ec) path = absolute.string();
            return std::string();
        },
        "PATH");
    return validator;
}

const CLI::Validator& Not_Empty() {
    static const CLI::Validator validator(
        [](std::string& text) {
            return text.empty() ? std::string("an empty name names no file") : std::string();
        },
        "NAME");
    return validator;
}

CLI::Option* Add_Seed_Option(CLI::App* command, int64_t& seed, const std::string& description) {
    static const CLI::Validator seeds(
        [](std::string& text) {
            int64_t value = -1;
            const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            // The whole text must be consumed, so "12x" is refused, as is 4294967296, which fits
            // the 64-bit value but not a seed. Refusing negatives keeps -1 free to mean "not
            // given".
            const bool bOk = error == std::errc{} && pEnd == text.data() + text.size() && value >= 0 &&
                             value <= int64_t{UINT32_MAX};
            return bOk ? std::string()
                       : "\"" + text + "\" is not a seed: a whole number from 0 to 4294967295";
        },
        "SEED");
    return command->add_option("--seed", seed, description)->check(seeds);
}

uint32_t Seed_Or(int64_t seed, uint32_t fallback) {
    // Zero is a seed like any other; only a negative value selects the fallback.
    return seed >= 0 ? static_cast<uint32_t>(seed) : fallback;
}

std::string Unknown_Subcommand(const CLI::App& app, int argc, char** argv) {
    if (argc < 2 || argv[1][0] == '-') return {};
    // The empty filter makes CLI11 return all registered subcommands instead of just those parsed.
    for (const CLI::App* pCommand : app.get_subcommands({})) {
        if (pCommand->check_name(argv[1])) return {};
    }
    return argv[1];
}
