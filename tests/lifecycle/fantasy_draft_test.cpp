#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/league_builder.h"
#include "database/league_sources.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe_file.h"
#include "finance/finance.h"
#include "game/transactions.h"
#include "lifecycle/fantasy_draft.h"
#include "managers/player_valuation.h"
#include "platform/atomic_file.h"
#include "platform/main_window.h"
#include "platform/platform.h"
#include "resources/menu_resources.h"
#include "shell/fantasy_draft_menus.h"
#include "test_league.h"
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The main window's part in the draft: each posted message makes the next pick.
struct DRAFT_WINDOW : Main_Window_Handler {
    void Command(int32_t) override {}
    void Paint(Draw_Context&) override {}
    void Posted_Message(int32_t message) override {
        // A pick that leaves a computer team on the clock posts the next message, so the draft
        // advances one pick per turn of the loop and a test can halt it between two picks.
        if (message == FANTASY_PICK_MESSAGE) Next_Fantasy_Pick();
    }
};

// Flat pairs, two entries to a pick: first the block the player is taken from, then his slot
// there. The drafting team is not in the list. Human_Pick removes a pair from the front as it uses
// it.
std::vector<int8_t> g_HumanPicks; // scripted: the next pick's team and slot

class FantasyDraftTest : public ::testing::Test {
  protected:
    // The league comes first, then the hooks and the window. The window gets a real menu because
    // the tests read the labels of the draft items back from it.
    void SetUp() override {
        Start_Test_League();
        Install_Valuation_Hooks();
        Install_Fantasy_Draft_Hooks();
        Platform().Create_Main_Window(
            {"Football Brixo", MENU_101, ACCELERATORS_101, std::nullopt, &m_Window});
        g_HumanPicks.clear();
    }
    // The hooks are global function pointers, so they are set back to null here and cannot reach
    // into tests of other fixtures. This runs even when an ASSERT has left the test early.
    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
        Set_Fantasy_Draft_Load_Step(nullptr);
        Set_Fantasy_Draft_Save_Step(nullptr);
        Set_Human_Fantasy_Pick_Function(nullptr);
        // One test sets a file fault of 0 and does not undo it itself; this does.
        Set_File_Fault(-1);
        Test_Platform().Clear();
    }

    // Teams with a roster each of a quarterback, a guard, a linebacker and a
    // kicker (IDs 100 x (team + 1) + slot + 1), and the free agents given
    // (IDs 9001, 9002...).
    static void Make_League(int teams, std::initializer_list<int> freeAgentPositions = {}) {
        // The order matters beyond this function: the report test turns an ID back into a position
        // with ID % 100 - 1, so its list of names must match this one.
        constexpr int ROSTER[] = {POS_QB, POS_G, POS_LB, POS_K};
        // At most six teams, the length of CITIES and NICKNAMES. Team 1, slot 2 gets ID 100 x 2 +
        // 2 + 1 = 203, a linebacker.
        for (int t = 0; t < teams; ++t) {
            Make_Team(t, CITIES[t], NICKNAMES[t], t % 8);
            for (int s = 0; s < 4; ++s) Make_Player(t, s, 100 * (t + 1) + s + 1, ROSTER[s]);
        }
        int s = 0;
        for (int position : freeAgentPositions) {
            Make_Player(FREE_AGENTS, s, 9001 + s, position);
            ++s;
        }
        // Comes last, once all the records are in place, so that a search by ID finds the players
        // just made.
        Rebuild_Player_Index();
    }
    // Without a pick function installed, a human team stays on the clock and the draft waits. Call
    // it after Make_League, which sets the teams up.
    static void Set_Human(int nTeam) { Set_Team_Stat(nTeam, TEAM_CONTROL, CONTROL_HUMAN); }

    // Lets the main window handle the posted picks until the draft stops.
    static void Run_Messages() {
        // The bound allows one turn more than a full draft has picks, so a draft that gets stuck
        // ends in a failed expectation and not in an endless loop.
        for (int n = 0; n <= FANTASY_ROUNDS * LEAGUE_TEAMS && Get_Fantasy_Draft_Phase() != FANTASY_NONE;
             ++n) {
            Test_Platform().Run_Main_Loop();
        }
    }
    // Copies the first entries of a round's row, r counting from 0. Only as many entries as there
    // are teams in the league are looked at.
    static std::vector<int> Round(int r, int teams) {
        const int8_t* order = Get_Fantasy_Draft_State().pickTeams[r];
        return std::vector<int>(order, order + teams);
    }
    // The IDs are in slot order, so comparing two results shows a player who changed slots as well
    // as one who changed teams.
    static std::vector<int32_t> Roster(int nTeam) {
        std::vector<int32_t> ids;
        for (int s = 0; s < Count_Players(nTeam); ++s) ids.push_back(Player_Record(nTeam, s).vital[VS_ID]);
        return ids;
    }
    // A file that cannot be opened gives an empty string, which the callers' checks of size or
    // content then catch.
    static std::string File_Text(const std::string& name) {
        std::ifstream in(Game_Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Returns false when no whole pair is left, which leaves the human team on the clock. The
    // first parameter is ignored: the script applies to whichever human team asks.
    static bool Human_Pick(int, int8_t* pSlot) {
        if (g_HumanPicks.size() < 2) return false;
        pSlot[0] = g_HumanPicks[0];
        pSlot[1] = g_HumanPicks[1];
        g_HumanPicks.erase(g_HumanPicks.begin(), g_HumanPicks.begin() + 2);
        return true;
    }
    const std::vector<Recorded_Message>& Messages() { return Test_Platform().messages; }

    static constexpr const char* CITIES[] = {"Akron", "Boise", "Camden", "Duluth", "Erie", "Fresno"};
    static constexpr const char* NICKNAMES[] = {"Anvils", "Badgers", "Comets", "Drakes", "Eagles", "Falcons"};
    DRAFT_WINDOW m_Window;
};

TEST_F(FantasyDraftTest, PickOrders) {
    Make_League(4);
    for (int t = 0; t < 4; ++t) Set_Human(t); // nobody picks: the orders stay to be looked at
    const std::vector<int> forward = {0, 1, 2, 3};
    const std::vector<int> backward = {3, 2, 1, 0};
    struct CASE {
        int32_t first, later;
        std::vector<int> round1, round2, round79;
    };
    // Rounds count from 0, so in a snake the odd rounds run backward: 1 and 79 are reversed, 2 is
    // forward. The last row shows that a later order of 0 acts like repeating the first round.
    const CASE cases[] = {
        {ORDER_ALPHABETICAL, ORDER_SNAKE, backward, forward, backward},
        {ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST, forward, forward, forward},
        {ORDER_ALPHABETICAL, ORDER_REVERSE_FIRST, backward, backward, backward},
        {ORDER_CASH, ORDER_REPEAT_FIRST, forward, forward, forward},
        {ORDER_REVENUE, ORDER_SNAKE, backward, forward, backward},
        {ORDER_ALPHABETICAL, 0, forward, forward, forward},
    };
    for (const CASE& c : cases) {
        // Each start replaces the draft left by the case before it, with no need to end that one
        // first.
        Start_Fantasy_Draft(c.first, c.later);
        EXPECT_EQ(Round(0, 4), forward) << c.first << " " << c.later;
        EXPECT_EQ(Round(1, 4), c.round1) << c.first << " " << c.later;
        EXPECT_EQ(Round(2, 4), c.round2) << c.first << " " << c.later;
        EXPECT_EQ(Round(79, 4), c.round79) << c.first << " " << c.later;
    }
    // Shuffles: every round a new permutation, or the first round snaked.
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_RANDOM);
    int differing = 0;
    for (int r = 0; r < FANTASY_ROUNDS; ++r) {
        std::vector<int> order = Round(r, 4);
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), forward.begin()));
        // Round 0 compared with itself adds nothing. Four teams have 24 orders, so about 79 x 23 /
        // 24 = 76 rounds should differ; the limit of 40 leaves wide room for chance.
        differing += order != Round(0, 4);
    }
    EXPECT_GT(differing, 40);
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
    std::vector<int> first = Round(0, 4);
    // The first round is shuffled, so the expected second round is built by reading it backward.
    EXPECT_EQ(Round(1, 4), std::vector<int>(first.rbegin(), first.rend()));
    EXPECT_EQ(Round(2, 4), first);
    // The first team on the clock, a human team, is told so.
    EXPECT_EQ(Messages().back().title, "Round 1 / Pick 1");
    // The name is looked up through the shuffled order, since any of the four teams may be first.
    EXPECT_EQ(Messages().back().text,
              std::string(CITIES[first[0]]) + " " + NICKNAMES[first[0]] + ", please make your pick.");
    EXPECT_EQ(Fantasy_Team_On_Clock(), first[0]);
    EXPECT_EQ(Get_Setting(86), 4);
    EXPECT_EQ(Get_Setting(87), POS_ANY);
    // Both draft items change their labels while a draft runs. The next test checks that they
    // change back when it ends.
    EXPECT_EQ(Test_Platform().Menu_Label(MENU_FANTASY_DRAFT), "&End Fantasy Draft");
    EXPECT_EQ(Test_Platform().Menu_Label(MENU_COLLEGE_DRAFT), "&Draft Picks...\tCtrl+P");
}

