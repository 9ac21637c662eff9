// brixo-sim age FILE: one off-season's yearly step of every player, with who
// retired, who entered the hall of fame, what happened to expiring contracts
// and how the ratings moved by position; over several years the league goes
// on to the next season through the college draft (optionally playing each
// season first), and the ages of the retirees are shown as a histogram.
// brixo-sim college-class FILE: a new college class with ratings and
// potential grades.
#include "career_commands.h"

#include "base/random.h"
#include "base/string_table.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/development.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle/retirement.h"
#include "managers/depth_charts.h"
#include "season/offseason.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/simulated_league.h"
#include "sim/play_by_play.h"
#include "sim_commands.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Both commands fill this; `years` and `bPlay` can be set only through `age`.
struct CAREER_OPTIONS {
    std::string input;
    int64_t seed = -1; // -1: 2003
    int years = 1;
    bool bPlay = false;
};

// On failure the exit code is set here, so callers just return. The generator is seeded after the
// load, so that the draws of the run itself start from the seed.
bool Load_League(const CAREER_OPTIONS& options) {
    if (!Load_Universe(options.input)) {
        Set_Sim_Exit_Code(1);
        return false;
    }
    Seed_Random(Seed_Or(options.seed, DEFAULT_SEED));
    return true;
}

const char* Position_Label(int position) {
    // The range is checked before the position is added to the string number, so a bad position
    // prints "?" instead of some other string.
    return (position >= 0 && position < NUM_POSITIONS) ? Get_String(STR_POSITION_ABBREVIATIONS + position)
                                                       : "?";
}

std::string Team_Label(int nTeam) {
    char label[TEAM_STRING_SIZE];
    Get_Team_String(label, nTeam, TS_ABBREVIATION);
    return label;
}

// What the yearly step is judged by: a player as he was before it.
struct PLAYER_BEFORE {
    int nTeam;
    int position;
    int32_t age;
    int32_t contractYears;
    int32_t rating;
    std::string name;
};

// Keyed by ID, because the yearly step may move a player to another team or slot. The values are
// copied so that they outlast the change. The hall of fame is included, which lets Report_Season
// recognise members who were there already. If two players shared an ID, the one found later would
// replace the first.
std::map<int32_t, PLAYER_BEFORE> Take_Snapshot() {
    std::map<int32_t, PLAYER_BEFORE> players;
    for (int nTeam = 0; nTeam <= HALL_OF_FAME; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer) {
            char name[PLAYER_NAME_SIZE];
            Get_Player_Full_Name(nTeam, nPlayer, name);
            players[Get_Vital_Stat(nTeam, nPlayer, VS_ID)] = {
                nTeam,
                Get_Vital_Stat(nTeam, nPlayer, VS_POSITION),
                Get_Vital_Stat(nTeam, nPlayer, VS_AGE),
                Get_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS),
                Get_Weighted_Rating(nTeam, nPlayer),
                name};
        }
    }
    return players;
}

// The IDs and ages of the professionals (league teams and free agents).
std::map<int32_t, int32_t> Professional_Ages() {
    // Stops at the free agents, so hall of fame members are not counted as active. Run_Age
    // compares this list with the next snapshot to find players who vanished in between.
    std::map<int32_t, int32_t> ages;
    for (int nTeam = 0; nTeam <= FREE_AGENTS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer)
            ages[Get_Vital_Stat(nTeam, nPlayer, VS_ID)] = Get_Vital_Stat(nTeam, nPlayer, VS_AGE);
    }
    return ages;
}

// The IDs of the players who retired in the yearly steps.
std::set<int32_t> g_Retired;

void Note_Retirement(int nTeam, int nPlayer) {
    // The ID is read through team and slot, so this must be called while the player is still in
    // that slot.
    g_Retired.insert(Get_Vital_Stat(nTeam, nPlayer, VS_ID));
}

