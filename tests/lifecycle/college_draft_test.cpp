// The college draft on the default league: the order, a whole draft with a
// scripted human team and traded picks, the report and the end of the draft.
#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/league_builder.h"
#include "database/league_sources.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "finance/finance.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "lifecycle_support.h"
#include "managers/player_valuation.h"
#include "shell/shell_hooks.h"
#include "test_league.h"
#include "test_support.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int HUMAN = 3;
constexpr int CHAMPION = 5;
constexpr int FINALIST = 9;

int g_HumanCalls = 0;
std::vector<int32_t> g_PoolIds; // the pool as the human team first saw it

// The scripted user takes the last player of the pool each time.
int Scripted_Human_Pick(int nTeam) {
    ++g_HumanCalls;
    if (g_PoolIds.empty()) {
        for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t)
            for (int s = 0; s < Count_Players(t); ++s) g_PoolIds.push_back(Get_Vital_Stat(t, s, VS_ID));
    }
    for (int t = COLLEGE_POOL_LAST; t >= COLLEGE_POOL_FIRST; --t) {
        if (Count_Players(t) > 0) return Record_Draft_Pick(nTeam, t, Count_Players(t) - 1);
    }
    return 1;
}

class CollegeDraftTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Data_Folder_Scope data(BRIXO_DATA_SOURCES);
        LEAGUE_SOURCES sources;
        std::string error;
        ASSERT_TRUE(Read_League_Sources(sources, error)) << error;
        Build_League(sources, 2003);
        Rebuild_Player_Index();
        Install_Valuation_Hooks();
        Install_Player_Creation_Hook();
        Install_College_Draft_Hooks();
        Build_Player_Templates();
        Count_Name_Lines();
        Seed_Random(2003);
        Test_Platform().Clear();
        g_HumanCalls = 0;
        g_PoolIds.clear();
        m_Teams = Count_Teams();
        // The season just finished: every team 8-8, ranked by team number
        // except that teams 0 and 1 share rank 0.
        int32_t year = Get_Season_Index();
        for (int t = 0; t < m_Teams; ++t) {
            Set_Team_Yearly_Stat(t, year, SR_WINS, 8);
            Set_Team_Yearly_Stat(t, year, SR_LOSSES, 8);
            Set_Team_Yearly_Stat(t, year, SR_LEAGUE_RANK, t == 1 ? 0 : t);
            Set_Team_Yearly_Stat(t, year, SR_FINISH, FINISH_SECOND);
        }
        Set_Team_Yearly_Stat(CHAMPION, year, SR_FINISH, FINISH_LEAGUE_CHAMPION);
        Set_Team_Yearly_Stat(FINALIST, year, SR_FINISH, FINISH_CONFERENCE_CHAMPION);
        Set_Setting(SETTING_SEASON_INDEX, year + 1);
        Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
        Reset_Draft_Picks();
    }
    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
        Set_Player_Creation_Function(nullptr);
        Set_Draft_Position_Function(nullptr);
        Set_College_Pool_Sort_Function(nullptr);
        Set_Human_Draft_Pick_Function(nullptr);
        Test_Platform().Clear();
    }
    // Worst first; teams 0 and 1 keep their order; finalist, then champion last.
    std::vector<int> Expected_Order() const {
        std::vector<int> order;
        for (int t = m_Teams - 1; t >= 2; --t)
            if (t != CHAMPION && t != FINALIST) order.push_back(t);
        for (int t : {0, 1, FINALIST, CHAMPION}) order.push_back(t);
        return order;
    }
    static std::vector<std::string> Report_Lines() {
        char name[32];
        std::snprintf(name, sizeof name, DRAFT_REPORT_FORMAT, Get_Season_Index() % 100);
        std::ifstream in(Game_Path(name));
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int m_Teams = 0;
};

