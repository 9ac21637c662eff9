// Sound effects and the introduction video.
#pragma once

#include <string_view>

// Starts "sound/<name>" without waiting; 0 (nothing played) while sound
// effects are off (setting 47), else the back end's result.
int Play_Sound(std::string_view name);
// Plays "video/intro.avi" full screen: 1 when played, 0 when it could not start.
int Play_Intro_Video();
