/*
 * Loads each finished sound and the intro video whole, splits the bytes into RIFF chunks and
 * compares the fields with the constants the makers use. Chunks and streams are views into the
 * loaded bytes, so that buffer has to outlive every check of its file. One FAULTS object goes by
 * reference through all the checks, and its count becomes the result. Broken structure ends a
 * file's checks early, while many wrong values are only reported, so one run can show several
 * faults of the same file.
 */
#include "media.h"
#include "platform/picture.h"
#include "riff.h"
#include "synth.h"

#include <climits>
#include <cstdio>
#include <string>

namespace {

// The faults found, each printed as it is found.
struct FAULTS {
    int count = 0;
    void Add(std::string_view file, const std::string& what) {
        // The length is passed with the pointer because a string_view need not end in a zero byte.
        std::fprintf(stderr, "brixo-art: %.*s: %s\n", static_cast<int>(file.size()), file.data(),
                     what.c_str());
        ++count;
    }
};

// Where the chunk's data starts in the file: past the code and the size, and for a list past its
// type as well. A RIFF chunk at 0 has its first inner chunk at 12.
std::size_t Data_Offset(const RIFF_CHUNK& chunk) {
    return chunk.offset + (chunk.listType.empty() ? 8 : 12);
}

// The chunks inside a list chunk, or nothing (a fault) when they do not fit.
std::optional<std::vector<RIFF_CHUNK>> Inside(const RIFF_CHUNK& list, std::string_view file, FAULTS& faults) {
    // Passing the file offset down keeps the offsets of nested chunks absolute, which Check_Index
    // relies on.
    auto chunks = Read_Chunks(list.data, Data_Offset(list));
    if (!chunks) faults.Add(file, "the chunks of " + list.code + " " + list.listType + " run past its end");
    return chunks;
}

// The one RIFF chunk of the file, of that form, covering the whole file.
std::optional<std::vector<RIFF_CHUNK>> Riff_Body(std::span<const uint8_t> bytes, std::string_view form,
                                                 std::string_view file, FAULTS& faults) {
    const auto top = Read_Chunks(bytes, 0);
    // An empty file gives an empty list rather than nothing, so the size test also guards the
    // access to the first chunk. Bytes left after the RIFF chunk fail here too, as a second chunk
    // or a broken header.
    if (!top || top->size() != 1 || (*top)[0].code != "RIFF" || (*top)[0].listType != form) {
        faults.Add(file, "not one RIFF " + std::string(form) + " chunk covering the file");
        return std::nullopt;
    }
    return Inside((*top)[0], file, faults);
}

// Whether a format body is the game's PCM: 16-bit mono at SOUND_RATE.
bool Is_Game_Pcm(std::span<const uint8_t> format) {
    // The size test comes first because the readers do not check bounds. Longer bodies pass, so
    // the callers test the exact size themselves: 16 bytes in a WAVE file, 18 in the AVI.
    return format.size() >= 16 && Read_U16(format, 0) == PCM_FORMAT && Read_U16(format, 2) == PCM_CHANNELS &&
           Read_U32(format, 4) == SOUND_RATE && Read_U32(format, 8) == SOUND_RATE * PCM_BLOCK &&
           Read_U16(format, 12) == PCM_BLOCK && Read_U16(format, 14) == PCM_BITS;
}

// One sample other than zero is enough to pass. No samples at all count as silent, but Check_Sound
// has turned that case away before it asks.
bool Silent(std::span<const uint8_t> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        if (Read_U16(samples, i) != 0) return false;
    }
    return true;
}

void Check_Sound(const std::filesystem::path& folder, std::string_view name, FAULTS& faults) {
    const std::string file = "sound/" + std::string(name);
    std::vector<uint8_t> bytes;
    if (!Read_File_Bytes(folder / file, bytes)) return faults.Add(file, "missing");
    const auto body = Riff_Body(bytes, "WAVE", file, faults);
    if (!body) return;
    const RIFF_CHUNK* pFormat = Find_Chunk(*body, "fmt ");
    const RIFF_CHUNK* pData = Find_Chunk(*body, "data");
    if (!pFormat || pFormat->data.size() != 16 || !Is_Game_Pcm(pFormat->data))
        return faults.Add(file, "not 16-bit mono PCM at 22,050 Hz");
    // A sample takes PCM_BLOCK = 2 bytes, so an odd byte count would end in half a sample.
    if (!pData || pData->data.empty() || pData->data.size() % PCM_BLOCK)
        return faults.Add(file, "no whole samples");
    // The integer division is exact after the test above: 22,050 bytes are 11,025 samples, or 0.5
    // s at 22,050 Hz.
    const double seconds = static_cast<double>(pData->data.size() / PCM_BLOCK) / SOUND_RATE;
    if (seconds > LONGEST_SOUND_SECONDS) faults.Add(file, "longer than a sound effect may be");
    if (Silent(pData->data)) faults.Add(file, "silent");
    std::printf("%s: %.2f s, %zu bytes\n", file.c_str(), seconds, bytes.size());
}

