// brixo-sim fantasy-draft FILE --out SAVE: a whole fantasy draft with every
// team computer-controlled; the league is saved and the first three rounds
// printed. A file saved during a draft (with its ".draft" beside it) goes on
// with that draft.
#include "fantasy_draft_command.h"

#include "base/random.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "lifecycle/fantasy_draft.h"
#include "platform/platform.h"
#include "sim_commands.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct DRAFT_OPTIONS {
    std::string file;
    std::string out;
    int32_t firstOrder = ORDER_RANDOM;
    int32_t laterOrder = ORDER_SNAKE;
    int picks = 0;     // 0: the whole draft
    int64_t seed = -1; // -1: the generator as it is
};

// The report's heading and the picks of the first three rounds.
void Print_First_Rounds() {
    std::ifstream report(Game_Path(FANTASY_DRAFT_REPORT));
    std::string line;
    for (int n = 0; n <= 3 * Count_Teams() && std::getline(report, line); ++n)
        std::printf("%s\n", line.c_str());
}

void Run_Fantasy_Draft(const DRAFT_OPTIONS& options) {
    if (!Load_Universe(options.file)) {
        Set_Sim_Exit_Code(1);
        return;
    }
    if (options.seed >= 0) Seed_Random(static_cast<uint32_t>(options.seed));
    for (int t = 0; t < Count_Teams(); ++t) Set_Team_Stat(t, TEAM_CONTROL, CONTROL_COMPUTER);
    // A file saved during a draft continues it.
    if (Get_Fantasy_Draft_Phase() == FANTASY_NONE) {
        Set_League_Value(LV_FANTASY_DRAFT_VALUE, 0);
        Start_Fantasy_Draft(options.firstOrder, options.laterOrder);
    } else {
        Next_Fantasy_Pick();
    }
    // One pick per posted message, as the main window would handle them.
    for (int made = 1; Get_Fantasy_Draft_Phase() != FANTASY_NONE; ++made) {
        if (options.picks > 0 && made >= options.picks) break;
        Next_Fantasy_Pick();
    }
    if (Get_Fantasy_Draft_Phase() == FANTASY_NONE) Print_First_Rounds();
    Save_League_As(options.out);
}

} // namespace

void Register_Fantasy_Draft_Command(CLI::App& app) {
    auto options = std::make_shared<DRAFT_OPTIONS>();
    CLI::App* draft =
        app.add_subcommand("fantasy-draft", "Run a fantasy draft with every team computer-controlled, save "
                                            "the league and print the first three rounds");
    draft
        ->add_option("FILE", options->file,
                     "Universe.dat or a saved game (one saved during a draft continues it)")
        ->transform(Command_Line_Path())
        ->required();
    draft->add_option("--out", options->out, "Saved game to write")
        ->check(Not_Empty())
        ->transform(Command_Line_Path())
        ->required();
    draft->add_option("--first", options->firstOrder, "First-round order: 1 random, 4 alphabetical")
        ->check(CLI::IsMember({1, 4}));
    draft
        ->add_option("--later", options->laterOrder,
                     "Later rounds: 1 random, 5 snake, 6 repeat the first round, 7 reverse it")
        ->check(CLI::IsMember({1, 5, 6, 7}));
    draft->add_option("--picks", options->picks, "Stop after this many picks and save the draft in progress")
        ->check(CLI::Range(1, INT32_MAX));
    Add_Seed_Option(draft, options->seed, "Seed of the random generator");
    draft->callback([options] { Run_Fantasy_Draft(*options); });
}
