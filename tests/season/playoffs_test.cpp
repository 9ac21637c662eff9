#include "database/league_structure.h"
#include "database/team_record.h"
#include "season/playoffs.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

constexpr int FIRST_PLAYOFF_WEEK = 17;

class PlayoffsTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Test_League(); }

    static void Make_Record_Team(int nTeam, int division, int wins, int losses) {
        Make_Team(nTeam, "City", "Team", division);
        Set_Team_Record_Stat(nTeam, SR_WINS, wins);
        Set_Team_Record_Stat(nTeam, SR_LOSSES, losses);
    }

    // Two conferences of four divisions of three teams; in each the division
    // winners finish 13-3, 12-4, 10-6 and 8-8 (seeds 1 to 4 in that order:
    // teams 6, 0, 3 and 9 of the first conference) and the best others 11-5
    // and 9-7 (the wild cards, teams 1 and 4).
    static void Make_Full_League() {
        static const int RECORDS[12][2] = {{12, 4}, {11, 5}, {3, 13}, {10, 6}, {9, 7}, {2, 14},
                                           {13, 3}, {6, 10}, {5, 11}, {8, 8},  {7, 9}, {4, 12}};
        for (int c = 0; c < 2; ++c) {
            for (int i = 0; i < 12; ++i)
                Make_Record_Team(12 * c + i, 4 * c + i / 3, RECORDS[i][0], RECORDS[i][1]);
        }
        Compute_Standings();
    }

    static void Start_Round(int round) {
        Set_Week(FIRST_PLAYOFF_WEEK + round);
        Schedule_Playoff_Round();
    }

    // The home team's game of the week against the visitor.
    static void Expect_Game(int nHome, int nVisitor) {
        int32_t week = Get_Week();
        EXPECT_EQ(Get_Game_Site(nHome, week), SITE_HOME) << nHome << " hosts " << nVisitor;
        EXPECT_EQ(Get_Opponent(nHome, week), nVisitor);
    }

    static int Games_Of_Week() {
        int games = 0;
        for (int t = 0; t < LEAGUE_TEAMS; ++t) games += Get_Game_Site(t, Get_Week()) == SITE_HOME;
        return games;
    }
};

// Four divisions: the two best division winners have byes, the other two
// meet the wild cards, and the winner of the 4-5 game visits seed 1.
TEST_F(PlayoffsTest, FourDivisionsGiveSixSeeds) {
    Make_Full_League();
    Seed_Playoffs();
    const int EXPECTED[2][SEEDS_PER_CONFERENCE] = {{6, 0, 3, 9, 1, 4}, {18, 12, 15, 21, 13, 16}};
    for (int c = 0; c < 2; ++c) {
        for (int s = 0; s < SEEDS_PER_CONFERENCE; ++s)
            EXPECT_EQ(Get_Playoff_Team(SEED_SLOTS[c][s]), EXPECTED[c][s])
                << "conference " << c << " seed " << s;
    }

    Start_Round(0);
    EXPECT_EQ(Games_Of_Week(), 4);
    Expect_Game(1, 9); // the wild card's better record makes it the host
    Expect_Game(3, 4);
    Record_Playoff_Result(9, 1, 20, 17);
    Record_Playoff_Result(4, 3, 10, 24);
    EXPECT_EQ(Get_Playoff_Team(16), 9);
    EXPECT_EQ(Get_Playoff_Score(1), 20);
    EXPECT_EQ(Get_Playoff_Score(0), 17);
    EXPECT_EQ(Get_Playoff_Team(18), 3);

    Start_Round(1);
    Expect_Game(6, 9);
    Expect_Game(0, 3);
}

// Equal league keys: the team in the lower-numbered slot of the pair hosts.
TEST_F(PlayoffsTest, EqualStandingHostsTheFirstSlot) {
    Make_Full_League();
    Seed_Playoffs();
    Set_Team_Record_Stat(1, SR_WINS, 8);
    Set_Team_Record_Stat(1, SR_LOSSES, 8); // as team 9 in slot 1
    Start_Round(0);
    Expect_Game(1, 9);
    Set_Playoff_Team(0, 9);
    Set_Playoff_Team(1, 1);
    Clear_Scheduled_Games(1, 0, SCHEDULE_WEEKS);
    Clear_Scheduled_Games(9, 0, SCHEDULE_WEEKS);
    Schedule_Playoff_Round();
    Expect_Game(9, 1);
}

// A game between teams that do not share a bracket pair leaves the bracket alone.
TEST_F(PlayoffsTest, ResultsOutsideAPairAreIgnored) {
    Make_Full_League();
    Seed_Playoffs();
    Record_Playoff_Result(9, 3, 30, 0); // slots 1 and 5
    Record_Playoff_Result(2, 1, 30, 0); // team 2 is not in the bracket
    for (int slot : {16, 18, 20, 22, 24, 25, 26, 27, 28, 29, 30})
        EXPECT_EQ(Get_Playoff_Team(slot), NO_TEAM) << slot;
    EXPECT_EQ(Get_Playoff_Score(1), 0);
}

