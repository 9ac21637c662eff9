/*
 * Checks how Get_Season_Stat turns the counters of a player's season line into ratios, ratings and
 * scores, and how Set_Rating works back from a wanted rating to the counters. Many tests start
 * from Add_Typical_Player, which fills the PREDICTED line with the norms of a position; others set
 * single counters by hand. Reading a blocking rating can store it in counter 3 of that line, so
 * the order of reads and writes within a test matters. Invalid positions and selectors are checked
 * by the value returned and by the log, which is cleared before each such case.
 */
#include "player_fixture.h"

#include <cstring>
#include <string>

namespace {

using PlayerStatisticsTest = PlayerTest;

// A player whose Predicted line is the rating norm of his position.
PLAYER_RECORD& Add_Typical_Player(int nTeam, int nPlayer, int position) {
    // The id follows from the slot, so players in different slots of a team never share one.
    PLAYER_RECORD& record = PlayerTest::Add_Player(nTeam, nPlayer, 1000 + nPlayer, position);
    // The whole line is replaced, so counters set in PREDICTED before this call would be lost;
    // tests change single counters afterwards.
    std::memcpy(record.season[PREDICTED], RATING_NORMS[position], sizeof record.season[PREDICTED]);
    return record;
}

TEST_F(PlayerStatisticsTest, TypicalStartersRateAsExpected) {
    // Height 75, weight 250, age 27, 16 games per season; values worked out by hand from the formulas.
    struct CASE {
        int position;
        // Same order as the position's row in POSITION_RATINGS; a 0 in the fifth place stands for
        // a position with only four ratings.
        int32_t ratings[5];
        int32_t weighted;
    };
    const CASE cases[] = {
        {POS_QB, {85, 77, 85, 74, 66}, 74}, {POS_RB, {79, 72, 84, 84, 87}, 67},
        {POS_TE, {55, 79, 71, 90, 79}, 74}, {POS_WR, {58, 86, 78, 86, 93}, 78},
        {POS_T, {75, 75, 75, 81, 0}, 65},   {POS_G, {75, 80, 75, 81, 0}, 77},
        {POS_C, {75, 75, 75, 81, 0}, 76},   {POS_DE, {58, 68, 54, 72, 0}, 66},
        {POS_DT, {71, 64, 56, 70, 0}, 74},  {POS_LB, {80, 60, 64, 72, 0}, 75},
        {POS_CB, {60, 52, 77, 80, 0}, 75},  {POS_S, {67, 52, 65, 72, 0}, 68},
        {POS_K, {78, 70, 85, 50, 0}, 65},   {POS_P, {54, 54, 59, 83, 0}, 71},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.position);
        // The position doubles as the slot number, so the players of all the cases stand side by
        // side on team 0.
        Add_Typical_Player(0, c.position, c.position);
        for (int i = 0; i < 5; ++i) {
            int rating = POSITION_RATINGS[c.position][i];
            // An empty place in the table is no selector and must not be passed to
            // Get_Season_Stat.
            if (rating == 0) continue;
            EXPECT_EQ(Get_Season_Stat(0, c.position, PREDICTED, rating), c.ratings[i])
                << Rating_Label(rating);
        }
        // The weighted rating is one figure for the position, so it is checked once after the
        // single ratings that go with it.
        EXPECT_EQ(Get_Weighted_Rating(0, c.position), c.weighted);
    }
    // Valid positions and selectors must leave no message, which also shows that no case above
    // fell into an error path.
    EXPECT_EQ(Read_Log(), "");
}

TEST_F(PlayerStatisticsTest, PassingRatiosOfATypicalQuarterback) {
    Add_Typical_Player(0, 0, POS_QB);
    struct CASE {
        int selector;
        int32_t value;
    };
    // Selectors 101 and 103 give the same 571 for this line, so a mix-up between those two would
    // not show here.
    for (CASE c : {CASE{100, 723}, CASE{101, 571}, CASE{103, 571}, CASE{109, 100}, CASE{110, 171},
                   CASE{111, 25}, CASE{140, 70}, CASE{142, 25}, CASE{143, 300}})
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, c.selector), c.value) << c.selector;
}

