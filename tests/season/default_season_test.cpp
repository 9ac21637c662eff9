#include "base/random.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "default_league.h"
#include "finance/finance.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/season_figures.h"
#include "sim/play_by_play.h"
#include "test_support.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int32_t FIRST_PLAYOFF_WEEK = 17;

// The bracket slots of a conference's seeds hold its division winners in
// order of their league keys, then the two best of its other teams.
void Expect_Seeds_Follow_The_Standings(int conference) {
    std::set<int> winners;
    for (int d = conference * DIVISIONS_PER_LEAGUE; d < (conference + 1) * DIVISIONS_PER_LEAGUE; ++d)
        winners.insert(Get_Standing_Entry(d, 0));
    std::vector<int> seeds;
    for (int slot : SEED_SLOTS[conference]) seeds.push_back(Get_Playoff_Team(slot));
    for (int s = 0; s < SEEDS_PER_CONFERENCE; ++s) {
        ASSERT_NE(seeds[s], NO_TEAM) << s;
        EXPECT_EQ(winners.count(seeds[s]) == 1, s < 4) << "seed " << s + 1;
        if (s != 0 && s != 4) {
            EXPECT_GE(League_Key(seeds[s - 1]), League_Key(seeds[s])) << "seed " << s + 1;
        }
    }
    for (int t = 0; t < LEAGUE_TEAMS; ++t) {
        if (!Valid_Team(t) || Get_Team_League(t) != conference || winners.count(t) ||
            Get_Playoff_Slot(t) >= 0)
            continue;
        EXPECT_GE(League_Key(seeds[5]), League_Key(t)) << t;
    }
}

// Every bracket pair whose two teams are known was played, its scores are
// those of the game and its winner holds the next round's slot.
void Expect_Bracket_Follows_The_Games() {
    std::vector<PLAYOFF_GAME> games = Played_Playoff_Games();
    for (int first = 0; first < CHAMPION_SLOT; first += 2) {
        int a = Get_Playoff_Team(first);
        int b = Get_Playoff_Team(first + 1);
        if (a == NO_TEAM || b == NO_TEAM) continue;
        const PLAYOFF_GAME* pGame = nullptr;
        for (const PLAYOFF_GAME& g : games) {
            if ((g.home == a && g.visitor == b) || (g.home == b && g.visitor == a)) pGame = &g;
        }
        ASSERT_NE(pGame, nullptr) << "slots " << first << " and " << first + 1;
        int32_t scoreA = pGame->home == a ? pGame->homeScore : pGame->visitorScore;
        int32_t scoreB = pGame->home == b ? pGame->homeScore : pGame->visitorScore;
        ASSERT_NE(scoreA, scoreB);
        EXPECT_EQ(Get_Playoff_Score(first), scoreA);
        EXPECT_EQ(Get_Playoff_Score(first + 1), scoreB);
        EXPECT_EQ(Get_Playoff_Team(Next_Round_Slot(first)), scoreA > scoreB ? a : b);
    }
}

// A season of the default league, as two Play commands from week 0: the
// regular season, then the playoffs through the championship.
TEST(DefaultLeagueSeason, PlaysThroughTheChampionship) {
    Clear_Log();
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Season();
    Seed_Random(2024);
    for (int t = 0; t < Count_Teams(); ++t) {
        int rivalGames = 0;
        for (int w = 0; w < SCHEDULE_WEEKS; ++w)
            rivalGames += Has_Game(t, w) && Get_Team_Division(Get_Opponent(t, w)) == Get_Team_Division(t);
        EXPECT_EQ(rivalGames, 6) << t;
    }

    Play_Weeks(22);
    ASSERT_EQ(Get_Week(), FIRST_PLAYOFF_WEEK);
    int32_t wins = 0, losses = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        EXPECT_EQ(Get_Team_Games_Played(t), 16) << t;
        EXPECT_EQ(Get_Team_Home_Wins(t) + Get_Team_Home_Losses(t) + Get_Team_Home_Ties(t), 8) << t;
        wins += Get_Team_Wins(t);
        losses += Get_Team_Losses(t);
    }
    EXPECT_EQ(wins, losses);
    for (int c = 0; c < NUM_LEAGUES; ++c) Expect_Seeds_Follow_The_Standings(c);
    EXPECT_FALSE(Is_Season_Over());

    Play_Weeks(22);
    EXPECT_TRUE(Is_Season_Over());
    EXPECT_EQ(Get_Week(), Get_Phase_Week(5) + 1);
    std::vector<PLAYOFF_GAME> games = Played_Playoff_Games();
    ASSERT_EQ(games.size(), 11u);
    Expect_Bracket_Follows_The_Games();
    const PLAYOFF_GAME& final = games.back();
    EXPECT_EQ(final.week, FIRST_PLAYOFF_WEEK + 3);
    int champion = final.homeScore > final.visitorScore ? final.home : final.visitor;
    EXPECT_EQ(Get_League_Champion(), champion);
    EXPECT_EQ(Season_Result_Code(champion), 8);
    // Nothing the schedule, the games or the bracket asked for was refused
    // (the computer managers report on their own rosters in the same log).
    std::string log = Read_Log();
    EXPECT_EQ(log.find("Invalid"), std::string::npos) << log;
    EXPECT_EQ(log.find("not found"), std::string::npos) << log;
    // A computer team short at a position always finds or creates a player.
    EXPECT_EQ(log.find("Unable to fill"), std::string::npos) << log;
    // The stop-gap veterans' college seasons stay within the largest move.
    EXPECT_EQ(log.find("Modifier too large"), std::string::npos) << log;
    Set_Play_By_Play_Enabled(true);
    End_Default_League_Season();
}

