/*
 * Tests the one-sentence scouting reports: the table of texts, the grading of a player, and the
 * choice of a sentence for him. A player's ages give a career stage and his worth a grade, which
 * the scouting error of the user's team may shift. A hash of his ID, the month and the season then
 * picks one of the variants for that stage and grade. The first tests check the table and the pure
 * functions alone, while the ScoutingTest fixture builds a small league for the rest.
 */
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "lifecycle/news_strings.h"
#include "lifecycle/scouting_texts.h"
#include "managers/player_valuation.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// The tokens the sentences may use, each with its longest value.
struct TOKEN_EXTENT {
    // The length counts the whole token, braces included, as it is replaced by its longest
    // possible value.
    const char* token;
    std::size_t longest;
};
constexpr TOKEN_EXTENT SCOUTING_TOKENS[] = {
    {"{PLAYER NAME}", 11 + 1 + 19},
    {"{PLAYER FIRST NAME}", 11},
    {"{PLAYER LAST NAME}", 19},
    {"{AGE}", 2},
    {"{POSITION}", 16},
    {"{TEAM NAME}", 31},
    {"{TEAM CITY}", 31},
    {"{TEAM LEAGUE}", 15 + 20},
};

TEST(ScoutingTextsTest, EveryTextExistsFitsTheReportAndUsesOnlyKnownTokens) {
    std::set<std::string> distinct;
    for (int stage = 0; stage < CAREER_STAGES; ++stage) {
        for (int grade = 0; grade < POTENTIAL_GRADES; ++grade) {
            for (int variant = 0; variant < TEXT_VARIANTS; ++variant) {
                const char* text = SCOUTING_TEXTS[stage][grade][variant];
                // Must stop the test here, because building a std::string from a null pointer is
                // undefined.
                ASSERT_NE(text, nullptr) << stage << " " << grade << " " << variant;
                std::string rest = text;
                ASSERT_FALSE(rest.empty());
                distinct.insert(rest);
                // Replace every token by its longest value; what is left has no braces.
                std::size_t length = rest.size();
                for (const TOKEN_EXTENT& t : SCOUTING_TOKENS) {
                    const std::string token = t.token;
                    for (std::size_t at = rest.find(token); at != std::string::npos; at = rest.find(token)) {
                        rest.erase(at, token.size());
                        // For a token longer than its value, such as {AGE} with 5 characters for
                        // 2, the unsigned difference wraps around, and adding it wraps back to the
                        // right length. The search starts over after each erase and ends because
                        // rest keeps shrinking.
                        length += t.longest - token.size();
                    }
                }
                EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << text;
                EXPECT_LE(length, SCOUTING_SENTENCE_LIMIT) << text;
                // Looks at the original text, since erasing a token between two spaces leaves a
                // double space in rest.
                EXPECT_EQ(std::string(text).find("  "), std::string::npos) << text;
                EXPECT_TRUE(rest.back() == '.' || rest.back() == '!') << text;
            }
        }
    }
    // A set drops duplicates, so this fails as soon as two places in the table share a sentence.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(SCOUTING_TEXT_COUNT));
}

TEST(ScoutingTextsTest, CareerStages) {
    struct CASE {
        int32_t age, peak, decline;
        int stage;
    };
    // Young means at most 25 and not past the peak: 26 with a peak of 28 is prime already, and so
    // is 24 with a peak of 23. Old takes both 35 years and the decline age: 34 with a decline at
    // 31 is still prime, as is 36 with one at 37, while 40 at exactly 40 is old.
    const CASE cases[] = {
        {24, 27, 31, STAGE_YOUNG}, {25, 25, 30, STAGE_YOUNG}, {26, 28, 31, STAGE_PRIME},
        {24, 23, 31, STAGE_PRIME}, {35, 30, 33, STAGE_OLD},   {34, 28, 31, STAGE_PRIME},
        {36, 30, 37, STAGE_PRIME}, {40, 30, 40, STAGE_OLD},
    };
    for (const CASE& c : cases) EXPECT_EQ(Career_Stage(c.age, c.peak, c.decline), c.stage) << c.age;
}

