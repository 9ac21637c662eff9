// A small league for the valuation and depth-chart suites: computer teams in
// both conferences, hand-built players, average finances, and seams for the
// depth scores and player creation.
#pragma once

#include "database/bulk_moves.h"
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "managers/player_valuation.h"
#include "test_league.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

class ValuationTest : public ::testing::Test {
  protected:
    static constexpr int TEAMS = 4;

    void SetUp() override {
        Start_Test_League();
        // Teams 0 and 1 in the first conference, 2 and 3 in the second.
        for (int t = 0; t < TEAMS; ++t) Make_Team(t, "City", "Team", t < 2 ? 0 : 4);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
        Set_Setting(SETTING_DIFFICULTY, 0);
        for (int t = 0; t < TEAMS; ++t) Set_Ratings(t, 1000, 1000);
        Install_Valuation_Hooks();
        Rebuild_Player_Index();
        Clear_Log();
    }

    void TearDown() override {
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Player_Function(nullptr);
        Set_Draft_Position_Function(nullptr);
        Set_Player_Creation_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
    }

  public:
    // The cash and franchise-value ratings of a team (1000 = $15,000,000 cash
    // and a $200,000,000 franchise); the payroll rating follows its contracts.
    static void Set_Ratings(int nTeam, int32_t cash, int32_t value) {
        Set_Team_Financial_Stat(nTeam, FS_CASH, 15000 * cash);
        Set_Team_Financial_Stat(nTeam, FS_FRANCHISE_VALUE, 200000 * value);
    }

    // A player in his prime with a one-year contract at the minimum salary.
    static PLAYER_RECORD& Add_Player(int nTeam, int nPlayer, int position, int32_t age = 27) {
        static int32_t s_NextId = 1;
        Make_Player(nTeam, nPlayer, s_NextId++, position);
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        p.vital[VS_HEIGHT] = 74;
        p.vital[VS_WEIGHT] = 220;
        p.vital[VS_AGE] = age;
        p.vital[VS_PEAK_AGE] = age;
        p.vital[VS_DEVELOPMENT_2] = 100;
        p.vital[VS_EXPERIENCE] = 5;
        p.vital[VS_SALARY] = MINIMUM_SALARY;
        p.vital[VS_CONTRACT_YEARS] = 1;
        return p;
    }

    // A punter whose Predicted and Last Season lines both hold the given
    // punts and average (x10): his stat worth is
    // 10 x (average - 300) + 6 x punts - 750, and with five seasons of
    // experience his worth is the same.
    static PLAYER_RECORD& Add_Punter(int nTeam, int nPlayer, int32_t punts, int32_t average,
                                     int32_t age = 27) {
        PLAYER_RECORD& p = Add_Player(nTeam, nPlayer, POS_P, age);
        for (int type : {PREDICTED, LAST_SEASON}) {
            p.season[type][0] = 16;
            p.season[type][2] = punts;
            p.season[type][3] = punts * average / 10;
        }
        return p;
    }
    static int32_t Punter_Worth(int32_t punts, int32_t average) {
        return 10 * (average - 300) + 6 * punts - 750;
    }

    static bool Log_Contains(const std::string& text) { return Read_Log().find(text) != std::string::npos; }
};
