/*
 * Lets the user change teams, divisions, leagues and a few league-wide figures in one dialog. The
 * controls act as a buffer for one team at a time: typed values reach the database through the
 * store methods, which run before anything that switches, sorts, adds or erases teams, and the
 * show methods then read the database back. The index of the shown team is the only state held
 * here and follows the viewed team. City and division are written as soon as they are picked.
 * League_Editing_Allowed decides whether the restricted fields can be changed and stored.
 */
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/game_state.h"
#include "game/league_editing.h"
#include "managers/viewed_team.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "tools/tools_screens.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"

#include <algorithm>
#include <cstdio>

namespace {

// The limits are one below the buffer sizes to leave room for the closing zero: a 20-character
// buffer takes 19 typed characters. Universe() is not called for the two below, since sizeof does
// not evaluate its operand, and so they can be compile-time constants.
constexpr int32_t TEAM_STRING_LIMIT = static_cast<int32_t>(TEAM_STRING_SIZE - 1);
constexpr int32_t LEAGUE_NAME_LIMIT = static_cast<int32_t>(sizeof Universe().leagueNames[0] - 1);
constexpr int32_t DIVISION_NAME_LIMIT = static_cast<int32_t>(sizeof Universe().divisionNames[0] - 1);
// Rows 0 to 16 of the date list, labelled Week 1 to Week 17.
constexpr int DATE_ENTRIES = 17;

// League names, division names and team counts are reached as first id plus index, so those ids
// must stay consecutive and match NUM_LEAGUES and NUM_DIVISIONS. Divisions 0 to 3 fill the left
// column and 4 to 7 the right one, 27 apart: division 5 is the second on the right, at x 306 and y
// 42 + 27 = 69.
constexpr CONTROL_TEMPLATE LEAGUE_EDITOR_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1250, 7, 9, 30, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 40, 7, 155, 150, "", STYLE_OWNER_DRAW},
    {CTL_GROUP_BOX, 1251, 7, 24, 188, 172, "Team"},
    {CTL_STATIC_TEXT, 1252, 14, 38, 72, 10, "Home:"},
    {CTL_EDIT, IDC_EDITOR_HOME, 88, 36, 100, 13, ""},
    {CTL_STATIC_TEXT, 1253, 14, 54, 72, 10, "Nickname:"},
    {CTL_EDIT, IDC_EDITOR_NICKNAME, 88, 52, 100, 13, ""},
    {CTL_STATIC_TEXT, 1254, 14, 70, 72, 10, "3-Letter Abbreviation:"},
    {CTL_EDIT, IDC_EDITOR_ABBREVIATION, 88, 68, 36, 13, ""},
    {CTL_STATIC_TEXT, 1255, 14, 86, 72, 10, "Home City:"},
    {CTL_COMBO_BOX, IDC_EDITOR_CITY, 88, 84, 100, 120, ""},
    {CTL_STATIC_TEXT, 1256, 14, 102, 72, 10, "Division:"},
    {CTL_COMBO_BOX, IDC_EDITOR_DIVISION, 88, 100, 100, 120, ""},
    {CTL_STATIC_TEXT, 1257, 14, 118, 72, 10, "Fan Loyalty:"},
    {CTL_COMBO_BOX, IDC_EDITOR_LOYALTY, 88, 116, 36, 120, ""},
    {CTL_STATIC_TEXT, 1258, 14, 134, 72, 10, "Cash:"},
    {CTL_EDIT, IDC_EDITOR_CASH, 88, 132, 100, 13, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1259, 14, 150, 72, 10, "Wins:"},
    {CTL_EDIT, IDC_EDITOR_WINS, 88, 148, 28, 13, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1260, 126, 150, 30, 10, "Losses:"},
    {CTL_EDIT, IDC_EDITOR_LOSSES, 160, 148, 28, 13, "", STYLE_RIGHT},
    {CTL_RADIO, IDC_EDITOR_HUMAN, 14, 166, 48, 10, "Human", STYLE_GROUP},
    {CTL_RADIO, IDC_EDITOR_COMPUTER, 14, 181, 60, 10, "Computer"},
    {CTL_EDIT, IDC_EDITOR_MANAGER, 64, 164, 124, 13, ""},
    {CTL_PUSH_BUTTON, IDC_EDITOR_ADD_TEAM, 7, 202, 92, 14, "&Add Team"},
    {CTL_PUSH_BUTTON, IDC_EDITOR_ERASE_TEAM, 103, 202, 92, 14, "&Erase Team"},
    {CTL_PUSH_BUTTON, IDC_EDITOR_ALL_HUMAN, 7, 220, 92, 14, "A&ll Human"},
    {CTL_PUSH_BUTTON, IDC_EDITOR_ALL_CPU, 103, 220, 92, 14, "All &CPU"},

    {CTL_GROUP_BOX, 1261, 203, 7, 190, 148, "Leagues and Divisions"},
    {CTL_EDIT, IDC_EDITOR_LEAGUE_NAME_FIRST, 210, 20, 86, 13, ""},
    {CTL_EDIT, IDC_EDITOR_LEAGUE_NAME_FIRST + 1, 300, 20, 86, 13, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST, 216, 42, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST, 218, 56, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 1, 216, 69, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 1, 218, 83, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 2, 216, 96, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 2, 218, 110, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 3, 216, 123, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 3, 218, 137, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 4, 306, 42, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 4, 308, 56, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 5, 306, 69, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 5, 308, 83, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 6, 306, 96, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 6, 308, 110, 78, 9, ""},
    {CTL_EDIT, IDC_EDITOR_DIVISION_NAME_FIRST + 7, 306, 123, 80, 13, ""},
    {CTL_STATIC_TEXT, IDC_EDITOR_TEAM_COUNT_FIRST + 7, 308, 137, 78, 9, ""},

    {CTL_GROUP_BOX, 1262, 203, 160, 190, 74, "League"},
    {CTL_STATIC_TEXT, 1263, 210, 174, 80, 10, "Games Per Season:"},
    {CTL_EDIT, IDC_EDITOR_GAMES, 300, 172, 30, 13, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1264, 210, 190, 80, 10, "Salary Cap:"},
    {CTL_EDIT, IDC_EDITOR_SALARY_CAP, 300, 188, 86, 13, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1265, 210, 206, 80, 10, "Start Year:"},
    {CTL_EDIT, IDC_EDITOR_START_YEAR, 300, 204, 30, 13, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1266, 210, 220, 80, 10, "Current Date:"},
    {CTL_COMBO_BOX, IDC_EDITOR_CURRENT_DATE, 300, 218, 50, 120, ""},

    {CTL_PUSH_BUTTON, IDC_EDITOR_REFRESH, 203, 242, 60, 14, "&Refresh"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 268, 242, 60, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 333, 242, 60, 14, "&Done", STYLE_DEFAULT},
};

