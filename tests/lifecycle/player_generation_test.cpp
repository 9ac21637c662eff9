/*
 * Checks how new players are made: regular starters of the league become templates, templates
 * become college players or veterans, and names, keys, colleges, IDs and past seasons are filled
 * in around them. Most tests first place starters on the fixture's four teams and then build the
 * templates, since the makers draw on those and not on the rosters directly. Random results are
 * checked by ranges, by frequencies over many draws, or by restoring the generator state and
 * repeating the draws. A second fixture adds a folder of its own for each test to control the name
 * files.
 */
#include "base/arithmetic.h"
#include "career_fixture.h"
#include "database/colleges.h"
#include "database/generation_tables.h"
#include "lifecycle/development.h"
#include "lifecycle/name_files.h"
#include "lifecycle/player_generation.h"
#include "lifecycle/player_templates.h"
#include "sim/predicted_stats.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

namespace {

class GenerationTest : public CareerTest {
  protected:
    void SetUp() override {
        CareerTest::SetUp();
        // Templates outlive a single test, so they are emptied here; each test starts with none
        // until it builds its own.
        Clear_Player_Templates();
    }
    // Regular starters (16 predicted starts) of every position but one, spread
    // over the four teams; `few` positions get only three.
    static void Add_Starters(int perPosition, int missing = -1, int few = -1) {
        // The next free slot of each team. Teams take turns across positions too, so rosters stay
        // contiguous: with six per position the first position goes to teams 0, 1, 2, 3, 0, 1.
        int slot[TEAMS] = {};
        int t = 0;
        for (int position = 0; position < NUM_POSITIONS; ++position) {
            // A missing position takes precedence over a scarce one if both name the same
            // position.
            int count = position == missing ? 0 : position == few ? 3 : perPosition;
            for (int i = 0; i < count; ++i, t = (t + 1) % TEAMS) {
                PLAYER_RECORD& p = Add_Player(t, slot[t]++, position);
                // Team and year share one number: team 2 gives 31999. The value is nonzero on
                // purpose, so that a later test can see that a college player did not inherit his
                // template's draft data.
                p.vital[VS_DRAFT_TEAM_YEAR] = (t + 1) * 10000 + 1999; // a drafted professional
                p.vital[VS_DRAFT_ROUND_PICK] = 10000 + 5;
                for (int stat = 0; stat < SEASON_STATS; ++stat) {
                    p.season[PREDICTED][stat] = TYPICAL_STATS[position][stat];
                    p.season[LAST_SEASON][stat] = TYPICAL_STATS[position][stat];
                }
            }
        }
        Rebuild_Player_Index();
    }
    // Every college player of the pool.
    template <class F> static void For_Each_College_Player(F f) {
        // Both pool bounds are included. The count is read again at each step, so the callback
        // must not add, remove or move players.
        for (int t = COLLEGE_POOL_FIRST; t <= COLLEGE_POOL_LAST; ++t) {
            for (int s = 0; s < Count_Players(t); ++s) f(t, s);
        }
    }
};

TEST_F(GenerationTest, TemplatesAreTheLeaguesRegularStarters) {
    Add_Starters(6);
    // A player with 12 predicted starts is no template; one in a pool is not either.
    Player_Record(0, 0).season[PREDICTED][1] = 12;
    // His 16 predicted starts would qualify him on a league team, yet the quarterback count below
    // stays at 5.
    Add_Player(FREE_AGENTS, 0, POS_QB).season[PREDICTED][1] = 16;
    Build_Player_Templates();
    EXPECT_EQ(Count_Player_Templates(POS_QB), 5);
    EXPECT_EQ(Count_Player_Templates(POS_RB), 6);
    // Copied in team order: team 0's second player comes first.
    ASSERT_NE(Get_Player_Template(0), nullptr);
    EXPECT_EQ(Get_Player_Template(0)->vital[VS_ID], Get_Vital_Stat(0, 1, VS_ID));
    EXPECT_EQ(Get_Player_Template(0)->predicted[5], TYPICAL_STATS[POS_QB][5]);
    // One of the 6 x NUM_POSITIONS starters was disqualified, so this is the first index past the
    // last template. It must give null just like an index below zero or past the table.
    EXPECT_EQ(Get_Player_Template(6 * NUM_POSITIONS - 1), nullptr);
    EXPECT_EQ(Get_Player_Template(-1), nullptr);
    EXPECT_EQ(Get_Player_Template(MAX_PLAYER_TEMPLATES), nullptr);
    // Six of each position are fewer than ten: one message per position.
    EXPECT_EQ(Test_Platform().messages.size(), static_cast<std::size_t>(NUM_POSITIONS));
}

TEST_F(GenerationTest, MissingAndScarceTemplatesAreReported) {
    // Ten of a position are just enough to bring no message, so only the kickers, with three, and
    // the punters, with none, are reported, in position order.
    Add_Starters(10, POS_P, POS_K);
    Build_Player_Templates();
    ASSERT_EQ(Test_Platform().messages.size(), 2u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Missing Player Data");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Player database has only 3 KICKER entries. This will limit the realism of the simulation. We "
              "recommend you re-install the Universe.dat file provided with Football Brixo.");
    EXPECT_EQ(
        Test_Platform().messages[1].text,
        "Player database has no PUNTER data. Football Brixo will be unable to create new PUNTER college "
        "players. Please re-install the Universe.dat file provided with Football Brixo.");

    // No punter can be made, and the slot stays as it was.
    RANDOM_STATE state = Get_Random_State();
    // Returns 0 for failure. The checks after it show that a failed attempt leaves no half-made
    // player, though it does advance the generator.
    EXPECT_EQ(Fabricate_Player(FREE_AGENTS, 0, POS_P), 0);
    EXPECT_FALSE(Player_Exists(FREE_AGENTS, 0));
    EXPECT_FALSE(Same_State(state)); // 5000 draws were tried
    // A college class then holds no punter.
    Create_College_Class();
    int punters = 0, players = 0;
    For_Each_College_Player([&](int t, int s) {
        ++players;
        punters += Get_Vital_Stat(t, s, VS_POSITION) == POS_P;
    });
    // The class still reaches its full size: a position without templates costs punters, not
    // places in the pool.
    EXPECT_EQ(players, COLLEGE_CLASS_SIZE);
    EXPECT_EQ(punters, 0);
}

TEST_F(GenerationTest, CollegeClassFillsThePoolWithCollegePlayers) {
    Data_Folder_Scope data(BRIXO_DATA_SOURCES);
    Count_Name_Lines();
    Add_Starters(12);
    Build_Player_Templates();
    // A static counter, because the lambda captures nothing and can still reach it. It is set to
    // zero separately, since the initializer runs only once even if the test is repeated in one
    // process.
    static int s_Sorted;
    s_Sorted = 0;
    Set_College_Pool_Sort_Function([] { ++s_Sorted; });
    Set_Setting(SETTING_SEASON_INDEX, 2); // 2005
    Create_College_Class();

    EXPECT_EQ(s_Sorted, 1);
    // The class of 237 fills the pools in order, 80 + 80 + 77, so only the last one has places
    // left.
    EXPECT_EQ(Count_Players(38), 80);
    EXPECT_EQ(Count_Players(39), 80);
    EXPECT_EQ(Count_Players(40), 77);
    ASSERT_FALSE(Test_Platform().progressCaptions.empty());
    EXPECT_EQ(Test_Platform().progressCaptions.back(), "Setting Up College Draft...");
    EXPECT_EQ(Test_Platform().progressOpen, 0);
    EXPECT_EQ(Check_Block_Invariants(), "");

    int positions[NUM_POSITIONS] = {};
    std::set<std::string> names;
    For_Each_College_Player([&](int t, int s) {
        const PLAYER_RECORD& p = Player_Record(t, s);
        int position = p.vital[VS_POSITION];
        ++positions[position];
        int32_t experience = p.vital[VS_EXPERIENCE];
        // Experience counts up toward the draft: -4 is a player with one college season behind
        // him, -1 one with four.
        ASSERT_GE(experience, -4);
        ASSERT_LE(experience, -1);
        EXPECT_EQ(p.vital[VS_DRAFT_TEAM_YEAR], 0); // nothing of the template's career
        EXPECT_EQ(p.vital[VS_DRAFT_ROUND_PICK], 0);
        EXPECT_EQ(p.vital[VS_INJURY], -1);
        // Age follows experience with one year of play: 18 or 19 at -4, and 21 or 22 at -1.
        EXPECT_GE(p.vital[VS_AGE], 22 + experience);
        EXPECT_LE(p.vital[VS_AGE], 23 + experience);
        EXPECT_GE(p.vital[VS_PEAK_AGE], 22);
        EXPECT_LE(p.vital[VS_PEAK_AGE], 30);
        EXPECT_GE(p.vital[VS_DECLINE_AGE], 27);
        EXPECT_LE(p.vital[VS_DECLINE_AGE], 35);
        for (int rate : {VS_DEVELOPMENT_1, VS_DEVELOPMENT_2}) {
            EXPECT_GE(p.vital[rate], 62);
            EXPECT_LE(p.vital[rate], 250);
        }
        EXPECT_EQ(p.vital[VS_SALARY], 0);
        EXPECT_EQ(p.vital[VS_INJURY], -1);
        EXPECT_EQ(p.vital[VS_LAST_INJURY], -1);
        EXPECT_EQ(std::string(p.szCollege), College_Name(p.vital[VS_COLLEGE]));
        // Born in the season year minus his age, one year earlier from September.
        int32_t year = p.vital[VS_BIRTH_DATE] / 10000;
        int32_t month = p.vital[VS_BIRTH_DATE] / 100 % 100;
        // For an age of 21 in 2005, a birthday in March gives 1984 and one in October gives 1983.
        EXPECT_EQ(year, 2005 - p.vital[VS_AGE] - (month >= 9 ? 1 : 0));
        // The equality works both ways: positions from POS_K on must have no forty time, and the
        // others must have one.
        EXPECT_EQ(p.vital[VS_FORTY] == 0, position >= POS_K);
        // Key: the letter, three digits in the position's range, maybe an "a".
        std::string key = p.szKey;
        ASSERT_GE(key.size(), 4u);
        EXPECT_EQ(key[0], KEY_LETTER[position]);
        // Only the three digits are converted; the optional suffix is checked separately below.
        int number = std::stoi(key.substr(1, 3));
        EXPECT_GE(number, 1);
        EXPECT_LE(number, KEY_RANGE[position]);
        EXPECT_TRUE(key.size() == 4 || key.substr(4) == "a");
        names.insert(std::string(p.szFirstName) + " " + p.szLastName);

        // One history row per college season, oldest first, then the season in progress.
        int32_t seasons = experience + 5;
        ASSERT_EQ(Count_History_Entries(t, s), seasons + 1);
        for (int32_t i = 0; i < seasons; ++i) {
            int32_t row = p.history[i];
            EXPECT_EQ(Get_History_Year(row), 2005 - seasons + i);
            // Rows begin at -4 whatever the player's present experience, so the last finished
            // season carries exactly that experience.
            EXPECT_EQ(Get_History_Experience(row), -4 + i);
            EXPECT_EQ(Get_History_Team(row), NO_TEAM);
            int32_t games = Get_History_Stat(row, 0);
            EXPECT_GE(games, 0);
            EXPECT_LE(games, 12);
            EXPECT_LE(Get_History_Stat(row, 1), games);
            if (Group_Of_Position(position) == GROUP_LINE) {
                EXPECT_EQ(Get_History_Stat(row, 11) % 5, 0);
            }
            // Made kicks sit at the odd indexes 9 to 17, each right after its attempts. The
            // position test is part of the loop condition, so the loop does not run for anyone but
            // kickers.
            for (int made = 9; position == POS_K && made <= 17; made += 2)
                EXPECT_LE(Get_History_Stat(row, made), Get_History_Stat(row, made - 1));
        }
        // The row in progress must be the last in the list, and unlike the finished seasons it
        // names a team, the pool he is in.
        EXPECT_EQ(p.currentHistory, p.history[seasons]);
        EXPECT_EQ(Get_History_Year(p.currentHistory), 2005);
        EXPECT_EQ(Get_History_Team(p.currentHistory), t);
        // No season line but the predicted one.
        EXPECT_FALSE(Has_Season_Stats(t, s, THIS_SEASON));
        EXPECT_FALSE(Has_Season_Stats(t, s, LAST_SEASON));
    });
    // Every position is drawn about as often as its weight says.
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        // The weights add up to 86. A weight of 4 expects 237 x 4 / 86 = 11 players, with a
        // tolerance of 4 + 5.5; the fixed part keeps rare positions from failing by chance.
        double expected = COLLEGE_CLASS_SIZE * ROOKIE_DRAW_WEIGHT[position] / 86.0;
        EXPECT_NEAR(positions[position], expected, 4 + expected / 2) << position;
    }
    // Names are drawn independently and may repeat, so the 237 players need not all differ.
    EXPECT_GT(names.size(), 200u);
}