TEST_F(CollegeDraftTest, OrderPutsTheWorstFirstAndTheFinalistsLast) {
    Compute_Draft_Order();
    std::vector<int> order;
    for (int k = 0; k < m_Teams; ++k) order.push_back(Get_Draft_Order(k));
    EXPECT_EQ(order, Expected_Order());

    // The projection reads the running season; it rewrites the stored order
    // only while no draft runs.
    for (int t = 0; t < m_Teams; ++t) {
        Set_Team_Record_Stat(t, SR_LEAGUE_RANK, t);
        Set_Team_Record_Stat(t, SR_FINISH, t == 0 ? FINISH_LEAGUE_CHAMPION : FINISH_SECOND);
    }
    // While a draft runs the record stats are those of the season just
    // finished, where teams 0 and 1 come before the finalist and the champion.
    Set_Setting(SETTING_DRAFT_ROUND, 2);
    EXPECT_EQ(Get_Projected_Draft_Position(0), m_Teams - 4);
    EXPECT_EQ(Get_Projected_Draft_Position(CHAMPION), m_Teams - 1);
    EXPECT_EQ(Get_Projected_Draft_Position(NO_TEAM), m_Teams);
    EXPECT_EQ(Get_Draft_Order(0), order[0]);
    EXPECT_EQ(Get_Draft_Order(m_Teams - 1), CHAMPION);
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
    EXPECT_EQ(Get_Projected_Draft_Position(0), m_Teams - 1);
    EXPECT_EQ(Get_Projected_Draft_Position(m_Teams - 1), 0);
    EXPECT_EQ(Get_Draft_Order(m_Teams - 1), 0);
}

TEST_F(CollegeDraftTest, AWholeDraftOfTheDefaultLeague) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Human_Draft_Pick_Function(Scripted_Human_Pick);
    Set_Pick_Owner(0, 0, 2, 4); // team 4 holds team 2's first-round pick
    Set_Pick_Owner(1, 1, 6, 7); // and team 7 team 6's second-round pick of next year
    const int32_t year = Get_Season_Year();

    Start_College_Draft();

    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_EQ(g_HumanCalls, DRAFT_ROUNDS);
    ASSERT_EQ(Check_Block_Invariants(), "");
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
        EXPECT_EQ(Count_Players(t), 0);
    }

    // Every pick was made by its owner, each with its own overall number.
    std::vector<int> picks(static_cast<size_t>(m_Teams), 0);
    std::set<int32_t> overall;
    for (int t = 0; t <= FREE_AGENTS; ++t) {
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Player_Exists(t, s)) continue;
            ASSERT_GE(Get_Vital_Stat(t, s, VS_EXPERIENCE), 0) << t << "/" << s;
            int32_t drafted = Get_Vital_Stat(t, s, VS_DRAFT_TEAM_YEAR);
            if (drafted % 10000 != year || drafted / 10000 == 0) continue;
            int team = drafted / 10000 - 1;
            ASSERT_LT(team, m_Teams);
            ++picks[static_cast<size_t>(team)];
            int32_t roundPick = Get_Vital_Stat(t, s, VS_DRAFT_ROUND_PICK);
            EXPECT_EQ((roundPick % 10000 - 1) / m_Teams, roundPick / 10000 - 1);
            overall.insert(roundPick % 10000);
            if (t != FREE_AGENTS) {
                EXPECT_EQ(Get_Vital_Stat(t, s, VS_EXPERIENCE), 0);
            }
        }
    }
    for (int t = 0; t < m_Teams; ++t) {
        EXPECT_EQ(picks[static_cast<size_t>(t)], t == 2 ? 6 : t == 4 ? 8 : DRAFT_ROUNDS) << "team " << t;
    }
    EXPECT_EQ(overall.size(), static_cast<size_t>(DRAFT_ROUNDS * m_Teams));

    // Those nobody drafted are free agents now; the pool, once full at 80,
    // trims its cheapest players, so only a full pool may have lost some.
    int undrafted = 0;
    int trimmed = 0;
    for (int32_t id : g_PoolIds) {
        int8_t slot[2];
        if (!Find_Player_ID(slot, id)) {
            ++trimmed;
            continue;
        }
        if (Get_Vital_Stat(slot[0], slot[1], VS_DRAFT_TEAM_YEAR) % 10000 != year) {
            EXPECT_EQ(slot[0], FREE_AGENTS);
            ++undrafted;
        }
    }
    EXPECT_GT(undrafted, 0);
    EXPECT_LE(undrafted, COLLEGE_CLASS_SIZE - DRAFT_ROUNDS * m_Teams);
    EXPECT_GE(undrafted + trimmed, COLLEGE_CLASS_SIZE - DRAFT_ROUNDS * m_Teams);
    if (trimmed > 0) {
        EXPECT_EQ(Count_Players(FREE_AGENTS), PLAYERS_PER_TEAM);
    }

    // The pick table moved on a year.
    EXPECT_EQ(Get_Pick_Owner(0, 1, 6), 7);
    EXPECT_EQ(Get_Pick_Owner(0, 0, 2), 2);
    for (int t = 0; t < m_Teams; ++t) {
        EXPECT_EQ(Get_Pick_Owner(2, 0, t), t);
    }

    // The human team's pause: round 2 starts at overall pick N + 1.
    const std::vector<int> order = Expected_Order();
    int humanPosition = static_cast<int>(std::find(order.begin(), order.end(), HUMAN) - order.begin());
    char title[64];
    std::snprintf(title, sizeof title, "Round 2: Overall Pick #%d", m_Teams + humanPosition + 1);
    bool bTitled = false;
    for (const auto& message : Test_Platform().messages) bTitled = bTitled || message.title == title;
    EXPECT_TRUE(bTitled) << title;

    // The report: title, then each round's header and its picks.
    auto lines = Report_Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(4 + DRAFT_ROUNDS * m_Teams + 2 * (DRAFT_ROUNDS - 1)));
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "               " + std::to_string(year) + " COLLEGE DRAFT");
    EXPECT_EQ(lines[3], "================= FIRST ROUND =================");
    EXPECT_EQ(lines[static_cast<size_t>(4 + m_Teams + 1)],
              "================= SECOND ROUND =================");
    EXPECT_EQ(lines.back().substr(0, 1), " ");
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(HUMAN, nickname);
    Upper_Case(nickname);
    std::string humanLine = lines[static_cast<size_t>(4 + humanPosition)];
    EXPECT_EQ(humanLine.substr(0, 1 + std::string(nickname).size()), std::string(" ") + nickname);
    EXPECT_EQ(humanLine.back(), ')');
}

