/*
 * Shows the pool of free agents as a list from which the user can read a scouting report or sign a
 * player. Sorting rearranges the slots of the pool itself, and the list is then filled in slot
 * order with the slot number as each row's data. A row is therefore good only until the pool
 * changes, so sorting, scouting and signing are each followed by a refill. Command sends each
 * control to its step and then runs Update, which sets the buttons, the sort choice and the
 * signing team's figures from the current state. The handler has no fields: what it knows is in
 * the list, the settings and the league.
 */
#include "database/financial_stats.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "franchise/contract_screens.h"
#include "game/transactions.h"
#include "lifecycle/contract_offer.h"
#include "news/scouting_report.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/tall_windows.h"

#include <string>

namespace {

// Measured from the left edge of the list at x = 7, the last two stops fall under their headings:
// 7 + 122 = 129 for "Age" and 7 + 140 = 147 for "Seeking...". Moving a heading means moving its
// stop as well.
constexpr int16_t LIST_TABS[] = {92, 122, 140};
// The abbreviation is padded on the left to this many characters, so a two-letter position gets
// three blanks in front and the column lines up on its right.
constexpr int POSITION_WIDTH = 5;

// Scouting and Sign start disabled and are enabled by Update once a row is selected. STYLE_GROUP
// stands on the first radio button only, so that both buttons form one group.
constexpr CONTROL_TEMPLATE FREE_AGENTS_CONTROLS[] = {
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_HEADINGS, 9, 7, 60, 10, "Players"},
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_HEADINGS + 1, 107, 7, 20, 10, "P"},
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_HEADINGS + 2, 129, 7, 20, 10, "Age"},
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_HEADINGS + 3, 147, 7, 60, 10, "Seeking..."},
    {CTL_LIST_BOX, IDC_FREE_AGENT_LIST, 7, 18, 220, 160, "", STYLE_NONE, LIST_TABS},
    {CTL_PUSH_BUTTON, IDC_FREE_AGENT_SCOUTING, 233, 18, 60, 14, "S&couting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_FREE_AGENT_SIGN, 233, 36, 60, 14, "&Sign", STYLE_DISABLED},
    {CTL_GROUP_BOX, IDC_FREE_AGENT_ORDER, 233, 56, 60, 38, "Sort by"},
    {CTL_RADIO, IDC_FREE_AGENT_BY_COST, 238, 67, 52, 10, "&Cost", STYLE_GROUP},
    {CTL_RADIO, IDC_FREE_AGENT_BY_POSITION, 238, 79, 52, 10, "&Position"},
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_ROSTER, 7, 184, 286, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_FREE_AGENT_CAP_ROOM, 7, 195, 286, 10, "", STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 177, 209, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 233, 209, 60, 14, "OK", STYLE_DEFAULT},
};
// What keeps its distance from the bottom edge when the window grows taller.
constexpr int32_t BOTTOM_CONTROLS[] = {IDC_FREE_AGENT_ROSTER, IDC_FREE_AGENT_CAP_ROOM, ID_HELP_BUTTON,
                                       ID_OK_BUTTON};

// Name, position, age and asking salary, tab-separated.
std::string Free_Agent_Row(int nPlayer) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(FREE_AGENTS, nPlayer, name);
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(FREE_AGENTS, nPlayer, VS_POSITION), position);
    Pad_Left(position, sizeof position, POSITION_WIDTH);
    char salary[TEXT_HELPER_SIZE];
    Format_Thousands_Of_Dollars(Get_Vital_Stat(FREE_AGENTS, nPlayer, VS_SALARY), salary);
    // Holds the name, position, age and salary together with the tabs between them; Write_Text
    // gets the size as its limit.
    char row[4 * TEXT_HELPER_SIZE];
    Write_Text(row, sizeof row, "%s\t%s\t%d\t%s", name, position,
               Get_Vital_Stat(FREE_AGENTS, nPlayer, VS_AGE), salary);
    // The return type makes a std::string from the local array, so the caller gets its own copy
    // and not a pointer into this call.
    return row;
}

