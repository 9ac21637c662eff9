/*
 * Turns numbers, dates and words into short English texts and edits texts in place. The number
 * formatters split a value into sign and magnitude and end in one bounded printf, which cuts the
 * text to the capacity. The word functions call themselves on the parts of a number and take words
 * from the string table, so the index arithmetic here depends on the order of its entries. The
 * editing functions work in the caller's buffer, and those that can lengthen a text take its
 * capacity. No state is kept between calls.
 */
#include "base/text_format.h"

#include "base/arithmetic.h"
#include "base/string_table.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int32_t MONTH_LENGTHS[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

struct MONTH_DAY {
    int32_t month;
    int32_t day;
};

// Takes off whole years, then whole months. Adding 365 before the second % lifts negative days
// into range: day -1 becomes 364 and ends as month 11, day 30, December 31st. Day 59 loses 31 and
// 28 and gives month 2, day 0, March 1st.
MONTH_DAY Month_And_Day(int32_t day) {
    int32_t d = ((day % 365) + 365) % 365;
    int32_t m = 0;
    while (m < 11 && d >= MONTH_LENGTHS[m]) d -= MONTH_LENGTHS[m++];
    return {m, d};
}

// Negates in unsigned arithmetic, where INT32_MIN has a magnitude, 2147483648; as a signed value
// its negation would overflow.
uint32_t Magnitude(int32_t n) {
    return n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n);
}

uint64_t Magnitude(int64_t n) {
    return n < 0 ? 0u - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
}

// prefix, the decimal digits of m with a comma before every group of three
// from the right, then suffix.
void Write_Grouped(uint64_t m, const char* prefix, const char* suffix, char* dst, std::size_t capacity) {
    // Digits come out lowest first, so they are collected backwards and turned round below. A
    // 64-bit value has at most 20 digits and 6 commas, which fit with the NUL.
    char reversed[32];
    std::size_t k = 0;
    int digits = 0;
    do {
        // 1234 is collected as "432,1": the comma goes in just before the fourth digit, so none
        // can end up in front of the number.
        if (digits > 0 && digits % 3 == 0) reversed[k++] = ',';
        reversed[k++] = static_cast<char>('0' + m % 10);
        m /= 10;
        ++digits;
    } while (m != 0);
    char text[32];
    for (std::size_t i = 0; i < k; ++i) text[i] = reversed[k - 1 - i];
    text[k] = 0;
    Write_Text(dst, capacity, "%s%s%s", prefix, text, suffix);
}

} // namespace

// No argument may point into dst, since vsnprintf does not allow its source and target to overlap.
// The functions below therefore build partial texts in buffers of their own.
void Write_Text(char* dst, std::size_t capacity, const char* format, ...) {
    if (capacity == 0) return;
    va_list args;
    va_start(args, format);
    std::vsnprintf(dst, capacity, format, args);
    va_end(args);
}

void Format_Thousands(int32_t n, char* dst, std::size_t capacity) {
    Write_Grouped(Magnitude(n), n < 0 ? "-" : "", "", dst, capacity);
}

void Format_Thousands_Of_Dollars(int64_t thousands, char* dst, std::size_t capacity) {
    Write_Grouped(Magnitude(thousands), thousands < 0 ? "-$" : "$", ",000", dst, capacity);
}

void Format_Thousandths(int32_t v, char* dst, std::size_t capacity) {
    const char* sign = v < 0 ? "-" : "";
    uint32_t m = Magnitude(v);
    // Below 1000 the leading zero is dropped: 250 gives ".250", while 1005 gives "1.005".
    if (m < 1000) {
        Write_Text(dst, capacity, "%s.%03u", sign, m);
    } else {
        Write_Text(dst, capacity, "%s%u.%03u", sign, m / 1000, m % 1000);
    }
}

void Format_Millions(int32_t v, char* dst, std::size_t capacity) {
    uint32_t m = Magnitude(v);
    Write_Text(dst, capacity, "%s$%u.%uM", v < 0 ? "-" : "", m / 1000000, (m % 1000000) / 100000);
}

void Format_Dollars(int32_t v, char* dst, std::size_t capacity) {
    char digits[TEXT_HELPER_SIZE];
    Format_Thousands(v, digits, sizeof digits);
    Write_Text(dst, capacity, "$%s", digits);
}

void Format_Cash(int32_t v, char* dst, std::size_t capacity) {
    char digits[TEXT_HELPER_SIZE];
    Format_Thousands(v, digits, sizeof digits);
    // The separators come from the digits, the sign moves in front of the "$".
    Write_Text(dst, capacity, v < 0 ? "-$%s" : "$%s", v < 0 ? digits + 1 : digits);
}

