/*
 * Exercises the permanent file that holds the hall-of-fame lists, some numbered values, the user's
 * name and a window rectangle. The tests create it, change it through its setters or by writing
 * raw bytes, and then check the bytes, the values read back, the log and the messages shown. State
 * passes from call to call through the file on disk, so a test must create or place it before it
 * reads or sets anything.
 */
#include "game/fame_file.h"
#include "game_folders.h"
#include "platform/atomic_file.h"
#include "test_support.h"

#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace {

class FameFileTest : public Game_Folders_Test {};

// Reads in binary mode through stream-buffer iterators, so no byte is skipped or translated and
// the size can be compared with the structure's.
std::vector<char> File_Bytes() {
    std::ifstream in(Fame_File_Path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(FameFileTest, TheFirstStartCreatesTheDefaultFileOnce) {
    // The result is 1 when a file was written and 0 when one was already there.
    ASSERT_EQ(Create_Fame_File_If_Missing(), 1);
    EXPECT_EQ(Create_Fame_File_If_Missing(), 0);
    EXPECT_EQ(File_Bytes().size(), FAME_FILE_SIZE);
    // Creating it is no fault; rebuilding an empty one is.
    EXPECT_NE(Read_Log().find(" Info: Creating permanent file.\n"), std::string::npos) << Read_Log();
    EXPECT_EQ(Read_Log().find("ERROR"), std::string::npos) << Read_Log();
    // Truncating leaves a file of length 0, which is rebuilt like a missing one but logged as an
    // error.
    std::ofstream(Fame_File_Path(), std::ios::trunc).flush();
    ASSERT_EQ(Create_Fame_File_If_Missing(), 1);
    EXPECT_NE(Read_Log().find(" ERROR: Rebuilding permanent file.\n"), std::string::npos) << Read_Log();

    FAME_FILE file;
    ASSERT_TRUE(Read_Fame_File(file));
    for (const auto& list : file.lists) {
        EXPECT_STREQ(list[0].szCity, "Washington");
        // Ratings are stored in tenths: 604 stands for 60.4.
        EXPECT_EQ(list[0].rating, 761);
        EXPECT_EQ(list[9].rating, 604) << "a new career needs more than 60.4 to enter";
        EXPECT_EQ(list[3].ties, 31);
        EXPECT_EQ(list[9].status, FAME_DEFAULT);
    }
    EXPECT_STREQ(file.szManagerName, "My Name");
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECK_TIME), 0);
    EXPECT_FALSE(Get_Fame_Window_Rect().has_value()) << "no stored window: maximised";
}

TEST_F(FameFileTest, SettingAValueRewritesTheFileAndKeepsTheLists) {
    Create_Fame_File_If_Missing();
    const std::vector<char> before = File_Bytes();
    ASSERT_TRUE(Set_Fame_Value(FAME_NO_INTRO_VIDEO, 1));
    ASSERT_TRUE(Set_Fame_Manager_Name("Pat Quill"));
    const std::vector<char> after = File_Bytes();
    ASSERT_EQ(after.size(), FAME_FILE_SIZE);
    // The lists lie ahead of the values in the structure, so comparing the bytes up to that offset
    // covers them and leaves out what the two setters changed.
    EXPECT_EQ(std::memcmp(before.data(), after.data(), offsetof(FAME_FILE, values)), 0);
    EXPECT_EQ(Get_Fame_Value(FAME_NO_INTRO_VIDEO), 1);
    char name[FAME_TEXT_SIZE];
    Get_Fame_Manager_Name(name);
    EXPECT_STREQ(name, "Pat Quill");
    EXPECT_EQ(Get_Fame_Value(-1), 0);
    // FAME_VALUES is one past the last index: setting it is refused, just as reading index -1
    // gives 0.
    EXPECT_FALSE(Set_Fame_Value(FAME_VALUES, 5));
}

TEST_F(FameFileTest, AShortFileIsAcceptedAndReadsZerosBeyondItsEnd) {
    FAME_FILE file;
    // The default content has a manager name, so the empty name read below can come only from the
    // missing end of the file.
    Default_Fame_Content(file);
    file.values[FAME_UPDATE_CHECKS] = UPDATE_CHECKS_OFF;
    {
        // The inner scope closes the stream, so the bytes are on disk before the file is read.
        std::ofstream out(Fame_File_Path(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(&file), offsetof(FAME_FILE, szManagerName));
    }
    EXPECT_EQ(Create_Fame_File_If_Missing(), 0);
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECKS), UPDATE_CHECKS_OFF);
    char name[FAME_TEXT_SIZE];
    Get_Fame_Manager_Name(name);
    EXPECT_STREQ(name, "");
}

TEST_F(FameFileTest, AnExistingFileThatCannotBeReadIsNeverOverwritten) {
    // A folder in the file's place: it opens, but nothing can be read from it.
    std::filesystem::create_directory(Fame_File_Path());
    EXPECT_EQ(Create_Fame_File_If_Missing(), 0);
    EXPECT_FALSE(Set_Fame_Value(FAME_UPDATE_CHECK_TIME, 42));
    EXPECT_FALSE(Set_Fame_Window_Rect({10, 10, 700, 500}));
    EXPECT_TRUE(std::filesystem::is_directory(Fame_File_Path()));
    // Checked with ASSERT because front() on an empty list is undefined.
    ASSERT_FALSE(Test_Platform().messages.empty());
    EXPECT_EQ(Test_Platform().messages.front().title, "Quick Message");
    EXPECT_EQ(Test_Platform().messages.front().text, "Couldn't read 'BrxFame.dat'.");
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECK_TIME), 0);
}

TEST_F(FameFileTest, AFailedWriteLeavesThePreviousFile) {
    Create_Fame_File_If_Missing();
    Set_Fame_Value(FAME_UPDATE_CHECK_TIME, 7);
    Set_File_Fault(0);
    EXPECT_FALSE(Set_Fame_Value(FAME_UPDATE_CHECK_TIME, 8));
    // The fault is lifted before reading back, so the 7 shows what the failed write left on disk.
    Set_File_Fault(-1);
    EXPECT_EQ(Test_Platform().messages.back().text, "Couldn't read 'BrxFame.dat' for writing.");
    EXPECT_EQ(Get_Fame_Value(FAME_UPDATE_CHECK_TIME), 7);
}

TEST_F(FameFileTest, StoredWindowRectanglesAreCheckedBeforeUse) {
    Create_Fame_File_If_Missing();
    struct CASE {
        Rect stored;
        bool bUsed;
    };
    constexpr CASE CASES[] = {
        {{100, 80, 900, 700}, true},
        {{-200, -10, 500, 460}, true},     // partly left of the screen: the back end decides
        {{0, 0, 0, 0}, false},             // stored while maximised
        {{500, 400, 100, 100}, false},     // inverted
        {{-900, -900, -100, -100}, false}, // right and bottom not above 0
        {{0, 0, 40000, 300}, false},       // beyond any screen
        {{INT32_MIN, 0, INT32_MAX, 10}, false},
    };
    for (const CASE& c : CASES) {
        // Storing accepts even an unusable rectangle; it is turned down when it is read.
        ASSERT_TRUE(Set_Fame_Window_Rect(c.stored));
        const std::optional<Rect> read = Get_Fame_Window_Rect();
        EXPECT_EQ(read.has_value(), c.bUsed) << c.stored.left << "," << c.stored.right;
        if (c.bUsed && read) {
            EXPECT_EQ(*read, c.stored);
        }
    }
}

} // namespace
