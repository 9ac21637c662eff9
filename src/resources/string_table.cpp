/*
 * Spreads a short list of numbered texts over a full array at compile time, so a lookup is one
 * range check and one index.
 */
#include "resources/string_table.h"

#include <array>
#include <utility>

namespace {

constexpr std::pair<int, const char*> ENTRIES[] = {
    {42, "January"}, {43, "February"}, {44, "March"},     {45, "April"},   {46, "May"},      {47, "June"},
    {48, "July"},    {49, "August"},   {50, "September"}, {51, "October"}, {52, "November"}, {53, "December"},
};

constexpr int TABLE_SIZE = 1024;

constexpr std::array<const char*, TABLE_SIZE> Build_Table() {
    std::array<const char*, TABLE_SIZE> table{};
    // Unlisted numbers hold "" instead of null, like numbers out of range.
    for (auto& e : table) e = "";
    for (const auto& [n, text] : ENTRIES) table[n] = text;
    return table;
}

constexpr auto TABLE = Build_Table();

} // namespace

const char* Get_String(int n) { return (n >= 0 && n < TABLE_SIZE) ? TABLE[n] : ""; }
