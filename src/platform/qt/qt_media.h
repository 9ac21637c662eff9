// Sound effects and the full-screen video with Qt Multimedia, played so that
// a machine without a sound output or without a screen neither stalls nor
// piles up objects.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>

class QMediaPlayer;
class QSoundEffect;

// Chooses Qt Multimedia's FFmpeg back end unless QT_MEDIA_BACKEND already
// names one: it plays the game's WAVE files and its MJPEG intro with the
// FFmpeg libraries Qt Multimedia is built with, while the GStreamer back end
// needs plugin packages besides. Runs before Qt Multimedia is first used.
void Choose_Media_Backend();

// Whether the system offers a sound output device now.
bool Has_Audio_Output();
// Whether windows can be seen: not on the offscreen and minimal platforms
// (tests and screenshots), where a full-screen video would only hold up
// the program.
bool Has_Visible_Screen();

// The sound effects: one effect for each file, made at the file's first
// playing and kept, so that playing a file again restarts it and clicking
// a button a thousand times makes one object. Without a sound output
// nothing is made or played.
class Qt_Sound_Effects {
  public:
    Qt_Sound_Effects();
    ~Qt_Sound_Effects();
    Qt_Sound_Effects(const Qt_Sound_Effects&) = delete;
    Qt_Sound_Effects& operator=(const Qt_Sound_Effects&) = delete;

    // Starts the WAVE file without waiting: 1 when it started, 0 when the
    // system has no sound output, the file does not exist or it could not
    // be read.
    int Play(const std::filesystem::path& path);
    std::size_t Effects_Alive() const { return m_Effects.size(); }

  private:
    std::map<std::filesystem::path, std::unique_ptr<QSoundEffect>> m_Effects;
};

// Why the wait for a video ended.
enum class VIDEO_END { FINISHED, SKIPPED, FAILED, TIMED_OUT };

// How long a video may take while its length is unknown, and the time
// allowed beyond a known length (starting, a slow machine).
inline constexpr std::chrono::milliseconds VIDEO_GUARD_UNKNOWN{30000};
inline constexpr std::chrono::milliseconds VIDEO_GUARD_MARGIN{2000};

// Serves the program's events until the player reaches the end of its media
// or fails, a key is pressed or a mouse button clicked anywhere in the
// program (the press goes no further), or the guard runs out: `unknownGuard`
// while the player does not know the media's length, then that length and
// VIDEO_GUARD_MARGIN from the start of the wait. A back end that never
// reports the end (no video sink, a stalled pipeline) cannot hold the
// program up for longer.
VIDEO_END Wait_For_Video(QMediaPlayer& player, std::chrono::milliseconds unknownGuard = VIDEO_GUARD_UNKNOWN);

// Plays a video file full screen, with its sound when the system has an
// output, until Wait_For_Video ends: true when it played to its end or was
// skipped, false when it could not be played or timed out.
bool Play_Video_Full_Screen(const std::filesystem::path& path);
