#include "shell/dialog_dispatcher.h"

#include "franchise/franchise_screens.h"
#include "game/saved_games.h"
#include "news/finances_page.h"
#include "news/league_pages.h"
#include "news/news_page.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "ui/back_buffer.h"

namespace {

// Every screen by its number. A screen that is not built yet has no template
// and is refused as an unknown number.
const DIALOG_ENTRY DIALOG_TABLE[] = {
    {IDD_ABOUT, &ABOUT_TEMPLATE, Create_About_Handler},
    {IDD_NEW_GAME, &NEW_GAME_TEMPLATE, Create_New_Game_Handler},
    {IDD_WELCOME, &WELCOME_TEMPLATE, Create_Welcome_Handler},
    {IDD_TRADES, nullptr, nullptr},
    {IDD_EXPENSES, nullptr, nullptr},
    {IDD_RESUME_GAME, &RESUME_GAME_TEMPLATE, Create_Resume_Game_Handler},
    {IDD_OFFENSE, nullptr, nullptr},
    {IDD_SAVE_GAME, &SAVE_GAME_TEMPLATE, Create_Save_Game_Handler},
    {IDD_SCOUTING_REPORT, nullptr, nullptr},
    {IDD_DEFENSE, nullptr, nullptr},
    {IDD_FREE_AGENTS, nullptr, nullptr},
    {IDD_OTHER_TEAM, &OTHER_TEAM_TEMPLATE, Create_Other_Team_Handler},
    {IDD_CONTRACT_OFFER, nullptr, nullptr},
    {IDD_CONCESSIONS, nullptr, nullptr},
    {IDD_TICKETS, nullptr, nullptr},
    {IDD_BROADCAST, nullptr, nullptr},
    {IDD_CHANGE_POSITION, nullptr, nullptr},
    {IDD_TRADE_OFFER_RESPONSE, nullptr, nullptr},
    {IDD_HALL_OF_FAME, &HALL_OF_FAME_TEMPLATE, Create_Hall_Of_Fame_Handler},
    {IDD_FIND_PLAYERS, nullptr, nullptr},
    {IDD_STANDINGS_HEADING, &STANDINGS_HEADING_TEMPLATE, Create_Heading_Handler},
    {IDD_LEADER_HEADING, &LEADER_HEADING_TEMPLATE, Create_Heading_Handler},
    {IDD_FINANCIAL_STAT, &FINANCIAL_STAT_TEMPLATE, Create_Heading_Handler},
    {IDD_STADIUM_EDITOR, nullptr, nullptr},
    {IDD_OPTIONS, &OPTIONS_TEMPLATE, Create_Options_Handler},
    {IDD_TRADE_HINT, nullptr, nullptr},
    {IDD_EDIT_PLAYER, nullptr, nullptr},
    {IDD_TEAM_NAMES, nullptr, nullptr},
    {IDD_TRADE_OFFER, nullptr, nullptr},
    {IDD_INJURY_CONTINGENCY, &INJURY_CONTINGENCY_TEMPLATE, Create_Injury_Contingency_Handler},
    {IDD_LEAGUE_EDITOR, nullptr, nullptr},
    {IDD_EDIT_CITY, nullptr, nullptr},
    {IDD_RENAME_CITY, nullptr, nullptr},
    {IDD_SPECIAL_TEAMS, nullptr, nullptr},
    {IDD_SCHEDULE_STAT, &SCHEDULE_STAT_TEMPLATE, Create_Heading_Handler},
    {IDD_DATABASE_NOTES, &DATABASE_NOTES_TEMPLATE, Create_Database_Notes_Handler},
    {IDD_START_FANTASY_DRAFT, nullptr, nullptr},
    {IDD_FANTASY_DRAFT_ORDER, nullptr, nullptr},
    {IDD_DRAFT, nullptr, nullptr},
    {IDD_TRADING_BLOCK, nullptr, nullptr},
    {IDD_HISTORY, nullptr, nullptr},
    {IDD_ADVANCED_TOOLS, nullptr, nullptr},
    {IDD_ROSTER, nullptr, nullptr},
};

} // namespace

int Dispatch_Dialog(std::span<const DIALOG_ENTRY> table, int32_t idDialog, intptr_t initParam) {
    const DIALOG_ENTRY* pEntry = nullptr;
    for (const DIALOG_ENTRY& entry : table) {
        if (entry.idDialog == idDialog && entry.pTemplate && entry.Create_Handler) {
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
