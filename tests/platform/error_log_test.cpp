/*
 * Checks how the error log is limited in size, using real files on disk. The tests fill the log
 * directly to a chosen size, then write one message through Log_Error or Log_Warning and look at
 * which file holds what. Restart_Log runs before and after each test, so none starts with files
 * left by another.
 */
#include "platform/error_log.h"
#include "test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

// A file that cannot be opened reads as an empty string.
std::string Read_Text(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ErrorLogTest : public ::testing::Test {
  protected:
    void SetUp() override { Restart_Log(); }
    void TearDown() override { Restart_Log(); }
};

TEST_F(ErrorLogTest, FullLogIsSetAsideAndANewOneBegins) {
    const std::string full(MAX_LOG_SIZE, 'x');
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next call looks at the file.
    std::ofstream(Log_File_Path()) << full;
    Log_Error("first of the new log");
    EXPECT_EQ(Read_Text(Old_Log_File_Path()), full);
    EXPECT_NE(Read_Log().find("ERROR: first of the new log\n"), std::string::npos);
    // The filler letter does not occur in the message, so finding none proves that nothing of the
    // old log was carried over.
    EXPECT_EQ(Read_Log().find('x'), std::string::npos);

    // The next full log replaces the old one, so two files at most are kept.
    std::ofstream(Log_File_Path(), std::ios::app) << std::string(MAX_LOG_SIZE, 'y');
    Log_Warning("second");
    EXPECT_EQ(Read_Text(Old_Log_File_Path()).find('x'), std::string::npos);
    EXPECT_NE(Read_Text(Old_Log_File_Path()).find("first of the new log"), std::string::npos);
    EXPECT_NE(Read_Log().find("Warning: second\n"), std::string::npos);
}

TEST_F(ErrorLogTest, LogBelowTheLimitGrowsInPlaceAndRestartRemovesBoth) {
    // One byte below the limit still counts as room: the message is appended and takes the file
    // past the limit. The size is looked at before writing, so it is the following message that
    // sets the log aside.
    std::ofstream(Log_File_Path()) << std::string(MAX_LOG_SIZE - 1, 'x');
    Log_Error("appended");
    EXPECT_FALSE(std::filesystem::exists(Old_Log_File_Path()));
    EXPECT_NE(Read_Log().find("ERROR: appended\n"), std::string::npos);

    Log_Error("over the limit now");
    ASSERT_TRUE(std::filesystem::exists(Old_Log_File_Path()));
    Restart_Log();
    EXPECT_FALSE(std::filesystem::exists(Log_File_Path()));
    EXPECT_FALSE(std::filesystem::exists(Old_Log_File_Path()));
}

} // namespace
