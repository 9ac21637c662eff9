// A small writer of JSON text for the command line's --json output: objects,
// arrays, keys and values appended in order, commas and escapes handled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Json_Writer {
  public:
    void Begin_Object();
    void End_Object();
    void Begin_Array();
    void End_Array();
    void Key(std::string_view key);
    void Value(std::string_view text);
    void Value(const char* text) { Value(std::string_view(text)); }
    void Value(int64_t n);
    void Value(int32_t n) { Value(static_cast<int64_t>(n)); }
    void Value(double x);
    void Value(bool b);
    void Null();
    template <typename T> void Field(std::string_view key, const T& value) {
        Key(key);
        Value(value);
    }
    const std::string& Text() const { return m_Text; }

  private:
    void Separate();
    void Append_String(std::string_view text);

    std::string m_Text;
    // Per open object or array: whether it has an element yet.
    std::vector<bool> m_HasElement;
    bool m_bAfterKey = false;
};
