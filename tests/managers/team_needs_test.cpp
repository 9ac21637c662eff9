#include "valuation_fixture.h"

namespace {

using TeamNeedsTest = ValuationTest;

int32_t Need(const TEAM_NEEDS& needs, int position, int category) {
    return needs.need[Need_Index(position, category)];
}

TEST_F(TeamNeedsTest, TeamsAlikeHaveTheMeanNeedEverywhere) {
    TEAM_NEEDS needs;
    Get_Team_Needs(2, needs);
    for (int p = 0; p < NUM_POSITIONS; ++p) {
        for (int c = 0; c < PLAYER_CATEGORIES; ++c) EXPECT_EQ(Need(needs, p, c), p >= POS_K ? 825 : 1100);
    }
}

// Punters (worth 1050 or 550): team 0 starts the good one with a backup,
// team 1 two average ones, team 2 a good one alone, team 3 none.
TEST_F(TeamNeedsTest, StarterAndBackupNeedsAgainstTheLeague) {
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400);
    Add_Punter(1, 0, 50, 400);
    Add_Punter(1, 1, 50, 400);
    Add_Punter(2, 0, 50, 450);
    // Raw starter needs 895, 1083, 1200 (no reserve), 1200 (nobody); raw
    // backup needs -133, -133, 1700, 1700.
    struct Case {
        int nTeam;
        int32_t starter, backup;
    } cases[] = {{0, 757, 450}, {1, 821, 450}, {2, 861, 1339}, {3, 861, 1339}};
    for (const Case& c : cases) {
        TEAM_NEEDS needs;
        Get_Team_Needs(c.nTeam, needs);
        EXPECT_EQ(Need(needs, POS_P, NEED_STARTER), c.starter) << c.nTeam;
        EXPECT_EQ(Need(needs, POS_P, NEED_BACKUP), c.backup) << c.nTeam;
        EXPECT_EQ(Need(needs, POS_QB, NEED_STARTER), 1100);
    }
}

// An installed line-up lookup decides who starts: team 0 starting its worse
// punter has the starter need of team 1 with its two average ones.
TEST_F(TeamNeedsTest, StarterNeedFollowsTheInstalledLineUp) {
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400);
    Add_Punter(1, 0, 50, 400);
    Add_Punter(1, 1, 50, 400);
    Set_Depth_Player_Function([](int nTeam, int position, int depth) {
        if (nTeam == 0 && position == POS_P && depth < 2) return 1 - depth;
        int seen = 0;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (Player_Exists(nTeam, s) && Get_Vital_Stat(nTeam, s, VS_POSITION) == position &&
                seen++ == depth)
                return s;
        }
        return static_cast<int>(NO_PLAYER);
    });
    TEAM_NEEDS first, second;
    Get_Team_Needs(0, first);
    Get_Team_Needs(1, second);
    EXPECT_EQ(Need(first, POS_P, NEED_STARTER), Need(second, POS_P, NEED_STARTER));
    EXPECT_EQ(Need(first, POS_P, NEED_BACKUP), Need(second, POS_P, NEED_BACKUP));
}

TEST_F(TeamNeedsTest, WinningTeamsNeedStartersAndLosingTeamsYouth) {
    // Every team starts a punter worth 1050 with one worth 550 behind him;
    // team 3 has lost 6 and won 2 (record factor 200).
    for (int t = 0; t < TEAMS; ++t) {
        Add_Punter(t, 0, 50, 450);
        Add_Punter(t, 1, 50, 400);
    }
    Set_Team_Record_Stat(3, SR_WINS, 2);
    Set_Team_Record_Stat(3, SR_LOSSES, 6);
    TEAM_NEEDS loser, other;
    Get_Team_Needs(3, loser);
    Get_Team_Needs(0, other);
    // Raw starter need 895 x 0.8 = 716 against 895.
    EXPECT_EQ(Need(loser, POS_P, NEED_STARTER), 766);
    EXPECT_EQ(Need(other, POS_P, NEED_STARTER), 845);
    // Raw youth need 394 x 1.2 = 473 against 394; without quarterbacks 2400 against 2000.
    EXPECT_EQ(Need(loser, POS_P, NEED_YOUNG), 878);
    EXPECT_EQ(Need(other, POS_P, NEED_YOUNG), 807);
    EXPECT_EQ(Need(loser, POS_QB, NEED_YOUNG), 1171);
    EXPECT_EQ(Need(other, POS_QB, NEED_YOUNG), 1076);
    // A missing starter or reserve is a raw need of 1200 whatever the record.
    EXPECT_EQ(Need(loser, POS_QB, NEED_STARTER), 1100);
    EXPECT_EQ(Need(loser, POS_QB, NEED_BACKUP), 1100);
}

