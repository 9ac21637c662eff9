#include "platform/atomic_file.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/text_encoding.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string_view>

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_File = Game_Folder() / "prefs" / "preferences.txt";
        std::filesystem::remove_all(m_File.parent_path());
        // This follows the removal, so no values from an earlier test's file can be picked up.
        Set_Preferences_File(m_File);
    }
    void TearDown() override { std::filesystem::remove_all(m_File.parent_path()); }
    std::filesystem::path m_File;
};

TEST_F(PreferencesTest, ValuesSurviveARestartAndTheFileIsReplacedWhole) {
    EXPECT_EQ(Get_Preference("InstallDir", "none"), "none");
    EXPECT_TRUE(Set_Preference("InstallDir", "/opt/brixo"));
    EXPECT_TRUE(Set_Preference_Int("LastVer", 2198));
    EXPECT_TRUE(Set_Preference("Notes", "a = b"));
    EXPECT_FALSE(std::filesystem::exists(m_File.string() + ".tmp"));

    Set_Preferences_File(m_File); // as at the next start
    EXPECT_EQ(Get_Preference("InstallDir"), "/opt/brixo");
    EXPECT_EQ(Get_Preference_Int("LastVer", 0), 2198);
    // The value itself contains an equals sign, so a line must be split at the first one only.
    EXPECT_EQ(Get_Preference("Notes"), "a = b");
    EXPECT_EQ(Get_Preference_Int("InstallDir", -1), -1) << "not a number";
}

// A key ends at the equals sign and an entry at the line break, so neither may occur inside them.
// A refused call must not even create the file.
TEST_F(PreferencesTest, RefusesKeysAndValuesThatWouldBreakTheFile) {
    EXPECT_FALSE(Set_Preference("", "x"));
    EXPECT_FALSE(Set_Preference("a=b", "x"));
    EXPECT_FALSE(Set_Preference("key", "two\nlines"));
    EXPECT_FALSE(std::filesystem::exists(m_File));
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheStoredValuesAlone) {
    ASSERT_TRUE(Set_Preference("InitVer", "1"));
    Set_File_Fault(0); // the disk refuses the write
    EXPECT_FALSE(Set_Preference("InitVer", "2"));
    Set_File_Fault(-1);
    EXPECT_EQ(Get_Preference("InitVer"), "1");
    std::ifstream in(m_File);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "InitVer=1");
}

TEST(TextEncodingTest, Windows1252MapsBothWays) {
    struct CASE {
        uint8_t byte;
        char16_t unicode;
    };
    // Bytes 0x80 to 0x9F are where Windows-1252 departs from Latin-1. 0x81 has no character
    // assigned and maps to the code point of the same number.
    constexpr CASE CASES[] = {{'A', u'A'},       {0x80, u'\u20AC'}, {0x92, u'\u2019'},
                              {0x9F, u'\u0178'}, {0xE9, u'\u00E9'}, {0x81, u'\u0081'}};
    for (const CASE& c : CASES) {
        EXPECT_EQ(Windows_1252_To_Unicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(Unicode_To_Windows_1252(c.unicode), c.byte) << int(c.byte);
    }
    EXPECT_EQ(Unicode_To_Windows_1252(U'\u4E2D'), '?');
}

TEST(TextEncodingTest, WholeTextsGoToAndFromUtf8) {
    // The game's bytes, their UTF-8, and back: every Windows-1252 byte has a
    // character, so the round trip keeps the text.
    struct CASE {
        std::string_view bytes;
        std::string_view utf8;
    };
    constexpr CASE CASES[] = {{"", ""},
                              {"Plain \"ASCII\" \\ text", "Plain \"ASCII\" \\ text"},
                              {"Jos\xE9 Mu\xF1oz", "Jos\u00E9 Mu\u00F1oz"},
                              {"\x80 5 \x96 \x93quoted\x94", "\u20AC 5 \u2013 \u201Cquoted\u201D"},
                              {"\x81\x9F\xFF", "\u0081\u0178\u00FF"}};
    for (const CASE& c : CASES) {
        EXPECT_EQ(Windows_1252_To_Utf8(c.bytes), c.utf8) << c.utf8;
        EXPECT_EQ(Utf8_To_Windows_1252(c.utf8), c.bytes) << c.utf8;
    }
    // What is no UTF-8, or has no Windows-1252 byte, becomes '?': a stray
    // continuation byte, a cut sequence, an overlong form, a surrogate, a
    // character outside the code page.
    constexpr CASE BAD[] = {{"a?b", "a\x80"
                                    "b"},
                            {"?", "\xC3"},
                            {"??x", "\xE2\x82x"},
                            {"??", "\xC0\xAF"},
                            {"???", "\xED\xA0\x80"},
                            {"?", "\u4E2D"},
                            {"?", "\U0001F600"},
                            {"?!", "\xF8!"}};
    for (const CASE& c : BAD) EXPECT_EQ(Utf8_To_Windows_1252(c.utf8), c.bytes) << c.utf8;
    // Text that must arrive unchanged: the good cases convert, every bad one
    // is refused, and a real question mark is no bad character.
    for (const CASE& c : CASES) EXPECT_EQ(Utf8_To_Windows_1252_Exact(c.utf8), std::string(c.bytes)) << c.utf8;
    for (const CASE& c : BAD) EXPECT_EQ(Utf8_To_Windows_1252_Exact(c.utf8), std::nullopt) << c.utf8;
    EXPECT_EQ(Utf8_To_Windows_1252_Exact("Who?"), "Who?");
}

} // namespace
