// brixo-sim scout FILE TEAM: every player of a team with his scout's sentence.
#include "scout_command.h"

#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "database/universe_file.h"
#include "lifecycle/news_strings.h"
#include "lifecycle/scouting_texts.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

struct SCOUT_OPTIONS {
    std::string file;
    std::string team;
};

// Loads the file before looking up the team, because the lookup and all the player reads work on
// the loaded league. Either failure sets exit code 1 and returns before a player is printed.
void Run_Scout(const SCOUT_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    int nTeam = Find_Team_By_Abbreviation(options.team.c_str());
    if (nTeam == NO_TEAM) {
        std::fprintf(stderr, "brixo-sim: no team \"%s\"\n", options.team.c_str());
        Set_Sim_Exit_Code(1);
        return;
    }
    // The slot number s identifies the player within the team in every call of the loop. A team
    // without players prints nothing and still ends with exit code 0.
    for (int s = 0; s < Count_Players(nTeam); ++s) {
        char name[PLAYER_NAME_SIZE];
        char position[TEXT_HELPER_SIZE];
        char sentence[NEWS_TEXT_SIZE];
        Get_Player_Full_Name(nTeam, s, name);
        Position_Abbreviation(Get_Vital_Stat(nTeam, s, VS_POSITION), position);
        // The scouting text takes the player as a pair of signed bytes, team first and then slot,
        // so both numbers must stay within 127.
        int8_t slot[2] = {static_cast<int8_t>(nTeam), static_cast<int8_t>(s)};
        Choose_Scouting_Text(slot, sentence, sizeof sentence);
        std::printf("%-25s %-2s %2d  %s\n", name, position, Get_Vital_Stat(nTeam, s, VS_AGE), sentence);
    }
}

} // namespace

void Register_Scout_Command(CLI::App& app) {
    // Shared ownership keeps both strings alive until the callback reads them, after parsing has
    // filled them in.
    auto options = std::make_shared<SCOUT_OPTIONS>();
    CLI::App* scout = app.add_subcommand("scout", "Print every player of a team with his scout's sentence");
    scout->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    scout->add_option("TEAM", options->team, "Team abbreviation or number (FA: the free agents)")->required();
    scout->callback([options] { Run_Scout(*options); });
}
