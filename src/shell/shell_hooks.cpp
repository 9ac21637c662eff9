#include "shell/shell_hooks.h"

#include "franchise/contract_screens.h"
#include "franchise/trade_screens.h"
#include "lifecycle/contract_offer.h"
#include "lifecycle/fantasy_draft.h"
#include "managers/trades.h"
#include "shell/commands.h"
#include "shell/dialog_dispatcher.h"
#include "shell/fantasy_draft_menus.h"
#include "shell/menus.h"
#include "ui/navigation.h"

namespace {

// The window after a game was set up or loaded: menus, page and title follow it.
void Show_Game_In_Window(int32_t page) {
    Update_Game_Menus();
    Show_News_Page(page);
    Update_Title();
}

} // namespace

void Install_Shell_Hooks() {
    Install_Navigation({Show_News_Page, Run_Screen, Show_Game_In_Window});
    Set_Fantasy_Draft_Observer(Update_Fantasy_Draft_Menus);
    // Every contract the user gives is negotiated on the Contract Offer screen.
    Set_Contract_Offer_Function(Run_Contract_Offer);
    Set_Present_Offer_Function(Present_Computer_Offer_Screen);
}