std::set<int32_t> Run_Yearly_Steps() {
    // Emptied first, so that each year reports its own retirements. The observer is set only
    // around the yearly step, which keeps retirements at other times out of the set, and the
    // caller gets a copy that the next year's clearing does not touch.
    g_Retired.clear();
    Set_Retirement_Observer(Note_Retirement);
    Process_Yearly_Steps();
    Set_Retirement_Observer(nullptr);
    return g_Retired;
}

// Careers that ended at an age: by retirement, or by being dropped from a
// full free-agent pool to make room for a released player.
struct CAREER_ENDS {
    int retired = 0;
    int dropped = 0;
};
using CAREER_END_AGES = std::map<int32_t, CAREER_ENDS>;

// Play commands until the championship has been played.
void Play_Season() {
    while (!Is_Season_Over()) {
        int32_t week = Get_Week();
        Play_Weeks(22);
        // An unchanged week is taken to mean that nothing could be played; returning avoids an
        // endless loop, with the season possibly still open.
        if (Get_Week() == week) return;
    }
}

// Sums, not averages, so that players can be added one at a time; Report_Season divides when it
// prints. A player whose rating stays the same counts in `players` but in neither `up` nor `down`.
struct POSITION_MOVES {
    int players = 0;
    int64_t before = 0;
    int64_t after = 0;
    int up = 0;
    int down = 0;
};

// The ages are always summed up; `bListed` only decides whether each player gets a line too. The
// pointers lead into the snapshot, which must stay alive and unchanged meanwhile.
void Print_Players(const char* heading, const std::vector<const PLAYER_BEFORE*>& players, bool bListed) {
    std::printf("%s: %zu\n", heading, players.size());
    std::map<int32_t, int> ages;
    for (const PLAYER_BEFORE* p : players) {
        if (bListed)
            std::printf("  %-2s %-28s %-3s age %d\n", Position_Label(p->position), p->name.c_str(),
                        Team_Label(p->nTeam).c_str(), p->age);
        ++ages[p->age];
    }
    // An empty group ends after its heading and the count 0, without a bare "Ages:" line.
    if (ages.empty()) return;
    std::printf("  Ages:");
    for (auto [age, count] : ages) std::printf(" %d:%d", age, count);
    std::printf("\n");
}

