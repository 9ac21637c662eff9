/*
 * Checks that a file written through Atomic_File_Writer appears under its name whole, even with
 * two writers open on that name, and that Read_Regular_File reads up to a limit and reports a
 * distinct result for a missing file and for something that is not a regular file.
 */
#include "platform/atomic_file.h"
#include "platform/platform.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string Read_Text(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two writers of one name at once (two programs sharing the game folder):
// each has its own temporary file, so the name always holds one writer's
// whole content, whichever order they write and finish in.
TEST(AtomicFileTest, WritersOfOneNameAtOnceLeaveOneCompleteFile) {
    const std::filesystem::path target = Game_Path("shared.brx");
    // The second content is the shorter one on purpose of the check: written over the first in
    // place, it would leave 30000 trailing 'a' characters. Both sizes are multiples of the
    // 10000-byte step, so no write runs past its string.
    const std::string first(100000, 'a');
    const std::string second(70000, 'b');
    Atomic_File_Writer a;
    Atomic_File_Writer b;
    ASSERT_TRUE(a.Open(target));
    ASSERT_TRUE(b.Open(target));
    for (std::size_t at = 0; at < first.size(); at += 10000) {
        ASSERT_TRUE(a.Write(first.data() + at, 10000));
        if (at < second.size()) {
            ASSERT_TRUE(b.Write(second.data() + at, 10000));
        }
    }
    ASSERT_TRUE(a.Commit());
    EXPECT_EQ(Read_Text(target), first);
    ASSERT_TRUE(b.Commit());
    EXPECT_EQ(Read_Text(target), second);
    std::filesystem::remove(target);
}

TEST(AtomicFileTest, ReadingRefusesWhatIsNotARegularFile) {
    const std::filesystem::path file = Game_Path("plain.bin");
    std::ofstream(file, std::ios::binary) << "0123456789";
    std::vector<uint8_t> bytes;
    ASSERT_EQ(Read_Regular_File(file, 4, bytes), FILE_READ_OK);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123");
    ASSERT_EQ(Read_Regular_File(file, 100, bytes), FILE_READ_OK);
    EXPECT_EQ(bytes.size(), 10u);
    EXPECT_EQ(Read_Regular_File(Game_Path("absent.bin"), 100, bytes), FILE_CANNOT_OPEN);
    EXPECT_EQ(Read_Regular_File(Game_Folder(), 100, bytes), FILE_NOT_REGULAR);
    EXPECT_EQ(Read_Regular_File("/dev/zero", 100, bytes), FILE_NOT_REGULAR);
    // The last good read left 10 bytes here, so a refused read must also empty the buffer.
    EXPECT_TRUE(bytes.empty());
    std::filesystem::remove(file);
}

} // namespace