// What the settlements of a season reported for one team.
struct SETTLED_BOOKS {
    int games = 0;
    int64_t profit = 0;
    int64_t cashChange = 0;
};
std::array<SETTLED_BOOKS, LEAGUE_TEAMS> g_Settled;

void Record_Settlement(const SETTLEMENT_SIDE& visitor, const SETTLEMENT_SIDE& home) {
    for (const SETTLEMENT_SIDE& side : {visitor, home}) {
        SETTLED_BOOKS& books = g_Settled.at(static_cast<std::size_t>(side.nTeam));
        ++books.games;
        books.profit += side.profit;
        books.cashChange += side.cashChange;
    }
}

// The figures a season's settlements must account for.
struct TEAM_BOOKS {
    int32_t cash;
    int32_t games;
    // Revenue less operating costs: the profit before tax of the year's games.
    int64_t gameProfit;
};
TEAM_BOOKS Read_Books(int nTeam) {
    return {Get_Team_Financial_Stat(nTeam, FS_CASH), Get_Team_Financial_Stat(nTeam, FS_GAMES_YEAR),
            static_cast<int64_t>(Get_Team_Financial_Stat(nTeam, FS_REVENUE_YEAR)) -
                Get_Team_Financial_Stat(nTeam, FS_OPERATING_COSTS_YEAR)};
}

// Without the computer managers, whose trades and signings move cash as
// well, a whole season (playoffs included) moves each team's cash by exactly
// the sum of its settlements, and the games' profits are the year's revenue
// less its operating costs.
TEST(DefaultLeagueSeason, CashMovesByTheSumOfTheSettlements) {
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Season(false);
    Seed_Random(1995);
    g_Settled = {};
    std::array<TEAM_BOOKS, LEAGUE_TEAMS> before{};
    for (int t = 0; t < Count_Teams(); ++t) before[static_cast<std::size_t>(t)] = Read_Books(t);
    Set_Settlement_Observer(Record_Settlement);
    Play_Weeks(22);
    Play_Weeks(22);
    Set_Settlement_Observer(nullptr);
    EXPECT_TRUE(Is_Season_Over());

    int games = 0;
    for (int t = 0; t < Count_Teams(); ++t) {
        SCOPED_TRACE(t);
        const TEAM_BOOKS& start = before[static_cast<std::size_t>(t)];
        TEAM_BOOKS end = Read_Books(t);
        const SETTLED_BOOKS& settled = g_Settled[static_cast<std::size_t>(t)];
        EXPECT_GE(settled.games, 16);
        EXPECT_EQ(end.games - start.games, settled.games);
        EXPECT_EQ(static_cast<int64_t>(end.cash) - start.cash, settled.cashChange);
        EXPECT_EQ(end.gameProfit - start.gameProfit, settled.profit);
        games += settled.games;
    }
    EXPECT_EQ(games, 2 * Compute_Season_Figures().games);
    Set_Play_By_Play_Enabled(true);
    End_Default_League_Season();
}

} // namespace
