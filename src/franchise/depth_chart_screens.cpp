/*
 * Lets the user order a team's roster on three unit screens and convert a player to another
 * position in a fourth dialog. The roster slot ties it together: each player row in a list carries
 * its slot as data, the row texts are built from it, and the buttons turn the selected row back
 * into a slot before they change the roster. Unit_Handler runs the shared flow, in which a command
 * acts on the viewed team and then calls the derived Fill, which rebuilds the lists and ends by
 * setting the buttons. Fill restores selections by row number, so code that moves a player has to
 * set or clear the selection first. The position dialog receives its player through the view
 * settings and writes his new slot back there.
 */
#include "franchise/depth_chart_screens.h"

#include "database/league_structure.h"
#include "database/player_record.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "managers/depth_chart_edits.h"
#include "managers/viewed_team.h"
#include "news/scouting_report.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "resources/dialog_numbers.h"
#include "sim/injuries.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"
#include "ui/pictures.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <span>
#include <string>

namespace {

// Matches the eleven label controls that Unit_Controls places beside the starters, numbered from
// IDC_STARTER_LABEL_FIRST.
constexpr int STARTER_ROWS = 11;
// Matches the five rating lines in each half of the Change Position dialog.
constexpr int KEY_RATINGS = 5;

// ---------------------------------------------------------------------------
// Row texts

void Append(std::string& row, const char* format, auto... args) {
    // Each call adds at most one buffer of text: snprintf cuts longer output short and still ends
    // it with a null.
    char text[2 * TEXT_HELPER_SIZE];
    std::snprintf(text, sizeof text, format, args...);
    row += text;
}

// "%s, %s" (last name, first name) with the weeks out " [%d]" of an injured
// player.
std::string Player_Name(int nTeam, int nPlayer) {
    char name[PLAYER_NAME_SIZE];
    Get_Player_Sort_Name(nTeam, nPlayer, name);
    std::string text = name;
    if (Is_Injured(nTeam, nPlayer)) Append(text, " [%d]", Get_Vital_Stat(nTeam, nPlayer, VS_INJURY_WEEKS));
    return text;
}

// The name in parentheses when his contract runs out after this season.
std::string Roster_Name(int nTeam, int nPlayer) {
    // The injury mark ends up inside the parentheses: an injured player with an expiring contract
    // reads "(Last, First [3])".
    const std::string name = Player_Name(nTeam, nPlayer);
    return Contract_Expiring(nTeam, nPlayer) ? "(" + name + ")" : name;
}

std::string Position_Text(int nTeam, int nPlayer, int width) {
    char text[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), text);
    // The padding lines up short abbreviations with longer ones in the same column.
    Pad_Left(text, sizeof text, width);
    return text;
}

// The statistics line of the player's position in a season type.
std::string Statistics_Line(int nTeam, int nPlayer, int type) {
    // A selector's meaning depends on the position: 6 is touchdowns for a quarterback but
    // knockdowns for a linebacker, and 2 is tackles for a defender but punts for a punter. A
    // selector therefore can't be carried from one case to another.
    auto s = [&](int stat) { return Get_Season_Stat(nTeam, nPlayer, type, stat); };
    std::string line;
    switch (Get_Vital_Stat(nTeam, nPlayer, VS_POSITION)) {
    case POS_QB:
        Append(line, "%s%%, %d Yards, %d TD, %d Int", Formatted(Format_Tenths, s(101)).c_str(), s(5), s(6),
               s(4));
        break;
    case POS_RB:
        Append(line, "%d Rushes, %d Yards, %d TD", s(7), s(8), s(9));
        break;
    case POS_TE:
    case POS_WR:
        Append(line, "%d Recepts, %d Yards, %d TD", s(10), s(11), s(12));
        break;
    case POS_T:
    case POS_G:
    case POS_C:
        // Sacks come from selector 141 in hundredths here, while the defensive line below uses
        // selector 140 in tenths. Each needs its own formatter.
        Append(line, "%s Yards/Rush, %s Sacks", Formatted(Format_Tenths, s(112)).c_str(),
               Formatted(Format_Hundredths, s(141)).c_str());
        break;
    case POS_DE:
    case POS_DT:
        Append(line, "%d Tackles, %s Sacks", s(2), Formatted(Format_Tenths, s(140)).c_str());
        break;
    case POS_LB:
    case POS_CB:
    case POS_S:
        Append(line, "%d Tackles, %d Knockdowns, %d Int", s(2), s(6), s(7));
        break;
    case POS_K:
        Append(line, "%d FGs, %s%% Success", s(120), Formatted(Format_Tenths, s(122)).c_str());
        break;
    case POS_P:
        Append(line, "%d Punts, Average: %s Yards", s(2), Formatted(Format_Tenths, s(114)).c_str());
        break;
    // An unknown position leaves the line empty, and the row is still built with its other
    // columns.
    default:
        break;
    }
    return line;
}

// The period is a program setting and not a member, so a choice made on one unit screen also holds
// on the other two.
int32_t Shown_Period() {
    return Get_Setting(SETTING_STAT_PERIOD);
}

// An offense or defense row: name, position, games started and statistics.
std::string Unit_Row(int nTeam, int nPlayer) {
    char started[TEXT_HELPER_SIZE];
    // Statistic 1 is the games started. It is padded to three characters so that one- and
    // two-digit counts line up.
    Write_Text(started, sizeof started, "%d", Get_Season_Stat(nTeam, nPlayer, Shown_Period(), 1));
    Pad_Left(started, sizeof started, 3);
    // The three tabs between the four fields correspond to the three stops of UNIT_TABS, so a
    // field added here needs a stop there.
    return Roster_Name(nTeam, nPlayer) + "\t" + Position_Text(nTeam, nPlayer, 2) + "\t" + started + "\t" +
           Statistics_Line(nTeam, nPlayer, Shown_Period());
}

// A kicking row: name, position and statistics.
std::string Kicking_Row(int nTeam, int nPlayer) {
    // Has no games started column, hence two tabs for the two stops of KICKING_TABS.
    return Roster_Name(nTeam, nPlayer) + "\t" + Position_Text(nTeam, nPlayer, 2) + "\t" +
           Statistics_Line(nTeam, nPlayer, Shown_Period());
}

