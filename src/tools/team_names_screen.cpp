/*
 * Edits one league's name and its teams' nicknames in a dialog, and runs that dialog over the
 * league database for each league in turn. Init copies the names into the controls and remembers
 * which team sits in each row; OK writes them back to the data in memory by the same row order.
 * The dialog itself does not save: Edit_Database_Team_Names loads the database first, passes the
 * league through a setting and saves once at the end.
 */
#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"
#include "database/universe_file.h"
#include "game/game_state.h"
#include "game/league_editing.h"
#include "game/saved_games.h"
#include "resources/dialog_numbers.h"
#include "tools/tools_screens.h"
#include "ui/help_pages.h"

#include <array>

namespace {

constexpr int16_t GROUP_WIDTH = 180;
constexpr int16_t GROUP_HEIGHT = 106;
constexpr int16_t ROW_HEIGHT = 15;

// The four division boxes, two by two, each with its six rows of a city and
// a nickname edit.
constexpr auto TEAM_NAMES_CONTROLS = [] {
    // Five single controls plus, for each of four divisions, a box and six rows of two controls: 5
    // + 4 x 13 = 57.
    std::array<CONTROL_TEMPLATE, 5 + DIVISIONS_PER_LEAGUE*(1 + 2 * TEAM_NAMES_ROWS)> controls{};
    std::size_t n = 0;
    controls[n++] = {CTL_STATIC_TEXT, 1370, 7, 9, 56, 10, "League Name:"};
    controls[n++] = {CTL_EDIT, IDC_NAMES_LEAGUE, 66, 7, 100, 13, ""};
    for (int k = 0; k < DIVISIONS_PER_LEAGUE; ++k) {
        // Box 3 goes to column 1, row 1: x = 7 + 186 = 193 and y = 26 + 110 = 136. It ends at y =
        // 242, just above the buttons at 248.
        const auto x = static_cast<int16_t>(7 + (k % 2) * (GROUP_WIDTH + 6));
        const auto y = static_cast<int16_t>(26 + (k / 2) * (GROUP_HEIGHT + 4));
        controls[n++] = {CTL_GROUP_BOX,  IDC_NAMES_DIVISION_FIRST + k, x, y, GROUP_WIDTH, GROUP_HEIGHT, "",
                         STYLE_NO_PREFIX};
        for (int i = 0; i < TEAM_NAMES_ROWS; ++i) {
            const auto rowY = static_cast<int16_t>(y + 13 + i * ROW_HEIGHT);
            const int32_t row = TEAM_NAMES_ROWS * k + i;
            controls[n++] = {CTL_STATIC_TEXT,
                             IDC_NAMES_CITY_FIRST + row,
                             static_cast<int16_t>(x + 7),
                             static_cast<int16_t>(rowY + 2),
                             80,
                             10,
                             "",
                             STYLE_NO_PREFIX};
            controls[n++] = {
                CTL_EDIT, IDC_NAMES_NICKNAME_FIRST + row, static_cast<int16_t>(x + 90), rowY, 83, 13, ""};
        }
    }
    controls[n++] = {CTL_PUSH_BUTTON, ID_OK_BUTTON, 199, 248, 52, 14, "&OK", STYLE_DEFAULT};
    controls[n++] = {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 257, 248, 52, 14, "&Cancel"};
    controls[n++] = {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 315, 248, 52, 14, "&Help"};
    return controls;
}();

// sizeof does not evaluate its operand, so Universe() is not called and the limit can be a
// compile-time constant. One character is kept back for the closing zero.
constexpr int32_t LEAGUE_NAME_LIMIT = static_cast<int32_t>(sizeof Universe().leagueNames[0] - 1);
constexpr int32_t NICKNAME_LIMIT = static_cast<int32_t>(TEAM_STRING_SIZE - 1);

// One league's name and the nicknames of its divisions' teams (setting 42).
class Team_Names_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        // A setting other than 1 counts as league 0, which keeps the division numbers below in
        // range.
        m_League = Get_Setting(SETTING_SHOWN_LEAGUE) == 1 ? 1 : 0;
        char name[sizeof Universe().leagueNames[0]];
        Get_League_Name(m_League, name);
        dialog.Set_Text_Limit(IDC_NAMES_LEAGUE, LEAGUE_NAME_LIMIT);
        dialog.Set_Text(IDC_NAMES_LEAGUE, name);
        for (int k = 0; k < DIVISIONS_PER_LEAGUE; ++k) {
            // Divisions are numbered across the leagues: box 2 of league 1 is division 1 x 4 + 2 =
            // 6.
            const int division = m_League * DIVISIONS_PER_LEAGUE + k;
            char divisionName[sizeof Universe().divisionNames[0]];
            Get_Division_Name(division, divisionName);
            dialog.Set_Text(IDC_NAMES_DIVISION_FIRST + k, divisionName);
            for (int i = 0; i < TEAM_NAMES_ROWS; ++i) {
                const int row = TEAM_NAMES_ROWS * k + i;
                const int nTeam = Division_Team(division, i);
                // NO_TEAM is recorded too, so that OK can skip the rows that were disabled and
                // left blank here.
                m_Teams[static_cast<std::size_t>(row)] = nTeam;
                const int32_t idNickname = IDC_NAMES_NICKNAME_FIRST + row;
                dialog.Set_Text_Limit(idNickname, NICKNAME_LIMIT);
                dialog.Enable(idNickname, nTeam != NO_TEAM);
                if (nTeam == NO_TEAM) continue;
                char text[TEAM_STRING_SIZE];
                Get_Team_String(text, nTeam, TS_CITY);
                dialog.Set_Text(IDC_NAMES_CITY_FIRST + row, text);
                Get_Team_String(text, nTeam, TS_NICKNAME);
                dialog.Set_Text(idNickname, text);
            }
        }
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (nCode != NOTIFY_CLICKED) return false;
        switch (idControl) {
        case ID_OK_BUTTON:
            Set_League_Name(m_League, dialog.Get_Text(IDC_NAMES_LEAGUE).c_str());
            for (std::size_t row = 0; row < m_Teams.size(); ++row) {
                if (m_Teams[row] == NO_TEAM) continue;
                const std::string nickname =
                    dialog.Get_Text(IDC_NAMES_NICKNAME_FIRST + static_cast<int32_t>(row));
                Set_Team_String(nickname.c_str(), m_Teams[row], TS_NICKNAME);
            }
            // The result is tested against 0 by Edit_Database_Team_Names to decide whether to
            // save; Cancel returns 0 and writes no names.
            dialog.End(ID_OK_BUTTON);
            return true;
        case ID_CANCEL_BUTTON:
            dialog.End(0);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_TEAM_NAMES);
            return true;
        default:
            return false;
        }
    }

  private:
    int m_League = 0;
    // The team in each row, at the index used for the control numbers: division box 2, place 3 is
    // row 15, with city label 1325 and nickname edit 1355.
    std::array<int, DIVISIONS_PER_LEAGUE * TEAM_NAMES_ROWS> m_Teams{};
};

