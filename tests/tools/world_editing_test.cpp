/*
 * Checks the rules behind the city and stadium editors without opening a dialog: text is turned
 * into stored numbers, values are turned back into text, and cities are erased or renamed. Tests
 * write league data through the database setters, call one editing function and read the result
 * back with the getters. Questions and notices go to the test platform, which records each message
 * and gives the scripted answer, so an answer must be queued before the call that asks. The
 * fixture starts a fresh league and clears those records before each test.
 */
#include "base/text_format.h"
#include "database/cities.h"
#include "database/team_record.h"
#include "game/world_editing.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class WorldEditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Start_Test_League();
        // Cleared after the league is started, so that a test counting messages begins at zero
        // whatever the start recorded.
        Test_Platform().Clear();
    }
    static std::string Field(int city, int index) {
        char text[TEXT_HELPER_SIZE];
        City_Field_Text(city, index, text, sizeof text);
        return text;
    }
    static std::string City_Name(int city) {
        char name[CITY_NAME_SIZE];
        Get_City_Name(city, name);
        return name;
    }
    // Cities named in order, and teams 0..n-1 living in the given cities.
    static void Make_World(std::initializer_list<const char*> cities, std::initializer_list<int> teamCities) {
        // Naming the index after the last city adds a city, so the names must go in from 0 upward
        // without gaps.
        int c = 0;
        for (const char* name : cities) Set_City_Name(c++, name);
        int t = 0;
        for (int city : teamCities) {
            Make_Team(t, "Home", "Nicks", 0);
            // The team is made before its city is set, and the index advances only here so that
            // both calls address the same team.
            Set_Team_Stat(t++, TEAM_CITY, city);
        }
    }
};

// Longitude and latitude as the City Editor shows them and reads them back:
// the sign is kept, values below one degree keep their leading zero, and a
// shown value stored again is unchanged.
TEST_F(WorldEditingTest, DegreesAreShownWithTheirSignAndStoredBackUnchanged) {
    // Degrees are stored as whole thousandths. For -500 an integer division by 1000 gives 0, which
    // carries no sign, so the minus has to be taken from the stored value itself.
    const struct {
        int32_t stored;
        const char* shown;
    } SHOWN[] = {{42050, "42.050"}, {-87650, "-87.650"}, {500, "0.500"},        {-500, "-0.500"},
                 {-5, "-0.005"},    {0, "0.000"},        {-180000, "-180.000"}, {114000, "114.000"},
                 {1, "0.001"},      {-1001, "-1.001"}};
    for (const auto& c : SHOWN) {
        for (int index : {CV_LONGITUDE, CV_LATITUDE}) {
            Set_City_Value(0, index, c.stored);
            EXPECT_EQ(Field(0, index), c.shown) << c.stored;
            Store_City_Field(0, index, Field(0, index));
            EXPECT_EQ(Get_City_Value(0, index), c.stored) << c.shown;
        }
    }
    // What a user may type: any number of decimals rounded to the nearest
    // thousandth, halves away from zero; no number at all is 0.
    const struct {
        // "-87.6505" is -87650.5 thousandths and becomes -87651, while "-87.6504" becomes -87650.
        // "1.00049999999999" must be rounded once from all its digits: rounding it to 1.0005 first
        // would give 1001. "99999999999" times 1000 does not fit 32 bits and counts as no number,
        // giving 0.
        const char* typed;
        int32_t stored;
    } TYPED[] = {{"42.05", 42050},
                 {"-87.6504", -87650},
                 {"-87.6505", -87651},
                 {"87.6505", 87651},
                 {" 12.3456 ", 12346},
                 {".25", 250},
                 {"-.25", -250},
                 {"7.", 7000},
                 {"+3.5", 3500},
                 {"-0.0004", 0},
                 {"1e3", 0},
                 {"", 0},
                 {"-", 0},
                 {".", 0},
                 {"12.3.4", 0},
                 {"north", 0},
                 {"1.00049999999999", 1000},
                 {"99999999999", 0}};
    for (const auto& c : TYPED) {
        // The odd starting value proves that an expected 0 was really stored and is not left over
        // from the case before.
        Set_City_Value(0, CV_LATITUDE, 123);
        Store_City_Field(0, CV_LATITUDE, c.typed);
        EXPECT_EQ(Get_City_Value(0, CV_LATITUDE), c.stored) << '"' << c.typed << '"';
    }
}

