/*
 * Checks how placeholders in braces in a news text are replaced by facts about a player and his
 * team, and how the wording for permanent damage is chosen. The fixture builds two teams of one
 * division with fixed records, money and one player, so that expected strings can be worked out by
 * hand. Most tests pass a text through one helper, which copies it into a buffer, has it
 * substituted in place and returns the result. The others call the routines directly to check
 * buffer limits, bad slots and random draws.
 */
#include "base/random.h"
#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "lifecycle/news_strings.h"
#include "sim/injuries.h"
#include "test_league.h"
#include "test_support.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class NewsStringsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        Make_Team(0, "Dayton", "Rivermen", 1);
        Make_Team(1, "Toledo", "Glassmen", 1);
        Set_League_Name(0, "Heartland");
        Set_Division_Name(1, "Lakes");
        Set_League_Value(LV_BASE_YEAR, 2000);
        // Base year 2000 plus index 3 makes the current season 2003, so three contract years end
        // in 2006. The same index selects the row of seasonRecords that a later test changes.
        Set_Setting(SETTING_SEASON_INDEX, 3);
        for (int i = 0; i < 9; ++i) Add_Team_Win(1, true);
        for (int i = 0; i < 3; ++i) Add_Team_Loss(1, false);
        for (int i = 0; i < 5; ++i) Add_Team_Win(0, false);
        for (int i = 0; i < 6; ++i) Add_Team_Loss(0, true);
        Add_Team_Tie(0, true);
        // Must follow the results above: the standing and the division leader tokens rest on team
        // 1 at 9-3 being ahead of team 0 at 5-6-1.
        Compute_Standings();
        Team_Block(0).financial[68] = 12345678; // cash, dollars
        // The payroll (thousands) is computed by the finance model.
        Set_Financial_Stat_Function([](int nTeam, int index) {
            // Only index 93 is replaced; other indexes still return the stored value, so the cash
            // set above stays visible. 61250 thousand appears as 61.2 because the second decimal
            // is cut, not rounded.
            return index == 93 ? 61250 : Get_Stored_Financial_Stat(nTeam, index);
        });
        Make_Player(0, 0, 77, POS_DT);
        PLAYER_RECORD& p = Player_Record(0, 0);
        Set_First_Name(0, 0, "Rufus");
        Set_Last_Name(0, 0, "Okonkwo");
        p.vital[VS_AGE] = 29;
        p.vital[VS_EXPERIENCE] = 7;
        p.vital[VS_SALARY] = 1850;
        // The contract total is salary times years: 1850 x 3 = 5550 thousand, which gives
        // $5,550,000 in full and 5.5 in millions, again cut.
        p.vital[VS_CONTRACT_YEARS] = 3;
        p.vital[VS_INJURY] = 3;
        p.vital[VS_INJURY_WEEKS] = 4;
        p.season[THIS_SEASON][0] = 11;
    }
    // The function stays installed beyond the fixture object, so it is taken out before another
    // test can read the fixed payroll.
    void TearDown() override { Set_Financial_Stat_Function(nullptr); }
    // The slot pair holds the team first, then the player's place on its roster; the defaults
    // select the player made in SetUp.
    static std::string Substituted(const char* text, int nTeam = 0, int nPlayer = 0) {
        char buffer[NEWS_TEXT_SIZE];
        std::snprintf(buffer, sizeof buffer, "%s", text);
        int8_t slot[2] = {static_cast<int8_t>(nTeam), static_cast<int8_t>(nPlayer)};
        Substitute_News_Strings(slot, buffer, sizeof buffer);
        return buffer;
    }
};

