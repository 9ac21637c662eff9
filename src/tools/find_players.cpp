/*
 * Runs the dialog that looks players up by position, name, age, salary and minimum ratings, and
 * acts on the one picked. The criteria live in the controls: a search gathers them afresh, hands
 * them to Find_Players and fills the result list, whose rows carry team and player packed into one
 * number. The selected row drives the status lines and the two action buttons. Those actions can
 * open screens that move players, so on return the list is searched again and the selection
 * matched by player id. The criteria are saved only when the dialog is closed with Done.
 */
#include "base/text_format.h"
#include "database/player_record.h"
#include "database/text_helpers.h"
#include "database/universe.h"
#include "game/player_search.h"
#include "lifecycle/fantasy_draft.h"
#include "news/scouting_report.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "tools/player_tools.h"
#include "ui/help_pages.h"

#include <string>

namespace {

// Tab stop between the name and the team. It equals the distance between the two headings below,
// 102 - 10 = 92, so moving a heading means changing this too.
constexpr int16_t RESULT_TABS[] = {92};
// Six digits allow at most 999999, well within a 32-bit int. Salaries are typed in thousands, so
// 5000 stands for five million dollars.
constexpr int32_t CRITERION_DIGITS = 6;

// The minimum labels and fields are reached as first id plus index, so their ids must stay
// consecutive, with a pair for each of the FIND_MINIMUMS entries. The rows are 15 apart: field 3
// sits at 16 + 3 * 15 = 61. Scouting and Go Get start disabled because no row is selected yet;
// Show_Status turns them on.
constexpr CONTROL_TEMPLATE FIND_PLAYERS_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1570, 7, 9, 58, 10, "Position:"},
    {CTL_COMBO_BOX, IDC_FIND_POSITION, 66, 7, 84, 160, ""},
    {CTL_STATIC_TEXT, 1571, 7, 26, 58, 10, "Name:"},
    {CTL_EDIT, IDC_FIND_NAME, 66, 24, 84, 12, ""},
    {CTL_STATIC_TEXT, 1572, 7, 42, 58, 10, "Younger Than:"},
    {CTL_EDIT, IDC_FIND_AGE, 66, 40, 30, 12, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, 1573, 7, 58, 58, 10, "Salary ($000):"},
    {CTL_EDIT, IDC_FIND_SALARY, 66, 56, 40, 12, "", STYLE_NUMBER},
    {CTL_GROUP_BOX, 1574, 158, 4, 112, 90, "Minimum Ratings"},
    {CTL_STATIC_TEXT, IDC_FIND_MINIMUM_LABEL_FIRST, 164, 18, 66, 10, ""},
    {CTL_EDIT, IDC_FIND_MINIMUM_FIRST, 232, 16, 30, 12, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, IDC_FIND_MINIMUM_LABEL_FIRST + 1, 164, 33, 66, 10, ""},
    {CTL_EDIT, IDC_FIND_MINIMUM_FIRST + 1, 232, 31, 30, 12, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, IDC_FIND_MINIMUM_LABEL_FIRST + 2, 164, 48, 66, 10, ""},
    {CTL_EDIT, IDC_FIND_MINIMUM_FIRST + 2, 232, 46, 30, 12, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, IDC_FIND_MINIMUM_LABEL_FIRST + 3, 164, 63, 66, 10, ""},
    {CTL_EDIT, IDC_FIND_MINIMUM_FIRST + 3, 232, 61, 30, 12, "", STYLE_NUMBER},
    {CTL_STATIC_TEXT, IDC_FIND_MINIMUM_LABEL_FIRST + 4, 164, 78, 66, 10, ""},
    {CTL_EDIT, IDC_FIND_MINIMUM_FIRST + 4, 232, 76, 30, 12, "", STYLE_NUMBER},
    {CTL_PUSH_BUTTON, IDC_FIND_SEARCH, 278, 7, 50, 14, "&FIND", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, IDC_FIND_SCOUTING, 278, 25, 50, 14, "&Scouting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_FIND_GO_GET, 278, 43, 50, 14, "&Go Get", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 278, 61, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 278, 79, 50, 14, "&Done"},
    {CTL_STATIC_TEXT, IDC_FIND_PLAYER_HEADING, 10, 100, 90, 10, "Player"},
    {CTL_STATIC_TEXT, IDC_FIND_TEAM_HEADING, 102, 100, 120, 10, "Team"},
    {CTL_LIST_BOX, IDC_FIND_RESULTS, 7, 111, 321, 100, "", STYLE_NONE, RESULT_TABS},
    {CTL_STATIC_TEXT, IDC_FIND_STATUS_FIRST, 7, 215, 321, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_FIND_STATUS_FIRST + 1, 7, 227, 321, 10, "", STYLE_NO_PREFIX},
};