class Free_Agents_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        Open_Tall_Screen(dialog);
        Lay_Out(dialog);
        // The free agent remembered in settings 29 and 30 is selected
        // wherever the new order puts him.
        const int32_t rememberedId = Get_Setting(SETTING_VIEW_TEAM) == FREE_AGENTS
                                         ? Get_Vital_Stat(FREE_AGENTS, Get_Setting(SETTING_VIEW_SLOT), VS_ID)
                                         : 0;
        // Every free agent asks for this week's terms.
        Refresh_Free_Agent_Terms();
        // Sorting moves players to other slots, so the remembered slot had to be turned into a
        // player ID before this call. Read afterwards, the same slot could hold somebody else.
        Sort_Free_Agents();
        const int nTeam = Free_Agent_Signing_Team();
        // With several human teams the caption tells for which of them a signing counts.
        if (Count_Human_Teams() > 1) {
            char title[TEXT_HELPER_SIZE];
            Get_Team_Label(nTeam, title);
            dialog.Set_Caption(std::string("Free Agents (Sign to ") + title + ")");
        }
        Fill(dialog);
        int8_t place[2];
        // An ID of 0 means that no free agent was remembered. The lookup gives the team in
        // place[0] and the slot in place[1], and a player found on another team has no row here;
        // in both cases the selection made by Fill stays.
        if (rememberedId != 0 && Find_Player_ID(place, rememberedId) && place[0] == FREE_AGENTS) {
            const int row = Row_Of_Slot(dialog, place[1]);
            if (row != LIST_NONE) dialog.List_Select(IDC_FREE_AGENT_LIST, row);
        }
        Update(dialog);
    }

    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        Lay_Out(dialog);
    }

    // A handled control ends in Update, so a plain click in the list, which has no action of its
    // own, still refreshes the buttons. Controls without a case, OK among them, return false and
    // are left to the dialog's own handling.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        switch (idControl) {
        case IDC_FREE_AGENT_LIST:
            if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog);
            break;
        case IDC_FREE_AGENT_SCOUTING:
            Scouting(dialog);
            break;
        case IDC_FREE_AGENT_SIGN:
            Sign(dialog);
            break;
        case IDC_FREE_AGENT_BY_COST:
        case IDC_FREE_AGENT_BY_POSITION:
            // Sort_Free_Agents takes no argument, so the choice has to be stored before the call.
            // Update reads the same setting to mark the radio button: 1 is by position, anything
            // else by cost.
            Set_Setting(SETTING_FREE_AGENTS_BY_POSITION, idControl == IDC_FREE_AGENT_BY_POSITION ? 1 : 0);
            Sort_Free_Agents();
            Fill(dialog);
            break;
        case ID_HELP_BUTTON:
            Show_Help(IDD_FREE_AGENTS);
            break;
        default:
            return false;
        }
        Update(dialog);
        return true;
    }

  private:
    // Only the list takes up added height; the texts and buttons at the bottom move down with the
    // edge, while the buttons beside the list stay where they are.
    static void Lay_Out(Dialog& dialog) {
        dialog.Stretch_To_Bottom(IDC_FREE_AGENT_LIST);
        for (int32_t id : BOTTOM_CONTROLS) dialog.Keep_At_Bottom(id);
    }

    // Row and slot numbers differ as soon as the pool has a gap: with players in slots 0, 2 and 5,
    // slot 5 is in row 2. The row data must therefore be searched.
    static int Row_Of_Slot(const Dialog& dialog, int nPlayer) {
        for (int row = 0; row < dialog.List_Count(IDC_FREE_AGENT_LIST); ++row) {
            if (dialog.List_Get_Data(IDC_FREE_AGENT_LIST, row) == nPlayer) return row;
        }
        return LIST_NONE;
    }

    static int Selected_Slot(const Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_FREE_AGENT_LIST);
        return row == LIST_NONE ? NO_PLAYER
                                : static_cast<int>(dialog.List_Get_Data(IDC_FREE_AGENT_LIST, row));
    }

    // The pool in slot order; the row selected before is selected again
    // when it is still there, otherwise the first.
    static void Fill(Dialog& dialog) {
        // The selected row is remembered by its text, which must be read before the list is
        // cleared. Slots would not do, since a sort changes them.
        const int selected = dialog.List_Get_Selection(IDC_FREE_AGENT_LIST);
        const std::string before =
            selected == LIST_NONE ? "" : dialog.List_Get_Text(IDC_FREE_AGENT_LIST, selected);
        dialog.List_Clear(IDC_FREE_AGENT_LIST);
        // Row 0 is the fallback when the old row is gone, for instance after a signing. With no
        // earlier selection the remembered text is empty and matches no row, because each row
        // contains tabs.
        int again = 0;
        for (int s = 0; s < PLAYERS_PER_TEAM; ++s) {
            if (!Player_Exists(FREE_AGENTS, s)) continue;
            const std::string row = Free_Agent_Row(s);
            const int added = dialog.List_Add(IDC_FREE_AGENT_LIST, row, s);
            if (row == before) again = added;
        }
        // An empty pool leaves the list without a selection, which Update turns into disabled
        // buttons.
        if (dialog.List_Count(IDC_FREE_AGENT_LIST) > 0) dialog.List_Select(IDC_FREE_AGENT_LIST, again);
    }

    // The buttons, the order and the signing team's roster and cap room.
    static void Update(Dialog& dialog) {
        const bool bSelected = dialog.List_Get_Selection(IDC_FREE_AGENT_LIST) != LIST_NONE;
        dialog.Enable(IDC_FREE_AGENT_SCOUTING, bSelected);
        dialog.Enable(IDC_FREE_AGENT_SIGN, bSelected);
        dialog.Check_Radio(IDC_FREE_AGENT_BY_COST, IDC_FREE_AGENT_BY_POSITION,
                           Get_Setting(SETTING_FREE_AGENTS_BY_POSITION) == 1 ? IDC_FREE_AGENT_BY_POSITION
                                                                             : IDC_FREE_AGENT_BY_COST);
        const int nTeam = Free_Agent_Signing_Team();
        char name[TEXT_HELPER_SIZE];
        Get_Team_Label(nTeam, name);
        char roster[2 * TEXT_HELPER_SIZE];
        Write_Text(roster, sizeof roster, "The %s have %d roster players, out of a maximum of %d.", name,
                   Count_Players(nTeam), PLAYERS_PER_TEAM);
        dialog.Set_Text(IDC_FREE_AGENT_ROSTER, roster);
        // The cap is divided by 1000 to bring it to the unit of the payroll, thousands of dollars.
        // A cap of 50,000,000 gives 50,000, and a payroll of 47,300 leaves 2,700; a payroll above
        // the cap gives a negative room.
        const int32_t room =
            Get_League_Value(LV_SALARY_CAP) / 1000 - Get_Team_Financial_Stat(nTeam, FS_PAYROLL);
        dialog.Set_Text(IDC_FREE_AGENT_CAP_ROOM, Cap_Room_Text(room, " "));
    }

    // The report without its action: a Go Get there would open a second
    // Free Agents screen over this one, whose rows would no longer match
    // the pool.
    static void Scouting(Dialog& dialog) {
        const int nPlayer = Selected_Slot(dialog);
        if (nPlayer == NO_PLAYER) return;
        Show_Scouting_Report(FREE_AGENTS, nPlayer, REPORT_WITHOUT_ACTION);
        Fill(dialog);
    }

    // The outcome of the signing is not asked for; the refill shows it. A signed player's row is
    // gone and the first row is selected, while a player still there on the same terms is selected
    // again.
    static void Sign(Dialog& dialog) {
        const int nPlayer = Selected_Slot(dialog);
        if (nPlayer == NO_PLAYER) return;
        Sign_Free_Agent_For_User(Free_Agent_Signing_Team(), nPlayer);
        Fill(dialog);
    }
};

const DIALOG_TEMPLATE FREE_AGENTS_TEMPLATE = {IDD_FREE_AGENTS,      "Free Agents",      300, 230,
                                              FREE_AGENTS_CONTROLS, DIALOG_GROWS_TALLER};

} // namespace

const DIALOG_ENTRY FREE_AGENTS_DIALOG = {IDD_FREE_AGENTS, &FREE_AGENTS_TEMPLATE,
                                         Make_Handler<Free_Agents_Handler>};
