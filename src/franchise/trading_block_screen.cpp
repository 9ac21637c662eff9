// The Trading Block (173): the user lists players and picks of his team and
// asks what he wants for them; every other team's offer is listed, and any
// of them opens in the Trades screen.
#include "database/team_record.h"
#include "franchise/trade_lists.h"
#include "franchise/trade_screens.h"
#include "managers/depth_charts.h"
#include "managers/trading_block.h"
#include "managers/user_trades.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/tall_windows.h"

#include <algorithm>

namespace {

constexpr int16_t OFFER_TABS[] = {50};
// While no more offers than this are found, the list shows each at once.
constexpr int LIVE_OFFERS = 10;

constexpr CONTROL_TEMPLATE BLOCK_CONTROLS[] = {
    {CTL_STATIC_TEXT, IDC_BLOCK_PLAYERS, 7, 5, 230, 9, ""},
    {CTL_LIST_BOX, IDC_BLOCK_ROSTER, 7, 16, 230, 140, "", STYLE_NONE, TRADE_ROSTER_TABS},
    {CTL_PUSH_BUTTON, IDC_BLOCK_SCOUTING, 7, 160, 70, 14, "S&couting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_BLOCK_ADD, 82, 160, 70, 14, "&Add To List", STYLE_DISABLED},
    {CTL_GROUP_BOX, IDC_BLOCK_GROUP, 244, 3, 169, 130, "Trading Block"},
    {CTL_STATIC_TEXT, 1370, 250, 14, 157, 9, "(Dbl-clk to remove player)"},
    {CTL_LIST_BOX, IDC_BLOCK_LIST, 250, 24, 157, 84, ""},
    {CTL_STATIC_TEXT, 1371, 250, 115, 25, 9, "and  $"},
    {CTL_EDIT, IDC_BLOCK_CASH, 276, 113, 30, 12, "0", STYLE_RIGHT | STYLE_NUMBER},
    {CTL_SPIN, IDC_BLOCK_CASH_SPIN, 306, 113, 10, 12, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1372, 320, 115, 40, 9, "million"},
    {CTL_STATIC_TEXT, 1373, 244, 141, 14, 9, "for"},
    {CTL_COMBO_BOX, IDC_BLOCK_REQUEST, 260, 139, 153, 160, ""},
    {CTL_PUSH_BUTTON, IDC_BLOCK_GET_OFFERS, 244, 160, 82, 14, "&Get Offers", STYLE_DEFAULT},
    {CTL_STATIC_TEXT, 1374, 7, 181, 300, 9, "Trade Offers (Double Click to Open Trade Talks)"},
    {CTL_LIST_BOX, IDC_BLOCK_OFFERS, 7, 192, 406, 80, "", STYLE_NONE, OFFER_TABS},
    {CTL_STATIC_TEXT, IDC_BLOCK_WAIT, 7, 281, 150, 9, "Getting Trade Offers...    ( Please Wait )",
     STYLE_HIDDEN},
    {CTL_PROGRESS_BAR, IDC_BLOCK_PROGRESS, 160, 279, 120, 12, "", STYLE_HIDDEN},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 290, 279, 58, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 355, 279, 58, 14, "&Done"},
};

// Resized moves these down with the window's bottom edge. The wait text and the progress bar
// belong here although they start hidden, since Get_Offers shows them wherever they then stand.
constexpr int32_t BOTTOM_CONTROLS[] = {IDC_BLOCK_WAIT, IDC_BLOCK_PROGRESS, ID_HELP_BUTTON, ID_OK_BUTTON};
// What the user could touch while the teams are asked.
constexpr int32_t ACTIVE_CONTROLS[] = {
    IDC_BLOCK_ROSTER,  IDC_BLOCK_SCOUTING,   IDC_BLOCK_ADD,    IDC_BLOCK_LIST, IDC_BLOCK_CASH_SPIN,
    IDC_BLOCK_REQUEST, IDC_BLOCK_GET_OFFERS, IDC_BLOCK_OFFERS, ID_HELP_BUTTON, ID_OK_BUTTON};

// The offers found, kept for the program run.
BLOCK_OFFERS g_Offers;

// The offers list, one row per filled slot; each row's data its slot.
void Fill_Offers(Dialog& dialog, const BLOCK_OFFERS& offers) {
    // Clearing first lets this run again and again during a search without doubling rows. Empty
    // slots are skipped, so a row's number may differ from its slot: with slots 0 and 2 filled,
    // the second row added carries 2, and Open_Offer must go by the row's data.
    dialog.List_Clear(IDC_BLOCK_OFFERS);
    for (int i = 0; i < BLOCK_OFFER_SLOTS; ++i) {
        if (!Block_Slot_Filled(offers.slot[i])) continue;
        char row[4 * TEXT_HELPER_SIZE];
        Block_Offer_Row(offers.slot[i], row, sizeof row);
        dialog.List_Add(IDC_BLOCK_OFFERS, row, i);
    }
}

// The bar moves on as each team is asked; the first offers show at once.
class Search_Progress : public Block_Search_Observer {
  public:
    explicit Search_Progress(Dialog& dialog) : m_Dialog(dialog) {}
    // The search runs inside one button command, so the window would not repaint before its end
    // unless messages were drained here. Get_Offers disables its controls first, which keeps a
    // second search or a closing of the screen from starting in the middle of this one.
    void Team_Asked(int asked) override {
        m_Dialog.Progress_Set_Position(IDC_BLOCK_PROGRESS, asked);
        Platform().Drain_Messages();
    }
    void Offer_Found(const BLOCK_OFFERS& offers, int found) override {
        // From the eleventh offer on the list is left alone, and Get_Offers fills it once more
        // after the search.
        if (found <= LIVE_OFFERS) Fill_Offers(m_Dialog, offers);
    }

