/*
 * Checks the text lines of the depth chart and the team needs report against a small league of
 * punters. Each test fills the fixture's teams, asks for the lines of team 0 and compares mostly
 * line beginnings, so a change further right in a row goes unnoticed. Row layout counts: the
 * spaces in the expected strings are part of the test.
 */
#include "managers/manager_reports.h"
#include "valuation_fixture.h"

#include <algorithm>
#include <gmock/gmock.h>

namespace {

using ManagerReportsTest = ValuationTest;

// Passing position 0 to rfind allows a match only at the very start of the line, so a text further
// in does not count.
bool Has_Line_Starting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const std::string& line) { return line.rfind(start, 0) == 0; });
}

TEST_F(ManagerReportsTest, DepthChartListsUnitsStartersAndReturners) {
    Set_Team_String("AAA", 0, TS_ABBREVIATION);
    Add_Punter(0, 0, 50, 450);
    Add_Punter(0, 1, 50, 400);
    Add_Punter(0, 2, 50, 350);
    Set_Last_Name(0, 1, "Boot");
    Set_First_Name(0, 1, "Al");
    Set_Returner_Slot(0, 0, 1);
    std::vector<std::string> lines = Depth_Chart_Text_Lines(0);
    EXPECT_EQ(lines.front(), "City Team (AAA)");
    EXPECT_TRUE(Has_Line_Starting(lines, "SPECIAL TEAMS"));
    // Two special-teams starters, then a reserve.
    EXPECT_TRUE(Has_Line_Starting(lines, "* 1  0 P "));
    EXPECT_TRUE(Has_Line_Starting(lines, "* 2  1 P  Boot, Al "));
    EXPECT_TRUE(Has_Line_Starting(lines, "  3  2 P "));
    EXPECT_TRUE(Has_Line_Starting(lines, "Kick returner: Boot, Al (slot 1)"));
}

TEST_F(ManagerReportsTest, NeedsListEveryPositionAndMarkHighNeeds) {
    // Team 0 alone has no punter behind a poor starter: its starter need is high.
    Add_Punter(0, 0, 30, 300);
    for (int t = 1; t < TEAMS; ++t) {
        Add_Punter(t, 0, 60, 460);
        Add_Punter(t, 1, 60, 460);
    }
    std::vector<std::string> lines = Team_Needs_Text_Lines(0);
    // Asserted rather than expected, since lines.back() below needs a list that is not empty.
    ASSERT_EQ(lines.size(), 3u + NUM_POSITIONS + 2u);
    // No team has a quarterback, so all teams are equally needy and team 0 gets the mean of 1100.
    EXPECT_TRUE(Has_Line_Starting(lines, "QB    1100    1100"));
    EXPECT_TRUE(Has_Line_Starting(lines, "P     1172!"));
    // Money in dollars with thousands commas, the sign before the dollar sign.
    EXPECT_THAT(lines.back(), ::testing::MatchesRegex("Roster value: -?\\$[0-9]{1,3}(,[0-9]{3})*"));
}

} // namespace
