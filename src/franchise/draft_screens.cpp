/*
 * Runs three draft dialogs: picking college players for a human team, browsing the picks of a
 * fantasy draft by team and position, and choosing the round orders that start one. Each dialog
 * pairs a table of controls with a handler, whose Init fills the controls and whose Command
 * answers their notifications; the entries at the end tie the two together. The rules of drafting
 * stay in the lifecycle functions called from here, while the handlers turn selected rows into
 * arguments for them. Sort order and filters are kept in settings, so they outlast the window. A
 * list row reflects the data as it was when the list was filled, so whatever may change that data
 * is followed by a refill.
 */
#include "franchise/draft_screens.h"

#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "lifecycle/college_draft.h"
#include "lifecycle/fantasy_draft.h"
#include "news/scouting_report.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"
#include "ui/tall_windows.h"

#include <span>
#include <string>
#include <vector>

namespace {

// Read afresh at each call, so a change of the setting takes effect while a screen is open. Here
// it decides only whether a list is rebuilt after a scouting report.
bool Commissioner_Mode() {
    return Get_Setting(SETTING_COMMISSIONER) != 0;
}

// --- College Draft

constexpr int16_t DRAFT_TABS[] = {85, 107, 129, 151, 173};

// The tab stops above are the header positions less 9, the x of the first header: "Pos" at 94
// gives 85 and "College" at 182 gives 173. Move a header and its tab together. The list (18 + 205)
// and Leave (209 + 14) both end at 223, 7 above the template's height of 230, and Resized keeps
// them at the bottom as the window grows.
constexpr CONTROL_TEMPLATE DRAFT_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1011, 9, 7, 60, 9, "Player"},
    {CTL_STATIC_TEXT, 1012, 94, 7, 20, 9, "Pos"},
    {CTL_STATIC_TEXT, 1013, 116, 7, 20, 9, "Year"},
    {CTL_STATIC_TEXT, 1014, 138, 7, 20, 9, "Hgt"},
    {CTL_STATIC_TEXT, 1015, 160, 7, 20, 9, "Wgt"},
    {CTL_STATIC_TEXT, 1016, 182, 7, 60, 9, "College"},
    {CTL_LIST_BOX, IDC_DRAFT_LIST, 7, 18, 272, 205, "", STYLE_NONE, DRAFT_TABS},
    {CTL_GROUP_BOX, 1070, 287, 14, 60, 42, "Sort By"},
    {CTL_RADIO, IDC_DRAFT_BY_VALUE, 293, 26, 50, 12, "Value", STYLE_GROUP},
    {CTL_RADIO, IDC_DRAFT_BY_POSITION, 293, 39, 50, 12, "Position"},
    {CTL_PUSH_BUTTON, IDC_DRAFT_PICK, 287, 64, 60, 14, "&Draft", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_DRAFT_SCOUTING, 287, 82, 60, 14, "&Scouting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 287, 191, 60, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 287, 209, 60, 14, "&Leave"},
};

// Packs a pool slot into the single number a list row can carry. It can be undone only while
// nPlayer is from 0 to PLAYERS_PER_TEAM - 1 and nTeam is not negative.
int64_t Pool_Data(const POOL_SLOT& slot) {
    return int64_t{slot.nTeam} * PLAYERS_PER_TEAM + slot.nPlayer;
}
// Inverse of Pool_Data: slot {2, 5} is stored as 2 * PLAYERS_PER_TEAM + 5, the division gives back
// 2 and the remainder 5.
POOL_SLOT Pool_Slot_Of(int64_t data) {
    return {static_cast<int>(data / PLAYERS_PER_TEAM), static_cast<int>(data % PLAYERS_PER_TEAM)};
}