// Prints the off-season's moves and counts the ages at which careers ended.
void Report_Season(const std::map<int32_t, PLAYER_BEFORE>& before, const std::set<int32_t>& retiredIds,
                   CAREER_END_AGES& ends) {
    // Where each ID is found after the step, as team and slot. The slots hold only as long as
    // nobody is moved, so the report just reads the league.
    std::map<int32_t, std::pair<int, int>> now;
    for (int nTeam = 0; nTeam <= HALL_OF_FAME; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer)
            now[Get_Vital_Stat(nTeam, nPlayer, VS_ID)] = {nTeam, nPlayer};
    }
    std::vector<const PLAYER_BEFORE*> retired;
    std::vector<const PLAYER_BEFORE*> dropped;
    // The second value is the player's slot in the hall of fame, needed below to read his votes
    // and year.
    std::vector<std::pair<const PLAYER_BEFORE*, int>> inducted;
    int expired = 0, resigned = 0, released = 0;
    POSITION_MOVES moves[NUM_POSITIONS];
    for (const auto& [id, player] : before) {
        // Members from earlier years have no career left to end, and counting them would report
        // them again every year.
        if (player.nTeam == HALL_OF_FAME) continue;
        auto it = now.find(id);
        // A career has ended when the ID is nowhere to be found or has moved to the hall of fame.
        bool bGone = it == now.end() || it->second.first == HALL_OF_FAME;
        if (bGone) {
            // Only the observer's set tells a retirement from a drop; the league itself looks the
            // same after both. The age counted is the one from before the step.
            bool bRetired = retiredIds.count(id) != 0;
            (bRetired ? retired : dropped).push_back(&player);
            (bRetired ? ends[player.age].retired : ends[player.age].dropped) += 1;
            // An inducted player is also in one of the two lists above, so the hall of fame total
            // is not to be added to them.
            if (it != now.end()) inducted.emplace_back(&player, it->second.second);
            continue;
        }
        auto [nTeam, nPlayer] = it->second;
        // Judged by the contract as it was before the step. Players whose careers ended have left
        // the loop already, so re-signed and released add up to the expiring contracts. Anyone not
        // among the free agents counts as re-signed, even with another team.
        if (player.nTeam < LEAGUE_TEAMS && player.contractYears <= 1) {
            ++expired;
            if (nTeam == FREE_AGENTS)
                ++released;
            else
                ++resigned;
        }
        // The rating table covers players who are on a league team now, including those who were
        // free agents before. Both ratings of a player are filed under his earlier position, so
        // the two averages compare the same group.
        if (nTeam >= LEAGUE_TEAMS || player.position < 0 || player.position >= NUM_POSITIONS) continue;
        POSITION_MOVES& m = moves[player.position];
        int32_t rating = Get_Weighted_Rating(nTeam, nPlayer);
        ++m.players;
        m.before += player.rating;
        m.after += rating;
        if (rating > player.rating) ++m.up;
        if (rating < player.rating) ++m.down;
    }

    Print_Players("Retired", retired, true);
    Print_Players("Dropped from the full free-agent pool", dropped, false);
    std::printf("Hall of fame: %zu\n", inducted.size());
    // For hall of fame members the two development fields are read as the share of votes and the
    // year of induction.
    for (auto [p, slot] : inducted)
        std::printf("  %-2s %-28s %d%% of the votes, inducted %d\n", Position_Label(p->position),
                    p->name.c_str(), Get_Vital_Stat(HALL_OF_FAME, slot, VS_DEVELOPMENT_2),
                    Get_Vital_Stat(HALL_OF_FAME, slot, VS_DEVELOPMENT_1));
    std::printf("Expiring contracts: %d, re-signed %d, released %d\n", expired, resigned, released);
    std::printf("Weighted ratings of league players by position:\n");
    std::printf("  Pos Players Before  After Change   Up Down\n");
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        const POSITION_MOVES& m = moves[position];
        // Skips a position without players, which would divide by zero below.
        if (m.players == 0) continue;
        double b = static_cast<double>(m.before) / m.players;
        double a = static_cast<double>(m.after) / m.players;
        // The change comes from the unrounded averages, so it can differ from the columns beside
        // it: 70.04 and 70.06 print as 70.0 and 70.1 with a change of +0.02.
        std::printf("  %-3s %7d %6.1f %6.1f %+6.2f %4d %4d\n", Position_Label(position), m.players, b, a,
                    a - b, m.up, m.down);
    }
}

// One line per age: retirees (#) and players dropped from the pool (.).
void Print_Histogram(const CAREER_END_AGES& ends) {
    int retired = 0, dropped = 0, most = 0;
    for (const auto& [age, e] : ends) {
        retired += e.retired;
        dropped += e.dropped;
        // The longest bar stands for both kinds together, since they share a line.
        most = std::max(most, e.retired + e.dropped);
    }
    std::printf("== Careers ended by age: %d retired (#), %d dropped from the free-agent pool (.)\n", retired,
                dropped);
    std::printf("  Age Retired Dropped\n");
    constexpr int BAR = 60;
    auto Bar = [most](int count) {
        // Rounds up, so that even one career shows a mark: with `most` at 200, a count of 1 gives
        // (60 + 199) / 200 = 1 and a count of 200 gives 60. The two parts round separately, so a
        // line of 199 and 1 is 61 marks long.
        return most > 0 ? static_cast<size_t>((count * BAR + most - 1) / most) : 0;
    };
    for (const auto& [age, e] : ends) {
        std::printf("  %3d %7d %7d %s%s\n", age, e.retired, e.dropped,
                    std::string(Bar(e.retired), '#').c_str(), std::string(Bar(e.dropped), '.').c_str());
    }
}