// Two divisions send their winners to the conference round, one division
// its winner to the championship game.
TEST_F(PlayoffsTest, SmallConferencesSkipTheEarlyRounds) {
    Make_Record_Team(0, 0, 10, 6);
    Make_Record_Team(1, 0, 6, 10);
    Make_Record_Team(2, 1, 9, 7);
    Make_Record_Team(3, 4, 4, 12);
    Make_Record_Team(4, 4, 12, 4);
    Compute_Standings();
    Seed_Playoffs();
    EXPECT_EQ(Get_Playoff_Team(24), 0);
    EXPECT_EQ(Get_Playoff_Team(25), 2);
    EXPECT_EQ(Get_Playoff_Team(29), 4);
    for (int round = 0; round < 2; ++round) {
        Start_Round(round);
        EXPECT_EQ(Games_Of_Week(), 0);
    }
    Start_Round(2);
    EXPECT_EQ(Games_Of_Week(), 1);
    Expect_Game(0, 2);
    Record_Playoff_Result(2, 0, 21, 14);
    Start_Round(3);
    Expect_Game(4, 2);
    Record_Playoff_Result(2, 4, 3, 0);
    EXPECT_EQ(Get_League_Champion(), 2);
    EXPECT_TRUE(Is_Season_Over());
}

// A conference of three one-team divisions has three seeds; the empty slots'
// partners move on with byes, and the league of one conference crowns the
// winner of its conference as league champion.
TEST_F(PlayoffsTest, EmptyPartnerSlotsGiveByes) {
    Make_Record_Team(0, 0, 12, 4);
    Make_Record_Team(1, 1, 10, 6);
    Make_Record_Team(2, 2, 8, 8);
    Compute_Standings();
    Seed_Playoffs();
    Start_Round(0);
    EXPECT_EQ(Games_Of_Week(), 0);
    EXPECT_EQ(Get_Playoff_Team(18), 2); // seed 3 past the empty seed 6
    Start_Round(1);
    EXPECT_EQ(Get_Playoff_Team(24), 0); // seed 1 past the empty 4-5 winner
    Expect_Game(1, 2);
    Record_Playoff_Result(2, 1, 17, 10);
    Start_Round(2);
    Expect_Game(0, 2);
    Record_Playoff_Result(2, 0, 7, 6);
    EXPECT_EQ(Get_Playoff_Team(CONFERENCE_CHAMPION_SLOT), 2);
    EXPECT_EQ(Get_League_Champion(), 2);
    EXPECT_TRUE(Is_Season_Over());
    Start_Round(3);
    EXPECT_EQ(Get_Playoff_Team(CHAMPION_SLOT), 2);
    EXPECT_EQ(Games_Of_Week(), 0);
}

// The projected bracket of the regular season may already hold a champion
// (a conference of one division); the season is over only in the playoffs.
TEST_F(PlayoffsTest, SeasonIsOverOnlyInThePlayoffs) {
    Make_Record_Team(0, 0, 5, 0);
    Make_Record_Team(1, 0, 0, 5);
    Compute_Standings();
    Seed_Playoffs();
    ASSERT_EQ(Get_League_Champion(), 0);
    for (int32_t week : {0, 5, FIRST_PLAYOFF_WEEK - 1}) {
        Set_Week(week);
        EXPECT_FALSE(Is_Season_Over()) << week;
    }
    Set_Week(FIRST_PLAYOFF_WEEK);
    EXPECT_TRUE(Is_Season_Over());
    Clear_Playoff_Bracket();
    EXPECT_FALSE(Is_Season_Over());
    EXPECT_EQ(Get_League_Champion(), NO_TEAM);
}

// The human team with the best finish: a title beats a division win; a
// human team without either has none.
TEST_F(PlayoffsTest, BestHumanFinish) {
    Make_Full_League();
    Seed_Playoffs();
    EXPECT_EQ(Best_Human_Finish(), NO_TEAM);
    Set_Team_Stat(2, TEAM_CONTROL, CONTROL_HUMAN); // third in its division
    EXPECT_EQ(Best_Human_Finish(), NO_TEAM);
    Set_Team_Stat(3, TEAM_CONTROL, CONTROL_HUMAN); // a division winner
    EXPECT_EQ(Best_Human_Finish(), 3);
    Set_Team_Stat(13, TEAM_CONTROL, CONTROL_HUMAN); // a wild card that wins the title
    Set_Playoff_Team(28, 3);
    Set_Playoff_Team(29, 13);
    Set_Playoff_Team(CHAMPION_SLOT, 13);
    EXPECT_EQ(Best_Human_Finish(), 13);
}

} // namespace
