/*
 * Holds two screens about a team: its roster, where players are sorted, scouted and released, and
 * the history of its completed seasons. Neither handler has fields; each step asks anew which team
 * is shown, and the roster also reads its order from the radio buttons. Refresh rebuilds a whole
 * screen from the league's records and follows whatever may have changed them or the team. The
 * rows of the roster carry the player's slot as data, so sorting changes the display and leaves
 * the slots alone.
 */
#include "franchise/roster_screens.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "managers/roster_list.h"
#include "managers/viewed_team.h"
#include "news/scouting_report.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "season/franchise_history.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"
#include "ui/tall_windows.h"

#include <cstdio>
#include <string>

namespace {

// --- Roster

constexpr int16_t ROSTER_TABS[] = {90, 125, 139, 182};

// The headings stand where the tab stops fall, counted from the first heading at x = 9: 9 + 125 =
// 134 for "Age" and 9 + 182 = 191 for "Yrs".
constexpr CONTROL_TEMPLATE ROSTER_CONTROLS[] = {
    {CTL_STATIC_TEXT, IDC_ROSTER_TEAM, 7, 6, 210, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_ROSTER_COUNT, 7, 18, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_ROSTER_CAP, 87, 18, 130, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1011, 9, 31, 60, 9, "Player"},
    {CTL_STATIC_TEXT, 1012, 104, 31, 20, 9, "Pos"},
    {CTL_STATIC_TEXT, 1013, 134, 31, 20, 9, "Age"},
    {CTL_STATIC_TEXT, 1014, 159, 31, 30, 9, "Salary"},
    {CTL_STATIC_TEXT, 1015, 191, 31, 20, 9, "Yrs"},
    {CTL_LIST_BOX, IDC_ROSTER_LIST, 7, 41, 210, 182, "", STYLE_NONE, ROSTER_TABS},
    {CTL_GROUP_BOX, 1060, 225, 37, 70, 82, "Sort By:"},
    {CTL_RADIO, IDC_ROSTER_BY_SLOT, 232, 49, 58, 12, "Ro&ster", STYLE_GROUP},
    {CTL_RADIO, IDC_ROSTER_BY_SALARY, 232, 62, 58, 12, "Sa&lary"},
    {CTL_RADIO, IDC_ROSTER_BY_POSITION, 232, 75, 58, 12, "&Position"},
    {CTL_RADIO, IDC_ROSTER_BY_AGE, 232, 88, 58, 12, "&Age"},
    {CTL_RADIO, IDC_ROSTER_BY_NAME, 232, 101, 58, 12, "&Name"},
    {CTL_PUSH_BUTTON, IDC_ROSTER_SCOUTING, 225, 127, 70, 14, "&Scouting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_ROSTER_RELEASE, 225, 145, 70, 14, "&Release", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 225, 191, 70, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 225, 209, 70, 14, "&Done", STYLE_DEFAULT},
};

// The position of a radio button in this array is its ROSTER_ORDER value, because Chosen_Order
// casts the index. A new order must be put at the same place here and in the enum.
constexpr int32_t ROSTER_ORDER_RADIOS[] = {IDC_ROSTER_BY_SLOT, IDC_ROSTER_BY_SALARY, IDC_ROSTER_BY_POSITION,
                                           IDC_ROSTER_BY_AGE, IDC_ROSTER_BY_NAME};

class Roster_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Must come before Refresh, which fills the list in the order of the checked button. The
        // screen opens in roster order each time.
        dialog.Check_Radio(IDC_ROSTER_BY_SLOT, IDC_ROSTER_BY_NAME, IDC_ROSTER_BY_SLOT);
        Refresh(dialog);
        Open_Tall_Screen(dialog);
    }