TEST_F(NewsStringsTest, EveryTokenHasItsValue) {
    struct CASE {
        const char* token;
        const char* value;
    };
    // Token names match in either case, and an unknown name keeps its text but gets square
    // brackets. The winning percentage is wins over games with the tie counted as a game only: 5 /
    // 12 = .4167, printed as .417.
    const CASE cases[] = {
        {"{PLAYER NAME}", "Rufus Okonkwo"},
        {"{PLAYER LAST NAME}", "Okonkwo"},
        {"{player first name}", "Rufus"},
        {"{AGE}", "29"},
        {"{POSITION}", "defensive tackle"},
        {"{EXPERIENCE}", "seven"},
        {"{PLAYER DISABLED DAYS}", "[PLAYER DISABLED DAYS]"},
        {"{PLAYER DISABLED WEEKS}", "four"},
        {"{SALARY}", "$1,850,000"},
        {"{CONTRACT}", "$5,550,000"},
        {"{CONTRACT MILLIONS}", "5.5"},
        {"{CONTRACT LENGTH}", "three"},
        {"{YEAR CONTRACT ENDS}", "2006"},
        {"{GAMES PLAYED}", "11"},
        {"{TEAM CITY}", "Dayton"},
        {"{TEAM NAME}", "Rivermen"},
        {"{TEAM GAMES}", "12"},
        {"{TEAM LEAGUE}", "Heartland Football Conference"},
        {"{TEAM LEAGUE ABBR}", "HFC"},
        {"{TEAM CASH}", "12.3"},
        {"{TEAM PAYROLL}", "61.2"},
        {"{TEAM DIVISION}", "Lakes"},
        {"{TEAM DIVISION ABBR}", "Lakes"},
        {"{TEAM DIVISION LEADER NAME}", "Glassmen"},
        {"{TEAM DIVISION LEADER CITY}", "Toledo"},
        {"{TEAM STANDING}", "second"},
        {"{TEAM WINS}", "5"},
        {"{TEAM LOSSES}", "6"},
        {"{TEAM WINNING PERCENTAGE}", ".417"},
        {"{Team Mascot}", "[Team Mascot]"},
        {"{}", "[]"},
    };
    for (const CASE& c : cases) EXPECT_EQ(Substituted(c.token), c.value) << c.token;
    EXPECT_EQ(Substituted("{PLAYER INJURY}"), INJURY_CATALOGUE[3].szName);
    // The leader's winning percentage reaches 1.000 and more.
    Make_Player(1, 0, 78, POS_K);
    EXPECT_EQ(Substituted("{TEAM WINNING PERCENTAGE}", 1, 0), ".750");
    // Three more wins on top of nine, with the losses cleared below, make 12-0. The percentage
    // then needs a digit before the point, which .750 does not.
    for (int i = 0; i < 3; ++i) Add_Team_Win(1, true);
    Team_Block(1).seasonRecords[3][SR_LOSSES] = 0;
    EXPECT_EQ(Substituted("{TEAM WINNING PERCENTAGE}", 1, 0), "1.000");
}

TEST_F(NewsStringsTest, ScanningCopiesWhatIsNotAToken) {
    EXPECT_EQ(Substituted("{PLAYER LAST NAME}, {AGE}, signs for {SALARY}."),
              "Okonkwo, 29, signs for $1,850,000.");
    // Without a closing brace there is no token, so the rest is copied unchanged, braces included.
    EXPECT_EQ(Substituted("An open { brace and {AGE"), "An open { brace and {AGE");
    // A token runs from its opening brace to the first closing one. The lone brace therefore
    // starts the unknown name " {AGE", and only the outer pair turns into square brackets.
    EXPECT_EQ(Substituted("{AGE} { {AGE}"), "29 [ {AGE]");
    // An inserted value is not scanned again.
    Set_First_Name(0, 0, "{AGE}");
    EXPECT_EQ(Substituted("{PLAYER FIRST NAME}!"), "{AGE}!");
}

TEST_F(NewsStringsTest, NegativeMoneyKeepsItsSign) {
    // Cutting goes toward zero: -1.55 million becomes -1.5, not -1.6.
    Team_Block(0).financial[68] = -1550000;
    Player_Record(0, 0).vital[VS_CONTRACT_YEARS] = -2;
    EXPECT_EQ(Substituted("{TEAM CASH}"), "-1.5");
    EXPECT_EQ(Substituted("{CONTRACT}"), "-$3,700,000");
    EXPECT_EQ(Substituted("{CONTRACT MILLIONS}"), "-3.7");
    // The whole part and the shown decimal are both zero here, so the sign has to be written
    // separately from the digits.
    Team_Block(0).financial[68] = -50000;
    EXPECT_EQ(Substituted("{TEAM CASH}"), "-0.0");
}

