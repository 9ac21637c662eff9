// Helpers of the lifecycle suites that need no league of their own.
#pragma once

#include "platform/platform.h"

#include <filesystem>
#include <string>

// Sets the data folder for the life of a scope and puts the old one back.
class Data_Folder_Scope {
  public:
    explicit Data_Folder_Scope(const std::filesystem::path& folder) : m_Saved(Data_Folder()) {
        Set_Data_Folder(folder);
    }
    ~Data_Folder_Scope() { Set_Data_Folder(m_Saved); }
    Data_Folder_Scope(const Data_Folder_Scope&) = delete;
    Data_Folder_Scope& operator=(const Data_Folder_Scope&) = delete;

  private:
    std::filesystem::path m_Saved;
};

// Block invariants after players have come and gone: every roster is
// contiguous, every ID is unique, and every history row in use belongs to
// exactly one player. Returns a description of the first fault, "" when none.
std::string Check_Block_Invariants();
