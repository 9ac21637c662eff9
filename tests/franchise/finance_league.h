// A small league of reference teams for the finance tests: every team in a
// reference city far from the others, an average stadium, loyalty 1000, a
// $30.00 ticket, $15,000,000 cash and a 50-man roster of $1,000,000 players.
#pragma once

#include "database/arithmetic.h"
#include "database/random.h"
#include "database/universe.h"
#include "franchise/finance.h"
#include "franchise/financial_stats.h"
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
    TEAM_BLOCK& team = Team_Block(t);
    team.values[TEAM_CONTROL] = CONTROL_COMPUTER;
    team.values[TEAM_DIVISION] = t % 4;
    team.values[TEAM_CITY] = t;
    CITY_RECORD& city = Universe().cities[t];
    Copy_Fixed_String(city.szName, sizeof city.szName, "City");
    const int32_t values[CITY_VALUES] = {1000000, 2500000, 20000, 25000, 0, 114000 + 10000 * t,
                                         42000,   3,       0,     0};
    std::memcpy(city.values, values, sizeof values);
    team.stadium[0] = 70000;
    team.stadium[5] = team.stadium[6] = team.stadium[7] = 1000;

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
        int32_t* vital = team.players[s].vital;
        vital[0] = t * 100 + s + 1;
        vital[7] = 25;    // age
        vital[11] = 1000; // salary, thousands
        vital[12] = 2;    // contract years
    }
}

// Writes a played game into a record slot.
inline void Record_Played_Game(int slot, int nVisitor, int nHome, int32_t visitorScore, int32_t homeScore) {
    uint8_t* bytes = Universe().games[slot].bytes;
    bytes[0] = static_cast<uint8_t>(nVisitor);
    bytes[1] = static_cast<uint8_t>(nHome);
    int32_t clock = 3600 << 16;
    std::memcpy(bytes + 4, &visitorScore, 4);
    std::memcpy(bytes + 8, &homeScore, 4);
    std::memcpy(bytes + 1092, &clock, 4);
}

class FinanceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_Saved = Get_Random_State();
        Seed_Random(20030);
        Clear_Universe();
        for (int t = 0; t < 4; ++t) Build_Reference_Team(t);
        std::memset(Universe().standings, NO_TEAM, sizeof Universe().standings);
        std::memset(Universe().playoffTeams, NO_TEAM, sizeof Universe().playoffTeams);
        for (int t = 0; t < 4; ++t) Universe().standings[t][0] = static_cast<int8_t>(t);
        Set_League_Value(LV_GAMES_PER_SEASON, 16);
        Set_Phase_Week(0, 17);
        Set_Setting(SETTING_WEEK, 3);
        Set_Setting(SETTING_DIFFICULTY, 1);
        Set_Setting(SETTING_DRAFT_ROUND, 7);
        Clear_Log();
    }
    void TearDown() override {
        Set_Roster_Value_Function(nullptr);
        Set_Random_State(m_Saved);
        Clear_Universe();
    }
    RANDOM_STATE m_Saved;
};
