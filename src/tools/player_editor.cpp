/*
 * Edits one player's names, body, contract, draft facts and a chosen line of statistics, and shows
 * his ratings as plain text. The control table is worked out at compile time from the layout
 * constants, and the handler fills it for the player named by the view settings. Show loads the
 * record into the controls and keeps a copy in m_Shown; Store reads the controls back and hands
 * both versions to the editing code. Store leaves m_Shown as it was, so it must be followed by
 * Show or by closing the dialog.
 */
#include "base/string_table.h"
#include "base/text_format.h"
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/player_editing.h"
#include "resources/dialog_numbers.h"
#include "tools/player_tools.h"
#include "ui/help_pages.h"

#include <array>
#include <string>

namespace {

// --- The layout: the player's facts in two columns of fields, his ratings,
// and below them the statistics line with its twenty counters.

constexpr const char* FIELD_LABELS[PLAYER_FIELDS] = {
    "First Name:",      "Last Name:",      "College:",     "Age:",           "Height:",
    "Weight:",          "Seasons Played:", "Salary:",      "Signing Bonus:", "Contract Years:",
    "Years Remaining:", "Draft Year:",     "Draft Round:", "Draft Pick:",    "Year:"};

struct FIELD_PLACE {
    int16_t x, y, cx; // of the edit; its label stands to its left
    int16_t labelWidth;
};
// Left column: names, college, body; right column: contract and draft.
constexpr FIELD_PLACE FIELD_PLACES[PLAYER_FIELDS] = {
    {64, 7, 74, 55},   {64, 22, 74, 55},  {64, 37, 74, 55},  {64, 67, 40, 55},   {64, 82, 40, 55},
    {64, 97, 40, 55},  {64, 112, 40, 55}, {209, 7, 60, 62},  {209, 22, 60, 62},  {209, 37, 30, 62},
    {209, 52, 30, 62}, {209, 82, 30, 62}, {209, 97, 30, 62}, {209, 112, 30, 62}, {132, 144, 26, 18},
};
constexpr int16_t ROW_HEIGHT = 12;
constexpr int COUNTER_COLUMNS = 4;
// Counters run down the columns, so twenty of them in four columns make five rows. A count that
// four does not divide would round down and spill the last counters into a fifth column.
constexpr int COUNTER_ROWS = SEASON_STATS / COUNTER_COLUMNS;
constexpr int RATING_LINES = 5;

constexpr CONTROL_TEMPLATE FIXED_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1520, 7, 54, 55, 10, "Position:"},
    {CTL_COMBO_BOX, IDC_PLAYER_POSITION, 64, 52, 74, 150, ""},
    {CTL_STATIC_TEXT, 1521, 145, 69, 62, 10, "Draft Team:"},
    {CTL_COMBO_BOX, IDC_PLAYER_DRAFT_TEAM, 209, 67, 60, 150, ""},
    {CTL_GROUP_BOX, 1522, 278, 4, 118, 122, "Ratings"},
    {CTL_GROUP_BOX, 1523, 7, 130, 389, 112, "Statistics"},
    {CTL_COMBO_BOX, IDC_PLAYER_STAT_LINE, 14, 142, 96, 150, ""},
    {CTL_STATIC_TEXT, 1524, 161, 146, 20, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_PLAYER_HISTORY_TEAM, 183, 142, 44, 150, ""},
    {CTL_PUSH_BUTTON, IDC_PLAYER_ADD, 236, 142, 48, 14, "&Add"},
    {CTL_PUSH_BUTTON, IDC_PLAYER_ERASE, 288, 142, 48, 14, "&Erase"},
    {CTL_PUSH_BUTTON, IDC_PLAYER_CLEAR, 340, 142, 48, 14, "&Clear"},
    {CTL_PUSH_BUTTON, IDC_PLAYER_COPY, 7, 248, 55, 14, "Co&py"},
    {CTL_PUSH_BUTTON, IDC_PLAYER_DELETE, 68, 248, 55, 14, "&Delete"},
    {CTL_PUSH_BUTTON, IDC_PLAYER_REFRESH, 187, 248, 75, 14, "&Refresh Display"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 276, 248, 55, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 341, 248, 55, 14, "&DONE", STYLE_DEFAULT},
};