TEST_F(GenerationTest, RookiePositionsFollowTheDrawWeights) {
    EXPECT_EQ(ROOKIE_DRAW_WEIGHT[POS_QB], 4);
    EXPECT_EQ(ROOKIE_DRAW_WEIGHT[POS_LB], 12);
    EXPECT_EQ(ROOKIE_DRAW_WEIGHT[POS_K], 2);
    // A thousand draws for each of the 86 weight units, so a weight of 4 should come up about 4000
    // times.
    constexpr int DRAWS = 86000;
    int counts[NUM_POSITIONS] = {};
    for (int i = 0; i < DRAWS; ++i) ++counts[Choose_Rookie_Position()];
    for (int position = 0; position < NUM_POSITIONS; ++position)
        EXPECT_NEAR(counts[position], 1000 * ROOKIE_DRAW_WEIGHT[position], 200) << position;
}

TEST_F(GenerationTest, CollegeIndexFavoursTheTopOfTheList) {
    Add_Player(0, 0, POS_QB);
    // The weights 149, 147, ... 1 of the 75 colleges add up to 75 x 75 = 5625. Twenty rounds of
    // that let even the last college expect 20 draws.
    constexpr int DRAWS = 5625 * 20;
    std::map<int32_t, int> counts;
    for (int i = 0; i < DRAWS; ++i) {
        Assign_College(0, 0);
        ++counts[Get_Vital_Stat(0, 0, VS_COLLEGE)];
    }
    // Index k comes with probability (149 - 2k) / 5625: 149 x 20 for Miami, 20 for Rice.
    EXPECT_NEAR(counts[0], 149 * 20, 200);
    EXPECT_NEAR(counts[37], 75 * 20, 150);
    EXPECT_NEAR(counts[74], 20, 15);
    // Every college has to turn up at least once, so neither end of the list is out of reach.
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(NUM_COLLEGES));
}

