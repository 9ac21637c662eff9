/*
 * Damages a small league one way at a time and compares the complaints of Check_Universe, word for
 * word, with the expected ones. Make_Sound_League builds the league that gives no complaint, and
 * the table BROKEN_CASES holds the damage and the lines it must cause. The league is global state,
 * so it is built anew before a case is applied. A further test counts the lines when there are too
 * many to list, and the last one runs the check from an observer after the weeks of a default
 * season, with the findings passed out through two globals.
 */
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/game_record_access.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "default_league.h"
#include "season/playoffs.h"
#include "season/season_driver.h"
#include "season/universe_check.h"
#include "sim/play_by_play.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

// One string in place of a list lets a failed comparison print the complaints in full. An empty
// list gives "", which is how the tests below say that nothing was found. The order of the lines
// counts.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Two teams of four players (offence, offence, defence, kicking) in division
// 0, one free agent and one hall-of-famer; the home team won the one game of
// week 0. The starters of slot 0 hold a history row each (rows 0 and 1).
void Make_Sound_League() {
    // Has to come first: the cases leave teams, players and settings damaged, and they count on
    // this function to start from a fresh league.
    Start_Test_League();
    Set_League_Value(LV_BASE_YEAR, 2003);
    Make_Team(0, "Avon", "Otters", 0);
    Make_Team(1, "Brent", "Bears", 0);
    // In roster order by class; the check complains when an offence player stands after a defence
    // player. The IDs below run on from team to team: slot 1 of team 1 is 1 + 1 * 4 + 1 = 6, and
    // the two extra players take 9 and 10.
    constexpr int POSITIONS[] = {POS_QB, POS_WR, POS_DE, POS_K};
    for (int t = 0; t < 2; ++t) {
        for (int s = 0; s < 4; ++s) Make_Player(t, s, 1 + t * 4 + s, POSITIONS[s]);
        Open_History_Row(t, 0, true);
        Set_Returner_Slot(t, 0, 1);
        Set_Returner_Slot(t, 1, NO_PLAYER);
        // 0 is a real game record number, so a week without a game needs -1. Week 0 is pointed at
        // record 0 further down, once that game has been played.
        for (int w = 0; w < SCHEDULE_WEEKS; ++w) Set_Schedule_Value(t, w, SCHED_GAME_RECORD, -1);
        // Both teams start as owners of their own picks. The indexes are year, round from 0, and
        // team, so [1][2][0] is reported as year 1, round 3 of team 0.
        for (auto& year : Universe().draftPickOwners)
            for (auto& round : year) round[t] = static_cast<int8_t>(t);
    }
    // These settings hold team numbers, and 0 would name a real team.
    Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
    Make_Player(FREE_AGENTS, 0, 9, POS_RB);
    Make_Player(HALL_OF_FAME, 0, 10, POS_S);
    for (auto& slot : Universe().playoffTeams) slot = NO_TEAM;
    // Team 1 is at home and wins 20-10. The schedule entry of the visitor is negative, the home
    // team's number plus 1: team 0 has -2 here, and -3 would name a team 2, which does not exist.
    Schedule_Game(1, 0, 0);
    Play_Test_Game(0, 0, 1, 10, 20);
    Game_Record(0).year = Get_Season_Year();
    for (int t = 0; t < 2; ++t) Set_Schedule_Value(t, 0, SCHED_GAME_RECORD, 0);
    // The books have to agree with the game records: one game for both teams, a home game for team
    // 1 alone.
    Set_Team_Financial_Stat(0, FS_GAMES_YEAR, 1);
    Set_Team_Financial_Stat(1, FS_GAMES_YEAR, 1);
    Set_Team_Financial_Stat(1, FS_HOME_GAMES_YEAR, 1);
    // Needs the result of the game: the winner, team 1, takes place 0 of division 0 and team 0
    // place 1. The standings cases count on that order.
    Compute_Standings();
}

// Gives the live record, so that a case can write a bad value straight into its fields.
PLAYER_RECORD& Player(int nTeam, int nPlayer) {
    return Player_Record(nTeam, nPlayer);
}

// pBreak is a plain function pointer, so the lambdas of the table can't capture anything and work
// on the global league alone. An empty expected list means that no complaint may come. The options
// stand last with a default, and a case that leaves them out runs without the roster limit.
struct BROKEN_CASE {
    const char* what;
    void (*pBreak)();
    std::vector<std::string> expected;
    UNIVERSE_CHECK_OPTIONS options = {};
};

// Fills the slots from up to but not including to: 4 to 54 on a roster of four gives 54 players.
// Kickers belong at the end of the roster order, so they may follow the kicker of slot 3, and IDs
// from 100 up don't meet those of the sound league.
void Add_Kickers(int nTeam, int from, int to) {
    for (int s = from; s < to; ++s) Make_Player(nTeam, s, 100 + s, POS_K);
}

