#include "platform/atomic_file.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/text_encoding.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_File = Game_Folder() / "prefs" / "preferences.txt";
        std::filesystem::remove_all(m_File.parent_path());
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
    EXPECT_EQ(Get_Preference("Notes"), "a = b");
    EXPECT_EQ(Get_Preference_Int("InstallDir", -1), -1) << "not a number";
}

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
    constexpr CASE CASES[] = {{'A', u'A'},       {0x80, u'\u20AC'}, {0x92, u'\u2019'},
                              {0x9F, u'\u0178'}, {0xE9, u'\u00E9'}, {0x81, u'\u0081'}};
    for (const CASE& c : CASES) {
        EXPECT_EQ(Windows_1252_To_Unicode(c.byte), c.unicode) << int(c.byte);
        EXPECT_EQ(Unicode_To_Windows_1252(c.unicode), c.byte) << int(c.byte);
    }
    EXPECT_EQ(Unicode_To_Windows_1252(U'\u4E2D'), '?');
}

} // namespace
