// Shell and screen tests run in a fresh game folder beside a data folder that
// holds a small league database; the folders and preferences of the rest of
// the suite come back afterwards.
#pragma once

#include <filesystem>
#include <gtest/gtest.h>

class Game_Folders_Test : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path m_GameFolder;
    std::filesystem::path m_DataFolder;

  private:
    std::filesystem::path m_SavedGame;
    std::filesystem::path m_SavedData;
};

// Eight teams: two leagues ("Northern", "Southern") of two divisions of two
// teams, each with a city, a stadium and two starters of each position; no
// game played.
void Build_Database_League();
// Writes the block in memory as the data folder's "Universe.dat".
void Write_Database();
