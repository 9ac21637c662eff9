// brixo: the desktop game. For now it opens the main window with its menu
// and the title page; `brixo --screenshot FILE.png` renders the page to a
// picture without showing a window. "NOFONTALIAS" anywhere on the command
// line switches off font smoothing.
#include "platform/fonts.h"
#include "platform/page.h"
#include "platform/qt/qt_platform.h"
#include "resources/builtin_pictures.h"
#include "resources/menu_resources.h"
#include "shell/back_buffer.h"
#include "shell/error_log.h"
#include "shell/fonts.h"
#include "shell/pictures.h"
#include "title_page.h"

#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The screenshot's size: the page at twice its own size.
constexpr int32_t SCREENSHOT_WIDTH = 2 * PAGE_WIDTH;
constexpr int32_t SCREENSHOT_HEIGHT = 2 * PAGE_HEIGHT;

void Set_Folders() {
    std::error_code ec;
    Set_Game_Folder(Default_Game_Folder());
    std::filesystem::create_directories(Game_Folder(), ec);
    // BRIXO_DATA overrides the data folder; otherwise it is looked up beside
    // the program (the build tree's data folder, or the installed one).
    const char* data = std::getenv("BRIXO_DATA");
    if (data && *data) Set_Data_Folder(data);
}

void Release_Drawing_Resources() {
    Clear_Picture_Caches();
    Free_All_Fonts();
    Destroy_Back_Buffer();
    Free_Background_Brushes();
}

} // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    bool bSmoothFonts = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[++i];
        if (std::strstr(argv[i], "NOFONTALIAS")) bSmoothFonts = false;
    }
    if (!screenshot.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 0);

    QApplication application(argc, argv);
    Qt_Platform platform;
    Set_Platform(&platform);
    Set_Folders();
    Restart_Log();
    Set_Font_Smoothing(bSmoothFonts);
    Init_Picture_Caches();
    Register_Builtin_Pictures();

    Title_Page page;
    int exitCode = 0;
    if (!screenshot.empty()) {
        platform.Set_Offscreen_Window(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
        Rebuild_For_Window_Size();
        const QImage image = platform.Render_Client(page);
        exitCode = image.save(QString::fromStdString(screenshot), "PNG") ? 0 : 1;
    } else {
        platform.Create_Main_Window({"Football Brixo", MENU_101, ACCELERATORS_101, std::nullopt, &page});
        Create_Background_Brushes();
        exitCode = platform.Run_Main_Loop();
    }
    Release_Drawing_Resources();
    Set_Platform(nullptr);
    return exitCode;
}