// Keeps no state of its own: the selection lives in the list box, the sort order in a setting and
// the players in the college pool.
class Draft_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        char label[TEXT_HELPER_SIZE];
        Get_Team_Label(Get_Setting(SETTING_ACTIVE_HUMAN_TEAM), label);
        dialog.Set_Caption(std::string("Draft (") + label + ")");
        Fill_List(dialog);
        Show_Sort(dialog);
        Open_Tall_Screen(dialog);
    }

    // The list grows with the window; Help and Leave follow its bottom edge.
    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        dialog.Stretch_To_Bottom(IDC_DRAFT_LIST);
        dialog.Keep_At_Bottom(ID_HELP_BUTTON);
        dialog.Keep_At_Bottom(ID_CANCEL_BUTTON);
    }

    // The radio buttons are set again from the setting after each handled command, so they show
    // the stored order whatever the command did. Unhandled commands, Leave among them, are
    // reported as false.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        const bool bHandled = Handle(dialog, idControl, nCode);
        if (bHandled) Show_Sort(dialog);
        return bHandled;
    }

  private:
    // The list comes before the test for NOTIFY_CLICKED because its double clicks and selection
    // changes arrive with other codes. Any notification from it refreshes the buttons, which
    // depend on the selection.
    static bool Handle(Dialog& dialog, int32_t idControl, int nCode) {
        if (idControl == IDC_DRAFT_LIST) {
            if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog);
            Enable_Buttons(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_DRAFT_BY_VALUE:
        case IDC_DRAFT_BY_POSITION:
            // The setting is stored first, since the sort takes no argument for the order; the
            // list is filled last because it shows the pool in the order it is collected.
            Set_Setting(SETTING_FREE_AGENTS_BY_POSITION, idControl == IDC_DRAFT_BY_POSITION ? 1 : 0);
            Sort_College_Pool();
            Fill_List(dialog);
            return true;
        case IDC_DRAFT_SCOUTING:
            Scouting(dialog);
            return true;
        case IDC_DRAFT_PICK:
            Draft(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_DRAFT);
            return true;
        default:
            return false;
        }
    }

    static void Show_Sort(Dialog& dialog) {
        const bool bByPosition = Get_Setting(SETTING_FREE_AGENTS_BY_POSITION) != 0;
        dialog.Check_Radio(IDC_DRAFT_BY_VALUE, IDC_DRAFT_BY_POSITION,
                           bByPosition ? IDC_DRAFT_BY_POSITION : IDC_DRAFT_BY_VALUE);
    }

    // Rebuilds the rows from the pool and looks for the earlier selection by its text, not its
    // number, since a sort or a pick moves players to other rows. The text has to be read before
    // List_Clear; it is empty when nothing was selected.
    static void Fill_List(Dialog& dialog) {
        const int selected = dialog.List_Get_Selection(IDC_DRAFT_LIST);
        const std::string before =
            selected == LIST_NONE ? std::string() : dialog.List_Get_Text(IDC_DRAFT_LIST, selected);
        dialog.List_Clear(IDC_DRAFT_LIST);
        const POOL_LIST pool = Collect_College_Pool();
        for (int i = 0; i < pool.count; ++i) {
            const POOL_SLOT& slot = pool.slots[static_cast<std::size_t>(i)];
            char row[3 * TEXT_HELPER_SIZE];
            College_Pool_Row_Text(slot.nTeam, slot.nPlayer, row, sizeof row);
            dialog.List_Add(IDC_DRAFT_LIST, row, Pool_Data(slot));
        }
        Select_Row_By_Text(dialog, IDC_DRAFT_LIST, before);
        // Comes last because the player selected before may have left the list, and the buttons
        // must follow the selection as it now is.
        Enable_Buttons(dialog);
    }

    // Draft only while a human team's pick of a running college draft is
    // on the clock.
    static void Enable_Buttons(Dialog& dialog) {
        const bool bSelected = dialog.List_Get_Selection(IDC_DRAFT_LIST) != LIST_NONE;
        dialog.Enable(IDC_DRAFT_SCOUTING, bSelected);
        dialog.Enable(IDC_DRAFT_PICK, bSelected && Human_Pick_On_Clock() != NO_TEAM);
    }

    // Returns false and leaves *pSlot untouched when no row is selected; otherwise decodes the
    // slot stored with the row.
    static bool Selected(const Dialog& dialog, POOL_SLOT* pSlot) {
        const int row = dialog.List_Get_Selection(IDC_DRAFT_LIST);
        if (row == LIST_NONE) return false;
        *pSlot = Pool_Slot_Of(dialog.List_Get_Data(IDC_DRAFT_LIST, row));
        return true;
    }

    static void Scouting(Dialog& dialog) {
        POOL_SLOT slot{};
        if (!Selected(dialog, &slot)) return;
        Show_Scouting_Report(slot.nTeam, slot.nPlayer);
        // In commissioner mode the rows are built again once the report returns, so that they show
        // the player's current data; otherwise the list stays as it is.
        if (Commissioner_Mode()) Fill_List(dialog);
    }

    // After the user's pick the computer teams pick up to the next human
    // pick with the screen moved below the main window, so that the draft
    // page stays in sight; then the screen comes back and lists who is left.
    static void Draft(Dialog& dialog) {
        POOL_SLOT slot{};
        // The order of the test matters: Draft_For_User runs only with a slot from a selected row.
        // Any result but USER_PICK_MADE ends here, with the window unmoved and no computer picks
        // run.
        if (!Selected(dialog, &slot) || Draft_For_User(slot.nTeam, slot.nPlayer) != USER_PICK_MADE) return;
        // The position is saved before the move, as it is needed to bring the window back. Only
        // the top changes: it goes to the main window's bottom edge while left stays.
        const Rect place = dialog.Window_Rect();
        dialog.Move(place.left, Platform().Main_Window_Rect().bottom);
        // Lets the pending messages, such as the repainting of what the window had covered, be
        // handled before the computer picks begin.
        Platform().Drain_Messages();
        Run_Computer_Picks();
        dialog.Move(place.left, place.top);
        Show_Game(Get_Setting(SETTING_NEWS_PAGE));
        Fill_List(dialog);
    }
};