TEST_F(GenerationTest, AQuarterOfTheRunningBacksAreFullbacks) {
    Add_Starters(12);
    Build_Player_Templates();
    int backs = 0, tall = 0;
    for (int i = 0; i < 800; ++i) {
        // The same slot is filled anew each time. The invariant check at the end therefore also
        // shows that 800 replacements leave no history rows without an owner.
        ASSERT_EQ(Fabricate_Player(FREE_AGENTS, 0, POS_RB), 1);
        // A fullback is not a position of his own here; he is stored as a running back, which is
        // why only his height can reveal him.
        EXPECT_EQ(Get_Vital_Stat(FREE_AGENTS, 0, VS_POSITION), POS_RB);
        ++backs;
        // A fullback has a tight end's height (74 on average); a running back is 64..76.
        if (Get_Vital_Stat(FREE_AGENTS, 0, VS_HEIGHT) >= 74) ++tall;
    }
    // 3.9 % of running backs and 58.6 % of fullbacks are 74 or taller: 17.6 % with a quarter fullbacks.
    EXPECT_NEAR(100.0 * tall / backs, 17.6, 4.0);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

TEST_F(GenerationTest, VeteransAreAgedTwentyTwoToFortyOne) {
    Data_Folder_Scope data(BRIXO_DATA_SOURCES);
    Count_Name_Lines();
    Add_Starters(12);
    Build_Player_Templates();
    std::set<int32_t> ages;
    for (int i = 0; i < 300; ++i) {
        // The veteran and a college player made from the same draws.
        RANDOM_STATE state = Get_Random_State();
        ASSERT_EQ(Create_Veteran(FREE_AGENTS, 0, POS_WR), 1);
        RANDOM_STATE after = Get_Random_State();
        Set_Random_State(state);
        // The twin goes into slot 1 so that the veteran stays available for comparison.
        ASSERT_EQ(Fabricate_Player(FREE_AGENTS, 1, POS_WR), 1);
        int32_t d = Random_Index(20);
        // The draw d, from 0 to 19, sets both age and growth: a veteran of 22 has his line moved
        // by -380, one of 41 by -190.
        Modify_Predicted_Player_Stats(FREE_AGENTS, 1, PREDICTED, 10 * d - 380, MODIFY_GROWTH);
        Random_Index(365);
        // Equal states prove that a veteran costs the draws of a college player plus exactly these
        // two, in this order. Adding or reordering a draw in Create_Veteran breaks this test.
        EXPECT_TRUE(Same_State(after));

        const PLAYER_RECORD& veteran = Player_Record(FREE_AGENTS, 0);
        EXPECT_EQ(veteran.vital[VS_AGE], 22 + d);
        ages.insert(veteran.vital[VS_AGE]);
        EXPECT_EQ(std::memcmp(veteran.season[PREDICTED], Player_Record(FREE_AGENTS, 1).season[PREDICTED],
                              sizeof veteran.season[PREDICTED]),
                  0);
        EXPECT_EQ(veteran.vital[VS_EXPERIENCE], 0);
        EXPECT_EQ(veteran.vital[VS_SALARY], MINIMUM_SALARY);
        EXPECT_EQ(veteran.vital[VS_BONUS], 0);
        EXPECT_EQ(veteran.vital[VS_CONTRACT_YEARS], 3);
        EXPECT_EQ(veteran.vital[VS_CONTRACT_LENGTH], 3);
        int32_t year = veteran.vital[VS_BIRTH_DATE] / 10000;
        EXPECT_LE(BASE_YEAR - year - veteran.vital[VS_AGE], 1);
        EXPECT_GE(BASE_YEAR - year - veteran.vital[VS_AGE], 0);
    }
    // With 20 equally likely ages, the chance that 300 draws miss a given one is about two in ten
    // million, so both ends can be demanded.
    EXPECT_EQ(*ages.begin(), 22);
    EXPECT_EQ(*ages.rbegin(), 41);
    EXPECT_EQ(Check_Block_Invariants(), "");
}

TEST_F(GenerationTest, PlayerIdsStayUniqueAndPositive) {
    for (int t = TEAMS; t < LEAGUE_TEAMS; ++t) Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
    Add_Starters(12);
    Build_Player_Templates();
    // Every slot of the block.
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        // Starts at the first empty slot, so the starters stay and the rosters remain contiguous
        // while they fill up.
        for (int s = Count_Players(t); s < PLAYERS_PER_TEAM; ++s) ASSERT_EQ(Create_Player(t, s), 1);
    }
    EXPECT_EQ(Check_Block_Invariants(), "");

    // Hundreds of players made in one slot of one season, moved out one by
    // one: the first 256 IDs of the slot run out. At season 99 the wider IDs
    // would not fit, so the last stage gives positive ones.
    for (int32_t season : {0, 99}) {
        Set_Setting(SETTING_SEASON_INDEX, season);
        // The four fixture teams keep their players, so new IDs must also avoid those already in
        // use there.
        for (int t = 4; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
            for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(t, s);
        }
        int target = 5;
        std::set<int32_t> ids;
        // 320 goes beyond the 256 IDs of one slot and season, which forces the later ways of
        // finding an ID.
        for (int i = 0; i < 320; ++i) {
            ASSERT_EQ(Create_Player(COLLEGE_POOL_FIRST, 0), 1);
            int32_t id = Get_Vital_Stat(COLLEGE_POOL_FIRST, 0, VS_ID);
            EXPECT_GT(id, 0);
            // The insertion fails for an ID already given in this round, so a repeat is caught at
            // once and not only by the final check.
            EXPECT_TRUE(ids.insert(id).second);
            while (Find_Empty_Slot(target) == NO_PLAYER) ++target;
            // Swapping with an empty slot moves the new player out and leaves the pool slot empty
            // for the next one. His ID stays in use, so it cannot be handed out again.
            Swap_Players(COLLEGE_POOL_FIRST, 0, target, Find_Empty_Slot(target));
        }
        EXPECT_EQ(Check_Block_Invariants(), "") << season;
    }
}

