// Crediting statistics during a game: players, teams, the box score and its
// order, and the starters.
#include "base/random.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "sim/game_driver.h"
#include "sim/game_statistics.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

// The tests compare totals with absolute numbers, so each one gets a league set up anew. The log
// is cleared after that, so a later Read_Log shows only what the test itself caused.
class Statistics : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Game_League();
        Clear_Log();
    }
};

// Box score rows are keyed by the player's ID, not by his roster slot, so the slot is translated
// first. Returns -1 when he has no row; a test that uses the result directly as an index must have
// credited him before.
int32_t Row_Of(const GAME_RECORD& g, int side, int nTeam, int nPlayer) {
    int32_t id = Get_Vital_Stat(nTeam, nPlayer, VS_ID);
    for (int row = 0; row < BOX_SCORE_ROWS; ++row)
        if (g.boxIds[side][row] == id) return row;
    return -1;
}

} // namespace

TEST_F(Statistics, BoxScoreColumns) {
    // The column depends on the position as well as on the statistic: number 8 is column 1 for a
    // running back, column 0 for a kicker and no column (-1) for a quarterback. The last two cases
    // pass the position numbers -1 and 14, which must give -1 too.
    struct {
        int position, stat, column;
    } cases[] = {
        {POS_QB, 2, 0},  {POS_QB, 3, 1},  {POS_QB, 5, 2},  {POS_QB, 6, 3},   {POS_QB, 4, 4},  {POS_QB, 7, -1},
        {POS_QB, 8, -1}, {POS_RB, 7, 0},  {POS_RB, 8, 1},  {POS_WR, 10, 2},  {POS_TE, 11, 3}, {POS_RB, 9, 4},
        {POS_WR, 12, 4}, {POS_WR, 16, 4}, {POS_WR, 19, 4}, {POS_WR, 14, -1}, {POS_LB, 4, 0},  {POS_CB, 7, 1},
        {POS_S, 9, 4},   {POS_CB, 16, 4}, {POS_DE, 2, -1}, {POS_K, 8, 0},    {POS_K, 9, 1},   {POS_K, 14, 2},
        {POS_P, 17, 3},  {POS_P, 2, -1},  {-1, 2, -1},     {14, 2, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.column, Box_Score_Column(c.position, c.stat)) << c.position << "/" << c.stat;
}

TEST_F(Statistics, PlayerTeamAndBoxScore) {
    GAME_RECORD& g = Hand_Set_Game();
    int rb = Test_Slot(TEST_HOME, POS_RB, 0);
    // The history row has to be open before the credit, since the test reads the 12 back from it.
    int32_t row = Open_History_Row(TEST_HOME, rb, true);
    ASSERT_GE(row, 0);
    // One call has to reach the player's season, career and history, his team's offence for season
    // and career, and the opponent-offence total kept under the visitors. Last season stays
    // untouched.
    Increment_Stat(g, TEST_HOME, rb, GROUP_SKILL, 8, 12);
    EXPECT_EQ(12, Get_Season_Stat(TEST_HOME, rb, THIS_SEASON, 8));
    EXPECT_EQ(12, Get_Season_Stat(TEST_HOME, rb, CAREER, 8));
    EXPECT_EQ(12, Get_History_Stat(row, 8));
    EXPECT_EQ(12, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, THIS_SEASON, 8));
    EXPECT_EQ(12, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, CAREER, 8));
    EXPECT_EQ(12, Get_Team_Unit_Stat(TEST_VISITOR, UNIT_OPPONENT_OFFENCE, THIS_SEASON, 8));
    EXPECT_EQ(0, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, LAST_SEASON, 8));
    int r = Row_Of(g, HOME_SIDE, TEST_HOME, rb);
    // He is the first player credited in this game, so he takes row 0. The check is an ASSERT
    // because r is an index on the next line.
    ASSERT_EQ(0, r);
    EXPECT_EQ(12, g.box[HOME_SIDE][r][1]);

    // A defender of the visitors.
    int lb = Test_Slot(TEST_VISITOR, POS_LB, 0);
    // For a defender the mirror works the same way: the visitors' defence total also appears as
    // the opponent-defence total of the home team. Statistic 4 of a linebacker is box score column
    // 0.
    Increment_Stat(g, TEST_VISITOR, lb, GROUP_DEFENCE, 4, 2);
    EXPECT_EQ(2, Get_Team_Unit_Stat(TEST_VISITOR, UNIT_DEFENCE, THIS_SEASON, 4));
    EXPECT_EQ(2, Get_Team_Unit_Stat(TEST_HOME, UNIT_OPPONENT_DEFENCE, THIS_SEASON, 4));
    EXPECT_EQ(2, g.box[VISITOR_SIDE][Row_Of(g, VISITOR_SIDE, TEST_VISITOR, lb)][0]);
}