TEST_F(PlayerStatisticsTest, QuarterbackWithoutAttempts) {
    PLAYER_RECORD& record = Add_Player(0, 0, 7, POS_QB);
    // Counter 0 is the one value the test sets, so the ratios below have no attempts to divide by
    // and must come out as 0.
    record.season[PREDICTED][0] = 14;
    for (int selector : {101, 103, 105, 107, 109, 114})
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, selector), 0);
    // With no passing to judge, these ratings rest on 50, the bottom of the scale, and not on 0 as
    // the plain ratios do.
    for (int rating : {RATING_ACCURACY, RATING_DISTANCE, RATING_CONTROL, RATING_RED_ZONE})
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, rating), 50) << Rating_Label(rating);
    // Mobility does not fall to the floor with the passing ratings: the same line still gives 60.
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_MOBILITY), 60);
}

TEST_F(PlayerStatisticsTest, GroupRatingsAreNeutralForOtherGroups) {
    struct CASE {
        int group;
        int ratings[4];
    };
    const CASE cases[] = {
        {GROUP_SKILL, {RATING_RUSHING, RATING_RECEIVING, RATING_DURABILITY, RATING_HANDS}},
        {GROUP_LINE, {RATING_PASS_BLOCKING, RATING_RUSH_BLOCKING, RATING_DISCIPLINE, RATING_ENDURANCE}},
        {GROUP_DEFENCE, {RATING_RUN_DEFENSE, RATING_PASS_RUSH, RATING_PASS_COVERAGE, RATING_TURNOVERS}},
    };
    // Each position gets a slot of its own and is asked for the ratings of the groups it does not
    // belong to; a lineman, for instance, is asked for the skill and defence ratings.
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        // Every statistic large, so that any rating computed for the player would exceed 50.
        PLAYER_RECORD& record = Add_Player(0, position, 100 + position, position);
        for (int32_t& value : record.season[PREDICTED]) value = 400;
        for (const CASE& c : cases) {
            // The player's own group is left out because 400 in every counter may well rate above
            // 50 there.
            if (Group_Of_Position(position) == c.group) continue;
            for (int rating : c.ratings)
                EXPECT_EQ(Get_Season_Stat(0, position, PREDICTED, rating), 50) << position << " " << rating;
        }
    }
}

TEST_F(PlayerStatisticsTest, RatingsStayWithinTheScale) {
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        // An empty line, a line of tiny counts and one of huge counts push the formulas towards
        // both ends, so the limits 50 and 100 must come from clamping and not from plausible
        // input.
        for (int32_t fill : {0, 3, 5000}) {
            PLAYER_RECORD& record = Add_Player(0, 0, 7, position);
            for (int32_t& value : record.season[PREDICTED]) value = fill;
            for (int rating = RATING_ACCURACY; rating <= RATING_PUNTING; ++rating) {
                // These two numbers lie inside the rating range but are not recognized as
                // selectors; they return 0, which would fail the lower bound.
                if (rating == 214 || rating == 219) continue;
                int32_t value = Get_Season_Stat(0, 0, PREDICTED, rating);
                EXPECT_GE(value, 50) << position << " " << rating << " " << fill;
                EXPECT_LE(value, 100) << position << " " << rating << " " << fill;
            }
        }
    }
}

