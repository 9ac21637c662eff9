/*
 * Builds and parses RIFF data in memory. When writing, Open leaves the size at zero and Close
 * fills it in once the content is there, so inner chunks must be closed before the one around
 * them. Reading goes one level at a time and yields views into the caller's bytes; a list's data
 * is passed to Read_Chunks again to go deeper.
 */
#include "riff.h"

namespace {

constexpr std::size_t HEADER = 8;

bool Is_List(std::string_view code) {
    return code == "RIFF" || code == "LIST";
}

} // namespace

void Riff_Writer::U16(uint16_t value) {
    m_Bytes.push_back(static_cast<uint8_t>(value));
    m_Bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void Riff_Writer::U32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) m_Bytes.push_back(static_cast<uint8_t>(value >> shift));
}

// Always writes four bytes: shorter codes are filled with spaces, longer ones cut.
void Riff_Writer::Code(std::string_view fourcc) {
    for (std::size_t i = 0; i < 4; ++i)
        m_Bytes.push_back(static_cast<uint8_t>(i < fourcc.size() ? fourcc[i] : ' '));
}

void Riff_Writer::Bytes(std::span<const uint8_t> bytes) {
    m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
}

void Riff_Writer::Samples(std::span<const int16_t> samples) {
    for (int16_t s : samples) U16(static_cast<uint16_t>(s));
}

std::size_t Riff_Writer::Open(std::string_view fourcc, std::string_view listType) {
    const std::size_t at = m_Bytes.size();
    Code(fourcc);
    U32(0);
    if (!listType.empty()) Code(listType);
    return at;
}

void Riff_Writer::Close(std::size_t chunk) {
    // The size leaves out the 8-byte header but includes a list type. A chunk opened at 12 whose
    // content ends at 36 gets 16.
    Patch_U32(chunk + 4, static_cast<uint32_t>(m_Bytes.size() - chunk - HEADER));
    // Padded after the size is set, so the extra byte counts only in the enclosing chunk.
    if (m_Bytes.size() % 2) m_Bytes.push_back(0);
}

void Riff_Writer::Patch_U32(std::size_t at, uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) m_Bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void Write_Pcm_Format(Riff_Writer& out, uint32_t rate) {
    out.U16(PCM_FORMAT);
    out.U16(PCM_CHANNELS);
    out.U32(rate);
    out.U32(rate * PCM_BLOCK);
    out.U16(PCM_BLOCK);
    out.U16(PCM_BITS);
}

std::vector<uint8_t> Wave_File(std::span<const int16_t> samples, uint32_t rate) {
    Riff_Writer out;
    const std::size_t riff = out.Open("RIFF", "WAVE");
    const std::size_t format = out.Open("fmt ");
    Write_Pcm_Format(out, rate);
    out.Close(format);
    const std::size_t data = out.Open("data");
    out.Samples(samples);
    out.Close(data);
    out.Close(riff);
    return out.Take();
}

// The readers do not check bounds; callers must know that the bytes are there.
uint16_t Read_U16(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

uint32_t Read_U32(std::span<const uint8_t> bytes, std::size_t at) {
    return static_cast<uint32_t>(bytes[at]) | static_cast<uint32_t>(bytes[at + 1]) << 8 |
           static_cast<uint32_t>(bytes[at + 2]) << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

std::string Read_Code(std::span<const uint8_t> bytes, std::size_t at) {
    return std::string(reinterpret_cast<const char*>(bytes.data() + at), 4);
}

std::optional<std::vector<RIFF_CHUNK>> Read_Chunks(std::span<const uint8_t> bytes, std::size_t offset) {
    std::vector<RIFF_CHUNK> chunks;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < HEADER) return std::nullopt;
        RIFF_CHUNK chunk;
        chunk.code = Read_Code(bytes, at);
        chunk.offset = offset + at;
        const std::size_t size = Read_U32(bytes, at + 4);
        // Subtracting from what is left, rather than adding to the size, cannot overflow, and the
        // header test above rules out a negative result.
        if (size > bytes.size() - at - HEADER) return std::nullopt;
        std::size_t start = at + HEADER;
        std::size_t length = size;
        if (Is_List(chunk.code)) {
            // Without room for the type, the subtraction below would wrap around.
            if (size < 4) return std::nullopt;
            chunk.listType = Read_Code(bytes, start);
            start += 4;
            length -= 4;
        }
        chunk.data = bytes.subspan(start, length);
        chunks.push_back(chunk);
        // Skips the padding: a size of 5 advances by 14. A missing pad byte after the last chunk
        // is accepted, as the loop simply ends.
        at += HEADER + size + (size % 2);
    }
    return chunks;
}

// The result points into the vector, so it lasts only as long as that does.
const RIFF_CHUNK* Find_Chunk(const std::vector<RIFF_CHUNK>& chunks, std::string_view code,
                             std::string_view listType) {
    for (const RIFF_CHUNK& chunk : chunks) {
        if (chunk.code == code && (listType.empty() || chunk.listType == listType)) return &chunk;
    }
    return nullptr;
}
