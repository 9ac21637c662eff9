// The update check. The updater is a separate
// program beside the game ("BXAutoUp"); it is started with a parameter text
// naming the window to answer, the version and the build, and reports back
// with window message 1032, which records the time of the check.
#pragma once

#include <cstdint>
#include <string>

inline constexpr char UPDATER_PROGRAM[] = "BXAutoUp";
// Five days, and one day ahead of the clock.
inline constexpr int64_t UPDATE_INTERVAL = 432000;
inline constexpr int64_t UPDATE_CLOCK_SLACK = 86400;

// Whether start-up checks for an update: the last check (in units of 64
// seconds) lies more than five days back, or more than a day ahead.
bool Update_Check_Due(int64_t now, int32_t lastCheck);
// "0x%08x %d %s%s": the window to answer, 2198, "CD" and " VISIBLE" when the
// user asked for the check.
std::string Updater_Parameters(uint32_t window, bool bVisible);
// Starts the updater when it is installed beside the program; false when it
// is not there or did not start (start-up ignores that; the menu command
// tells the user).
bool Start_Updater(bool bVisible);
// The automatic check at start-up, unless the user switched it off.
void Check_For_Update_On_Start();
// Message 1032: the updater has checked now.
void Record_Update_Check();