// The controls only league editing may change: the team's figures (with a
// team shown) and the league's. The team's and the league's names stay
// editable.
constexpr int32_t RESTRICTED_TEAM_CONTROLS[] = {IDC_EDITOR_DIVISION, IDC_EDITOR_LOYALTY,   IDC_EDITOR_CASH,
                                                IDC_EDITOR_WINS,     IDC_EDITOR_LOSSES,    IDC_EDITOR_HUMAN,
                                                IDC_EDITOR_COMPUTER, IDC_EDITOR_ERASE_TEAM};
// These do not depend on a shown team. Add Team in particular has to work in a league without
// teams, or such a league could never get its first one here.
constexpr int32_t RESTRICTED_LEAGUE_CONTROLS[] = {IDC_EDITOR_ADD_TEAM,   IDC_EDITOR_ALL_HUMAN,
                                                  IDC_EDITOR_ALL_CPU,    IDC_EDITOR_GAMES,
                                                  IDC_EDITOR_SALARY_CAP, IDC_EDITOR_START_YEAR};
// Open to change whenever a team is shown, whatever League_Editing_Allowed says.
constexpr int32_t TEAM_NAME_CONTROLS[] = {IDC_EDITOR_HOME, IDC_EDITOR_NICKNAME, IDC_EDITOR_ABBREVIATION};

