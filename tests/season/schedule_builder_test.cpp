#include "base/random.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "season/schedule_builder.h"
#include "season/schedule_templates.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The division a pattern position belongs to: divisions of four in the 2002
// pattern; in the 2001 one 5, 6 and 5 positions, then three of five.
int Pattern_Division(int nTeams, int position) {
    if (nTeams == 32) return position / 4;
    if (position < 16) return position < 5 ? 0 : (position < 11 ? 1 : 2);
    return 4 + (position - 16) / 5;
}

class ScheduleBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Set_League_Value(LV_BASE_YEAR, 2003);
        Seed_Random(4357);
    }

    // n teams; with a fixed pattern each team goes into the division of its
    // first-season position, otherwise teams fill divisions 0..7 in turn.
    static void Make_League(int n) {
        const SCHEDULE_TEMPLATE* pTemplate = Schedule_Template_For_Teams(n);
        for (int t = 0; t < n; ++t) {
            int division =
                pTemplate ? Pattern_Division(n, pTemplate->firstSeasonPositions[t]) : t % NUM_DIVISIONS;
            Make_Team(t, "City", "Team", division);
        }
    }

    static std::vector<int32_t> Opponent_Words() {
        std::vector<int32_t> words;
        for (int t = 0; t < Count_Teams(); ++t) {
            for (int w = 0; w < SCHEDULE_WEEKS; ++w)
                words.push_back(Get_Schedule_Value(t, w, SCHED_OPPONENT));
        }
        return words;
    }

    static int Games_In_Week(int w) {
        int games = 0;
        for (int t = 0; t < Count_Teams(); ++t) games += Get_Game_Site(t, w) == SITE_HOME;
        return games;
    }

    // Both teams of a game see it, one at home and one on the road, with the
    // same kickoff code; nobody plays himself.
    static void Expect_Consistent_Entries() {
        for (int t = 0; t < Count_Teams(); ++t) {
            for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
                if (!Has_Game(t, w)) continue;
                int o = Get_Opponent(t, w);
                ASSERT_NE(o, NO_TEAM);
                EXPECT_NE(o, t);
                EXPECT_EQ(Get_Opponent(o, w), t);
                EXPECT_EQ(Get_Game_Site(o, w), Get_Game_Site(t, w) == SITE_HOME ? SITE_ROAD : SITE_HOME);
                int32_t code = Get_Schedule_Value(t, w, SCHED_KICKOFF);
                EXPECT_TRUE(code == 100 || code == 400 || code == 830) << code;
                EXPECT_EQ(Get_Schedule_Value(o, w, SCHED_KICKOFF), code);
            }
        }
    }

    // 16 games, 8 at home, in weeks 0..16, two of them against each rival.
    static void Expect_Pattern_Season() {
        Expect_Consistent_Entries();
        for (int t = 0; t < Count_Teams(); ++t) {
            int games = 0, home = 0, rivalGames = 0;
            for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
                if (!Has_Game(t, w)) continue;
                EXPECT_LT(w, TEMPLATE_WEEKS);
                ++games;
                home += Get_Game_Site(t, w) == SITE_HOME;
                rivalGames += Get_Team_Division(Get_Opponent(t, w)) == Get_Team_Division(t);
            }
            EXPECT_EQ(games, 16) << t;
            EXPECT_EQ(home, 8) << t;
            EXPECT_EQ(rivalGames, 2 * (Count_Teams_In_Division(Get_Team_Division(t)) - 1)) << t;
        }
        EXPECT_EQ(Get_Phase_Week(0), 17);
        EXPECT_EQ(Get_Phase_Week(5), 22);
    }
};

// The fixed patterns in the first season and, laid out by the standings, in
// the next; the division shuffle makes the next season's schedule differ.
TEST_F(ScheduleBuilderTest, PatternLeaguesGetABalancedSeasonEveryYear) {
    for (int n : {32, 31}) {
        SCOPED_TRACE(n);
        Start_Test_League();
        Make_League(n);
        Fill_NFL_Schedule();
        Expect_Pattern_Season();
        if (n == 32) {
            for (int w = 0; w < TEMPLATE_WEEKS; ++w)
                EXPECT_EQ(Games_In_Week(w), w >= 2 && w <= 9 ? 14 : 16) << w;
        }
        std::vector<int32_t> first = Opponent_Words();

        Set_Setting(SETTING_SEASON_INDEX, 1);
        Compute_Standings();
        Fill_NFL_Schedule();
        Expect_Pattern_Season();
        EXPECT_NE(Opponent_Words(), first);
        EXPECT_EQ(Read_Log(), "");
    }
}

