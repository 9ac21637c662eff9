#include "database/league_structure.h"
#include "database/team_record.h"
#include "managers/depth_chart_edits.h"
#include "managers/viewed_team.h"
#include "test_league.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr int TEAM = 0;

// The positions of a grouped roster of 53: each unit's starters in
// formation order, then its reserves.
constexpr int ROSTER_53[] = {
    POS_QB, POS_RB, POS_RB, POS_TE, POS_WR, POS_WR, POS_T,  POS_G,  POS_C,  POS_G,  POS_T, // offense starters
    POS_QB, POS_QB, POS_RB, POS_RB, POS_TE, POS_TE, POS_WR, POS_WR, POS_WR, POS_WR, POS_T, // 11..21
    POS_T,  POS_G,  POS_G,  POS_C,                                                         // 22..25
    POS_DE, POS_DT, POS_DT, POS_DE, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_S,  POS_S, // defense 26..36
    POS_DE, POS_DE, POS_DT, POS_DT, POS_LB, POS_LB, POS_LB, POS_CB, POS_CB, POS_CB, POS_S, // 37..47
    POS_S,  POS_K,  POS_P,  POS_K,  POS_P, // 48, kicking 49..52
};
constexpr int ROSTER_SIZE = static_cast<int>(std::size(ROSTER_53));

class DepthChartEditsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Make_Team(TEAM, "City", "Team", 0);
        Make_Team(1, "Other", "Rivals", 4);
        for (int s = 0; s < ROSTER_SIZE; ++s) Make_Player(TEAM, s, 100 + s, ROSTER_53[s]);
    }
    void TearDown() override { Set_Player_Creation_Function(nullptr); }

    static std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) ids.push_back(Get_Vital_Stat(TEAM, s, VS_ID));
        return ids;
    }
};

TEST_F(DepthChartEditsTest, UnitRowsListStartersThenReservesInSlotOrder) {
    const struct {
        int unit;
        int first;
        int count;
        int starters;
    } CASES[] = {{CLASS_OFFENCE, 0, 26, 11}, {CLASS_DEFENCE, 26, 23, 11}, {CLASS_KICKING, 49, 4, 2}};
    for (const auto& c : CASES) {
        const UNIT_ROWS rows = Unit_Rows(TEAM, c.unit);
        EXPECT_EQ(rows.count, c.count) << c.unit;
        EXPECT_EQ(rows.starters, c.starters) << c.unit;
        for (int r = 0; r < rows.count; ++r) EXPECT_EQ(rows.slots[r], c.first + r) << c.unit;
    }
    // A player of another unit among the starter slots is not listed.
    Set_Vital_Stat(TEAM, 5, VS_POSITION, POS_LB);
    const UNIT_ROWS rows = Unit_Rows(TEAM, CLASS_OFFENCE);
    EXPECT_EQ(rows.count, 25);
    EXPECT_EQ(rows.starters, 10);
    EXPECT_EQ(rows.slots[5], 6);
}

TEST_F(DepthChartEditsTest, AUnitWithoutPlayersGetsOneOrHasNoRowsOnAFullRoster) {
    for (int s = 49; s < ROSTER_SIZE; ++s) Clear_Player(TEAM, s); // no kicking unit
    Set_Player_Creation_Function([](int nTeam, int nPlayer, int position) {
        Make_Player(nTeam, nPlayer, 999, position);
        return 1;
    });
    UNIT_ROWS rows = Unit_Rows(TEAM, CLASS_KICKING);
    ASSERT_EQ(rows.count, 1);
    EXPECT_EQ(rows.slots[0], 49) << "created in the first empty slot";
    EXPECT_TRUE(Get_Vital_Stat(TEAM, 49, VS_POSITION) == POS_K ||
                Get_Vital_Stat(TEAM, 49, VS_POSITION) == POS_P);

    // A full roster of 80 without a special-teams player has no room for one.
    Clear_Player(TEAM, 49);
    for (int s = ROSTER_SIZE; s < PLAYERS_PER_TEAM; ++s) Make_Player(TEAM, s, 200 + s, POS_LB);
    for (int s = 49; s < ROSTER_SIZE; ++s) Make_Player(TEAM, s, 300 + s, POS_WR);
    Clear_Log();
    rows = Unit_Rows(TEAM, CLASS_KICKING);
    EXPECT_EQ(rows.count, 0);
    EXPECT_EQ(rows.starters, 0);
    EXPECT_FALSE(Can_Auto_Sort(TEAM, CLASS_KICKING));
    EXPECT_EQ(Count_Players(TEAM), PLAYERS_PER_TEAM);
}