// Must match the number of entries Edit_Player_Controls writes: 17 fixed + 2 x 15 for the fields +
// 2 x 20 for the counters + 5 rating lines = 92. Too small a count fails to compile, because the
// function runs at compile time; too large a count leaves blank controls at the end.
constexpr std::size_t CONTROL_COUNT =
    std::size(FIXED_CONTROLS) + 2 * PLAYER_FIELDS + 2 * SEASON_STATS + RATING_LINES;

constexpr std::array<CONTROL_TEMPLATE, CONTROL_COUNT> Edit_Player_Controls() {
    std::array<CONTROL_TEMPLATE, CONTROL_COUNT> controls{};
    std::size_t n = 0;
    for (const CONTROL_TEMPLATE& c : FIXED_CONTROLS) controls[n++] = c;
    for (int field = 0; field < PLAYER_FIELDS; ++field) {
        const FIELD_PLACE& place = FIELD_PLACES[field];
        // The test is a range, so a field inserted between salary and bonus would get the number
        // style too.
        const uint32_t style = field >= PF_SALARY && field <= PF_BONUS ? STYLE_NUMBER : STYLE_NONE;
        // A label ends 2 units short of its edit: 64 - 55 - 2 = 7 in the left column, 209 - 62 - 2
        // = 145 in the right.
        const auto labelX = static_cast<int16_t>(place.x - place.labelWidth - 2);
        controls[n++] = {
            CTL_STATIC_TEXT,    1530 + field, labelX, static_cast<int16_t>(place.y + 2), place.labelWidth, 10,
            FIELD_LABELS[field]};
        controls[n++] = {CTL_EDIT, Player_Field_Control(field), place.x, place.y, place.cx, ROW_HEIGHT, "",
                         style};
    }
    for (int stat = 0; stat < SEASON_STATS; ++stat) {
        // Stat 7 falls in column 7 / 5 = 1 and row 7 % 5 = 2, which puts it at x = 14 + 96 = 110
        // and y = 162 + 30 = 192, with its edit at x = 156.
        const auto x = static_cast<int16_t>(14 + 96 * (stat / COUNTER_ROWS));
        const auto y = static_cast<int16_t>(162 + 15 * (stat % COUNTER_ROWS));
        controls[n++] = {CTL_STATIC_TEXT,
                         IDC_PLAYER_COUNTER_LABEL_FIRST + stat,
                         x,
                         static_cast<int16_t>(y + 2),
                         44,
                         10,
                         ""};
        controls[n++] = {CTL_EDIT, Counter_Control(stat), static_cast<int16_t>(x + 46), y, 40, ROW_HEIGHT,
                         ""};
    }
    for (int i = 0; i < RATING_LINES; ++i)
        controls[n++] = {CTL_STATIC_TEXT,
                         IDC_PLAYER_RATING_FIRST + i,
                         286,
                         static_cast<int16_t>(20 + 16 * i),
                         104,
                         10,
                         ""};
    return controls;
}
constexpr auto EDIT_PLAYER_CONTROLS = Edit_Player_Controls();

