// How pages and screens reach the main window and one another without
// knowing them: a screen file declares its dialog entry, the shell keeps the
// table of every screen and installs the functions below at start-up.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <memory>

// One screen: its number, its control template and a fresh handler for each
// opening.
struct DIALOG_ENTRY {
    int32_t idDialog;
    const DIALOG_TEMPLATE* pTemplate;
    std::unique_ptr<Dialog_Handler> (*Create_Handler)();
};

// The handler factory of a screen whose handler is made from nothing.
template <class Handler> std::unique_ptr<Dialog_Handler> Make_Handler() {
    return std::make_unique<Handler>();
}

struct NAVIGATION {
    // Shows a news page (its command number) in the main window.
    void (*pShow_Page)(int32_t page) = nullptr;
    // Runs the screen of that number and returns its result.
    int (*pDo_Dialog)(int32_t idDialog, intptr_t initParam) = nullptr;
    // The window follows the game now in memory: its menus, the page, its title.
    void (*pShow_Game)(int32_t page) = nullptr;
};
void Install_Navigation(const NAVIGATION& navigation);

// Through the installed functions; without them nothing is shown and a
// dialog returns 0.
void Show_Page(int32_t page);
int Do_Dialog(int32_t idDialog, intptr_t initParam);
int Do_Dialog_Simple(int32_t idDialog);
// A screen that hands the user over to another ends itself (Dialog::End)
// and names the next one here: it opens as soon as the first has closed, in
// the same Do_Dialog, whose result is then the last screen's.
void Open_Next_Dialog(int32_t idDialog);
void Show_Game(int32_t page);
