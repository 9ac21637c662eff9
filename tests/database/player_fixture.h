// A cleared universe with two league teams, for the player-record suites.
#pragma once

#include "database/player_record.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <string>

// Starts each test from the same state: cleared data, team 0 under human and team 1 under computer
// control, base year 2003. Its static helpers write records straight into the block and leave the
// index alone, so a test about lookups rebuilds the index itself or relies on the lookup's scan.
class PlayerTest : public ::testing::Test {
  protected:
    static constexpr int32_t BASE_YEAR = 2003;

    void SetUp() override {
        Clear_Universe();
        Team_Block(0).values[TEAM_CONTROL] = CONTROL_HUMAN;
        Team_Block(1).values[TEAM_CONTROL] = CONTROL_COMPUTER;
        Set_League_Value(LV_BASE_YEAR, BASE_YEAR);
        Set_League_Value(LV_GAMES_PER_SEASON, 16);
        Rebuild_Player_Index();
        // Cleared last, so a test that expects an empty log sees only its own messages.
        Clear_Log();
    }

    void TearDown() override {
        // An installed function would otherwise stay in force for the next test.
        Set_Projected_Worth_Function(nullptr);
        Set_Statistical_Worth_Function(nullptr);
        Set_Free_Agent_Trim_Function(nullptr);
    }

  public:
    // A player with an empty history, as created into an empty slot.
    static PLAYER_RECORD& Add_Player(int nTeam, int nPlayer, int32_t id, int position = POS_QB) {
        PLAYER_RECORD& record = Player_Record(nTeam, nPlayer);
        record = {};
        record.vital[VS_ID] = id;
        record.vital[VS_POSITION] = position;
        record.vital[VS_HEIGHT] = 75;
        record.vital[VS_WEIGHT] = 250;
        record.vital[VS_AGE] = 27;
        record.vital[VS_SALARY] = 500;
        // Zero is a valid row number, so the zeroed list must be overwritten with the marker.
        for (int32_t& entry : record.history) entry = NO_HISTORY_ROW;
        record.currentHistory = NO_HISTORY_ROW;
        return record;
    }

    static void Fill_Roster(int nTeam, int count, int32_t firstId) {
        for (int slot = 0; slot < count; ++slot) Add_Player(nTeam, slot, firstId + slot);
    }

    static bool Log_Contains(const std::string& text) { return Read_Log().find(text) != std::string::npos; }
};
