// brixo-sim draft FILE [--out SAVE] [--seed N]: the season index moves on a
// year, a college class is created and drafted by the league's computer
// managers, and the first round of the draft report is printed.
#include "college_draft_command.h"

#include "base/random.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_templates.h"
#include "platform/platform.h"
#include "sim_commands.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct COLLEGE_DRAFT_OPTIONS {
    std::string file;
    std::string out;
    int64_t seed = -1; // -1: the generator as it is
};

// The report's heading (four lines) and the picks of the first round.
void Print_First_Round() {
    char name[32];
    std::snprintf(name, sizeof name, DRAFT_REPORT_FORMAT, Get_Season_Index() % 100);
    std::ifstream report(Game_Path(name));
    std::string line;
    for (int n = 0; n < 4 + Count_Teams() && std::getline(report, line); ++n)
        std::printf("%s\n", line.c_str());
}

void Run_College_Draft(const COLLEGE_DRAFT_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    if (options.seed >= 0) Seed_Random(static_cast<uint32_t>(options.seed));
    Build_Player_Templates();
    Count_Name_Lines();
    for (int t = 0; t < Count_Teams(); ++t) Set_Team_Stat(t, TEAM_CONTROL, CONTROL_COMPUTER);
    Set_Setting(SETTING_SEASON_INDEX, Get_Season_Index() + 1);
    Start_College_Draft();
    Print_First_Round();
    if (!options.out.empty()) Save_League_As(options.out);
}

} // namespace

void Register_College_Draft_Command(CLI::App& app) {
    auto options = std::make_shared<COLLEGE_DRAFT_OPTIONS>();
    CLI::App* draft = app.add_subcommand(
        "draft", "Run a college draft with every team computer-controlled and print the first round");
    draft->add_option("FILE", options->file, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    draft->add_option("--out", options->out, "Saved game to write after the draft")
        ->check(Not_Empty())
        ->transform(Command_Line_Path());
    Add_Seed_Option(draft, options->seed, "Seed of the random generator");
    draft->callback([options] { Run_College_Draft(*options); });
}