// A returner entry: "%s (%s) %s" with the name, the position and his
// returns of the kind (0 kicks, 1 punts) when he has any.
std::string Returner_Row(int nTeam, int nPlayer, int which) {
    char position[TEXT_HELPER_SIZE];
    Position_Abbreviation(Get_Vital_Stat(nTeam, nPlayer, VS_POSITION), position);
    std::string returns;
    // Kicks use selector 14 for the count and 117 for the average; punts use 17 and 118. With no
    // returns the average is not shown at all.
    const int32_t count = Get_Season_Stat(nTeam, nPlayer, Shown_Period(), which == 0 ? 14 : 17);
    if (count > 0) {
        Append(
            returns, which == 0 ? "%d Kick Returns - %s Yard Avg." : "%d Punt Returns - %s Yard Avg.", count,
            Formatted(Format_Tenths, Get_Season_Stat(nTeam, nPlayer, Shown_Period(), which == 0 ? 117 : 118))
                .c_str());
    }
    std::string row;
    // Uses Player_Name and not Roster_Name, so an expiring contract isn't marked in the returner
    // lists.
    Append(row, "%s (%s) %s", Player_Name(nTeam, nPlayer).c_str(), position, returns.c_str());
    return row;
}

// ---------------------------------------------------------------------------
// What the three unit screens share

struct UNIT_SCREEN {
    // One of the CLASS_ values. It chooses the roster rows, the starters' labels and what
    // Auto-Sort works on.
    int unit;
    // Also the page that the Help button opens.
    int32_t idDialog;
    const char* title;
};

// A list of the screen with its Up, Down and Scouting buttons.
struct ORDERED_LIST {
    int32_t idList;
    int32_t idUp;
    int32_t idDown;
    int32_t idScouting;
};
constexpr ORDERED_LIST STARTERS_LIST = {IDC_STARTERS, IDC_STARTERS_UP, IDC_STARTERS_DOWN,
                                        IDC_STARTERS_SCOUTING};
constexpr ORDERED_LIST RESERVES_LIST = {IDC_RESERVES, IDC_RESERVES_UP, IDC_RESERVES_DOWN,
                                        IDC_RESERVES_SCOUTING};

// Translates the selected row into a roster slot. Callers have to test for NO_PLAYER, which means
// that nothing is selected.
int Selected_Slot(const Dialog& dialog, int32_t idList) {
    const int row = dialog.List_Get_Selection(idList);
    return row == LIST_NONE ? NO_PLAYER : static_cast<int>(dialog.List_Get_Data(idList, row));
}

// The player's scouting report (settings 29 and 30 name him).
void Open_Scouting_Report(int nTeam, int nPlayer) {
    if (nPlayer != NO_PLAYER) Show_Scouting_Report(nTeam, nPlayer);
}

// The screens hold no state of their own: each refill reads the roster of
// the viewed team, and every button acts on it at once.
class Unit_Handler : public Dialog_Handler {
  public:
    // Only a reference is kept, so the description must outlive the handler. The three constants
    // passed to it last as long as the program.
    explicit Unit_Handler(const UNIT_SCREEN& screen) : m_Screen(screen) {}

    void Init(Dialog& dialog, intptr_t) override {
        // The result is dropped here, as the later steps ask for the viewed team themselves.
        Viewed_Team();
        Fill_Team_List(dialog);
        Fill_Period_Combo(dialog);
        Fill(dialog);
    }

