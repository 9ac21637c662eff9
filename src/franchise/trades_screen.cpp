// The Trades screen (111): both rosters with their draft picks, the offer
// being built, the cash each side adds, and the submission to the partner.
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "franchise/trade_lists.h"
#include "franchise/trade_screens.h"
#include "managers/user_trades.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "ui/back_buffer.h"
#include "ui/help_pages.h"
#include "ui/tall_windows.h"

namespace {

// Add and Scouting start disabled; Update_Buttons enables them according to the selected roster
// row. Several labels and lists start empty because Refresh fills them from the offer.
constexpr CONTROL_TEMPLATE TRADES_CONTROLS[] = {
    {CTL_STATIC_TEXT, IDC_TRADE_USER_NAME, 7, 5, 230, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_TRADE_USER_CAP, 7, 16, 160, 9, ""},
    {CTL_STATIC_TEXT, IDC_TRADE_USER_PLAYERS, 167, 16, 70, 9, "", STYLE_RIGHT},
    {CTL_LIST_BOX, IDC_TRADE_USER_ROSTER, 7, 27, 230, 104, "", STYLE_NONE, TRADE_ROSTER_TABS},
    {CTL_COMBO_BOX, IDC_TRADE_PARTNER, 7, 136, 230, 160, ""},
    {CTL_STATIC_TEXT, IDC_TRADE_PARTNER_CAP, 7, 152, 160, 9, ""},
    {CTL_STATIC_TEXT, IDC_TRADE_PARTNER_PLAYERS, 167, 152, 70, 9, "", STYLE_RIGHT},
    {CTL_LIST_BOX, IDC_TRADE_PARTNER_ROSTER, 7, 163, 230, 104, "", STYLE_NONE, TRADE_ROSTER_TABS},
    {CTL_GROUP_BOX, IDC_TRADE_STATUS_FRAME, 7, 270, 230, 23, ""},
    {CTL_STATIC_TEXT, IDC_TRADE_STATUS, 12, 280, 220, 9, "", STYLE_NO_PREFIX},
    {CTL_GROUP_BOX, IDC_TRADE_OFFER_GROUP, 244, 3, 169, 207, "Current Offer"},
    {CTL_STATIC_TEXT, IDC_TRADE_GIVES_A, 250, 14, 157, 9, "", STYLE_NO_PREFIX},
    {CTL_LIST_BOX, IDC_TRADE_OFFER_A, 250, 24, 157, 66, ""},
    {CTL_STATIC_TEXT, 1324, 250, 95, 25, 9, "and  $"},
    {CTL_EDIT, IDC_TRADE_CASH_A, 276, 93, 30, 12, "0", STYLE_RIGHT | STYLE_NUMBER},
    {CTL_SPIN, IDC_TRADE_CASH_A_SPIN, 306, 93, 10, 12, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1325, 320, 95, 40, 9, "million"},
    {CTL_STATIC_TEXT, IDC_TRADE_GIVES_B, 250, 112, 157, 9, "", STYLE_NO_PREFIX},
    {CTL_LIST_BOX, IDC_TRADE_OFFER_B, 250, 122, 157, 66, ""},
    {CTL_STATIC_TEXT, 1326, 250, 193, 25, 9, "and  $"},
    {CTL_EDIT, IDC_TRADE_CASH_B, 276, 191, 30, 12, "0", STYLE_RIGHT | STYLE_NUMBER},
    {CTL_SPIN, IDC_TRADE_CASH_B_SPIN, 306, 191, 10, 12, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1327, 320, 193, 40, 9, "million"},
    {CTL_PUSH_BUTTON, IDC_TRADE_ADD, 244, 215, 82, 14, "&Add to deal", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_TRADE_SCOUTING, 331, 215, 82, 14, "S&couting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_TRADE_SUBMIT, 244, 232, 82, 14, "&Submit Offer"},
    {CTL_PUSH_BUTTON, IDC_TRADE_COUNTER, 331, 232, 82, 14, "&Get Counter Offer"},
    {CTL_PUSH_BUTTON, IDC_TRADE_CLEAR, 244, 249, 82, 14, "C&lear Offer"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 244, 279, 82, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 331, 279, 82, 14, "&Done", STYLE_DEFAULT},
};

// The controls that keep their distance from the bottom edge.
constexpr int32_t BOTTOM_CONTROLS[] = {IDC_TRADE_STATUS_FRAME, IDC_TRADE_STATUS, ID_HELP_BUTTON,
                                       ID_OK_BUTTON};

// Works directly on the league's current offer. User actions change the offer first and then call
// Refresh, which rebuilds names, cap texts, lists, status line and buttons from it. The cash boxes
// are not part of Refresh: Show_Cash writes them from the offer. Add and Scouting act on the
// roster used last, kept in m_LastRoster.
class Trades_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Must come first: the partner list, the cash boxes and the rosters below are all read
        // from m_Offer.
        Open_Trade_Table(m_Offer);
        Fill_Partners(dialog);
        // The position of a spin is not read anywhere here. Only its up and down notices count,
        // and the amount is worked out from the number in the box.
        for (int32_t id : {IDC_TRADE_CASH_A_SPIN, IDC_TRADE_CASH_B_SPIN}) dialog.Spin_Set_Range(id, 0, 1);
        Show_Cash(dialog);
        // Only the label changes. The button keeps its id and goes through Submit, where
        // Check_Trade_Submission decides whether the trade is forced.
        if (Get_Setting(SETTING_COMMISSIONER) != 0) dialog.Set_Text(IDC_TRADE_SUBMIT, "&Force Trade");
        Refresh(dialog);
        Open_Tall_Screen(dialog);
    }