TEST_F(TeamNeedsTest, YouthNeedCountsYoungPlayersAndFadesThemFrom26) {
    // Team 0's only player is a punter worth 1050 at his peak: he counts
    // (1050 + 1050) / 2 + 500 = 1550 at 22, 3/9 of it at 28, nothing at 31.
    // Every other team's raw youth need is 2000.
    struct Case {
        int32_t age, need;
    } cases[] = {{22, 450}, {28, 714}, {31, 825}};
    for (const Case& c : cases) {
        Add_Punter(0, 0, 50, 450, c.age);
        TEAM_NEEDS needs;
        Get_Team_Needs(0, needs);
        EXPECT_EQ(Need(needs, POS_P, NEED_YOUNG), c.need) << c.age;
    }
}

TEST_F(TeamNeedsTest, ALeagueTotalThatIsNotPositiveGivesTheLowestNeed) {
    // Every team carries a valuable backup punter: all raw backup needs are
    // negative. The team with the biggest surplus must not read as the
    // neediest.
    for (int t = 0; t < TEAMS; ++t) {
        Add_Punter(t, 0, 50, 450);
        Add_Punter(t, 1, 50, t == 0 ? 450 : 400);
    }
    for (int t = 0; t < TEAMS; ++t) {
        TEAM_NEEDS needs;
        Get_Team_Needs(t, needs);
        EXPECT_EQ(Need(needs, POS_P, NEED_BACKUP), 450) << t;
    }
}

// One pass over the league gives every team the needs it gets on its own.
TEST_F(TeamNeedsTest, LeagueNeedsAreEachTeamsNeeds) {
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400, 23);
    Add_Punter(1, 0, 60, 420, 33);
    Add_Player(2, 0, POS_QB).season[PREDICTED][2] = 300;
    Set_Team_Record_Stat(1, SR_WINS, 5);
    TEAM_NEEDS league[LEAGUE_TEAMS];
    Get_League_Needs(league);
    for (int t = 0; t < TEAMS; ++t) {
        TEAM_NEEDS needs;
        Get_Team_Needs(t, needs);
        for (int i = 0; i < TEAM_NEEDS_SIZE; ++i)
            EXPECT_EQ(league[t].need[i], needs.need[i]) << t << " " << i;
    }
}

// An open cache keeps a team's part of the needs until the team is
// forgotten; the league's totals follow every forgotten team.
TEST_F(TeamNeedsTest, CachedNeedsHoldUntilTheTeamIsForgotten) {
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400);
    TEAM_NEEDS before, kept, after, fresh;
    {
        Team_Needs_Cache cache;
        Get_Team_Needs(1, before);
        Add_Punter(0, 1, 50, 450); // a better backup for team 0
        Get_Team_Needs(1, kept);
        Forget_Team_Needs(0);
        Get_Team_Needs(1, after);
    }
    Get_Team_Needs(1, fresh);
    EXPECT_EQ(Need(kept, POS_P, NEED_BACKUP), Need(before, POS_P, NEED_BACKUP));
    EXPECT_NE(Need(after, POS_P, NEED_BACKUP), Need(before, POS_P, NEED_BACKUP));
    for (int i = 0; i < TEAM_NEEDS_SIZE; ++i) EXPECT_EQ(after.need[i], fresh.need[i]) << i;
}

TEST_F(TeamNeedsTest, InvalidTeamGetsTheMeanAndIsLogged) {
    TEAM_NEEDS needs;
    Get_Team_Needs(4, needs);
    EXPECT_EQ(Need(needs, POS_QB, NEED_STARTER), 1100);
    EXPECT_EQ(Need(needs, POS_K, NEED_YOUNG), 825);
    EXPECT_TRUE(Log_Contains("Invalid team in Get_Team_Needs(4)"));
}

} // namespace