void Ordinal_Number(int32_t n, char* dst, std::size_t capacity) {
    // The suffix follows the magnitude, so -1 gives "-1st". 113 ends in 13 and takes suffix 0, 22
    // takes suffix 2, and the last digits 4 to 9 share suffix 4.
    uint32_t m = Magnitude(n);
    // The teens (last two digits 10..19) all take "th".
    int suffix = (m % 100) / 10 == 1 ? 0 : static_cast<int>(Min(static_cast<int32_t>(m % 10), 4));
    Write_Text(dst, capacity, "%d%s", n, Get_String(STR_ORDINAL_SUFFIXES + suffix));
}

// Splits n at its largest unit and calls itself for both parts, down to the table's words below
// 20. The local buffers hold the longest parts: even 1777777777 takes 124 characters.
void Cardinal_Words(int32_t n, char* dst, std::size_t capacity) {
    if (n < 0) {
        Write_Text(dst, capacity, "Cardinal error: %d", n);
        return;
    }
    char high[TEXT_HELPER_SIZE];
    char low[TEXT_HELPER_SIZE];
    if (n < 20) {
        Write_Text(dst, capacity, "%s", Get_String(STR_CARDINAL_WORDS + n));
    } else if (n < 100) {
        // The tens start at twenty, hence the - 2: 42 reads entry 121 - 2 + 4 = 123, "forty".
        const char* tens = Get_String(STR_CARDINAL_TENS - 2 + n / 10);
        if (n % 10 == 0) {
            Write_Text(dst, capacity, "%s", tens);
        } else {
            Write_Text(dst, capacity, "%s-%s", tens, Get_String(STR_CARDINAL_WORDS + n % 10));
        }
    } else if (n < 1000) {
        Cardinal_Words(n / 100, high, sizeof high);
        Cardinal_Words(n % 100, low, sizeof low);
        if (n % 100 == 0) {
            Write_Text(dst, capacity, "%s hundred", high);
        } else {
            Write_Text(dst, capacity, "%s hundred and %s", high, low);
        }
    } else if (n < 1000000) {
        Cardinal_Words(n / 1000, high, sizeof high);
        Cardinal_Words(n % 1000, low, sizeof low);
        if (n % 1000 == 0) {
            Write_Text(dst, capacity, "%s thousand", high);
        } else {
            // The "and" appears only when the low part has no hundreds: 1005 is "one thousand and
            // five", 1234 "one thousand two hundred and thirty-four".
            Write_Text(dst, capacity, n % 1000 < 100 ? "%s thousand and %s" : "%s thousand %s", high, low);
        }
    } else {
        // No "and" is added at this level: 1000005 is "one million five".
        int32_t unit = n < 1000000000 ? 1000000 : 1000000000;
        const char* word = n < 1000000000 ? "million" : "billion";
        Cardinal_Words(n / unit, high, sizeof high);
        Cardinal_Words(n % unit, low, sizeof low);
        if (n % unit == 0) {
            Write_Text(dst, capacity, "%s %s", high, word);
        } else {
            Write_Text(dst, capacity, "%s %s %s", high, word, low);
        }
    }
}

// Only the last part becomes an ordinal; the parts above it come from Cardinal_Words. The low part
// is made only when it is not 0, because 0 has no ordinal and would yield the error text.
void Ordinal_Words(int32_t n, char* dst, std::size_t capacity) {
    if (n < 1 || n > 999999) {
        Write_Text(dst, capacity, "Ordinal error: %d", n);
        return;
    }
    char high[TEXT_HELPER_SIZE];
    char low[TEXT_HELPER_SIZE];
    if (n < 20) {
        Write_Text(dst, capacity, "%s", Get_String(STR_ORDINAL_WORDS - 1 + n));
    } else if (n < 100) {
        const char* stem = Get_String(STR_ORDINAL_TENS_STEMS - 2 + n / 10);
        if (n % 10 == 0) {
            Write_Text(dst, capacity, "%sieth", stem);
        } else {
            Ordinal_Words(n % 10, low, sizeof low);
            Write_Text(dst, capacity, "%sy-%s", stem, low);
        }
    } else if (n < 1000) {
        Cardinal_Words(n / 100, high, sizeof high);
        if (n % 100 == 0) {
            Write_Text(dst, capacity, "%s hundredth", high);
        } else {
            Ordinal_Words(n % 100, low, sizeof low);
            Write_Text(dst, capacity, "%s hundred and %s", high, low);
        }
    } else {
        Cardinal_Words(n / 1000, high, sizeof high);
        if (n % 1000 == 0) {
            Write_Text(dst, capacity, "%s thousandth", high);
        } else {
            Ordinal_Words(n % 1000, low, sizeof low);
            Write_Text(dst, capacity, n % 1000 < 100 ? "%s thousand and %s" : "%s thousand %s", high, low);
        }
    }
}

int32_t Month_Of_Day(int32_t day) {
    return Month_And_Day(day).month;
}

