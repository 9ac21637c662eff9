/*
 * Runs two list dialogs, one to choose another team to view and one to show the players in the
 * hall of fame. Each has a control table, a template, a handler class and a public entry that ties
 * them together by dialog number. The handlers store nothing themselves: the list control holds
 * the selection, and the hall's rows also carry the player's slot, which leads back from a row to
 * the record. Init fills the list, Command reacts to it, and the hall refills its list after every
 * scouting report.
 */
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "news/scouting_report.h"
#include "resources/dialog_numbers.h"
#include "shell/small_dialogs.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"
#include "ui/navigation.h"
#include "ui/tall_windows.h"

#include <cstdio>

namespace {

// The team list is owner-drawn, so its rows appear through Other_Team_Handler::Draw_Item and not
// as plain text.
constexpr CONTROL_TEMPLATE OTHER_TEAM_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1131, 7, 7, 150, 10, "Choose Team:"},
    {CTL_LIST_BOX, IDC_TEAM_LIST, 7, 19, 150, 150, "", STYLE_OWNER_DRAW},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 165, 19, 50, 14, "&OK", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 165, 37, 50, 14, "&Cancel"},
};

class Other_Team_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override { Fill_Team_List(dialog); }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override { Draw_Team_List_Item(dialog, item); }

    // A click on OK and a double click on a team do the same thing. Everything else, Cancel
    // included, is returned as not handled.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        const bool bChoose = (idControl == ID_OK_BUTTON && nCode == NOTIFY_CLICKED) ||
                             (idControl == IDC_TEAM_LIST && nCode == NOTIFY_DOUBLE_CLICKED);
        if (!bChoose) return false;
        View_Chosen_Team(dialog);
        // The main window is redrawn as the dialog closes, the Calendar too.
        dialog.End(ID_OK_BUTTON);
        return true;
    }
};

// Tab stops of the position, year and votes columns, counted from the list's text. The headings in
// HALL_OF_FAME_CONTROLS stand at these values plus 9 (105, 137 and 169), so both must be moved
// together.
constexpr int16_t HALL_OF_FAME_TABS[] = {96, 128, 160};
constexpr int POSITION_WIDTH = 5;
// The hall keeps its induction data in the development fields.
constexpr int VS_INDUCTION_YEAR = VS_DEVELOPMENT_1;
// Meaningful only for records under HALL_OF_FAME; for other players the same field is development
// data.
constexpr int VS_INDUCTION_VOTES = VS_DEVELOPMENT_2;

constexpr CONTROL_TEMPLATE HALL_OF_FAME_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1211, 9, 7, 60, 10, "Player"},
    {CTL_STATIC_TEXT, 1212, 105, 7, 20, 10, "P"},
    {CTL_STATIC_TEXT, 1213, 137, 7, 30, 10, "Inducted"},
    {CTL_STATIC_TEXT, 1214, 169, 7, 30, 10, "Voting"},
    {CTL_LIST_BOX, IDC_HALL_OF_FAME_LIST, 7, 19, 210, 160, "", STYLE_NONE, HALL_OF_FAME_TABS},
    {CTL_PUSH_BUTTON, IDC_HALL_OF_FAME_SCOUTING, 7, 185, 60, 14, "&Scouting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 107, 185, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 167, 185, 50, 14, "&OK", STYLE_DEFAULT},
};

// One row of the hall: name, position, induction year and votes, each
// followed by a tab.
void Hall_Of_Fame_Row(int nPlayer, char* dst, std::size_t capacity) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Full_Name(HALL_OF_FAME, nPlayer, name);
    char position[16];
    Position_Abbreviation(Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_POSITION), position, sizeof position);
    Pad_Left(position, sizeof position, POSITION_WIDTH);
    // A quarterback inducted in 1998 with 87 votes ends in "1998", a tab, "87%" and a tab. The
    // text is cut off at capacity rather than overrunning dst.
    std::snprintf(dst, capacity, "%s\t%s\t%d\t%d%%\t", name, position,
                  Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_INDUCTION_YEAR),
                  Get_Vital_Stat(HALL_OF_FAME, nPlayer, VS_INDUCTION_VOTES));
}

