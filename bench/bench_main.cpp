// The benchmark program's entry: the league runs against the headless back end,
// and games draw their crowds from the money model as in the game.
#include "finance/finance.h"
#include "platform/headless/headless_platform.h"
#include "platform/platform.h"
#include "sim/game_driver.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Headless_Platform platform;
    Set_Platform(&platform);
    Set_Attendance_Function(Compute_Attendance);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Set_Platform(nullptr);
    return 0;
}