TEST_F(WorldEditingTest, WholeCityValuesReadAsNumbersWithinThirtyTwoBits) {
    // Unlike degrees, a whole number too large for 32 bits is held at the nearest limit:
    // "9999999999" becomes 2147483647. Text with anything but a number in it, such as "12a", gives
    // 0 and not the leading 12.
    const struct {
        const char* typed;
        int32_t stored;
    } CASES[] = {{"2500000", 2500000},
                 {" 31000 ", 31000},
                 {"", 0},
                 {"12a", 0},
                 {"9999999999", 2147483647},
                 {"-9999999999", -2147483647 - 1},
                 {"-5", -5}};
    for (const auto& c : CASES) {
        Store_City_Field(0, CV_REGION_POPULATION, c.typed);
        EXPECT_EQ(Get_City_Value(0, CV_REGION_POPULATION), c.stored) << c.typed;
    }
    Set_City_Value(0, CV_TIME_ZONE, -3);
    EXPECT_EQ(Field(0, CV_TIME_ZONE), "-3");
}

TEST_F(WorldEditingTest, ParsingRefusesWhatIsNoNumberAndLeavesTheValue) {
    int64_t whole = 7;
    EXPECT_TRUE(Parse_Whole_Number("-9223372036854775807", &whole));
    EXPECT_EQ(whole, -9223372036854775807);
    // The long number is one above the largest signed 64-bit value. The parser itself refuses it
    // and does not clamp it; a space between digits and a hexadecimal prefix are refused too.
    for (const char* bad : {"", " ", "+", "9223372036854775808", "1 2", "0x10"}) {
        whole = 7;
        EXPECT_FALSE(Parse_Whole_Number(bad, &whole)) << bad;
        EXPECT_EQ(whole, 7);
    }
    // With a scale of 1000, "2147483.647" lands exactly on the 32-bit maximum and .648 is one too
    // many, so the earlier result stays. With a scale of 10, "-1.25" is -12.5 and rounds away from
    // zero to -13.
    int32_t fixed = 7;
    EXPECT_TRUE(Parse_Fixed("2147483.647", 1000, &fixed));
    EXPECT_EQ(fixed, 2147483647);
    EXPECT_FALSE(Parse_Fixed("2147483.648", 1000, &fixed));
    EXPECT_EQ(fixed, 2147483647);
    EXPECT_TRUE(Parse_Fixed("-1.25", 10, &fixed));
    EXPECT_EQ(fixed, -13);
}

// A quality keeps its exact value while its level is left as it was shown,
// and takes the level's value once another level is chosen.
TEST_F(WorldEditingTest, SeatingQualityChangesOnlyWithItsLevel) {
    // Levels 0 to 3 stand for 800, 900, 1000 and 1100, and a stored value belongs to the nearest
    // one: 849 is level 0, 850 is level 1. 1040 shown as level 2 stays 1040, but choosing level 3
    // gives 1100. Values outside the scale, such as 700 and 1350, count as the end levels and are
    // kept as well.
    const struct {
        int32_t stored;
        int level;
        int32_t after;
    } CASES[] = {
        {1040, 2, 1040}, {1040, 3, 1100}, {1040, 1, 900},  {1060, 3, 1060}, {1060, 2, 1000}, {1000, 2, 1000},
        {700, 0, 700},   {700, 1, 900},   {1350, 4, 1350}, {849, 0, 849},   {850, 1, 850},   {850, 0, 800},
    };
    for (const auto& c : CASES) EXPECT_EQ(Edited_Seating_Value(c.stored, c.level), c.after) << c.stored;
    EXPECT_EQ(Seating_Level(1040), 2);
    EXPECT_EQ(Seating_Level(1060), 3);
    EXPECT_STREQ(Seating_Level_Name(2), "Average");
    EXPECT_STREQ(Seating_Level_Name(3), "Good");
}

