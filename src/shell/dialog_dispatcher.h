// Opens every modal screen by its dialog number.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <memory>
#include <span>

struct DIALOG_ENTRY {
    int32_t idDialog;
    const DIALOG_TEMPLATE* pTemplate;
    // A fresh handler for each opening.
    std::unique_ptr<Dialog_Handler> (*Create_Handler)();
};

// Runs the dialog of that number with its handler and returns its result.
// A number the table does not hold shows "Unrecognized idDialog in
// Do_Dialog(). DialogBox() call aborted." and returns 0. The main window is
// redrawn afterwards either way.
int Do_Dialog(int32_t idDialog, intptr_t initParam);
int Do_Dialog_Simple(int32_t idDialog);
// The same over a given table.
int Dispatch_Dialog(std::span<const DIALOG_ENTRY> table, int32_t idDialog, intptr_t initParam);
