/*
 * Checks the table of cities: adding, deleting, sorting and compacting records, and the limits of
 * their setters and getters. Teams and the selected-city setting refer to a city by its index, so
 * whenever records shift, those references have to shift with them. The tests therefore set up
 * cities and teams, change the table and compare the indices afterwards. Refused calls are
 * recognised by unchanged data and, in several cases, by text in the log.
 */
#include "database/cities.h"
#include "database/team_record.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class CitiesTest : public ::testing::Test {
  protected:
    void SetUp() override { Start_Test_League(); }
    // Each population is 100 plus the starting index, so a record can still be recognised by its
    // value after it has moved.
    static void Make_Cities(std::initializer_list<const char*> names) {
        int c = 0;
        for (const char* name : names) {
            Set_City_Name(c, name);
            Set_City_Value(c, CV_CITY_POPULATION, 100 + c);
            ++c;
        }
    }
    static std::string Name(int city) {
        char text[CITY_NAME_SIZE];
        Get_City_Name(city, text);
        return text;
    }
};

// The table starts empty and holds 100 cities, indices 0 to 99. Add_City returns the new index and
// selects that city; on a full table it returns -1, and the selection stays at 99.
TEST_F(CitiesTest, AddToAFullTableChangesNothing) {
    EXPECT_EQ(Add_City(), 0);
    EXPECT_EQ(Name(0), "New City");
    char photo[CITY_PHOTO_SIZE];
    Get_City_Photo(0, photo);
    EXPECT_STREQ(photo, "Default");
    const int32_t defaults[CITY_VALUES] = {1000000, 2500000, 20000, 25000, 0, 114000, 42000, 3, 0, 0};
    for (int i = 0; i < CITY_VALUES; ++i) EXPECT_EQ(Get_City_Value(0, i), defaults[i]) << i;
    EXPECT_EQ(Add_City(), 1);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 1);
    for (int c = 2; c < 100; ++c) EXPECT_EQ(Add_City(), c);
    EXPECT_EQ(Count_Cities(), 100);
    EXPECT_EQ(Add_City(), -1);
    EXPECT_EQ(Count_Cities(), 100);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 99);
}

// Delete_City takes no argument and removes the selected city. Records behind it move down by one,
// and so do the indices of the teams that play there.
TEST_F(CitiesTest, DeleteKeepsTeamsOnTheirCities) {
    Make_Cities({"Akron", "Boise", "Camden", "Dayton", "Erie"});
    const int cityOfTeam[5] = {0, 2, 3, 4, 2};
    for (int t = 0; t < 5; ++t) {
        Make_Team(t, "C", "N", 0);
        Set_Team_Stat(t, TEAM_CITY, cityOfTeam[t]);
    }
    Set_Setting(SETTING_SELECTED_CITY, 2);
    Delete_City();
    EXPECT_EQ(Count_Cities(), 4);
    EXPECT_EQ(Name(2), "Dayton");
    EXPECT_EQ(Name(3), "Erie");
    // The slot freed at the end is cleared, so Erie is not left there twice.
    EXPECT_EQ(Name(4), "");
    EXPECT_EQ(Get_City_Value(4, CV_CITY_POPULATION), 0);
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 0);
    EXPECT_EQ(Get_Team_Stat(2, TEAM_CITY), 2); // was Dayton, 3
    EXPECT_EQ(Get_Team_Stat(3, TEAM_CITY), 3); // was Erie, 4
    // The teams of the deleted city now play in city 0, and the log says so.
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 0);
    EXPECT_EQ(Get_Team_Stat(4, TEAM_CITY), 0);
    EXPECT_NE(Read_Log().find("Team 1 was in deleted city 2"), std::string::npos);
    // The selection keeps its number, which now means Dayton.
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 2);

    Set_Setting(SETTING_SELECTED_CITY, 3);
    Delete_City(); // the last city: the selection moves back
    EXPECT_EQ(Count_Cities(), 3);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 2);

    Clear_Log();
    // Only cities 0 to 2 are left, so 3 selects nothing. The log was cleared just before, so what
    // it holds now comes from this refused call.
    Set_Setting(SETTING_SELECTED_CITY, 3);
    Delete_City();
    EXPECT_EQ(Count_Cities(), 3);
    EXPECT_NE(Read_Log(), "");
}