TEST_F(Statistics, QuarterbackRushingCountsInTheSeasonButNotInTheBoxScore) {
    GAME_RECORD& g = Hand_Set_Game();
    int qb = Test_Slot(TEST_HOME, POS_QB, 0);
    Increment_Stat(g, TEST_HOME, qb, GROUP_SKILL, 8, 9);
    EXPECT_EQ(9, Get_Season_Stat(TEST_HOME, qb, THIS_SEASON, 8));
    EXPECT_EQ(9, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, THIS_SEASON, 8));
    // A statistic without a column must not even open a row, so the quarterback is absent rather
    // than listed with zeros.
    EXPECT_EQ(-1, Row_Of(g, HOME_SIDE, TEST_HOME, qb));
}

TEST_F(Statistics, LinemenGetTheSeasonStatisticOnly) {
    GAME_RECORD& g = Hand_Set_Game();
    int tackle = Test_Slot(TEST_HOME, POS_T, 0);
    // A lineman's statistic 4 must stay out of the offence's total 4, in his own team's record and
    // in the opponent's mirror of it.
    Increment_Stat(g, TEST_HOME, tackle, GROUP_LINE, 4, 4);
    EXPECT_EQ(4, Get_Season_Stat(TEST_HOME, tackle, THIS_SEASON, 4));
    EXPECT_EQ(0, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, THIS_SEASON, 4));
    EXPECT_EQ(0, Get_Team_Unit_Stat(TEST_VISITOR, UNIT_OPPONENT_OFFENCE, THIS_SEASON, 4));
    EXPECT_EQ(-1, Row_Of(g, HOME_SIDE, TEST_HOME, tackle));
}

TEST_F(Statistics, PlayoffGamesKeepTeamTotalsAndBoxScoreOnly) {
    GAME_RECORD& g = Hand_Set_Game();
    // Weeks count from 0, so the number of regular season weeks is itself the index of the first
    // playoff week.
    g.week = Get_Regular_Season_Weeks();
    int wr = Test_Slot(TEST_HOME, POS_WR, 0);
    Increment_Stat(g, TEST_HOME, wr, GROUP_SKILL, 11, 30);
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, wr, THIS_SEASON, 11));
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, wr, CAREER, 11));
    EXPECT_EQ(30, Get_Team_Unit_Stat(TEST_HOME, UNIT_OFFENCE, THIS_SEASON, 11));
    EXPECT_EQ(30, g.box[HOME_SIDE][Row_Of(g, HOME_SIDE, TEST_HOME, wr)][3]);
}

TEST_F(Statistics, ClassFilter) {
    GAME_RECORD& g = Hand_Set_Game();
    int kicker = Test_Slot(TEST_HOME, POS_K, 0);
    int cb = Test_Slot(TEST_HOME, POS_CB, 0);
    int wr = Test_Slot(TEST_HOME, POS_WR, 0);
    int guard = Test_Slot(TEST_HOME, POS_G, 0);
    Increment_Stat(g, TEST_HOME, kicker, GROUP_SKILL, 7, 1); // a kicker is no ball carrier
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, kicker, THIS_SEASON, 7));
    // The same credit is offered to four positions. The class argument is matched against the
    // player's position, so the cornerback and the receiver get their 20 while the kicker and the
    // guard are passed over without an error.
    for (int nPlayer : {kicker, cb, wr, guard})
        Increment_Stat(g, TEST_HOME, nPlayer, STAT_RETURNER_CLASS, 15, 20);
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, kicker, THIS_SEASON, 15));
    EXPECT_EQ(0, Get_Season_Stat(TEST_HOME, guard, THIS_SEASON, 15));
    EXPECT_EQ(20, Get_Season_Stat(TEST_HOME, cb, THIS_SEASON, 15));
    EXPECT_EQ(20, Get_Season_Stat(TEST_HOME, wr, THIS_SEASON, 15));
    // This class switches the filter off: the kicker refused twice above is credited now.
    Increment_Stat(g, TEST_HOME, kicker, STAT_ANY_CLASS, 0, 1);
    EXPECT_EQ(1, Get_Season_Stat(TEST_HOME, kicker, THIS_SEASON, 0));
    // An empty place credits nothing and reports nothing; a bad team is reported.
    Increment_Stat(g, TEST_HOME, NO_PLAYER, STAT_ANY_CLASS, 0, 1);
    // The log has to be read before the next call, which writes a message of its own.
    EXPECT_EQ("", Read_Log());
    Increment_Stat(g, 5, 0, STAT_ANY_CLASS, 0, 1);
    EXPECT_NE(std::string::npos, Read_Log().find("Invalid nTeam in Increment_Stat"));
}

