#include "shell/dialog_dispatcher.h"

#include "franchise/franchise_screens.h"
#include "news/finances_page.h"
#include "news/league_pages.h"
#include "news/news_page.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "ui/back_buffer.h"

namespace {

// Every screen by its number.
const DIALOG_ENTRY* const DIALOG_TABLE[] = {
    &ABOUT_DIALOG,          &NEW_GAME_DIALOG,       &WELCOME_DIALOG,      &RESUME_GAME_DIALOG,
    &SAVE_GAME_DIALOG,      &OTHER_TEAM_DIALOG,     &HALL_OF_FAME_DIALOG, &STANDINGS_HEADING_DIALOG,
    &LEADER_HEADING_DIALOG, &FINANCIAL_STAT_DIALOG, &OPTIONS_DIALOG,      &INJURY_CONTINGENCY_DIALOG,
    &SCHEDULE_STAT_DIALOG,  &DATABASE_NOTES_DIALOG,
};

} // namespace

int Dispatch_Dialog(std::span<const DIALOG_ENTRY* const> table, int32_t idDialog, intptr_t initParam) {
    const DIALOG_ENTRY* pEntry = nullptr;
    for (const DIALOG_ENTRY* pCandidate : table) {
        if (pCandidate->idDialog == idDialog && pCandidate->pTemplate && pCandidate->Create_Handler) {
            pEntry = pCandidate;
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

int Run_Screen(int32_t idDialog, intptr_t initParam) {
    return Dispatch_Dialog(DIALOG_TABLE, idDialog, initParam);
}