TEST(ScoutingTextsTest, ReportedGradesReflectIntoTheScale) {
    struct CASE {
        int grade, error, reported;
    };
    // A quarter of the error, cut towards zero, moves the grade, and a result outside 0 to 9 is
    // mirrored back. 8 with 14 gives 8 + 3 = 11, reported as 7; 1 with -14 gives -2, reported as
    // 2; an error of 3 changes nothing.
    const CASE cases[] = {{5, 0, 5}, {8, 14, 7}, {9, 12, 6}, {1, -14, 2}, {0, -4, 1}, {4, 3, 4}, {4, -7, 3}};
    for (const CASE& c : cases) EXPECT_EQ(Reported_Grade(c.grade, c.error), c.reported) << c.grade << c.error;
}

class ScoutingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        for (int t = 0; t < 4; ++t) Make_Team(t, "Dayton", "Rivermen", t);
        Set_League_Name(0, "Heartland");
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
        Install_Valuation_Hooks();
    }
    void TearDown() override {
        // The hooks are not part of the fixture object and would otherwise stay installed for the
        // tests that follow.
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
    }
    static void Set_Scouting(std::initializer_list<int32_t> qualities) {
        int t = 0;
        // The qualities go to teams 0, 1, 2 and so on in list order, so there must not be more of
        // them than teams.
        for (int32_t q : qualities) Team_Block(t++).financial[2] = q;
    }
    // A punter in his prime (27, peak 27, decline 31) whose worth is 850:
    // doubled for a punter, his potential grade is 6.
    static void Make_Punter(int nTeam, int nPlayer, int32_t id) {
        Make_Player(nTeam, nPlayer, id, POS_P);
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        Set_First_Name(nTeam, nPlayer, "Otto");
        Set_Last_Name(nTeam, nPlayer, "Brandvold");
        p.vital[VS_AGE] = 27;
        p.vital[VS_PEAK_AGE] = 27;
        p.vital[VS_DECLINE_AGE] = 31;
        p.vital[VS_EXPERIENCE] = 5;
        p.vital[VS_DEVELOPMENT_2] = 100;
        p.vital[VS_SALARY] = MINIMUM_SALARY;
        // The same figures go into both seasons, so the valuation meets equal numbers whichever it
        // reads.
        for (int type : {PREDICTED, LAST_SEASON}) {
            p.season[type][0] = 16;
            p.season[type][2] = 100;
            p.season[type][3] = 4000;
        }
    }
    static std::string Sentence(int nTeam, int nPlayer) {
        int8_t slot[2] = {static_cast<int8_t>(nTeam), static_cast<int8_t>(nPlayer)};
        // The buffer starts uninitialized, so the tests that expect an empty sentence also rely on
        // a terminator being written when there is nothing to say.
        char text[NEWS_TEXT_SIZE];
        Choose_Scouting_Text(slot, text, sizeof text);
        return text;
    }
};

TEST_F(ScoutingTest, TheMonthsHashWrapsAndIsTakenByItsMagnitude) {
    Set_Setting(SETTING_SEASON_INDEX, 2);
    // 123^3 + 10 x 4^3 + 8^2 (September) + 2^2.
    EXPECT_EQ(Text_Hash(1234), 1861575u);
    // Picks count from 1: 1861575 leaves 7 when divided by 8, so the pick is 8, which is variant 7
    // of the table.
    EXPECT_EQ(Hash_Pick(1234, 8), 8);
    Set_Setting(SETTING_SEASON_INDEX, 0);
    // The sum wraps to -1826619318; its magnitude picks variant 6.
    EXPECT_EQ(Text_Hash(1300000001), 1826619318u);
    EXPECT_EQ(Hash_Pick(1300000001, 8), 7);
    // IDs at both ends of the range make the cubes overflow; the pick must still lie within 1 to
    // 8.
    for (int32_t id : {INT32_MIN, INT32_MIN + 1, -1, INT32_MAX, 2147483640}) {
        int pick = Hash_Pick(id, 8);
        EXPECT_GE(pick, 1) << id;
        EXPECT_LE(pick, 8) << id;
    }
    // With no variants to choose from the answer is 1, not a division by zero.
    EXPECT_EQ(Hash_Pick(1234, 0), 1);
}

