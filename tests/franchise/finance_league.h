// A small league of reference teams for the finance tests: every team in a
// reference city far from the others, an average stadium, loyalty 1000, a
// $30.00 ticket, $15,000,000 cash and a 50-man roster of $1,000,000
// linebackers past their peak whose 75 tackles a season make them worth
// nothing in trade, so that a franchise is worth its market alone.
#pragma once

#include "base/arithmetic.h"
#include "base/random.h"
#include "database/financial_stats.h"
#include "database/game_record.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "finance/finance.h"
#include "test_league.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>

inline constexpr int REFERENCE_ROSTER = 50;

inline void Set_Fin(int nTeam, int index, int32_t value) {
    Team_Block(nTeam).financial[index] = value;
}
inline int32_t Fin(int nTeam, int index) {
    return Get_Team_Financial_Stat(nTeam, index);
}

inline void Build_Reference_Team(int t) {
    Make_Team(t, "City", "Team", t % 4);
    TEAM_BLOCK& team = Team_Block(t);
    team.values[TEAM_CITY] = t;
    CITY_RECORD& city = Universe().cities[t];
    Copy_Fixed_String(city.szName, sizeof city.szName, "City");
    const int32_t values[CITY_VALUES] = {1000000, 2500000, 20000, 25000, 0, 114000 + 10000 * t,
                                         42000,   3,       0,     0};
    std::memcpy(city.values, values, sizeof values);
    team.stadium[SV_CAPACITY] = 70000;
    team.stadium[SV_CONVENIENCE] = team.stadium[SV_COMFORT] = team.stadium[SV_SIGHT_LINES] = 1000;

    Set_Fin(t, FS_LOYALTY, 1000);
    Set_Fin(t, FS_TICKET_PRICE, 3000);
    Set_Fin(t, FS_CASH, 15000000);
    Set_Fin(t, FS_BEER_PRICE, 300);
    Set_Fin(t, FS_FOOD_PRICE, 500);
    Set_Fin(t, FS_SOUVENIR_PRICE, 750);
    Set_Fin(t, FS_MEDICAL_BUDGET, 250000);
    Set_Fin(t, FS_MEDICAL_QUALITY, 1000);
    Set_Fin(t, FS_SCOUTING_BUDGET, 120000);
    Set_Fin(t, FS_SCOUTING_QUALITY, 1000);
    Set_Fin(t, FS_DIVIDEND_PER_GAME, 1250000);
    for (int s = 0; s < REFERENCE_ROSTER; ++s) {
        Make_Player(t, s, t * 100 + s + 1, POS_LB);
        int32_t* vital = team.players[s].vital;
        vital[VS_AGE] = 27;
        vital[VS_PEAK_AGE] = 25;
        for (int type : {LAST_SEASON, PREDICTED}) {
            team.players[s].season[type][0] = 16; // games
            team.players[s].season[type][2] = 75; // tackles
        }
        vital[VS_SALARY] = 1000; // thousands
        vital[VS_CONTRACT_YEARS] = 2;
    }
}

// A game of the current week between two teams before a crowd, in the last
// game record.
inline GAME_RECORD& Hand_Game(int nVisitor, int nHome, int32_t nAttendance = 0) {
    GAME_RECORD& g = Game_Record(NUM_GAME_RECORDS - 1);
    g = GAME_RECORD{};
    g.teams[VISITOR_SIDE] = static_cast<uint8_t>(nVisitor);
    g.teams[HOME_SIDE] = static_cast<uint8_t>(nHome);
    g.week = Get_Week();
    g.attendance = nAttendance;
    return g;
}

class FinanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Saved = Get_Random_State();
        Seed_Random(20030);
        Start_Test_League();
        for (int t = 0; t < 4; ++t) Build_Reference_Team(t);
        std::memset(Universe().standings, NO_TEAM, sizeof Universe().standings);
        std::memset(Universe().playoffTeams, NO_TEAM, sizeof Universe().playoffTeams);
        for (int t = 0; t < 4; ++t) Universe().standings[t][0] = static_cast<int8_t>(t);
        Set_Setting(SETTING_WEEK, 3);
        Set_Setting(SETTING_DIFFICULTY, 1);
    }
    void TearDown() override {
        Set_Financial_Stat_Function(nullptr);
        Set_Random_State(m_Saved);
        Clear_Universe();
    }
    RANDOM_STATE m_Saved;
};
