#include "season/schedule_templates.h"
#include "test_support.h"

#include <array>
#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

struct DIVISION {
    int first;
    int size;
};

// What each pattern was made for: its divisions as runs of consecutive
// positions (the first half of them the first conference) and the weeks in
// which its teams have their byes.
struct PATTERN_CASE {
    const char* name;
    const SCHEDULE_TEMPLATE& t;
    std::vector<DIVISION> divisions;
    int conferenceSplit; // first position of the second conference
    int firstByeWeek;
    int lastByeWeek;
    int (*pLookup)(int, int, int);
};

const std::vector<PATTERN_CASE>& Patterns() {
    static const std::vector<PATTERN_CASE> cases = {
        {"2002",
         Schedule_Template_2002(),
         {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 4}, {28, 4}},
         16,
         2,
         9,
         Get_2002_NFL_Schedule_Opponent},
        {"2001",
         Schedule_Template_2001(),
         {{0, 5}, {5, 6}, {11, 5}, {16, 5}, {21, 5}, {26, 5}},
         16,
         0,
         16,
         Get_2001_NFL_Schedule_Opponent},
    };
    return cases;
}

int Division_Of(const PATTERN_CASE& c, int position) {
    for (std::size_t d = 0; d < c.divisions.size(); ++d) {
        if (position >= c.divisions[d].first && position < c.divisions[d].first + c.divisions[d].size)
            return static_cast<int>(d);
    }
    return -1;
}

// Every position plays 16 games, 8 at home, at most once a week; twice
// against each division rival (once at each site), once at most against
// anybody else; and has exactly one week off, in the pattern's bye weeks.
TEST(ScheduleTemplates, EveryPositionPlaysABalancedSeason) {
    for (const PATTERN_CASE& c : Patterns()) {
        SCOPED_TRACE(c.name);
        const int n = c.t.teams;
        std::vector<int> games(n), home(n), idleWeeks(n);
        std::vector<std::vector<int>> meetings(n, std::vector<int>(n)); // [home][visitor]
        for (int w = 0; w < TEMPLATE_WEEKS; ++w) {
            std::set<int> playing;
            for (int g = 0; g < c.t.gameSlots; ++g) {
                int v = c.pLookup(w, g, TEMPLATE_VISITOR);
                int h = c.pLookup(w, g, TEMPLATE_HOME);
                if (h == NO_POSITION) continue;
                ASSERT_NE(v, h);
                EXPECT_TRUE(playing.insert(v).second) << "week " << w << " position " << v;
                EXPECT_TRUE(playing.insert(h).second) << "week " << w << " position " << h;
                ++games[v];
                ++games[h];
                ++home[h];
                ++meetings[h][v];
            }
            for (int p = 0; p < n; ++p) {
                if (playing.count(p)) continue;
                ++idleWeeks[p];
                EXPECT_GE(w, c.firstByeWeek);
                EXPECT_LE(w, c.lastByeWeek);
            }
        }
        for (int p = 0; p < n; ++p) {
            EXPECT_EQ(games[p], 16) << p;
            EXPECT_EQ(home[p], 8) << p;
            EXPECT_EQ(idleWeeks[p], 1) << p;
            for (int q = 0; q < n; ++q) {
                if (p == q) continue;
                if (Division_Of(c, p) == Division_Of(c, q)) {
                    EXPECT_EQ(meetings[p][q], 1) << p << " hosts " << q;
                } else {
                    EXPECT_LE(meetings[p][q] + meetings[q][p], 1) << p << " and " << q;
                }
            }
        }
    }
}

// The empty slots of a week are its last ones, and only the bye weeks have
// any; outside the game slots every lookup is refused.
TEST(ScheduleTemplates, EmptySlotsCloseTheWeek) {
    for (const PATTERN_CASE& c : Patterns()) {
        SCOPED_TRACE(c.name);
        for (int w = 0; w < TEMPLATE_WEEKS; ++w) {
            bool bEmpty = false;
            for (int g = 0; g < c.t.gameSlots; ++g) {
                bool bSlotEmpty = c.pLookup(w, g, TEMPLATE_VISITOR) == NO_POSITION;
                EXPECT_EQ(bSlotEmpty, c.pLookup(w, g, TEMPLATE_HOME) == NO_POSITION);
                EXPECT_FALSE(bEmpty && !bSlotEmpty) << "week " << w << " slot " << g;
                bEmpty = bEmpty || bSlotEmpty;
            }
            if (w < c.firstByeWeek || w > c.lastByeWeek) {
                EXPECT_FALSE(bEmpty) << w;
            }
        }
    }
    Clear_Log();
    EXPECT_EQ(Get_2002_NFL_Schedule_Opponent(17, 0, 0), NO_POSITION);
    EXPECT_EQ(Get_2001_NFL_Schedule_Opponent(0, 15, 0), NO_POSITION);
    EXPECT_EQ(Get_2002_NFL_Schedule_Opponent(0, 0, 2), NO_POSITION);
    EXPECT_NE(Read_Log().find("Invalid argument in Get_2001_NFL_Schedule_Opponent(0,15,0)"),
              std::string::npos);
}

// The first-season tables give every team its own position, and the
// shuffled blocks are whole divisions of the same size within one conference.
TEST(ScheduleTemplates, LayoutTablesFitThePattern) {
    for (const PATTERN_CASE& c : Patterns()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.t.divisions, static_cast<int>(c.divisions.size()));
        for (int d = 0; d < c.t.divisions; ++d) EXPECT_EQ(c.t.divisionSizes[d], c.divisions[d].size) << d;
        std::set<int> positions(c.t.firstSeasonPositions, c.t.firstSeasonPositions + c.t.teams);
        EXPECT_EQ(static_cast<int>(positions.size()), c.t.teams);
        EXPECT_EQ(*positions.begin(), 0);
        EXPECT_EQ(*positions.rbegin(), c.t.teams - 1);
        for (int conference = 0; conference < TEMPLATE_CONFERENCES; ++conference) {
            for (int i = 0; i < c.t.blockChoices; ++i) {
                int start = c.t.blockStarts[conference][i];
                int d = Division_Of(c, start);
                ASSERT_GE(d, 0);
                EXPECT_EQ(c.divisions[d].first, start);
                EXPECT_EQ(c.divisions[d].size, c.t.blockSize);
                EXPECT_EQ(start >= c.conferenceSplit, conference == 1) << start;
            }
        }
    }
    EXPECT_EQ(Schedule_Template_For_Teams(32), &Schedule_Template_2002());
    EXPECT_EQ(Schedule_Template_For_Teams(31), &Schedule_Template_2001());
    EXPECT_EQ(Schedule_Template_For_Teams(30), nullptr);
}

} // namespace
