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
    if (Save_Universe(path) == SAVE_OK) return;
    std::fprintf(stderr, "brixo-sim: could not save \"%s\"\n", path.c_str());
    Set_Sim_Exit_Code(1);
}

int League_Team_Named(const std::string& text) {
    int nTeam = Find_Team_By_Abbreviation(text.c_str());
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
}

const CLI::Validator& Command_Line_Path() {
    static const CLI::Validator validator(
        [](std::string& path) {
            std::error_code ec;
            std::filesystem::path absolute = std::filesystem::absolute(path, ec);
            if (!ec) path = absolute.string();
            return std::string();
        },
        "PATH");
    return validator;
}
