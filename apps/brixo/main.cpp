// brixo: the desktop game. `brixo --screenshot PAGE FILE.png [--save SAVE]`
// renders a news page to a picture without showing a window, and
// `--screenshot dialog:N FILE.png [--save SAVE] [--script FILE]` a dialog. "NOFONTALIAS"
// anywhere on the command line switches off font smoothing.
#include "game/league_hooks.h"
#include "game/new_game.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "lifecycle/player_generation.h"
#include "managers/player_valuation.h"
#include "platform/fonts.h"
#include "platform/platform.h"
#include "platform/qt/qt_platform.h"
#include "resources/builtin_pictures.h"
#include "screenshot.h"
#include "season/season_driver.h"
#include "shell/shell_hooks.h"
#include "shell/start_up.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace {

struct COMMAND_LINE {
    bool bScreenshot = false;
    std::string page;
    std::string file;
    std::string save;
    std::string script;
    bool bSmoothFonts = true;
};

bool Parse(int argc, char** argv, COMMAND_LINE& line) {
    for (int i = 1; i < argc; ++i) {
        if (std::strstr(argv[i], "NOFONTALIAS")) line.bSmoothFonts = false;
        if (std::strcmp(argv[i], "--screenshot") == 0) {
            if (i + 2 >= argc) return false;
            line.bScreenshot = true;
            line.page = argv[++i];
            line.file = argv[++i];
        } else if (std::strcmp(argv[i], "--save") == 0) {
            if (i + 1 >= argc) return false;
            line.save = std::filesystem::absolute(argv[++i]).string();
        } else if (std::strcmp(argv[i], "--script") == 0) {
            if (i + 1 >= argc) return false;
            line.script = std::filesystem::absolute(argv[++i]).string();
        }
    }
    return true;
}

// The game folder in the user's data home, made on the first start. BRIXO_DATA
// overrides the data folder; otherwise it is looked up beside the program
// (the build tree's data folder, or the installed one).
void Set_Folders() {
    Use_User_Game_Folder();
    const char* data = std::getenv("BRIXO_DATA");
    if (data && *data) Set_Data_Folder(data);
}

} // namespace

int main(int argc, char** argv) {
    COMMAND_LINE line;
    if (!Parse(argc, argv, line)) {
        std::fprintf(stderr,
                     "usage: brixo [NOFONTALIAS] | brixo --screenshot PAGE|dialog:N FILE.png [--save SAVE] "
                     "[--script FILE]\n");
        return 2;
    }
    const int idDialog = line.bScreenshot ? Screenshot_Dialog(line.page) : 0;
    const int page = line.bScreenshot && idDialog == 0 ? Screenshot_Page(line.page) : 0;
    if (line.bScreenshot && page == 0 && idDialog == 0) {
        std::fprintf(stderr, "brixo: no page \"%s\" (standings, calendar, a page number or dialog:N)\n",
                     line.page.c_str());
        return 2;
    }
    if (line.bScreenshot) setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QApplication application(argc, argv);
    Qt_Platform platform;
    Set_Platform(&platform);
    Set_Folders();
    Set_Font_Smoothing(line.bSmoothFonts);
    Install_League_Hooks();
    Install_Shell_Hooks();
    Register_Builtin_Pictures();
    const int exitCode = !line.bScreenshot ? Run_Game()
                         : idDialog != 0
                             ? Take_Dialog_Screenshot(platform, idDialog, line.file, line.save, line.script)
                             : Take_Screenshot(platform, page, line.file, line.save);
    Set_Platform(nullptr);
    return exitCode;
}
