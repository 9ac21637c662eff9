/*
 * Decides whether a check is due, then starts the updater as a separate process. The time of the
 * last check is kept among the fame values, in units of 64 seconds, and is written only by
 * Record_Update_Check, so starting the updater does not by itself postpone the next check.
 */
#include "ui/updater.h"

#include "base/version.h"
#include "game/fame_file.h"
#include "platform/messages.h"
#include "platform/platform.h"

#include <cstdio>
#include <spawn.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr int64_t CHECK_TIME_UNIT = 64;

} // namespace

bool Update_Check_Due(int64_t now, int32_t lastCheck) {
    // Widened before multiplying, as the product can pass 32 bits. With lastCheck 27000000 (second
    // 1728000000), a check at second 1728432000 gives d = 432000 and is not yet due; one second
    // later it is.
    const int64_t d = now - static_cast<int64_t>(lastCheck) * CHECK_TIME_UNIT;
    return d > UPDATE_INTERVAL || d < -UPDATE_CLOCK_SLACK;
}

std::string Updater_Parameters(uint32_t window, bool bVisible) {
    char text[64];
    std::snprintf(text, sizeof text, "0x%08x %d %s%s", window, VERSION_NUMBER, BUILD_TYPE,
                  bVisible ? " VISIBLE" : "");
    return text;
}

bool Start_Updater(bool bVisible) {
    const std::filesystem::path program = Program_Folder() / UPDATER_PROGRAM;
    std::error_code ec;
    bool bStarted = false;
    if (std::filesystem::is_regular_file(program, ec)) {
        // The process number stands for the window the answer goes to.
        std::string path = program.string();
        std::string parameters = Updater_Parameters(static_cast<uint32_t>(getpid()), bVisible);
        // The whole parameter text travels as a single argument, blanks included.
        char* argv[] = {path.data(), parameters.data(), nullptr};
        pid_t child = 0;
        bStarted = posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) == 0;
    }
    if (!bStarted && bVisible)
        Show_Message("Check for New Version", "The %s update program is not installed.", PRODUCT_NAME);
    return bStarted;
}

void Check_For_Update_On_Start() {
    if (Get_Fame_Value(FAME_UPDATE_CHECKS) == UPDATE_CHECKS_OFF) return;
    if (Update_Check_Due(Platform().Seconds_Since_1970(), Get_Fame_Value(FAME_UPDATE_CHECK_TIME)))
        Start_Updater(false);
}

void Record_Update_Check() {
    Set_Fame_Value(FAME_UPDATE_CHECK_TIME,
                   static_cast<int32_t>(Platform().Seconds_Since_1970() / CHECK_TIME_UNIT));
}