// The stream lists of the header: a stream header and a format each.
struct STREAM {
    // Both views reach into the file's bytes, not into the chunk list they were found through, so
    // they stay valid when Streams returns.
    std::span<const uint8_t> header;
    std::span<const uint8_t> format;
};

// Keeps the streams in file order, which lets Check_Headers take the first as video and the second
// as sound. A broken stream is reported and left out, so the caller's count of two then fails as
// well.
std::vector<STREAM> Streams(const std::vector<RIFF_CHUNK>& headers, std::string_view file, FAULTS& faults) {
    std::vector<STREAM> streams;
    for (const RIFF_CHUNK& chunk : headers) {
        if (chunk.code != "LIST" || chunk.listType != "strl") continue;
        const auto parts = Inside(chunk, file, faults);
        if (!parts) continue;
        const RIFF_CHUNK* pHeader = Find_Chunk(*parts, "strh");
        const RIFF_CHUNK* pFormat = Find_Chunk(*parts, "strf");
        // The minimum header size covers the later reads by offset, the last of which ends at byte
        // 36. The format's size is left to the caller, since it differs between video and sound.
        if (!pHeader || pHeader->data.size() < AVI_STREAM_HEADER_SIZE || !pFormat) {
            faults.Add(file, "a stream without its header or format");
            continue;
        }
        streams.push_back({pHeader->data, pFormat->data});
    }
    return streams;
}

// Stream header fields by their byte offsets.
constexpr std::size_t STREAM_TYPE = 0, STREAM_HANDLER = 4, STREAM_SCALE = 20, STREAM_RATE = 24,
                      STREAM_LENGTH = 32;

// Holds the headers against the frames and samples that Check_Video counted in the movie list;
// those counts are taken as the truth.
void Check_Headers(const std::vector<RIFF_CHUNK>& headers, uint32_t frames, uint32_t samples,
                   std::string_view file, FAULTS& faults) {
    const RIFF_CHUNK* pMain = Find_Chunk(headers, "avih");
    if (!pMain || pMain->data.size() != AVI_MAIN_HEADER_SIZE) return faults.Add(file, "no main header");
    const auto main = pMain->data;
    // Microseconds per frame, rounded down by the integer division: 1,000,000 / 15 gives 66,666.
    // Whatever writes the header has to round the same way.
    if (Read_U32(main, 0) != 1000000 / INTRO_FPS) faults.Add(file, "the frame time is not the intro's");
    if (!(Read_U32(main, 12) & AVI_HAS_INDEX)) faults.Add(file, "the header does not announce the index");
    if (Read_U32(main, 16) != frames) faults.Add(file, "the header's frame count differs from the frames");
    if (Read_U32(main, 24) != 2) faults.Add(file, "not two streams");
    if (Read_U32(main, 32) != INTRO_WIDTH || Read_U32(main, 36) != INTRO_HEIGHT)
        faults.Add(file, "the header's size is not the intro's");
    const std::vector<STREAM> streams = Streams(headers, file, faults);
    // Both streams are indexed below, so any other count has to stop here.
    if (streams.size() != 2) return faults.Add(file, "not a video and a sound stream");
    const STREAM& video = streams[0];
    if (Read_Code(video.header, STREAM_TYPE) != "vids" ||
        Read_Code(video.header, STREAM_HANDLER) != AVI_MJPEG)
        faults.Add(file, "the first stream is not MJPEG video");
    // Rate divided by scale is the frames per second. Multiplied out, it needs no division: a
    // scale of 1 wants a rate of 15, a scale of 2 wants 30.
    if (Read_U32(video.header, STREAM_RATE) != INTRO_FPS * Read_U32(video.header, STREAM_SCALE))
        faults.Add(file, "the video's rate is not the intro's");
    if (Read_U32(video.header, STREAM_LENGTH) != frames)
        faults.Add(file, "the video's length differs from its frames");
    if (video.format.size() < BITMAP_HEADER_SIZE || Read_U32(video.format, 4) != INTRO_WIDTH ||
        Read_U32(video.format, 8) != INTRO_HEIGHT || Read_Code(video.format, 16) != AVI_MJPEG)
        faults.Add(file, "the video's format is not MJPEG of the intro's size");
    const STREAM& sound = streams[1];
    if (Read_Code(sound.header, STREAM_TYPE) != "auds" || !Is_Game_Pcm(sound.format) ||
        sound.format.size() != AVI_SOUND_FORMAT_SIZE)
        faults.Add(file, "the second stream is not 16-bit mono PCM at 22,050 Hz");
    // The sound stream's length counts samples, not bytes.
    if (Read_U32(sound.header, STREAM_LENGTH) != samples)
        faults.Add(file, "the sound's length differs from its samples");
}

