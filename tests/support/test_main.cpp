// The test program's entry: every test runs against the headless back end with
// the game folder in a fresh temporary directory, so logs and saves written by
// tests never touch the working tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "platform/headless/headless_platform.h"
#include "test_support.h"

namespace {
Headless_Platform g_Platform;
}

Headless_Platform& Test_Platform() { return g_Platform; }

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto folder = std::filesystem::temp_directory_path() / ("brixo-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Set_Game_Folder(folder);
    Set_Platform(&g_Platform);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
