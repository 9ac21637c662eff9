#include "ui/navigation.h"

namespace {

NAVIGATION g_Navigation;

} // namespace

void Install_Navigation(const NAVIGATION& navigation) {
    g_Navigation = navigation;
}

void Show_Page(int32_t page) {
    if (g_Navigation.pShow_Page) g_Navigation.pShow_Page(page);
}

int Do_Dialog(int32_t idDialog, intptr_t initParam) {
    return g_Navigation.pDo_Dialog ? g_Navigation.pDo_Dialog(idDialog, initParam) : 0;
}

int Do_Dialog_Simple(int32_t idDialog) {
    return Do_Dialog(idDialog, 0);
}

void Show_Game(int32_t page) {
    if (g_Navigation.pShow_Game) g_Navigation.pShow_Game(page);
}
