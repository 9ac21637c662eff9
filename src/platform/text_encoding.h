// The game's text is 8-bit Windows-1252 (names in the universe block, our
// resources); the toolkit speaks Unicode. These map one character each way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

char16_t Windows_1252_To_Unicode(uint8_t c);
// The Windows-1252 byte of a Unicode character, or '?' when it has none.
uint8_t Unicode_To_Windows_1252(char32_t c);

// Whole texts to and from UTF-8 (files and output read by other programs). A
// byte sequence that is no UTF-8 character becomes '?', one per byte.
std::string Windows_1252_To_Utf8(std::string_view text);
std::string Utf8_To_Windows_1252(std::string_view text);
// The same for text that must arrive unchanged: none when it is not
// well-formed UTF-8 or holds a character Windows-1252 has no byte for.
std::optional<std::string> Utf8_To_Windows_1252_Exact(std::string_view text);