class Find_Players_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        Open_Player_Search();
        // Row numbers double as positions: Criteria reads the selected row, not the data attached
        // to it, and the saved position is selected as a row. The positions must therefore be
        // added in order from 0, with the any-player row at the place FIND_ANY_POSITION names.
        for (int p = 0; p < NUM_POSITIONS; ++p)
            dialog.List_Add(IDC_FIND_POSITION, Plural_Position_Name(p), p);
        dialog.List_Add(IDC_FIND_POSITION, "Any Player", FIND_ANY_POSITION);
        const PLAYER_SEARCH search = Saved_Player_Search();
        dialog.List_Select(IDC_FIND_POSITION, search.position);
        dialog.Set_Int(IDC_FIND_AGE, search.ageLimit);
        dialog.Set_Int(IDC_FIND_SALARY, search.salaryLimit);
        for (int i = 0; i < FIND_MINIMUMS; ++i) {
            dialog.Set_Text_Limit(IDC_FIND_MINIMUM_FIRST + i, CRITERION_DIGITS);
            dialog.Set_Int(IDC_FIND_MINIMUM_FIRST + i, search.minimums[i]);
        }
        dialog.Set_Text_Limit(IDC_FIND_AGE, CRITERION_DIGITS);
        dialog.Set_Text_Limit(IDC_FIND_SALARY, CRITERION_DIGITS);
        dialog.Set_Text_Limit(IDC_FIND_NAME, PLAYER_NAME_SIZE - 1);
        // Has to follow the List_Select above, since the labels are chosen from the selected
        // position.
        Label_Minimums(dialog);
        if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
            dialog.Set_Text(IDC_FIND_TEAM_HEADING, "Original Team");
            dialog.Set_Text(IDC_FIND_GO_GET, "Draft");
        }
        Show_Status(dialog);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_FIND_POSITION) {
            if (nCode == NOTIFY_SELECTION_CHANGED) Label_Minimums(dialog);
            return true;
        }
        if (idControl == IDC_FIND_RESULTS) {
            if (nCode == NOTIFY_DOUBLE_CLICKED) {
                Scouting(dialog);
            } else if (nCode == NOTIFY_SELECTION_CHANGED) {
                Show_Status(dialog);
            }
            return true;
        }
        // Past this point only button clicks count. Typing in a field triggers nothing; the fields
        // are read when a search runs or Done is pressed.
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case IDC_FIND_SEARCH:
            Search(dialog, true);
            return true;
        case IDC_FIND_SCOUTING:
            Scouting(dialog);
            return true;
        case IDC_FIND_GO_GET:
            Go_Get(dialog);
            return true;
        case ID_OK_BUTTON:
            // Read from the controls, so this comes before the dialog is ended.
            Save_Player_Search(Criteria(dialog));
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_FIND_PLAYERS);
            return true;
        default:
            return false; // Escape closes without keeping the criteria
        }
    }

  private:
    static PLAYER_SEARCH Criteria(const Dialog& dialog) {
        PLAYER_SEARCH search;
        const int row = dialog.List_Get_Selection(IDC_FIND_POSITION);
        search.position = row == LIST_NONE ? FIND_ANY_POSITION : row;
        search.name = dialog.Get_Text(IDC_FIND_NAME);
        search.ageLimit = dialog.Get_Int(IDC_FIND_AGE);
        search.salaryLimit = dialog.Get_Int(IDC_FIND_SALARY);
        for (int i = 0; i < FIND_MINIMUMS; ++i)
            search.minimums[i] = dialog.Get_Int(IDC_FIND_MINIMUM_FIRST + i);
        return search;
    }

    // The minimums carry the rating names of the chosen position; with any
    // player they are not asked.
    static void Label_Minimums(Dialog& dialog) {
        const int position = Criteria(dialog).position;
        for (int i = 0; i < FIND_MINIMUMS; ++i) {
            // Rating 0 means there is nothing to name in this slot, and the label stays blank. Any
            // player takes the same path, which also keeps FIND_ANY_POSITION from being used as an
            // index into POSITION_RATINGS. Only the label changes: a number left in the field
            // still goes into the criteria.
            const int rating = position == FIND_ANY_POSITION ? 0 : POSITION_RATINGS[position][i];
            dialog.Set_Text(IDC_FIND_MINIMUM_LABEL_FIRST + i,
                            rating == 0 ? "" : std::string(Rating_Label(rating)) + ":");
        }
    }

    // bTell: say so when nobody is found.
    void Search(Dialog& dialog, bool bTell) {
        FOUND_PLAYER found[MOST_FOUND_PLAYERS];
        const int count = Find_Players(Criteria(dialog), found);
        m_bSearched = true;
        dialog.List_Clear(IDC_FIND_RESULTS);
        for (int i = 0; i < count; ++i) {
            char row[2 * TEXT_HELPER_SIZE];
            Found_Player_Row(found[i].nTeam, found[i].nPlayer, row, sizeof row);
            // Team and player travel as one number, which Row_Player splits again. If
            // PLAYERS_PER_TEAM were 50, player 7 of team 3 would be stored as 3 * 50 + 7 = 157,
            // and 157 / 50 = 3, 157 % 50 = 7. This holds only while nPlayer is below
            // PLAYERS_PER_TEAM.
            dialog.List_Add(IDC_FIND_RESULTS, row, found[i].nTeam * PLAYERS_PER_TEAM + found[i].nPlayer);
        }
        // Until this runs, the status lines and buttons still describe the row selected before the
        // search.
        Show_Status(dialog);
        if (count == 0 && bTell)
            Show_Message("Search Failed",
                         "Couldn't find any players with those parameters. Try broadening your "
                         "search.");
    }

    // The selected player: false when no row is selected.
    static FOUND_PLAYER Row_Player(const Dialog& dialog, int row) {
        const auto place = static_cast<int>(dialog.List_Get_Data(IDC_FIND_RESULTS, row));
        return {place / PLAYERS_PER_TEAM, place % PLAYERS_PER_TEAM};
    }

    // Leaves both outputs untouched when it returns false, so callers test the result before using
    // them.
    static bool Selected(const Dialog& dialog, int* pTeam, int* pPlayer) {
        const int row = dialog.List_Get_Selection(IDC_FIND_RESULTS);
        if (row == LIST_NONE) return false;
        const FOUND_PLAYER player = Row_Player(dialog, row);
        *pTeam = player.nTeam;
        *pPlayer = player.nPlayer;
        return true;
    }

    static void Show_Status(Dialog& dialog) {
        int nTeam = 0;
        int nPlayer = 0;
        const bool bSelected = Selected(dialog, &nTeam, &nPlayer);
        std::string lines[2];
        if (bSelected) {
            Found_Player_Status(nTeam, nPlayer, &lines[0], &lines[1]);
        } else if (Get_Fantasy_Draft_Phase() != FANTASY_NONE) {
            lines[0] = FANTASY_SEARCH_NOTE;
        }
        // Both lines are written even when empty, so the text of a row no longer selected
        // disappears.
        for (int i = 0; i < 2; ++i) dialog.Set_Text(IDC_FIND_STATUS_FIRST + i, lines[i]);
        dialog.Enable(IDC_FIND_SCOUTING, bSelected);
        // The order of the && matters: without a selection nTeam and nPlayer are still 0, which
        // would pass for player 0 of team 0.
        dialog.Enable(IDC_FIND_GO_GET, bSelected && Go_Get_Action(nTeam, nPlayer) != GO_GET_NOTHING);
    }

    // A screen opened from a row may move players: the list is searched
    // again, the player chosen still chosen when he is found again.
    void Refresh(Dialog& dialog) {
        if (!m_bSearched) return;
        int nTeam = 0;
        int nPlayer = 0;
        // The id is taken before the search, because afterwards the same team and slot may hold
        // somebody else. 0 stands for no selection and skips the loop below.
        const int32_t id = Selected(dialog, &nTeam, &nPlayer) ? Get_Vital_Stat(nTeam, nPlayer, VS_ID) : 0;
        // Searches with the fields as they stand now, which may differ from those of the last
        // search, and stays silent when nobody is found.
        Search(dialog, false);
        for (int row = 0; id != 0 && row < dialog.List_Count(IDC_FIND_RESULTS); ++row) {
            const FOUND_PLAYER player = Row_Player(dialog, row);
            if (Get_Vital_Stat(player.nTeam, player.nPlayer, VS_ID) == id)
                dialog.List_Select(IDC_FIND_RESULTS, row);
        }
        // Search has shown the status already, but before the old player's row was selected again.
        Show_Status(dialog);
    }

    void Scouting(Dialog& dialog) {
        int nTeam = 0;
        int nPlayer = 0;
        if (!Selected(dialog, &nTeam, &nPlayer)) return;
        Show_Scouting_Report(nTeam, nPlayer);
        Refresh(dialog);
    }

    void Go_Get(Dialog& dialog) {
        int nTeam = 0;
        int nPlayer = 0;
        if (!Selected(dialog, &nTeam, &nPlayer)) return;
        // Only the two cases that open another dialog go on to Refresh. Drafting ends this dialog,
        // and when there is nothing to do the list is still as it was.
        switch (Go_Get_Player(nTeam, nPlayer)) {
        case GO_GET_DRAFT:
            dialog.End(ID_OK_BUTTON);
            return;
        case GO_GET_FREE_AGENT:
            Do_Dialog_Simple(IDD_FREE_AGENTS);
            break;
        case GO_GET_TRADE:
            Do_Dialog_Simple(IDD_TRADES);
            break;
        case GO_GET_NOTHING:
            return;
        }
        Refresh(dialog);
    }

    // Set by the first search and not reset while the dialog lives; until then Refresh does
    // nothing.
    bool m_bSearched = false;
};

// The width leaves a margin of 7 on the right: the list ends at 7 + 321 = 328, as do the buttons
// at 278 + 50, and 328 + 7 = 335.
const DIALOG_TEMPLATE FIND_PLAYERS_TEMPLATE = {IDD_FIND_PLAYERS, "Find Players", 335, 242,
                                               FIND_PLAYERS_CONTROLS};

} // namespace

// A const at namespace scope is private to its source file unless declared extern first, so this
// entry needs such a declaration in an included header to be reached from elsewhere.
const DIALOG_ENTRY FIND_PLAYERS_DIALOG = {IDD_FIND_PLAYERS, &FIND_PLAYERS_TEMPLATE,
                                          Make_Handler<Find_Players_Handler>};
