// What the Trades screen and the Trading Block have in common: the roster
// lists of players and picks, the offer lists, adding an item with the
// user's refusals, the cash boxes that change only by their spins, the
// scouting report opened from a list.
#pragma once

#include "managers/trade_offer.h"
#include "platform/dialog.h"

#include <cstdint>

// The tab stops of the roster lists, in dialog units.
inline constexpr int16_t TRADE_ROSTER_TABS[] = {90, 125, 139, 182};

// A team's players and picks, each row's data its offer item; the selection
// and the scroll position are kept.
void Fill_Trade_Roster(Dialog& dialog, int32_t idList, int nTeam);
// The item of the row selected in a roster list, NO_TRADE_ITEM for none.
int Selected_Trade_Item(const Dialog& dialog, int32_t idList);
// One side's items.
void Fill_Offer_List(Dialog& dialog, int32_t idList, const TRADE_OFFER& offer, int side);
// "Players (%d/%d)": the team's player count and the roster limit.
void Set_Players_Label(Dialog& dialog, int32_t idLabel, int nTeam);

// The item goes on the side, or the user is told why not: it is there
// already, or the side holds 15 items. True when it was added.
bool Add_Trade_Item_For_User(TRADE_OFFER& offer, int side, int item);
// The scouting report of a player item, its action disabled (the user is
// trading); nothing for a pick.
void Scout_Trade_Item(int nTeam, int item);
// True when the item is a player, whom Scouting can show.
bool Is_Player_Item(int nTeam, int item);

// A cash box: its number, and one spin step for the team that pays from it.
// A box that became greater than 0 empties the other box, so that only one
// side pays. The boxes change only by their spins: typed text is put back.
int32_t Cash_Box(const Dialog& dialog, int32_t idBox);
void Spin_Cash_Box(Dialog& dialog, int32_t idBox, int32_t idOtherBox, int nCode, int nPayer);
void Keep_Cash_Box(Dialog& dialog, int32_t idBox, int32_t value);
