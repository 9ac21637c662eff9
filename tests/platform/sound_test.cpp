#include "database/universe.h"
#include "test_support.h"
#include "ui/sound.h"

#include <gtest/gtest.h>

namespace {

TEST(SoundTest, SoundEffectsPlayOnlyWhileSwitchedOn) {
    Test_Platform().Clear();
    const int32_t saved = Get_Setting(SETTING_SOUND);
    Set_Setting(SETTING_SOUND, 0);
    EXPECT_EQ(Play_Sound("button.wav"), 0);
    EXPECT_TRUE(Test_Platform().soundsPlayed.empty());
    Set_Setting(SETTING_SOUND, 1);
    EXPECT_EQ(Play_Sound("button.wav"), 1);
    ASSERT_EQ(Test_Platform().soundsPlayed.size(), 1u);
    EXPECT_EQ(Test_Platform().soundsPlayed[0], Data_Path("sound/button.wav").string());
    Set_Setting(SETTING_SOUND, saved);
    EXPECT_EQ(Play_Intro_Video(), 0) << "no video file: a silent 0";
}

} // namespace
