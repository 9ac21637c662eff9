/*
 * Tests the yearly step that ages players and ends careers, the hall of fame vote that follows,
 * and the release of a player into a full free agent pool. The tests place players in numbered
 * slots of a team, the pool or the hall, run a step and read back the slots, history rows,
 * messages or log. A career that ends is scored, the score becomes votes, and the votes decide
 * whether the player enters the hall and in which year. Slots are reused once a player leaves, so
 * he is followed by his ID, which has to be read before the step.
 */
#include "career_fixture.h"
#include "lifecycle/retirement.h"

#include <algorithm>
#include <vector>

namespace {

class RetirementTest : public CareerTest {
  protected:
    // Adds a history row of a past season to a player.
    static int32_t Add_History(int nTeam, int nPlayer, int32_t year) {
        int32_t row = Open_History_Row(nTeam, nPlayer, false);
        Set_History_Year(row, year);
        Set_History_Stat(row, 0, 16);
        return row;
    }
    // A negative nTeam accepts the player wherever he is found; otherwise the team half of the
    // slot pair has to match. The && matters: slot is uninitialized, so it is read only after the
    // search has succeeded.
    static bool Present(int32_t id, int nTeam = -1) {
        int8_t slot[2];
        return Find_Player_ID(slot, id) && (nTeam < 0 || slot[0] == nTeam);
    }
};

// Process_Player_Year returns 0 when the career ended and 1 when the player is still there. Low
// worth counts from 41 on a team and from 38 in the free agent pool. A free agent is tested on
// both sides of his birthday, so one of 37 can go in this step, while a team player of 40 turns 41
// in it and still stays.
TEST_F(RetirementTest, NobodyRetiresBeforeHisAgeAndOnlyWhenWorthLittle) {
    struct CASE {
        int nTeam;
        int32_t age;
        int32_t attempts; // hopeless passes: the more, the lower his worth
        bool bRetires;
    };
    const CASE cases[] = {
        {0, 40, 10000, false},         // a league player stays until 41, whatever his worth
        {0, 41, 10000, true},          // worth below -2000
        {0, 41, 3000, false},          // worth -1495
        {FREE_AGENTS, 38, 467, true},  // worth -2542
        {FREE_AGENTS, 37, 467, true},  // 38 after his birthday, tested again
        {FREE_AGENTS, 38, 100, false}, // worth -1292, at 39 still not low enough
        {FREE_AGENTS, 36, 10000, false},
    };
    for (const CASE& c : cases) {
        Add_Player(c.nTeam, 0, POS_QB, c.age);
        Set_Hopeless_Passing(c.nTeam, 0, c.attempts);
        Set_Vital_Stat(c.nTeam, 0, VS_DECLINE_AGE, 50); // no decline in the step
        // Read before the step, because a retired player's slot no longer tells who he was.
        int32_t id = Get_Vital_Stat(c.nTeam, 0, VS_ID);
        Rebuild_Player_Index();
        EXPECT_EQ(Process_Player_Year(c.nTeam, 0), c.bRetires ? 0 : 1) << c.nTeam << " aged " << c.age;
        EXPECT_EQ(Present(id), !c.bRetires) << c.nTeam << " aged " << c.age;
        // A retired player has left the slot by himself; one who stays is cleared so that the next
        // case starts from an empty slot.
        if (!c.bRetires) Clear_Player(c.nTeam, 0);
    }
    EXPECT_EQ(Check_Block_Invariants(), "");
}

// Experience grows for a player with career games: 5 with 80 games becomes 6, and 0 with a single
// game becomes 1. One who has never played stays at 0. The injury, contract and bonus are the same
// in all three cases, so their results must not depend on experience.
TEST_F(RetirementTest, YearlyStepAgesHealsAndRunsTheContractDown) {
    struct CASE {
        int32_t experience;
        int32_t careerGames;
        int32_t newExperience;
    };
    for (CASE c : {CASE{5, 80, 6}, CASE{0, 1, 1}, CASE{0, 0, 0}}) {
        // p refers to the slot itself and therefore shows the values after the step. This works
        // because a player of 28 stays in his slot; after a retirement it would no longer be his
        // record.
        PLAYER_RECORD& p = Add_Player(0, 0, POS_LB, 28);
        p.vital[VS_EXPERIENCE] = c.experience;
        p.season[CAREER][0] = c.careerGames;
        p.vital[VS_INJURY] = 7;
        p.vital[VS_INJURY_WEEKS] = 3;
        p.vital[VS_CONTRACT_YEARS] = 3;
        p.vital[VS_BONUS] = 900;
        EXPECT_EQ(Process_Player_Year(0, 0), 1);
        EXPECT_EQ(p.vital[VS_AGE], 29);
        EXPECT_EQ(p.vital[VS_EXPERIENCE], c.newExperience);
        EXPECT_EQ(p.vital[VS_INJURY], -1);
        EXPECT_EQ(p.vital[VS_INJURY_WEEKS], 0);
        EXPECT_EQ(p.vital[VS_CONTRACT_YEARS], 2);
        EXPECT_EQ(p.vital[VS_BONUS], 300);
    }
}

TEST_F(RetirementTest, ExpiringContractGoesToRenewal) {
    ASSERT_TRUE(Add_Punter_Worth(0, 0, 2000, 25));
    Set_Vital_Stat(0, 0, VS_EXPERIENCE, 3);
    // The last year runs out during the step, so more than one year afterwards can only come from
    // a new contract. The log is checked here, before the second half provokes the very message
    // that must be absent.
    Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, 1);
    EXPECT_EQ(Process_Player_Year(0, 0), 1);
    EXPECT_GT(Get_Vital_Stat(0, 0, VS_CONTRACT_YEARS), 1);
    EXPECT_FALSE(Log_Contains("negative contract length"));