    // The partner's roster grows with the window.
    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        dialog.Stretch_To_Bottom(IDC_TRADE_PARTNER_ROSTER);
        for (int32_t id : BOTTOM_CONTROLS) dialog.Keep_At_Bottom(id);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // The lists, spins and edit boxes come first because they send other notices than clicks;
        // these cases return true for every code, acted on or not. The remaining controls are
        // buttons and react to NOTIFY_CLICKED alone.
        switch (idControl) {
        case IDC_TRADE_PARTNER:
            if (nCode == NOTIFY_SELECTION_CHANGED) Partner_Chosen(dialog);
            return true;
        case IDC_TRADE_USER_ROSTER:
        case IDC_TRADE_PARTNER_ROSTER:
            Roster_Command(dialog, idControl, nCode);
            return true;
        case IDC_TRADE_OFFER_A:
        case IDC_TRADE_OFFER_B:
            Offer_Command(dialog, idControl, nCode);
            return true;
        case IDC_TRADE_CASH_A_SPIN:
        case IDC_TRADE_CASH_B_SPIN:
            if (nCode == NOTIFY_SPIN_UP || nCode == NOTIFY_SPIN_DOWN) Cash_Spun(dialog, idControl, nCode);
            return true;
        case IDC_TRADE_CASH_A:
        case IDC_TRADE_CASH_B:
            // Typed text does not reach the offer: the box is set back to the amount the offer
            // holds.
            if (nCode == NOTIFY_EDIT_CHANGED) Show_Cash(dialog);
            return true;
        default:
            break;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_TRADE_ADD:
            Add_Selected(dialog);
            return true;
        case IDC_TRADE_SCOUTING:
            // The button serves both rosters; the one used last supplies team and item. A draft
            // pick opens nothing.
            Scout_Trade_Item(Roster_Team(m_LastRoster), Selected_Trade_Item(dialog, m_LastRoster));
            return true;
        case IDC_TRADE_SUBMIT:
            Submit(dialog);
            return true;
        case IDC_TRADE_COUNTER:
            if (!Build_Counter_Offer(m_Offer))
                Show_Message("Nope", "I can't make a suitable trade out of that.");
            Refresh(dialog);
            return true;
        case IDC_TRADE_CLEAR:
            Clear_Trade_Items(m_Offer);
            // Refresh does not touch the cash boxes, so they are written from the cleared offer
            // here.
            Show_Cash(dialog);
            Refresh(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_TRADES);
            return true;
        default:
            return false;
        }
    }

  private:
    // Every league team but side A, in team-number order.
    void Fill_Partners(Dialog& dialog) const {
        dialog.List_Clear(IDC_TRADE_PARTNER);
        for (int nTeam = 0; nTeam < LEAGUE_TEAMS; ++nTeam) {
            if (nTeam == m_Offer.teamA || !Valid_Team(nTeam)) continue;
            char label[TEXT_HELPER_SIZE];
            Get_Team_Label(nTeam, label);
            // The team number goes into the row's data because skipped teams shift the rows. With
            // side A as team 3 and all other teams valid, team 5 stands in row 4.
            const int row = dialog.List_Add(IDC_TRADE_PARTNER, label, nTeam);
            if (nTeam == m_Offer.teamB) dialog.List_Select(IDC_TRADE_PARTNER, row);
        }
    }

    void Partner_Chosen(Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_TRADE_PARTNER);
        if (row == LIST_NONE) return;
        Choose_Trade_Partner(m_Offer, static_cast<int>(dialog.List_Get_Data(IDC_TRADE_PARTNER, row)));
        // Refresh keeps the selected row number when it refills a roster. Without this the old
        // partner's row would select an unrelated player of the new team.
        dialog.List_Select(IDC_TRADE_PARTNER_ROSTER, LIST_NONE);
        Show_Cash(dialog);
        Refresh(dialog);
        // The warning comes after the change and does not undo it: the new partner stays chosen
        // and the lists already show his team.
        if (!Payrolls_Allow_Trade(m_Offer.teamA, m_Offer.teamB)) {
            char a[TEXT_HELPER_SIZE];
            char b[TEXT_HELPER_SIZE];
            Team_Nickname(m_Offer.teamA, a);
            Team_Nickname(m_Offer.teamB, b);
            Show_Message(
                "Salary Cap",
                "A trade cannot be constructed between %s and %s that would satify the league salary cap.", a,
                b);
        }
    }

    // Every id other than the user's roster counts as the partner's, here and in Roster_Side.
    int Roster_Team(int32_t idRoster) const {
        return idRoster == IDC_TRADE_USER_ROSTER ? m_Offer.teamA : m_Offer.teamB;
    }
    static int Roster_Side(int32_t idRoster) { return idRoster == IDC_TRADE_USER_ROSTER ? 0 : 1; }

    void Roster_Command(Dialog& dialog, int32_t idRoster, int nCode) {
        // Recorded for any notice, so that the buttons follow the roster the user touched last,
        // even if the other one still shows a selection.
        m_LastRoster = idRoster;
        if (nCode == NOTIFY_DOUBLE_CLICKED) {
            // A double-click can reach an item that may not be added, so this path explains a
            // repeated item or a full side. The Add button is disabled in such cases and needs no
            // message.
            Add_Trade_Item_For_User(m_Offer, Roster_Side(idRoster), Selected_Trade_Item(dialog, idRoster));
            Refresh(dialog);
        } else {
            Update_Buttons(dialog);
        }
    }

    // A click on an offer row shows its item in the roster; a double-click
    // takes the item off the table.
    void Offer_Command(Dialog& dialog, int32_t idList, int nCode) {
        const int side = idList == IDC_TRADE_OFFER_A ? 0 : 1;
        const int32_t idRoster = side == 0 ? IDC_TRADE_USER_ROSTER : IDC_TRADE_PARTNER_ROSTER;
        const int row = dialog.List_Get_Selection(idList);
        if (row == LIST_NONE) return;
        if (nCode == NOTIFY_DOUBLE_CLICKED) {
            // The row serves as the index into the side's items, which holds because
            // Fill_Offer_List adds them in array order without leaving any out.
            Remove_Trade_Item(m_Offer, side, row);
            Refresh(dialog);
            return;
        }
        // The row's data is an item number, and roster rows are numbered like their items: an
        // offer row holding item 7 selects roster row 7. The roster then becomes the one the
        // buttons act on.
        dialog.List_Select(idRoster, static_cast<int>(dialog.List_Get_Data(idList, row)));
        m_LastRoster = idRoster;
        Update_Buttons(dialog);
    }

    void Add_Selected(Dialog& dialog) {
        const int side = Roster_Side(m_LastRoster);
        const int item = Selected_Trade_Item(dialog, m_LastRoster);
        // Repeats the test that enables the button, so a selection that may not be added changes
        // nothing.
        if (Can_Add_Trade_Item(m_Offer, side, item)) Add_Trade_Item(m_Offer, side, item);
        Refresh(dialog);
    }

    // Each box holds what its side pays; the offer's cash is A's box less B's.
    void Cash_Spun(Dialog& dialog, int32_t idSpin, int nCode) {
        if (idSpin == IDC_TRADE_CASH_A_SPIN)
            Spin_Cash_Box(dialog, IDC_TRADE_CASH_A, IDC_TRADE_CASH_B, nCode, m_Offer.teamA);
        else
            Spin_Cash_Box(dialog, IDC_TRADE_CASH_B, IDC_TRADE_CASH_A, nCode, m_Offer.teamB);
        // Read after the spin, when a box that rose above 0 has emptied the other. A at 2 and B at
        // 0 give 2; a spin that brings B to 1 sets A to 0 and gives -1.
        m_Offer.cash = Cash_Box(dialog, IDC_TRADE_CASH_A) - Cash_Box(dialog, IDC_TRADE_CASH_B);
        Refresh(dialog);
    }
    void Show_Cash(Dialog& dialog) const {
        // The sign tells who pays, so at most one box is above 0: cash of -3 shows 0 for side A
        // and 3 for side B.
        Keep_Cash_Box(dialog, IDC_TRADE_CASH_A, m_Offer.cash > 0 ? m_Offer.cash : 0);
        Keep_Cash_Box(dialog, IDC_TRADE_CASH_B, m_Offer.cash < 0 ? -m_Offer.cash : 0);
    }

    void Submit(Dialog& dialog) {
        char message[TRADE_MESSAGE_SIZE];
        // Sorts the offer into one of five outcomes. Two can lead to Carry_Out, directly or after
        // a Yes; one goes to the computer partner; the other two end with a message.
        switch (Check_Trade_Submission(m_Offer, message)) {
        case SUBMIT_ILLEGAL:
            // The text is passed as an argument, so a percent sign in it is not taken for a
            // format.
            Show_Message("Illegal Trade", "%s", message);
            break;
        case SUBMIT_FORCE:
            Carry_Out(dialog);
            break;
        case SUBMIT_ASK_PARTNER: {
            char manager[TEAM_STRING_SIZE];
            Get_Team_String(manager, m_Offer.teamB, TS_MANAGER);
            // The question names the manager of side B, whose consent is needed; any answer but
            // Yes leaves the offer as it stands.
            if (Ask_Question("Permission Needed", MB_NO_YES, "Does %s give permission for this trade?",
                             manager) == ID_YES)
                Carry_Out(dialog);
            break;
        }
        case SUBMIT_IN_DEBT:
            Show_Message("Debt", "While in debt, you cannot offer a trade that increases your payroll.");
            break;
        case SUBMIT_TO_COMPUTER:
            Answer_From_Computer(dialog);
            break;
        }
        // Runs after every outcome, since a completed trade changes the rosters and the cap room
        // shown.
        Refresh(dialog);
    }

    void Answer_From_Computer(Dialog& dialog) {
        // Valued once, and the same number goes to the reply dialog and to the tests below. The
        // meaning of the first button therefore matches the label the user saw: "Hint" up to
        // TRADE_ACCEPT_VALUE, "Sign Deal" above it.
        const int32_t value = Partner_Trade_Value(m_Offer);
        const bool bFirstButton = Show_Trade_Reply(m_Offer.teamB, value) == 1;
        if (value <= TRADE_ACCEPT_VALUE) {
            if (bFirstButton) Do_Dialog_Simple(IDD_TRADE_HINT);
            return;
        }
        if (!bFirstButton) {
            // Reached only when the partner accepted and the user then backed out; an offer the
            // partner refused returns earlier and leaves goodwill alone.
            Change_Trade_Goodwill(false);
            return;
        }
        char message[TRADE_MESSAGE_SIZE];
        // Acceptance is not yet the trade: signing can still find the offer changed or refuse it
        // with a message, and only DEAL_DONE goes on to Trade_Made.
        switch (Sign_Trade_Deal(m_Offer, message)) {
        case DEAL_DONE:
            Trade_Made(dialog);
            break;
        case DEAL_CHANGED:
            Show_Message("Cheater", "That's not the trade I agreed to!");
            break;
        case DEAL_REFUSED:
            Show_Message("Illegal Trade", "%s", message);
            break;
        }
    }

    void Carry_Out(Dialog& dialog) {
        char message[TRADE_MESSAGE_SIZE];
        if (Carry_Out_User_Trade(m_Offer, message))
            Trade_Made(dialog);
        else
            Show_Message("Illegal Trade", "%s", message);
    }

    // The table is empty again; a running draft's page shows the picks'
    // new owners.
    void Trade_Made(Dialog& dialog) {
        Show_Cash(dialog);
        // The selections are dropped before Submit calls Refresh, which would otherwise restore
        // the same row numbers on rosters whose players have changed.
        dialog.List_Select(IDC_TRADE_USER_ROSTER, LIST_NONE);
        dialog.List_Select(IDC_TRADE_PARTNER_ROSTER, LIST_NONE);
        if (Draft_Is_Running()) Redraw_Main_Window();
    }

    void Refresh(Dialog& dialog) {
        char text[TRADE_MESSAGE_SIZE + 32];
        // One buffer serves all the labels, so each text must be handed to its control before the
        // next call overwrites it.
        Get_Team_Label(m_Offer.teamA, text);
        Upper_Case(text);
        dialog.Set_Text(IDC_TRADE_USER_NAME, std::string(" ") + text);
        Cap_Room_Text(m_Offer.teamA, text, sizeof text);
        dialog.Set_Text(IDC_TRADE_USER_CAP, text);
        Cap_Room_Text(m_Offer.teamB, text, sizeof text);
        dialog.Set_Text(IDC_TRADE_PARTNER_CAP, text);
        Set_Players_Label(dialog, IDC_TRADE_USER_PLAYERS, m_Offer.teamA);
        Set_Players_Label(dialog, IDC_TRADE_PARTNER_PLAYERS, m_Offer.teamB);
        Team_Nickname(m_Offer.teamA, text);
        dialog.Set_Text(IDC_TRADE_GIVES_A, text);
        Team_Nickname(m_Offer.teamB, text);
        dialog.Set_Text(IDC_TRADE_GIVES_B, text);
        Fill_Trade_Roster(dialog, IDC_TRADE_USER_ROSTER, m_Offer.teamA);
        Fill_Trade_Roster(dialog, IDC_TRADE_PARTNER_ROSTER, m_Offer.teamB);
        Fill_Offer_List(dialog, IDC_TRADE_OFFER_A, m_Offer, 0);
        Fill_Offer_List(dialog, IDC_TRADE_OFFER_B, m_Offer, 1);
        char message[TRADE_MESSAGE_SIZE];
        // The status line only informs. Submit stays enabled for an illegal offer, and the
        // submission check gives the reason there.
        if (Validate_Trade(m_Offer, message))
            dialog.Set_Text(IDC_TRADE_STATUS, "Double-click players to add them to trade.");
        else
            dialog.Set_Text(IDC_TRADE_STATUS, std::string("Illegal Trade: ") + message);
        // Comes last because refilling a roster can drop its selection, and the buttons depend on
        // the selected item.
        Update_Buttons(dialog);
    }

    void Update_Buttons(Dialog& dialog) const {
        const int nTeam = Roster_Team(m_LastRoster);
        const int item = Selected_Trade_Item(dialog, m_LastRoster);
        // Asks the same function as Add_Selected, so the button is enabled exactly when a click
        // would add the item.
        dialog.Enable(IDC_TRADE_ADD, Can_Add_Trade_Item(m_Offer, Roster_Side(m_LastRoster), item));
        dialog.Enable(IDC_TRADE_SCOUTING, Is_Player_Item(nTeam, item));
    }

    TRADE_OFFER& m_Offer = Current_Trade_Offer();
    // Starts at the user's roster, so the buttons have a list to refer to before either roster is
    // touched.
    int32_t m_LastRoster = IDC_TRADE_USER_ROSTER;
};

const DIALOG_TEMPLATE TRADES_TEMPLATE = {IDD_TRADES, "Trades",        420,
                                         300,        TRADES_CONTROLS, DIALOG_GROWS_TALLER};

} // namespace

const DIALOG_ENTRY TRADES_DIALOG = {IDD_TRADES, &TRADES_TEMPLATE, Make_Handler<Trades_Handler>};