    // The list grows with the window; Help and Done follow its bottom edge.
    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        dialog.Stretch_To_Bottom(IDC_ROSTER_LIST);
        dialog.Keep_At_Bottom(ID_HELP_BUTTON);
        dialog.Keep_At_Bottom(ID_OK_BUTTON);
    }

    // The list is dealt with first, since its notifications are not plain clicks. Each of them
    // updates the buttons, because the selection may have changed. The other controls count only
    // when clicked, and Done is left to the dialog's own handling.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_ROSTER_LIST) {
            if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog);
            Enable_Buttons(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        for (int32_t id : ROSTER_ORDER_RADIOS) {
            if (idControl == id) {
                // By the time the command arrives the clicked button is already the checked one,
                // so refilling is enough: Fill_List finds the order through Chosen_Order.
                Fill_List(dialog);
                return true;
            }
        }
        switch (idControl) {
        case IDC_ROSTER_SCOUTING:
            Scouting(dialog);
            return true;
        case IDC_ROSTER_RELEASE:
            Release(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_ROSTER);
            return true;
        default:
            return false;
        }
    }

  private:
    // The index of the checked button is the order, so the second button, by salary, gives 1. With
    // none checked the roster order is used.
    static ROSTER_ORDER Chosen_Order(const Dialog& dialog) {
        for (int order = 0; order < static_cast<int>(std::size(ROSTER_ORDER_RADIOS)); ++order) {
            if (dialog.Get_Check(ROSTER_ORDER_RADIOS[order])) return static_cast<ROSTER_ORDER>(order);
        }
        return ROSTER_BY_SLOT;
    }

    // The header names the listed team; the count and the cap line are the
    // active human team's.
    static void Refresh(Dialog& dialog) {
        const int listed = Roster_Listed_Team();
        const int active = Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
        char name[TEXT_HELPER_SIZE];
        Get_Team_Label(listed, name);
        Upper_Case(name);
        dialog.Set_Text(IDC_ROSTER_TEAM, std::string(" ") + name);
        char line[TEXT_HELPER_SIZE];
        std::snprintf(line, sizeof line, "Players (%d/%d)", Count_Players(active), PLAYERS_PER_TEAM);
        dialog.Set_Text(IDC_ROSTER_COUNT, line);
        Salary_Cap_Line(active, line, sizeof line);
        dialog.Set_Text(IDC_ROSTER_CAP, line);
        // Comes last and also sets the buttons, so callers of Refresh need not do so unless they
        // change the selection afterwards.
        Fill_List(dialog);
    }

    static void Fill_List(Dialog& dialog) {
        // Another order gives the same player another row, so the selection is carried over by the
        // row's text, read before the list is cleared.
        const int selected = dialog.List_Get_Selection(IDC_ROSTER_LIST);
        const std::string before =
            selected == LIST_NONE ? std::string() : dialog.List_Get_Text(IDC_ROSTER_LIST, selected);
        dialog.List_Clear(IDC_ROSTER_LIST);
        const int listed = Roster_Listed_Team();
        // Order_Roster returns slot numbers in display order. The slot is stored with each row, so
        // Scouting and Release find the right player in whatever order the list is shown.
        const ROSTER_ROWS rows = Order_Roster(listed, Chosen_Order(dialog));
        for (int i = 0; i < rows.count; ++i) {
            char row[2 * TEXT_HELPER_SIZE];
            Roster_Row_Text(listed, rows.slots[i], row, sizeof row);
            dialog.List_Add(IDC_ROSTER_LIST, row, rows.slots[i]);
        }
        Select_Row_By_Text(dialog, IDC_ROSTER_LIST, before);
        Enable_Buttons(dialog);
    }

    static void Enable_Buttons(Dialog& dialog) {
        const bool bSelected = dialog.List_Get_Selection(IDC_ROSTER_LIST) != LIST_NONE;
        dialog.Enable(IDC_ROSTER_SCOUTING, bSelected);
        // Releasing needs a selected player and also a listed team from which the user may
        // release; scouting needs only the selection.
        dialog.Enable(IDC_ROSTER_RELEASE, bSelected && Roster_Release_Allowed(Roster_Listed_Team()));
    }

    static int Selected_Slot(const Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_ROSTER_LIST);
        return row == LIST_NONE ? NO_PLAYER : static_cast<int>(dialog.List_Get_Data(IDC_ROSTER_LIST, row));
    }

    static void Scouting(Dialog& dialog) {
        const int slot = Selected_Slot(dialog);
        if (slot == NO_PLAYER) return;
        Show_Scouting_Report(Roster_Listed_Team(), slot);
        // A full refresh and not only a refill: if the roster changed while the report was open,
        // the player count and the cap line have to follow too.
        Refresh(dialog);
    }

    // Checks the permission itself and does not rely on the button being disabled. Any answer but
    // Yes leaves the roster as it is.
    static void Release(Dialog& dialog) {
        const int listed = Roster_Listed_Team();
        const int slot = Selected_Slot(dialog);
        if (slot == NO_PLAYER || !Roster_Release_Allowed(listed)) return;
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(listed, slot, name);
        if (Ask_Question("Release Player?", MB_YES_NO, "Are you sure you want to release %s?", name) !=
            ID_YES)
            return;
        // Taken before the release, because Refresh rebuilds the list and the released player's
        // text can no longer be found in it.
        const int row = dialog.List_Get_Selection(IDC_ROSTER_LIST);
        Release_Player(listed, slot);
        Refresh(dialog);
        const int count = dialog.List_Count(IDC_ROSTER_LIST);
        // Keeps the selection at the same place, where the next player has moved up. If the last
        // of 12 rows, row 11, was released, 11 rows remain and row 10 is selected; an empty list
        // gets no selection.
        dialog.List_Select(IDC_ROSTER_LIST, count == 0 ? LIST_NONE : row < count ? row : count - 1);
        // Refresh set the buttons before this selection was made, so they are set once more.
        Enable_Buttons(dialog);
    }
};