    // Tries the two combo boxes first, then the screen's ordered lists and their buttons, then the
    // buttons shared by the unit screens. What is left goes to Screen_Command, so a derived screen
    // handles only its own controls.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        // Read before another team can be chosen, so the team list branch must not use it
        // afterwards; only the button branches do.
        const int nTeam = Viewed_Team();
        switch (idControl) {
        case IDC_TEAM_LIST:
            if (nCode != NOTIFY_SELECTION_CHANGED) return false;
            View_Chosen_Team(dialog);
            Team_Changed(dialog);
            return true;
        case IDC_PERIOD_COMBO:
            if (nCode != NOTIFY_SELECTION_CHANGED) return false;
            // Each row's data is its season type. With no row selected the setting keeps its value
            // and the lists are simply filled again.
            if (const int row = dialog.List_Get_Selection(IDC_PERIOD_COMBO); row != LIST_NONE)
                Set_Setting(SETTING_STAT_PERIOD,
                            static_cast<int32_t>(dialog.List_Get_Data(IDC_PERIOD_COMBO, row)));
            Fill(dialog);
            return true;
        default:
            break;
        }
        for (const ORDERED_LIST& list : Lists()) {
            if (idControl == list.idList) {
                if (nCode == NOTIFY_DOUBLE_CLICKED) Scouting(dialog, list.idList);
                // Any notification from a list makes it the one chosen last, even if no row is
                // selected in it. Change_Position_Player allows for that by falling back on the
                // other list.
                m_LastList = list.idList;
                Update_Buttons(dialog);
                return true;
            }
            // Other notifications run through the loop without effect and reach Screen_Command
            // below.
            if (nCode != NOTIFY_CLICKED) continue;
            if (idControl == list.idUp || idControl == list.idDown) {
                Move(dialog, list.idList, idControl == list.idUp ? -1 : 1);
                return true;
            }
            if (idControl == list.idScouting) {
                Scouting(dialog, list.idList);
                return true;
            }
        }
        // The returner combo boxes of Special Teams report a selection change and not a click, so
        // such notifications are passed on before the click-only buttons are looked at.
        if (nCode != NOTIFY_CLICKED) return Screen_Command(dialog, idControl, nCode);
        switch (idControl) {
        case IDC_RELEASE:
            Release(dialog, nTeam);
            return true;
        case IDC_AUTO_SORT:
            if (Depth_Chart_Editable()) Auto_Sort_Unit(nTeam, m_Screen.unit);
            Fill(dialog);
            return true;
        case IDC_GO_OFFENSE:
        case IDC_GO_DEFENSE:
        case IDC_GO_SPECIAL_TEAMS:
            // The other screen opens once this one has closed.
            Open_Next_Dialog(idControl == IDC_GO_OFFENSE   ? IDD_OFFENSE
                             : idControl == IDC_GO_DEFENSE ? IDD_DEFENSE
                                                           : IDD_SPECIAL_TEAMS);
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(m_Screen.idDialog);
            return true;
        default:
            return Screen_Command(dialog, idControl, nCode);
        }
    }

    // The viewed team is asked for at each painting, so a redraw is enough to show another team's
    // helmet.
    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        if (item.idControl == IDC_TEAM_LIST)
            Draw_Team_List_Item(dialog, item);
        else if (item.idControl == IDC_DEPTH_LOGO)
            Draw_Picture_In_Control(dialog, item.dc, IDC_DEPTH_LOGO, Helmet_File(Viewed_Team(), 0));
    }

  protected:
    // The lists the screen orders; the reserves list only where it has one.
    virtual std::span<const ORDERED_LIST> Lists() const = 0;
    // Fills the lists from the roster, keeping the selected rows where they
    // still exist, and sets the buttons.
    virtual void Fill(Dialog& dialog) = 0;
    // By default a screen has no controls of its own, and false reports the notification as not
    // handled.
    virtual bool Screen_Command(Dialog&, int32_t, int) { return false; }
    virtual void Team_Changed(Dialog& dialog) {
        Set_Title(dialog);
        Fill(dialog);
        dialog.Redraw_Control(IDC_DEPTH_LOGO);
    }
    // Enables the buttons of what is selected now.
    virtual void Update_Buttons(Dialog& dialog) = 0;

    void Set_Title(Dialog& dialog) const { Set_Viewed_Team_Caption(dialog, m_Screen.title); }

    // Up and Down of a list follow the same rules on every screen.
    static void Enable_Order_Buttons(Dialog& dialog, const ORDERED_LIST& list, bool bEditable) {
        // In a list of three, row 0 can't go up and row 2 can't go down, because 2 + 1 is not
        // below 3. A single row can do neither. Scouting needs only a selection, not the right to
        // edit.
        const int row = dialog.List_Get_Selection(list.idList);
        const int count = dialog.List_Count(list.idList);
        dialog.Enable(list.idUp, bEditable && row != LIST_NONE && row > 0);
        dialog.Enable(list.idDown, bEditable && row != LIST_NONE && row + 1 < count);
        dialog.Enable(list.idScouting, row != LIST_NONE);
    }

    // Rows of a list from roster slots, the selection kept on its row (or
    // the new last row) when keepSelection, else cleared.
    static void Fill_List(Dialog& dialog, int32_t idList, const int* slots, int count, auto rowText,
                          bool bKeepSelection = true) {
        // Read before the list is cleared, because clearing it discards the rows the selection
        // refers to.
        const int selected = dialog.List_Get_Selection(idList);
        dialog.List_Clear(idList);
        // The slot is stored as the row's data beside its text, and Selected_Slot and Move rely on
        // finding it there.
        for (int r = 0; r < count; ++r) dialog.List_Add(idList, rowText(slots[r]), slots[r]);
        // If row 5 of six was selected and one player has gone, min(5, 4) selects the new last
        // row.
        const int keep = selected == LIST_NONE || !bKeepSelection ? LIST_NONE : std::min(selected, count - 1);
        dialog.List_Select(idList, keep);
    }

    const UNIT_SCREEN& Screen() const { return m_Screen; }

  private:
    // Moves a player by exchanging him with his neighbour in the list. The slots come from the
    // rows' data, because a row number is not a slot number. Up from row 0 gives -1 and Down from
    // the last row gives the count, and the guard turns both away.
    void Move(Dialog& dialog, int32_t idList, int direction) {
        const int row = dialog.List_Get_Selection(idList);
        const int other = row + direction;
        if (!Depth_Chart_Editable() || row == LIST_NONE || other < 0 || other >= dialog.List_Count(idList))
            return;
        const int nTeam = Viewed_Team();
        Swap_Players(nTeam, static_cast<int>(dialog.List_Get_Data(idList, row)), nTeam,
                     static_cast<int>(dialog.List_Get_Data(idList, other)));
        // The selection follows the player.
        dialog.List_Select(idList, other);
        // Has to follow the selection above: Fill_List restores the selected row by number, and
        // that row now holds the moved player.
        Fill(dialog);
    }

    void Scouting(Dialog& dialog, int32_t idList) {
        Open_Scouting_Report(Viewed_Team(), Selected_Slot(dialog, idList));
        // With the commissioner setting on, the lists are filled again in case the report changed
        // something they show. Otherwise the rows are left as they are.
        if (Get_Setting(SETTING_COMMISSIONER) != 0) Fill(dialog);
    }

    void Release(Dialog& dialog, int nTeam) {
        // The last list is the reserves on Offense and Defense and the kicking list on Special
        // Teams. Starters therefore can't be released directly from the first two screens.
        const int32_t idList = Lists().back().idList;
        const int nPlayer = Selected_Slot(dialog, idList);
        // Tested before the question is asked, so the user is asked to confirm only a release that
        // the rules allow.
        if (!Depth_Chart_Editable() || nPlayer == NO_PLAYER || !Can_Release(nTeam, nPlayer)) return;
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        if (Ask_Question("Release Player?", MB_YES_NO, "Are you sure you want to release %s?", name) !=
            ID_YES)
            return;
        Release_Player(nTeam, nPlayer);
        // The selection stays on the same row number, so it passes to whoever now fills that row.
        Fill(dialog);
    }

    const UNIT_SCREEN& m_Screen;

  protected:
    int32_t m_LastList = IDC_STARTERS; // the list chosen last (Change Position acts on its player)
};

// ---------------------------------------------------------------------------
// Offense and Defense