TEST_F(FantasyDraftTest, HumanPicksAreScriptedAndChecked) {
    Make_League(2, {POS_QB});
    // The Hall of Famer is given no destination team, so he looks undrafted and the refusal below
    // can only come from the block he is in.
    Player_Record(HALL_OF_FAME, 0).vital[VS_ID] = 7777;
    Player_Record(HALL_OF_FAME, 0).vital[VS_DESTINATION_TEAM] = NO_TEAM;
    Set_Human(0);
    // Must be installed and scripted before the draft starts, because the first human pick is
    // asked for inside Start_Fantasy_Draft.
    Set_Human_Fantasy_Pick_Function(Human_Pick);
    g_HumanPicks = {FREE_AGENTS, 0};
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST);
    // Team 0 took the free agent; team 1, a computer team, picked at once and
    // team 0 is on the clock again with nothing scripted.
    EXPECT_EQ(Player_Record(FREE_AGENTS, 0).vital[VS_DESTINATION_TEAM], 0);
    // No turn of the loop has run yet, so this pick was made during the start itself.
    EXPECT_EQ(Get_Fantasy_Draft_State().pickIds[0][0], 9001);
    // The first turn makes team 1's pick, the second brings the clock round to team 0, whose
    // script is now empty.
    Test_Platform().Run_Main_Loop();
    EXPECT_NE(Get_Fantasy_Draft_State().pickIds[0][1], 0);
    Test_Platform().Run_Main_Loop();
    EXPECT_EQ(Fantasy_Team_On_Clock(), 0);
    EXPECT_EQ(Messages().back().title, "Round 2 / Pick 1");
    EXPECT_EQ(Messages().back().text, "Akron Anvils, please make your pick.");

    // Refused: a team not on the clock, a player already drafted, the Hall of
    // Fame, an empty slot.
    EXPECT_FALSE(Record_Fantasy_Pick(0, 1, 1));
    EXPECT_FALSE(Record_Fantasy_Pick(FREE_AGENTS, 0, 0));
    EXPECT_FALSE(Record_Fantasy_Pick(HALL_OF_FAME, 0, 0));
    EXPECT_FALSE(Record_Fantasy_Pick(0, 40, 0));
    // None of the four refusals may use up the turn.
    EXPECT_EQ(Fantasy_Team_On_Clock(), 0);
    // Team 1 has made a single pick so far and team 0 took the free agent, so at most one Boise
    // player is gone and the search ends at slot 0 or 1.
    int undrafted = 0;
    while (Player_Record(1, undrafted).vital[VS_DESTINATION_TEAM] != NO_TEAM) ++undrafted;
    EXPECT_TRUE(Record_Fantasy_Pick(1, undrafted, 0));
    EXPECT_EQ(Get_Fantasy_Draft_State().pickIds[1][0], 201 + undrafted);

    // The computer makes the remaining picks: the Hall of Famer stays.
    Test_Platform().Script_Answers({ID_YES});
    // Yes hands the rest of the draft to the computer, human team 0 included, but the picks still
    // arrive as messages and need the loop to run.
    End_Fantasy_Draft();
    Run_Messages();
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    // Two teams of four and one free agent make nine; the Hall of Famer is not among them.
    EXPECT_EQ(Count_Players(0) + Count_Players(1), 9);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 0);
    EXPECT_EQ(Player_Record(HALL_OF_FAME, 0).vital[VS_ID], 7777);
    // The automatic end completes without the box of a finished draft.
    for (const Recorded_Message& m : Messages()) EXPECT_NE(m.title, "Fantasy Draft Complete");
    EXPECT_EQ(Test_Platform().Menu_Label(MENU_FANTASY_DRAFT), "&Fantasy Draft...");
    EXPECT_EQ(Test_Platform().Menu_Label(MENU_COLLEGE_DRAFT), "College &Draft...\tCtrl+C");
}

