// Whole games: the same generator state gives the same game, a pinned seeded
// game, and a thousand games checked against plain football sense.
#include "base/random.h"
#include "database/team_record.h"
#include "game_builder.h"
#include "platform/platform.h"
#include "sim/game_driver.h"
#include "sim/play_by_play.h"
#include "test_support.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// The number in the name is the game slot, written with three digits, so this reads the log of
// slot 12. A file that can't be opened gives an empty string.
std::string Read_Game_File() {
    std::ifstream in(Game_Path("Output\\G-03-012.txt"));
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// This is the 64-bit FNV-1a hash: xor the byte in, then multiply, wrapping at 64 bits. Reading the
// text as unsigned char keeps bytes above 127 from being sign-extended, which would change the sum
// between platforms.
uint64_t Checksum(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

// Relies on the order of the result codes: the good and failed tries must lie together between
// these two.
bool Is_Try(int result) {
    return result >= RESULT_EXTRA_POINT && result <= RESULT_CONVERSION_FAILED;
}

// A scoring entry that is a touchdown (the others: safety, field goals, tries).
bool Is_Touchdown(int result) {
    // Decided by exclusion, so return touchdowns of any kind count. It is meaningful only for
    // entries of the scoring list; an ordinary play would pass as a touchdown.
    return result != RESULT_SAFETY && result != RESULT_FIELD_GOAL && result != RESULT_FIELD_GOAL_MISSED &&
           !Is_Try(result);
}

int Points(int result) {
    switch (result) {
    case RESULT_SAFETY:
    case RESULT_CONVERSION_GOOD:
        return 2;
    case RESULT_FIELD_GOAL:
        return 3;
    case RESULT_EXTRA_POINT:
        return 1;
    case RESULT_FIELD_GOAL_MISSED:
    case RESULT_EXTRA_POINT_MISSED:
    case RESULT_CONVERSION_FAILED:
        return 0;
    // Everything not named above is a touchdown, the same exclusion as in Is_Touchdown; a new
    // scoring result has to be added to both.
    default:
        return 6;
    }
}

} // namespace

TEST(Game, SameGeneratorStateGivesTheSameGame) {
    Start_Game_League();
    // The state is saved after the league is set up and restored at the same point below, so the
    // second game starts from the same generator state however many numbers the setup draws.
    RANDOM_STATE state = Get_Random_State();
    ASSERT_TRUE(Play_Seeded_Game(77));
    // A copy is needed, not a reference, because the second game is played into the same record.
    // The log is read now for the same reason.
    GAME_RECORD first = Test_Game();
    std::string firstLog = Read_Game_File();

    Start_Game_League();
    Set_Random_State(state);
    ASSERT_TRUE(Play_Seeded_Game(77));
    // The comparison is byte by byte, so unused list entries and rows must come out the same as
    // well, not just the score.
    EXPECT_EQ(0, std::memcmp(&first, &Test_Game(), sizeof first));
    EXPECT_EQ(firstLog, Read_Game_File());
}

// Any change to the order or number of random draws changes this game.
TEST(Game, PinnedSeededGame) {
    Start_Game_League();
    ASSERT_TRUE(Play_Seeded_Game(4357));
    const GAME_RECORD& g = Test_Game();
    std::string log = Read_Game_File();
    EXPECT_EQ(37, g.score[VISITOR_SIDE]);
    EXPECT_EQ(24, g.score[HOME_SIDE]);
    // Four quarters of 900 seconds: this game ends without overtime.
    EXPECT_EQ(3600, Elapsed(g));
    // The sum covers the complete text of the log, so a changed wording breaks it even when the
    // score and the draws stay the same.
    EXPECT_EQ(16688490604870186799ull, Checksum(log));
}

TEST(Game, PlayGameRejectsAnInvalidTeam) {
    Start_Game_League();
    Clear_Log();
    Set_Setting(SETTING_CURRENT_GAME, TEST_GAME_SLOT);
    EXPECT_FALSE(Play_Game(TEST_HOME, 5, 0, &Test_Game()));
    EXPECT_NE(std::string::npos, Read_Log().find("Invalid TNUM parameter to Play_Game()"));
    // The rejected game has its home team entered but no time on the clock.
    EXPECT_EQ(0, Elapsed(Test_Game()));
    EXPECT_EQ(TEST_HOME, Test_Game().teams[HOME_SIDE]);
    EXPECT_FALSE(Play_Game(TEST_HOME, TEST_VISITOR, 0, nullptr));
}

TEST(Game, ResultGoesToTheTeamRecords) {
    Start_Game_League();
    ASSERT_TRUE(Play_Seeded_Game(5));
    const GAME_RECORD& g = Test_Game();
    int home = g.score[HOME_SIDE];
    int visitor = g.score[VISITOR_SIDE];
    // The expected values are computed from the score, so the test holds whoever wins with this
    // seed. A tie gives both teams 0 wins and the home team 1 tie.
    EXPECT_EQ(home > visitor ? 1 : 0, Get_Team_Wins(TEST_HOME));
    EXPECT_EQ(home > visitor ? 1 : 0, Get_Team_Home_Wins(TEST_HOME));
    EXPECT_EQ(visitor > home ? 1 : 0, Get_Team_Wins(TEST_VISITOR));
    EXPECT_EQ(home == visitor ? 1 : 0, Get_Team_Ties(TEST_HOME));
    EXPECT_EQ(1, Get_Team_Games_Played(TEST_HOME));
    EXPECT_EQ(1, Get_Team_Games_Played(TEST_VISITOR));
}

TEST(Game, ThousandGamesStayInsideFootballSense) {
    Start_Game_League();
    // Playing changes the team blocks. The saved copies are put back before each game, so game 999
    // starts with the same teams as game 0.
    static TEAM_BLOCK teams[2];
    std::memcpy(&teams[0], &Team_Block(TEST_HOME), sizeof(TEAM_BLOCK));
    std::memcpy(&teams[1], &Team_Block(TEST_VISITOR), sizeof(TEAM_BLOCK));
    // Seeded once, outside the loop: each game carries on with the generator where the last one
    // stopped, which is what makes the games differ.
    Seed_Random(20031);
    Set_Setting(SETTING_CURRENT_GAME, TEST_GAME_SLOT);

    int64_t rushingYards = 0;
    int64_t passingYards = 0;
    int64_t points = 0;
    int overtimeGames = 0;
    int ties = 0;
    for (int game = 0; game < 1000; ++game) {
        std::memcpy(&Team_Block(TEST_HOME), &teams[0], sizeof(TEAM_BLOCK));
        std::memcpy(&Team_Block(TEST_VISITOR), &teams[1], sizeof(TEAM_BLOCK));
        ASSERT_TRUE(Play_Game(TEST_HOME, TEST_VISITOR, 0, &Test_Game()));
        const GAME_RECORD& g = Test_Game();
        SCOPED_TRACE(game);

        int elapsed = Elapsed(g);
        ASSERT_GE(elapsed, GAME_SECONDS);
        ASSERT_LE(elapsed, FIRST_OVERTIME_END);
        if (elapsed > GAME_SECONDS) ++overtimeGames;
        if (g.score[HOME_SIDE] == g.score[VISITOR_SIDE]) {
            ++ties;
            // A game can only end level when the overtime period has run out completely.
            EXPECT_EQ(FIRST_OVERTIME_END, elapsed);
        }
        // Each second on the clock must belong to exactly one side's possession.
        EXPECT_EQ(elapsed, g.teamStats[VISITOR_SIDE][TGS_TIME_OF_POSSESSION] +
                               g.teamStats[HOME_SIDE][TGS_TIME_OF_POSSESSION]);

        for (int side = 0; side < GAME_SIDES; ++side) {
            const int16_t* stats = g.teamStats[side];
            EXPECT_GE(stats[TGS_PASSING_YARDS], 0);
            EXPECT_LE(stats[TGS_COMPLETIONS], stats[TGS_PASS_ATTEMPTS]);
            EXPECT_LE(stats[TGS_THIRD_DOWN_CONVERSIONS], stats[TGS_THIRD_DOWN_ATTEMPTS]);
            EXPECT_LE(stats[TGS_FOURTH_DOWN_CONVERSIONS], stats[TGS_FOURTH_DOWN_ATTEMPTS]);
            EXPECT_GE(g.score[side], 0);
            rushingYards += stats[TGS_RUSHING_YARDS];
            passingYards += stats[TGS_PASSING_YARDS];
            points += g.score[side];
        }

        // Every touchdown is followed by its try, except in overtime; the
        // scoring list accounts for the whole score.
        int n = Scoring_Count(g);
        // The limit is strict: a list with room left cannot have dropped an entry, which the sum
        // of the points below depends on.
        ASSERT_LT(n, MAX_SCORING_PLAYS);
        int scored[GAME_SIDES] = {0, 0};
        for (int i = 0; i < n; ++i) {
            const PLAY_RECORD& entry = g.scoring[i];
            int result = Play_Result(entry);
            int side = Play_Side(entry);
            // A safety is entered under the side that gave it up, so its 2 points go to the other
            // side: an entry for side 0 adds to scored[1].
            scored[result == RESULT_SAFETY ? 1 - side : side] += Points(result);
            if (!Is_Touchdown(result)) continue;
            // A touchdown at exactly the last second of regular time still belongs to regulation
            // and needs its try.
            if (entry.elapsed > GAME_SECONDS) {
                EXPECT_EQ(n - 1, i) << "an overtime touchdown ends the game";
            } else {
                // Stops the test before the next line reads past the last entry.
                ASSERT_LT(i + 1, n);
                EXPECT_TRUE(Is_Try(Play_Result(g.scoring[i + 1])));
            }
        }
        EXPECT_EQ(g.score[VISITOR_SIDE], scored[VISITOR_SIDE]);
        EXPECT_EQ(g.score[HOME_SIDE], scored[HOME_SIDE]);
        // EXPECT failures don't leave the loop, so without this one broken rule could be reported
        // for hundreds of games.
        if (HasFailure()) break;
    }
    EXPECT_GT(rushingYards, 0);
    EXPECT_GT(passingYards, 0);
    // Two average teams score a few touchdowns a game, now and then go to
    // overtime and seldom end tied.
    EXPECT_GT(points, 2000 * 10);
    EXPECT_LT(points, 2000 * 40);
    EXPECT_GT(overtimeGames, 10);
    EXPECT_LT(ties, overtimeGames);
}
