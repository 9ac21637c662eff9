/*
 * Turns the --screenshot argument into a page or dialog number and renders that page or dialog to
 * a PNG file. A page is drawn from a loaded league through the game window's own handler, while a
 * dialog is reached by running a screen script whose capture callback takes the picture. Both
 * paths set up the picture caches before drawing and release caches and fonts before the image is
 * written, because the finished QImage no longer needs them.
 */
#include "screenshot.h"

#include "database/league_structure.h"
#include "database/universe_file.h"
#include "game/fame_file.h"
#include "game/game_state.h"
#include "game/new_game.h"
#include "platform/headless/driver/screen_script.h"
#include "platform/headless/headless_platform.h"
#include "platform/page.h"
#include "platform/qt/qt_platform.h"
#include "shell/commands.h"
#include "shell/game_window.h"
#include "shell/start_up.h"
#include "ui/fonts.h"
#include "ui/pictures.h"

#include <QImage>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>

namespace {

// The picture: the page at twice its own size.
constexpr int32_t SCREENSHOT_WIDTH = 2 * PAGE_WIDTH;
constexpr int32_t SCREENSHOT_HEIGHT = 2 * PAGE_HEIGHT;

struct PAGE_NAME {
    const char* name;
    int32_t page;
};
constexpr PAGE_NAME PAGE_NAMES[] = {
    {"standings", PAGE_STANDINGS}, {"calendar", PAGE_CALENDAR}, {"games", PAGE_GAMES},
    {"leaders", PAGE_LEADERS},     {"playoffs", PAGE_PLAYOFFS}, {"draft", PAGE_DRAFT},
    {"champions", PAGE_CHAMPIONS}, {"finances", PAGE_FINANCES}, {"fame", PAGE_BRIXO_HALL_OF_FAME},
};

// Loads the league shown: the save, or the database with a new game's page
// settings and the first team's calendar.
bool Load_League(const std::string& save) {
    // A save is shown with the settings it holds; the defaults below apply only to the plain
    // database.
    if (!save.empty()) return Load_Universe(save);
    if (!Load_Universe(Database_File())) return false;
    Set_News_Page_Defaults();
    Set_Setting(SETTING_SHOWN_TEAM, 0);
    Set_Setting(SETTING_SHOWN_LEAGUE, 0);
    Compute_Standings();
    return true;
}

} // namespace

// Names are matched exactly and tried before numbers. The whole text must be a number from 1 to
// 99999: "12" gives 12, while "12x", "0", "100000" and an empty text give 0.
int Screenshot_Page(const std::string& name) {
    for (const PAGE_NAME& p : PAGE_NAMES) {
        if (name == p.name) return p.page;
    }
    char* pEnd = nullptr;
    const long number = std::strtol(name.c_str(), &pEnd, 10);
    return pEnd && *pEnd == 0 && number > 0 && number < 100000 ? static_cast<int>(number) : 0;
}

// "dialog:105" gives 105. from_chars must consume everything after the prefix, so "dialog:",
// "dialog:10a" and a number too large for int all give 0, as do zero and negative numbers.
int Screenshot_Dialog(const std::string& name) {
    constexpr std::string_view PREFIX = "dialog:";
    if (name.compare(0, PREFIX.size(), PREFIX) != 0) return 0;
    const std::string number = name.substr(PREFIX.size());
    int idDialog = 0;
    const auto [pEnd, error] = std::from_chars(number.data(), number.data() + number.size(), idDialog);
    return error == std::errc{} && pEnd == number.data() + number.size() && idDialog > 0 ? idDialog : 0;
}

int Take_Dialog_Screenshot(Qt_Platform& platform, int idDialog, const std::string& file,
                           const std::string& save, const std::string& scriptFile) {
    // Stays empty when no script file is given, which later makes the run open the dialog
    // directly.
    SCREEN_SCRIPT script;
    if (!scriptFile.empty()) {
        std::ifstream in(scriptFile);
        if (!in) {
            std::fprintf(stderr, "brixo: cannot read the script \"%s\"\n", scriptFile.c_str());
            return 2;
        }
        SCRIPT_PARSE parse = Parse_Screen_Script(in);
        if (parse.error) {
            std::fprintf(stderr, "brixo: %s, line %d: %s\n", scriptFile.c_str(), parse.error->line,
                         parse.error->message.c_str());
            return 2;
        }
        script = std::move(parse.script);
    }
    // The dialogs' background pattern, as the game's start sets it.
    Init_Picture_Caches();
    QImage image;
    // Collects the run's JSON events, which are not printed; problems go to standard error
    // instead.
    std::ostringstream events;
    SCREEN_RUN run;
    run.save = save;
    run.seed = 0;
    run.pJson = &events;
    run.pProblems = &std::cerr;
    run.idCapture = idDialog;
    // With commands in the script, 0 leaves it to them to lead to the dialog; without any, the run
    // opens idDialog itself.
    run.idOpen = script.commands.empty() ? idDialog : 0;
    // Called during the run while the dialog is open. It captures by reference, so image has to be
    // declared before the run and outlive it.
    run.capture = [&](const Dialog_Controls& dialog, const DIALOG_TEMPLATE& dialogTemplate,
                      Dialog_Handler& handler) {
        image = platform.Render_Dialog(dialog, dialogTemplate, handler);
    };
    const int result = Run_Screen_Script(script, run);
    Clear_Picture_Caches();
    Free_All_Fonts();
    if (result != 0) return 1;
    // Still null when the capture callback was never reached, even though the run itself reported
    // success.
    if (image.isNull()) {
        std::fprintf(stderr,
                     "brixo: dialog %d did not open (it is not built, or the script does not lead to it)\n",
                     idDialog);
        return 1;
    }
    if (!image.save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "brixo: could not write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

int Take_Screenshot(Qt_Platform& platform, int page, const std::string& file, const std::string& save) {
    // Loading answers on the terminal: no message box waits for a user.
    Headless_Platform terminal;
    terminal.Set_Echo(true);
    Set_Platform(&terminal);
    const bool bLoaded = Load_League(save);
    // The hall-of-fame page reads the file that the game's start makes.
    Create_Fame_File_If_Missing();
    // Restored before the load result is checked, so that an early return does not leave the
    // global platform pointing at the local terminal object.
    Set_Platform(&platform);
    if (!bLoaded) return 1;
    Set_Game_In_Play(true);
    // The page as opening it leaves it (the Draft page shows the latest draft).
    Open_News_Page(page);
    Init_Picture_Caches();
    // The offscreen size has to be in place before the rebuild, which lays the window out for it.
    platform.Set_Offscreen_Window(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
    Rebuild_For_Window_Size();
    const QImage image = platform.Render_Client(The_Game_Window());
    Clear_Picture_Caches();
    Free_All_Fonts();
    if (!image.save(QString::fromStdString(file), "PNG")) {
        std::fprintf(stderr, "brixo: could not write %s\n", file.c_str());
        return 1;
    }
    return 0;
}