// --- Fantasy Draft Order

constexpr int16_t ORDER_TABS[] = {25, 125};

// The tabs follow the headers as on the draft screen: "Player" at 34 and "Pos" at 134, less the 9
// of "Round", give 25 and 125.
constexpr CONTROL_TEMPLATE ORDER_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1083, 7, 9, 24, 9, "Team:"},
    {CTL_COMBO_BOX, IDC_ORDER_TEAM, 33, 7, 110, 150, ""},
    {CTL_STATIC_TEXT, 1084, 150, 9, 32, 9, "Position:"},
    {CTL_COMBO_BOX, IDC_ORDER_POSITION, 184, 7, 40, 150, ""},
    {CTL_STATIC_TEXT, 1085, 9, 24, 24, 9, "Round"},
    {CTL_STATIC_TEXT, 1086, 34, 24, 60, 9, "Player"},
    {CTL_STATIC_TEXT, 1087, 134, 24, 24, 9, "Pos"},
    {CTL_LIST_BOX, IDC_ORDER_LIST, 7, 34, 217, 170, "", STYLE_NONE, ORDER_TABS},
    {CTL_PUSH_BUTTON, IDC_ORDER_SCOUTING, 7, 210, 60, 14, "&Scouting"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 114, 210, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 174, 210, 50, 14, "&OK", STYLE_DEFAULT},
};