// The board of every pick: made picks with their player, picks to come with
// the team on the clock, and the two filters.
TEST_F(FantasyDraftTest, TheBoardListsEveryPickAndFiltersByTeamAndPosition) {
    Make_League(3, {POS_QB});
    Set_First_Name(FREE_AGENTS, 0, "Joe");
    Set_Last_Name(FREE_AGENTS, 0, "Namath");
    Set_Human(0);
    Set_Human(2);
    Set_Human_Fantasy_Pick_Function(Human_Pick);
    g_HumanPicks = {FREE_AGENTS, 0};
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_SNAKE);
    Test_Platform().Run_Main_Loop(); // team 1, a computer team, picks; team 2 is on the clock
    ASSERT_EQ(Fantasy_Team_On_Clock(), 2);
    EXPECT_TRUE(Fantasy_Pick_Made(0, 1));
    EXPECT_FALSE(Fantasy_Pick_Made(0, 2));
    EXPECT_FALSE(Fantasy_Pick_Made(1, 0));

    std::vector<FANTASY_BOARD_ROW> rows(FANTASY_ROUNDS * LEAGUE_TEAMS);
    auto list = [&rows](int team, int position) {
        rows.resize(FANTASY_ROUNDS * LEAGUE_TEAMS);
        rows.resize(static_cast<std::size_t>(List_Fantasy_Board(team, position, rows.data())));
        std::vector<std::string> texts;
        for (const FANTASY_BOARD_ROW& row : rows) {
            char text[128];
            Fantasy_Board_Row_Text(row, text, sizeof text);
            texts.push_back(text);
        }
        return texts;
    };
    std::vector<std::string> all = list(3, POS_ANY);
    ASSERT_EQ(all.size(), std::size_t{FANTASY_ROUNDS * 3});
    EXPECT_EQ(all[0], "  1\tNamath, Joe\tQB");
    EXPECT_EQ(all[2], "  1\t[Camden Comets]\t");
    EXPECT_EQ(all[3], "  2\t[Camden Comets]\t"); // the snake turns
    EXPECT_EQ(all[28], "10\t[Boise Badgers]\t");
    EXPECT_TRUE(rows[1].bMade);
    EXPECT_EQ(rows[1].nTeam, 1);
    EXPECT_NE(rows[1].player[0], NO_TEAM);

    std::vector<std::string> mine = list(0, POS_ANY);
    ASSERT_EQ(mine.size(), std::size_t{FANTASY_ROUNDS});
    EXPECT_EQ(mine[0], all[0]);
    for (const FANTASY_BOARD_ROW& row : rows) EXPECT_EQ(row.nTeam, 0);

    // A position keeps only the made picks of that position.
    std::vector<std::string> quarterbacks = list(3, POS_QB);
    ASSERT_FALSE(quarterbacks.empty());
    EXPECT_EQ(quarterbacks[0], all[0]);
    for (const FANTASY_BOARD_ROW& row : rows) {
        EXPECT_TRUE(row.bMade);
        EXPECT_EQ(Get_Vital_Stat(row.player[0], row.player[1], VS_POSITION), POS_QB);
    }
    EXPECT_TRUE(list(2, POS_QB).empty());
    Abandon_Fantasy_Draft();
}

