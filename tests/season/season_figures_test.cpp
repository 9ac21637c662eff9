// The league figures of a season: sums over both sides of the played games
// of league teams, nothing else.
#include "database/game_record.h"
#include "database/game_record_access.h"
#include "season/season_figures.h"
#include "test_league.h"

#include <gtest/gtest.h>

namespace {

void Set_Side_Stats(int slot, int side, int16_t rushes, int16_t thirdDowns, int16_t conversions) {
    GAME_RECORD& g = Game_Record(slot);
    g.teamStats[side][TGS_RUSHES] = rushes;
    g.teamStats[side][TGS_THIRD_DOWN_ATTEMPTS] = thirdDowns;
    g.teamStats[side][TGS_THIRD_DOWN_CONVERSIONS] = conversions;
}

TEST(SeasonFigures, SumBothSidesOfThePlayedGamesOnly) {
    Start_Test_League();
    for (int t = 0; t < 4; ++t) Make_Team(t, "City", "Team", t < 2 ? 0 : 4);
    Make_Game(0, 0, 1, 17, 20);
    Set_Side_Stats(0, VISITOR_SIDE, 25, 12, 5);
    Set_Side_Stats(0, HOME_SIDE, 30, 13, 6);
    Make_Game(1, 2, 3, 10, 10);
    Set_Side_Stats(1, VISITOR_SIDE, 20, 11, 3);
    Set_Side_Stats(1, HOME_SIDE, 28, 14, 4);
    // Scheduled but not played: nothing of it counts.
    Make_Game(2, 1, 2, 0, 0);
    Set_Game_Elapsed_Seconds(Game_Record(2), 0);
    Set_Side_Stats(2, VISITOR_SIDE, 99, 99, 99);

    SEASON_FIGURES f = Compute_Season_Figures();
    EXPECT_EQ(f.games, 2);
    EXPECT_EQ(f.points, 57);
    EXPECT_EQ(f.ties, 1);
    EXPECT_EQ(f.homeWins, 1);
    EXPECT_EQ(f.rushes, 103);
    EXPECT_EQ(f.thirdDowns, 50);
    EXPECT_EQ(f.thirdDownConversions, 18);
}

} // namespace