// Shows the fantasy draft board through two filters, team and position. m_Rows holds the picks
// behind the list, with list row i standing for m_Rows[i].
class Fantasy_Draft_Order_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        const int teams = Count_Teams();
        for (int t = 0; t < teams; ++t) {
            char label[TEXT_HELPER_SIZE];
            Get_Team_Label(t, label);
            dialog.List_Add(IDC_ORDER_TEAM, label, t);
        }
        // The team count itself serves as the value for all teams. With 4 teams, rows 0 to 3 are
        // teams and row 4 is "ALL TEAMS"; a stored setting of -1 or 7 is out of range and selects
        // row 4 too. With no teams this is the only entry and the box is disabled.
        dialog.List_Add(IDC_ORDER_TEAM, "ALL TEAMS", teams);
        const int32_t team = Get_Setting(SETTING_BOARD_TEAM);
        dialog.List_Select(IDC_ORDER_TEAM, team < 0 || team > teams ? teams : team);
        dialog.Enable(IDC_ORDER_TEAM, teams > 0);
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            char abbreviation[TEXT_HELPER_SIZE];
            Position_Abbreviation(p, abbreviation);
            dialog.List_Add(IDC_ORDER_POSITION, abbreviation, p);
        }
        dialog.List_Add(IDC_ORDER_POSITION, "Any", POS_ANY);
        const int32_t position = Get_Setting(SETTING_BOARD_POSITION);
        // List_Select takes a row number, so this relies on the rows standing in position order
        // and on POS_ANY equalling NUM_POSITIONS, the row just after the last position.
        dialog.List_Select(IDC_ORDER_POSITION, position < 0 || position > POS_ANY ? POS_ANY : position);
        // Both boxes need their selection by now, because the filters are read from them and not
        // from the settings.
        Fill_List(dialog);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if ((idControl == IDC_ORDER_TEAM || idControl == IDC_ORDER_POSITION) &&
            nCode == NOTIFY_SELECTION_CHANGED) {
            const int row = dialog.List_Get_Selection(idControl);
            if (row != LIST_NONE) {
                // Stores the row's data, which is the form Init expects when the screen is next
                // opened. Without a selected row the setting is kept, and the refill uses the
                // widest filter.
                Set_Setting(idControl == IDC_ORDER_TEAM ? SETTING_BOARD_TEAM : SETTING_BOARD_POSITION,
                            static_cast<int32_t>(dialog.List_Get_Data(idControl, row)));
            }
            Fill_List(dialog);
            return true;
        }
        if (idControl == IDC_ORDER_LIST) {
            if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == IDC_ORDER_SCOUTING) {
            Scouting(dialog);
            return true;
        }
        if (idControl == ID_HELP_BUTTON) {
            Show_Help(IDD_FANTASY_DRAFT_ORDER);
            return true;
        }
        return false;
    }

  private:
    // Returns the data of the selected row, or the fallback when nothing is selected; the callers
    // pass the value that means all teams or any position.
    static int Chosen(const Dialog& dialog, int32_t id, int fallback) {
        const int row = dialog.List_Get_Selection(id);
        return row == LIST_NONE ? fallback : static_cast<int>(dialog.List_Get_Data(id, row));
    }

    // The picks of the chosen team and position; the selected row number
    // stays.
    void Fill_List(Dialog& dialog) {
        const int selected = dialog.List_Get_Selection(IDC_ORDER_LIST);
        // List_Fantasy_Board gets a bare pointer and no capacity, so the vector is first given
        // room for a full board, one pick per team and round, and then cut to the number of rows
        // written.
        m_Rows.resize(std::size_t{FANTASY_ROUNDS} * LEAGUE_TEAMS);
        const int count = List_Fantasy_Board(Chosen(dialog, IDC_ORDER_TEAM, Count_Teams()),
                                             Chosen(dialog, IDC_ORDER_POSITION, POS_ANY), m_Rows.data());
        m_Rows.resize(static_cast<std::size_t>(count));
        dialog.List_Clear(IDC_ORDER_LIST);
        for (int i = 0; i < count; ++i) {
            char row[2 * TEXT_HELPER_SIZE];
            Fantasy_Board_Row_Text(m_Rows[static_cast<std::size_t>(i)], row, sizeof row);
            dialog.List_Add(IDC_ORDER_LIST, row, i);
        }
        // With row 5 selected and 12 picks left after a filter change, row 5 stays selected,
        // though it may now be another pick; row 40 would be past the end, so the selection is
        // dropped.
        dialog.List_Select(IDC_ORDER_LIST, selected < count ? selected : LIST_NONE);
    }

    // Made picks open their player's report; picks to come do nothing.
    void Scouting(Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_ORDER_LIST);
        if (row == LIST_NONE || static_cast<std::size_t>(row) >= m_Rows.size()) return;
        const FANTASY_BOARD_ROW& pick = m_Rows[static_cast<std::size_t>(row)];
        // Both parts are needed: the first passes over picks still to come, the second a made pick
        // that has no player to show.
        if (!pick.bMade || pick.player[0] == NO_TEAM) return;
        Show_Scouting_Report(pick.player[0], pick.player[1]);
        // Fill_List overwrites m_Rows, which pick refers into, so pick must not be used after this
        // call.
        if (Commissioner_Mode()) Fill_List(dialog);
    }

    std::vector<FANTASY_BOARD_ROW> m_Rows;
};

// --- Start Fantasy Draft

constexpr CONTROL_TEMPLATE START_CONTROLS[] = {
    {CTL_GROUP_BOX, 1088, 7, 7, 100, 46, "First Round"},
    {CTL_RADIO, IDC_FIRST_RANDOM, 14, 20, 88, 12, "Random", STYLE_GROUP},
    {CTL_RADIO, IDC_FIRST_ALPHABETICAL, 14, 34, 88, 12, "Alphabetical"},
    {CTL_GROUP_BOX, 1089, 115, 7, 168, 72, "Remaining Rounds"},
    {CTL_RADIO, IDC_LATER_REVERSE, 122, 20, 156, 12, "Reverse First Round", STYLE_GROUP},
    {CTL_RADIO, IDC_LATER_REPEAT, 122, 34, 156, 12, "Repeat First Round"},
    {CTL_RADIO, IDC_LATER_SNAKE, 122, 48, 156, 12, "Snake (Alternate 'Reverse' and 'Repeat')"},
    {CTL_RADIO, IDC_LATER_RANDOM, 122, 62, 156, 12, "Random"},
    {CTL_CHECK_BOX, IDC_ANNOUNCE_PICKS, 7, 88, 150, 12, "Announce Each Draft Pick"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 123, 108, 50, 14, "OK", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 178, 108, 50, 14, "Cancel"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 233, 108, 50, 14, "&Help"},
};