class Edit_Player_Handler : public Dialog_Handler {
  public:
    // The position and team lists are filled once, here; the list of statistics lines depends on
    // the player and is rebuilt by Show. Show comes last because it selects rows that must exist
    // by then.
    void Init(Dialog& dialog, intptr_t) override {
        m_Team = Get_Setting(SETTING_VIEW_TEAM);
        m_Player = Get_Setting(SETTING_VIEW_SLOT);
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            char name[TEXT_HELPER_SIZE];
            Position_Name(p, name);
            dialog.List_Add(IDC_PLAYER_POSITION, name, p);
        }
        dialog.List_Add(IDC_PLAYER_DRAFT_TEAM, "<Unknown>", UNKNOWN_DRAFT_TEAM);
        for (int t = 0; t < Count_Teams(); ++t) {
            char abbreviation[TEXT_HELPER_SIZE];
            Team_Abbreviation(t, abbreviation);
            // The two team lists number the same team differently: team 3 is entered as 4 in the
            // draft list and as 3 in the history list.
            dialog.List_Add(IDC_PLAYER_DRAFT_TEAM, abbreviation, t + 1);
            dialog.List_Add(IDC_PLAYER_HISTORY_TEAM, abbreviation, t);
        }
        for (int field = 0; field < PLAYER_FIELDS; ++field)
            dialog.Set_Text_Limit(Player_Field_Control(field), Player_Field_Limit(field));
        Show(dialog);
    }

    // Actions that end in Show store first, because Show overwrites the controls and would lose
    // what was typed.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode == NOTIFY_SELECTION_CHANGED) return Selection_Changed(dialog, idControl);
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_PLAYER_ADD: {
            Store(dialog);
            // A negative result means no line was added. The setting then keeps the line Store
            // left in it, and that line is shown again.
            const int line = Add_History_Line(m_Team, m_Player);
            if (line >= 0) Set_Setting(SETTING_PLAYER_STAT_KIND, line);
            Show(dialog);
            return true;
        }
        case IDC_PLAYER_ERASE:
            Store(dialog);
            // m_Line is read after Store on purpose: a changed year can move the row, and Store
            // has updated m_Line to follow it.
            Erase_History_Line(m_Team, m_Player, m_Line);
            Show(dialog);
            return true;
        case IDC_PLAYER_CLEAR:
            Store(dialog);
            Clear_Player_Statistics(m_Team, m_Player, m_Line);
            Show(dialog);
            return true;
        case IDC_PLAYER_COPY: {
            // The copy opens in a new editor; this one closes without storing.
            const int copy = Copy_Edited_Player(m_Team, m_Player);
            // Without a copy the editor stays open with its text untouched. Otherwise the setting
            // must name the copy before the next editor's Init reads it.
            if (copy == NO_PLAYER) return true;
            Set_Setting(SETTING_VIEW_SLOT, copy);
            Open_Next_Dialog(IDD_EDIT_PLAYER);
            dialog.End(0);
            return true;
        }
        case IDC_PLAYER_DELETE:
            // Nothing is stored for a player about to go. If the deletion does not take place, the
            // dialog stays open with the typed text.
            if (Delete_Edited_Player(m_Team, m_Player)) dialog.End(0);
            return true;
        case IDC_PLAYER_REFRESH:
            Store(dialog);
            Show(dialog);
            return true;
        case ID_OK_BUTTON:
            Store(dialog);
            dialog.End(1);
            return true;
        case ID_CANCEL_BUTTON:
            // Drops only what was typed since the last store; the other buttons and the list
            // changes have already written to the record.
            dialog.End(0);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_EDIT_PLAYER);
            return true;
        default:
            return false;
        }
    }

  private:
    bool Selection_Changed(Dialog& dialog, int32_t idControl) {
        if (idControl == IDC_PLAYER_STAT_LINE) {
            // A changed year may move the rows: the chosen row is followed.
            const int chosen = dialog.List_Get_Selection(IDC_PLAYER_STAT_LINE);
            // Line numbers from SEASON_LINES up index the player's history, and they shift when
            // the history is reordered. The row behind the choice is therefore noted before Store:
            // a line chosen at SEASON_LINES + 2 may stand at SEASON_LINES + 1 afterwards, and the
            // row number finds it there.
            const int32_t row = chosen >= SEASON_LINES
                                    ? Get_History_Entry(m_Team, m_Player, chosen - SEASON_LINES)
                                    : NO_HISTORY_ROW;
            Store(dialog);
            const int line = row == NO_HISTORY_ROW ? chosen : Line_Of_History_Row(m_Team, m_Player, row);
            // Store has just written the old line into this setting, so the chosen one has to be
            // set after it.
            if (line >= 0) Set_Setting(SETTING_PLAYER_STAT_KIND, line);
            Show(dialog);
            return true;
        }
        if (idControl == IDC_PLAYER_POSITION) {
            const int position = dialog.List_Get_Selection(IDC_PLAYER_POSITION);
            // The edits are stored while m_Player still names the old slot, since the position
            // change receives a pointer to m_Player and may alter it. If the change fails, Show
            // sets the list back to the recorded position.
            Store(dialog);
            if (position >= 0 && Change_Player_Position(m_Team, &m_Player, position))
                Set_Setting(SETTING_VIEW_SLOT, m_Player);
            Show(dialog);
            return true;
        }
        // The draft-team and history-team lists are read when storing.
        return idControl == IDC_PLAYER_DRAFT_TEAM || idControl == IDC_PLAYER_HISTORY_TEAM;
    }

    void Show(Dialog& dialog) {
        // The line is settled first, because the entry, the list selection and the enabled
        // controls below all depend on it.
        m_Line = Shown_Statistics_Line(m_Team, m_Player);
        dialog.List_Clear(IDC_PLAYER_STAT_LINE);
        for (int line = 0; line < Count_Statistics_Lines(m_Team, m_Player); ++line) {
            char label[TEXT_HELPER_SIZE];
            Statistics_Line_Label(m_Team, m_Player, line, label, sizeof label);
            dialog.List_Add(IDC_PLAYER_STAT_LINE, label, line);
        }
        dialog.List_Select(IDC_PLAYER_STAT_LINE, m_Line);
        // The baseline for the next Store. It must come from the same line the controls are filled
        // from, or untouched fields would look edited.
        m_Shown = Read_Player_Entry(m_Team, m_Player, m_Line);
        for (int field = 0; field < PLAYER_FIELDS; ++field)
            dialog.Set_Text(Player_Field_Control(field), m_Shown.fields[field]);
        dialog.List_Select(IDC_PLAYER_POSITION, Get_Vital_Stat(m_Team, m_Player, VS_POSITION));
        dialog.List_Select(IDC_PLAYER_DRAFT_TEAM, m_Shown.draftTeam);
        const bool bHistory = m_Line >= SEASON_LINES;
        dialog.List_Select(IDC_PLAYER_HISTORY_TEAM, m_Shown.historyTeam);
        dialog.Enable(Player_Field_Control(PF_HISTORY_YEAR), bHistory);
        dialog.Enable(IDC_PLAYER_HISTORY_TEAM, bHistory);
        dialog.Enable(IDC_PLAYER_ERASE, bHistory);
        for (int stat = 0; stat < SEASON_STATS; ++stat) {
            // The label depends on the player as well as on the counter, so it is set with each
            // display and left blank in the template.
            dialog.Set_Text(IDC_PLAYER_COUNTER_LABEL_FIRST + stat, Counter_Label(m_Team, m_Player, stat));
            dialog.Set_Text(Counter_Control(stat), m_Shown.counters[stat]);
        }
        for (int i = 0; i < RATING_LINES; ++i) {
            char text[TEXT_HELPER_SIZE];
            Rating_Line_Text(m_Team, m_Player, i, text, sizeof text);
            dialog.Set_Text(IDC_PLAYER_RATING_FIRST + i, text);
        }
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(m_Team, m_Player, name);
        dialog.Set_Caption(std::string("Edit Player (") + name + ")");
    }

    // Gathers the controls in the same form as m_Shown so the two can be compared. The position is
    // left out because Selection_Changed applies it at once. On a season line the history team is
    // -1, whatever the disabled list holds.
    PLAYER_ENTRY Typed(const Dialog& dialog) const {
        PLAYER_ENTRY typed;
        for (int field = 0; field < PLAYER_FIELDS; ++field)
            typed.fields[field] = dialog.Get_Text(Player_Field_Control(field));
        typed.draftTeam = dialog.List_Get_Selection(IDC_PLAYER_DRAFT_TEAM);
        typed.historyTeam = m_Line >= SEASON_LINES ? dialog.List_Get_Selection(IDC_PLAYER_HISTORY_TEAM) : -1;
        for (int stat = 0; stat < SEASON_STATS; ++stat)
            typed.counters[stat] = dialog.Get_Text(Counter_Control(stat));
        return typed;
    }

    // The line returned may differ from the one passed in. Both m_Line and the setting take it, so
    // that the steps after a store stay on the same entry.
    void Store(const Dialog& dialog) {
        m_Line = Store_Player_Entry(m_Team, m_Player, m_Line, m_Shown, Typed(dialog));
        Set_Setting(SETTING_PLAYER_STAT_KIND, m_Line);
    }

    int m_Team = 0;
    int m_Player = 0;
    int m_Line = 0;       // the statistics line shown
    PLAYER_ENTRY m_Shown; // what the fields showed, so that only changes are stored
};

const DIALOG_TEMPLATE EDIT_PLAYER_TEMPLATE = {IDD_EDIT_PLAYER, "Edit Player", 403, 268, EDIT_PLAYER_CONTROLS};

} // namespace

// A const object at namespace scope is local to its source file by default; the extern declaration
// in player_tools.h is what lets other files link to this one, so that include must stay.
const DIALOG_ENTRY EDIT_PLAYER_DIALOG = {IDD_EDIT_PLAYER, &EDIT_PLAYER_TEMPLATE,
                                         Make_Handler<Edit_Player_Handler>};
