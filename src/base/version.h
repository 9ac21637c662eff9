// The program's version and build, as the log, the title and the updater name them.
#pragma once

inline constexpr int VERSION_MAJOR = 2;
inline constexpr int VERSION_MINOR = 198;
inline constexpr int VERSION_NUMBER = VERSION_MAJOR * 1000 + VERSION_MINOR;
inline constexpr char BUILD_TYPE[] = "CD";
