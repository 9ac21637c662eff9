// RIFF files, the container of the game's sounds (WAVE) and of its intro
// video (AVI): little-endian numbers, four-character codes and chunks that
// hold data or lists of chunks, each padded to an even length.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// PCM sound of the game: 16-bit mono samples at SOUND_RATE (synth.h).
inline constexpr uint16_t PCM_FORMAT = 1;
inline constexpr uint16_t PCM_CHANNELS = 1;
inline constexpr uint16_t PCM_BITS = 16;
inline constexpr uint16_t PCM_BLOCK = PCM_CHANNELS * PCM_BITS / 8;

class Riff_Writer {
  public:
    void U16(uint16_t value);
    void U32(uint32_t value);
    void Code(std::string_view fourcc);
    void Bytes(std::span<const uint8_t> bytes);
    void Samples(std::span<const int16_t> samples);
    // Opens a chunk (or, with a list type, a "LIST" or "RIFF" chunk of that
    // type); Close fills in its size and pads it. Returns where its
    // identifier starts.
    std::size_t Open(std::string_view fourcc, std::string_view listType = {});
    void Close(std::size_t chunk);
    // Overwrites a number written earlier.
    void Patch_U32(std::size_t at, uint32_t value);
    std::size_t Size() const { return m_Bytes.size(); }
    std::vector<uint8_t> Take() { return std::move(m_Bytes); }

  private:
    std::vector<uint8_t> m_Bytes;
};

// The WAVE file of 16-bit mono PCM samples at the given rate.
std::vector<uint8_t> Wave_File(std::span<const int16_t> samples, uint32_t rate);
// The "fmt " body of that PCM format (16 bytes; an AVI adds a zero
// extension size).
void Write_Pcm_Format(Riff_Writer& out, uint32_t rate);

// One chunk found in a RIFF body: its code, its list type for "RIFF" and
// "LIST" chunks, its data (after the list type for lists) and where its
// identifier lies in the file.
struct RIFF_CHUNK {
    std::string code;
    std::string listType;
    std::span<const uint8_t> data;
    std::size_t offset = 0;
};
// The chunks one after another in bytes that start at `offset` in the file;
// nothing when a chunk runs past the end or the bytes end inside a header.
std::optional<std::vector<RIFF_CHUNK>> Read_Chunks(std::span<const uint8_t> bytes, std::size_t offset);
// The first chunk of that code (and list type, when given).
const RIFF_CHUNK* Find_Chunk(const std::vector<RIFF_CHUNK>& chunks, std::string_view code,
                             std::string_view listType = {});
uint16_t Read_U16(std::span<const uint8_t> bytes, std::size_t at);
uint32_t Read_U32(std::span<const uint8_t> bytes, std::size_t at);
std::string Read_Code(std::span<const uint8_t> bytes, std::size_t at);

// The AVI of the intro: a video stream of JPEG frames ("00dc" chunks) and a
// PCM stream ("01wb"), one audio chunk after each frame, and an index.
inline constexpr std::string_view AVI_VIDEO_CHUNK = "00dc";
inline constexpr std::string_view AVI_AUDIO_CHUNK = "01wb";
inline constexpr std::string_view AVI_MJPEG = "MJPG";
inline constexpr uint32_t AVI_HAS_INDEX = 0x10;
inline constexpr uint32_t AVI_INTERLEAVED = 0x100;
inline constexpr uint32_t AVI_KEY_FRAME = 0x10;
inline constexpr std::size_t AVI_MAIN_HEADER_SIZE = 56;
inline constexpr std::size_t AVI_STREAM_HEADER_SIZE = 56;
inline constexpr std::size_t BITMAP_HEADER_SIZE = 40;
// A 16-byte PCM format plus its zero extension size.
inline constexpr std::size_t AVI_SOUND_FORMAT_SIZE = 18;
