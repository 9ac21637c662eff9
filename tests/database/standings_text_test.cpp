/*
 * Builds small leagues by hand and checks the lines that list their standings. Each test starts a
 * fresh test league, names its divisions, makes teams, plays games with fixed scores and calls
 * Compute_Standings() before asking for the text. The second test also sends the league through a
 * save and a sorting load, so it covers renumbered teams too.
 */
#include "database/league_structure.h"
#include "database/standings_text.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "test_league.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(StandingsTextTest, LeaguesDivisionsAndTeamsInStandingOrder) {
    Start_Test_League();
    Set_League_Value(LV_BASE_YEAR, 2002);
    Set_League_Name(0, "Atlantic");
    Set_League_Name(1, "Pacific");
    Set_Division_Name(0, "North");
    Set_Division_Name(2, "South");
    Set_Division_Name(4, "Coast");
    Make_Team(0, "Boston", "Minutemen", 0);
    Make_Team(1, "Albany", "Patroons", 0);
    Make_Team(2, "Miami", "Herons", 2); // division 1 is empty
    Make_Team(3, "Portland", "Loggers", 4);
    // Human control is what puts ALBANY in capitals below; the other teams keep their case.
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    // Arguments are slot, visitor, home, visitor's points and home points. Albany beats Boston and
    // ties Miami: one win and half a win in two games give .750.
    Play_Test_Game(0, 0, 1, 10, 24);
    Play_Test_Game(1, 1, 2, 17, 17);
    Play_Test_Game(2, 0, 3, 30, 3);
    Compute_Standings();
    const std::vector<std::string> expected = {
        "ATLANTIC CONFERENCE (2002)",
        " NORTH                  W   L   T   PCT",
        " ALBANY                 1   0   1  .750",
        " Boston                 1   1   0  .500",
        " SOUTH                  W   L   T   PCT",
        " Miami                  0   0   1  .500",
        "PACIFIC CONFERENCE (2002)",
        " COAST                  W   L   T   PCT",
        " Portland               0   1   0  .000",
    };
    EXPECT_EQ(Standings_Text_Lines(), expected);
}

// After a load the teams are sorted by name; the standings of the loaded
// league are those of the saved one.
TEST(StandingsTextTest, TheStandingsSurviveSavingLoadingAndSorting) {
    Start_Test_League();
    Set_League_Value(LV_BASE_YEAR, 2002);
    Set_Division_Name(0, "North");
    Set_Division_Name(4, "West");
    const char* cities[] = {"Toledo", "Erie", "Akron", "Boise", "Reno", "Provo"};
    for (int t = 0; t < 6; ++t) Make_Team(t, cities[t], "Team", t < 3 ? 0 : 4);
    int slot = 0;
    for (int home = 0; home < 6; ++home) {
        for (int visitor = 0; visitor < 6; ++visitor) {
            // The scores mix wins, losses and ties: visitor 1 scores 13 at home team 2, which also
            // scores 13.
            if (home != visitor) Play_Test_Game(slot++, visitor, home, 10 + 3 * visitor, 11 + home);
        }
    }
    Compute_Standings();
    std::vector<std::string> saved = Standings_Text_Lines();
    ASSERT_EQ(Save_Universe("standings-test.brx"), SAVE_OK);

    Clear_Universe();
    // Set before the load, which runs the step, and taken out again afterwards so that later loads
    // in this process do not sort.
    Set_Team_Sort_Step(Sort_Teams_By_Name);
    ASSERT_TRUE(Load_Universe("standings-test.brx"));
    Set_Team_Sort_Step(nullptr);
    char city[TEAM_STRING_SIZE];
    Get_Team_String(city, 0, TS_CITY);
    // Akron was saved as team 2, so finding it at 0 proves that the sort ran.
    EXPECT_STREQ(city, "Akron");
    Compute_Standings();
    EXPECT_EQ(Standings_Text_Lines(), saved);
}

} // namespace