constexpr int16_t UNIT_TABS[] = {90, 105, 120};
// The reserves must stay last, because Release acts on the last list of the screen.
constexpr ORDERED_LIST UNIT_LISTS[] = {STARTERS_LIST, RESERVES_LIST};
// The controls below the reserves list, which move down as the window grows.
constexpr int32_t BELOW_RESERVES[] = {IDC_AUTO_SORT,  IDC_CHANGE_POSITION,  IDC_GO_OFFENSE,
                                      IDC_GO_DEFENSE, IDC_GO_SPECIAL_TEAMS, ID_HELP_BUTTON,
                                      ID_OK_BUTTON};
// Fit_Height adds this to the height of the rows so that the last one isn't cut off by the frame.
constexpr int16_t LIST_BORDER_PX = 6; // a list box's frame and margins, both edges

// One template for both screens: only the two screens they lead to differ.
template <int32_t GO_1, int32_t GO_2> constexpr auto Unit_Controls(const char* go1, const char* go2) {
    // The size has to match the number of entries: one too many doesn't compile, and one too few
    // leaves a zeroed control at the end. The starter labels stand 10 units apart, and Init takes
    // the height of the list rows from that distance.
    return std::array<CONTROL_TEMPLATE, 34>{{
        {CTL_STATIC_TEXT, 1360, 7, 7, 24, 10, "Team:"},
        {CTL_COMBO_BOX, IDC_TEAM_LIST, 34, 5, 160, 150, "", STYLE_OWNER_DRAW},
        {CTL_STATIC_TEXT, 1361, 202, 7, 40, 10, "Statistics:"},
        {CTL_COMBO_BOX, IDC_PERIOD_COMBO, 244, 5, 80, 80, ""},
        {CTL_PICTURE_FRAME, IDC_DEPTH_LOGO, 360, 3, 32, 28, ""},
        {CTL_STATIC_TEXT, 1362, 34, 24, 100, 10, "Starters"},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST, 5, 36, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 1, 5, 46, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 2, 5, 56, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 3, 5, 66, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 4, 5, 76, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 5, 5, 86, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 6, 5, 96, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 7, 5, 106, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 8, 5, 116, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 9, 5, 126, 26, 10, "", STYLE_RIGHT},
        {CTL_STATIC_TEXT, IDC_STARTER_LABEL_FIRST + 10, 5, 136, 26, 10, "", STYLE_RIGHT},
        {CTL_LIST_BOX, IDC_STARTERS, 34, 35, 300, 113, "", STYLE_NONE, UNIT_TABS},
        {CTL_PUSH_BUTTON, IDC_STARTERS_UP, 340, 35, 52, 14, "&Up", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_STARTERS_DOWN, 340, 52, 52, 14, "&Down", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_STARTERS_SCOUTING, 340, 69, 52, 14, "&Scouting", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_SWAP, 340, 148, 52, 14, "S&wap", STYLE_DISABLED},
        {CTL_STATIC_TEXT, 1363, 34, 152, 100, 10, "Reserves"},
        {CTL_LIST_BOX, IDC_RESERVES, 34, 163, 300, 93, "", STYLE_NONE, UNIT_TABS},
        {CTL_PUSH_BUTTON, IDC_RESERVES_UP, 340, 163, 52, 14, "U&p", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_RESERVES_DOWN, 340, 180, 52, 14, "D&own", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_RESERVES_SCOUTING, 340, 197, 52, 14, "Sco&uting", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_RELEASE, 340, 214, 52, 14, "&Release", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_AUTO_SORT, 340, 242, 52, 14, "&Auto-Sort", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, IDC_CHANGE_POSITION, 34, 264, 74, 14, "Change &Position...", STYLE_DISABLED},
        {CTL_PUSH_BUTTON, GO_1, 114, 264, 60, 14, go1},
        {CTL_PUSH_BUTTON, GO_2, 180, 264, 60, 14, go2},
        {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 284, 264, 50, 14, "&Help"},
        {CTL_PUSH_BUTTON, ID_OK_BUTTON, 340, 264, 52, 14, "OK", STYLE_DEFAULT},
    }};
}

constexpr auto OFFENSE_CONTROLS =
    Unit_Controls<IDC_GO_SPECIAL_TEAMS, IDC_GO_DEFENSE>("&Special Teams", "D&efense");
constexpr auto DEFENSE_CONTROLS =
    Unit_Controls<IDC_GO_SPECIAL_TEAMS, IDC_GO_OFFENSE>("&Special Teams", "O&ffense");

// Serves Offense and Defense alike; the UNIT_SCREEN given at construction decides whose rows and
// labels appear. The unit's rows are split in two, starters above and the rest below.
class Starters_And_Reserves_Handler : public Unit_Handler {
  public:
    using Unit_Handler::Unit_Handler;

    void Init(Dialog& dialog, intptr_t initParam) override {
        // Rows as high as the labels beside the starters are apart.
        m_RowHeight = dialog.Template_Control_Rect(IDC_STARTER_LABEL_FIRST + 1).top -
                      dialog.Template_Control_Rect(IDC_STARTER_LABEL_FIRST).top;
        // The height is also kept for Fit_Height, which multiplies it by the number of reserves,
        // so it has to be set before that runs.
        dialog.List_Set_Item_Height(IDC_STARTERS, m_RowHeight);
        dialog.List_Set_Item_Height(IDC_RESERVES, m_RowHeight);
        Set_Title(dialog);
        Unit_Handler::Init(dialog, initParam);
        // Comes last because it counts the reserves, which the base Init has only just filled in.
        Fit_Height(dialog);
    }

    // The reserves list takes all the extra height, and the controls beneath it keep their
    // distance from the bottom edge. Everything else stays where the template put it.
    void Resized(Dialog& dialog, int32_t, int32_t) override {
        dialog.Stretch_To_Bottom(IDC_RESERVES);
        for (int32_t id : BELOW_RESERVES) dialog.Keep_At_Bottom(id);
    }

  private:
    std::span<const ORDERED_LIST> Lists() const override { return UNIT_LISTS; }

    void Team_Changed(Dialog& dialog) override {
        Unit_Handler::Team_Changed(dialog);
        // Another team may have a different number of reserves, so the height is fitted again once
        // the lists are filled.
        Fit_Height(dialog);
    }