// Erie goes from 0 to 3 and Akron from 1 to 0, and the team and the selection that point to them
// follow. Dayton sits at 2 before and after, so its team must stay unchanged.
TEST_F(CitiesTest, SortAndSwapMoveTheTeamReferences) {
    Make_Cities({"Erie", "Akron", "Dayton", "Boise"});
    Make_Team(0, "C", "N", 0);
    Make_Team(1, "C", "N", 0);
    Set_Team_Stat(0, TEAM_CITY, 0);        // Erie
    Set_Team_Stat(1, TEAM_CITY, 2);        // Dayton
    Set_Setting(SETTING_SELECTED_CITY, 1); // Akron
    Sort_Cities();
    EXPECT_EQ(Name(0), "Akron");
    EXPECT_EQ(Name(1), "Boise");
    EXPECT_EQ(Name(2), "Dayton");
    EXPECT_EQ(Name(3), "Erie");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 3);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 2);
    EXPECT_EQ(Get_Setting(SETTING_SELECTED_CITY), 0);
    // Erie was made first, with 100, so the values travelled with the name.
    EXPECT_EQ(Get_City_Value(3, CV_CITY_POPULATION), 100);

    // An empty record in the middle moves to the end with compaction.
    Set_City_Name(1, "");
    // Dayton and Erie close the gap at 1 in their old order, which takes team 1 from city 2 to 1
    // and team 0 from 3 to 2.
    Compact_Cities();
    EXPECT_EQ(Count_Cities(), 3);
    EXPECT_EQ(Name(2), "Erie");
    EXPECT_EQ(Get_Team_Stat(0, TEAM_CITY), 2);
    EXPECT_EQ(Get_Team_Stat(1, TEAM_CITY), 1);
}

TEST_F(CitiesTest, SettersKeepToTheirFields) {
    Set_City_Name(0, "A name longer than nineteen characters");
    // Cut to 19 characters, including the trailing space, which leaves room for the terminating
    // zero.
    EXPECT_EQ(Name(0), "A name longer than ");
    // Still zero, so the long name did not run over into the photo field; the check on values[0]
    // below does the same for the photo.
    EXPECT_EQ(Universe().cities[0].szPhoto[0], 0);
    Set_City_Photo(0, "Photo name too long");
    char photo[CITY_PHOTO_SIZE];
    Get_City_Photo(0, photo);
    EXPECT_STREQ(photo, "Photo name ");
    EXPECT_EQ(Universe().cities[0].values[0], 0);

    // Path separators and ".." are refused whole, not trimmed: the earlier photo stays and the log
    // names the reason. A single dot inside a name is allowed, as "Erie.v2" shows.
    const char* unsafe[] = {"../x", "a/b", "a\\b", ".."};
    for (const char* name : unsafe) {
        Clear_Log();
        Set_City_Photo(0, name);
        Get_City_Photo(0, photo);
        EXPECT_STREQ(photo, "Photo name ") << name;
        EXPECT_NE(Read_Log().find("Invalid photo name"), std::string::npos) << name;
    }
    Set_City_Photo(0, "Erie.v2");
    Get_City_Photo(0, photo);
    EXPECT_STREQ(photo, "Erie.v2");

    Clear_Log();
    // The first index past each range: cities end at 99 and values at 9. Reads give 0 there.
    EXPECT_EQ(Get_City_Value(100, 0), 0);
    EXPECT_EQ(Get_City_Value(0, 10), 0);
    Set_City_Value(-1, 0, 5);
    EXPECT_NE(Read_Log(), "");
}

} // namespace
