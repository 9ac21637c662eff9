// Sound effects and the intro video: what the game asks of the back end,
// and the files the build makes for it.
#include "database/universe.h"
#include "game_folders.h"
#include "platform/picture.h"
#include "test_support.h"
#include "ui/sound.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace {

class SoundTest : public Game_Folders_Test {};

TEST_F(SoundTest, SoundEffectsPlayOnlyWhileSwitchedOn) {
    // The sound setting is program-wide, so the value found here is put back at the end for the
    // tests that follow.
    const int32_t saved = Get_Setting(SETTING_SOUND);
    Set_Setting(SETTING_SOUND, 0);
    EXPECT_EQ(Play_Sound("button.wav"), 0);
    // With sound off the request must not reach the back end at all; a return of 0 alone would not
    // show that.
    EXPECT_TRUE(Test_Platform().soundsPlayed.empty());
    Set_Setting(SETTING_SOUND, 1);
    EXPECT_EQ(Play_Sound("button.wav"), 1);
    ASSERT_EQ(Test_Platform().soundsPlayed.size(), 1u);
    EXPECT_EQ(Test_Platform().soundsPlayed[0], Data_Path("sound/button.wav").string());
    Set_Setting(SETTING_SOUND, saved);
}

TEST_F(SoundTest, TheIntroVideoIsTheDataFoldersAndFailsSilentlyWithoutIt) {
    // The request is passed on even without a file, which is why two videos are recorded below and
    // the second, at index 1, is the one that played.
    EXPECT_EQ(Play_Intro_Video(), 0) << "no video file: a silent 0";
    std::filesystem::create_directories(m_DataFolder / "video");
    // Four bytes are enough here: the test back end reports success without needing a playable
    // video.
    std::ofstream(m_DataFolder / "video" / "intro.avi") << "RIFF";
    EXPECT_EQ(Play_Intro_Video(), 1);
    ASSERT_EQ(Test_Platform().videosPlayed.size(), 2u);
    EXPECT_EQ(Test_Platform().videosPlayed[1], (m_DataFolder / "video" / "intro.avi").string());
}

#ifdef BRIXO_BUILD_DATA
// Starts at the last byte, the highest one, and shifts it up as the lower ones follow: 0x22, 0x56,
// 0, 0 gives 0x5622, or 22050. The caller must make sure that all the bytes exist, and size may be
// at most 4.
uint32_t Little_Endian(const std::vector<uint8_t>& bytes, std::size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::string Code_At(const std::vector<uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                       bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
}

// Every sound the game plays, by the name it plays it by, is a WAVE file of
// 16-bit mono PCM at 22,050 Hz, short, beside the pictures the build made.
TEST(GameSoundsTest, EverySoundTheGamePlaysIsShortMonoPcmAt22050Hz) {
    constexpr const char* SOUNDS[] = {"button.wav", "switch.wav", "pour.wav",  "cash.wav",
                                      "celeb1.wav", "celeb2.wav", "celeb3.wav"};
    constexpr uint32_t RATE = 22050;
    constexpr std::size_t HEADER = 44;
    for (const char* name : SOUNDS) {
        SCOPED_TRACE(name);
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(Read_File_Bytes(std::filesystem::path(BRIXO_BUILD_DATA) / "sound" / name, bytes));
        // The reads below use fixed offsets up to byte 43, so a shorter file has to stop the test
        // first.
        ASSERT_GT(bytes.size(), HEADER);
        EXPECT_EQ(Code_At(bytes, 0), "RIFF");
        // The RIFF size leaves out its own eight bytes, the code and the size field.
        EXPECT_EQ(Little_Endian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(Code_At(bytes, 8), "WAVE");
        EXPECT_EQ(Code_At(bytes, 12), "fmt ");
        EXPECT_EQ(Little_Endian(bytes, 16, 4), 16u);
        EXPECT_EQ(Little_Endian(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(Little_Endian(bytes, 22, 2), 1u) << "mono";
        EXPECT_EQ(Little_Endian(bytes, 24, 4), RATE);
        // One mono sample of 16 bits takes 2 bytes, so a second takes 2 x 22050 = 44100.
        EXPECT_EQ(Little_Endian(bytes, 28, 4), 2 * RATE);
        EXPECT_EQ(Little_Endian(bytes, 32, 2), 2u);
        EXPECT_EQ(Little_Endian(bytes, 34, 2), 16u);
        EXPECT_EQ(Code_At(bytes, 36), "data");
        const uint32_t data = Little_Endian(bytes, 40, 4);
        // The samples must fill the rest of the file, so no further chunk may follow them.
        EXPECT_EQ(data, bytes.size() - HEADER);
        // Half the bytes is the number of samples; the limit of 5 x 22050 = 110250 samples is five
        // seconds.
        EXPECT_LE(data / 2, 5 * RATE) << "a sound effect lasts a few seconds at most";
    }
}

TEST(GameSoundsTest, TheIntroVideoIsAnAviWithItsHeadersFirst) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(Read_File_Bytes(std::filesystem::path(BRIXO_BUILD_DATA) / "video" / "intro.avi", bytes));
    // The last code read covers bytes 20 to 23. It is the type of the list that starts at 12,
    // after that list's size.
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(Code_At(bytes, 0), "RIFF");
    EXPECT_EQ(Little_Endian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Code_At(bytes, 8), "AVI ");
    EXPECT_EQ(Code_At(bytes, 12), "LIST");
    EXPECT_EQ(Code_At(bytes, 20), "hdrl");
}
#endif

} // namespace