    void Fill(Dialog& dialog) override {
        const int nTeam = Viewed_Team();
        const UNIT_ROWS rows = Unit_Rows(nTeam, Screen().unit);
        const auto row = [nTeam](int slot) { return Unit_Row(nTeam, slot); };
        // The unit's slots are one array with the starters in front. With 20 rows and 11 starters,
        // this list takes entries 0 to 10 and the reserves the nine from entry 11.
        Fill_List(dialog, IDC_STARTERS, rows.slots, rows.starters, row);
        Fill_List(dialog, IDC_RESERVES, rows.slots + rows.starters, rows.count - rows.starters, row);
        // Each starter's label is that of his formation slot.
        const int first = rows.count > 0 ? rows.slots[0] : 0;
        // A label is looked up by the distance from the unit's first slot and not by the row. If
        // the unit begins at slot 20, a starter in slot 23 gets label 3 whatever row he is on.
        // Labels beyond the last starter are blanked, so none remain from a fuller team.
        for (int r = 0; r < STARTER_ROWS; ++r) {
            dialog.Set_Text(IDC_STARTER_LABEL_FIRST + r,
                            r < rows.starters ? STARTER_LABELS[Screen().unit][rows.slots[r] - first] : "");
        }
        // Comes last because the buttons depend on the selections that the refill has just
        // restored.
        Update_Buttons(dialog);
    }

    bool Screen_Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        const int nTeam = Viewed_Team();
        if (idControl == IDC_SWAP) {
            const int starter = Selected_Slot(dialog, IDC_STARTERS);
            const int reserve = Selected_Slot(dialog, IDC_RESERVES);
            if (Depth_Chart_Editable() && starter != NO_PLAYER && reserve != NO_PLAYER) {
                Swap_Players(nTeam, starter, nTeam, reserve);
                // Both selections are cleared before the refill, which would otherwise keep the
                // row numbers and so highlight the two players who have changed places.
                dialog.List_Select(IDC_STARTERS, LIST_NONE);
                dialog.List_Select(IDC_RESERVES, LIST_NONE);
            }
            Fill(dialog);
            return true;
        }
        if (idControl == IDC_CHANGE_POSITION) {
            const int nPlayer = Change_Position_Player(dialog);
            if (!Depth_Chart_Editable() || nPlayer == NO_PLAYER) return true;
            // The Change Position dialog has no parameter for the player and reads him from these
            // two settings.
            Set_Setting(SETTING_VIEW_TEAM, nTeam);
            Set_Setting(SETTING_VIEW_SLOT, nPlayer);
            Do_Dialog_Simple(IDD_CHANGE_POSITION);
            // The dialog's result is not looked at, so this also runs after a cancel. The old row
            // numbers may no longer belong to the same players after a conversion.
            dialog.List_Select(IDC_STARTERS, LIST_NONE);
            dialog.List_Select(IDC_RESERVES, LIST_NONE);
            Fill(dialog);
            // A conversion can take a player out of the unit, which changes the number of
            // reserves.
            Fit_Height(dialog);
            return true;
        }
        return false;
    }

    // The player of the list chosen last, else of the other list.
    int Change_Position_Player(const Dialog& dialog) const {
        // The list touched last may have nothing selected. If that was the reserves list and only
        // a starter is highlighted, the starter is taken.
        const int last = Selected_Slot(dialog, m_LastList);
        if (last != NO_PLAYER) return last;
        return Selected_Slot(dialog, m_LastList == IDC_STARTERS ? IDC_RESERVES : IDC_STARTERS);
    }

    // Runs after each refill and each notification from a list, so the buttons follow both the
    // roster and the selection.
    void Update_Buttons(Dialog& dialog) override {
        const int nTeam = Viewed_Team();
        const bool bEditable = Depth_Chart_Editable();
        for (const ORDERED_LIST& list : UNIT_LISTS) Enable_Order_Buttons(dialog, list, bEditable);
        const int starter = Selected_Slot(dialog, IDC_STARTERS);
        const int reserve = Selected_Slot(dialog, IDC_RESERVES);
        // A swap needs a row in both lists and a change of position a row in either, while a
        // release looks at the reserve alone.
        dialog.Enable(IDC_SWAP, bEditable && starter != NO_PLAYER && reserve != NO_PLAYER);
        dialog.Enable(IDC_RELEASE, bEditable && reserve != NO_PLAYER && Can_Release(nTeam, reserve));
        dialog.Enable(IDC_AUTO_SORT, bEditable && Can_Auto_Sort(nTeam, Screen().unit));
        dialog.Enable(IDC_CHANGE_POSITION, bEditable && (starter != NO_PLAYER || reserve != NO_PLAYER));
    }

    // As tall as the reserves need, within the template's height and the
    // work area, centred again.
    void Fit_Height(Dialog& dialog) const {
        // If the template's list is 150 high and 12 reserves of 16 need 12 * 16 + 6 = 198, the
        // window grows by 48. With five reserves the difference is negative, and max keeps the
        // template's height.
        const int32_t listHeight = dialog.Template_Control_Rect(IDC_RESERVES).Height();
        const int32_t wanted = dialog.List_Count(IDC_RESERVES) * m_RowHeight + LIST_BORDER_PX;
        const int32_t height = dialog.Template_Client_Rect().Height() + std::max(0, wanted - listHeight);
        // On a small display the work area sets the limit, and the reserves list then holds more
        // rows than it can show at once.
        dialog.Set_Size(dialog.Template_Client_Rect().Width(),
                        std::min(height, Platform().Work_Area_Rect().Height()));
        dialog.Centre();
    }

    // Zero until Init measures the labels, so Fit_Height must not be called earlier.
    int32_t m_RowHeight = 0;
};

// ---------------------------------------------------------------------------
// Special Teams

