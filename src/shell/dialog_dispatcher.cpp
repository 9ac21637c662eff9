/*
 * Turns a dialog number into a running modal screen. Each screen supplies an entry with its
 * number, its template and a function that makes its handler. A linear search picks the entry, a
 * handler is made for that one run, and the dialog's result goes back to the caller. The search
 * takes its table as a parameter, so the same steps work for the full table here and for any
 * other.
 */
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
#include "tools/player_tools.h"
#include "tools/tools_screens.h"
#include "tools/world_editors.h"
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
    &STADIUM_EDITOR_DIALOG,
    &EDIT_CITY_DIALOG,
    &RENAME_CITY_DIALOG,
    &EDIT_PLAYER_DIALOG,
    &FIND_PLAYERS_DIALOG,
};

} // namespace

int Dispatch_Dialog(std::span<const DIALOG_ENTRY* const> table, int32_t idDialog, intptr_t initParam) {
    const DIALOG_ENTRY* pEntry = nullptr;
    for (const DIALOG_ENTRY* pCandidate : table) {
        // An entry with the right number but a null template or handler function is passed over,
        // so both are used below without a further check. Such a number ends in the message as if
        // it were absent. The first usable match wins, so a second entry with the same number
        // would not be reached.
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
    // Owned by this call: the handler outlives the dialog it serves and is destroyed on return, so
    // nothing kept in its members carries over to the next opening.
    const std::unique_ptr<Dialog_Handler> pHandler = pEntry->Create_Handler();
    const int result = Run_Dialog(*pEntry->pTemplate, *pHandler, initParam);
    Redraw_Main_Window();
    return result;
}

int Run_Screen(int32_t idDialog, intptr_t initParam) {
    return Dispatch_Dialog(DIALOG_TABLE, idDialog, initParam);
}
