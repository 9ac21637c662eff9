#include "shell/dialog_dispatcher.h"

#include "platform/platform.h"
#include "shell/back_buffer.h"
#include "shell/messages.h"

#include <array>

namespace {

// Dialog number, template and handler of every screen.
constexpr std::array<DIALOG_ENTRY, 0> DIALOG_TABLE{};

} // namespace

int Dispatch_Dialog(std::span<const DIALOG_ENTRY> table, int32_t idDialog, intptr_t initParam) {
    const DIALOG_ENTRY* pEntry = nullptr;
    for (const DIALOG_ENTRY& entry : table) {
        if (entry.idDialog == idDialog) {
            pEntry = &entry;
            break;
        }
    }
    if (!pEntry) {
        Show_Message("Do_Dialog()", "Unrecognized idDialog in Do_Dialog(). DialogBox() call aborted.");
        Redraw_Main_Window();
        return 0;
    }
    Platform().Flash_If_Background();
    const std::unique_ptr<Dialog_Handler> pHandler = pEntry->Create_Handler();
    const int result = Run_Dialog(*pEntry->pTemplate, *pHandler, initParam);
    Redraw_Main_Window();
    return result;
}

int Do_Dialog(int32_t idDialog, intptr_t initParam) {
    return Dispatch_Dialog(DIALOG_TABLE, idDialog, initParam);
}

int Do_Dialog_Simple(int32_t idDialog) {
    return Do_Dialog(idDialog, 0);
}