// The draft screens keep the pick: the draft waits at the human team's pick
// until the user lets the computer decide every remaining pick.
int Waiting_Human_Pick(int) {
    ++g_HumanCalls;
    return 0;
}

TEST_F(CollegeDraftTest, TheDraftWaitsForTheUserUntilHeEndsIt) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Human_Draft_Pick_Function(Waiting_Human_Pick);
    Start_College_Draft();
    ASSERT_TRUE(Draft_Is_Running());
    EXPECT_EQ(Current_Pick_Owner(), HUMAN);
    EXPECT_EQ(g_HumanCalls, 1);
    const int32_t year = Get_Season_Year();

    Test_Platform().Script_Answers({ID_NO});
    End_College_Draft();
    EXPECT_TRUE(Draft_Is_Running());
    EXPECT_EQ(Test_Platform().messages.back().title, "End College Draft?");

    End_College_Draft(); // answered Yes
    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_EQ(g_HumanCalls, 1);
    int humanPicks = 0;
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        if (Player_Exists(HUMAN, s) &&
            Get_Vital_Stat(HUMAN, s, VS_DRAFT_TEAM_YEAR) == (HUMAN + 1) * 10000 + year)
            ++humanPicks;
    }
    EXPECT_EQ(humanPicks, DRAFT_ROUNDS);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

