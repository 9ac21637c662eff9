// The test program's entry: every test runs against the headless back end with
// the game folder in a fresh temporary directory, so logs and saves written by
// tests never touch the working tree. Games draw their crowds from the money
// model, and pages and screens reach the shell, as in the game.
#include "finance/finance.h"
#include "platform/headless/headless_platform.h"
#include "shell/shell_hooks.h"
#include "sim/game_driver.h"
#include "test_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {
Headless_Platform g_Platform;
}

Headless_Platform& Test_Platform() {
    return g_Platform;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    auto folder = std::filesystem::temp_directory_path() / ("brixo-tests-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    Set_Game_Folder(folder);
    Set_Platform(&g_Platform);
    Set_Attendance_Function(Compute_Attendance);
    Install_Shell_Hooks();
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    return result;
}