    // A renewal that leaves negative years is logged.
    Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
    Set_Cash(0, 1000000);
    Set_Vital_Stat(0, 0, VS_CONTRACT_YEARS, 0);
    // Replaces the offer made for a human team with one that reports success yet leaves -1 years.
    // The step has to notice the bad length itself, log it, and still return 1 because the player
    // is not retired.
    Set_Contract_Offer_Function([](int nTeam, int nPlayer, int) -> int {
        Set_Vital_Stat(nTeam, nPlayer, VS_CONTRACT_YEARS, -1);
        return ID_OK;
    });
    EXPECT_EQ(Process_Player_Year(0, 0), 1);
    EXPECT_TRUE(Log_Contains("Check_Renew_Contract yielded negative contract length."));
}

TEST_F(RetirementTest, TeamYearProcessesThePlayerWhoMovesIntoARetiredSlot) {
    for (int s = 0; s < 4; ++s) Add_Player(FREE_AGENTS, s, POS_QB, 30);
    // Two players due to retire sit next to each other in slots 1 and 2, between two of 30. When
    // slot 1 empties, another player moves into it, so the same slot has to be processed again.
    // Moving straight on would leave a third player in the pool or one still aged 30; two players
    // of 31 show that both were aged exactly once.
    Add_Player(FREE_AGENTS, 1, POS_QB, 38);
    Set_Hopeless_Passing(FREE_AGENTS, 1, 10000);
    Add_Player(FREE_AGENTS, 2, POS_QB, 39);
    Set_Hopeless_Passing(FREE_AGENTS, 2, 10000);
    Rebuild_Player_Index();
    Process_Team_Year(FREE_AGENTS);
    ASSERT_EQ(Count_Players(FREE_AGENTS), 2);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_AGE), 31);
    EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 1, VS_AGE), 31);
}

TEST_F(RetirementTest, HallOfFameScoreByPositionClass) {
    struct CASE {
        int position;
        int stat;
        int32_t value;
        int32_t distinction;
        int32_t score;
    };
    // The sum is divided by 200 and the fraction dropped: 30000 passing yards / 2 / 200 = 75,
    // 14999 rushing yards / 200 = 74, 500 touchdowns x 30 / 200 = 75, and (200 x 79 - 750) / 200 =
    // 75. A distinction adds 3 points after the division, so 74 becomes 77 and 25 of them alone
    // give the kicker 75.
    const CASE cases[] = {
        {POS_QB, 5, 30000, 0, 75}, // passing yards count half
        {POS_RB, 8, 14999, 0, 74}, {POS_RB, 8, 14999, 1, 77}, {POS_WR, 12, 500, 0, 75}, // 30 a touchdown
        {POS_LB, 7, 79, 0, 75},   // defenders by the worth of their career: 200 x 79 - 750
        {POS_K, 17, 900, 25, 75}, // kickers only by distinction
    };
    for (const CASE& c : cases) {
        PLAYER_RECORD& p = Add_Player(0, 0, c.position);
        p.season[CAREER][c.stat] = c.value;
        p.vital[VS_DISTINCTION] = c.distinction;
        EXPECT_EQ(Hall_Of_Fame_Score(0, 0), c.score) << c.position;
    }
}

