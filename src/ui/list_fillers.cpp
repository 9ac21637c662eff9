/*
 * Fills, draws and reads back the lists that several screens share. Rows carry their number as
 * data: Fill_Team_List stores the team there, and View_Chosen_Team takes it from the selected row
 * and passes it to View_Team. The shown team, the active human team and the statistics period live
 * in the settings, so each filling takes its selection from there.
 */
#include "ui/list_fillers.h"

#include "base/string_table.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "managers/viewed_team.h"
#include "platform/fonts.h"
#include "resources/dialog_numbers.h"
#include "ui/pictures.h"

#include <string>

namespace {

// Indexes 1 and 2 both read "D-", so a letter cannot be turned back into one index. Single letters
// are padded to two characters.
constexpr const char* GRADES[] = {"F ", "D-", "D-", "D ", "D+", "C-", "C ",
                                  "C+", "B-", "B ", "B+", "A-", "A ", "A+"};
// One fewer than the table holds: the combo box ends at index 12, "A ", and does not offer "A+".
constexpr int32_t COMBO_GRADES = 13;
constexpr int PERIODS = 3;
constexpr int COMMISSIONER_PERIODS = 4;
constexpr Colour SELECTION_FILL{0, 0, 128};

} // namespace

const char* Grade_Letter(int32_t i) {
    constexpr int32_t LAST = static_cast<int32_t>(std::size(GRADES)) - 1;
    // Index -3 gives "F " and index 20 gives entry 13, "A+".
    return GRADES[i < 0 ? 0 : i > LAST ? LAST : i];
}

void Fill_Team_List(Dialog& dialog) {
    dialog.List_Clear(IDC_TEAM_LIST);
    const int teams = Count_Teams();
    for (int t = 0; t < teams; ++t) {
        char label[TEXT_HELPER_SIZE];
        Get_Team_Label(t, label);
        dialog.List_Add(IDC_TEAM_LIST, label, t);
    }
    const int32_t shown = Get_Setting(SETTING_SHOWN_TEAM);
    for (int row = 0; row < dialog.List_Count(IDC_TEAM_LIST); ++row) {
        // The row is found by its data, so the selection does not rely on row numbers matching
        // team numbers.
        if (dialog.List_Get_Data(IDC_TEAM_LIST, row) == shown) dialog.List_Select(IDC_TEAM_LIST, row);
    }
    dialog.Enable(IDC_TEAM_LIST, teams > 0);
}

void Draw_Team_List_Item(const Dialog& dialog, const ITEM_DRAW& item) {
    if (item.nRow == LIST_NONE) return;
    item.dc.Fill_Rect(item.rect, item.bSelected ? SELECTION_FILL : WHITE);
    item.dc.Set_Text_Colour(item.bSelected ? WHITE : BLACK);
    // The dialog's own font fits the row; the program fonts grow with the
    // main window.
    item.dc.Select_Font(DIALOG_FONT);
    item.dc.Draw_Text(" " + dialog.List_Get_Text(item.idControl, item.nRow), item.rect,
                      TEXT_LEFT | TEXT_VCENTRE | TEXT_SINGLE_LINE);
    const auto nTeam = static_cast<int>(item.data);
    if (nTeam != Get_Setting(SETTING_ACTIVE_HUMAN_TEAM)) return;
    // The helmet is drawn after the text and covers its end if they meet. In a row 200 wide and 20
    // high it takes the pixels from 180 to 200.
    const int32_t side = item.rect.Height();
    Draw_Picture_At(item.dc, Helmet_File(nTeam, 0), item.rect.right - side, item.rect.top, side, side);
}

void View_Chosen_Team(const Dialog& dialog) {
    const int row = dialog.List_Get_Selection(IDC_TEAM_LIST);
    if (row != LIST_NONE) View_Team(static_cast<int>(dialog.List_Get_Data(IDC_TEAM_LIST, row)));
}

void Set_Viewed_Team_Caption(Dialog& dialog, const char* title) {
    char label[TEXT_HELPER_SIZE];
    Get_Team_Label(Viewed_Team(), label);
    dialog.Set_Caption(std::string(title) + " (" + label + ")");
}

void Fill_Period_Combo(Dialog& dialog) {
    const int periods = Get_Setting(SETTING_COMMISSIONER) != 0 ? COMMISSIONER_PERIODS : PERIODS;
    dialog.List_Clear(IDC_PERIOD_COMBO);
    for (int p = 0; p < periods; ++p) dialog.List_Add(IDC_PERIOD_COMBO, Get_String(STR_PERIOD_NAMES + p), p);
    int32_t period = Get_Setting(SETTING_STAT_PERIOD);
    // A period of 3 chosen in commissioner mode lies outside 0..2 once that mode is off; it
    // becomes 0 in the setting as well as in the combo box.
    if (period < 0 || period >= periods) period = Set_Setting(SETTING_STAT_PERIOD, 0);
    dialog.List_Select(IDC_PERIOD_COMBO, period);
}

void Fill_Grade_Combo(Dialog& dialog, int32_t idCombo) {
    dialog.List_Clear(idCombo);
    for (int32_t i = 0; i < COMBO_GRADES; ++i) dialog.List_Add(idCombo, Grade_Letter(i), i);
}

void Strip_List_Extensions(Dialog& dialog, int32_t idList) {
    const int selection = dialog.List_Get_Selection(idList);
    for (int row = 0; row < dialog.List_Count(idList); ++row) {
        const std::string text = dialog.List_Get_Text(idList, row);
        // Only the last dot counts: "a.b.lg" becomes "a.b".
        const std::size_t dot = text.rfind('.');
        if (dot != std::string::npos) dialog.List_Set_Text(idList, row, text.substr(0, dot));
    }
    dialog.List_Select(idList, selection);
}

void Select_Row_By_Text(Dialog& dialog, int32_t idList, const std::string& text) {
    const int count = dialog.List_Count(idList);
    // The fallback is set first, so a search without a match leaves row 0. The comparison is
    // exact, and among equal texts the first row wins.
    int row = count > 0 ? 0 : LIST_NONE;
    for (int r = 0; r < count; ++r) {
        if (dialog.List_Get_Text(idList, r) == text) {
            row = r;
            break;
        }
    }
    dialog.List_Select(idList, row);
}
