// The game's sounds and its intro video: their names, their formats, their
// makers and the check of what was made.
#pragma once

#include "art_pictures.h"

#include <array>
#include <filesystem>
#include <string_view>

// The seven sound effects, under "sound/" of the data folder.
inline constexpr std::array<std::string_view, 7> SOUND_NAMES = {
    "button.wav", "switch.wav", "pour.wav", "cash.wav", "celeb1.wav", "celeb2.wav", "celeb3.wav"};
// A sound effect is short: it never holds up the screen it belongs to.
inline constexpr double LONGEST_SOUND_SECONDS = 5.0;

// The intro: MJPEG frames and a PCM track in an AVI file.
inline constexpr std::string_view INTRO_VIDEO = "video/intro.avi";
inline constexpr int32_t INTRO_WIDTH = 640;
inline constexpr int32_t INTRO_HEIGHT = 360;
inline constexpr int32_t INTRO_FPS = 15;
inline constexpr int32_t INTRO_FRAMES = 90;

void Make_Sounds(ART_OUTPUT& out);
void Make_Intro_Video(ART_OUTPUT& out);

// Reads back the sounds and the video under a data folder: every sound a
// WAVE file of the game's PCM format and a sound's length, the video an
// AVI whose headers agree with its chunks and whose every frame decodes.
// Prints what it finds wrong and returns the number of faults.
int Check_Media(const std::filesystem::path& folder);
