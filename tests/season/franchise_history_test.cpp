// A franchise's history: the rows of the completed seasons, the finish texts
// and the yearly averages.
#include "database/team_record.h"
#include "database/universe.h"
#include "season/franchise_history.h"
#include "test_league.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int TEAM = 6; // division 5: the second conference

class FranchiseHistoryTest : public ::testing::Test {
  protected:
    // TEAM sits in the second conference, so finish texts must take league name 1, "Pacific";
    // "Atlantic" is there to expose a lookup of the wrong conference. The base year makes row y
    // the season of 2003 + y.
    void SetUp() override {
        Start_Test_League();
        Make_Team(TEAM, "Denver", "Peaks", 5, "DEN");
        Set_League_Name(0, "Atlantic");
        Set_League_Name(1, "Pacific");
        Set_Division_Name(5, "Mountain");
        Set_League_Value(LV_BASE_YEAR, 2003);
    }
    // Writes one stored season of TEAM straight into row y, without moving the season index, so a
    // row counts as completed only once a test sets SETTING_SEASON_INDEX above y. The rank is
    // zero-based: 3 is shown as "4th".
    static void Season(int y, int32_t wins, int32_t losses, int32_t ties, int32_t attendance, int32_t profit,
                       int32_t rank, int32_t finish) {
        const int32_t fields[][2] = {
            {SR_WINS, wins},     {SR_LOSSES, losses},    {SR_TIES, ties},    {SR_ATTENDANCE, attendance},
            {SR_PROFIT, profit}, {SR_LEAGUE_RANK, rank}, {SR_FINISH, finish}};
        for (const auto& f : fields) Set_Team_Yearly_Stat(TEAM, y, f[0], f[1]);
    }
    // Returning a std::string copies the text out of the local buffer before it goes out of scope,
    // and lets EXPECT_EQ compare contents rather than pointers.
    static std::string Row(int y) {
        char row[256];
        History_Row(TEAM, y, row, sizeof row);
        return row;
    }
    static std::string Finish(int32_t code) {
        char text[64];
        Season_Finish_Text(TEAM, code, text, sizeof text);
        return text;
    }
};

// Codes 0 to 3 climb from fifth place to second, but first place is 5 because the wild card takes
// 4. The codes just outside the range, -1 and 9, must give an empty text.
TEST_F(FranchiseHistoryTest, FinishTextsNameTheDivisionOrTheConference) {
    const struct {
        int32_t code;
        const char* text;
    } CASES[] = {
        {0, "5th (Mountain)"},
        {1, "4th (Mountain)"},
        {2, "3rd (Mountain)"},
        {3, "2nd (Mountain)"},
        {4, "Pacific Wild Card"},
        {5, "1st (Mountain)"},
        {6, "Pacific Divisional Winner"},
        {7, "Pacific Champion"},
        {8, "World Champion"},
        {9, ""},
        {-1, ""},
    };
    for (const auto& c : CASES) EXPECT_EQ(Finish(c.code), c.text) << c.code;
}

TEST_F(FranchiseHistoryTest, OneRowPerCompletedSeason) {
    Season(0, 11, 5, 0, 612345, 4500000, 3, 5);
    Season(1, 4, 12, 1, 498000, -1250000, 27, 0);
    // An index of 2 makes rows 0 and 1 the completed seasons.
    Set_Setting(SETTING_SEASON_INDEX, 2);
    EXPECT_EQ(Completed_Seasons(), 2);
    EXPECT_EQ(Row(0), "2003\t612,345\t$4,500,000\t11-5-0\t4th\t1st (Mountain)");
    // The minus sign goes before the dollar sign, and ties appear as the third number of the
    // record.
    EXPECT_EQ(Row(1), "2004\t498,000\t-$1,250,000\t4-12-1\t28th\t5th (Mountain)");
}

TEST_F(FranchiseHistoryTest, AveragesAreNotAvailableBeforeTheFirstCompletedSeason) {
    Season(0, 9, 7, 0, 500000, 100, 0, 8); // the season under way
    const HISTORY_AVERAGES a = History_Averages(TEAM);
    EXPECT_STREQ(a.attendance, "Attendance: n/a");
    EXPECT_STREQ(a.profit, "Profit: n/a");
    EXPECT_STREQ(a.record, "Record: n/a");
    EXPECT_STREQ(a.rank, "Rank: n/a");
}

TEST_F(FranchiseHistoryTest, AveragesRoundAsTheLeagueRoundsThem) {
    // Three seasons: attendance truncates, profit and wins round half up,
    // losses round up from a third.
    Season(0, 10, 6, 0, 500000, 1000001, 1, 5);
    Season(1, 9, 7, 0, 500001, 1000001, 2, 4);
    Season(2, 11, 4, 1, 500001, 1000000, 5, 3);
    Set_Setting(SETTING_SEASON_INDEX, 3);
    HISTORY_AVERAGES a = History_Averages(TEAM);
    // The sum is 1500002, a third of which is 500000.67, so rounding to nearest would show
    // 500,001.
    EXPECT_STREQ(a.attendance, "Attendance: 500,000");
    EXPECT_STREQ(a.profit, "Profit: $1,000,001"); // (3000002 + 1) / 3
    EXPECT_STREQ(a.record, "Record: 10-6");       // (1 + 30) / 3, (17 + 1) / 3
    EXPECT_STREQ(a.rank, "Rank: 4th");            // (1 + 8) / 3 + 1

    // Only row 0 is replaced, so the profits now sum to -5000000 + 1000001 + 1000000 = -2999999.
    // Division truncates toward zero, giving -999,999 where rounding to nearest would give
    // -1,000,000.
    Season(0, 10, 6, 0, 500000, -5000000, 1, 5);
    a = History_Averages(TEAM);
    EXPECT_STREQ(a.profit, "Profit: -$999,999"); // (-2999999 + 1) / 3, truncated
}

// A hundred seasons of profits near the 32-bit limit sum far beyond it.
TEST_F(FranchiseHistoryTest, TheProfitAverageOfAHundredSeasonsDoesNotOverflow) {
    // Two such seasons already sum to 4000000000, above the signed 32-bit limit of 2147483647, so
    // the total needs a wider type.
    for (int y = 0; y < SEASON_RECORD_ROWS; ++y) Season(y, 8, 8, 0, 600000, 2000000000, 15, 1);
    Set_Setting(SETTING_SEASON_INDEX, SEASON_RECORD_ROWS + 5); // never beyond the stored rows
    EXPECT_EQ(Completed_Seasons(), SEASON_RECORD_ROWS);
    const HISTORY_AVERAGES a = History_Averages(TEAM);
    EXPECT_STREQ(a.profit, "Profit: $2,000,000,000");
    EXPECT_STREQ(a.attendance, "Attendance: 600,000");
    EXPECT_STREQ(a.record, "Record: 8-8");
    EXPECT_STREQ(a.rank, "Rank: 16th");
}

} // namespace
