/*
 * Checks how the end of a human-controlled team's season is found and told to the user. Each
 * bracket case fills a few playoff slots, asks Seasons_Ended about one played week and compares
 * the teams and rounds it gives back. The other tests check the wording for a team and round, then
 * the message boxes that Tell_Season_Ends raises from the same bracket state. The bracket,
 * settings and recorded messages are shared state, so they are reset before they are used again.
 */
#include "database/league_structure.h"
#include "database/team_record.h"
#include "platform/messages.h"
#include "season/playoffs.h"
#include "season/season_end.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Week 16 is thus the last of the regular season, and a playoff round is the week played minus 17:
// week 18 gives round 1, week 20 the final, round 3.
constexpr int32_t FIRST_PLAYOFF_WEEK = 17;

// Six teams, 0 and 1 human-controlled; the bracket is set by each case.
class SeasonEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        const char* NICKNAMES[] = {"Anchors", "Bears", "Comets", "Drakes", "Eagles", "Falcons"};
        for (int t = 0; t < 6; ++t) Make_Team(t, "City", NICKNAMES[t], t % 2);
        Set_Team_Stat(0, TEAM_CONTROL, CONTROL_HUMAN);
        Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
        // The cases fill only some slots, and CancelStopsTheMessages needs a bracket holding
        // neither human team.
        Clear_Playoff_Bracket();
        Test_Platform().Clear();
    }
};

TEST_F(SeasonEndTest, TheWeekThatEndsAHumanTeamsSeason) {
    struct CASE {
        const char* what;
        // A game's two teams sit in neighbouring slots and its winner moves on: 0 and 1 feed 16,
        // 16 and 17 feed 24, 28 and 29 feed 30. A team with a bye starts directly in the second
        // round, as in slot 17.
        std::vector<std::pair<int, int>> bracket; // slot, team
        int32_t weekPlayed;
        std::vector<SEASON_END> expected;
    };
    const CASE cases[] = {
        {"neither human team in the bracket after the regular season",
         {{0, 2}, {1, 3}},
         FIRST_PLAYOFF_WEEK - 1,
         {{0, MISSED_PLAYOFFS}, {1, MISSED_PLAYOFFS}}},
        {"one in the bracket", {{0, 0}, {1, 3}}, FIRST_PLAYOFF_WEEK - 1, {{1, MISSED_PLAYOFFS}}},
        {"a team with a bye is in", {{17, 1}, {0, 0}}, FIRST_PLAYOFF_WEEK - 1, {}},
        {"not yet the end of the regular season", {}, FIRST_PLAYOFF_WEEK - 2, {}},
        {"lost the wild-card game", {{0, 0}, {1, 3}, {16, 3}}, FIRST_PLAYOFF_WEEK, {{0, 0}}},
        {"won it", {{0, 0}, {1, 3}, {16, 0}}, FIRST_PLAYOFF_WEEK, {}},
        {"a computer team lost", {{0, 2}, {1, 3}, {16, 3}}, FIRST_PLAYOFF_WEEK, {}},
        {"lost in the divisional round",
         {{0, 0}, {1, 3}, {16, 0}, {17, 4}, {24, 4}},
         FIRST_PLAYOFF_WEEK + 1,
         {{0, 1}}},
        {"a loss of an earlier round is not told again",
         {{0, 0}, {1, 3}, {16, 3}},
         FIRST_PLAYOFF_WEEK + 1,
         {}},
        {"both human teams meet in the final", {{28, 0}, {29, 1}, {30, 1}}, FIRST_PLAYOFF_WEEK + 3, {{0, 3}}},
        {"the all-star week", {{28, 0}, {29, 1}, {30, 1}}, FIRST_PLAYOFF_WEEK + 4, {}},
    };
    for (const CASE& c : cases) {
        Clear_Playoff_Bracket();
        for (auto [slot, team] : c.bracket) Set_Playoff_Team(slot, team);
        const std::vector<SEASON_END> ends = Seasons_Ended(c.weekPlayed);
        // Stops the test on a wrong count, since the loop below indexes both lists by the same i;
        // the order of the entries matters too.
        ASSERT_EQ(ends.size(), c.expected.size()) << c.what;
        for (std::size_t i = 0; i < ends.size(); ++i) {
            EXPECT_EQ(ends[i].nTeam, c.expected[i].nTeam) << c.what;
            EXPECT_EQ(ends[i].round, c.expected[i].round) << c.what;
        }
    }
}

TEST_F(SeasonEndTest, TheMessageNamesTheTeamAndTheRound) {
    EXPECT_EQ(Season_End_Text({0, MISSED_PLAYOFFS}),
              "The City Anchors missed the playoffs. Their season is over.");
    EXPECT_EQ(Season_End_Text({1, 0}),
              "The City Bears were eliminated in the wild-card round. Their season is over.");
    EXPECT_EQ(Season_End_Text({1, 3}),
              "The City Bears were eliminated in the league championship game. Their season is over.");
}

TEST_F(SeasonEndTest, CancelStopsTheMessages) {
    // Only one answer is scripted, for the first team's message.
    Test_Platform().Script_Answers({ID_CANCEL});
    Tell_Season_Ends(FIRST_PLAYOFF_WEEK - 1); // both missed the playoffs
    ASSERT_EQ(Test_Platform().messages.size(), 1u) << "Cancel on the first stops the second";
    EXPECT_EQ(Test_Platform().messages[0].title, "Season Over");
    EXPECT_EQ(Test_Platform().messages[0].buttons, MB_OK_CANCEL);
    EXPECT_EQ(Test_Platform().messages[0].text,
              "The City Anchors missed the playoffs. Their season is over.\n"
              "(Click 'Cancel' to stop showing these messages)");
    EXPECT_EQ(Get_Setting(SETTING_NO_SEASON_END_MESSAGES), 1);
    // The setting outlasts the call, so the count stays at one.
    Tell_Season_Ends(FIRST_PLAYOFF_WEEK - 1);
    EXPECT_EQ(Test_Platform().messages.size(), 1u);

    // Both the setting and the recorded messages must be reset, or the count of two below would
    // not hold.
    Set_Setting(SETTING_NO_SEASON_END_MESSAGES, 0);
    Test_Platform().Clear();
    Tell_Season_Ends(FIRST_PLAYOFF_WEEK - 1);
    EXPECT_EQ(Test_Platform().messages.size(), 2u) << "OK goes on to the next team's";
}

} // namespace
