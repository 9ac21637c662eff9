/*
 * Checks a team's yearly money cycle against fixed figures: the estimates a new league starts
 * with, the franchise value and rating bonus, the season-end steps, and the prices a computer team
 * sets. The tests start from the fixture's league of four teams, change a few inputs and read the
 * stored statistics back through Fin. Prices are in cents, cash and revenue in dollars. The
 * season-end calls depend on their order: the archive writes the result code that the loyalty step
 * reads, and the clearing comes last because it sets the yearly figures to zero.
 */
#include "database/cities.h"
#include "finance_league.h"
#include "managers/player_valuation.h"

namespace {

TEST_F(FinanceTest, NewGameFinancesOfAReferenceLeague) {
    Initialize_Finances();

    EXPECT_EQ(Fin(0, FS_FOOD_PRICE), 500);
    EXPECT_EQ(Fin(0, FS_BEER_PRICE), 350);
    EXPECT_EQ(Fin(0, FS_SOUVENIR_PRICE), 750);

    EXPECT_EQ(Fin(3, FS_SCOUTING_QUALITY), 999);
    EXPECT_EQ(Fin(3, FS_MEDICAL_QUALITY), 1499);
    EXPECT_EQ(Fin(3, FS_SCOUTING_BUDGET), 115000);
    EXPECT_EQ(Fin(3, FS_MEDICAL_BUDGET), 370000);
    EXPECT_EQ(Fin(3, FS_FRANCHISE_VALUE), 200000000);
    EXPECT_EQ(Fin(3, FS_DIVIDEND_PER_GAME), 1250000);
    EXPECT_EQ(Fin(3, FS_CASH), 13000000);
    // All franchises are worth the same here, and then a team gets the upper end of the scale.
    EXPECT_EQ(Fin(3, FS_RATING_BONUS), 100);
    EXPECT_EQ(Get_Roster_Value(3), 0);

    // Team 0 is estimated while the others still hold $15,000,000 (cash factor 967, fan
    // spending 6205); team 3 after every team holds $13,000,000 (867 and 6920).
    EXPECT_EQ(Fin(0, FS_TICKET_REVENUE_LAST_YEAR), 8 * 1741153);
    // The cash factor is the average cash of the four teams over $15,000,000: (13 + 3 * 15) / 4 =
    // 14.5 gives 967, and 13 gives 867. Fan spending is 6000 divided by it, hence 6205 and 6920.
    EXPECT_EQ(Fin(3, FS_TICKET_REVENUE_LAST_YEAR), 8 * 1942098);
    // The ticket revenue at $30.00 a seat: 15,536,784 / 30 = 517,892.8, rounded.
    EXPECT_EQ(Fin(3, FS_HOME_ATTENDANCE_LAST_YEAR), 517893);
    EXPECT_EQ(Fin(3, FS_BEER_PROFIT_LAST_YEAR), Mul_Div(Mul_Div(8 * 1942098, 25, 100), 35, 100));
    EXPECT_EQ(Fin(3, FS_LOCAL_BROADCAST_LAST_YEAR), 8 * (1429384 + 1677972));
    // National broadcasting and the costs below count for all 16 games, tickets and local
    // broadcasting for the 8 at home.
    EXPECT_EQ(Fin(3, FS_NATIONAL_BROADCAST_LAST_YEAR), 16 * National_Broadcast_Revenue());
    EXPECT_EQ(Fin(3, FS_PAYROLL_EXPENSE_LAST_YEAR), 16 * 3125000);
    EXPECT_EQ(Fin(3, FS_DIVIDENDS_LAST_YEAR), 16 * 1250000);
    EXPECT_EQ(Fin(3, FS_OPERATING_EXPENSE_LAST_YEAR), 2 * 25000 * 16);
    EXPECT_EQ(Fin(3, FS_SCOUTING_LAST_YEAR), 16 * 115000);
    EXPECT_EQ(Fin(3, FS_MEDICAL_LAST_YEAR), 16 * 370000);
    EXPECT_EQ(Fin(3, FS_HOME_GAMES_LAST_YEAR), 8);
    EXPECT_EQ(Fin(3, FS_GAMES_LAST_YEAR), 16);
    EXPECT_EQ(Fin(3, FS_LOYALTY), 1000);

    // An income 1.2 times the reference 25,000 raises the prices alike: 500 to 600 and 750 to 900.
    Universe().cities[2].values[3] = 30000;
    Set_Default_Concession_Prices(2);
    EXPECT_EQ(Fin(2, FS_FOOD_PRICE), 600);
    EXPECT_EQ(Fin(2, FS_BEER_PRICE), 400); // $4.20 cut down to a multiple of 25 cents
    EXPECT_EQ(Fin(2, FS_SOUVENIR_PRICE), 900);
}

TEST_F(FinanceTest, FranchiseValueIsRosterAndMarket) {
    for (int type : {LAST_SEASON, PREDICTED}) Player_Record(1, 0).season[type][7] = 5; // interceptions
    EXPECT_GT(Get_Roster_Value(1), 0);
    EXPECT_EQ(Franchise_Value(1), Get_Roster_Value(1) + 200000000);
}

TEST_F(FinanceTest, RatingBonusRunsFromTheLeastToTheMostValuableFranchise) {
    // Incomes of $25,000 to $62,500 make markets worth $200,000,000 to $500,000,000.
    for (int t = 0; t < 4; ++t) Universe().cities[t].values[CV_PER_CAPITA_INCOME] = 12500 * (t + 2);
    Initialize_Finances();
    EXPECT_EQ(Fin(3, FS_FRANCHISE_VALUE), 500000000);
    EXPECT_EQ(Fin(3, FS_CASH), 500000000 / 20 + 3000000);
    // Square roots 14142, 17321, 20000 and 22361 of the values.
    EXPECT_EQ(Fin(0, FS_RATING_BONUS), 100);
    // The bonus falls in a straight line over the square roots, from 100 to -100: 100 - 200 *
    // (17321 - 14142) / (22361 - 14142) = 22.6, rounded to 23.
    EXPECT_EQ(Fin(1, FS_RATING_BONUS), 23);
    EXPECT_EQ(Fin(2, FS_RATING_BONUS), -43);
    EXPECT_EQ(Fin(3, FS_RATING_BONUS), -100);
}

TEST_F(FinanceTest, SeasonResultCodes) {
    Team_Block(3).values[TEAM_DIVISION] = 4; // a second conference
    struct CASE {
        const char* what;
        // slot is an index into playoffTeams and place one into the division's standings; -1
        // leaves the team out.
        int slot, place;
        bool twoConferences;
        int32_t code;
    };
    const CASE cases[] = {
        {"champion", 30, 0, true, 8},
        {"finalist", 29, 0, true, 7},
        {"finalist of the first conference", 28, 1, true, 7},
        {"champion of a one-conference league", 28, 1, false, 8},
        {"won a playoff game", 20, 2, true, 6},
        {"division winner out in the first round", 4, 0, true, 5},
        {"division winner", -1, 0, true, 5},
        {"wild card", 3, 1, true, 4},
        {"second", -1, 1, true, 3},
        {"third", -1, 2, true, 2},
        {"fourth", -1, 3, true, 1},
        {"fifth", -1, 4, true, 0},
        {"not in the standings", -1, -1, true, 0},
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh league for each case, since standings and bracket entries of the case before
        // could change the code.
        SetUp();
        if (c.twoConferences) Team_Block(3).values[TEAM_DIVISION] = 4;
        Universe().standings[0][0] = NO_TEAM;
        if (c.place >= 0) Universe().standings[0][c.place] = 0;
        if (c.slot >= 0) Universe().playoffTeams[c.slot] = 0;
        // A team that advanced stands in both slots: 20 also fills 4.
        if (c.slot > 16) Universe().playoffTeams[c.slot - 16] = 0; // where the team started
        EXPECT_EQ(Season_Result_Code(0), c.code);
    }
}

TEST_F(FinanceTest, SeasonEndArchivesUpdatesLoyaltyAndClears) {
    Universe().standings[2][0] = NO_TEAM;
    Universe().standings[2][2] = 2; // third in the division
    Team_Block(2).seasonRecords[0][0] = 8;
    Team_Block(2).seasonRecords[0][1] = 8;
    Set_Fin(2, FS_HOME_ATTENDANCE_YEAR, 480000);
    Set_Fin(2, FS_TICKET_REVENUE_YEAR, 9000000);
    Set_Fin(2, FS_PAYROLL_EXPENSE_YEAR, 4000000);
    Set_Fin(2, FS_ROAD_ATTENDANCE_YEAR, 500000);
    Set_Fin(2, FS_GAMES_YEAR, 16);
    Set_Fin(2, FS_ATTENDANCE_GAME, 61000);
    int32_t profit = Fin(2, FS_PROFIT_YEAR);

    Archive_Season_Finances(2);
    EXPECT_EQ(Team_Block(2).seasonRecords[0][8], 480000);
    EXPECT_EQ(Team_Block(2).seasonRecords[0][9], profit);
    // Code 2 is third place; End_Season_Loyalty reads it from here.
    EXPECT_EQ(Team_Block(2).seasonRecords[0][11], 2);
    EXPECT_EQ(Fin(2, FS_HOME_ATTENDANCE_LAST_YEAR), 480000);
    EXPECT_EQ(Fin(2, FS_TICKET_REVENUE_LAST_YEAR), 9000000);
    EXPECT_EQ(Fin(2, FS_PAYROLL_EXPENSE_LAST_YEAR), 4000000);
    EXPECT_EQ(Fin(2, FS_GAMES_LAST_YEAR), 16);
    EXPECT_EQ(Fin(2, FS_PROFIT_LAST_YEAR), profit);

    End_Season_Loyalty(2);
    // Loyalty moves a quarter of the way towards t: (3 * 1000 + 940) / 4 = 985.
    EXPECT_EQ(Fin(2, FS_LOYALTY), 985); // .500 and third: t = 940

    Clear_Previous_Financial_Stats(2);
    for (int index : {FS_HOME_ATTENDANCE_YEAR, FS_TICKET_REVENUE_YEAR, FS_PAYROLL_EXPENSE_YEAR,
                      FS_ROAD_ATTENDANCE_YEAR, FS_GAMES_YEAR}) {
        EXPECT_EQ(Fin(2, index), 0) << index;
    }
    EXPECT_EQ(Fin(2, FS_ATTENDANCE_GAME), 61000);
    EXPECT_EQ(Fin(2, FS_TICKET_PRICE), 3000);
    EXPECT_EQ(Fin(2, FS_CASH), 15000000);
    EXPECT_EQ(Fin(2, FS_GAMES_LAST_YEAR), 16);

    Clear_Previous_Financial_Stats(NO_TEAM);
    EXPECT_EQ(Read_Log(), "");
    Clear_Previous_Financial_Stats(37);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Clear_Previous_Financial_Stats"), std::string::npos);
}

TEST_F(FinanceTest, SeasonEndLoyalty) {
    struct CASE {
        int32_t wins, playoffWins, result, loyalty, expected;
    };
    // t is 105 for each win plus 50 times the result code, before playoff wins and limits. The new
    // loyalty is (3 * old + t) / 4, rounded and held within 700 to 1300: 12 wins with code 5 give
    // t = 1510, and 4510 / 4 = 1127.5 becomes 1128.
    const CASE cases[] = {
        {8, 0, 2, 1000, 985},   // t = 840 + 100
        {12, 0, 5, 1000, 1128}, // t = 1260 + 250
        {8, 1, 2, 1000, 1006},  // one playoff win: g = 2732, t = 940 + 82
        {16, 3, 8, 1300, 1300}, // t at its ceiling of 1750, the loyalty at 1300
        {0, 0, 0, 700, 700},    // t at its floor of 571 would give 668
    };
    for (const CASE& c : cases) {
        SCOPED_TRACE(c.wins);
        Team_Block(0).seasonRecords[0][0] = c.wins;
        Team_Block(0).seasonRecords[0][6] = c.playoffWins;
        Team_Block(0).seasonRecords[0][11] = c.result;
        Set_Fin(0, FS_LOYALTY, c.loyalty);
        End_Season_Loyalty(0);
        EXPECT_EQ(Fin(0, FS_LOYALTY), c.expected);
    }
}

TEST_F(FinanceTest, ComputerPrices) {
    Set_Setting(SETTING_DIFFICULTY, 3); // no random spread
    Set_Fin(1, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
    Set_Computer_Prices(1);
    EXPECT_EQ(Fin(1, FS_BROADCAST_POLICY), BROADCAST_PAY_ONLY); // cash index 1000 keeps the policy
    EXPECT_EQ(Fin(1, FS_TICKET_PRICE), 3000);
    EXPECT_EQ(Fin(1, FS_BEER_PRICE), 350);
    EXPECT_EQ(Fin(1, FS_FOOD_PRICE), 500);
    EXPECT_EQ(Fin(1, FS_SOUVENIR_PRICE), 750);
    EXPECT_EQ(Fin(1, FS_SCOUTING_BUDGET), 125200); // payroll index 794
    EXPECT_EQ(Fin(1, FS_MEDICAL_BUDGET), 198500);

    // A poor market: fan spending 1200 is lifted to 1840 before the ticket is halved.
    Universe().cities[2].values[3] = 5000;
    Set_Computer_Prices(2);
    EXPECT_EQ(Fin(2, FS_TICKET_PRICE), 900);
    EXPECT_EQ(Fin(2, FS_BEER_PRICE), 105); // from $9.20 before the cut
    EXPECT_EQ(Fin(2, FS_FOOD_PRICE), 150);
    // Scaled by the ticket before its cut: 750 * 920 / 3000 = 230, where the cut ticket of 900
    // would give 225.
    EXPECT_EQ(Fin(2, FS_SOUVENIR_PRICE), 230);

    struct CASE {
        int32_t cash, policy;
    };
    for (const CASE& c : {CASE{3000000, BROADCAST_PAY_ONLY}, CASE{6000000, BROADCAST_BLACKOUT},
                          CASE{12000000, BROADCAST_PAY_ONLY}, CASE{20000000, BROADCAST_NORMAL}}) {
        Set_Fin(3, FS_CASH, c.cash);
        // Stored before each call, so the result at 12,000,000 is the old policy kept, while
        // 6,000,000 and 20,000,000 replace it.
        Set_Fin(3, FS_BROADCAST_POLICY, BROADCAST_PAY_ONLY);
        Set_Computer_Prices(3);
        EXPECT_EQ(Fin(3, FS_BROADCAST_POLICY), c.policy) << c.cash;
    }

    // Brings the league's average cash back to $15,000,000, so that team 1's fans spend 6000 again
    // and the ticket centres on 3000.
    Set_Fin(3, FS_CASH, 15000000);
    // At "Fan" the ticket is spread by up to 15 % around half the fan's spending.
    Set_Setting(SETTING_DIFFICULTY, 0);
    int32_t lowest = 1 << 30, highest = 0;
    // Enough draws to come near both ends: 15 % around 3000 gives the limits 2550 and 3450, and
    // passing 2700 and 3300 shows a spread beyond 10 %.
    for (int i = 0; i < 200; ++i) {
        Set_Computer_Prices(1);
        lowest = std::min(lowest, Fin(1, FS_TICKET_PRICE));
        highest = std::max(highest, Fin(1, FS_TICKET_PRICE));
    }
    EXPECT_GE(lowest, 2550);
    EXPECT_LT(lowest, 2700);
    EXPECT_LE(highest, 3450);
    EXPECT_GT(highest, 3300);
}

} // namespace