TEST_F(PlayerStatisticsTest, BlockingIsCachedInThePredictedLine) {
    // Counter 3 is 0 in the norms of this position, so the first read below has to compute the
    // rating.
    PLAYER_RECORD& back = Add_Typical_Player(0, 0, POS_RB);
    back.vital[VS_WEIGHT] = 220;
    back.vital[VS_HEIGHT] = 70;
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 78);
    // The read has a side effect: the computed 78 now sits in counter 3, and a nonzero value there
    // is returned from then on without looking at height or weight.
    EXPECT_EQ(back.season[PREDICTED][3], 78);
    back.vital[VS_WEIGHT] = 270;
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 78) << "the cache is returned unchanged";
    // Zero means that nothing is cached. Code that changes height or weight must clear the counter
    // in this way for the new figures to count.
    back.season[PREDICTED][3] = 0;
    EXPECT_GT(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 78)
        << "recomputed once the cache is cleared";

    // A tackle's cache is stored unclamped; the rating read is clamped.
    PLAYER_RECORD& tackle = Add_Typical_Player(0, 1, POS_T);
    tackle.vital[VS_WEIGHT] = 300;
    tackle.vital[VS_HEIGHT] = 78;
    EXPECT_EQ(Get_Season_Stat(0, 1, PREDICTED, RATING_BLOCKING), 100);
    EXPECT_EQ(tackle.season[PREDICTED][3], 106);
}

TEST_F(PlayerStatisticsTest, BlockingNeverOverwritesRealCounters) {
    // Stat 3 is assists for defenders, punting yards for punters and
    // completions for quarterbacks; it is only the cache for the others.
    for (int position : {POS_QB, POS_DE, POS_LB, POS_K, POS_P}) {
        PLAYER_RECORD& record = Add_Typical_Player(0, 0, position);
        // At this size the rating reaches 100, so a write to counter 3 would be likely to show
        // against the stored value.
        record.vital[VS_WEIGHT] = 270;
        record.vital[VS_HEIGHT] = 76;
        int32_t stored = record.season[PREDICTED][3];
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 100) << position;
        EXPECT_EQ(record.season[PREDICTED][3], stored) << position;
        // Setting the rating must not touch the counter either, since for these positions the
        // number is a real statistic.
        Set_Rating(0, 0, RATING_BLOCKING, 60);
        EXPECT_EQ(record.season[PREDICTED][3], stored) << position;
    }

    PLAYER_RECORD& back = Add_Typical_Player(0, 0, POS_RB);
    back.season[THIS_SEASON][3] = 2; // two halfback-pass completions
    // The history row gives a second line from which blocking can be read, besides the current
    // season.
    int32_t row = Open_History_Row(0, 0, false);
    ASSERT_NE(row, NO_HISTORY_ROW);
    int32_t blocking = Get_Season_Stat(0, 0, THIS_SEASON, RATING_BLOCKING);
    EXPECT_GT(blocking, 60) << "computed, not read from the completions";
    EXPECT_EQ(back.season[THIS_SEASON][3], 2);
    EXPECT_EQ(Get_Season_Stat(0, 0, FIRST_HISTORY_TYPE, RATING_BLOCKING), blocking);
    // Neither the history row nor the PREDICTED line below has taken up the value: reads of other
    // season types compute it and store nothing.
    EXPECT_EQ(Get_History_Stat(row, 3), 0);
    EXPECT_EQ(back.season[PREDICTED][3], 0);
}