const DIALOG_TEMPLATE TEAM_NAMES_TEMPLATE = {IDD_TEAM_NAMES, "Team Names", 380, 269, TEAM_NAMES_CONTROLS};

} // namespace

const DIALOG_ENTRY TEAM_NAMES_DIALOG = {IDD_TEAM_NAMES, &TEAM_NAMES_TEMPLATE,
                                        Make_Handler<Team_Names_Handler>};

// The game is taken out of play only after the load has succeeded, so a failed load returns before
// any of that state changes.
bool Edit_Database_Team_Names() {
    if (!Load_Universe(Database_File())) return false;
    Set_Game_In_Play(false);
    Show_Game(PAGE_NONE);
    bool bConfirmed = false;
    // Init learns its league from the setting, so it is set before each dialog opens. Cancelling
    // one league neither stops the loop nor undoes the other's names.
    for (int league = 0; league < NUM_LEAGUES; ++league) {
        Set_Setting(SETTING_SHOWN_LEAGUE, league);
        if (Do_Dialog_Simple(IDD_TEAM_NAMES) != 0) bConfirmed = true;
    }
    // With no league confirmed the file is not written, yet the result is still true, because the
    // database has already taken the place of the game in memory.
    if (bConfirmed) Save_Own_Database();
    return true;
}
