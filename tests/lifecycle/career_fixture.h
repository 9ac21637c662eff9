// A small league for the lifecycle suites: four computer teams, hand-built
// players with a chosen worth, seams for the financial ratings, and every
// installed hook reset after each test.
#pragma once

#include "base/random.h"
#include "database/bulk_moves.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "finance/finance.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/contracts.h"
#include "lifecycle/player_generation.h"
#include "lifecycle_support.h"
#include "managers/player_valuation.h"
#include "shell/shell_hooks.h"
#include "test_support.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

class CareerTest : public ::testing::Test {
  protected:
    static constexpr int TEAMS = 4;
    static constexpr int32_t BASE_YEAR = 2003;

    void SetUp() override {
        Clear_Universe();
        for (int t = 0; t < TEAMS; ++t) {
            Team_Block(t).values[TEAM_CONTROL] = CONTROL_COMPUTER;
            Team_Block(t).values[TEAM_DIVISION] = t < 2 ? 0 : 4;
            Set_Team_String("City", t, TS_CITY);
            Set_Team_String(("Team" + std::to_string(t)).c_str(), t, TS_NICKNAME);
            s_Payroll[t] = 50000;
            s_CashRating[t] = 1000;
        }
        Set_League_Value(LV_BASE_YEAR, BASE_YEAR);
        Set_League_Value(LV_GAMES_PER_SEASON, 16);
        Set_League_Value(LV_SALARY_CAP, 71100000);
        Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, NO_TEAM);
        Set_Setting(SETTING_DRAFT_ROUND, 7);
        Set_Setting(SETTING_DRAFT_PICK, TEAMS);
        std::memset(Universe().playoffTeams, NO_TEAM, sizeof Universe().playoffTeams);
        Set_Financial_Stat_Function(Financial_Stat);
        Install_Valuation_Hooks();
        Rebuild_Player_Index();
        Seed_Random(4357);
        Test_Platform().Clear();
        Clear_Log();
    }

    void TearDown() override {
        Set_Financial_Stat_Function(nullptr);
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Depth_Chart_Function(nullptr);
        Set_Player_Creation_Function(nullptr);
        Set_Free_Agent_Trim_Function(nullptr);
        Set_College_Pool_Sort_Function(nullptr);
        // The screens of the test program, the Contract Offer screen among them.
        Install_Shell_Hooks();
    }

  public:
    // The payroll (thousands) and cash rating a team's finances report.
    static inline int32_t s_Payroll[LEAGUE_TEAMS];
    static inline int32_t s_CashRating[LEAGUE_TEAMS];
    static int32_t Financial_Stat(int nTeam, int index) {
        if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && index == 93) return s_Payroll[nTeam];
        if (nTeam >= 0 && nTeam < LEAGUE_TEAMS && index == 98) return s_CashRating[nTeam];
        return index < FINANCIAL_STATS ? Get_Stored_Financial_Stat(nTeam, index) : 0;
    }
    static void Set_Cash(int nTeam, int32_t dollars) { Set_Team_Financial_Stat(nTeam, 68, dollars); }
    static int32_t Cash(int nTeam) { return Get_Team_Financial_Stat(nTeam, 68); }

    // A veteran in his prime with an empty history and no season lines.
    static PLAYER_RECORD& Add_Player(int nTeam, int nPlayer, int position, int32_t age = 27) {
        static int32_t s_NextId = 1000;
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        p = {};
        p.vital[VS_ID] = s_NextId++;
        p.vital[VS_POSITION] = position;
        p.vital[VS_HEIGHT] = 74;
        p.vital[VS_WEIGHT] = 220;
        p.vital[VS_AGE] = age;
        p.vital[VS_EXPERIENCE] = 5;
        p.vital[VS_PEAK_AGE] = 26;
        p.vital[VS_DECLINE_AGE] = 31;
        p.vital[VS_DEVELOPMENT_1] = 100;
        p.vital[VS_DEVELOPMENT_2] = 100;
        p.vital[VS_SALARY] = 1000;
        p.vital[VS_CONTRACT_YEARS] = 3;
        p.vital[VS_CONTRACT_LENGTH] = 3;
        p.vital[VS_INJURY] = -1;
        p.vital[VS_LAST_INJURY] = -1;
        for (int32_t& entry : p.history) entry = NO_HISTORY_ROW;
        for (int32_t& entry : p.reservedList) entry = NO_HISTORY_ROW;
        p.currentHistory = NO_HISTORY_ROW;
        Copy_Fixed_String(p.szFirstName, sizeof p.szFirstName, "Test");
        Copy_Fixed_String(p.szLastName, sizeof p.szLastName,
                          ("Player" + std::to_string(p.vital[VS_ID])).c_str());
        return p;
    }

    // Gives a player the same punting line in the Predicted and Last Season
    // types: his worth then follows his punts and their average alone.
    static void Set_Punting_Line(int nTeam, int nPlayer, int32_t punts, int32_t yards) {
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        for (int type : {PREDICTED, LAST_SEASON}) {
            for (int32_t& stat : p.season[type]) stat = 0;
            p.season[type][0] = 16;
            p.season[type][2] = punts;
            p.season[type][3] = yards;
        }
    }
    // A punter of the given age worth exactly w (the valuation rounds and, for
    // ages above 30, discounts the line, so the line is searched); false when
    // no punting line gives that worth.
    static bool Add_Punter_Worth(int nTeam, int nPlayer, int32_t w, int32_t age = 27) {
        Add_Player(nTeam, nPlayer, POS_P, age);
        for (int32_t punts = 100; punts < 110; ++punts) {
            int32_t lo = 0, hi = 1000000;
            while (lo < hi) {
                int32_t mid = (lo + hi) / 2;
                Set_Punting_Line(nTeam, nPlayer, punts, mid);
                if (Get_Player_Worth(nTeam, nPlayer) < w)
                    lo = mid + 1;
                else
                    hi = mid;
            }
            Set_Punting_Line(nTeam, nPlayer, punts, lo);
            if (Get_Player_Worth(nTeam, nPlayer) == w) return true;
        }
        return false;
    }
    // A quarterback whose every pass is intercepted: the more passes, the
    // lower his worth, far below what any other line can reach.
    static void Set_Hopeless_Passing(int nTeam, int nPlayer, int32_t attempts) {
        PLAYER_RECORD& p = Player_Record(nTeam, nPlayer);
        for (int type : {PREDICTED, LAST_SEASON}) {
            for (int32_t& stat : p.season[type]) stat = 0;
            p.season[type][0] = 16;
            p.season[type][2] = attempts;
            p.season[type][4] = attempts;
        }
    }

    // The random generator stands where it stood at `state`.
    static bool Same_State(const RANDOM_STATE& state) {
        RANDOM_STATE now = Get_Random_State();
        return std::memcmp(&state, &now, sizeof state) == 0;
    }

    static bool Log_Contains(const std::string& text) { return Read_Log().find(text) != std::string::npos; }
    static bool Message_Shown(const std::string& text) {
        for (const Recorded_Message& m : Test_Platform().messages) {
            if (m.text.find(text) != std::string::npos) return true;
        }
        return false;
    }
};