TEST_F(WorldEditingTest, AStadiumEntryStoresWhatWasChosenAndKeepsWhatWasNot) {
    Make_Team(0, "Home", "Nicks", 0);
    Set_Stadium_Value(0, SV_STRUCTURE, 1);
    Set_Stadium_Value(0, SV_SURFACE, 1);
    Set_Stadium_Value(0, SV_CONVENIENCE, 1040);
    Set_Stadium_Value(0, SV_COMFORT, 1060);
    Set_Stadium_Value(0, SV_SIGHT_LINES, 1000);
    // An index of -1 means nothing was chosen, so the structure stays 1, whereas surface 0 is a
    // real choice. The three levels are convenience, comfort and sight lines: 1040 and 1060
    // already have levels 2 and 3 and stay, while 1000 moves to level 4 and becomes 1200.
    Store_Stadium_Entry(0, {"New Field", -1, 0, "61000", {2, 3, 4}});
    char name[TEAM_STRING_SIZE];
    Get_Team_String(name, 0, TS_STADIUM);
    EXPECT_STREQ(name, "New Field");
    EXPECT_EQ(Get_Stadium_Value(0, SV_STRUCTURE), 1);
    EXPECT_EQ(Get_Stadium_Value(0, SV_SURFACE), 0);
    EXPECT_EQ(Get_Stadium_Value(0, SV_CAPACITY), 61000);
    EXPECT_EQ(Get_Stadium_Value(0, SV_CONVENIENCE), 1040);
    EXPECT_EQ(Get_Stadium_Value(0, SV_COMFORT), 1060);
    EXPECT_EQ(Get_Stadium_Value(0, SV_SIGHT_LINES), 1200);
    // Capacity is text and has no "not chosen" state, so "sixty" stores 0. The qualities with
    // level -1 keep their values.
    Store_Stadium_Entry(0, {"New Field", 2, 1, "sixty", {-1, -1, -1}});
    EXPECT_EQ(Get_Stadium_Value(0, SV_STRUCTURE), 2);
    EXPECT_EQ(Get_Stadium_Value(0, SV_CAPACITY), 0);
    EXPECT_EQ(Get_Stadium_Value(0, SV_COMFORT), 1060);
}

TEST_F(WorldEditingTest, ErasingACityWithTeamsAsksFirst) {
    Make_World({"Akron", "Boise", "Camden"}, {1, 1, 2});
    Set_Setting(SETTING_SELECTED_CITY, 1);
    Test_Platform().Script_Answers({ID_CANCEL});
    EXPECT_FALSE(Erase_Selected_City());
    // A fatal check, because the lines below index the first message and need it to exist.
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Erase City");
    EXPECT_EQ(Test_Platform().messages[0].buttons, MB_OK_CANCEL);
    EXPECT_EQ(Test_Platform().messages[0].text,
              "2 teams play in Boise. Erasing the city moves them to Akron.");
    EXPECT_EQ(Count_Cities(), 3);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 1);

    Test_Platform().Script_Answers({ID_OK});
    EXPECT_TRUE(Erase_Selected_City());
    EXPECT_EQ(Count_Cities(), 2);
    // Erasing index 1 closes the gap: Camden moves from 2 to 1, and team 2 must have its city
    // number lowered with it. The selection stays 1 and so now means Camden.
    EXPECT_EQ(City_Name(1), "Camden");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 0);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 0);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CITY), 1);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 1);

    // The first city's teams move to the city that becomes the first; a
    // city without teams goes without a question.
    Test_Platform().messages.clear();
    Set_Setting(SETTING_SELECTED_CITY, 0);
    Test_Platform().Script_Answers({ID_OK});
    EXPECT_TRUE(Erase_Selected_City());
    EXPECT_EQ(Test_Platform().messages.at(0).text,
              "2 teams play in Akron. Erasing the city moves them to Camden.");
    // Only Camden is left, at index 0, so this name adds a second city, one in which no team
    // plays.
    Set_City_Name(1, "Dover");
    Set_Setting(SETTING_SELECTED_CITY, 1);
    Test_Platform().messages.clear();
    EXPECT_TRUE(Erase_Selected_City());
    EXPECT_TRUE(Test_Platform().messages.empty());
    EXPECT_EQ(Count_Cities(), 1);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 0); // the last city erased: the one before it
}

TEST_F(WorldEditingTest, ACityKeepsANameAndNoMoreThanNineteenCharacters) {
    Make_World({"Akron"}, {});
    for (const char* empty : {"", "   "}) {
        Test_Platform().messages.clear();
        EXPECT_FALSE(Rename_City(0, empty));
        ASSERT_EQ(Test_Platform().messages.size(), 1u);
        EXPECT_EQ(Test_Platform().messages[0].title, "Can't Erase Name");
        EXPECT_EQ(
            Test_Platform().messages[0].text,
            "All cities must have a name. If you wish to erase a city, return to the City Editor and hit "
            "the 'Erase City' button.");
        EXPECT_EQ(City_Name(0), "Akron");
    }
    // The first word alone has 20 letters, so the cut falls inside it and drops its last "l" along
    // with the rest.
    EXPECT_TRUE(Rename_City(0, "Llanfairpwllgwyngyll Central"));
    EXPECT_EQ(City_Name(0), "Llanfairpwllgwyngyl");
}

} // namespace