TEST_F(GenerationTest, FortyYardTimeFromSpeedRatingAndWeight) {
    PLAYER_RECORD& p = Add_Player(0, 0, POS_WR);
    for (int stat = 0; stat < SEASON_STATS; ++stat) p.season[PREDICTED][stat] = TYPICAL_STATS[POS_WR][stat];
    // A weight 30 above the typical one takes 10 off the receiving rating in the formula below.
    p.vital[VS_WEIGHT] = Typical_Weight(POS_WR) + 30;
    int32_t receiving = Get_Season_Stat(0, 0, PREDICTED, RATING_RECEIVING);
    // A receiving rating of 93 would give exactly 448, as 93 - 10 - 83 is zero. From there 25
    // rating points are worth 18 in time, and a higher rating means a lower time.
    EXPECT_EQ(Get_Forty_Time(0, 0), 448 - Mul_Div(18, receiving - 10 - 83, 25));
    Add_Player(0, 1, POS_K);
    EXPECT_EQ(Get_Forty_Time(0, 1), 0);
    // A kicker gets 0 as a regular answer, while a position out of range also gets 0 but leaves a
    // message in the log.
    Set_Vital_Stat(0, 1, VS_POSITION, 77);
    EXPECT_EQ(Get_Forty_Time(0, 1), 0);
    EXPECT_TRUE(Log_Contains("Invalid player in Get_Forty_Time(0,1)"));
}

