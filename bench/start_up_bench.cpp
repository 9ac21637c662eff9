// From the start of the program to its welcome dialog, with no saved game
// and with a dozen in the game folder. The welcome dialog only asks whether
// any saved game exists, so start-up reads none of them and its time does
// not grow with their number.
#include "database/universe_file.h"
#include "default_league.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "resources/dialog_numbers.h"
#include "shell/shell_hooks.h"
#include "shell/start_up.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A game folder and a data folder holding the default league as the
// database, removed at exit.
struct START_FOLDERS {
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("brixo-start-bench-" + std::to_string(getpid()));
    START_FOLDERS() {
        std::filesystem::create_directories(root / "game");
        std::filesystem::create_directories(root / "data");
        Set_Game_Folder(root / "game");
        Set_Data_Folder((root / "data").string());
        Set_Preferences_File(root / "preferences.txt");
        Copy_Default_League();
        Save_Universe_At_Level((root / "data" / DATABASE_FILE).string(), 1);
    }
    ~START_FOLDERS() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Exactly n saved games of the default league in the game folder.
    void Keep_Saved_Games(int n) const {
        for (int i = 0; i < 100; ++i) {
            const std::filesystem::path save = root / "game" / ("Game " + std::to_string(i) + ".brx");
            std::error_code ec;
            if (i >= n) std::filesystem::remove(save, ec);
            if (i < n && !std::filesystem::exists(save)) Save_Universe_At_Level(save.string(), 1);
        }
    }
};

// Arg: the number of saved games.
void BM_Start_Up_To_Welcome(benchmark::State& state) {
    static START_FOLDERS s_Folders;
    Copy_Default_League();
    s_Folders.Keep_Saved_Games(static_cast<int>(state.range(0)));
    Install_Shell_Hooks();
    auto& platform = dynamic_cast<Headless_Platform&>(Platform());
    for (auto _ : state) {
        platform.Clear();
        // Exit at the welcome dialog.
        platform.Script_Dialog(IDD_WELCOME, [](Headless_Dialog& dialog) { dialog.Cancel(); });
        benchmark::DoNotOptimize(Run_Game());
    }
}
BENCHMARK(BM_Start_Up_To_Welcome)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

} // namespace