// A league whose divisions the first-season table would split (its teams
// numbered otherwise than the table's) is laid out by division instead, so
// that division rivals meet twice in the first season too.
TEST_F(ScheduleBuilderTest, FirstSeasonKeepsTheLeaguesOwnDivisionsTogether) {
    for (int n : {32, 31}) {
        SCOPED_TRACE(n);
        Start_Test_League();
        for (int t = 0; t < n; ++t) Make_Team(t, "City", "Team", Pattern_Division(n, t));
        Fill_NFL_Schedule();
        Expect_Pattern_Season();
    }
}

// Standings that do not place every team (the league was edited since) lay
// the teams out as in the first season, so the same draws give the same
// schedule.
TEST_F(ScheduleBuilderTest, StandingsMissingATeamFallBackToTheFirstSeasonLayout) {
    Make_League(32);
    Seed_Random(99);
    Fill_NFL_Schedule();
    std::vector<int32_t> first = Opponent_Words();

    Set_Setting(SETTING_SEASON_INDEX, 1);
    Compute_Standings();
    Universe().standings[0][0] = NO_TEAM;
    Seed_Random(99);
    Fill_NFL_Schedule();
    EXPECT_EQ(Opponent_Words(), first);
    Expect_Pattern_Season();
}

// In 2002 the weeks 0, 7 and 14 are evening weeks; weeks with r = 1..5 have
// day games only.
TEST_F(ScheduleBuilderTest, KickoffCodesFollowTheCalendar) {
    Set_League_Value(LV_BASE_YEAR, 2002);
    Make_League(32);
    Fill_NFL_Schedule();
    for (int w = 0; w < TEMPLATE_WEEKS; ++w) {
        int evening = 0, games = 0;
        for (int t = 0; t < 32; ++t) {
            if (Get_Game_Site(t, w) != SITE_HOME) continue;
            ++games;
            evening += Get_Schedule_Value(t, w, SCHED_KICKOFF) == 830;
        }
        int r = w % 7;
        if (r == 0) {
            EXPECT_EQ(evening, games) << w;
        } else if (r <= 5) {
            EXPECT_EQ(evening, 0) << w;
        }
    }
}

// An even league of another size plays every week but the open week 6;
// games per season is brought into 8..16 (even) first.
TEST_F(ScheduleBuilderTest, RandomEvenLeagueHasAnOpenWeek) {
    struct CASE {
        int32_t gamesSetting;
        int lastWeek;
    };
    for (CASE c : {CASE{16, 16}, CASE{99, 16}, CASE{9, 8}, CASE{-3, 8}}) {
        SCOPED_TRACE(c.gamesSetting);
        Start_Test_League();
        Make_League(30);
        Set_League_Value(LV_GAMES_PER_SEASON, c.gamesSetting);
        Fill_NFL_Schedule();
        Expect_Consistent_Entries();
        for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
            bool bPlayed = w <= c.lastWeek && w != 6;
            EXPECT_EQ(Games_In_Week(w), bPlayed ? 15 : 0) << w;
        }
        EXPECT_EQ(Get_Phase_Week(0), c.lastWeek + 1);
    }
}

// An odd league: 29 teams over 17 weeks have byes in weeks 3..12, three a
// week and two in the last; in every week one more team sits out unpaired.
TEST_F(ScheduleBuilderTest, RandomOddLeagueGivesByesInMidSeason) {
    Make_League(29);
    Fill_NFL_Schedule();
    Expect_Consistent_Entries();
    for (int w = 0; w < SCHEDULE_WEEKS; ++w) {
        int expected = w >= 17 ? 0 : (w >= 3 && w <= 12 ? 13 : 14);
        EXPECT_EQ(Games_In_Week(w), expected) << w;
    }
    EXPECT_EQ(Get_Phase_Week(0), 17);
}

// Without any game the regular season is empty: the playoffs would start at
// week 0 (Get_Regular_Season_Weeks still gives 2).
TEST_F(ScheduleBuilderTest, PhaseWeeksFollowTheLastScheduledWeek) {
    Make_League(4);
    Set_Season_Phases();
    EXPECT_EQ(Get_Phase_Week(0), 0);
    Schedule_Game(0, 1, 11);
    Set_Season_Phases();
    for (int i = 0; i < PHASE_WEEKS; ++i) EXPECT_EQ(Get_Phase_Week(i), 12 + i);
}

} // namespace