constexpr int16_t KICKING_TABS[] = {90, 104};
// The kicking list uses the starters' control numbers, and as the only list it is also the one
// Release acts on.
constexpr ORDERED_LIST KICKING_LISTS[] = {STARTERS_LIST};
// The index is the kind of return, 0 for kicks and 1 for punts, and the same number goes to
// Returner_Row, Get_Returner_Slot and Set_Returner_Slot.
constexpr int32_t RETURNER_LISTS[2] = {IDC_KICK_RETURNER, IDC_PUNT_RETURNER};

constexpr CONTROL_TEMPLATE SPECIAL_TEAMS_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1370, 7, 7, 24, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 34, 5, 160, 150, "", STYLE_OWNER_DRAW},
    {CTL_STATIC_TEXT, 1371, 202, 7, 40, 10, "Statistics:"},
    {CTL_COMBO_BOX, IDC_PERIOD_COMBO, 244, 5, 80, 80, ""},
    {CTL_STATIC_TEXT, 1372, 7, 24, 100, 10, "Kicking"},
    {CTL_LIST_BOX, IDC_STARTERS, 7, 35, 262, 70, "", STYLE_NONE, KICKING_TABS},
    {CTL_PUSH_BUTTON, IDC_STARTERS_UP, 275, 35, 52, 14, "&Up", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_STARTERS_DOWN, 275, 52, 52, 14, "&Down", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_STARTERS_SCOUTING, 275, 69, 52, 14, "&Scouting", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_RELEASE, 275, 86, 52, 14, "&Release", STYLE_DISABLED},
    {CTL_STATIC_TEXT, 1373, 7, 115, 14, 10, "KR"},
    {CTL_COMBO_BOX, IDC_KICK_RETURNER, 24, 113, 245, 120, ""},
    {CTL_PUSH_BUTTON, IDC_KICK_RETURNER_SCOUTING, 275, 112, 52, 14, "S&couting"},
    {CTL_STATIC_TEXT, 1374, 7, 134, 14, 10, "PR"},
    {CTL_COMBO_BOX, IDC_PUNT_RETURNER, 24, 132, 245, 120, ""},
    {CTL_PUSH_BUTTON, IDC_PUNT_RETURNER_SCOUTING, 275, 131, 52, 14, "Scou&ting"},
    {CTL_PUSH_BUTTON, IDC_AUTO_SORT, 7, 156, 52, 14, "&Auto-Sort", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, IDC_GO_OFFENSE, 65, 156, 52, 14, "&Offense"},
    {CTL_PUSH_BUTTON, IDC_GO_DEFENSE, 123, 156, 52, 14, "D&efense"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 217, 156, 52, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 275, 156, 52, 14, "OK", STYLE_DEFAULT},
};

// The kicking list gets its ordering, scouting and release from the base class. This class adds
// the two returner combo boxes, where a choice takes effect at once.
class Special_Teams_Handler : public Unit_Handler {
  public:
    using Unit_Handler::Unit_Handler;

    void Init(Dialog& dialog, intptr_t initParam) override {
        Set_Title(dialog);
        Unit_Handler::Init(dialog, initParam);
    }

  private:
    std::span<const ORDERED_LIST> Lists() const override { return KICKING_LISTS; }

    void Fill(Dialog& dialog) override {
        const int nTeam = Viewed_Team();
        const UNIT_ROWS rows = Unit_Rows(nTeam, CLASS_KICKING);
        // The whole unit goes into one list, so the number of starters is not used here.
        Fill_List(dialog, IDC_STARTERS, rows.slots, rows.count,
                  [nTeam](int slot) { return Kicking_Row(nTeam, slot); });
        // Room for a whole team, so the eligible players fit even if everyone qualifies.
        int slots[PLAYERS_PER_TEAM];
        const int count = List_Eligible_Returners(nTeam, slots);
        for (int which = 0; which < 2; ++which) {
            // Both boxes list the same eligible players and differ only in the returns shown. The
            // old selection is not kept, because Show_Returners picks the current returner next.
            Fill_List(
                dialog, RETURNER_LISTS[which], slots, count,
                [nTeam, which](int slot) { return Returner_Row(nTeam, slot, which); }, false);
        }
        // Has to come before Update_Buttons, which enables the returners' Scouting buttons by what
        // is selected.
        Show_Returners(dialog);
        Update_Buttons(dialog);
    }

    // The current returners selected, or the first entry when one is not eligible.
    static void Show_Returners(Dialog& dialog) {
        const int nTeam = Viewed_Team();
        for (int which = 0; which < 2; ++which) {
            const int32_t idList = RETURNER_LISTS[which];
            // Falling back on the first entry only changes what is shown; the team's returner is
            // not set here. An empty list gets no selection.
            int selection = dialog.List_Count(idList) > 0 ? 0 : LIST_NONE;
            for (int r = 0; r < dialog.List_Count(idList); ++r) {
                if (dialog.List_Get_Data(idList, r) == Get_Returner_Slot(nTeam, which)) selection = r;
            }
            dialog.List_Select(idList, selection);
        }
    }

    bool Screen_Command(Dialog& dialog, int32_t idControl, int nCode) override {
        for (int which = 0; which < 2; ++which) {
            if (idControl == RETURNER_LISTS[which] && nCode == NOTIFY_SELECTION_CHANGED) {
                const int row = dialog.List_Get_Selection(idControl);
                // The row number is handed to Get_Eligible_Returner, so the box must keep its
                // entries in the order List_Eligible_Returners gave them.
                if (Depth_Chart_Editable() && row != LIST_NONE)
                    Set_Returner_Slot(Viewed_Team(), which, Get_Eligible_Returner(Viewed_Team(), row));
                // Shows what the team now has. If the user may not edit, this puts the box back on
                // the current returner.
                Show_Returners(dialog);
                return true;
            }
        }
        const bool bKick = idControl == IDC_KICK_RETURNER_SCOUTING;
        if ((bKick || idControl == IDC_PUNT_RETURNER_SCOUTING) && nCode == NOTIFY_CLICKED) {
            Open_Scouting_Report(Viewed_Team(),
                                 Selected_Slot(dialog, bKick ? IDC_KICK_RETURNER : IDC_PUNT_RETURNER));
            if (Get_Setting(SETTING_COMMISSIONER) != 0) Fill(dialog);
            return true;
        }
        return false;
    }

