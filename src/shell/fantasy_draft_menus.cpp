/*
 * Swaps two menu labels together from one flag; the item numbers, and so their commands, stay the
 * same.
 */
#include "shell/fantasy_draft_menus.h"

#include "platform/platform.h"

void Update_Fantasy_Draft_Menus(bool bActive) {
    Platform().Set_Menu_Item_Label(MENU_FANTASY_DRAFT, bActive ? "&End Fantasy Draft" : "&Fantasy Draft...");
    Platform().Set_Menu_Item_Label(MENU_COLLEGE_DRAFT,
                                   bActive ? "&Draft Picks...\tCtrl+P" : "College &Draft...\tCtrl+C");
}
