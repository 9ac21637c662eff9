/*
 * Turns a trade offer and a team's tradable items into list rows, and the user's selections and
 * spins back into offer changes. Rows carry their item number as data, which is how a selection
 * becomes an item again. Refilling a list clears it and selects by row number afterwards. Cash
 * lives in the edit boxes as text, is clamped when read, and is rewritten only where it differs.
 */
#include "franchise/trade_lists.h"

#include "database/player_record.h"
#include "database/universe.h"
#include "managers/user_trades.h"
#include "news/scouting_report.h"
#include "platform/messages.h"

#include <algorithm>
#include <string>

void Fill_Trade_Roster(Dialog& dialog, int32_t idList, int nTeam) {
    // Selection and scroll position must be read before List_Clear. They return by row number, and
    // only if the row still exists: with row 17 selected and 17 rows left (0 to 16), nothing is
    // selected.
    const int selected = dialog.List_Get_Selection(idList);
    const int top = dialog.List_Get_Top(idList);
    dialog.List_Clear(idList);
    const int rows = Count_Trade_Rows(nTeam);
    for (int item = 0; item < rows; ++item) {
        char row[2 * TEXT_HELPER_SIZE];
        Trade_Roster_Row(nTeam, item, row, sizeof row);
        // Row number and item number are equal here; the Trades screen depends on it when it
        // selects a roster row by item.
        dialog.List_Add(idList, row, item);
    }
    if (selected != LIST_NONE && selected < rows) dialog.List_Select(idList, selected);
    if (top > 0 && top < rows) dialog.List_Set_Top(idList, top);
}

int Selected_Trade_Item(const Dialog& dialog, int32_t idList) {
    const int row = dialog.List_Get_Selection(idList);
    return row == LIST_NONE ? NO_TRADE_ITEM : static_cast<int>(dialog.List_Get_Data(idList, row));
}

void Fill_Offer_List(Dialog& dialog, int32_t idList, const TRADE_OFFER& offer, int side) {
    const int selected = dialog.List_Get_Selection(idList);
    dialog.List_Clear(idList);
    const int nTeam = side == 0 ? offer.teamA : offer.teamB;
    const int8_t* items = side == 0 ? offer.itemsA : offer.itemsB;
    const int count = Count_Trade_Items(offer, side);
    for (int i = 0; i < count; ++i) {
        char text[TEXT_HELPER_SIZE];
        Trade_Item_Text(nTeam, items[i], text, sizeof text);
        dialog.List_Add(idList, text, items[i]);
    }
    if (selected != LIST_NONE && selected < count) dialog.List_Select(idList, selected);
}

void Set_Players_Label(Dialog& dialog, int32_t idLabel, int nTeam) {
    char text[TEXT_HELPER_SIZE];
    Write_Text(text, sizeof text, "Players (%d/%d)", Team_In_Range(nTeam) ? Count_Players(nTeam) : 0,
               PLAYERS_PER_TEAM);
    dialog.Set_Text(idLabel, text);
}

bool Add_Trade_Item_For_User(TRADE_OFFER& offer, int side, int item) {
    if (item == NO_TRADE_ITEM) return false;
    const bool bPlayer = Is_Player_Item(side == 0 ? offer.teamA : offer.teamB, item);
    const int8_t* items = side == 0 ? offer.itemsA : offer.itemsB;
    // The search comes before the count, so a repeated item on a full side is reported as a
    // repeat.
    if (std::find(items, items + TRADE_ITEMS, static_cast<int8_t>(item)) != items + TRADE_ITEMS) {
        if (bPlayer)
            Show_Message("Can't add player to deal", "That player is already part of the trade offer.");
        else
            Show_Message("Can't add draft pick to deal",
                         "That draft pick is already part of the trade offer.");
        return false;
    }
    if (Count_Trade_Items(offer, side) >= TRADE_ITEMS) {
        Show_Message(bPlayer ? "Can't add player to deal" : "Can't draft pick add to deal",
                     "No more than %d items (players or draft picks) per team may be offered in a trade.",
                     TRADE_ITEMS);
        return false;
    }
    // The remaining refusals are silent.
    if (!Can_Add_Trade_Item(offer, side, item)) return false;
    Add_Trade_Item(offer, side, item);
    return true;
}

bool Is_Player_Item(int nTeam, int item) {
    return Resolve_Trade_Item(nTeam, item).kind == ITEM_PLAYER;
}

void Scout_Trade_Item(int nTeam, int item) {
    if (Is_Player_Item(nTeam, item)) Show_Scouting_Report_From_Trade(nTeam, item);
}

int32_t Cash_Box(const Dialog& dialog, int32_t idBox) {
    bool bOk = false;
    const int32_t value = dialog.Get_Int(idBox, &bOk);
    // Text that is no number counts as 0, and so does a negative one; larger amounts stop at
    // MAX_TRADE_CASH.
    return bOk ? std::clamp(value, int32_t{0}, MAX_TRADE_CASH) : 0;
}

void Spin_Cash_Box(Dialog& dialog, int32_t idBox, int32_t idOtherBox, int nCode, int nPayer) {
    // Every code but NOTIFY_SPIN_UP steps down, so callers must pass spin codes only. An
    // idOtherBox of 0 means there is no opposite box to empty.
    const int32_t value = Step_Trade_Cash(Cash_Box(dialog, idBox), nCode == NOTIFY_SPIN_UP ? 1 : -1, nPayer);
    dialog.Set_Int(idBox, value);
    if (value > 0 && idOtherBox != 0) dialog.Set_Int(idOtherBox, 0);
}

void Keep_Cash_Box(Dialog& dialog, int32_t idBox, int32_t value) {
    const std::string stored = std::to_string(value);
    // Writing only on a difference lets a call made from the box's own change notice come to rest
    // once the text matches.
    if (dialog.Get_Text(idBox) != stored) dialog.Set_Text(idBox, stored);
}