// Returns a std::string, so the text outlives the local buffer it was read into.
std::string Team_String(int nTeam, int index) {
    char text[TEAM_STRING_SIZE];
    Get_Team_String(text, nTeam, index);
    return text;
}

// Finds a row by the data attached to it rather than by its position, so it works in whatever
// order the list keeps its rows. The first match wins.
void Select_Row_Of(Dialog& dialog, int32_t idList, int64_t data) {
    for (int row = 0; row < dialog.List_Count(idList); ++row) {
        if (dialog.List_Get_Data(idList, row) == data) {
            dialog.List_Select(idList, row);
            return;
        }
    }
    // No row carries this data. Clearing the selection keeps the list from showing the previous
    // team's value as if it were this one's.
    dialog.List_Select(idList, LIST_NONE);
}

// Asks for commissioner mode when the league may be edited but it is off.
void Offer_Editing() {
    // Checked before the mode, because turning commissioner mode on would not help while a season
    // is running.
    if (Season_In_Progress()) {
        Show_Message(
            "League Editing Disabled",
            "You cannot edit the league while a season is progress. Please wait until the beginning or "
            "end of the season to edit teams or divisions.");
        return;
    }
    if (Get_Setting(SETTING_COMMISSIONER) != 0) return;
    if (Ask_Question(
            "Team Editing Disabled", MB_YES_NO,
            "Certain aspects of the League Editor are disabled unless you are in Commmissioner Mode. "
            "Would you like to turn on Commissioner Mode now?") == ID_YES)
        Set_Commissioner_Mode(1);
}

