/*
 * Turns the bytes of an uncompressed bitmap file into a top-down array of opaque pixels, and loads
 * whole files into memory. The bitmap reader checks header, dimensions and data range before it
 * allocates or reads pixels, so a refused file leaves the picture empty.
 */
#include "platform/picture.h"

#include <cstring>
#include <fstream>

namespace {

constexpr std::size_t FILE_HEADER_SIZE = 14;
constexpr std::size_t INFO_HEADER_SIZE = 40;

uint32_t Read_U16(const uint8_t* p) {
    // Bytes are combined low byte first, whatever the host's byte order.
    return static_cast<uint32_t>(p[0] | p[1] << 8);
}
uint32_t Read_U32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}
int32_t Read_I32(const uint8_t* p) {
    return static_cast<int32_t>(Read_U32(p));
}

uint32_t Pack(uint32_t r, uint32_t g, uint32_t b) {
    return 0xFF000000u | r << 16 | g << 8 | b;
}

uint32_t Expand_5_Bits(uint32_t v) {
    // Repeating the top bits at the bottom spreads 0..31 over the full 0..255: 31 gives 248 | 7 =
    // 255, and 16 gives 132.
    return (v << 3) | (v >> 2);
}

uint32_t Bitmap_Pixel(const uint8_t* p, uint32_t bitsPerPixel) {
    if (bitsPerPixel == 16) {
        uint32_t v = Read_U16(p);
        return Pack(Expand_5_Bits(v >> 10 & 31), Expand_5_Bits(v >> 5 & 31), Expand_5_Bits(v & 31));
    }
    // The file stores blue, green, red; a fourth byte in 32-bit pixels is ignored.
    return Pack(p[2], p[1], p[0]);
}

} // namespace

bool Read_Bitmap(std::span<const uint8_t> bytes, Picture& out) {
    out = Picture{};
    if (bytes.size() < FILE_HEADER_SIZE + INFO_HEADER_SIZE || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const uint8_t* info = bytes.data() + FILE_HEADER_SIZE;
    const uint64_t pixelOffset = Read_U32(bytes.data() + 10);
    const int32_t width = Read_I32(info + 4);
    const int32_t rawHeight = Read_I32(info + 8);
    const uint32_t bitsPerPixel = Read_U16(info + 14);
    const uint32_t compression = Read_U32(info + 16);
    if (Read_U32(info) < INFO_HEADER_SIZE || compression != 0) return false;
    if (bitsPerPixel != 16 && bitsPerPixel != 24 && bitsPerPixel != 32) return false;
    // This value has no positive counterpart, so negating it below would overflow.
    if (rawHeight == INT32_MIN) return false;
    const bool bTopDown = rawHeight < 0;
    const int32_t height = bTopDown ? -rawHeight : rawHeight;
    if (width < 1 || width > MAX_BITMAP_DIMENSION || height < 1 || height > MAX_BITMAP_DIMENSION)
        return false;

    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, stored as 16.
    const uint64_t stride = (static_cast<uint64_t>(width) * (bitsPerPixel / 8) + 3) / 4 * 4;
    const uint64_t dataSize = stride * static_cast<uint64_t>(height);
    // The offset is tested first so that the unsigned subtraction cannot wrap round.
    if (pixelOffset > bytes.size() || dataSize > bytes.size() - pixelOffset) return false;

    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const uint8_t* data = bytes.data() + pixelOffset;
    for (int32_t row = 0; row < height; ++row) {
        // Bottom-up files are flipped here: with height 3, file row 0 becomes picture row 2.
        const int32_t y = bTopDown ? row : height - 1 - row;
        const uint8_t* src = data + stride * static_cast<uint64_t>(row);
        uint32_t* dst = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int32_t x = 0; x < width; ++x) dst[x] = Bitmap_Pixel(src + x * (bitsPerPixel / 8), bitsPerPixel);
    }
    return true;
}

bool Read_File_Bytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    bytes.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    bytes.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A short read counts as failure, though the buffer keeps its full size.
    return in.gcount() == size;
}
