// brixo-sim report: the league-wide figures of the season played in a saved
// game, per team and game, and the league's finances.
#include "report_command.h"

#include "database/text_helpers.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "season/season_figures.h"
#include "sim_commands.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

// A zero divisor gives 0.0, so a save with no games played prints zeros rather than NaN or
// infinity.
double Ratio(int64_t a, int64_t b) {
    return b == 0 ? 0.0 : static_cast<double>(a) / static_cast<double>(b);
}

// The sign is taken off before formatting and put ahead of the dollar sign, so a loss of 500 reads
// -$500.
std::string Dollars(int64_t v) {
    char digits[TEXT_HELPER_SIZE];
    Format_Thousands(static_cast<int32_t>(v < 0 ? -v : v), digits);
    return std::string(v < 0 ? "-$" : "$") + digits;
}

void Print_Report(const SEASON_FIGURES& f) {
    // Every game counts once for each of its two teams: 256 games make 512 team-games, so 10240
    // points in all print as 20.0 per team and game.
    int64_t teamGames = 2 * static_cast<int64_t>(f.games);
    char week[TEXT_HELPER_SIZE];
    Week_Label(Get_Week(), week);
    std::printf("Season %d, %s: %d games (%d in the playoffs), %lld team-games\n\n", Get_Season_Year(), week,
                f.games, f.playoffGames, static_cast<long long>(teamGames));
    auto per_game = [&](const char* label, int64_t total) {
        std::printf("  %-24s %7.1f\n", label, Ratio(total, teamGames));
    };
    std::printf("Per team and game\n");
    per_game("Points", f.points);
    // Sacks are added because the figures hold them apart from rushes and passes.
    per_game("Plays", f.rushes + f.passes + f.sacks);
    per_game("First downs", f.firstDowns);
    std::printf("  %-24s %6.1f%%\n", "Third downs converted",
                100.0 * Ratio(f.thirdDownConversions, f.thirdDowns));
    per_game("Rushes", f.rushes);
    per_game("Rushing yards", f.rushingYards);
    std::printf("  %-24s %7.2f\n", "Yards per carry", Ratio(f.rushingYards, f.rushes));
    per_game("Passes", f.passes);
    std::printf("  %-24s %6.1f%%\n", "Completion percentage", 100.0 * Ratio(f.completions, f.passes));
    per_game("Passing yards (gross)", f.passingYards);
    std::printf("  %-24s %7.2f\n", "Gross yards per attempt", Ratio(f.passingYards, f.passes));
    per_game("Interceptions", f.interceptions);
    per_game("Sacks", f.sacks);
    // A dropback is a pass or a sack, so 30 sacks beside 570 passes give 30 / 600, or 5.0%.
    std::printf("  %-24s %6.1f%%\n", "Sacks per dropback", 100.0 * Ratio(f.sacks, f.passes + f.sacks));
    // Derived as the turnovers that were not interceptions; 40 turnovers with 25 interceptions
    // leave 15.
    per_game("Fumbles lost", f.turnovers - f.interceptions);
    std::printf("  %-24s %7.1f for %.1f yards\n", "Penalties", Ratio(f.penalties, teamGames),
                Ratio(f.penaltyYards, teamGames));
    // This division does not go through Ratio, so it tests for zero itself. An average of 1805
    // seconds prints as 30:05.
    int64_t possession = teamGames == 0 ? 0 : f.possessionSeconds / teamGames;
    std::printf("  %-24s %4lld:%02lld\n", "Time of possession", static_cast<long long>(possession / 60),
                static_cast<long long>(possession % 60));

    std::printf("\nGames\n");
    std::printf("  %-24s %7d (%.1f%%)\n", "Overtime games", f.overtimeGames,
                100.0 * Ratio(f.overtimeGames, f.games));
    // Ties are left out of the divisor: 256 games with 2 ties leave 254 decided, and 127 home wins
    // are then 50.0%.
    int32_t decided = f.games - f.ties;
    std::printf("  %-24s %7d of %d decided (%.1f%%)\n", "Home wins", f.homeWins, decided,
                100.0 * Ratio(f.homeWins, decided));
    std::printf("  %-24s %7d\n", "Ties", f.ties);

    std::printf("\nFinances\n");
    std::printf("  %-24s %7.0f\n", "Attendance per game", Ratio(f.attendance, f.games));
    std::printf("  %-24s %s (%s per game)\n", "Ticket revenue", Dollars(f.ticketRevenue).c_str(),
                Dollars(f.games == 0 ? 0 : f.ticketRevenue / f.games).c_str());
    // The averages passed to Dollars are divided directly, so each one guards its own zero
    // divisor.
    std::printf("  %-24s %s average, %s lowest, %s highest\n", "Cash per team",
                Dollars(f.teams == 0 ? 0 : f.cash / f.teams).c_str(), Dollars(f.minCash).c_str(),
                Dollars(f.maxCash).c_str());
}

} // namespace

void Register_Report_Command(CLI::App& app) {
    // Shared with the callback because CLI11 fills the string during parsing, when this function
    // has already returned.
    auto file = std::make_shared<std::string>();
    CLI::App* report = app.add_subcommand(
        "report", "League-wide figures per team and game of the season played, and finances");
    report->add_option("SAVE", *file, "A saved game")->transform(Command_Line_Path())->required();
    report->callback([file] {
        // Compute_Season_Figures takes no argument and works on the league in memory, so loading
        // has to succeed first. On failure only the exit code is set here and no report is
        // printed.
        if (!Load_Universe(*file)) {
            Set_Sim_Exit_Code(1);
            return;
        }
        Print_Report(Compute_Season_Figures());
    });
}