TEST_F(CollegeDraftTest, PoolRowsShowClassHeightWeightAndCollege) {
    Make_Player(COLLEGE_POOL_FIRST, 0, 5555, POS_QB);
    Set_First_Name(COLLEGE_POOL_FIRST, 0, "Joe");
    Set_Last_Name(COLLEGE_POOL_FIRST, 0, "Smith");
    char college[] = "Ohio State";
    Set_College(COLLEGE_POOL_FIRST, 0, college);
    const struct {
        int position;
        int32_t experience, height, weight;
        const char* row;
    } CASES[] = {
        {POS_QB, -1, 75, 305, "Smith, Joe\tQB\tSr\t6-3\t305\tOhio State\t"},
        {POS_K, -4, 70, 95, "Smith, Joe\t  K\tFr\t5-10\t  95\tOhio State\t"},
        {POS_DE, -3, 76, 260, "Smith, Joe\tDE\tSo\t6-4\t260\tOhio State\t"},
        {POS_CB, -2, 72, 190, "Smith, Joe\tCB\tJr\t6-0\t190\tOhio State\t"},
    };
    for (const auto& c : CASES) {
        Set_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_POSITION, c.position);
        Set_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_EXPERIENCE, c.experience);
        Set_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_HEIGHT, c.height);
        Set_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_WEIGHT, c.weight);
        char row[256];
        College_Pool_Row_Text(COLLEGE_POOL_FIRST, 0, row, sizeof row);
        EXPECT_STREQ(row, c.row);
    }
}

// The user's pick: made for the human team on the clock only, refused before
// any negotiation when that team is full, and left unmade, with his terms
// as they were, when he declines.
int g_ContractCalls = 0;
int g_ContractAnswer = 0;
int g_ContractTeam = NO_TEAM;
int Scripted_Contract(int, int, int nTeam) {
    ++g_ContractCalls;
    g_ContractTeam = nTeam;
    return g_ContractAnswer;
}

class UserDraftTest : public CollegeDraftTest {
  protected:
    void SetUp() override {
        CollegeDraftTest::SetUp();
        g_ContractCalls = 0;
        g_ContractAnswer = ID_OK;
        g_ContractTeam = NO_TEAM;
        Set_Contract_Offer_Function(Scripted_Contract);
        Set_Human_Draft_Pick_Function(Waiting_Human_Pick);
    }
    void TearDown() override {
        Install_Shell_Hooks(); // the Contract Offer screen again
        CollegeDraftTest::TearDown();
    }
    static int32_t Pick_Number() {
        return Get_Setting(SETTING_DRAFT_ROUND) * 100 + Get_Setting(SETTING_DRAFT_PICK);
    }
};

TEST_F(UserDraftTest, NobodyIsTakenFromThePoolWithoutAHumanPickOnTheClock) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Create_College_Class();
    ASSERT_FALSE(Draft_Is_Running());
    EXPECT_EQ(Human_Pick_On_Clock(), NO_TEAM);
    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, 0), USER_PICK_NOT_ON_CLOCK);

    // A computer team's pick on the clock.
    Compute_Draft_Order();
    Set_Setting(SETTING_DRAFT_ROUND, 0);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    ASSERT_NE(Current_Pick_Owner(), HUMAN);
    EXPECT_EQ(Human_Pick_On_Clock(), NO_TEAM);
    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, 0), USER_PICK_NOT_ON_CLOCK);
    EXPECT_EQ(g_ContractCalls, 0);
    EXPECT_TRUE(Player_Exists(COLLEGE_POOL_FIRST, 0));
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
}

TEST_F(UserDraftTest, ThePickGoesToTheHumanOwnerOfThePickNotTheActiveTeam) {
    constexpr int ACTIVE = 7;
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Team_Stat(ACTIVE, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, ACTIVE);
    Start_College_Draft();
    const int owner = Current_Pick_Owner();
    ASSERT_EQ(Human_Pick_On_Clock(), owner);
    const int other = owner == HUMAN ? ACTIVE : HUMAN;
    const int32_t id = Get_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_ID);
    const int before = Count_Players(owner);
    const int otherBefore = Count_Players(other);
    const int32_t pick = Pick_Number();

    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, 0), USER_PICK_MADE);
    EXPECT_EQ(g_ContractTeam, owner);
    EXPECT_EQ(Count_Players(owner), before + 1);
    EXPECT_EQ(Count_Players(other), otherBefore);
    int8_t place[2];
    Find_Player_ID(place, id);
    EXPECT_EQ(place[0], owner);
    EXPECT_EQ(Get_Vital_Stat(place[0], place[1], VS_DRAFT_TEAM_YEAR),
              (owner + 1) * 10000 + Get_Season_Year());
    EXPECT_EQ(Pick_Number(), pick + 1);
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
}

