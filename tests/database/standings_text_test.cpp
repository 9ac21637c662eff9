#include "database/league_structure.h"
#include "database/standings_text.h"
#include "database/team_record.h"
#include "league_builder.h"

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
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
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

} // namespace