TEST_F(Statistics, BoxScoreHoldsSixteenPlayersAndSortsThem) {
    GAME_RECORD& g = Hand_Set_Game();
    // Seventeen defenders with a tackle-free line: 16 rows fill, the 17th is not kept.
    for (int slot = 27; slot < 27 + 17; ++slot) Add_Box_Score_Stat(g, HOME_SIDE, slot, 0, 1);
    EXPECT_EQ(-1, Row_Of(g, HOME_SIDE, TEST_HOME, 27 + 16));
    for (int row = 0; row < BOX_SCORE_ROWS; ++row) EXPECT_NE(0, g.boxIds[HOME_SIDE][row]);

    // The five players below need an empty box score; the 16 rows filled above would leave no
    // place for them.
    GAME_RECORD& h = Hand_Set_Game();
    int qb = Test_Slot(TEST_HOME, POS_QB, 0);
    int rb = Test_Slot(TEST_HOME, POS_RB, 0);
    int cb = Test_Slot(TEST_HOME, POS_CB, 0);
    int kicker = Test_Slot(TEST_HOME, POS_K, 0);
    int tackle = Test_Slot(TEST_HOME, POS_T, 0);
    // The players are entered in an order unlike the expected one, so the test fails if the sort
    // does nothing.
    Add_Box_Score_Stat(h, HOME_SIDE, tackle, 0, 50); // weights 0
    Add_Box_Score_Stat(h, HOME_SIDE, rb, 1, 80);     // 160
    Add_Box_Score_Stat(h, HOME_SIDE, cb, 1, 1);      // 75
    Add_Box_Score_Stat(h, HOME_SIDE, kicker, 2, 3);  // 120
    Add_Box_Score_Stat(h, HOME_SIDE, qb, 0, 30);     // 150 - 2 x 20 + 230 = 340
    // Further credits for the same player must add to his existing row. His value is 30 x 5 less
    // 20 x 2 plus 230 x 1.
    Add_Box_Score_Stat(h, HOME_SIDE, qb, 1, 20);
    Add_Box_Score_Stat(h, HOME_SIDE, qb, 2, 230);
    EXPECT_EQ(340, Box_Score_Value(h, HOME_SIDE, Row_Of(h, HOME_SIDE, TEST_HOME, qb)));
    Sort_Box_Score(h);
    int order[] = {qb, rb, kicker, cb, tackle};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(i, Row_Of(h, HOME_SIDE, TEST_HOME, order[i])) << i;
    EXPECT_EQ(30, h.box[HOME_SIDE][0][0]) << "the columns move with their row";
    // Five rows are in use, so row 5 must be empty. The tackle is worth 0 yet has to stay ahead of
    // the unused rows.
    EXPECT_EQ(0, h.boxIds[HOME_SIDE][5]);

    // A player who has left the league sorts below everyone.
    Zero_Player(TEST_HOME, qb);
    // The row still carries the old ID. The index is rebuilt before the sort so that this ID no
    // longer leads to a player; the running back then moves up from second to first.
    Rebuild_Player_Index();
    Sort_Box_Score(h);
    EXPECT_EQ(Get_Vital_Stat(TEST_HOME, rb, VS_ID), h.boxIds[HOME_SIDE][0]);
}

TEST_F(Statistics, StartersAndGamesPlayed) {
    Seed_Random(21);
    Set_Setting(SETTING_CURRENT_GAME, TEST_GAME_SLOT);
    ASSERT_TRUE(Play_Game(TEST_HOME, TEST_VISITOR, 0, &Test_Game()));
    // The depths sit on the edge of the starting lineup: linebacker 2 starts and linebacker 3 does
    // not. One game has been played, so the starts statistic is 0 or 1. The kicker plays but is no
    // starter.
    struct {
        int position, depth, started;
    } cases[] = {{POS_QB, 0, 1}, {POS_QB, 1, 0}, {POS_RB, 1, 1}, {POS_TE, 0, 1}, {POS_TE, 1, 0},
                 {POS_WR, 1, 1}, {POS_WR, 2, 0}, {POS_C, 0, 1},  {POS_DE, 1, 1}, {POS_DT, 1, 1},
                 {POS_LB, 2, 1}, {POS_LB, 3, 0}, {POS_CB, 1, 1}, {POS_S, 1, 1},  {POS_K, 0, 0}};
    for (int nTeam : {TEST_HOME, TEST_VISITOR}) {
        for (const auto& c : cases) {
            int slot = Test_Slot(nTeam, c.position, c.depth);
            EXPECT_EQ(c.started, Get_Season_Stat(nTeam, slot, THIS_SEASON, 1))
                << c.position << "/" << c.depth;
        }
        // Everybody who took the field played a game; the kicker and punter did.
        int players = 0;
        for (int slot = 0; slot < Count_Players(nTeam); ++slot) {
            int32_t games = Get_Season_Stat(nTeam, slot, THIS_SEASON, 0);
            // The played mark and the games statistic are separate records of the same fact and
            // must agree for each man on the roster. After one game both are 0 or 1, so the sum
            // counts players.
            EXPECT_EQ(Get_Vital_Stat(nTeam, slot, VS_PLAYED), games);
            players += games;
        }
        // Offense and defense starters make only 22, so passing 40 takes substitutes and kicking
        // units as well.
        EXPECT_GT(players, 40);
        EXPECT_EQ(1, Get_Season_Stat(nTeam, Test_Slot(nTeam, POS_K, 0), THIS_SEASON, 0));
    }
    EXPECT_EQ("", Read_Log());
}