TEST_F(UserDraftTest, AFullRosterIsRefusedOnceBeforeAnyNegotiation) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Start_College_Draft();
    ASSERT_EQ(Human_Pick_On_Clock(), HUMAN);
    for (int s = 0; Count_Players(HUMAN) < PLAYERS_PER_TEAM; ++s) {
        if (!Player_Exists(HUMAN, s)) Make_Player(HUMAN, s, 900000 + s, POS_LB);
    }
    const int32_t cash = Get_Team_Financial_Stat(HUMAN, FS_CASH);
    const int32_t pick = Pick_Number();
    const std::size_t messages = Test_Platform().messages.size();
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(COLLEGE_POOL_FIRST, 0, name);

    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, 0), USER_PICK_ROSTER_FULL);
    EXPECT_EQ(g_ContractCalls, 0);
    ASSERT_EQ(Test_Platform().messages.size(), messages + 1);
    EXPECT_EQ(Test_Platform().messages.back().title, "Too Many Players");
    EXPECT_EQ(Test_Platform().messages.back().text,
              std::string("Your team is currently full. You must release a player before you add ") + name +
                  ".");
    EXPECT_TRUE(Player_Exists(COLLEGE_POOL_FIRST, 0));
    EXPECT_EQ(Get_Team_Financial_Stat(HUMAN, FS_CASH), cash);
    EXPECT_EQ(Pick_Number(), pick);
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
}

TEST_F(UserDraftTest, ADeclinedContractLeavesThePickToMake) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Start_College_Draft();
    ASSERT_EQ(Human_Pick_On_Clock(), HUMAN);
    g_ContractAnswer = 0;
    const int before = Count_Players(HUMAN);
    const int32_t pick = Pick_Number();
    Refresh_Asking_Terms(COLLEGE_POOL_FIRST, 1);
    const PLAYER_RECORD terms = Player_Record(COLLEGE_POOL_FIRST, 1);
    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, 1), USER_PICK_DECLINED);
    for (int v : {VS_SALARY, VS_CONTRACT_YEARS, VS_CONTRACT_LENGTH, VS_BONUS})
        EXPECT_EQ(Get_Vital_Stat(COLLEGE_POOL_FIRST, 1, v), terms.vital[v]) << v;
    EXPECT_EQ(g_ContractCalls, 1);
    EXPECT_EQ(Count_Players(HUMAN), before);
    EXPECT_EQ(Pick_Number(), pick);
    EXPECT_EQ(Draft_For_User(COLLEGE_POOL_FIRST, PLAYERS_PER_TEAM - 1), USER_PICK_NOT_IN_POOL);
    EXPECT_EQ(Draft_For_User(FREE_AGENTS, 0), USER_PICK_NOT_IN_POOL);
    EXPECT_EQ(g_ContractCalls, 1);
    Set_Setting(SETTING_DRAFT_ROUND, NO_DRAFT_ROUND);
}