// Shows the hall and opens scouting reports from it. The Scouting button starts disabled in the
// template and follows the list's selection from then on.
class Hall_Of_Fame_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        Fill(dialog);
        Open_At_Last_Height(dialog);
    }

    // The list grows with the dialog; the buttons stay below it.
    void Resized(Dialog& dialog, int32_t, int32_t height) override {
        Tall_Screen_Resized(dialog, height);
        dialog.Stretch_To_Bottom(IDC_HALL_OF_FAME_LIST);
        // The enumerator is converted to int32_t because a braced list in a range-based for needs
        // a single element type.
        for (int32_t id : {int32_t{IDC_HALL_OF_FAME_SCOUTING}, ID_HELP_BUTTON, ID_OK_BUTTON})
            dialog.Keep_At_Bottom(id);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Every notification from the list ends in Enable_Scouting, so the button follows each
        // change of selection. A double click opens the report first.
        if (idControl == IDC_HALL_OF_FAME_LIST) {
            if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog);
            Enable_Scouting(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == IDC_HALL_OF_FAME_SCOUTING) {
            Scouting(dialog);
            return true;
        }
        if (idControl == ID_HELP_BUTTON) {
            Show_Help(IDD_HALL_OF_FAME);
            return true;
        }
        return false;
    }

  private:
    // Players inducted in the current season wait for the next one. Each
    // row carries its slot, so a hall out of induction order still opens
    // the right report.
    static void Fill(Dialog& dialog) {
        // The selection is remembered as a row number, not as a slot, and must be read before the
        // list is cleared.
        const int selected = dialog.List_Get_Selection(IDC_HALL_OF_FAME_LIST);
        dialog.List_Clear(IDC_HALL_OF_FAME_LIST);
        const int32_t year = Get_Season_Year();
        // The hall is stored like a team, with its members in roster slots. Gaps are skipped, so
        // row numbers and slots can differ. In the 2005 season a player inducted in 2004 is listed
        // and one inducted in 2005 is not.
        for (int slot = 0; slot < PLAYERS_PER_TEAM; ++slot) {
            if (!Player_Exists(HALL_OF_FAME, slot) ||
                Get_Vital_Stat(HALL_OF_FAME, slot, VS_INDUCTION_YEAR) >= year)
                continue;
            char row[2 * TEXT_HELPER_SIZE];
            Hall_Of_Fame_Row(slot, row, sizeof row);
            dialog.List_Add(IDC_HALL_OF_FAME_LIST, row, slot);
        }
        // If the list has become too short for the old row, nothing is selected again.
        if (selected < dialog.List_Count(IDC_HALL_OF_FAME_LIST))
            dialog.List_Select(IDC_HALL_OF_FAME_LIST, selected);
        Enable_Scouting(dialog);
    }

    static void Enable_Scouting(Dialog& dialog) {
        dialog.Enable(IDC_HALL_OF_FAME_SCOUTING,
                      dialog.List_Get_Selection(IDC_HALL_OF_FAME_LIST) != LIST_NONE);
    }

    static void Scouting(Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_HALL_OF_FAME_LIST);
        // A row is needed to look up the slot, so without a selection no report is opened.
        if (row == LIST_NONE) return;
        Show_Scouting_Report(HALL_OF_FAME,
                             static_cast<int>(dialog.List_Get_Data(IDC_HALL_OF_FAME_LIST, row)));
        Fill(dialog);
    }
};

const DIALOG_TEMPLATE OTHER_TEAM_TEMPLATE = {IDD_OTHER_TEAM, "Other Team", 222, 176, OTHER_TEAM_CONTROLS};
// DIALOG_GROWS_TALLER goes with the handler's Resized, which stretches the list and keeps the
// buttons at the bottom.
const DIALOG_TEMPLATE HALL_OF_FAME_TEMPLATE = {IDD_HALL_OF_FAME,      "Hall Of Fame",     224, 206,
                                               HALL_OF_FAME_CONTROLS, DIALOG_GROWS_TALLER};

} // namespace

// small_dialogs.h declares these entries extern. Without that include the const definitions would
// be private to this source and other code could not link to them.
const DIALOG_ENTRY OTHER_TEAM_DIALOG = {IDD_OTHER_TEAM, &OTHER_TEAM_TEMPLATE,
                                        Make_Handler<Other_Team_Handler>};
const DIALOG_ENTRY HALL_OF_FAME_DIALOG = {IDD_HALL_OF_FAME, &HALL_OF_FAME_TEMPLATE,
                                          Make_Handler<Hall_Of_Fame_Handler>};
