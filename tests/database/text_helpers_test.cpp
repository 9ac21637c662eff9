/*
 * Checks the helpers that turn numbers, positions, weeks, dates and teams into text, and those
 * that edit short strings in place. Most cases sit in tables: a loop runs the helper on a local
 * buffer and compares the whole result with the expected text. Capacity checks fill the buffer
 * with 'x' first, so a write beyond the given size shows up as a changed byte. The week, date and
 * team labels read shared league state, so those tests call Start_Test_League before they set
 * anything.
 */
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "test_league.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

using Number_Formatter = void (*)(int32_t, char*, std::size_t);

struct NUMBER_CASE {
    Number_Formatter format;
    int32_t n;
    const char* expected;
};

// Copies the text up to its terminator into a string, so the result outlives the local buffer. The
// formatter must therefore terminate its text even when it reports an error.
std::string Format_With(Number_Formatter f, int32_t n) {
    char text[TEXT_HELPER_SIZE];
    f(n, text, sizeof text);
    return text;
}

TEST(TextHelpersTest, NumberFormats) {
    // Millions are cut, not rounded: 1550000 holds 15 whole hundred-thousands and gives $1.5M, and
    // -50000 keeps its sign as -$0.0M. Format_Dollars puts a minus behind the dollar sign,
    // Format_Cash in front of it. INT32_MIN is tried because its negation does not fit int32_t.
    // 11, 12, 13 and 111 take "th" despite their last digit, while 101 takes "st". In
    // Cardinal_Words 1005 gets an "and", but 3000005 does not.
    const NUMBER_CASE cases[] = {
        {Format_Thousands, 0, "0"},
        {Format_Thousands, 999, "999"},
        {Format_Thousands, 1000, "1,000"},
        {Format_Thousands, 1234567, "1,234,567"},
        {Format_Thousands, -1234, "-1,234"},
        {Format_Thousands, INT32_MIN, "-2,147,483,648"},
        {Format_Thousandths, 625, ".625"},
        {Format_Thousandths, 5, ".005"},
        {Format_Thousandths, 1000, "1.000"},
        {Format_Thousandths, 12345, "12.345"},
        {Format_Thousandths, -500, "-.500"},
        {Format_Thousandths, -1500, "-1.500"},
        {Format_Millions, 1550000, "$1.5M"},
        {Format_Millions, -1550000, "-$1.5M"},
        {Format_Millions, 999999, "$0.9M"},
        {Format_Millions, -50000, "-$0.0M"},
        {Format_Millions, INT32_MIN, "-$2147.4M"},
        {Format_Dollars, 0, "$0"},
        {Format_Dollars, 1234567, "$1,234,567"},
        {Format_Dollars, -1234, "$-1,234"},
        {Format_Cash, 999, "$999"},
        {Format_Cash, -1234, "-$1,234"},
        {Format_Cash, INT32_MIN, "-$2,147,483,648"},
        {Ordinal_Number, 0, "0th"},
        {Ordinal_Number, 1, "1st"},
        {Ordinal_Number, 2, "2nd"},
        {Ordinal_Number, 3, "3rd"},
        {Ordinal_Number, 4, "4th"},
        {Ordinal_Number, 11, "11th"},
        {Ordinal_Number, 12, "12th"},
        {Ordinal_Number, 13, "13th"},
        {Ordinal_Number, 21, "21st"},
        {Ordinal_Number, 22, "22nd"},
        {Ordinal_Number, 101, "101st"},
        {Ordinal_Number, 111, "111th"},
        {Ordinal_Number, 113, "113th"},
        {Ordinal_Number, -2, "-2nd"},
        {Cardinal_Words, 0, "zero"},
        {Cardinal_Words, 19, "nineteen"},
        {Cardinal_Words, 20, "twenty"},
        {Cardinal_Words, 21, "twenty-one"},
        {Cardinal_Words, 99, "ninety-nine"},
        {Cardinal_Words, 200, "two hundred"},
        {Cardinal_Words, 342, "three hundred and forty-two"},
        {Cardinal_Words, 1000, "one thousand"},
        {Cardinal_Words, 1005, "one thousand and five"},
        {Cardinal_Words, 1105, "one thousand one hundred and five"},
        {Cardinal_Words, 40000, "forty thousand"},
        {Cardinal_Words, 3000000, "three million"},
        {Cardinal_Words, 3000005, "three million five"},
        {Cardinal_Words, 2000000000, "two billion"},
        {Cardinal_Words, INT32_MAX,
         "two billion one hundred and forty-seven million four hundred and eighty-three thousand six hundred "
         "and "
         "forty-seven"},
        {Cardinal_Words, -3, "Cardinal error: -3"},
        {Ordinal_Words, 1, "first"},
        {Ordinal_Words, 12, "twelfth"},
        {Ordinal_Words, 19, "nineteenth"},
        {Ordinal_Words, 20, "twentieth"},
        {Ordinal_Words, 21, "twenty-first"},
        {Ordinal_Words, 40, "fortieth"},
        {Ordinal_Words, 98, "ninety-eighth"},
        {Ordinal_Words, 300, "three hundredth"},
        {Ordinal_Words, 312, "three hundred and twelfth"},
        {Ordinal_Words, 2000, "two thousandth"},
        {Ordinal_Words, 2003, "two thousand and third"},
        {Ordinal_Words, 2103, "two thousand one hundred and third"},
        {Ordinal_Words, 999999, "nine hundred and ninety-nine thousand nine hundred and ninety-ninth"},
        {Ordinal_Words, 0, "Ordinal error: 0"},
        {Ordinal_Words, 1000000, "Ordinal error: 1000000"},
        {Loyalty_Word, 0, "Apathetic"},
        {Loyalty_Word, 799, "Disinterested"},
        {Loyalty_Word, 1000, "Enthusiastic"},
        {Loyalty_Word, 1099, "Enthusiastic"},
        {Loyalty_Word, 5000, "Fanatic"},
        {Difficulty_Label, -1, "Fan"},
        {Difficulty_Label, 2, "Manager"},
        {Difficulty_Label, 9, "Brixo"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format_With(c.format, c.n), c.expected) << "n = " << c.n;
}

// Salaries and contracts are stored in thousands and shown in dollars.
TEST(TextHelpersTest, ThousandsOfDollars) {
    // The text is the grouped number with ",000" behind it, so 0 becomes $0,000. Multiplying by
    // 1000 first would overflow for INT64_MIN, whose full amount does not fit 64 bits.
    const std::pair<int64_t, const char*> cases[] = {
        {8670, "$8,670,000"},   {225, "$225,000"},
        {-3700, "-$3,700,000"}, {INT64_MIN, "-$9,223,372,036,854,775,808,000"},
        {0, "$0,000"},
    };
    for (const auto& [thousands, expected] : cases) {
        char text[TEXT_HELPER_SIZE];
        Format_Thousands_Of_Dollars(thousands, text);
        EXPECT_STREQ(text, expected) << thousands;
    }
}

TEST(TextHelpersTest, FormattersStopAtTheCapacity) {
    char text[8];
    std::memset(text, 'x', sizeof text);
    // The capacity counts the terminator: 5 leaves room for four characters, so the words are cut
    // after "one " and the zero lands in text[4]. text[5] is the first byte outside.
    Cardinal_Words(1234567, text, 5);
    EXPECT_STREQ(text, "one ");
    EXPECT_EQ(text[5], 'x');
    Format_Thousands(1234567, text, 4);
    EXPECT_STREQ(text, "1,2");
}

TEST(TextHelpersTest, PositionTexts) {
    struct CASE {
        int p;
        const char* name;
        const char* lower;
        const char* abbreviation;
    };
    // The last two rows are out of range. Both names fall back to "<Error>", but the abbreviation
    // is empty above the range and that of position 0 below it.
    const CASE cases[] = {
        {0, "Quarterback", "quarterback", "QB"}, {10, "Cornerback", "cornerback", "CB"},
        {13, "Punter", "punter", "P"},           {14, "Any Position", "any position", "Any"},
        {15, "<Error>", "<error>", ""},          {-1, "<Error>", "<error>", "QB"},
    };
    for (const auto& c : cases) {
        char text[TEXT_HELPER_SIZE];
        Position_Name(c.p, text);
        EXPECT_STREQ(text, c.name) << c.p;
        Position_Name_Lower(c.p, text);
        EXPECT_STREQ(text, c.lower) << c.p;
        Position_Abbreviation(c.p, text);
        EXPECT_STREQ(text, c.abbreviation) << c.p;
    }
    char text[TEXT_HELPER_SIZE];
    Position_At(9, text);
    EXPECT_STREQ(text, "at linebacker");
}

TEST(TextHelpersTest, WeekAndDateLabels) {
    Start_Test_League();
    struct CASE {
        int w;
        const char* expected;
    };
    // Phase weeks: 17 regular weeks, then wild card at week number 18.
    const CASE cases[] = {{0, "Week 1"},      {16, "Week 17"},    {17, "Wild Card"}, {18, "Division Game"},
                          {19, "Conference"}, {20, "Super Bowl"}, {21, "Pro Bowl"},  {22, "Off Season"}};
    for (const auto& c : cases) {
        char text[TEXT_HELPER_SIZE];
        Week_Label(c.w, text);
        EXPECT_STREQ(text, c.expected) << c.w;
    }
    // A week of -1 asks for the current week, which counts from zero, so 5 reads as "Week 6".
    Set_Week(5);
    char text[TEXT_HELPER_SIZE];
    Week_Label(-1, text);
    EXPECT_STREQ(text, "Week 6");

    // Day 0 is January 1 of a 365-day year. The months before September add up to 243 days, so 243
    // is its first day; December starts at 334, and 362 - 334 = 28 gives the 29th.
    Date_Label(243, text);
    EXPECT_STREQ(text, "September 1");
    Date_Label(362, text);
    EXPECT_STREQ(text, "December 29");
    // A number past the end of the year wraps: 396 - 365 = 31, the day after January 31.
    Date_Label(365 + 31, text);
    EXPECT_STREQ(text, "February 1");

    Set_League_Value(LV_BASE_YEAR, 1998);
    Set_Setting(SETTING_SEASON_INDEX, 5);
    Year_Text(text);
    EXPECT_STREQ(text, "2003");
}

TEST(TextHelpersTest, TeamTexts) {
    Start_Test_League();
    Make_Team(3, "Nashville", "Pioneers", 0, "NSH");
    char text[TEXT_HELPER_SIZE];
    Get_Team_Label(3, text);
    EXPECT_STREQ(text, "Nashville Pioneers");
    Get_Team_Label(4, text); // no team in that slot
    EXPECT_STREQ(text, "");
    Get_Team_Label(FREE_AGENTS, text);
    EXPECT_STREQ(text, "Free Agent");
    Get_Team_Label(HALL_OF_FAME, text);
    EXPECT_STREQ(text, "Hall Of Fame Inductee");
    // The draft round counts from zero, so 2 reads as "Third".
    Set_Setting(SETTING_DRAFT_ROUND, 2);
    Get_Team_Label(39, text);
    EXPECT_STREQ(text, "Third Round Draft Pick");
    Get_Team_Label(NO_TEAM, text);
    EXPECT_STREQ(text, "");

    Team_City(3, text);
    EXPECT_STREQ(text, "Nashville");
    Team_City(FREE_AGENTS, text);
    EXPECT_STREQ(text, "Free Agent");
    Team_City(HALL_OF_FAME, text);
    EXPECT_STREQ(text, "");
    Team_City(NO_TEAM, text);
    EXPECT_STREQ(text, "");
    Team_Nickname(3, text);
    EXPECT_STREQ(text, "Pioneers");
    // Slot 38 gives an empty nickname, while its abbreviation below falls back to "UND".
    Team_Nickname(38, text);
    EXPECT_STREQ(text, "");
    Team_Nickname(-1, text);
    EXPECT_STREQ(text, "");
    Team_Abbreviation(3, text);
    EXPECT_STREQ(text, "NSH");
    Team_Abbreviation(38, text);
    EXPECT_STREQ(text, "UND");

    Manager_Face_File(5, text);
    EXPECT_STREQ(text, "dialogs/faces/gm19.jpg");
    // 35 is the lowest index that passes this test, since 34 - 15 = 19 is not above 19.
    Set_Setting(SETTING_SEASON_INDEX, 35); // 19 < 35 - 15: the second set of faces
    Manager_Face_File(5, text);
    EXPECT_STREQ(text, "dialogs/faces/gm55.jpg");
}

TEST(TextHelpersTest, Pluralize) {
    struct CASE {
        const char* word;
        std::size_t capacity;
        const char* expected;
        bool done;
    };
    // The capacity includes the terminator: "Guards" needs 7 bytes, so 7 succeeds, while 6 returns
    // false and leaves the word unchanged. "Safeties" needs exactly 9.
    const CASE cases[] = {
        {"Safety", 16, "Safeties", true}, {"Pass", 16, "Passes", true},
        {"Guard", 16, "Guards", true},    {"", 16, "s", true},
        {"Guard", 7, "Guards", true},     {"Guard", 6, "Guard", false},
        {"Pass", 6, "Pass", false},       {"Safety", 9, "Safeties", true},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        std::strcpy(buffer, c.word);
        EXPECT_EQ(Pluralize(buffer, c.capacity), c.done) << c.word;
        EXPECT_STREQ(buffer, c.expected) << c.word;
        EXPECT_EQ(buffer[c.capacity], 'x') << c.word; // nothing written past the capacity
    }
}

TEST(TextHelpersTest, PadLeft) {
    char text[16] = "QB";
    // The result is the width minus the old length, here 5 - 2 = 3 spaces. A text that is already
    // wider gives a negative result, 3 - 5 = -2, and is not shortened.
    EXPECT_EQ(Pad_Left(text, sizeof text, 5), 3);
    EXPECT_STREQ(text, "   QB");
    EXPECT_EQ(Pad_Left(text, sizeof text, 3), -2);
    EXPECT_STREQ(text, "   QB");
    EXPECT_EQ(Pad_Left(text, sizeof text, 5), 0);

    char small[6] = "ab";
    // Bytes 0 to 2 hold "ab" and its terminator, so the fill starts at 3. With a capacity of 4
    // just one space fits, however large the requested width.
    std::memset(small + 3, 'x', 3);
    Pad_Left(small, 4, 40);
    EXPECT_STREQ(small, " ab");
    EXPECT_EQ(small[4], 'x');

    char twice[16] = "QB";
    // Two spaces go in for each missing character, but the result counts characters: 4 - 2 = 2 is
    // returned and four spaces are added. The text is then 6 long, so the next call returns 2 - 6
    // = -4.
    EXPECT_EQ(Pad_Left_Double(twice, sizeof twice, 4), 2);
    EXPECT_STREQ(twice, "    QB");
    EXPECT_EQ(Pad_Left_Double(twice, sizeof twice, 2), -4);
    EXPECT_STREQ(twice, "    QB");
}

TEST(TextHelpersTest, SplitField) {
    char text[32] = "Smith,John,QB";
    char field[8];
    // A field that ends at a separator is copied out and removed from the text together with the
    // separator.
    EXPECT_EQ(Split_Field(field, sizeof field, text, ','), 0);
    EXPECT_STREQ(field, "Smith");
    EXPECT_STREQ(text, "John,QB");
    EXPECT_EQ(Split_Field(field, sizeof field, text, ','), 0);
    EXPECT_STREQ(field, "John");
    // Without a separator the rest is copied as the last field and the text stays as it is. A
    // caller has to stop on the result 1, or it would read "QB" again.
    EXPECT_EQ(Split_Field(field, sizeof field, text, ','), 1);
    EXPECT_STREQ(field, "QB");
    EXPECT_STREQ(text, "QB");

    char empty[8] = ",x";
    EXPECT_EQ(Split_Field(field, sizeof field, empty, ','), 0);
    EXPECT_STREQ(field, "");
    EXPECT_STREQ(empty, "x");

    // A field longer than its buffer is cut short; the text still loses it.
    char longer[32] = "Washington Senators,Rest";
    char shortField[6];
    EXPECT_EQ(Split_Field(shortField, sizeof shortField, longer, ','), 0);
    EXPECT_STREQ(shortField, "Washi");
    EXPECT_STREQ(longer, "Rest");
}

TEST(TextHelpersTest, CharacterHelpers) {
    char text[] = "Run & Shoot";
    // The result tells whether a character was replaced, so the second call, with no '&' left,
    // returns false.
    EXPECT_TRUE(Replace_Char(text, '&', '+'));
    EXPECT_STREQ(text, "Run + Shoot");
    EXPECT_FALSE(Replace_Char(text, '&', '+'));
    Upper_Case(text);
    EXPECT_STREQ(text, "RUN + SHOOT");
    Lower_Case(text);
    EXPECT_STREQ(text, "run + shoot");
    for (char c : std::string("aeiouAEIOU")) EXPECT_TRUE(Is_Vowel(c)) << c;
    for (char c : std::string("yYbz 1")) EXPECT_FALSE(Is_Vowel(c)) << c;
}

} // namespace