// Induction takes ten seasons and a score of 75; each of the first two cases misses one of these.
// In the hall VS_DEVELOPMENT_2 holds the votes and VS_DEVELOPMENT_1 the induction year. 18600
// yards score 93, which gives 18 / 2 + 75 = 84 votes and a wait of five years, while the bare 75
// waits ten.
TEST_F(RetirementTest, HallOfFameVoteAndInductionYear) {
    struct CASE {
        int32_t experience;
        int32_t rushYards; // the score is a two-hundredth
        bool bInducted;
        int32_t votes;
        int32_t wait;
    };
    const CASE cases[] = {
        {9, 100000, false, 0, 0}, {10, 14999, false, 0, 0}, {10, 15000, true, 75, 10},
        {10, 18600, true, 84, 5}, {12, 19000, true, 85, 5}, {15, 60000, true, 100, 5},
    };
    for (const CASE& c : cases) {
        // SetUp runs once per test, so it is called by hand to give each case an empty hall.
        // Earlier inductees would upset the count, and slot 0 might not be the new man's.
        Clear_Universe();
        SetUp();
        PLAYER_RECORD& p = Add_Player(0, 0, POS_RB, 36);
        p.vital[VS_EXPERIENCE] = c.experience;
        p.season[CAREER][8] = c.rushYards;
        EXPECT_EQ(Consider_For_Hall_Of_Fame(0, 0), c.bInducted) << c.rushYards;
        ASSERT_EQ(Count_Players(HALL_OF_FAME), c.bInducted ? 1 : 0);
        if (!c.bInducted) continue;
        EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_2), c.votes);
        EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_1), BASE_YEAR + c.wait);
    }
}

TEST_F(RetirementTest, OneBallotElectsFiveAtTheMostTheBestByVotes) {
    // rush yards / 200 is the score; votes = min((score - 75) / 2 + 75, 100).
    auto Consider = [](int32_t rushYards) {
        PLAYER_RECORD& p = Add_Player(0, 0, POS_RB, 36);
        p.vital[VS_EXPERIENCE] = 12;
        p.season[CAREER][8] = rushYards;
        const bool bInducted = Consider_For_Hall_Of_Fame(0, 0);
        // Induction copies the record, so the original has to be taken out of slot 0 whether or
        // not he was voted in.
        Remove_Player(0, 0);
        return bInducted;
    };
    auto Votes = [] {
        std::vector<int32_t> votes;
        for (int s = 0; s < Count_Players(HALL_OF_FAME); ++s)
            votes.push_back(Get_Vital_Stat(HALL_OF_FAME, s, VS_DEVELOPMENT_2));
        // The hall is ordered by induction year, not by votes; sorting makes the comparison
        // independent of the members' slots.
        std::sort(votes.begin(), votes.end());
        return votes;
    };
    // The scores are 120, 110, 100, 140 and 130, hence 97, 92, 87 and twice 100 votes, the last
    // two capped. The class is now full: 17400 yards (score 87, 81 votes) fail against the lowest
    // 87, while 42000 yards push that 87 out.
    for (int32_t yards : {24000, 22000, 20000, 28000, 26000}) EXPECT_TRUE(Consider(yards)) << yards;
    EXPECT_EQ(Votes(), (std::vector<int32_t>{87, 92, 97, 100, 100}));
    EXPECT_FALSE(Consider(17400)) << "81 votes do not get past the class's lowest";
    EXPECT_TRUE(Consider(42000)) << "100 votes take the place of the lowest";
    EXPECT_EQ(Votes(), (std::vector<int32_t>{92, 97, 100, 100, 100}));
    // The next season's ballot has room again.
    Set_Setting(SETTING_SEASON_INDEX, Get_Setting(SETTING_SEASON_INDEX) + 1);
    EXPECT_TRUE(Consider(17400));
    EXPECT_EQ(Count_Players(HALL_OF_FAME), 6);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

TEST_F(RetirementTest, HallOfFameStaysOrderedByInductionYear) {
    // Years 2010, 2012, 2012, 2020 in the hall; an inductee of 2012 (80 votes)
    // goes after the two of 2012.
    const int32_t years[] = {2010, 2012, 2012, 2020};
    for (int s = 0; s < 4; ++s) {
        Add_Player(HALL_OF_FAME, s, POS_QB, 40);
        Set_Vital_Stat(HALL_OF_FAME, s, VS_DEVELOPMENT_1, years[s]);
    }
    // 80 votes mean a wait of seven years, so the inductee of season 2007 gets 2014. That puts him
    // in slot 3, behind both members of 2012 and ahead of the one of 2020.
    Set_Setting(SETTING_SEASON_INDEX, 4); // 2007
    Add_Player(0, 0, POS_QB, 40);
    int32_t id = Get_Vital_Stat(0, 0, VS_ID);
    Induct_Into_Hall_Of_Fame(0, 0, 80);
    ASSERT_EQ(Count_Players(HALL_OF_FAME), 5);
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 3, VS_ID), id);
    const int32_t expected[] = {2010, 2012, 2012, 2014, 2020};
    for (int s = 0; s < 5; ++s) EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, s, VS_DEVELOPMENT_1), expected[s]);
    // The inductee is copied: his record stays where it was.
    EXPECT_EQ(Get_Vital_Stat(0, 0, VS_ID), id);
}

