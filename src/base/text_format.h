// Small text formatters of numbers and words, shared by screens, pages,
// reports and importers; they know nothing of the league.
//
// The formatters write a NUL-terminated text into dst and never more than
// capacity bytes (the text is cut short when it does not fit). Every text
// they make fits TEXT_HELPER_SIZE bytes, the default capacity.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

inline constexpr std::size_t TEXT_HELPER_SIZE = 128;

// printf into dst, cut short to capacity (nothing at all for capacity 0).
void Write_Text(char* dst, std::size_t capacity, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// Numbers.
// Decimal digits with a comma every three digits from the right ("-1,234").
void Format_Thousands(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Thousands of dollars as dollars with thousands commas: "$8,670,000"
// ("-$1,234,000"), the salaries and contracts of the records.
void Format_Thousands_Of_Dollars(int64_t thousands, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// A per-mille value as a decimal: ".%03d" below 1000, "%d.%03d" from 1000 ("-.500" below 0).
void Format_Thousandths(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Dollars in millions with one decimal, truncated: "$1.5M", "-$1.5M".
void Format_Millions(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Dollars with thousands separators: "$%s" ("$1,234", "$-1,234").
void Format_Dollars(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// A cash balance: "$%s", or "-$%s" with the magnitude when negative ("-$1,234").
void Format_Cash(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "%d%s": the number with its English ordinal suffix ("1st", "12th", "22nd", "113th").
void Ordinal_Number(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Numbers in English words: "twenty-first", "one thousand and five".
void Ordinal_Words(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Cardinal_Words(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// A value in scale-ths with digits decimals ("%d.%0*d" of the magnitude, the
// sign in front: "-0.5"), and its tenths ("%d.%01d") and hundredths ("%d.%02d").
void Format_Fixed(int32_t v, int32_t scale, int digits, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Format_Tenths(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Format_Hundredths(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "+%d" for 1 or more, else "%d".
void Format_Signed(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);

// Dates of the 365-day year (day 0 is January 1st; any day is taken modulo
// 365): the 0-based month and the 0-based day of that month.
int32_t Month_Of_Day(int32_t day);
int32_t Day_Of_Month(int32_t day);
// "%s %d": the month name and the 1-based day of the month of a day of year.
void Date_Label(int32_t day, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);

// In-place editing. capacity is the size of the whole buffer holding text.
// Appends the plural ending: "y" becomes "ies", "s" gets "es", others "s".
// False (text unchanged) when the result would not fit.
bool Pluralize(char* word, std::size_t capacity);
bool Is_Vowel(char ch);
// Replaces every from by to; true when any was replaced.
bool Replace_Char(char* text, char from, char to);
void Upper_Case(char* text);
void Lower_Case(char* text);
// The first letter in capitals ("three" becomes "Three").
void Capitalise_First(char* text);
// Prefixes blanks until the text is width characters long (or fills the
// buffer). Returns width - length: negative when the text is already longer,
// and then it is left unchanged.
int Pad_Left(char* text, std::size_t capacity, int width);
// The same with twice as many blanks, for proportional fonts.
int Pad_Left_Double(char* text, std::size_t capacity, int width);
// Moves the characters of text before the first separator into field (cut
// short to fieldCapacity) and removes them and the separator from text:
// returns 0. Without a separator field receives the whole text, text is left
// as it is, and the result is 1 (the last field).
int Split_Field(char* field, std::size_t fieldCapacity, char* text, char separator);

// A formatter above as a string: Formatted(Format_Tenths, 25) is "2.5".
template <class Number>
std::string Formatted(void (*format)(Number, char*, std::size_t), std::type_identity_t<Number> n) {
    char text[TEXT_HELPER_SIZE];
    format(n, text, sizeof text);
    return text;
}