TEST_F(GenerationTest, CollegeHistoryOnlyForCollegePlayers) {
    Add_Player(0, 0, POS_QB);
    // The fixture's player does not have the negative experience of a college player, so he is
    // refused with a log message and no history row is used up.
    Generate_College_History(0, 0);
    EXPECT_EQ(Count_History_Entries(0, 0), 0);
    EXPECT_TRUE(Log_Contains("Not a college player in Generate_College_History(0,0)"));
}

// A college season moves the line by at most 950 per mille: a fast developer
// (rate 250: yearly growth 20, so the boost of 1000 would move it by 980)
// plays the same college seasons as a normal one (growth 50: 950), with the
// same draws and no warning. Both are seniors past their peak age, so that
// nothing else depends on the rate.
TEST_F(GenerationTest, CollegeSeasonsMoveTheLineByAtMost950) {
    int32_t rows[2][4][SEASON_STATS] = {};
    for (int i = 0; i < 2; ++i) {
        PLAYER_RECORD& p = Add_Player(0, i, POS_T, 22);
        // Experience -1 makes four finished seasons. Called directly, the generator writes just
        // those; the row in progress seen in a full class is not among them.
        p.vital[VS_EXPERIENCE] = -1;
        p.vital[VS_PEAK_AGE] = 18;
        p.vital[VS_DEVELOPMENT_2] = i == 0 ? 250 : 100;
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            p.season[PREDICTED][stat] = TYPICAL_STATS[POS_T][stat];
        // Seeded anew for each player, so that both see the same draws and the rate is the only
        // difference between them.
        Seed_Random(77);
        Generate_College_History(0, i);
        ASSERT_EQ(Count_History_Entries(0, i), 4);
        for (int season = 0; season < 4; ++season)
            for (int stat = 0; stat < SEASON_STATS; ++stat)
                rows[i][season][stat] = Get_History_Stat(p.history[season], stat);
    }
    // Compares all four seasons and every stat in one go; a single number moved further for the
    // fast developer would show.
    EXPECT_EQ(std::memcmp(rows[0], rows[1], sizeof rows[0]), 0);
    EXPECT_FALSE(Log_Contains("Modifier too large"));
}