TEST_F(ScoutingTest, ScoutingErrors) {
    Set_Scouting({1200, 900, 700, 300});
    struct CASE {
        int user;
        int32_t difficulty, commissioner, season;
        int32_t id;
        int error;
    };
    // ID 68 hashes to 5400 in September of season 0, ID 1234 to 1861575 in season 2.
    const CASE cases[] = {
        {0, 0, 0, 0, 68, 0},          // the best scouting on the easiest level: exact
        {NO_TEAM, 3, 0, 0, 68, 14},   // (300 + 1500 - 1000) / 4 = 200: even, +100
        {2, 2, 0, 0, 68, 14},         // q = 1500 - 333 x 2 = 834: (1700 - 834) / 4 = 216: even, +108
        {1, 2, 0, 0, 68, -14},        // q = 1167: (1700 - 1167) / 4 = 133: odd, -67
        {3, 0, 0, 2, 1234, -2},       // q = 300: 300 / 76 = 3: odd, -(3 + 1) / 2
        {3, 3, 1, 0, 68, 0},          // commissioner mode
        {NO_TEAM, 0, 0, 2, 1234, -1}, // (1500 - 1000) / 4 = 125; 125 / 76 = 1: odd, -(1 + 1) / 2
        {40, 0, 0, 2, 1234, -1},      // no such team: as if none were the user's
    };
    for (const CASE& c : cases) {
        // All four settings are written for each case, so nothing carries over from the one
        // before.
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, c.user);
        Set_Setting(SETTING_DIFFICULTY, c.difficulty);
        Set_Setting(SETTING_COMMISSIONER, c.commissioner);
        Set_Setting(SETTING_SEASON_INDEX, c.season);
        EXPECT_EQ(Get_Scouting_Error(c.id), c.error) << c.user << " " << c.difficulty << " " << c.id;
    }
}

TEST_F(ScoutingTest, TheSentenceFollowsStageGradeAndMonth) {
    Set_Scouting({1200, 900, 700, 300});
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, 0); // the best scouts: the grade is exact
    Set_Setting(SETTING_SEASON_INDEX, 2);
    Make_Punter(1, 0, 1234);
    // Prime, grade 6, variant 7 (the hash 1861575).
    EXPECT_EQ(Sentence(1, 0), "The Rivermen would miss Brandvold more than most people realize.");
    // The same for the whole month: weeks 0..3 lie in September.
    for (int week = 1; week < 4; ++week) {
        Set_Setting(SETTING_WEEK, week);
        EXPECT_EQ(Sentence(1, 0), "The Rivermen would miss Brandvold more than most people realize.");
    }
    // October: 123^3 + 640 + 81 + 4 = 1861592, variant 0.
    Set_Setting(SETTING_WEEK, 5);
    EXPECT_EQ(Sentence(1, 0), "Brandvold is a quality starter in his prime. Keep him.");
    // Old at 35, past his decline age: his worth falls to 850 x 7 / 12 = 496, grade 5.
    Player_Record(1, 0).vital[VS_AGE] = 35;
    Player_Record(1, 0).vital[VS_DECLINE_AGE] = 33;
    EXPECT_EQ(Sentence(1, 0), "Brandvold is still a serviceable starter, but the clock is ticking.");
}

TEST_F(ScoutingTest, PlayersOutsideTheLeagueHearNothingAboutTheirTeam) {
    Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
    Set_Setting(SETTING_SEASON_INDEX, 2);
    Make_Punter(FREE_AGENTS, 0, 1234);
    // Variant 7 of grade 6 names the team: a free agent gets nothing.
    EXPECT_EQ(Sentence(FREE_AGENTS, 0), "");
    Set_Setting(SETTING_WEEK, 5);
    EXPECT_EQ(Sentence(FREE_AGENTS, 0), "Brandvold is a quality starter in his prime. Keep him.");
    // Nobody in the slot: nothing.
    EXPECT_EQ(Sentence(FREE_AGENTS, 1), "");
}

} // namespace
