/*
 * Builds paths under the data folder and hands them to the platform to play; the video ignores the
 * sound setting.
 */
#include "ui/sound.h"

#include "database/universe.h"
#include "platform/platform.h"

#include <string>

int Play_Sound(std::string_view name) {
    if (Get_Setting(SETTING_SOUND) == 0) return 0;
    return Platform().Play_Sound_File(Data_Path("sound/" + std::string(name)));
}

int Play_Intro_Video() {
    return Platform().Play_Video_Fullscreen(Data_Path("video/intro.avi"));
}