TEST_F(GenerationTest, TeamWithoutAUnitGetsAVeteran) {
    Add_Starters(12);
    Build_Player_Templates();
    for (int s = 0; s < PLAYERS_PER_TEAM; ++s) Clear_Player(1, s);
    // Twenty linebackers fill slots 0 to 19, so the team has nobody of the kicking class and its
    // first empty slot is 20.
    for (int s = 0; s < 20; ++s) Add_Player(1, s, POS_LB);
    Install_Player_Creation_Hook();
    // The lookup itself triggers the creation: with the hook installed, finding no one of the
    // class adds a player and returns his slot. Reading a roster this way can therefore change it.
    int slot = First_Slot_Of_Class(1, CLASS_KICKING);
    ASSERT_EQ(slot, 20);
    int position = Get_Vital_Stat(1, slot, VS_POSITION);
    EXPECT_TRUE(position == POS_K || position == POS_P);
    EXPECT_GE(Get_Vital_Stat(1, slot, VS_AGE), 22);
    // Three contract years and no experience are the marks of a player from Create_Veteran, as
    // checked in the veterans' test.
    EXPECT_EQ(Get_Vital_Stat(1, slot, VS_CONTRACT_YEARS), 3);
    EXPECT_EQ(Get_Vital_Stat(1, slot, VS_EXPERIENCE), 0);
}