    void Update_Buttons(Dialog& dialog) override {
        const int nTeam = Viewed_Team();
        const bool bEditable = Depth_Chart_Editable();
        Enable_Order_Buttons(dialog, STARTERS_LIST, bEditable);
        const int kicker = Selected_Slot(dialog, IDC_STARTERS);
        // Release acts on the kicking list, so the returner boxes have no effect on this button.
        dialog.Enable(IDC_RELEASE, bEditable && kicker != NO_PLAYER && Can_Release(nTeam, kicker));
        dialog.Enable(IDC_AUTO_SORT, bEditable && Can_Auto_Sort(nTeam, CLASS_KICKING));
        for (int which = 0; which < 2; ++which) {
            dialog.Enable(which == 0 ? IDC_KICK_RETURNER_SCOUTING : IDC_PUNT_RETURNER_SCOUTING,
                          dialog.List_Get_Selection(RETURNER_LISTS[which]) != LIST_NONE);
        }
    }
};

// ---------------------------------------------------------------------------
// Change Position

constexpr const char CONVERSION_NOTE[] =
    "The above ratings are ESTIMATES by your scouts of the player's projected "
    "skill levels at the new position. Actual results may vary.";

constexpr CONTROL_TEMPLATE CHANGE_POSITION_CONTROLS[] = {
    {CTL_GROUP_BOX, 1380, 7, 3, 118, 84, "Current: "},
    {CTL_STATIC_TEXT, IDC_CURRENT_POSITION, 13, 15, 106, 10, ""},
    {CTL_STATIC_TEXT, IDC_CURRENT_RATING_FIRST, 13, 29, 106, 10, ""},
    {CTL_STATIC_TEXT, IDC_CURRENT_RATING_FIRST + 1, 13, 40, 106, 10, ""},
    {CTL_STATIC_TEXT, IDC_CURRENT_RATING_FIRST + 2, 13, 51, 106, 10, ""},
    {CTL_STATIC_TEXT, IDC_CURRENT_RATING_FIRST + 3, 13, 62, 106, 10, ""},
    {CTL_STATIC_TEXT, IDC_CURRENT_RATING_FIRST + 4, 13, 73, 106, 10, ""},
    {CTL_GROUP_BOX, 1381, 131, 3, 130, 160, "Change to: "},
    {CTL_LIST_BOX, IDC_NEW_POSITION, 137, 15, 118, 80, ""},
    {CTL_STATIC_TEXT, IDC_NEW_RATING_FIRST, 137, 98, 118, 10, ""},
    {CTL_STATIC_TEXT, IDC_NEW_RATING_FIRST + 1, 137, 109, 118, 10, ""},
    {CTL_STATIC_TEXT, IDC_NEW_RATING_FIRST + 2, 137, 120, 118, 10, ""},
    {CTL_STATIC_TEXT, IDC_NEW_RATING_FIRST + 3, 137, 131, 118, 10, ""},
    {CTL_STATIC_TEXT, IDC_NEW_RATING_FIRST + 4, 137, 142, 118, 10, ""},
    {CTL_STATIC_TEXT, 1382, 7, 95, 118, 64, CONVERSION_NOTE, STYLE_MULTILINE | STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, IDC_CONVERT, 7, 169, 80, 14, "&Change Position", STYLE_DISABLED},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 93, 169, 52, 14, "&Cancel"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 209, 169, 52, 14, "&Help"},
};

// The five key ratings of a position, "%s: %d" each (empty where it has fewer).
void Show_Ratings(Dialog& dialog, int32_t idFirst, int position, const int32_t ratings[KEY_RATINGS]) {
    // The position must be a valid index into the rating table; the callers see to that. Selector
    // 0 marks a place with no rating, and its empty text is still written so that a line from the
    // previously chosen position is wiped.
    for (int i = 0; i < KEY_RATINGS; ++i) {
        const int32_t selector = POSITION_RATINGS[position][i];
        char text[TEXT_HELPER_SIZE] = "";
        if (selector != 0) Write_Text(text, sizeof text, "%s: %d", Rating_Label(selector), ratings[i]);
        dialog.Set_Text(idFirst + i, text);
    }
}