TEST_F(PlayerStatisticsTest, SetRatingMovesThePredictedCounters) {
    struct CASE {
        int position;
        int rating;
        int32_t target;
        // The rating Set_Rating returns. It can miss the target because whole counters move the
        // rating in steps: a tackle asked for 80 in pass blocking ends at 78 with counter 4 at 8,
        // and asked for 90 ends at 89 with the counter at 4.
        int32_t reached;
        int stat;
        // Value left in that counter. For pass blocking a smaller counter means a better rating,
        // while for rush blocking the counter is 430 at 70 and 850 or more at 90 and above.
        int32_t counter;
    };
    const CASE cases[] = {
        {POS_T, RATING_PASS_BLOCKING, 80, 78, 4, 8},     {POS_T, RATING_PASS_BLOCKING, 90, 89, 4, 4},
        {POS_G, RATING_RUSH_BLOCKING, 90, 90, 8, 1315},  {POS_T, RATING_RUSH_BLOCKING, 70, 70, 8, 430},
        {POS_C, RATING_RUSH_BLOCKING, 100, 100, 8, 850},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(std::to_string(c.position) + " " + Rating_Label(c.rating));
        PLAYER_RECORD& record = Add_Typical_Player(0, 0, c.position);
        EXPECT_EQ(Set_Rating(0, 0, c.rating, c.target), c.reached);
        EXPECT_EQ(record.season[PREDICTED][c.stat], c.counter);
    }

    PLAYER_RECORD& rookie = Add_Player(0, 0, 7, POS_G);
    // On a newly added player the call also fills counters 0 and 1, giving the rating a season to
    // be based on.
    Set_Rating(0, 0, RATING_PASS_BLOCKING, 70);
    EXPECT_EQ(rookie.season[PREDICTED][0], 14);
    EXPECT_EQ(rookie.season[PREDICTED][1], 11);

    Add_Player(0, 0, 7, POS_RB);
    // Blocking for this position is met exactly, and the read that follows returns the same 64.
    EXPECT_EQ(Set_Rating(0, 0, RATING_BLOCKING, 64), 64);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 64);
}

TEST_F(PlayerStatisticsTest, SetRatingLeavesOtherPositionsAlone) {
    PLAYER_RECORD& passer = Add_Typical_Player(0, 0, POS_QB);
    // Set_Rating returns the rating as it stands when it cannot move it: 50 for a group the passer
    // is not in, and 85 for accuracy despite a target of 99.
    EXPECT_EQ(Set_Rating(0, 0, RATING_PASS_BLOCKING, 90), 50);
    EXPECT_EQ(Set_Rating(0, 0, RATING_ACCURACY, 99), 85);
    // The whole line is compared with the norms, so a change to any counter would be noticed.
    EXPECT_EQ(std::memcmp(passer.season[PREDICTED], RATING_NORMS[POS_QB], sizeof passer.season[PREDICTED]),
              0);
}

TEST_F(PlayerStatisticsTest, OverallRatingUsesTheProjectedWorth) {
    Add_Typical_Player(0, 0, POS_QB);
    // No worth function has been set by this test, so 52 is what the player gets without a
    // projected worth.
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL), 52);
    Set_Projected_Worth_Function([](int, int) { return int32_t{10000}; });
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL), 92);
    // A worth far beyond the scale must end at 100, not above it.
    Set_Projected_Worth_Function([](int, int) { return int32_t{100000000}; });
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL), 100);
}

TEST_F(PlayerStatisticsTest, SeasonWorthAndReturnerScores) {
    PLAYER_RECORD& returner = Add_Typical_Player(0, 0, POS_WR);
    returner.season[LAST_SEASON][15] = 600;
    returner.season[LAST_SEASON][18] = 95;
    // The second terms are a tenth of last season's counters with the fraction dropped: 600 gives
    // 60 here and 95 gives 9 below.
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, STAT_KICK_RETURNER), 540 + 60);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, STAT_PUNT_RETURNER), 250 + 9);
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, STAT_SEASON_WORTH), -1580);
    // Worth is returned for PREDICTED alone, so the sum below also proves that the season type is
    // handed on to the function.
    Set_Statistical_Worth_Function([](int, int, int type) { return type == PREDICTED ? int32_t{5000} : 0; });
    EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, STAT_SEASON_WORTH), 5000 - 1580);

    PLAYER_RECORD& kicker = Add_Typical_Player(0, 1, POS_K);
    // The counter is not zero, so the 0 below comes from the position and not from empty data.
    kicker.season[PREDICTED][15] = 4;
    EXPECT_EQ(Get_Season_Stat(0, 1, PREDICTED, STAT_KICK_RETURNER), 0);
}