  private:
    Dialog& m_Dialog;
};

// The block being built is side 0 of the shared current trade offer, with the user's team as
// teamA. Commands change m_Block and then call Refresh, which redraws the lists and sets the
// buttons from it. Get_Offers fills g_Offers from the block, and Open_Offer lends the shared offer
// to the Trades screen for a while.
class Trading_Block_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // The requests go in by number, because Get_Offers and the saved setting use the selected
        // row itself as the request. This must come before Start_Over, which selects one of these
        // rows.
        for (int request = 0; request < BLOCK_REQUESTS; ++request)
            dialog.List_Add(IDC_BLOCK_REQUEST, Block_Request_Label(request), request);
        // The amount is not taken from the spin's position: the up and down notices drive
        // Spin_Cash_Box, and the cash is read back from the edit box.
        dialog.Spin_Set_Range(IDC_BLOCK_CASH_SPIN, 0, 1);
        Start_Over(dialog);
        Open_Tall_Screen(dialog);
    }

    // The offers list grows with the window.
    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        dialog.Stretch_To_Bottom(IDC_BLOCK_OFFERS);
        for (int32_t id : BOTTOM_CONTROLS) dialog.Keep_At_Bottom(id);
    }

    // The first switch takes the lists, the cash box and the spin with whatever notice they send;
    // the second sees clicks alone. False leaves the command to the caller, as happens with the
    // Done button.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        switch (idControl) {
        case IDC_BLOCK_ROSTER:
            if (nCode == NOTIFY_DOUBLE_CLICKED)
                Add_Trade_Item_For_User(m_Block, 0, Selected_Trade_Item(dialog, IDC_BLOCK_ROSTER));
            // Refresh runs on a plain selection too, so that Add and Scouting follow the selected
            // row.
            Refresh(dialog);
            return true;
        case IDC_BLOCK_LIST:
            Block_List_Command(dialog, nCode);
            return true;
        case IDC_BLOCK_CASH_SPIN:
            if (nCode == NOTIFY_SPIN_UP || nCode == NOTIFY_SPIN_DOWN) {
                // The box changes first and the block's cash is then read from it, so the two
                // agree after each step.
                Spin_Cash_Box(dialog, IDC_BLOCK_CASH, 0, nCode, m_Block.teamA);
                m_Block.cash = Cash_Box(dialog, IDC_BLOCK_CASH);
            }
            return true;
        case IDC_BLOCK_CASH:
            // Typing does not change the block's cash here; the box is handed the amount the block
            // already holds.
            if (nCode == NOTIFY_EDIT_CHANGED) Keep_Cash_Box(dialog, IDC_BLOCK_CASH, m_Block.cash);
            return true;
        case IDC_BLOCK_REQUEST:
            // Saved at once, so that Start_Over can select the same request when the screen is
            // next opened.
            if (nCode == NOTIFY_SELECTION_CHANGED)
                Set_Setting(SETTING_BLOCK_REQUEST, dialog.List_Get_Selection(IDC_BLOCK_REQUEST));
            return true;
        case IDC_BLOCK_OFFERS:
            if (nCode == NOTIFY_DOUBLE_CLICKED) Open_Offer(dialog);
            return true;
        default:
            break;
        }
        // What follows are buttons, for which only a click counts.
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_BLOCK_ADD: {
            const int item = Selected_Trade_Item(dialog, IDC_BLOCK_ROSTER);
            if (Can_Add_Trade_Item(m_Block, 0, item)) Add_Trade_Item(m_Block, 0, item);
            Refresh(dialog);
            return true;
        }
        case IDC_BLOCK_SCOUTING:
            // The item is not tested here, as Refresh enables this button only while a player is
            // selected.
            Scout_Trade_Item(m_Block.teamA, Selected_Trade_Item(dialog, IDC_BLOCK_ROSTER));
            return true;
        case IDC_BLOCK_GET_OFFERS:
            Get_Offers(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_TRADING_BLOCK);
            return true;
        default:
            return false;
        }
    }

  private:
    // An empty block for the user's team, no offers, the computer teams'
    // depth charts in order.
    void Start_Over(Dialog& dialog) {
        // This empties the shared offer itself, so whatever was on the table before is gone. The
        // team is set after the clearing, and Refresh comes last because it reads both.
        Clear_Trade_Offer(m_Block);
        m_Block.teamA = static_cast<TNUM>(User_Trade_Team());
        Clear_Block_Offers(g_Offers);
        dialog.List_Clear(IDC_BLOCK_OFFERS);
        const int32_t request = Get_Setting(SETTING_BLOCK_REQUEST);
        // A saved request outside 0 to BLOCK_REQUESTS - 1 falls back to the first: -1 selects row
        // 0, and so does BLOCK_REQUESTS.
        dialog.List_Select(IDC_BLOCK_REQUEST, request >= 0 && request < BLOCK_REQUESTS ? request : 0);
        Order_Computer_Depth_Charts();
        dialog.List_Select(IDC_BLOCK_ROSTER, LIST_NONE);
        Keep_Cash_Box(dialog, IDC_BLOCK_CASH, 0);
        Refresh(dialog);
    }

    // A double click removes the item by its row number, so the list must stand in the same order
    // as side 0 of the block. Any other notice selects the item's roster row, which is the data of
    // its row here.
    void Block_List_Command(Dialog& dialog, int nCode) {
        const int row = dialog.List_Get_Selection(IDC_BLOCK_LIST);
        if (row == LIST_NONE) return;
        if (nCode == NOTIFY_DOUBLE_CLICKED)
            Remove_Trade_Item(m_Block, 0, row);
        else
            dialog.List_Select(IDC_BLOCK_ROSTER, static_cast<int>(dialog.List_Get_Data(IDC_BLOCK_LIST, row)));
        Refresh(dialog);
    }

    void Get_Offers(Dialog& dialog) {
        m_Block.cash = Cash_Box(dialog, IDC_BLOCK_CASH);
        const int request = dialog.List_Get_Selection(IDC_BLOCK_REQUEST);
        // Who asks for cash offers none: an amount left in the box is set to 0 in both the block
        // and the box before the search.
        if (request == REQUEST_CASH) {
            m_Block.cash = 0;
            Keep_Cash_Box(dialog, IDC_BLOCK_CASH, 0);
        }
        // The old offers go before the roster check, so a block that is refused leaves an empty
        // list and not the answers to an earlier one.
        Clear_Block_Offers(g_Offers);
        dialog.List_Clear(IDC_BLOCK_OFFERS);
        char message[TRADE_MESSAGE_SIZE];
        // The check writes its reason into message, which is shown only when it fails.
        if (!Block_Keeps_Roster(m_Block, message)) {
            Show_Message("Illegal Trading Block Offer", "%s", message);
            return;
        }
        dialog.Progress_Set_Range(IDC_BLOCK_PROGRESS, 0, Count_Teams());
        // Puts the bar back to the start, since an earlier search leaves it where it ended.
        dialog.Progress_Set_Position(IDC_BLOCK_PROGRESS, 0);
        dialog.Show(IDC_BLOCK_PROGRESS, true);
        dialog.Show(IDC_BLOCK_WAIT, true);
        for (int32_t id : ACTIVE_CONTROLS) dialog.Enable(id, false);
        Search_Progress progress(dialog);
        const int found = Search_Block_Offers(m_Block, request, g_Offers, progress);
        // Needed because the live list stops at LIVE_OFFERS: with 14 offers found, it was last
        // filled at the tenth.
        Fill_Offers(dialog, g_Offers);
        dialog.Show(IDC_BLOCK_PROGRESS, false);
        dialog.Show(IDC_BLOCK_WAIT, false);
        // This enables Add and Scouting whatever is selected, so Refresh must follow to set them
        // by the selection again.
        for (int32_t id : ACTIVE_CONTROLS) dialog.Enable(id, true);
        Refresh(dialog);
        if (found > 0) return;
        // The advice to add money is left out for a cash request, where the block's own cash is
        // held at 0.
        Show_Message("No Trade Offers",
                     request == REQUEST_CASH
                         ? "There are no offers for the listed player(s). Change the players "
                           "offered."
                         : "There are no offers for the listed player(s). Change the players "
                           "offered, or add money to your offer.");
    }

    // The offer goes on the Trades screen's table; the block comes back
    // afterwards, and starts over when a trade was made.
    void Open_Offer(Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_BLOCK_OFFERS);
        if (row == LIST_NONE) return;
        const int slot = static_cast<int>(dialog.List_Get_Data(IDC_BLOCK_OFFERS, row));
        // The slot is tested again before use, as the row's data is an index into g_Offers.
        if (slot < 0 || slot >= BLOCK_OFFER_SLOTS || !Block_Slot_Filled(g_Offers.slot[slot])) return;
        // m_Block is a reference to the offer the Trades screen works on, so the user's block
        // needs a real copy before the chosen offer overwrites it.
        const TRADE_OFFER saved = m_Block;
        m_Block = g_Offers.slot[slot];
        Set_Setting(SETTING_TRADE_PARTNER, NO_TEAM);
        // Cleared before the dialog opens, so that a trade made earlier is not taken for one made
        // now.
        Set_Setting(SETTING_TRADE_MADE, 0);
        Do_Dialog(IDD_TRADES, 0);
        // Restored whether or not a trade was made. After a trade Start_Over clears it again,
        // along with the offers found for the old rosters; otherwise the user goes on with the
        // same block and list.
        m_Block = saved;
        if (Get_Setting(SETTING_TRADE_MADE) != 0) {
            Start_Over(dialog);
            return;
        }
        Fill_Offers(dialog, g_Offers);
        Refresh(dialog);
    }

    void Refresh(Dialog& dialog) {
        Set_Players_Label(dialog, IDC_BLOCK_PLAYERS, m_Block.teamA);
        Fill_Trade_Roster(dialog, IDC_BLOCK_ROSTER, m_Block.teamA);
        Fill_Offer_List(dialog, IDC_BLOCK_LIST, m_Block, 0);
        // Read after the roster is refilled, so the buttons match what the list shows now.
        const int item = Selected_Trade_Item(dialog, IDC_BLOCK_ROSTER);
        dialog.Enable(IDC_BLOCK_ADD, Can_Add_Trade_Item(m_Block, 0, item));
        dialog.Enable(IDC_BLOCK_SCOUTING, Is_Player_Item(m_Block.teamA, item));
    }

    // A reference, not a copy: each change made here is a change to the offer shared with the
    // Trades screen.
    TRADE_OFFER& m_Block = Current_Trade_Offer();
};

const DIALOG_TEMPLATE BLOCK_TEMPLATE = {IDD_TRADING_BLOCK, "Trading Block",    420, 300,
                                        BLOCK_CONTROLS,    DIALOG_GROWS_TALLER};

} // namespace

const DIALOG_ENTRY TRADING_BLOCK_DIALOG = {IDD_TRADING_BLOCK, &BLOCK_TEMPLATE,
                                           Make_Handler<Trading_Block_Handler>};