TEST_F(FantasyDraftTest, TheScoutingReportDraftsForAHumanTeamOnTheClock) {
    Make_League(2, {POS_QB});
    Set_Human(0);
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST);
    ASSERT_EQ(Fantasy_Team_On_Clock(), 0);
    EXPECT_EQ(Player_Action(FREE_AGENTS, 0).action, ACTION_DRAFT_PLAYER);
    EXPECT_TRUE(Player_Action(FREE_AGENTS, 0).bEnabled);
    EXPECT_TRUE(Player_Action(0, 1).bEnabled) << "his own team's players go back into the pool";
    ASSERT_TRUE(Record_Fantasy_Pick(FREE_AGENTS, 0, 0));
    // Drafted: no more. The computer team on the clock picks by itself.
    EXPECT_FALSE(Player_Action(FREE_AGENTS, 0).bEnabled);
    ASSERT_EQ(Fantasy_Team_On_Clock(), 1);
    EXPECT_EQ(Player_Action(1, 0).action, ACTION_DRAFT_PLAYER);
    EXPECT_FALSE(Player_Action(1, 0).bEnabled);
    Abandon_Fantasy_Draft();
}

TEST_F(FantasyDraftTest, AbandoningLeavesEveryRosterAsItWas) {
    Make_League(3, {POS_S, POS_CB});
    std::vector<std::vector<int32_t>> before;
    // Block 36 holds the free agents, who must be put back as they were just like the three teams.
    for (int t : {0, 1, 2, 36}) before.push_back(Roster(t));
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
    for (int n = 0; n < 5; ++n) Test_Platform().Run_Main_Loop();
    // The start makes one pick and five turns make five more: six picks are two whole rounds for
    // three teams.
    EXPECT_EQ(Get_Fantasy_Draft_State().round, 2);
    // No: nothing happens; Cancel: the draft is abandoned.
    Test_Platform().Script_Answers({ID_NO, ID_CANCEL});
    // The scripted answers are used up in order, so this call gets No and the one after it gets
    // Cancel.
    End_Fantasy_Draft();
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_RUNNING);
    End_Fantasy_Draft();
    EXPECT_EQ(Messages().back().title, "End Fantasy Draft");
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    Run_Messages();
    int i = 0;
    for (int t : {0, 1, 2, 36}) EXPECT_EQ(Roster(t), before[i++]) << t;
    // The marks left by the six picks must be gone too, or a later draft would take those players
    // for drafted.
    for (int t : {0, 1, 2, 36}) {
        for (int s = 0; s < Count_Players(t); ++s)
            EXPECT_EQ(Player_Record(t, s).vital[VS_DESTINATION_TEAM], NO_TEAM);
    }
}

TEST_F(FantasyDraftTest, PicksAreAnnouncedUntilCancelled) {
    Make_League(2);
    // A value of 1 turns the announcements on. Cancel in the second box sets it back to 0, which
    // is checked at the end.
    Set_League_Value(LV_FANTASY_DRAFT_VALUE, 1);
    Test_Platform().Script_Answers({ID_OK, ID_CANCEL});
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_SNAKE);
    Run_Messages();
    int announcements = 0;
    for (const Recorded_Message& m : Messages()) {
        // The hint to click Cancel is what tells an announcement from the other boxes of the
        // draft.
        if (m.text.find("(Click 'Cancel' to stop showing these messages)") == std::string::npos) continue;
        if (++announcements == 1) {
            EXPECT_EQ(m.title, "Round 1 / Pick 1");
            // Only the first line is compared, and rfind with position 0 tests for a prefix. The
            // player's name is left open because the computer chooses him.
            EXPECT_EQ(m.text.substr(0, m.text.find('\n')).rfind("Akron Anvils pick ", 0), 0u) << m.text;
        }
    }
    // Eight picks are made, but the first box is answered OK and the second Cancel, so the other
    // six pass silently.
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(Get_League_Value(LV_FANTASY_DRAFT_VALUE), 0);
    EXPECT_EQ(Messages().back().title, "Fantasy Draft Complete");
    EXPECT_EQ(Messages().back().text,
              "All players have been drafted. The Football Brixo Fantasy Draft is complete.");
}

TEST_F(FantasyDraftTest, TheReportListsEveryPick) {
    Make_League(2);
    Set_First_Name(0, 0, "Amos");
    Set_Last_Name(0, 0, "Quillen");
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_SNAKE);
    Run_Messages();
    std::istringstream report(File_Text(FANTASY_DRAFT_REPORT));
    std::vector<std::string> lines;
    for (std::string line; std::getline(report, line);) lines.push_back(line);
    // One heading and 2 teams x 4 players = 8 picks. It is an ASSERT because the lines are indexed
    // below.
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], " #   TEAM                      PLAYER                    POS");
    // Pick 1 was Akron's; the players have moved to their teams since.
    int8_t slot[2];
    // The draft state can still be read after the end, but the block and slot of the pick are out
    // of date, so the player is found again by his ID.
    ASSERT_TRUE(Find_Player_ID(slot, Get_Fantasy_Draft_State().pickIds[0][0]));
    char name[PLAYER_NAME_SIZE];
    char line[128];
    Get_Player_Full_Name(slot[0], slot[1], name);
    const char* positions[] = {"QB", "G", "LB", "K"};
    // The name is padded to 25 characters to keep the positions in one column. The position comes
    // from the ID: 203 % 100 - 1 = 2 gives LB.
    std::snprintf(line, sizeof line, "  1. Akron Anvils              %-25s %s", name,
                  positions[Get_Fantasy_Draft_State().pickIds[0][0] % 100 - 1]);
    EXPECT_EQ(lines[1], line);
    EXPECT_EQ(lines[8].substr(0, 5), "  8. ");
}

