// Decoded pictures and the two readers: JPEG (libjpeg) and uncompressed
// Windows bitmaps.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

// One decoded picture: rows top to bottom, each pixel 0xFFRRGGBB.
struct Picture {
    std::string name; // what it was loaded as (for records and messages)
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint32_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    uint32_t Pixel(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Pictures larger than this either way are refused by both readers.
inline constexpr int32_t MAX_JPEG_DIMENSION = 4096;
inline constexpr int32_t MAX_BITMAP_DIMENSION = 2048;

// Decodes a JPEG. It is decoded at half size when it is wider than
// halfAboveWidth and higher than halfAboveHeight. False (and an empty
// picture) for anything libjpeg rejects, a colour space it cannot turn into
// RGB, or a size beyond MAX_JPEG_DIMENSION.
bool Decode_Jpeg(std::span<const uint8_t> bytes, int32_t halfAboveWidth, int32_t halfAboveHeight,
                 Picture& out);

// Reads a Windows bitmap file: width and height 1..MAX_BITMAP_DIMENSION
// (a negative height means rows top to bottom), 16 (5-5-5), 24 or 32 bits
// per pixel, no compression, and pixel data wholly inside the file.
bool Read_Bitmap(std::span<const uint8_t> bytes, Picture& out);

// The whole file, or false when it cannot be read.
bool Read_File_Bytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes);