TEST_F(DepthChartEditsTest, ReleaseKeepsTheRosterMinimumAndTheLastKickerOrPunter) {
    // 53 players: at the minimum nobody goes.
    EXPECT_FALSE(Can_Release(TEAM, 20));
    Make_Player(TEAM, ROSTER_SIZE, 500, POS_WR);
    const struct {
        int slot;
        bool bRelease;
    } CASES[] = {{20, true}, {0, true}, {49, true}, {50, true}, {ROSTER_SIZE + 1, false}};
    for (const auto& c : CASES) EXPECT_EQ(Can_Release(TEAM, c.slot), c.bRelease) << c.slot;
    // With one punter left he stays, the kickers may still go.
    Clear_Player(TEAM, 52);
    Make_Player(TEAM, 52, 501, POS_WR);
    EXPECT_FALSE(Can_Release(TEAM, 50));
    EXPECT_TRUE(Can_Release(TEAM, 49));
}

TEST_F(DepthChartEditsTest, AutoSortNeedsAFullSetOfStarters) {
    EXPECT_TRUE(Can_Auto_Sort(TEAM, CLASS_OFFENCE));
    EXPECT_TRUE(Can_Auto_Sort(TEAM, CLASS_KICKING));
    for (int s = 11; s < 26; ++s) Set_Vital_Stat(TEAM, s, VS_POSITION, POS_LB);
    for (int s = 1; s < 11; ++s) Set_Vital_Stat(TEAM, s, VS_POSITION, POS_LB); // 1 offense player left
    EXPECT_FALSE(Can_Auto_Sort(TEAM, CLASS_OFFENCE));
    for (int s = 50; s < ROSTER_SIZE; ++s) Set_Vital_Stat(TEAM, s, VS_POSITION, POS_S);
    EXPECT_FALSE(Can_Auto_Sort(TEAM, CLASS_KICKING));
    EXPECT_FALSE(Can_Auto_Sort(TEAM, 3));
}

TEST_F(DepthChartEditsTest, EligibleReturnersAreRunningBacksReceiversAndCornerbacks) {
    int slots[PLAYERS_PER_TEAM];
    const int count = List_Eligible_Returners(TEAM, slots);
    ASSERT_EQ(count, 4 + 6 + 5);
    EXPECT_EQ(slots[0], 1);
    EXPECT_EQ(slots[count - 1], 46);
    const struct {
        int index;
        int slot;
    } CASES[] = {{0, 1}, {1, 2}, {2, 4}, {count - 1, 46}, {count, 46}, {200, 46}};
    for (const auto& c : CASES) EXPECT_EQ(Get_Eligible_Returner(TEAM, c.index), c.slot) << c.index;
    EXPECT_TRUE(Test_Platform().messages.empty());

    // A team without any gets the assertion and slot 0.
    EXPECT_EQ(Get_Eligible_Returner(1, 0), 0);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Assertion Failure");
    EXPECT_EQ(Test_Platform().messages[0].text, "Error in Get_Eligible_Returner()");
}

TEST_F(DepthChartEditsTest, ChangedPositionMovesThePlayerIntoHisNewUnitKeepingTheUsersOrder) {
    Set_Returner_Slot(TEAM, 0, 13); // a reserve running back returns kicks
    Set_Returner_Slot(TEAM, 1, 44); // a reserve cornerback punts
    const std::vector<int32_t> before = Ids();
    // The starting quarterback turns kicker: the offense closes up behind him
    // and he leads the kicking unit, which keeps its order.
    const int slot = Change_Position(TEAM, 0, POS_K);
    EXPECT_EQ(slot, 48);
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_ID), before[0]);
    EXPECT_EQ(Get_Vital_Stat(TEAM, slot, VS_POSITION), POS_K);
    for (int s = 0; s < 25; ++s) EXPECT_EQ(Get_Vital_Stat(TEAM, s, VS_ID), before[s + 1]) << s;
    for (int s = 25; s < 48; ++s) EXPECT_EQ(Get_Vital_Stat(TEAM, s, VS_ID), before[s + 1]) << s;
    for (int s = 49; s < ROSTER_SIZE; ++s) EXPECT_EQ(Get_Vital_Stat(TEAM, s, VS_ID), before[s]) << s;
    EXPECT_EQ(Get_Vital_Stat(TEAM, Get_Returner_Slot(TEAM, 0), VS_ID), before[13]);
    EXPECT_EQ(Get_Vital_Stat(TEAM, Get_Returner_Slot(TEAM, 1), VS_ID), before[44]);
    // The formation now reads the new unit's block: the first offense slot
    // holds the old first running back, the first kicking slot the new kicker.
    EXPECT_EQ(First_Slot_Of_Class(TEAM, CLASS_OFFENCE), 0);
    EXPECT_EQ(First_Slot_Of_Class(TEAM, CLASS_KICKING), 48);

    // A linebacker made a quarterback joins the end of the offense.
    const int32_t backer = Get_Vital_Stat(TEAM, 30, VS_ID);
    EXPECT_EQ(Change_Position(TEAM, 30, POS_QB), 25);
    EXPECT_EQ(Get_Vital_Stat(TEAM, 25, VS_ID), backer);
}