// Punters whose worth is 10 x (average - 300) + 6 x punts - 750, at the
// peak age of 27, so that worth and blended worth are the same.
void Make_Punter(int nTeam, int nPlayer, int32_t id, int32_t punts, int32_t average, int32_t salary) {
    // The average is in tenths of a yard and the salary in thousands of dollars. 80 punts at 450
    // store 80 x 450 / 10 = 3600 yards.
    Make_Player(nTeam, nPlayer, id, POS_P);
    PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
    p.vital[VS_AGE] = 27;
    p.vital[VS_PEAK_AGE] = 27;
    p.vital[VS_DEVELOPMENT_2] = 100;
    p.vital[VS_EXPERIENCE] = 5;
    p.vital[VS_SALARY] = salary;
    p.vital[VS_CONTRACT_YEARS] = 1;
    // The predicted line and last season's are made equal, so blending the two gives the same
    // worth again.
    for (int type : {PREDICTED, LAST_SEASON}) {
        p.season[type][0] = 16;
        p.season[type][2] = punts;
        p.season[type][3] = punts * average / 10;
    }
}

TEST_F(FantasyDraftTest, TightCapRoomValuesPlayersPerDollar) {
    Make_Team(0, "Akron", "Anvils", 0);
    // 1230 worth at $5,000,000 against 730 at the minimum salary: with the
    // burden of the salary in the trade value, 1053 against 898.
    Make_Punter(FREE_AGENTS, 0, 1, 80, 450, 5000);
    Make_Punter(FREE_AGENTS, 1, 2, 80, 400, MINIMUM_SALARY);
    // 10 x (450 - 300) + 6 x 80 - 750 = 1230, and with an average of 400 it is 730. If these move,
    // the cases below no longer test what they are meant to.
    ASSERT_EQ(Get_Blended_Worth(FREE_AGENTS, 0), 1230);
    ASSERT_EQ(Get_Blended_Worth(FREE_AGENTS, 1), 730);
    struct CASE {
        int32_t cap;
        int chosen;
    };
    // Room above $15,000,000, between $5,000,000 and $15,000,000, below $5,000,000.
    const CASE cases[] = {{71100000, 0}, {10000000, 0}, {4999000, 1}};
    // Akron has no players yet, so the whole cap is room. The cap is in dollars, unlike the
    // salaries in thousands.
    for (const CASE& c : cases) {
        Set_League_Value(LV_SALARY_CAP, c.cap);
        // The phase is set directly, so Choose_Fantasy_Player can be tried alone without orders,
        // messages or recorded picks.
        Set_League_Value(LV_FANTASY_DRAFT_STATE, FANTASY_RUNNING);
        int8_t slot[2];
        ASSERT_TRUE(Choose_Fantasy_Player(0, slot));
        EXPECT_EQ(slot[0], FREE_AGENTS);
        EXPECT_EQ(slot[1], c.chosen) << c.cap;
    }
    // The cap room counts what the team has drafted already.
    Make_Punter(1, 0, 3, 80, 300, 67000);
    // He stands in block 1 but is bound for Akron, so his $67,000,000 counts there. Room falls to
    // 71,100,000 - 67,000,000 = 4,100,000, under the $5,000,000 limit, and the cheaper punter
    // wins.
    Player_Record(1, 0).vital[VS_DESTINATION_TEAM] = 0;
    Set_League_Value(LV_SALARY_CAP, 71100000);
    int8_t slot[2];
    ASSERT_TRUE(Choose_Fantasy_Player(0, slot));
    EXPECT_EQ(slot[1], 1);
}

TEST_F(FantasyDraftTest, NeedRaisesGoodPlayersAndSparesPoorOnes) {
    Make_Team(0, "Akron", "Anvils", 0);
    Set_League_Value(LV_SALARY_CAP, 71100000);
    // Two punters drafted already: no need at punter is left.
    Make_Punter(1, 0, 1, 60, 420, MINIMUM_SALARY);
    Make_Punter(1, 1, 2, 60, 420, MINIMUM_SALARY);
    for (int s : {0, 1}) Player_Record(1, s).vital[VS_DESTINATION_TEAM] = 0;
    // A poor punter against a poorer kicker, both below replacement.
    Make_Punter(FREE_AGENTS, 0, 3, 10, 310, MINIMUM_SALARY);
    // He gets no statistics, and the same age and peak age as the punter, so age does not separate
    // the two.
    Make_Player(FREE_AGENTS, 1, 4, POS_K);
    Player_Record(FREE_AGENTS, 1).vital[VS_AGE] = 27;
    Player_Record(FREE_AGENTS, 1).vital[VS_PEAK_AGE] = 27;
    // The punter's worth is 10 x 10 + 6 x 10 - 750 = -590. Both must be negative for the case to
    // mean anything: need has to help a player even where multiplying his worth by a larger factor
    // would lower it.
    ASSERT_LT(Get_Blended_Worth(FREE_AGENTS, 0), 0);
    ASSERT_LT(Get_Blended_Worth(FREE_AGENTS, 1), 0);
    int8_t slot[2];
    ASSERT_TRUE(Choose_Fantasy_Player(0, slot));
    EXPECT_EQ(slot[1], 1) << "the kicker the team needs";
    // A good punter beats the kicker even without the need.
    Make_Punter(FREE_AGENTS, 2, 5, 90, 450, MINIMUM_SALARY);
    ASSERT_TRUE(Choose_Fantasy_Player(0, slot));
    // His worth is 10 x 150 + 6 x 90 - 750 = 1290, enough to outweigh two punters already drafted.
    EXPECT_EQ(slot[1], 2);
}