// Keeps nothing in members: the player is read from the view settings at each step, and the choice
// from the list.
class Change_Position_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        const int nTeam = Get_Setting(SETTING_VIEW_TEAM);
        const int nPlayer = Get_Setting(SETTING_VIEW_SLOT);
        // Without a player the dialog ends before any control is filled, as everything below reads
        // his record.
        if (!Player_Exists(nTeam, nPlayer)) {
            dialog.End(ID_CANCEL_BUTTON);
            return;
        }
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        char caption[2 * TEXT_HELPER_SIZE];
        std::snprintf(caption, sizeof caption, "Change Position: %s", name);
        dialog.Set_Caption(caption);
        const int position = Get_Vital_Stat(nTeam, nPlayer, VS_POSITION);
        char text[TEXT_HELPER_SIZE];
        Position_Name(position, text);
        dialog.Set_Text(IDC_CURRENT_POSITION, text);
        int32_t ratings[KEY_RATINGS];
        for (int i = 0; i < KEY_RATINGS; ++i) {
            const int32_t selector =
                position >= 0 && position < NUM_POSITIONS ? POSITION_RATINGS[position][i] : 0;
            ratings[i] = selector != 0 ? Get_Season_Stat(nTeam, nPlayer, PREDICTED, selector) : 0;
        }
        // Show_Ratings indexes the table without a test of its own, so a position outside it is
        // left out here.
        if (position >= 0 && position < NUM_POSITIONS)
            Show_Ratings(dialog, IDC_CURRENT_RATING_FIRST, position, ratings);
        // The positions are added in numerical order, so the row number equals the position. The
        // selection below relies on that; Chosen_Position reads the data instead.
        for (int p = 0; p < NUM_POSITIONS; ++p) {
            Position_Name(p, text);
            dialog.List_Add(IDC_NEW_POSITION, text, p);
        }
        dialog.List_Select(IDC_NEW_POSITION,
                           position >= 0 && position < NUM_POSITIONS ? position : LIST_NONE);
        // The player's own position is selected at first, so his estimates appear at once and the
        // Change Position button stays disabled until he is given another one.
        Show_Choice(dialog);
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == IDC_NEW_POSITION && nCode == NOTIFY_SELECTION_CHANGED) {
            Show_Choice(dialog);
            return true;
        }
        if (nCode != NOTIFY_CLICKED) return false;
        if (idControl == ID_HELP_BUTTON) {
            Show_Help(IDD_CHANGE_POSITION);
            return true;
        }
        // Cancel has no branch here: false leaves it to the dialog's own handling.
        if (idControl != IDC_CONVERT) return false;
        const int nTeam = Get_Setting(SETTING_VIEW_TEAM);
        const int nPlayer = Get_Setting(SETTING_VIEW_SLOT);
        const int position = Chosen_Position(dialog);
        if (position == NO_PLAYER || !Roster_Editable(nTeam)) return true;
        char name[PLAYER_NAME_SIZE];
        Get_Player_Full_Name(nTeam, nPlayer, name);
        char positionName[TEXT_HELPER_SIZE];
        Position_Name(position, positionName);
        // Everything but a Yes leaves the dialog open with the choice intact and the player
        // unchanged.
        if (Ask_Question(
                "Confirm Position Change", MB_YES_NO,
                "Converting %s to a %s will have permanent effects on his abilities. Are you sure you "
                "want to do this?",
                name, positionName) != ID_YES)
            return true;
        // The conversion returns the player's slot, which may be a new one. Storing it keeps the
        // view setting on him; the old number could name somebody else.
        Set_Setting(SETTING_VIEW_SLOT, Change_Position(nTeam, nPlayer, position));
        dialog.End(IDC_CONVERT);
        return true;
    }

  private:
    // NO_PLAYER doubles here as the sign that no position is chosen, and both callers test for it.
    static int Chosen_Position(const Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_NEW_POSITION);
        return row == LIST_NONE ? NO_PLAYER : static_cast<int>(dialog.List_Get_Data(IDC_NEW_POSITION, row));
    }

    // The chosen position's ratings for this player; a position other than
    // his own can be taken when the user may order his team.
    static void Show_Choice(Dialog& dialog) {
        const int nTeam = Get_Setting(SETTING_VIEW_TEAM);
        const int nPlayer = Get_Setting(SETTING_VIEW_SLOT);
        const int position = Chosen_Position(dialog);
        // With nothing chosen, the estimates and the button stay as they were.
        if (position == NO_PLAYER) return;
        int32_t ratings[KEY_RATINGS];
        Estimate_Position_Ratings(nTeam, nPlayer, position, ratings);
        Show_Ratings(dialog, IDC_NEW_RATING_FIRST, position, ratings);
        // Converting a player to the position he already has is never offered.
        dialog.Enable(IDC_CONVERT,
                      Roster_Editable(nTeam) && position != Get_Vital_Stat(nTeam, nPlayer, VS_POSITION));
    }
};

// The handlers keep references to these three descriptions, so they have to exist for as long as
// any dialog is open.
constexpr UNIT_SCREEN OFFENSE_SCREEN = {CLASS_OFFENCE, IDD_OFFENSE, "Offense"};
constexpr UNIT_SCREEN DEFENSE_SCREEN = {CLASS_DEFENCE, IDD_DEFENSE, "Defense"};
constexpr UNIT_SCREEN SPECIAL_TEAMS_SCREEN = {CLASS_KICKING, IDD_SPECIAL_TEAMS, "Special Teams"};

// Offense and Defense may grow taller to show more reserves, with 285 as the least height. Special
// Teams and Change Position lack the flag because they never fit their height to a list.
const DIALOG_TEMPLATE OFFENSE_TEMPLATE = {IDD_OFFENSE, "Offense",        399,
                                          285,         OFFENSE_CONTROLS, DIALOG_GROWS_TALLER};
const DIALOG_TEMPLATE DEFENSE_TEMPLATE = {IDD_DEFENSE, "Defense",        399,
                                          285,         DEFENSE_CONTROLS, DIALOG_GROWS_TALLER};
const DIALOG_TEMPLATE SPECIAL_TEAMS_TEMPLATE = {IDD_SPECIAL_TEAMS, "Special Teams", 334, 177,
                                                SPECIAL_TEAMS_CONTROLS};
const DIALOG_TEMPLATE CHANGE_POSITION_TEMPLATE = {IDD_CHANGE_POSITION, "Change Position", 268, 190,
                                                  CHANGE_POSITION_CONTROLS};

// The unit screens need creators of their own because their constructors take a UNIT_SCREEN.
// Change Position has no such argument and uses Make_Handler.
std::unique_ptr<Dialog_Handler> Create_Offense_Handler() {
    return std::make_unique<Starters_And_Reserves_Handler>(OFFENSE_SCREEN);
}
std::unique_ptr<Dialog_Handler> Create_Defense_Handler() {
    return std::make_unique<Starters_And_Reserves_Handler>(DEFENSE_SCREEN);
}
std::unique_ptr<Dialog_Handler> Create_Special_Teams_Handler() {
    return std::make_unique<Special_Teams_Handler>(SPECIAL_TEAMS_SCREEN);
}
} // namespace

const DIALOG_ENTRY OFFENSE_DIALOG = {IDD_OFFENSE, &OFFENSE_TEMPLATE, Create_Offense_Handler};
const DIALOG_ENTRY DEFENSE_DIALOG = {IDD_DEFENSE, &DEFENSE_TEMPLATE, Create_Defense_Handler};
const DIALOG_ENTRY SPECIAL_TEAMS_DIALOG = {IDD_SPECIAL_TEAMS, &SPECIAL_TEAMS_TEMPLATE,
                                           Create_Special_Teams_Handler};
const DIALOG_ENTRY CHANGE_POSITION_DIALOG = {IDD_CHANGE_POSITION, &CHANGE_POSITION_TEMPLATE,
                                             Make_Handler<Change_Position_Handler>};