TEST_F(NewsStringsTest, TheBufferIsNeverOverrun) {
    // 16 bytes with guards behind them.
    char buffer[24];
    std::memset(buffer, '#', sizeof buffer);
    // The text and its replacement are both 15 characters long, which with the terminator fills
    // the 16 bytes exactly.
    std::snprintf(buffer, 16, "%s", "{PLAYER NAME}!!");
    int8_t slot[2] = {0, 0};
    Substitute_News_Strings(slot, buffer, 16);
    EXPECT_STREQ(buffer, "Rufus Okonkwo!!");
    // The full value is longer than the buffer, so it is cut after 15 characters to leave room for
    // the terminator.
    std::snprintf(buffer, 16, "%s", "{TEAM LEAGUE}");
    Substitute_News_Strings(slot, buffer, 16);
    EXPECT_STREQ(buffer, "Heartland Footb");
    for (std::size_t i = 16; i < sizeof buffer; ++i) EXPECT_EQ(buffer[i], '#');
    // A text as long as the buffer, without its terminator inside it.
    std::memset(buffer, '{', 16);
    // The size argument must bound the scan, as no terminator stops it within the 16 bytes;
    // afterwards the last byte has to hold one.
    Substitute_News_Strings(slot, buffer, 16);
    EXPECT_EQ(std::strlen(buffer), 15u);
}

TEST_F(NewsStringsTest, AMissingPlayerLeavesTheTextAlone) {
    char buffer[NEWS_TEXT_SIZE] = "{AGE}";
    int8_t none[2] = {NO_TEAM, 0};
    Substitute_News_Strings(none, buffer, sizeof buffer);
    // Team 0 exists but has nobody in slot 5, which takes a different path, with its own log
    // message, from NO_TEAM.
    int8_t empty[2] = {0, 5};
    Substitute_News_Strings(empty, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "{AGE}");
    std::string log = Read_Log();
    EXPECT_NE(log.find("NO_TEAM passed in pSlot to Substitute_News_Strings()"), std::string::npos);
    EXPECT_NE(log.find("Invalid Player in Substitute_News_Strings()"), std::string::npos);
}

TEST_F(NewsStringsTest, TeamsWithoutNamesAreLogged) {
    Make_Player(FREE_AGENTS, 0, 90, POS_QB);
    // The free agents have no team name, league or standing, so those values are empty. The fixed
    // words after the league name remain, with their leading space.
    EXPECT_EQ(Substituted("{TEAM NAME}|{TEAM LEAGUE}|{TEAM LEAGUE ABBR}|{TEAM STANDING}", FREE_AGENTS, 0),
              "| Football Conference||");
    std::string log = Read_Log();
    EXPECT_NE(log.find("No Team Name in News Label"), std::string::npos);
    EXPECT_NE(log.find("No Team League in News Label"), std::string::npos);
}

TEST_F(NewsStringsTest, PermanentDamageIsBlurredByTheMedicalStaff) {
    PLAYER_RECORD& p = Player_Record(0, 0);
    char text[64];
    // Without a medical staff the draws are Random(0): the loss alone decides.
    for (int32_t loss : {0, 95, 260, 399, 5000, -300}) {
        p.vital[VS_INJURY_LOSS] = loss;
        Get_Permanent_Damage_Words(0, 0, text, sizeof text);
        EXPECT_STREQ(text, PERMANENT_DAMAGE_WORDS[loss < 0 ? 0 : loss >= 400 ? 19 : loss / 20]) << loss;
    }
    // A medical staff of 500 per mille draws twice from Random(10).
    Team_Block(0).financial[3] = 500;
    p.vital[VS_INJURY_LOSS] = 200;
    // The two draws are taken in advance and the state is put back, so the call below sees the
    // same numbers.
    RANDOM_STATE saved = Get_Random_State();
    int32_t up = Random(10);
    int32_t down = Random(10);
    Set_Random_State(saved);
    Get_Permanent_Damage_Words(0, 0, text, sizeof text);
    // A loss of 200 starts at entry 10; the first draw raises it and the second lowers it. Draws
    // of 7 and 3 would give entry 14.
    EXPECT_STREQ(text, PERMANENT_DAMAGE_WORDS[std::max(0, std::min(19, 10 + up - down))]);
    // The token draws anew from the advanced state, so its exact words are not predicted here,
    // only that there are some.
    EXPECT_EQ(Substituted("{PERMANENT DAMAGE}").empty(), false);
}

} // namespace