TEST_F(FantasyDraftTest, EqualValuesGoByTheParityOfTeamAndBlock) {
    Make_Team(0, "Akron", "Anvils", 0);
    Make_Team(1, "Boise", "Badgers", 0);
    Set_League_Value(LV_SALARY_CAP, 71100000);
    // The three punters differ only in ID and block. Each is worth 10 x 120 + 6 x 60 - 750 = 810,
    // so only the rule for ties can decide.
    Make_Punter(FREE_AGENTS, 0, 1, 60, 420, MINIMUM_SALARY);
    Make_Punter(38, 0, 2, 60, 420, MINIMUM_SALARY);
    Make_Punter(39, 0, 3, 60, 420, MINIMUM_SALARY);
    int8_t slot[2];
    // Team 0: the later even block (38) replaces 36, 39 does not.
    ASSERT_TRUE(Choose_Fantasy_Player(0, slot));
    EXPECT_EQ(slot[0], 38);
    // Team 1: only the odd block 39 replaces an equal candidate.
    ASSERT_TRUE(Choose_Fantasy_Player(1, slot));
    // Block 38 is even and leaves 36 in place; 39 then matches the team's parity and takes over.
    EXPECT_EQ(slot[0], 39);
    // No undrafted player: none.
    for (int t : {36, 38, 39}) Player_Record(t, 0).vital[VS_DESTINATION_TEAM] = 1;
    // With all three drafted the call fails and also sets the block to NO_TEAM, so the earlier
    // choice does not linger in the caller's array.
    EXPECT_FALSE(Choose_Fantasy_Player(0, slot));
    EXPECT_EQ(slot[0], NO_TEAM);
}

TEST_F(FantasyDraftTest, TheDraftStopsAfterEightyRounds) {
    // One team with 60 players and 40 free agents: 100 players for 80 rounds.
    Make_Team(0, "Akron", "Anvils", 0);
    // The positions go round in turn, giving a mixed supply. IDs 1 to 60 and 101 to 140 do not
    // overlap.
    for (int s = 0; s < 60; ++s) Make_Player(0, s, 1 + s, s % NUM_POSITIONS);
    for (int s = 0; s < 40; ++s) Make_Player(FREE_AGENTS, s, 101 + s, s % NUM_POSITIONS);
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_RANDOM);
    Run_Messages();
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    // The round counter ends one past the last round, whose index is 79.
    EXPECT_EQ(Get_Fantasy_Draft_State().round, FANTASY_ROUNDS);
    EXPECT_EQ(Count_Players(0), 80);
    // Players nobody drafted end as free agents, including any from Akron's own old roster: 100 -
    // 80 = 20.
    EXPECT_EQ(Count_Players(FREE_AGENTS), 20);
    for (const Recorded_Message& m : Messages()) EXPECT_NE(m.title, "Error in Implement_Draft_Teams()");
}

TEST_F(FantasyDraftTest, SavedWithTheGameAndReadBack) {
    Make_League(4, {POS_RB, POS_WR, POS_TE});
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
    for (int n = 0; n < 6; ++n) Test_Platform().Run_Main_Loop();
    // A pick is on its way: it waits until the save is done, so the game and
    // its draft file hold the same picks.
    const FANTASY_DRAFT_STATE saved = Get_Fantasy_Draft_State();
    // The draft file is named after the file saved, never after the name in the block.
    Set_Saved_Game_Name("../elsewhere/x");
    ASSERT_EQ(Save_Universe("Draft Game.brx"), SAVE_OK);
    EXPECT_EQ(std::memcmp(&Get_Fantasy_Draft_State(), &saved, sizeof saved), 0);
    EXPECT_EQ(Fantasy_Draft_File("Draft Game.brx"), Game_Path("Draft Game.draft"));
    EXPECT_EQ(Fantasy_Draft_File("saves/Draft.Game.brx"), Game_Path("saves/Draft.Game.draft"));
    ASSERT_EQ(File_Text("Draft Game.draft").size(), sizeof(FANTASY_DRAFT_FILE));
    std::vector<int32_t> destinations;
    for (int s = 0; s < 4; ++s) destinations.push_back(Player_Record(1, s).vital[VS_DESTINATION_TEAM]);

    // Without the file there is a different draft state.
    Start_Fantasy_Draft(ORDER_ALPHABETICAL, ORDER_REPEAT_FIRST);
    ASSERT_TRUE(Load_Universe("Draft Game.brx"));
    EXPECT_EQ(std::memcmp(&Get_Fantasy_Draft_State(), &saved, sizeof saved), 0);
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_RUNNING);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(Player_Record(1, s).vital[VS_DESTINATION_TEAM], destinations[s]);
    EXPECT_EQ(Test_Platform().Menu_Label(MENU_FANTASY_DRAFT), "&End Fantasy Draft");
    Run_Messages();
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE);
    EXPECT_EQ(Count_Players(0) + Count_Players(1) + Count_Players(2) + Count_Players(3), 19);
}