// Teams 36 and 37 in the messages are the free agents and the hall of fame. Several cases use the
// first number past a range, such as NUM_POSITIONS, which is 14. Where one change breaks two
// rules, both lines are listed in the order in which the check reports them: a team 3 follows a
// gap and is also absent from the standings.
const BROKEN_CASE BROKEN_CASES[] = {
    {"gap in a roster", [] { Zero_Player(0, 2); }, {"team 0 slot 2: empty slot before occupied slot 3"}},
    {"gap in the free agents",
     [] { Make_Player(FREE_AGENTS, 5, 11, POS_RB); },
     {"team 36 slot 1: empty slot before occupied slot 5"}},
    {"repeated ID in the free agents",
     [] { Player(FREE_AGENTS, 0).vital[VS_ID] = 2; },
     {"player ID 2: team 0 slot 1 and team 36 slot 0"}},
    {"repeated ID in the hall of fame",
     [] { Player(HALL_OF_FAME, 0).vital[VS_ID] = 9; },
     {"player ID 9: team 36 slot 0 and team 37 slot 0"}},
    {"position out of range",
     [] { Player(1, 1).vital[VS_POSITION] = NUM_POSITIONS; },
     {"team 1 slot 1: player 6 has position 14"}},
    {"classes out of roster order",
     [] { std::swap(Player(0, 1), Player(0, 2)); },
     {"team 0 slot 2: offence player after the defence player of slot 1"}},
    {"player in a team that does not exist",
     [] { Make_Player(5, 0, 50, POS_QB); },
     {"team 5 slot 0: player 50 in a team that does not exist"}},
    {"team after a missing team",
     [] { Make_Team(3, "Cray", "Cats", 0); },
     {"team 3: exists after the missing team 2", "standings: team 3 listed 0 times"}},
    {"control value out of range",
     [] { Team_Block(1).values[TEAM_CONTROL] = 3; },
     {"team 1: control value 3"}},
    {"history row of two players",
     [] { Player(1, 1).history[0] = 0; },
     {"history row 0: held by team 0 slot 0 and team 1 slot 1"}},
    {"history row listed twice",
     [] { Player(0, 0).history[1] = 0; },
     {"team 0 slot 0: history row 0 listed twice"}},
    {"free history row listed",
     [] { Player(0, 1).history[0] = 5; },
     {"team 0 slot 1: the history list names the free history row 5"}},
    {"current history row outside the table",
     [] { Player(0, 1).currentHistory = HISTORY_ROWS; },
     {"team 0 slot 1: the current history row names history row 32768, outside the table"}},
    {"history row of nobody",
     [] { Universe().historyRows[7].year = 2003; },
     {"history row 7 (year 2003): held by no player"}},
    {"returner outside the roster",
     [] { Team_Block(0).returners[0] = 90; },
     {"team 0: returner 0 names slot 90"}},
    {"returner of an empty slot",
     [] { Set_Returner_Slot(1, 1, 10); },
     {"team 1: returner 1 names the empty slot 10"}},
    {"schedule entry of a missing team",
     [] { Set_Schedule_Value(0, 4, SCHED_OPPONENT, -3); },
     {"team 0 week 4: schedule entry -3 names no other team"}},
    {"schedule entries that disagree",
     [] { Set_Schedule_Value(1, 0, SCHED_OPPONENT, -1); },
     {"team 0 week 0: schedule entry -2, but team 1 has -1",
      "team 1 week 0: schedule entry -1, but team 0 has -2"}},
    {"schedule game record outside the table",
     [] { Set_Schedule_Value(0, 3, SCHED_GAME_RECORD, NUM_GAME_RECORDS); },
     {"team 0 week 3: schedule names game record 300"}},
    {"game record of a missing team",
     [] { Set_Game_Team(Game_Record(5), HOME_SIDE, 7); },
     {"game record 5: teams 0 at 7"}},
    {"lineup outside the roster",
     [] { Game_Record(0).lineup[HOME_SIDE][3] = 85; },
     {"game record 0: lineup place 3 of side 1 names slot 85"}},
    {"playoff slot of a missing team",
     [] { Universe().playoffTeams[4] = 9; },
     {"playoff slot 4: team 9 does not exist"}},
    {"standings of another division",
     [] { Team_Block(1).values[TEAM_DIVISION] = 1; },
     {"standings division 0 place 0: team 1 plays in division 1"}},
    {"standings of a missing team",
     [] { Universe().standings[0][0] = 9; },
     {"standings division 0 place 0: team 9 does not exist", "standings: team 1 listed 0 times"}},
    {"draft pick of a missing team",
     [] { Universe().draftPickOwners[1][2][0] = 20; },
     {"draft pick year 1 round 3 of team 0: held by team 20"}},
    {"draft order of a missing team",
     [] {
         // Puts the league into a draft, so that the order is in use when place 1 names team 30.
         Set_Setting(SETTING_DRAFT_ROUND, 2);
         Universe().draftOrder[1] = 30;
     },
     {"draft order 1: team 30 does not exist"}},
    {"setting of a missing team",
     [] { Set_Setting(SETTING_SHOWN_TEAM, 4); },
     {"setting 28: team 4 does not exist"}},
    {"viewed slot outside the roster", [] { Set_Setting(SETTING_VIEW_SLOT, 80); }, {"setting 30: slot 80"}},
    {"drafting team outside the league",
     [] { Player(1, 2).vital[VS_DRAFT_TEAM_YEAR] = 37 * 10000 + 2001; },
     {"team 1 slot 2: player 7 drafted by team 36"}},
    {"season record against the games",
     [] { Set_Team_Record_Stat(0, SR_WINS, 1); },
     {"team 0: season record has 1 wins, the game records 0"}},
    {"playoff record against the games",
     [] { Set_Team_Record_Stat(1, SR_PLAYOFF_WINS, 1); },
     {"team 1: season record has 1 playoff wins, the game records 0"}},
    {"books against the games",
     [] { Set_Team_Financial_Stat(1, FS_GAMES_YEAR, 2); },
     {"team 1: the books count 2 games (1 at home), the game records 1 (1)"}},
    {"cash at the limit of its field",
     [] { Set_Team_Financial_Stat(0, FS_CASH, std::numeric_limits<int32_t>::min()); },
     {"team 0: cash -2147483648 is at the limit of its field"}},
    {"payroll against the roster",
     [] {
         // Answers 901 for the payroll of team 0, one more than its roster adds up to, and 900 for
         // team 1, which therefore stays silent. The function remains installed until the test
         // loop removes it.
         Set_Financial_Stat_Function(
             [](int nTeam, int index) { return index == FS_PAYROLL && nTeam == 0 ? 901 : 900; });
     },
     {"team 0: payroll 901, the roster's cap figures 900"}},
    {"roster above the limit",
     [] { Add_Kickers(0, 4, 54); },
     {"team 0: 54 players, above the roster limit of 53"},
     {.bRosterLimit = true}},
    {"roster at the limit", [] { Add_Kickers(0, 4, 53); }, {}, {.bRosterLimit = true}},
    {"roster above the limit, unchecked", [] { Add_Kickers(0, 4, 80); }, {}},
};