TEST_F(RetirementTest, FullHallOfFameDropsOneMemberAndHisHistory) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
        Add_Player(HALL_OF_FAME, s, POS_QB, 45);
        // Eight members share each year from 1990 to 1999, so slot 0 belongs to the earliest year
        // and slot 79 to the latest.
        Set_Vital_Stat(HALL_OF_FAME, s, VS_DEVELOPMENT_1, 1990 + s / 8);
        Add_History(HALL_OF_FAME, s, 1980);
    }
    int32_t first = Get_Vital_Stat(HALL_OF_FAME, 0, VS_ID);
    int32_t last = Get_Vital_Stat(HALL_OF_FAME, 79, VS_ID);
    Rebuild_Player_Index();

    // The latest inductee of a full hall: the earliest member drops out.
    Add_Player(0, 0, POS_QB, 41);
    Add_History(0, 0, 1990);
    int32_t latest = Get_Vital_Stat(0, 0, VS_ID);
    Induct_Into_Hall_Of_Fame(0, 0, 75);
    Remove_Player(0, 0);
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 79, VS_ID), latest);
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 79, VS_DEVELOPMENT_1), BASE_YEAR + 10);
    EXPECT_FALSE(Present(first));
    EXPECT_EQ(Check_Block_Invariants(), "");

    // One inducted before everybody: the last member drops out.
    Set_Setting(SETTING_SEASON_INDEX, -20);
    Add_Player(0, 0, POS_QB, 41);
    Add_History(0, 0, 1991);
    Induct_Into_Hall_Of_Fame(0, 0, 90);
    Remove_Player(0, 0);
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 0, VS_DEVELOPMENT_1), BASE_YEAR - 15);
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 79, VS_ID), last);
    EXPECT_FALSE(Present(latest));
    EXPECT_EQ(Count_Players(HALL_OF_FAME), PLAYERS_PER_TEAM);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

TEST_F(RetirementTest, RetiringStarKeepsHisHistoryInTheHallOfFame) {
    PLAYER_RECORD& p = Add_Player(1, 0, POS_RB, 44);
    Add_Player(1, 1, POS_RB, 30);
    p.vital[VS_EXPERIENCE] = 14;
    p.season[CAREER][8] = 20000;
    for (int32_t year = 1990; year < 2003; ++year) Add_History(1, 0, year);
    // Copied out now, because after the retirement p still points at slot 0 of the team, whoever
    // is in it.
    int32_t id = p.vital[VS_ID];
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 1);
    Set_Team_Stat(1, TEAM_CONTROL, CONTROL_HUMAN);
    Rebuild_Player_Index();

    EXPECT_EQ(Process_Player_Year(1, 0), 0);
    EXPECT_TRUE(Present(id, HALL_OF_FAME));
    EXPECT_EQ(Count_Players(1), 1);
    EXPECT_EQ(Count_History_Entries(HALL_OF_FAME, 0), 13);
    // In the hall VS_PEAK_AGE holds the age at which the career began, age minus experience. Both
    // this and the message use 44, his age before any birthday in the step.
    EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 0, VS_PEAK_AGE), 44 - 14);
    EXPECT_EQ(Check_Block_Invariants(), "");
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Retiring Player");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Test Player" + std::to_string(id) + " is retiring from football at the age of 44.");
}

