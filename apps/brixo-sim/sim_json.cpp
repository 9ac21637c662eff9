/*
 * Builds JSON text by appending to one string, with a stack of flags, one for each open object or
 * array, deciding where commas go. Keys, values and opening brackets pass through Separate first,
 * so callers never write commas themselves. Calls must nest correctly: each End needs its matching
 * Begin, and inside an object each value needs a Key before it.
 */
#include "sim_json.h"

#include "platform/text_encoding.h"

#include <cmath>
#include <cstdio>

namespace {

// Text in the block is Windows-1252; JSON is UTF-8.
void Append_Utf8(std::string& text, char16_t u) {
    // Expects a code of at least 0x80. Below 0x800 two bytes are enough: U+00E9 becomes C3 A9.
    // Above that it takes three: U+20AC becomes E2 82 AC.
    if (u < 0x800) {
        text += static_cast<char>(0xC0 | (u >> 6));
    } else {
        text += static_cast<char>(0xE0 | (u >> 12));
        text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    }
    text += static_cast<char>(0x80 | (u & 0x3F));
}

} // namespace

void Json_Writer::Separate() {
    // A value right after its key takes no comma, and the key has already marked the object as
    // non-empty.
    if (m_bAfterKey) {
        m_bAfterKey = false;
        return;
    }
    if (!m_HasElement.empty()) {
        if (m_HasElement.back()) m_Text += ',';
        m_HasElement.back() = true;
    }
}

void Json_Writer::Append_String(std::string_view text) {
    m_Text += '"';
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            m_Text += '\\';
            m_Text += ch;
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            m_Text += escape;
        } else if (c >= 0x80) {
            Append_Utf8(m_Text, Windows_1252_To_Unicode(c));
        } else {
            m_Text += ch;
        }
    }
    m_Text += '"';
}

void Json_Writer::Begin_Object() {
    // The comma belongs to the enclosing level, so Separate must run before the new level's flag
    // is pushed.
    Separate();
    m_Text += '{';
    m_HasElement.push_back(false);
}

void Json_Writer::End_Object() {
    m_Text += '}';
    m_HasElement.pop_back();
}

void Json_Writer::Begin_Array() {
    Separate();
    m_Text += '[';
    m_HasElement.push_back(false);
}

void Json_Writer::End_Array() {
    m_Text += ']';
    m_HasElement.pop_back();
}

void Json_Writer::Key(std::string_view key) {
    Separate();
    Append_String(key);
    m_Text += ':';
    m_bAfterKey = true;
}

void Json_Writer::Value(std::string_view text) {
    Separate();
    Append_String(text);
}

void Json_Writer::Value(int64_t n) {
    Separate();
    m_Text += std::to_string(n);
}

void Json_Writer::Value(double x) {
    Separate();
    // JSON has no notation for NaN or infinity, so these are written as null.
    if (!std::isfinite(x)) {
        m_Text += "null";
        return;
    }
    char text[32];
    // Six significant digits are kept, so 1234567.0 is written as 1.23457e+06.
    std::snprintf(text, sizeof text, "%.6g", x);
    m_Text += text;
}

void Json_Writer::Value(bool b) {
    Separate();
    m_Text += b ? "true" : "false";
}

void Json_Writer::Null() {
    Separate();
    m_Text += "null";
}