// Each case breaks one thing in a sound league and gets exactly its complaint.
TEST(UniverseCheck, NamesEachBrokenInvariant) {
    // If the undamaged league already had a complaint, the results of the cases would mean
    // nothing, so the test ends here in that event. The roster limit is switched on to cover that
    // rule too.
    Make_Sound_League();
    ASSERT_EQ(Joined(Check_Universe({.bRosterLimit = true})), "");
    for (const BROKEN_CASE& c : BROKEN_CASES) {
        Make_Sound_League();
        c.pBreak();
        EXPECT_EQ(Joined(Check_Universe(c.options)), Joined(c.expected)) << c.what;
        // Removes the function that the payroll case installs, so that no later case reads its
        // figures.
        Set_Financial_Stat_Function(nullptr);
    }
}

TEST(UniverseCheck, ListsAtMostAHundredViolations) {
    Make_Sound_League();
    // Rows 0 and 1 have holders, so the 150 rows from 100 to 249 are the only ones held by nobody.
    // Of these 100 are listed, and one closing line counts the other 50.
    for (int row = 100; row < 250; ++row) Universe().historyRows[row].year = 2003;
    std::vector<std::string> lines = Check_Universe();
    // Stops the test before front() and back() could be called on an empty list.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(MAX_LISTED_VIOLATIONS + 1));
    EXPECT_EQ(lines.front(), "history row 100 (year 2003): held by no player");
    EXPECT_EQ(lines.back(), "... and 50 more violations");
}

// The observer takes no arguments and returns nothing, so it leaves its findings here for the test
// to read after the season.
std::vector<std::string> g_WeekViolations;
int32_t g_WeekOfViolation = -1;

// Keeps the first week that has violations and skips the check from then on. Damage tends to stay
// in the league, and later reports would hide where it began.
void Check_After_Week() {
    if (!g_WeekViolations.empty()) return;
    g_WeekViolations = Check_Universe();
    if (!g_WeekViolations.empty()) g_WeekOfViolation = Get_Week();
}

// The default league holds every invariant as built, after every week of a
// season and once the championship has been played.
TEST(UniverseCheck, DefaultLeagueHoldsThemThroughASeason) {
    Set_Play_By_Play_Enabled(false);
    Start_Default_League_Season();
    // Seeded after the league has been set up, so the games don't depend on how many random
    // numbers were drawn before.
    Seed_Random(2024);
    EXPECT_EQ(Joined(Check_Universe()), "");
    g_WeekViolations.clear();
    Set_Week_Played_Observer(Check_After_Week);
    while (!Is_Season_Over()) Play_Weeks(22);
    // Taken off before the league is ended, so that weeks played by other tests don't run the
    // check.
    Set_Week_Played_Observer(nullptr);
    EXPECT_EQ(Joined(g_WeekViolations), "") << "after week " << g_WeekOfViolation;
    EXPECT_EQ(Joined(Check_Universe()), "");
    Set_Play_By_Play_Enabled(true);
    End_Default_League_Season();
}

} // namespace