TEST_F(DepthChartEditsTest, EstimatedRatingsLeaveTheRecordAsItWas) {
    PLAYER_RECORD& p = Player_Record(TEAM, 1); // a running back
    for (int k = 0; k < SEASON_STATS; ++k) p.season[PREDICTED][k] = 10 * k + 16;
    p.season[PREDICTED][3] = 0; // no Blocking rating cached yet
    p.vital[VS_WEIGHT] = 230;
    p.vital[VS_HEIGHT] = 72;
    p.vital[VS_AGE] = 26;
    PLAYER_RECORD saved;
    std::memcpy(&saved, &p, sizeof saved);

    int32_t own[5];
    Estimate_Position_Ratings(TEAM, 1, POS_RB, own);
    int32_t linebacker[5];
    Estimate_Position_Ratings(TEAM, 1, POS_LB, linebacker);
    EXPECT_EQ(std::memcmp(&saved, &p, sizeof saved), 0) << "the Blocking cache and the position are put back";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(own[i], Get_Season_Stat(TEAM, 1, PREDICTED, POSITION_RATINGS[POS_RB][i])) << i;
        if (POSITION_RATINGS[POS_LB][i] == 0) {
            EXPECT_EQ(linebacker[i], 0) << i;
        }
    }
    // At linebacker the defensive ratings count; Rushing would be 50 there.
    EXPECT_GT(linebacker[0], 50);
    // The direct reads above cached the Blocking rating, as any read does.
    EXPECT_NE(p.season[PREDICTED][3], 0);
}

TEST(ViewedTeamTest, EditabilityFollowsTheViewedAndTheActiveHumanTeam) {
    Start_Test_League();
    for (int t = 0; t < 3; ++t) Make_Team(t, "City", "Team", t);
    Team_Block(1).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Team_Block(2).values[TEAM_CONTROL] = CONTROL_HUMAN;
    const struct {
        int32_t viewed;
        int32_t active;
        int32_t commissioner;
        int expectedViewed;
        bool bBudget;
        bool bDepthChart;
    } CASES[] = {
        {1, 1, 0, 1, true, true},    // the user's own team
        {0, 1, 0, 0, false, false},  // a computer team
        {0, 1, 1, 0, true, true},    // commissioner mode opens every team
        {2, 1, 0, 2, false, true},   // another human team: ordered, not budgeted
        {-5, 2, 0, 2, true, true},   // no viewed team: the active human team
        {30, 1, 0, 1, true, true},   // a number without a team
        {-5, -5, 0, 0, false, false} // neither: the first league team
    };
    for (const auto& c : CASES) {
        Set_Setting(SETTING_SHOWN_TEAM, c.viewed);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, c.active);
        Set_Setting(SETTING_COMMISSIONER, c.commissioner);
        EXPECT_EQ(Viewed_Team(), c.expectedViewed) << c.viewed;
        EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), c.expectedViewed) << c.viewed;
        EXPECT_EQ(Budget_Editable(), c.bBudget) << c.viewed;
        EXPECT_EQ(Depth_Chart_Editable(), c.bDepthChart) << c.viewed;
    }
    // Choosing a computer team views it; a human team also becomes the active one.
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
    View_Team(0);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 0);
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 1);
    View_Team(2);
    EXPECT_EQ(Get_Setting(SETTING_SHOWN_TEAM), 2);
    EXPECT_EQ(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), 2);
}

} // namespace