TEST_F(CollegeDraftTest, AnEmptyPoolPassesEveryPickAndEndsTheDraft) {
    Set_Team_Stat(HUMAN, TEAM_CONTROL, CONTROL_HUMAN);
    Set_Human_Draft_Pick_Function(Scripted_Human_Pick);
    Compute_Draft_Order();
    Set_Setting(SETTING_DRAFT_ROUND, DRAFT_ROUNDS - 1);
    Set_Setting(SETTING_DRAFT_PICK, 0);
    const int before = Count_Players(0);
    Run_Computer_Picks();
    EXPECT_FALSE(Draft_Is_Running());
    EXPECT_EQ(g_HumanCalls, 0);
    EXPECT_EQ(Count_Players(0), before);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

// College scores differ by position (tackles score far below defensive
// tackles), so a prospect is ranked within his position: the best of three
// tackles (40, 45, 50) and the best of three defensive tackles (80, 85, 90)
// rank alike, and the team's needs decide. A tackle already drafted from the
// class still counts, so the second tackle ranks 500 and loses to the best
// defensive tackle at any needs.
TEST_F(CollegeDraftTest, ProspectsAreRankedWithinTheirPosition) {
    for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t)
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(t, s);
    // Team 0 has no tackles and team 1 no defensive tackles: each needs that
    // position most.
    for (int t : {0, 1}) {
        int position = t == 0 ? POS_T : POS_DT;
        for (int s = Count_Players(t) - 1; s >= 0; --s)
            if (Get_Vital_Stat(t, s, VS_POSITION) == position) Delete_Player(t, s);
    }
    int32_t id = 990001;
    int slot = 0;
    for (auto [position, score] :
         {std::pair{POS_T, 50}, {POS_T, 45}, {POS_T, 40}, {POS_DT, 90}, {POS_DT, 85}, {POS_DT, 80}}) {
        Make_Player(COLLEGE_POOL_FIRST, slot, id++, position);
        Set_Vital_Stat(COLLEGE_POOL_FIRST, slot, VS_EXPERIENCE, -1);
        Set_Vital_Stat(COLLEGE_POOL_FIRST, slot, VS_COLLEGE_SCORE, score);
        ++slot;
    }
    Rebuild_Player_Index();
    // The position and college score of the prospect a team chooses.
    using PICK = std::pair<int32_t, int32_t>;
    auto Chosen = [](int nTeam) {
        int poolTeam = NO_TEAM;
        int player = NO_PLAYER;
        EXPECT_EQ(Choose_Draft_Player(nTeam, &poolTeam, &player), 1);
        if (poolTeam == NO_TEAM) return PICK{-1, 0};
        return PICK{Get_Vital_Stat(poolTeam, player, VS_POSITION),
                    Get_Vital_Stat(poolTeam, player, VS_COLLEGE_SCORE)};
    };
    EXPECT_EQ(Chosen(0), PICK(POS_T, 50));
    EXPECT_EQ(Chosen(1), PICK(POS_DT, 90));

    // Team 0 drafts the best tackle; he stays a college player of the class.
    Move_Player_To_Team(0, COLLEGE_POOL_FIRST, 0);
    EXPECT_EQ(Chosen(0), PICK(POS_DT, 90));
}

// A whole draft of the default league takes linemen, backs, receivers, tight
// ends and every group of the defence in its first two rounds.
TEST_F(CollegeDraftTest, TheFirstTwoRoundsTakeEveryPositionGroup) {
    Start_College_Draft();
    ASSERT_FALSE(Draft_Is_Running());
    std::set<std::string> taken;
    auto lines = Report_Lines();
    const size_t firstPick = 4;
    const size_t secondRoundEnd = firstPick + 2 * static_cast<size_t>(m_Teams) + 2;
    ASSERT_GT(lines.size(), secondRoundEnd);
    for (size_t i = firstPick; i < secondRoundEnd; ++i) {
        const std::string& line = lines[i];
        size_t open = line.rfind('(');
        if (open != std::string::npos) taken.insert(line.substr(open + 1, line.size() - open - 2));
    }
    const std::vector<std::vector<std::string>> groups = {{"T", "G", "C"}, {"RB"}, {"WR"},     {"TE"},
                                                          {"DE", "DT"},    {"LB"}, {"CB", "S"}};
    for (const auto& group : groups) {
        bool bTaken = false;
        for (const std::string& position : group) bTaken = bTaken || taken.count(position) != 0;
        EXPECT_TRUE(bTaken) << group.front();
    }
}

} // namespace