// Pairs a radio button with the order it stands for. Two tables are needed because the first round
// and the later rounds offer different orders, ORDER_RANDOM being in both.
struct ORDER_CHOICE {
    int32_t id;
    int32_t order;
};
constexpr ORDER_CHOICE FIRST_ORDERS[] = {{IDC_FIRST_RANDOM, ORDER_RANDOM},
                                         {IDC_FIRST_ALPHABETICAL, ORDER_ALPHABETICAL}};
constexpr ORDER_CHOICE LATER_ORDERS[] = {{IDC_LATER_REVERSE, ORDER_REVERSE_FIRST},
                                         {IDC_LATER_REPEAT, ORDER_REPEAT_FIRST},
                                         {IDC_LATER_SNAKE, ORDER_SNAKE},
                                         {IDC_LATER_RANDOM, ORDER_RANDOM}};

// Returns the order of the first checked button in the table, or the table's first order when none
// is checked. The table must not be empty. Both tables begin with the button that Init checks, so
// the fallback matches the default.
int32_t Chosen_Order(const Dialog& dialog, std::span<const ORDER_CHOICE> choices) {
    for (const ORDER_CHOICE& c : choices) {
        if (dialog.Get_Check(c.id)) return c.order;
    }
    return choices.front().order;
}

// Collects the options and hands them to Start_Fantasy_Draft. The orders begin at Random and
// Reverse First Round on each opening; only the announcement choice is remembered, as a league
// value.
class Start_Fantasy_Draft_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        dialog.Check_Radio(IDC_FIRST_RANDOM, IDC_FIRST_ALPHABETICAL, IDC_FIRST_RANDOM);
        dialog.Check_Radio(IDC_LATER_REVERSE, IDC_LATER_RANDOM, IDC_LATER_REVERSE);
        dialog.Set_Check(IDC_ANNOUNCE_PICKS, Get_League_Value(LV_ANNOUNCE_PICKS) != 0 ? 1 : 0);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == ID_HELP_BUTTON) {
            Show_Help(IDD_START_FANTASY_DRAFT);
            return true;
        }
        // Only OK goes further. Cancel returns false before anything is stored, so the
        // announcement value keeps its earlier state.
        if (idControl != ID_OK_BUTTON) return false;
        // Stored before the draft starts, since it is not among the arguments of
        // Start_Fantasy_Draft.
        Set_League_Value(LV_ANNOUNCE_PICKS, dialog.Get_Check(IDC_ANNOUNCE_PICKS));
        const int32_t first = Chosen_Order(dialog, FIRST_ORDERS);
        const int32_t later = Chosen_Order(dialog, LATER_ORDERS);
        // The controls are all read before the dialog is ended, and the draft starts only after
        // that, from the two copied values.
        dialog.End(ID_OK_BUTTON);
        Start_Fantasy_Draft(first, later);
        return true;
    }
};

// DIALOG_GROWS_TALLER goes with Draft_Handler::Resized, which fits the controls to the new height;
// the other two templates keep a fixed layout and their handlers have no Resized.
const DIALOG_TEMPLATE DRAFT_TEMPLATE = {IDD_DRAFT, "Draft", 354, 230, DRAFT_CONTROLS, DIALOG_GROWS_TALLER};
const DIALOG_TEMPLATE ORDER_TEMPLATE = {IDD_FANTASY_DRAFT_ORDER, "Fantasy Draft Order", 231, 231,
                                        ORDER_CONTROLS};
const DIALOG_TEMPLATE START_TEMPLATE = {IDD_START_FANTASY_DRAFT, "Start Fantasy Draft", 290, 129,
                                        START_CONTROLS};

} // namespace

// The dialog number stands both here and in the template, and the two must agree.
const DIALOG_ENTRY DRAFT_DIALOG = {IDD_DRAFT, &DRAFT_TEMPLATE, Make_Handler<Draft_Handler>};
const DIALOG_ENTRY FANTASY_DRAFT_ORDER_DIALOG = {IDD_FANTASY_DRAFT_ORDER, &ORDER_TEMPLATE,
                                                 Make_Handler<Fantasy_Draft_Order_Handler>};
const DIALOG_ENTRY START_FANTASY_DRAFT_DIALOG = {IDD_START_FANTASY_DRAFT, &START_TEMPLATE,
                                                 Make_Handler<Start_Fantasy_Draft_Handler>};
