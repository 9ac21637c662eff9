/*
 * Forwards requests for pages, screens and games to the installed functions, and runs screens that
 * follow one another in a single loop.
 */
#include "ui/navigation.h"

#include <utility>

namespace {

NAVIGATION g_Navigation;
int32_t g_NextDialog = 0; // the screen to open once the running one has closed

} // namespace

void Install_Navigation(const NAVIGATION& navigation) {
    g_Navigation = navigation;
}

void Show_Page(int32_t page) {
    if (g_Navigation.pShow_Page) g_Navigation.pShow_Page(page);
}

int Do_Dialog(int32_t idDialog, intptr_t initParam) {
    if (!g_Navigation.pDo_Dialog) return 0;
    // The initial parameter reaches the first screen only. Each pending number is cleared before
    // its screen opens, so that screen can name another.
    int result = g_Navigation.pDo_Dialog(idDialog, initParam);
    while (g_NextDialog != 0) result = g_Navigation.pDo_Dialog(std::exchange(g_NextDialog, 0), 0);
    return result;
}

int Do_Dialog_Simple(int32_t idDialog) {
    return Do_Dialog(idDialog, 0);
}

void Open_Next_Dialog(int32_t idDialog) {
    g_NextDialog = idDialog;
}

void Show_Game(int32_t page) {
    if (g_Navigation.pShow_Game) g_Navigation.pShow_Game(page);
}