TEST_F(FantasyDraftTest, AStateThatCannotBeReadAbandonsTheDraft) {
    Make_League(4);
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
    Test_Platform().Run_Main_Loop();
    ASSERT_EQ(Save_Universe("Broken.brx"), SAVE_OK);
    const std::string good = File_Text("Broken.draft");
    auto write = [](const std::string& bytes) {
        std::ofstream(Game_Path("Broken.draft"), std::ios::binary) << bytes;
    };
    std::string badTeam = good;
    badTeam[11536 + 36 * 5 + 2] = 9; // team 9 of a 4-team league
    std::string badRound = good;
    badRound[8] = 81;
    struct CASE {
        const char* what;
        std::string bytes;
        bool bRemove;
    };
    const CASE cases[] = {
        {"missing", "", true},
        {"short", good.substr(0, 100), false},
        {"long", good + "x", false},
        {"unknown team", badTeam, false},
        {"beyond the rounds", badRound, false},
    };
    for (const CASE& c : cases) {
        if (c.bRemove) {
            std::filesystem::remove(Game_Path("Broken.draft"));
        } else {
            write(c.bytes);
        }
        Test_Platform().messages.clear();
        ASSERT_TRUE(Load_Universe("Broken.brx"));
        EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE) << c.what;
        ASSERT_FALSE(Messages().empty());
        EXPECT_EQ(Messages().back().title, "Quick Message");
        EXPECT_EQ(Messages().back().text, "Couldn't read Broken.draft.") << c.what;
        for (int t = 0; t < 4; ++t) {
            for (int s = 0; s < 4; ++s) EXPECT_EQ(Player_Record(t, s).vital[VS_DESTINATION_TEAM], NO_TEAM);
        }
        EXPECT_EQ(Test_Platform().Menu_Label(MENU_FANTASY_DRAFT), "&Fantasy Draft...");
    }
    // The good file reads again.
    write(good);
    ASSERT_TRUE(Load_Universe("Broken.brx"));
    EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_RUNNING);
}

// A save and its draft are written as a pair: a draft file from another save
// of the game (left by a crash between the two files, or copied) is refused,
// and a save whose draft cannot be written fails and leaves the old pair.
class DraftPairTest : public FantasyDraftTest {
  protected:
    // A draft saved as "Pair.brx" after one pick, then after more picks.
    void SetUp() override {
        FantasyDraftTest::SetUp();
        Make_League(4);
        Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
        Test_Platform().Run_Main_Loop();
        ASSERT_EQ(Save_Universe("Pair.brx"), SAVE_OK);
        m_FirstGame = File_Text("Pair.brx");
        m_FirstDraft = File_Text("Pair.draft");
        m_FirstState = Get_Fantasy_Draft_State();
        for (int n = 0; n < 3; ++n) Test_Platform().Run_Main_Loop();
        ASSERT_EQ(Save_Universe("Pair.brx"), SAVE_OK);
        Test_Platform().messages.clear();
    }
    static void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(Game_Path(name), std::ios::binary | std::ios::trunc) << bytes;
    }
    // Loads the pair: true when the draft goes on (from the first save's state).
    bool Load_Goes_On_From_First_Save() {
        EXPECT_TRUE(Load_Universe("Pair.brx"));
        if (Get_Fantasy_Draft_Phase() == FANTASY_NONE) return false;
        EXPECT_EQ(std::memcmp(&Get_Fantasy_Draft_State(), &m_FirstState, sizeof m_FirstState), 0);
        return true;
    }

    std::string m_FirstGame;
    std::string m_FirstDraft;
    FANTASY_DRAFT_STATE m_FirstState{};
};

TEST_F(DraftPairTest, ADraftFromAnotherSaveIsRefused) {
    const std::string secondGame = File_Text("Pair.brx");
    const std::string secondDraft = File_Text("Pair.draft");
    struct CASE {
        const char* what;
        const std::string& game;
        const std::string& draft;
    };
    const CASE cases[] = {
        {"new game, old draft", secondGame, m_FirstDraft},
        {"old game, new draft", m_FirstGame, secondDraft},
    };
    for (const CASE& c : cases) {
        Write("Pair.brx", c.game);
        Write("Pair.draft", c.draft);
        Test_Platform().messages.clear();
        ASSERT_TRUE(Load_Universe("Pair.brx")) << c.what;
        EXPECT_EQ(Get_Fantasy_Draft_Phase(), FANTASY_NONE) << c.what;
        ASSERT_FALSE(Messages().empty()) << c.what;
        EXPECT_EQ(Messages().back().text, "Pair.draft was written with another save of this game, so the "
                                          "fantasy draft cannot go on from it. The draft is abandoned.")
            << c.what;
        for (int t = 0; t < 4; ++t) {
            for (int s = 0; s < 4; ++s) EXPECT_EQ(Player_Record(t, s).vital[VS_DESTINATION_TEAM], NO_TEAM);
        }
    }
    // A draft file of the state alone, as written before the pair was bound, still reads.
    Write("Pair.brx", m_FirstGame);
    Write("Pair.draft", m_FirstDraft.substr(0, sizeof(FANTASY_DRAFT_STATE)));
    EXPECT_TRUE(Load_Goes_On_From_First_Save());
}