// The ages of the league's players now: a few columns per line.
void Print_League_Ages() {
    std::map<int32_t, int> ages;
    int players = 0;
    // Free agents are left out here, unlike in Professional_Ages.
    for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer, ++players)
            ++ages[Get_Vital_Stat(nTeam, nPlayer, VS_AGE)];
    }
    std::printf("== Ages of the %d league players after the last off-season\n ", players);
    for (auto [age, count] : ages) std::printf(" %d:%d", age, count);
    std::printf("\n");
}

void Run_Age(const CAREER_OPTIONS& options) {
    if (!Load_League(options)) return;
    // A single year without play skips this setup and applies the yearly step to the league just
    // as it was loaded.
    if (options.years > 1 || options.bPlay) {
        // A league that goes on: computer-run, its first season set up, and
        // the college classes made from its players and the name files.
        Prepare_Simulated_League();
        Build_Player_Templates();
        Count_Name_Lines();
        Set_Play_By_Play_Enabled(false);
    }
    CAREER_END_AGES ends;
    // In the first year without play nothing happens between this and the snapshot, so no drops
    // are found. Otherwise it catches players lost while the season is played or, from the second
    // year on, in the draft.
    std::map<int32_t, int32_t> seen = Professional_Ages();
    for (int year = 0; year < options.years; ++year) {
        // The first year uses the season in the file; each later one must first be opened through
        // the draft, before it can be played.
        if (year > 0) Start_Next_Season_Draft();
        if (options.bPlay) Play_Season();
        std::printf("== Off-season after the %d season\n", Get_Season_Year());
        // Taken after the draft and the games, so that Report_Season shows only what the yearly
        // step changed.
        auto before = Take_Snapshot();
        // Released players dropped from the pool in the draft or the season.
        for (auto [id, age] : seen)
            if (before.count(id) == 0) ++ends[age].dropped;
        // Must run between the snapshot and the report, which compares the two states.
        std::set<int32_t> retired = Run_Yearly_Steps();
        Report_Season(before, retired, ends);
        // Renewed after the step, so that careers Report_Season has just counted are not counted
        // again as drops next year. A player dropped later is entered at the age he has here.
        seen = Professional_Ages();
    }
    if (options.years > 1) {
        Print_Histogram(ends);
        Print_League_Ages();
    }
}

const char* Class_Label(int32_t experience) {
    static constexpr const char* LABELS[4] = {"FR", "SO", "JR", "SR"};
    // Seasons before turning professional count as negative experience: -4 gives index 0, "FR",
    // and -1 gives index 3, "SR". Other values print "--".
    return experience >= -4 && experience <= -1 ? LABELS[experience + 4] : "--";
}

void Print_College_Player(int nTeam, int nPlayer) {
    char name[PLAYER_NAME_SIZE];
    // Sized from the record's own field, so the buffer follows if the field's length changes.
    char college[sizeof(PLAYER_RECORD::szCollege)];
    Get_Player_Sort_Name(nTeam, nPlayer, name);
    Get_College(nTeam, nPlayer, college);
    int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
    int32_t height = Get_Vital_Stat(nTeam, nPlayer, VS_HEIGHT);
    int32_t forty = Get_Vital_Stat(nTeam, nPlayer, VS_FORTY);
    // Height is split into feet and inches, so 74 prints as 6-02; the forty time is in hundredths,
    // so 463 prints as 4.63.
    std::printf("%-2s %-26s %2d %s %-22s %d-%02d %3d %d.%02d ovr %3d pot %d ", Position_Label(position), name,
                Get_Vital_Stat(nTeam, nPlayer, VS_AGE),
                Class_Label(Get_Vital_Stat(nTeam, nPlayer, VS_EXPERIENCE)), college, height / 12, height % 12,
                Get_Vital_Stat(nTeam, nPlayer, VS_WEIGHT), forty / 100, forty % 100,
                Get_Season_Stat(nTeam, nPlayer, PREDICTED, RATING_OVERALL),
                Get_Potential_Grade(nTeam, nPlayer));
    if (position >= 0 && position < NUM_POSITIONS) {
        for (int i = 0; i < 5; ++i) {
            int rating = POSITION_RATINGS[position][i];
            // A zero in the position's table marks an unused place, so fewer than five ratings may
            // be printed.
            if (rating != 0)
                std::printf(" %s %d", Rating_Label(rating),
                            Get_Season_Stat(nTeam, nPlayer, PREDICTED, rating));
        }
    }
    std::printf("\n");
}