class League_Editor_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // Teams come and go here: count them every time.
        Set_Team_Count_Cache(false);
        // Comes before the fields are shown: the answer can change the commissioner setting, which
        // Enable_Controls reads at the end of Init.
        Offer_Editing();
        for (int32_t id : TEAM_NAME_CONTROLS) dialog.Set_Text_Limit(id, TEAM_STRING_LIMIT);
        dialog.Set_Text_Limit(IDC_EDITOR_MANAGER, TEAM_STRING_LIMIT);
        for (int n = 0; n < NUM_LEAGUES; ++n)
            dialog.Set_Text_Limit(IDC_EDITOR_LEAGUE_NAME_FIRST + n, LEAGUE_NAME_LIMIT);
        for (int d = 0; d < NUM_DIVISIONS; ++d)
            dialog.Set_Text_Limit(IDC_EDITOR_DIVISION_NAME_FIRST + d, DIVISION_NAME_LIMIT);
        for (int city = 0; city < Count_Cities(); ++city) {
            char name[CITY_NAME_SIZE];
            Get_City_Name(city, name);
            dialog.List_Add(IDC_EDITOR_CITY, name, city);
        }
        Fill_Grade_Combo(dialog, IDC_EDITOR_LOYALTY);
        // The label counts from 1, the attached data from 0: the row labelled Week 1 carries 0.
        for (int week = 1; week <= DATE_ENTRIES; ++week) {
            char label[TEXT_HELPER_SIZE];
            std::snprintf(label, sizeof label, "Week %d", week);
            dialog.List_Add(IDC_EDITOR_CURRENT_DATE, label, week - 1);
        }
        Show_Current_Date(dialog);
        // Sets m_nTeam, which Fill_Divisions and Show_Team_Fields below depend on. Called later,
        // it would leave them working with NO_TEAM.
        Fill_Teams(dialog);
        Show_League_Fields(dialog);
        Fill_Divisions(dialog);
        Show_Team_Fields(dialog);
    }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TEAM_LIST) Draw_Team_List_Item(dialog, item);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Handled ahead of the click test below, which would turn selection changes away.
        if (nCode == NOTIFY_SELECTION_CHANGED) return Selection_Changed(dialog, idControl);
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        // The radio buttons change only the screen here, where the manager field follows the Human
        // button. Store_Team_Fields writes the choice to the team later.
        case IDC_EDITOR_HUMAN:
            Enable_Controls(dialog);
            return true;
        case IDC_EDITOR_COMPUTER:
            // Only a warning: the choice stands, and the team becomes computer-run when its fields
            // are stored.
            if (Is_Only_Human_Team(m_nTeam)) Warn_Last_Human_Team();
            Enable_Controls(dialog);
            return true;
        case IDC_EDITOR_ALL_HUMAN:
        case IDC_EDITOR_ALL_CPU:
            Set_All_Control(dialog, idControl == IDC_EDITOR_ALL_HUMAN);
            return true;
        case IDC_EDITOR_ADD_TEAM:
            Add_New_Team(dialog);
            return true;
        case IDC_EDITOR_ERASE_TEAM:
            Erase_Shown_Team(dialog);
            return true;
        case IDC_EDITOR_REFRESH:
            // The order matters. Sort_Teams shows the team again from the database, so typed text
            // must be stored first or it would be lost. Fill_Divisions comes last because the
            // division list takes its names from what Store_League_Fields has just written.
            Store_Team_Fields(dialog);
            Sort_Teams(dialog);
            Store_League_Fields(dialog);
            Fill_Divisions(dialog);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_LEAGUE_EDITOR);
            return true;
        case ID_OK_BUTTON:
        // Cancel does the same as Done: the fields are stored and the team count is checked, so
        // this dialog offers no way to throw edits away.
        case ID_CANCEL_BUTTON:
            Done(dialog);
            return true;
        default:
            return false;
        }
    }

  private:
    // The team whose fields are shown (the viewed team), NO_TEAM in a league
    // without teams.
    int m_nTeam = NO_TEAM;

    bool Selection_Changed(Dialog& dialog, int32_t idControl) {
        const int row = dialog.List_Get_Selection(idControl);
        if (row == LIST_NONE) return false;
        // Taken before the cases below run, since storing the team fields rewrites a row of the
        // team list.
        const auto data = static_cast<int>(dialog.List_Get_Data(idControl, row));
        switch (idControl) {
        case IDC_TEAM_LIST:
            // Stored while m_nTeam is still the old team; after the switch the typed values would
            // land on the newly picked one. View_Team keeps the viewed team in step, because
            // Fill_Teams later takes m_nTeam from there.
            Store_Team_Fields(dialog);
            m_nTeam = data;
            View_Team(data);
            Show_Team_Fields(dialog);
            return true;
        case IDC_EDITOR_CITY:
            // Written at once, since Store_Team_Fields does not cover the city.
            if (m_nTeam != NO_TEAM) Set_Team_Stat(m_nTeam, TEAM_CITY, data);
            return true;
        case IDC_EDITOR_DIVISION:
            Change_Division(dialog, data);
            return true;
        case IDC_EDITOR_CURRENT_DATE:
            // The list shows the week; the calendar is not changed here.
            Show_Current_Date(dialog);
            return true;
        default:
            return false;
        }
    }

    // The viewed team, selected; none in a league without teams.
    void Fill_Teams(Dialog& dialog) {
        // Viewed_Team is asked only when there is a team to view. The fields on screen still
        // belong to the former team after this, so callers go on to Show_Team_Fields, and nothing
        // may store the team fields in between.
        m_nTeam = Count_Teams() > 0 ? Viewed_Team() : NO_TEAM;
        Fill_Team_List(dialog);
    }

    void Show_Current_Date(Dialog& dialog) const {
        // Weeks beyond the list stay on its last row: week value 20 gives min(20, 16) = 16, shown
        // as Week 17. Week value 3 selects row 3, Week 4.
        dialog.List_Select(IDC_EDITOR_CURRENT_DATE, std::min(Get_Week(), DATE_ENTRIES - 1));
    }

    void Fill_Divisions(Dialog& dialog) const {
        // Emptying the list drops its selection along with the old names, so the team's division
        // is selected again below.
        dialog.List_Clear(IDC_EDITOR_DIVISION);
        for (int d = 0; d < NUM_DIVISIONS; ++d) {
            char name[sizeof Universe().divisionNames[0]];
            Get_Division_Name(d, name);
            dialog.List_Add(IDC_EDITOR_DIVISION, name, d);
        }
        if (m_nTeam != NO_TEAM)
            Select_Row_Of(dialog, IDC_EDITOR_DIVISION, Get_Team_Stat(m_nTeam, TEAM_DIVISION));
        Show_Team_Counts(dialog);
    }

    // Counts from the database, so a division change must already be written when this is called.
    static void Show_Team_Counts(Dialog& dialog) {
        for (int d = 0; d < NUM_DIVISIONS; ++d) {
            char text[TEXT_HELPER_SIZE];
            std::snprintf(text, sizeof text, "(%d teams)", Count_Teams_In_Division(d));
            dialog.Set_Text(IDC_EDITOR_TEAM_COUNT_FIRST + d, text);
        }
    }

    void Show_Team_Fields(Dialog& dialog) const {
        // Without a team the fields are emptied and disabled, so nothing of an erased team stays
        // readable or editable.
        if (m_nTeam == NO_TEAM) {
            for (int32_t id : TEAM_NAME_CONTROLS) dialog.Set_Text(id, "");
            for (int32_t id : {IDC_EDITOR_CASH, IDC_EDITOR_WINS, IDC_EDITOR_LOSSES, IDC_EDITOR_MANAGER})
                dialog.Set_Text(id, "");
            for (int32_t id : {IDC_EDITOR_CITY, IDC_EDITOR_DIVISION, IDC_EDITOR_LOYALTY})
                dialog.List_Select(id, LIST_NONE);
            Enable_Controls(dialog);
            return;
        }
        dialog.Set_Text(IDC_EDITOR_HOME, Team_String(m_nTeam, TS_CITY));
        dialog.Set_Text(IDC_EDITOR_NICKNAME, Team_String(m_nTeam, TS_NICKNAME));
        dialog.Set_Text(IDC_EDITOR_ABBREVIATION, Team_String(m_nTeam, TS_ABBREVIATION));
        Select_Row_Of(dialog, IDC_EDITOR_CITY, Get_Team_Stat(m_nTeam, TEAM_CITY));
        Select_Row_Of(dialog, IDC_EDITOR_DIVISION, Get_Team_Stat(m_nTeam, TEAM_DIVISION));
        // Here the grade is used directly as the row number, and Store_Team_Fields reads it back
        // the same way. The rows from Fill_Grade_Combo must therefore stay in grade order.
        dialog.List_Select(IDC_EDITOR_LOYALTY, Loyalty_Grade(Get_Team_Financial_Stat(m_nTeam, FS_LOYALTY)));
        dialog.Set_Int(IDC_EDITOR_CASH, Get_Team_Financial_Stat(m_nTeam, FS_CASH));
        dialog.Set_Int(IDC_EDITOR_WINS, Get_Team_Record_Stat(m_nTeam, SR_WINS));
        dialog.Set_Int(IDC_EDITOR_LOSSES, Get_Team_Record_Stat(m_nTeam, SR_LOSSES));
        dialog.Check_Radio(IDC_EDITOR_HUMAN, IDC_EDITOR_COMPUTER,
                           Is_Human_Team(m_nTeam) ? IDC_EDITOR_HUMAN : IDC_EDITOR_COMPUTER);
        dialog.Set_Text(IDC_EDITOR_MANAGER, Team_String(m_nTeam, TS_MANAGER));
        // Last, because the manager field is enabled according to the Human radio button set just
        // above.
        Enable_Controls(dialog);
    }

    // Brings the controls in line with three things: whether a team is shown, whether league
    // editing is allowed, and which radio button is checked. It has to run again whenever one of
    // them changes.
    void Enable_Controls(Dialog& dialog) const {
        const bool bTeam = m_nTeam != NO_TEAM;
        const bool bAllowed = League_Editing_Allowed();
        for (int32_t id : TEAM_NAME_CONTROLS) dialog.Enable(id, bTeam);
        for (int32_t id : RESTRICTED_TEAM_CONTROLS) dialog.Enable(id, bAllowed && bTeam);
        for (int32_t id : RESTRICTED_LEAGUE_CONTROLS) dialog.Enable(id, bAllowed);
        // The city list also needs at least one city to choose from.
        dialog.Enable(IDC_EDITOR_CITY, bAllowed && bTeam && Count_Cities() > 0);
        dialog.Enable(IDC_EDITOR_MANAGER, bAllowed && bTeam && dialog.Get_Check(IDC_EDITOR_HUMAN) != 0);
        // Follows the commissioner setting alone, so it can be enabled while the other restricted
        // controls are not.
        dialog.Enable(IDC_EDITOR_CURRENT_DATE, Get_Setting(SETTING_COMMISSIONER) != 0);
    }

    // The fields of the shown team as typed. What only league editing may
    // change is stored only while it is allowed, and a record left as shown
    // is not written again (during a college draft it shows last season's).
    void Store_Team_Fields(Dialog& dialog) const {
        if (m_nTeam == NO_TEAM) return;
        Set_Team_String(dialog.Get_Text(IDC_EDITOR_HOME).c_str(), m_nTeam, TS_CITY);
        Set_Team_String(dialog.Get_Text(IDC_EDITOR_ABBREVIATION).c_str(), m_nTeam, TS_ABBREVIATION);
        Store_Team_Nickname(m_nTeam, dialog.Get_Text(IDC_EDITOR_NICKNAME));
        // The team list holds its own copy of the label, which would go on showing the old name
        // after the names above were stored.
        char label[TEXT_HELPER_SIZE];
        Get_Team_Label(m_nTeam, label);
        for (int row = 0; row < dialog.List_Count(IDC_TEAM_LIST); ++row) {
            if (dialog.List_Get_Data(IDC_TEAM_LIST, row) == m_nTeam)
                dialog.List_Set_Text(IDC_TEAM_LIST, row, label);
        }
        // Everything above is stored in any case; everything below is restricted. Division and
        // city are not written here, as Selection_Changed handles them.
        if (!League_Editing_Allowed()) return;
        const int grade = dialog.List_Get_Selection(IDC_EDITOR_LOYALTY);
        // With no grade selected the stored loyalty is left alone.
        if (grade != LIST_NONE) Set_Loyalty_Grade(m_nTeam, grade);
        bool bOk = false;
        const int64_t cash = dialog.Get_Int64(IDC_EDITOR_CASH, &bOk);
        // Text that is not a number leaves the stored cash as it is.
        if (bOk) Store_Team_Cash(m_nTeam, cash);
        bool bWinsOk = false;
        bool bLossesOk = false;
        const int64_t wins = dialog.Get_Int64(IDC_EDITOR_WINS, &bWinsOk);
        const int64_t losses = dialog.Get_Int64(IDC_EDITOR_LOSSES, &bLossesOk);
        // Wins and losses are written as a pair, and only when both are numbers and at least one
        // differs from the stored record. With 10 and 6 stored, typing 11 and 6 writes both, while
        // 10 and 6 writes nothing.
        if (bWinsOk && bLossesOk &&
            (wins != Get_Team_Record_Stat(m_nTeam, SR_WINS) ||
             losses != Get_Team_Record_Stat(m_nTeam, SR_LOSSES)))
            Store_Team_Record(m_nTeam, wins, losses);
        // Takes the radio button as the truth, so whatever changes a team's control elsewhere must
        // update the button before the next store.
        Set_Team_Stat(m_nTeam, TEAM_CONTROL,
                      dialog.Get_Check(IDC_EDITOR_HUMAN) ? CONTROL_HUMAN : CONTROL_COMPUTER);
        Set_Team_String(dialog.Get_Text(IDC_EDITOR_MANAGER).c_str(), m_nTeam, TS_MANAGER);
    }

    // Replaces whatever was typed with the stored values; edits worth keeping have to be stored
    // before this is called.
    static void Show_League_Fields(Dialog& dialog) {
        for (int n = 0; n < NUM_LEAGUES; ++n) {
            char name[sizeof Universe().leagueNames[0]];
            Get_League_Name(n, name);
            dialog.Set_Text(IDC_EDITOR_LEAGUE_NAME_FIRST + n, name);
        }
        for (int d = 0; d < NUM_DIVISIONS; ++d) {
            char name[sizeof Universe().divisionNames[0]];
            Get_Division_Name(d, name);
            dialog.Set_Text(IDC_EDITOR_DIVISION_NAME_FIRST + d, name);
        }
        dialog.Set_Int(IDC_EDITOR_GAMES, Get_League_Value(LV_GAMES_PER_SEASON));
        dialog.Set_Int(IDC_EDITOR_SALARY_CAP, Get_League_Value(LV_SALARY_CAP));
        dialog.Set_Int(IDC_EDITOR_START_YEAR, Get_League_Value(LV_BASE_YEAR));
    }

    // The names as typed; the figures, while league editing is allowed,
    // corrected and shown again. A field that holds no number keeps its
    // figure.
    static void Store_League_Fields(Dialog& dialog) {
        for (int n = 0; n < NUM_LEAGUES; ++n)
            Set_League_Name(n, dialog.Get_Text(IDC_EDITOR_LEAGUE_NAME_FIRST + n).c_str());
        for (int d = 0; d < NUM_DIVISIONS; ++d)
            Set_Division_Name(d, dialog.Get_Text(IDC_EDITOR_DIVISION_NAME_FIRST + d).c_str());
        if (League_Editing_Allowed()) {
            bool bOk = false;
            const int64_t games = dialog.Get_Int64(IDC_EDITOR_GAMES, &bOk);
            if (bOk) Store_Games_Per_Season(games);
            const int64_t cap = dialog.Get_Int64(IDC_EDITOR_SALARY_CAP, &bOk);
            if (bOk) Store_Salary_Cap(cap);
            const int64_t year = dialog.Get_Int64(IDC_EDITOR_START_YEAR, &bOk);
            if (bOk) Store_Start_Year(year);
        }
        // Shows what was really stored, so a figure that was corrected or refused does not stay on
        // screen as typed.
        Show_League_Fields(dialog);
    }

    // After teams moved or left. False when a league is too large (told).
    bool Restructure(Dialog& dialog) const {
        // Tested before anything else is written, so a caller told false has only its own change
        // to take back.
        if (!League_Sizes_Allowed()) return false;
        // Typed names go to the database first, because Show_League_Fields below writes the stored
        // ones over them.
        Store_League_Fields(dialog);
        Close_Up_League();
        Fill_Divisions(dialog);
        Show_League_Fields(dialog);
        return true;
    }

    void Change_Division(Dialog& dialog, int division) {
        if (m_nTeam == NO_TEAM) return;
        // Kept so that a refused move can be undone. The new division must be written before
        // Restructure, which checks the league as stored. Moving a team from division 2 to 5
        // writes 5; if the league is then too large, 2 is written back and its row selected again.
        const int32_t previous = Get_Team_Stat(m_nTeam, TEAM_DIVISION);
        Set_Team_Stat(m_nTeam, TEAM_DIVISION, division);
        Store_Team_Fields(dialog);
        if (!Restructure(dialog)) {
            Set_Team_Stat(m_nTeam, TEAM_DIVISION, previous);
            Select_Row_Of(dialog, IDC_EDITOR_DIVISION, previous);
        }
        // Needed after a refused move, where Restructure returned before counting.
        Show_Team_Counts(dialog);
    }

    void Set_All_Control(Dialog& dialog, bool bHuman) const {
        // Runs before the question, so the typed fields are kept whichever way it is answered.
        // Show_Team_Fields below would otherwise overwrite them.
        Store_Team_Fields(dialog);
        const bool bYes =
            bHuman ? Ask_Question("Human Control", MB_YES_NO,
                                  "This will convert ALL teams to human control. Continue?") == ID_YES
                   : Ask_Question("Computer Control", MB_YES_NO,
                                  "This will convert ALL teams to computer control. Continue?") == ID_YES;
        if (bYes) Set_All_Team_Control(bHuman ? CONTROL_HUMAN : CONTROL_COMPUTER);
        // Brings the radio button up to date. Left on the old choice, it would be written back to
        // the shown team by the next store and undo the change for that team.
        Show_Team_Fields(dialog);
    }

    void Add_New_Team(Dialog& dialog) {
        Store_Team_Fields(dialog);
        // NO_TEAM means none was added, and the screen is still right as it stands.
        if (Add_League_Team() == NO_TEAM) return;
        Fill_Teams(dialog);
        Show_Team_Fields(dialog);
        Show_Team_Counts(dialog);
    }

    void Erase_Shown_Team(Dialog& dialog) {
        if (m_nTeam == NO_TEAM) return;
        // Erasing may be refused, and then the typed values remain both stored and on screen.
        Store_Team_Fields(dialog);
        if (!Erase_League_Team(m_nTeam)) return;
        Fill_Teams(dialog);
        // At this point m_nTeam already names another team while the controls still show the
        // erased one. Restructure stores only the league's fields, so nothing of the erased team
        // reaches its successor; Show_Team_Fields then catches up.
        Restructure(dialog);
        Show_Team_Fields(dialog);
        Show_Team_Counts(dialog);
    }

    // Teams in the order of their names; the shown team keeps being shown.
    void Sort_Teams(Dialog& dialog) {
        // Callers store the team fields first, since showing the team again discards typed text.
        // m_nTeam is then read anew through Fill_Teams rather than trusted to survive the
        // reordering.
        Sort_Teams_By_Name();
        Fill_Teams(dialog);
        Show_Team_Fields(dialog);
    }

    void Done(Dialog& dialog) {
        // Everything is stored and sorted before the check, so edits are kept even when leaving is
        // refused. The dialog then stays open with its fields freshly shown.
        Store_Team_Fields(dialog);
        Store_League_Fields(dialog);
        Sort_Teams(dialog);
        if (Count_Teams() < MIN_LEAGUE_TEAMS) {
            Show_Message("Invalid League",
                         "There must always be at least two teams. You must create one or more "
                         "teams in order to leave the League Editor.");
            return;
        }
        dialog.End(ID_OK_BUTTON);
    }
};

// The size leaves a margin of 7 past the outermost controls: 203 + 190 + 7 = 400 across and 242 +
// 14 + 7 = 263 down.
const DIALOG_TEMPLATE LEAGUE_EDITOR_TEMPLATE = {IDD_LEAGUE_EDITOR, "League Editor", 400, 263,
                                                LEAGUE_EDITOR_CONTROLS};

} // namespace

// Ties the dialog number to its layout and to the function that makes its handler. The layout is
// held by address, which stays valid because the template has static storage.
const DIALOG_ENTRY LEAGUE_EDITOR_DIALOG = {IDD_LEAGUE_EDITOR, &LEAGUE_EDITOR_TEMPLATE,
                                           Make_Handler<League_Editor_Handler>};
