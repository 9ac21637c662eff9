#include "platform/text_encoding.h"

namespace {

// 0x80..0x9F; the five bytes without a character keep their own code point.
constexpr char16_t HIGH_CONTROLS[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void Append_Utf8(std::string& text, char16_t u) {
    if (u < 0x80) {
        text += static_cast<char>(u);
        return;
    }
    if (u < 0x800) {
        text += static_cast<char>(0xC0 | (u >> 6));
    } else {
        text += static_cast<char>(0xE0 | (u >> 12));
        text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (u & 0x3F));
}

// The character that starts at text[i] and how many bytes it takes; 0 as
// the length when the bytes there are no well-formed UTF-8 character.
struct UTF8_CHARACTER {
    char32_t c;
    std::size_t length;
};
UTF8_CHARACTER Decode_Utf8(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<uint8_t>(text[k]); };
    const uint8_t lead = byte(i);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead >= 0xF8 || i + length > text.size()) return {0, 0};
    char32_t c = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are no characters.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < SMALLEST[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return {0, 0};
    return {c, length};
}

} // namespace

char16_t Windows_1252_To_Unicode(uint8_t c) {
    return (c >= 0x80 && c <= 0x9F) ? HIGH_CONTROLS[c - 0x80] : static_cast<char16_t>(c);
}

uint8_t Unicode_To_Windows_1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<uint8_t>(c);
    // The index found gives the byte: 0x20AC is entry 0, hence 0x80. A code point absent from the
    // table, such as 0x85, becomes '?'.
    for (int i = 0; i < 32; ++i) {
        if (HIGH_CONTROLS[i] == c) return static_cast<uint8_t>(0x80 + i);
    }
    return '?';
}

std::string Windows_1252_To_Utf8(std::string_view text) {
    std::string utf8;
    utf8.reserve(text.size());
    for (char c : text) Append_Utf8(utf8, Windows_1252_To_Unicode(static_cast<uint8_t>(c)));
    return utf8;
}

namespace {

// Converts text into bytes; with bExact, stops with false at the first byte
// sequence that is no UTF-8 character or at a character without a byte.
bool Convert_Utf8(std::string_view text, bool bExact, std::string& bytes) {
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const UTF8_CHARACTER ch = Decode_Utf8(text, i);
        const uint8_t byte = ch.length > 0 ? Unicode_To_Windows_1252(ch.c) : '?';
        if (bExact && (ch.length == 0 || (byte == '?' && ch.c != U'?'))) return false;
        bytes += static_cast<char>(byte);
        i += ch.length > 0 ? ch.length : 1;
    }
    return true;
}

} // namespace

std::string Utf8_To_Windows_1252(std::string_view text) {
    std::string bytes;
    Convert_Utf8(text, false, bytes);
    return bytes;
}

std::optional<std::string> Utf8_To_Windows_1252_Exact(std::string_view text) {
    std::string bytes;
    if (!Convert_Utf8(text, true, bytes)) return std::nullopt;
    return bytes;
}