void Run_College_Class(const CAREER_OPTIONS& options) {
    if (!Load_League(options)) return;
    // Done before the college pools are emptied, so the templates are built from the league as
    // loaded. Both this and the name count come before the class is created.
    Build_Player_Templates();
    Count_Name_Lines();
    for (int nTeam = COLLEGE_POOL_FIRST; nTeam <= COLLEGE_POOL_LAST; ++nTeam) {
        // Runs over every slot instead of up to Count_Players, whose result could change while
        // players are being cleared.
        for (int nPlayer = 0; nPlayer < PLAYERS_PER_TEAM; ++nPlayer) Clear_Player(nTeam, nPlayer);
    }
    Create_College_Class();
    int counts[NUM_POSITIONS] = {};
    int grades[POTENTIAL_GRADES] = {};
    int total = 0;
    for (int nTeam = COLLEGE_POOL_FIRST; nTeam <= COLLEGE_POOL_LAST; ++nTeam) {
        for (int nPlayer = 0; nPlayer < Count_Players(nTeam); ++nPlayer, ++total) {
            Print_College_Player(nTeam, nPlayer);
            int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
            // A player with a position out of range is still in the total, so the counts by
            // position can add up to less.
            if (position >= 0 && position < NUM_POSITIONS) ++counts[position];
            // The grade is used directly as an index, so it must be from 0 to POTENTIAL_GRADES -
            // 1.
            ++grades[Get_Potential_Grade(nTeam, nPlayer)];
        }
    }
    std::printf("%d college players for the %d draft\n  By position:", total, Get_Season_Year());
    for (int position = 0; position < NUM_POSITIONS; ++position)
        std::printf(" %s %d", Position_Label(position), counts[position]);
    std::printf("\n  By potential grade:");
    for (int grade = 0; grade < POTENTIAL_GRADES; ++grade) std::printf(" %d:%d", grade, grades[grade]);
    std::printf("\n");
}

} // namespace

void Register_Career_Commands(CLI::App& app) {
    // The parser writes into these options after this function has returned. Both callbacks hold a
    // share of them, which keeps them alive as long as the subcommands. The two commands use the
    // same object, so a default changed for one holds for the other.
    auto options = std::make_shared<CAREER_OPTIONS>();

    CLI::App* age = app.add_subcommand(
        "age",
        "Run the off-season's yearly step on every player: retirements, hall of fame, contracts, ratings");
    age->add_option("FILE", options->input, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    // Without the option the seed stays -1, which Load_League passes to Seed_Or together with the
    // default.
    Add_Seed_Option(age, options->seed, "Seed of the random generator (default: 2003)");
    age->add_option("--years,--seasons", options->years,
                    "Off-seasons to run in a row, each after the college draft of the one before")
        ->check(CLI::Range(1, 50))
        ->capture_default_str();
    age->add_flag("--play", options->bPlay, "Play each season through the championship first");
    // Runs once the command line has been parsed, so the options hold their final values by then.
    age->callback([options] { Run_Age(*options); });

    CLI::App* college =
        app.add_subcommand("college-class", "Create a college class and print it with ratings");
    college->add_option("FILE", options->input, "Universe.dat or a saved game")
        ->transform(Command_Line_Path())
        ->required();
    Add_Seed_Option(college, options->seed, "Seed of the random generator (default: 2003)");
    college->callback([options] { Run_College_Class(*options); });
}
