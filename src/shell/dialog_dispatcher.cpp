#include "shell/dialog_dispatcher.h"

#include "franchise/budget_screens.h"
#include "franchise/contract_screens.h"
#include "franchise/depth_chart_screens.h"
#include "franchise/draft_screens.h"
#include "franchise/franchise_screens.h"
#include "franchise/roster_screens.h"
#include "franchise/trade_screens.h"
#include "news/finances_page.h"
#include "news/league_pages.h"
#include "news/news_page.h"
#include "news/scouting_report.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "tools/tools_screens.h"
#include "ui/back_buffer.h"

namespace {

// Every screen by its number.
const DIALOG_ENTRY* const DIALOG_TABLE[] = {
    &ABOUT_DIALOG,
    &NEW_GAME_DIALOG,
    &WELCOME_DIALOG,
    &RESUME_GAME_DIALOG,
    &SAVE_GAME_DIALOG,
    &OTHER_TEAM_DIALOG,
    &HALL_OF_FAME_DIALOG,
    &STANDINGS_HEADING_DIALOG,
    &LEADER_HEADING_DIALOG,
    &FINANCIAL_STAT_DIALOG,
    &OPTIONS_DIALOG,
    &INJURY_CONTINGENCY_DIALOG,
    &SCHEDULE_STAT_DIALOG,
    &DATABASE_NOTES_DIALOG,
    &TICKETS_DIALOG,
    &CONCESSIONS_DIALOG,
    &BROADCAST_DIALOG,
    &EXPENSES_DIALOG,
    &OFFENSE_DIALOG,
    &DEFENSE_DIALOG,
    &SPECIAL_TEAMS_DIALOG,
    &CHANGE_POSITION_DIALOG,
    &ROSTER_DIALOG,
    &HISTORY_DIALOG,
    &DRAFT_DIALOG,
    &FANTASY_DRAFT_ORDER_DIALOG,
    &START_FANTASY_DRAFT_DIALOG,
    &SCOUTING_REPORT_DIALOG,
    &CONTRACT_OFFER_DIALOG,
    &FREE_AGENTS_DIALOG,
    &LEAGUE_EDITOR_DIALOG,
    &TEAM_NAMES_DIALOG,
    &ADVANCED_TOOLS_DIALOG,
    &TRADES_DIALOG,
    &TRADE_OFFER_RESPONSE_DIALOG,
    &TRADE_HINT_DIALOG,
    &TRADING_BLOCK_DIALOG,
    &TRADE_OFFER_DIALOG,
};

// Screens the menus and pages already lead to but that are not built yet,
// each with the name of the menu command that opens it: opening one says so
// in a message of that title instead of failing.
struct SCREEN_TO_COME {
    int32_t idDialog;
    const char* name;
};
constexpr SCREEN_TO_COME SCREENS_TO_COME[] = {
    {IDD_FIND_PLAYERS, "Find Players"}, {IDD_STADIUM_EDITOR, "Stadium Editor"},
    {IDD_EDIT_PLAYER, "Edit Player"},   {IDD_EDIT_CITY, "City Editor"},
    {IDD_RENAME_CITY, "Rename City"},
};

const SCREEN_TO_COME* Find_Screen_To_Come(int32_t idDialog) {
    for (const SCREEN_TO_COME& s : SCREENS_TO_COME) {
        if (s.idDialog == idDialog) return &s;
    }
    return nullptr;
}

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
    if (const SCREEN_TO_COME* pToCome = Find_Screen_To_Come(idDialog)) {
        Show_Message(pToCome->name, "This screen is not available yet.");
        return 0;
    }
    return Dispatch_Dialog(DIALOG_TABLE, idDialog, initParam);
}