TEST_F(DraftPairTest, ASaveWhoseDraftCannotBeWrittenFailsAndKeepsTheOldPair) {
    // Operations of a save: the header and 100 chunks of the game, the
    // draft's state, then the flush, close and rename of the game and of the draft.
    constexpr int GAME_WRITES = 101;
    struct CASE {
        const char* what;
        int fault;
        bool bDraftMessage;
    };
    const CASE cases[] = {
        {"draft write", GAME_WRITES, true},
        {"game rename", GAME_WRITES + 3, false},
    };
    for (const CASE& c : cases) {
        Write("Pair.brx", m_FirstGame);
        Write("Pair.draft", m_FirstDraft);
        ASSERT_TRUE(Load_Goes_On_From_First_Save()) << c.what;
        Test_Platform().Run_Main_Loop();
        Test_Platform().messages.clear();
        Set_File_Fault(c.fault);
        EXPECT_EQ(Save_Universe("Pair.brx"), SAVE_CANNOT_WRITE) << c.what;
        Set_File_Fault(-1);
        EXPECT_EQ(!Messages().empty() && Messages().back().text == "Couldn't read Pair.draft for writing.",
                  c.bDraftMessage)
            << c.what;
        EXPECT_EQ(File_Text("Pair.brx"), m_FirstGame) << c.what;
        EXPECT_EQ(File_Text("Pair.draft"), m_FirstDraft) << c.what;
        EXPECT_TRUE(Load_Goes_On_From_First_Save()) << c.what;
    }
    // No temporary file is left behind.
    for (const auto& entry : std::filesystem::directory_iterator(Game_Folder())) {
        EXPECT_NE(entry.path().filename().string().rfind(".brixo-", 0), 0u) << entry.path();
    }
}

// The default league, built once.
class DefaultLeagueDraftTest : public FantasyDraftTest {
  protected:
    // Runs once before the first test of this fixture. The data folder and random state are put
    // back afterwards; the folder is restored before the ASSERT, so a failed read does not leave
    // it changed.
    static void SetUpTestSuite() {
        RANDOM_STATE saved = Get_Random_State();
        std::filesystem::path data = Data_Folder();
        Set_Data_Folder(BRIXO_DATA_SOURCES);
        LEAGUE_SOURCES sources;
        std::string error;
        bool bRead = Read_League_Sources(sources, error);
        Set_Data_Folder(data);
        ASSERT_TRUE(bRead) << error;
        s_pLeague = std::make_unique<UNIVERSE>();
        // While the scope lasts, the league is built into the stored universe instead of the live
        // one.
        Universe_Scope scope(*s_pLeague);
        Build_League(sources, 2003);
        Set_Random_State(saved);
    }
    static void TearDownTestSuite() { s_pLeague.reset(); }
    // The base setup comes first because it starts the small test league, which the copy then
    // replaces. The index must follow the copy, and the fixed seed makes each run draw the same
    // numbers.
    void SetUp() override {
        FantasyDraftTest::SetUp();
        Live_Universe() = *s_pLeague;
        Rebuild_Player_Index();
        Seed_Random(17);
    }
    static std::unique_ptr<UNIVERSE> s_pLeague;
};
std::unique_ptr<UNIVERSE> DefaultLeagueDraftTest::s_pLeague;

TEST_F(DefaultLeagueDraftTest, EveryPlayerEndsOnATeamThatCanFieldItsStarters) {
    const int teams = Count_Teams();
    int inLeague = 0;
    int drafted = 0;
    // All blocks outside the Hall of Fame supply the draft, so drafted can exceed inLeague, which
    // counts the real teams alone.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        if (t != HALL_OF_FAME) drafted += Count_Players(t);
        if (t < teams) inLeague += Count_Players(t);
    }
    const int hallOfFame = Count_Players(HALL_OF_FAME);
    Start_Fantasy_Draft(ORDER_RANDOM, ORDER_SNAKE);
    // Counts from 1 because the start has already made the first pick: 299 turns bring the total
    // to 300.
    for (int n = 1; n < 300; ++n) Test_Platform().Run_Main_Loop();
    const FANTASY_DRAFT_STATE interrupted = Get_Fantasy_Draft_State();
    ASSERT_EQ(Save_Universe("Interrupted.brx"), SAVE_OK);
    Run_Messages();
    const FANTASY_DRAFT_STATE finished = Get_Fantasy_Draft_State();

    int total = 0;
    for (int t = 0; t < teams; ++t) {
        int count = Count_Players(t);
        total += count;
        EXPECT_LE(count, PLAYERS_PER_TEAM);
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            // The computer must cover each position, not just collect the best players.
            EXPECT_GE(Count_Players_At_Position(t, p), STARTERS_AT_POSITION[p]) << t << " " << p;
        }
    }
    EXPECT_EQ(total, drafted);
    EXPECT_GE(total, inLeague);
    EXPECT_EQ(Count_Players(FREE_AGENTS), 0);
    EXPECT_EQ(Count_Players(HALL_OF_FAME), hallOfFame);
    std::istringstream report(File_Text(FANTASY_DRAFT_REPORT));
    int lines = 0;
    for (std::string line; std::getline(report, line);) ++lines;
    // One line for each pick and one for the heading.
    EXPECT_EQ(lines, drafted + 1);
    for (const Recorded_Message& m : Messages()) EXPECT_NE(m.title, "Error in Implement_Draft_Teams()");

    // The interrupted draft, loaded again, goes on at the same pick and ends the same.
    ASSERT_TRUE(Load_Universe("Interrupted.brx"));
    EXPECT_EQ(Get_Fantasy_Draft_State().round, interrupted.round);
    EXPECT_EQ(Get_Fantasy_Draft_State().pick, interrupted.pick);
    EXPECT_EQ(interrupted.round * teams + interrupted.pick, 300);
    Run_Messages();
    // Equal picks to the very end show that the reload brought back what the later choices depend
    // on, not just the place in the order.
    EXPECT_EQ(std::memcmp(Get_Fantasy_Draft_State().pickIds, finished.pickIds, sizeof finished.pickIds), 0);
}

} // namespace