int32_t Day_Of_Month(int32_t day) {
    return Month_And_Day(day).day;
}

void Date_Label(int32_t day, char* dst, std::size_t capacity) {
    Write_Text(dst, capacity, "%s %d", Get_String(STR_MONTH_NAMES + Month_Of_Day(day)),
               Day_Of_Month(day) + 1);
}

// digits must match scale (1 for 10, 2 for 100), as the remainder is zero-padded to that width:
// 105 in hundredths is "1.05". The sign is written apart because the whole part can lose it: -5 /
// 10 is 0.
void Format_Fixed(int32_t v, int32_t scale, int digits, char* dst, std::size_t capacity) {
    const int64_t magnitude = std::llabs(static_cast<int64_t>(v));
    Write_Text(dst, capacity, "%s%lld.%0*lld", v < 0 ? "-" : "", static_cast<long long>(magnitude / scale),
               digits, static_cast<long long>(magnitude % scale));
}

void Format_Tenths(int32_t v, char* dst, std::size_t capacity) {
    Format_Fixed(v, 10, 1, dst, capacity);
}

void Format_Hundredths(int32_t v, char* dst, std::size_t capacity) {
    Format_Fixed(v, 100, 2, dst, capacity);
}

void Format_Signed(int32_t v, char* dst, std::size_t capacity) {
    Write_Text(dst, capacity, v >= 1 ? "+%d" : "%d", v);
}

// The size is checked before anything is written: "city" keeps 3 characters and adds 3 and the
// NUL, so it needs a capacity of 7. An empty word becomes "s".
bool Pluralize(char* word, std::size_t capacity) {
    std::size_t n = std::strlen(word);
    char last = n > 0 ? word[n - 1] : 0;
    const char* ending = last == 'y' ? "ies" : (last == 's' ? "es" : "s");
    std::size_t keep = last == 'y' ? n - 1 : n;
    if (keep + std::strlen(ending) + 1 > capacity) return false;
    std::strcpy(word + keep, ending);
    return true;
}

bool Is_Vowel(char ch) {
    // tolower takes only unsigned char values and EOF, so a char that may be negative is converted
    // first.
    switch (std::tolower(static_cast<unsigned char>(ch))) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
        return true;
    default:
        return false;
    }
}

bool Replace_Char(char* text, char from, char to) {
    bool replaced = false;
    for (char* p = text; *p; ++p) {
        if (*p == from) {
            *p = to;
            replaced = true;
        }
    }
    return replaced;
}

void Upper_Case(char* text) {
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
}

void Lower_Case(char* text) {
    for (char* p = text; *p; ++p) *p = static_cast<char>(std::tolower(static_cast<unsigned char>(*p)));
}

void Capitalise_First(char* text) {
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
}

namespace {
// Prefixes the given number of blanks, or as many as the buffer takes.
void Prefix_Blanks(char* text, std::size_t capacity, std::size_t blanks) {
    std::size_t n = std::strlen(text);
    // Without room for one blank the text stays as it is. Past this test capacity - 1 - n is at
    // least 1 and cannot wrap.
    if (capacity == 0 || n + 1 >= capacity) return;
    if (blanks > capacity - 1 - n) blanks = capacity - 1 - n;
    // The old and new places overlap, and the n + 1 bytes carry the NUL along.
    std::memmove(text + blanks, text, n + 1);
    std::memset(text, ' ', blanks);
}
} // namespace

int Pad_Left(char* text, std::size_t capacity, int width) {
    int missing = width - static_cast<int>(std::strlen(text));
    if (missing > 0) Prefix_Blanks(text, capacity, static_cast<std::size_t>(missing));
    return missing;
}

int Pad_Left_Double(char* text, std::size_t capacity, int width) {
    int missing = width - static_cast<int>(std::strlen(text));
    // Only the blanks are doubled: 3 missing characters give 6 blanks, and the result is still 3.
    if (missing > 0) Prefix_Blanks(text, capacity, 2 * static_cast<std::size_t>(missing));
    return missing;
}

int Split_Field(char* field, std::size_t fieldCapacity, char* text, char separator) {
    // strchr would find the NUL for a separator of 0, and the tail would then start past the end
    // of the text; 0 therefore means that no separator exists.
    const char* end = separator ? std::strchr(text, separator) : nullptr;
    std::size_t n = end ? static_cast<std::size_t>(end - text) : std::strlen(text);
    // Only the copy is cut short; the whole field still leaves text. "a,b,c" gives the field "a"
    // and leaves "b,c".
    if (fieldCapacity > 0) {
        std::size_t copied = n < fieldCapacity - 1 ? n : fieldCapacity - 1;
        std::memmove(field, text, copied);
        field[copied] = 0;
    }
    if (!end) return 1;
    std::memmove(text, end + 1, std::strlen(end + 1) + 1);
    return 0;
}