TEST_F(PlayerStatisticsTest, TouchdownsByGroup) {
    struct CASE {
        int position;
        int32_t touchdowns;
    };
    // The four counters hold 1 to 4 and add up to 10. The linebacker's 8 therefore means that just
    // counter 12, holding 2, was left out.
    for (CASE c :
         {CASE{POS_RB, 1 + 2 + 3 + 4}, CASE{POS_C, 1 + 2 + 3 + 4}, CASE{POS_LB, 1 + 3 + 4}, CASE{POS_P, 0}}) {
        PLAYER_RECORD& record = Add_Player(0, 0, 7, c.position);
        record.season[CAREER][9] = 1;
        record.season[CAREER][12] = 2;
        record.season[CAREER][16] = 3;
        record.season[CAREER][19] = 4;
        EXPECT_EQ(Get_Season_Stat(0, 0, CAREER, 136), c.touchdowns) << c.position;
    }
}

TEST_F(PlayerStatisticsTest, PositionOutsideTheTablesIsNeutral) {
    // The first number past the last position, one far past it, and two negative ones, which would
    // index before the tables if only the upper end were checked.
    for (int32_t position : {14, 99, -1, -2000000000}) {
        SCOPED_TRACE(position);
        Clear_Log();
        PLAYER_RECORD& record = Add_Typical_Player(0, 0, POS_G);
        // Changed after the player is built, because Add_Typical_Player itself uses the position
        // as an index into RATING_NORMS.
        record.vital[VS_POSITION] = position;
        EXPECT_EQ(Get_Weighted_Rating(0, 0), 0);
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_OVERALL), 0);
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_PASS_BLOCKING), 50);
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_RUSH_BLOCKING), 50);
        // Blocking does not need the position tables, so it is still computed for an unknown
        // position, but it is not stored.
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, RATING_BLOCKING), 100);
        EXPECT_EQ(record.season[PREDICTED][3], 0) << "no cache for an unknown position";
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, 136), 0);
        EXPECT_TRUE(
            Log_Contains("Invalid position in Get_Weighted_Rating(" + std::to_string(position) + ")"));
    }
}

TEST_F(PlayerStatisticsTest, UnknownSelectorsAndLabels) {
    Add_Typical_Player(0, 0, POS_QB);
    // Includes gaps inside the rating range, such as 214 and 219, as well as numbers below,
    // between and above the valid blocks.
    for (int selector : {-1, 20, 99, 115, 131, 144, 199, 214, 219, 224, 226, 301, 304}) {
        Clear_Log();
        EXPECT_EQ(Get_Season_Stat(0, 0, PREDICTED, selector), 0);
        EXPECT_TRUE(Log_Contains("Unrecognized SEASON_STAT: " + std::to_string(selector))) << selector;
    }
    EXPECT_STREQ(Rating_Label(RATING_ACCURACY), "Accuracy");
    EXPECT_STREQ(Rating_Label(RATING_TURNOVERS), "Turnovers");
    EXPECT_STREQ(Rating_Label(RATING_PUNTING), "Punting");
    // A number without a label gives an empty string and not a null pointer, so callers can print
    // the result directly.
    EXPECT_STREQ(Rating_Label(214), "");
    EXPECT_STREQ(Rating_Label(224), "");
    EXPECT_STREQ(Rating_Label(225), "");
    EXPECT_STREQ(Rating_Label(199), "");
}

TEST_F(PlayerStatisticsTest, PositionTablesNameLabelledRatings) {
    for (int position = 0; position < NUM_POSITIONS; ++position) {
        for (int i = 0; i < 5; ++i) {
            int rating = POSITION_RATINGS[position][i];
            if (rating == 0) {
                // An unused place must also weigh nothing, or the weighted rating would count a
                // rating that does not exist.
                EXPECT_EQ(POSITION_RATING_WEIGHTS[position][i], 0) << position;
                continue;
            }
            EXPECT_STRNE(Rating_Label(rating), "") << position << " " << rating;
        }
    }
}

} // namespace
