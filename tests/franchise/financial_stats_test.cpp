/*
 * Checks a team's financial model: which figures are stored and which are worked out from others.
 * Most tests store a few inputs through Set_Fin, read derived figures back through Fin and compare
 * them with sums done by hand. The later ones cover refused arguments, a replaceable reader
 * function and clipping at the 32-bit limit. Starting amounts, such as 15,000,000 in cash and a
 * payroll of 50,000, come from the fixture's league.
 */
#include "finance_league.h"

#include <limits>

namespace {

constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

TEST_F(FinanceTest, YearlyTotalsAreDerivedFromStoredFigures) {
    struct STORED {
        int index;
        int32_t value;
    };
    const STORED stored[] = {
        {FS_TICKET_REVENUE_YEAR, 1000},
        {FS_LOCAL_BROADCAST_YEAR, 200},
        {FS_NATIONAL_BROADCAST_YEAR, 300},
        {FS_BEER_PROFIT_YEAR, 40},
        {FS_FOOD_PROFIT_YEAR, 50},
        {FS_SOUVENIR_PROFIT_YEAR, 60},
        {FS_OPERATING_EXPENSE_YEAR, 100},
        {FS_PAYROLL_EXPENSE_YEAR, 200},
        {FS_SCOUTING_YEAR, 30},
        {FS_MEDICAL_YEAR, 40},
        {FS_DIVIDENDS_YEAR, 500},
        {FS_GAMES_YEAR, 3},
        // Last year: a loss, so the tax is negative and rounds towards zero after adding the half.
        {FS_TICKET_REVENUE_LAST_YEAR, 100},
        {FS_PAYROLL_EXPENSE_LAST_YEAR, 1100},
        {FS_DIVIDENDS_LAST_YEAR, 7},
    };
    for (const STORED& s : stored) Set_Fin(0, s.index, s.value);

    EXPECT_EQ(Fin(0, FS_REVENUE_YEAR), 1650);
    // Dividends stay out of this sum, so they do not lower the taxed amount: 1650 - 370 leaves
    // 1280.
    EXPECT_EQ(Fin(0, FS_OPERATING_COSTS_YEAR), 370);
    EXPECT_EQ(Fin(0, FS_TAX_YEAR), 448); // 35 % of 1280
    EXPECT_EQ(Fin(0, FS_EXPENSES_YEAR), 370 + 500 + 448);
    EXPECT_EQ(Fin(0, FS_PROFIT_YEAR), 1650 - 1318);
    EXPECT_EQ(Fin(0, FS_TAX_PER_GAME), 149);
    EXPECT_EQ(Fin(0, FS_BROADCAST_REVENUE_YEAR), 500);

    EXPECT_EQ(Fin(0, FS_REVENUE_LAST_YEAR), 100);
    EXPECT_EQ(Fin(0, FS_OPERATING_COSTS_LAST_YEAR), 1100);
    // -35000 plus the half of 50 is -34950, and dividing by 100 drops the fraction; rounding to
    // nearest would give -350.
    EXPECT_EQ(Fin(0, FS_TAX_LAST_YEAR), -349); // Mul_Div(-1000, 35, 100)
    EXPECT_EQ(Fin(0, FS_EXPENSES_LAST_YEAR), 1100 + 7 - 349);
    EXPECT_EQ(Fin(0, FS_PROFIT_LAST_YEAR), 100 - 758);
}

TEST_F(FinanceTest, AveragesOverNoGamesAreTheTotals) {
    EXPECT_EQ(Fin(0, FS_AVERAGE_HOME_ATTENDANCE), 0);
    EXPECT_EQ(Fin(0, FS_TAX_PER_GAME), 0);
    Set_Fin(0, FS_ROAD_ATTENDANCE_YEAR, 61000);
    EXPECT_EQ(Fin(0, FS_AVERAGE_ROAD_ATTENDANCE), 61000);

    Set_Fin(0, FS_HOME_ATTENDANCE_YEAR, 100001);
    Set_Fin(0, FS_HOME_GAMES_YEAR, 2);
    Set_Fin(0, FS_GAMES_YEAR, 5);
    EXPECT_EQ(Fin(0, FS_AVERAGE_HOME_ATTENDANCE), 50000);
    // The road divisor is all games less home games: 61000 / (5 - 2) = 20333.
    EXPECT_EQ(Fin(0, FS_AVERAGE_ROAD_ATTENDANCE), 20333);
}

TEST_F(FinanceTest, RosterFiguresAndIndexes) {
    PLAYER_RECORD& p = Player_Record(0, 0);
    p.vital[10] = 300; // bonus spread over a 3-year contract: cap figure 1100
    p.vital[25] = 3;
    EXPECT_EQ(Fin(0, FS_PAYROLL), 50100);
    // The bonus share counts in the payroll above but not in the average; 50,100 / 53 would give
    // 945.
    EXPECT_EQ(Fin(0, FS_AVERAGE_SALARY), 943);            // 50,000 / 53
    EXPECT_EQ(Fin(0, FS_AVERAGE_AGE_X10), 255);           // 10 x 1350 / 53
    EXPECT_EQ(Fin(0, FS_AVERAGE_CONTRACT_YEARS_X10), 19); // 10 x 100 / 53
    EXPECT_EQ(Fin(0, FS_PAYROLL_INDEX), 795);
    EXPECT_EQ(Fin(0, FS_CASH_INDEX), 1000);
    Set_Fin(0, FS_FRANCHISE_VALUE, 200000000);
    // Cash over franchise value in thousandths: 15,000,000 / 200,000,000 is 0.075.
    EXPECT_EQ(Fin(0, FS_LIQUIDITY), 75);
    EXPECT_EQ(Fin(0, FS_VALUE_INDEX), 1000);
    Set_Fin(0, FS_CASH, -4000000);
    // Debt does not make the index negative; it stops at 0.
    EXPECT_EQ(Fin(0, FS_CASH_INDEX), 0);
}

TEST_F(FinanceTest, FantasyDraftPayrollCountsTheDraftedPlayers) {
    for (int t = 0; t < TOTAL_NUMBER_OF_TEAMS; ++t) {
        for (auto& player : Team_Block(t).players) player.vital[26] = NO_TEAM;
    }
    // From here the payroll goes by the team in vital[26], whichever block holds the player, so a
    // team that has drafted nobody pays 0.
    Set_League_Value(LV_FANTASY_DRAFT_STATE, 1);
    EXPECT_EQ(Fin(1, FS_PAYROLL), 0);
    Player_Record(2, 4).vital[26] = 1;
    Player_Record(0, 7).vital[26] = 1;
    Player_Record(FREE_AGENTS, 0).vital[0] = 9999;
    Player_Record(FREE_AGENTS, 0).vital[11] = 500;
    Player_Record(FREE_AGENTS, 0).vital[26] = 1;
    Player_Record(FREE_AGENTS, 1).vital[26] = 1; // an empty slot counts nothing
    // Two roster players at 1000 each plus the free agent's 500.
    EXPECT_EQ(Fin(1, FS_PAYROLL), 2500);
}

TEST_F(FinanceTest, PerGameExpensesAreProjectedUntilTheFirstGame) {
    EXPECT_EQ(Fin(0, FS_OPERATING_EXPENSE_GAME), 650000);
    // A salary of 1,000 thousand spread over 16 games is 62,500 per player and game.
    EXPECT_EQ(Fin(0, FS_PAYROLL_EXPENSE_GAME), 50 * 62500);
    Set_Fin(0, FS_OPERATING_EXPENSE_GAME, 12);
    Set_Fin(0, FS_PAYROLL_EXPENSE_GAME, 34);
    EXPECT_EQ(Fin(0, FS_OPERATING_EXPENSE_GAME), 12);
    EXPECT_EQ(Fin(0, FS_PAYROLL_EXPENSE_GAME), 34);
}

TEST_F(FinanceTest, BadArgumentsAreLoggedAndIgnored) {
    // NO_TEAM is a quiet no-op, unlike the other bad team numbers below, which leave a message in
    // the log.
    Set_Team_Financial_Stat(NO_TEAM, FS_CASH, 1);
    EXPECT_EQ(Get_Team_Financial_Stat(NO_TEAM, FS_CASH), 0);
    EXPECT_EQ(Read_Log(), "");

    Set_Team_Financial_Stat(FREE_AGENTS, FS_CASH, 5);
    EXPECT_EQ(Fin(FREE_AGENTS, FS_CASH), 5);
    Set_Team_Financial_Stat(HALL_OF_FAME, FS_CASH, 5);
    EXPECT_EQ(Fin(HALL_OF_FAME, FS_CASH), 0);
    EXPECT_NE(Read_Log().find("nTeam out of bounds in Set_Team_Financial_Stat()"), std::string::npos);

    Clear_Log();
    // A derived figure cannot be written, so the setter rejects its index just as the getter
    // rejects one past the end.
    Set_Team_Financial_Stat(0, FS_EXPENSES_YEAR, 5);
    EXPECT_EQ(Get_Team_Financial_Stat(0, FINANCIAL_STAT_END), 0);
    EXPECT_EQ(Get_Team_Financial_Stat(-5, FS_CASH), 0);
    EXPECT_EQ(Get_Team_Financial_Stat(41, FS_CASH), 0);
    std::string log = Read_Log();
    EXPECT_NE(log.find("Invalid index in Set_Team_Financial_Stat(0,80)"), std::string::npos);
    EXPECT_NE(log.find("Invalid index in Get_Team_Financial_Stat(0,102)"), std::string::npos);
    EXPECT_NE(log.find("nTeam out of bounds in Get_Team_Financial_Stat(-5,68)"), std::string::npos);
}

TEST_F(FinanceTest, AStandInReaderReplacesTheModelUntilRemoved) {
    // The substitute answers for one figure and passes the rest to the stored values, which avoids
    // calling back into the function it replaces.
    Set_Financial_Stat_Function([](int nTeam, int index) {
        return index == FS_PAYROLL ? 7 : Get_Stored_Financial_Stat(nTeam, index);
    });
    EXPECT_EQ(Fin(0, FS_PAYROLL), 7);
    EXPECT_EQ(Fin(0, FS_CASH), 15000000);
    Set_Financial_Stat_Function(nullptr);
    EXPECT_EQ(Fin(0, FS_PAYROLL), 50000);
}

TEST_F(FinanceTest, SumsSaturateInsteadOfWrapping) {
    Set_Fin(0, FS_TICKET_REVENUE_YEAR, INT_MAX32 - 10);
    Add_Team_Financial_Stat(0, FS_TICKET_REVENUE_YEAR, 100);
    EXPECT_EQ(Fin(0, FS_TICKET_REVENUE_YEAR), INT_MAX32);
    Set_Fin(0, FS_LOCAL_BROADCAST_YEAR, INT_MAX32);
    EXPECT_EQ(Fin(0, FS_REVENUE_YEAR), INT_MAX32);
    EXPECT_EQ(Fin(0, FS_BROADCAST_REVENUE_YEAR), INT_MAX32);
    Set_Fin(0, FS_DIVIDENDS_YEAR, -INT_MAX32);
    // Revenue at the limit less hugely negative expenses is about 3.5 billion, which would turn
    // negative if it wrapped.
    EXPECT_GT(Fin(0, FS_PROFIT_YEAR), 0);
}

} // namespace