// Entry i must describe chunk i, so the order matters as well as the content. An entry holds a
// code, flags, an offset and a size of four bytes each; the flags are not compared.
void Check_Index(const RIFF_CHUNK& movie, const std::vector<RIFF_CHUNK>& chunks, const RIFF_CHUNK* pIndex,
                 std::string_view file, FAULTS& faults) {
    constexpr std::size_t ENTRY = 16;
    if (!pIndex || pIndex->data.size() != chunks.size() * ENTRY)
        return faults.Add(file, "no index entry for each chunk");
    // With the list at 1000, base is 1008 and the first chunk lies at 1012, so the first entry
    // must say 4.
    const std::size_t base = movie.offset + 8; // offsets count from the list's type
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        const std::size_t at = i * ENTRY;
        // Stops at the first mismatch, as one missing or extra entry would put all the following
        // ones out of step.
        if (Read_Code(pIndex->data, at) != chunks[i].code ||
            Read_U32(pIndex->data, at + 8) != chunks[i].offset - base ||
            Read_U32(pIndex->data, at + 12) != chunks[i].data.size())
            return faults.Add(file, "index entry " + std::to_string(i) + " does not point at its chunk");
    }
}

// The length test leaves room for both markers and keeps the reads from the end in bounds. The
// picture's size is compared only once decoding has succeeded.
bool Decodes_At_Size(std::span<const uint8_t> jpeg) {
    // A whole JPEG, from its start marker to its end marker.
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8 || jpeg[jpeg.size() - 2] != 0xFF ||
        jpeg[jpeg.size() - 1] != 0xD9)
        return false;
    Picture picture;
    return Decode_Jpeg(jpeg, INT32_MAX, INT32_MAX, picture) && picture.width == INTRO_WIDTH &&
           picture.height == INTRO_HEIGHT;
}

void Check_Video(const std::filesystem::path& folder, FAULTS& faults) {
    const std::string_view file = INTRO_VIDEO;
    std::vector<uint8_t> bytes;
    if (!Read_File_Bytes(folder / file, bytes)) return faults.Add(file, "missing");
    const auto body = Riff_Body(bytes, "AVI ", file, faults);
    if (!body) return;
    const RIFF_CHUNK* pHeaders = Find_Chunk(*body, "LIST", "hdrl");
    const RIFF_CHUNK* pMovie = Find_Chunk(*body, "LIST", "movi");
    if (!pHeaders || !pMovie) return faults.Add(file, "no header list or no movie list");
    const auto headers = Inside(*pHeaders, file, faults);
    const auto chunks = Inside(*pMovie, file, faults);
    // Tested only after both lists were read, so damage in each of them is reported.
    if (!headers || !chunks) return;
    uint32_t frames = 0;
    std::size_t soundBytes = 0;
    for (const RIFF_CHUNK& chunk : *chunks) {
        if (chunk.code == AVI_VIDEO_CHUNK) {
            // A frame that fails is still counted, so a bad picture does not also upset the frame
            // counts. Frame numbers in the messages start at 0.
            if (!Decodes_At_Size(chunk.data))
                faults.Add(file, "frame " + std::to_string(frames) + " does not decode");
            ++frames;
        } else if (chunk.code == AVI_AUDIO_CHUNK) {
            soundBytes += chunk.data.size();
        } else {
            // Such a chunk stays in the list and so still needs its index entry.
            faults.Add(file, "a chunk of neither stream: " + chunk.code);
        }
    }
    const auto samples = static_cast<uint32_t>(soundBytes / PCM_BLOCK);
    if (frames == 0) faults.Add(file, "no frames");
    // Compares the durations by cross-multiplying, which avoids rounding: 90 frames at 15 a second
    // last 6 s, or 132,300 samples at 22,050 Hz, and both products are 1,984,500. The 64-bit casts
    // keep long files from overflowing.
    if (static_cast<uint64_t>(samples) * INTRO_FPS != static_cast<uint64_t>(frames) * SOUND_RATE)
        faults.Add(file, "the sound track's length differs from the pictures'");
    Check_Headers(*headers, frames, samples, file, faults);
    Check_Index(*pMovie, *chunks, Find_Chunk(*body, "idx1"), file, faults);
    std::printf("%.*s: %u frames of %d x %d, %.2f s, %zu bytes\n", static_cast<int>(file.size()), file.data(),
                frames, INTRO_WIDTH, INTRO_HEIGHT, static_cast<double>(frames) / INTRO_FPS, bytes.size());
}

} // namespace

// A fault in one file does not stop the checks of the others; zero means that none was found.
int Check_Media(const std::filesystem::path& folder) {
    FAULTS faults;
    for (std::string_view name : SOUND_NAMES) Check_Sound(folder, name, faults);
    Check_Video(folder, faults);
    return faults.count;
}