class NameFileTest : public GenerationTest {
  protected:
    void SetUp() override {
        GenerationTest::SetUp();
        // Named after the running test, so files written by one test are not found by another.
        m_Folder = Game_Folder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(m_Folder / "names");
    }
    void Write(const char* file, const std::string& text) {
        // Binary mode keeps the line endings exactly as given, so a text with \r\n really tests
        // that both characters are removed.
        std::ofstream(m_Folder / "names" / file, std::ios::binary) << text;
    }
    std::filesystem::path m_Folder;
};

TEST_F(NameFileTest, NamesComeFromTheFilesWithoutLineEndings) {
    Write("first.txt", "Bartholomew-Maximilian\r\nAl\r\n");
    // Three lines: one too long for its field, one empty, and one without a line ending, which
    // still counts.
    Write("last.txt", "Featherstonehaugh-Smythe\r\n\r\nOrr");
    Data_Folder_Scope data(m_Folder);
    Count_Name_Lines();
    EXPECT_EQ(Get_Setting(SETTING_FIRST_NAME_LINES), 2);
    EXPECT_EQ(Get_Setting(SETTING_LAST_NAME_LINES), 3);
    // Larger than the player's name fields, so the reader is tested apart from the cutting done
    // when a name is assigned.
    char line[32];
    Read_Name_Line(FIRST_NAME_FILE, 1, line, sizeof line);
    EXPECT_STREQ(line, "Al");
    Read_Name_Line(LAST_NAME_FILE, 2, line, sizeof line);
    EXPECT_STREQ(line, "Orr");
    // Lines are numbered from zero, so 3 is past the end and gives an empty string.
    Read_Name_Line(LAST_NAME_FILE, 3, line, sizeof line);
    EXPECT_STREQ(line, "");

    Add_Player(0, 0, POS_QB);
    std::set<std::string> firsts, lasts;
    for (int i = 0; i < 200; ++i) {
        Assign_Name(0, 0);
        firsts.insert(Player_Record(0, 0).szFirstName);
        lasts.insert(Player_Record(0, 0).szLastName);
    }
    // Cut to the fields; the empty line gives the fallback.
    EXPECT_EQ(firsts, (std::set<std::string>{"Bartholomew", "Al"}));
    EXPECT_EQ(lasts, (std::set<std::string>{"Featherstonehaugh-S", "Smith", "Orr"}));
}

TEST_F(NameFileTest, MissingFileIsShownOnceThenLogged) {
    Write("first.txt", "Al\n");
    Data_Folder_Scope data(m_Folder);
    Count_Name_Lines();
    Set_Setting(SETTING_LAST_NAME_LINES, 100); // as a database counted elsewhere says
    Add_Player(0, 0, POS_QB);
    // Each pass needs a last name from the absent file; five passes must still show only one
    // message.
    for (int i = 0; i < 5; ++i) Assign_Name(0, 0);
    EXPECT_STREQ(Player_Record(0, 0).szFirstName, "Al");
    EXPECT_STREQ(Player_Record(0, 0).szLastName, "Smith");
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "ERROR");
    EXPECT_EQ(Test_Platform().messages[0].text.find("Couldn't open file: "), 0u);
    EXPECT_TRUE(Log_Contains("Couldn't open file: "));

    // Counted again (a new league), it would be shown again.
    Count_Name_Lines();
    // A missing file counts as no lines and overwrites the 100 set before, so the setting has to
    // be made again before the next name is assigned.
    EXPECT_EQ(Get_Setting(SETTING_LAST_NAME_LINES), 0);
    Set_Setting(SETTING_LAST_NAME_LINES, 100);
    Assign_Name(0, 0);
    EXPECT_EQ(Test_Platform().messages.size(), 2u);
}

} // namespace