// Team 0 is the active team of a league without a human team too: no message.
TEST_F(RetirementTest, RetiredPlayerWithoutHonoursLeavesNoHistoryBehind) {
    Add_Player(0, 0, POS_QB, 41);
    Set_Hopeless_Passing(0, 0, 10000);
    Add_History(0, 0, 2000);
    Add_History(0, 0, 2001);
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0);
    EXPECT_EQ(Process_Player_Year(0, 0), 0);
    EXPECT_TRUE(Test_Platform().messages.empty());
    EXPECT_EQ(Count_Players(0), 0);
    EXPECT_EQ(Count_Players(HALL_OF_FAME), 0);
    // The two history rows have lost their owner. Nothing else in this test looks at them, so it
    // rests on this check to report rows left behind.
    EXPECT_EQ(Check_Block_Invariants(), "");
    EXPECT_TRUE(Test_Platform().messages.empty()); // not the user's team
}

TEST_F(RetirementTest, ReleaseIntoAFullPoolAlwaysMakesRoom) {
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add_Player(FREE_AGENTS, s, POS_LB);
    Add_Player(0, 0, POS_QB);
    int32_t id = Get_Vital_Stat(0, 0, VS_ID);
    // The trimming rule finds nobody to cut.
    Set_Free_Agent_Trim_Function([] { return NO_PLAYER; });
    Rebuild_Player_Index();
    Release_Player(0, 0);
    EXPECT_TRUE(Present(id, FREE_AGENTS));
    EXPECT_EQ(Count_Players(FREE_AGENTS), PLAYERS_PER_TEAM);
    EXPECT_EQ(Count_Players(0), 0);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

// A free agent dropped from the full pool to make room has ended his career:
// he is considered for the hall of fame as at retirement. A career of 20,000
// rushing yards (score 100) over ten seasons is voted in and keeps his
// history rows there; nine seasons, or a score below 75, and he is deleted
// with them.
TEST_F(RetirementTest, APlayerDroppedFromTheFullPoolIsConsideredForTheHallOfFame) {
    struct Case {
        int32_t experience;
        int32_t rushYards;
        bool bInducted;
    } cases[] = {{10, 20000, true}, {9, 20000, false}, {10, 14000, false}};
    for (const Case& c : cases) {
        // Empties the three blocks used here, so that an inductee of this case lands in slot 0 of
        // the hall. The int{} casts give the list a single element type.
        for (int t : {0, int{FREE_AGENTS}, int{HALL_OF_FAME}})
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(t, s);
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Add_Player(FREE_AGENTS, s, POS_LB);
        PLAYER_RECORD& dropped = Add_Player(FREE_AGENTS, PLAYERS_PER_TEAM - 1, POS_RB, 36);
        dropped.vital[VS_EXPERIENCE] = c.experience;
        dropped.season[CAREER][8] = c.rushYards;
        for (int32_t year = 1993; year < 2003; ++year) Add_History(FREE_AGENTS, PLAYERS_PER_TEAM - 1, year);
        int32_t droppedId = dropped.vital[VS_ID];
        Add_Player(0, 0, POS_QB);
        int32_t releasedId = Get_Vital_Stat(0, 0, VS_ID);
        Set_Free_Agent_Trim_Function([] { return PLAYERS_PER_TEAM - 1; });
        // Has to be in place before the release, since this hook is what links a player dropped
        // from the pool to the hall of fame vote. It is taken out again straight after the release
        // so that it does not stay installed beyond the test.
        Install_Career_End_Hook();
        Rebuild_Player_Index();

        Release_Player(0, 0);
        Set_Career_End_Function(nullptr);
        EXPECT_TRUE(Present(releasedId, FREE_AGENTS));
        EXPECT_FALSE(Present(droppedId, FREE_AGENTS));
        EXPECT_EQ(Present(droppedId, HALL_OF_FAME), c.bInducted) << c.experience << " " << c.rushYards;
        if (c.bInducted) {
            EXPECT_EQ(Count_History_Entries(HALL_OF_FAME, 0), 10);
            EXPECT_EQ(Get_Vital_Stat(HALL_OF_FAME, 0, VS_PEAK_AGE), 36 - 10);
        }
        EXPECT_EQ(Check_Block_Invariants(), "") << c.experience << " " << c.rushYards;
    }
}

} // namespace
