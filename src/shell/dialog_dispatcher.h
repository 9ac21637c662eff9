// Opens every modal screen by its dialog number, from the table of every
// screen's entry.
#pragma once

#include "ui/navigation.h"

#include <cstdint>
#include <span>

// Runs the dialog of that number with its handler and returns its result.
// A number the table does not hold shows "Unrecognized idDialog in
// Do_Dialog(). DialogBox() call aborted." and returns 0. The main window is
// redrawn afterwards either way. Pages and screens reach it as Do_Dialog
// (ui/navigation.h).
int Run_Screen(int32_t idDialog, intptr_t initParam);
// The same over a given table.
int Dispatch_Dialog(std::span<const DIALOG_ENTRY* const> table, int32_t idDialog, intptr_t initParam);