// --- History

constexpr int16_t HISTORY_TABS[] = {25, 70, 115, 148, 182};

// As on the roster, the stops count from the first heading at x = 9: 25 gives 34 for "Attendance",
// 70 gives 79 for "Profit" and 182 gives 191 for "Finish".
constexpr CONTROL_TEMPLATE HISTORY_CONTROLS[] = {
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 7, 7, 160, 150, "", STYLE_OWNER_DRAW},
    {CTL_STATIC_TEXT, 1011, 9, 26, 24, 9, "Year"},
    {CTL_STATIC_TEXT, 1012, 34, 26, 44, 9, "Attendance"},
    {CTL_STATIC_TEXT, 1013, 79, 26, 44, 9, "Profit"},
    {CTL_STATIC_TEXT, 1014, 124, 26, 32, 9, "W-L-T"},
    {CTL_STATIC_TEXT, 1015, 157, 26, 32, 9, "Rank"},
    {CTL_STATIC_TEXT, 1016, 191, 26, 60, 9, "Finish"},
    {CTL_LIST_BOX, IDC_HISTORY_LIST, 7, 36, 286, 120, "", STYLE_NONE, HISTORY_TABS},
    {CTL_GROUP_BOX, 1020, 7, 161, 210, 40, "Yearly Averages"},
    {CTL_STATIC_TEXT, IDC_HISTORY_ATTENDANCE, 14, 173, 96, 10, ""},
    {CTL_STATIC_TEXT, IDC_HISTORY_PROFIT, 114, 173, 98, 10, ""},
    {CTL_STATIC_TEXT, IDC_HISTORY_RECORD, 14, 186, 96, 10, ""},
    {CTL_STATIC_TEXT, IDC_HISTORY_RANK, 114, 186, 98, 10, ""},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 243, 166, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 243, 186, 50, 14, "&Done", STYLE_DEFAULT},
};

class History_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        Viewed_Team();
        Fill_Team_List(dialog);
        Refresh(dialog);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_TEAM_LIST && nCode == NOTIFY_SELECTION_CHANGED) {
            // Makes the chosen row the viewed team first, because Refresh takes no team and asks
            // Viewed_Team.
            View_Chosen_Team(dialog);
            Refresh(dialog);
            return true;
        }
        if (idControl == ID_HELP_BUTTON && nCode == NOTIFY_CLICKED) {
            Show_Help(IDD_HISTORY);
            return true;
        }
        return false;
    }

    // The team list is an owner-drawn combo box, so its rows appear only if the handler paints
    // them here.
    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override { Draw_Team_List_Item(dialog, item); }

  private:
    static void Refresh(Dialog& dialog) {
        const int nTeam = Viewed_Team();
        Set_Viewed_Team_Caption(dialog, "History");
        dialog.List_Clear(IDC_HISTORY_LIST);
        // The count is also the end of the loop, so seasons run from 0 to count - 1 and a league
        // without a completed season shows an empty list.
        const int seasons = Completed_Seasons();
        for (int y = 0; y < seasons; ++y) {
            char row[3 * TEXT_HELPER_SIZE];
            History_Row(nTeam, y, row, sizeof row);
            dialog.List_Add(IDC_HISTORY_LIST, row, y);
        }
        // The averages arrive as finished texts, so how they are worded and what they say without
        // any seasons is settled in History_Averages.
        const HISTORY_AVERAGES averages = History_Averages(nTeam);
        dialog.Set_Text(IDC_HISTORY_ATTENDANCE, averages.attendance);
        dialog.Set_Text(IDC_HISTORY_PROFIT, averages.profit);
        dialog.Set_Text(IDC_HISTORY_RECORD, averages.record);
        dialog.Set_Text(IDC_HISTORY_RANK, averages.rank);
    }
};

const DIALOG_TEMPLATE ROSTER_TEMPLATE = {IDD_ROSTER, "Roster",        302,
                                         230,        ROSTER_CONTROLS, DIALOG_GROWS_TALLER};
const DIALOG_TEMPLATE HISTORY_TEMPLATE = {IDD_HISTORY, "History", 300, 208, HISTORY_CONTROLS};

} // namespace

// Ties the dialog number to its layout and to the function that makes its handler; the templates
// and handlers themselves stay private to this source file.
const DIALOG_ENTRY ROSTER_DIALOG = {IDD_ROSTER, &ROSTER_TEMPLATE, Make_Handler<Roster_Handler>};
const DIALOG_ENTRY HISTORY_DIALOG = {IDD_HISTORY, &HISTORY_TEMPLATE, Make_Handler<History_Handler>};
