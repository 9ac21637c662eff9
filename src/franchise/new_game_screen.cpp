/*
 * Lets the user set up a new game and starts it. The league is reloaded before anything is shown,
 * because the city list and the franchise summary are read from it. Choosing a city fills in the
 * team name and the summary, and the other choices stay in the controls until Play collects them.
 * Play closes the dialog and starts the game only when the names are accepted, so the OK result
 * tells the caller that a game was begun.
 */
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "finance/finance.h"
#include "franchise/franchise_screens.h"
#include "game/fame_file.h"
#include "game/new_game.h"
#include "platform/messages.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/navigation.h"

#include <array>
#include <cstdio>

namespace {

// The six summary lines are empty here and are filled for the chosen city, at opening and after
// each change of the selection.
constexpr CONTROL_TEMPLATE NEW_GAME_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1170, 7, 7, 110, 10, "City:"},
    {CTL_LIST_BOX, IDC_NEW_GAME_CITY, 7, 18, 110, 172, ""},
    {CTL_STATIC_TEXT, 1171, 125, 7, 104, 10, "Team Name:"},
    {CTL_EDIT, IDC_NEW_GAME_TEAM_NAME, 125, 18, 104, 13, ""},
    {CTL_STATIC_TEXT, 1172, 125, 36, 104, 10, "Brixo Name:"},
    {CTL_EDIT, IDC_NEW_GAME_MANAGER, 125, 47, 104, 13, ""},
    {CTL_STATIC_TEXT, 1173, 125, 65, 104, 10, "Difficulty Level:"},
    {CTL_COMBO_BOX, IDC_NEW_GAME_DIFFICULTY, 125, 76, 104, 60, ""},
    {CTL_GROUP_BOX, 1174, 237, 7, 96, 90, "Advanced"},
    {CTL_CHECK_BOX, IDC_SHUFFLE_PLAYERS, 244, 20, 84, 12, "Shuffle Players"},
    {CTL_CHECK_BOX, IDC_RANDOM_PLAYERS, 244, 35, 84, 12, "Random Players"},
    {CTL_CHECK_BOX, IDC_EQUALIZE_CITIES, 244, 50, 84, 12, "Equalize Cities"},
    {CTL_CHECK_BOX, IDC_SIMULATION_MODE, 244, 65, 84, 12, "Simulation Mode"},
    {CTL_CHECK_BOX, IDC_FANTASY_DRAFT, 244, 80, 84, 12, "Fantasy Draft"},
    {CTL_GROUP_BOX, 1175, 125, 102, 208, 86, "Franchise"},
    {CTL_STATIC_TEXT, IDC_SUMMARY_FAN_BASE, 133, 115, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_SUMMARY_LOYALTY, 133, 127, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_SUMMARY_INCOME, 133, 139, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_SUMMARY_VALUE, 133, 151, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_SUMMARY_CAPACITY, 133, 163, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_STATIC_TEXT, IDC_SUMMARY_PAYROLL, 133, 175, 192, 10, "", STYLE_NO_PREFIX},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 171, 196, 50, 14, "&Play", STYLE_DEFAULT},
    {CTL_PUSH_BUTTON, ID_CANCEL_BUTTON, 227, 196, 50, 14, "Cancel"},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 283, 196, 50, 14, "Help"},
};

// The levels run from 0 to 3 and are added to the combo box in that order, so a row number there
// is also the level.
constexpr int DIFFICULTY_LEVELS = 4;

// Passes its arguments on to snprintf by value, so they must be plain numbers or C strings that
// match the format; a std::string needs c_str(). Text longer than the buffer is cut.
void Set_Summary(Dialog& dialog, int32_t id, const char* format, auto... args) {
    char text[2 * TEXT_HELPER_SIZE];
    std::snprintf(text, sizeof text, format, args...);
    dialog.Set_Text(id, text);
}

// The market and money of the team chosen in the city list.
void Show_Franchise_Summary(Dialog& dialog) {
    const int row = dialog.List_Get_Selection(IDC_NEW_GAME_CITY);
    if (row == LIST_NONE) return;
    const int team = static_cast<int>(dialog.List_Get_Data(IDC_NEW_GAME_CITY, row));
    // One buffer serves three lines in turn, so each text must reach the dialog before the next
    // one is formatted.
    char text[TEXT_HELPER_SIZE];
    Format_Thousands(Get_Team_City_Stat(team, CV_REGION_POPULATION), text);
    Set_Summary(dialog, IDC_SUMMARY_FAN_BASE, "Fan Base: %s", text);
    Loyalty_Word(Get_Team_Financial_Stat(team, FS_LOYALTY), text);
    Set_Summary(dialog, IDC_SUMMARY_LOYALTY, "Fan Loyalty: %s", text);
    Format_Dollars(Get_Team_City_Stat(team, CV_PER_CAPITA_INCOME), text);
    Set_Summary(dialog, IDC_SUMMARY_INCOME, "Fan Income: %s", text);
    // The value is in dollars and the division drops the rest: 87,900,000 is shown as "$87
    // Million".
    Set_Summary(dialog, IDC_SUMMARY_VALUE, "Franchise Value: $%d Million", Franchise_Value(team) / 1000000);
    const int32_t capacity = Get_Stadium_Value(team, SV_CAPACITY);
    // The second part is padded with zeros to three digits, so 45,007 seats appear as "45,007" and
    // not as "45,7". Below 1000 the first part is a plain 0.
    Set_Summary(dialog, IDC_SUMMARY_CAPACITY, "Stadium Capacity: %d,%03d", capacity / 1000, capacity % 1000);
    const int32_t payroll = Get_Team_Financial_Stat(team, FS_PAYROLL);
    // The payroll is in thousands of dollars. For 47,380 the whole millions are 47 and the tenths
    // are 380 / 100 = 3, which gives "$47.3 Million", cut and not rounded.
    Set_Summary(dialog, IDC_SUMMARY_PAYROLL, "Player Payroll: $%d.%d Million", payroll / 1000,
                (payroll % 1000) / 100);
}

// Puts the city's own nickname into the edit field, replacing what the user may have typed there,
// and then shows the summary. Without a selection both are left as they are.
void Choose_City(Dialog& dialog) {
    const int row = dialog.List_Get_Selection(IDC_NEW_GAME_CITY);
    if (row == LIST_NONE) return;
    char nickname[TEXT_HELPER_SIZE];
    Team_Nickname(static_cast<int>(dialog.List_Get_Data(IDC_NEW_GAME_CITY, row)), nickname);
    dialog.Set_Text(IDC_NEW_GAME_TEAM_NAME, nickname);
    Show_Franchise_Summary(dialog);
}

class New_Game_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override {
        std::array<bool, LEAGUE_TEAMS> human{};
        // Without a league there is nothing to list, so the dialog ends as if cancelled and
        // New_Game_Dialog returns false. The return keeps the rest of Init from running on it.
        if (!Reload_League_For_New_Game(&human)) {
            dialog.End(ID_CANCEL_BUTTON);
            return;
        }
        // The array of human teams is indexed by team number, so the team count must stay within
        // LEAGUE_TEAMS.
        for (int t = 0; t < Count_Teams(); ++t) {
            char city[TEAM_STRING_SIZE];
            Get_Team_String(city, t, TS_CITY);
            // The two extra characters make room for the brackets around a city name of full
            // length.
            char row[TEAM_STRING_SIZE + 2];
            // Brackets mark the cities of teams flagged as human by the reload.
            std::snprintf(row, sizeof row, human[static_cast<std::size_t>(t)] ? "[%s]" : "%s", city);
            // The team number goes along as row data, and Choose_City and Play read the team from
            // there, not from the row's position or text.
            dialog.List_Add(IDC_NEW_GAME_CITY, row, t);
        }
        dialog.List_Select(IDC_NEW_GAME_CITY, 0);
        // Called directly so that the team name and the summary are there when the screen opens,
        // before the user has touched the list.
        Choose_City(dialog);
        for (int level = 0; level < DIFFICULTY_LEVELS; ++level) {
            char label[TEXT_HELPER_SIZE];
            Difficulty_Label(level, label);
            dialog.List_Add(IDC_NEW_GAME_DIFFICULTY, label, level);
        }
        dialog.List_Select(IDC_NEW_GAME_DIFFICULTY, 0);
        // The limit is one less than the array size, which leaves room for the terminating zero.
        dialog.Set_Text_Limit(IDC_NEW_GAME_TEAM_NAME, static_cast<int32_t>(TEAM_STRING_SIZE - 1));
        dialog.Set_Text_Limit(IDC_NEW_GAME_MANAGER, static_cast<int32_t>(MAX_MANAGER_NAME));
        char manager[FAME_TEXT_SIZE];
        Get_Fame_Manager_Name(manager);
        dialog.Set_Text(IDC_NEW_GAME_MANAGER, manager);
        dialog.Enable(IDC_RANDOM_PLAYERS, Random_Players_Available());
    }

    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        switch (idControl) {
        case IDC_NEW_GAME_CITY:
            if (nCode == NOTIFY_SELECTION_CHANGED) Choose_City(dialog);
            return true;
        case IDC_SHUFFLE_PLAYERS:
            // Shuffle Players and Random Players exclude each other: ticking one clears the other.
            // Clearing a box changes nothing else, so both can be off.
            if (dialog.Get_Check(IDC_SHUFFLE_PLAYERS)) dialog.Set_Check(IDC_RANDOM_PLAYERS, 0);
            return true;
        case IDC_RANDOM_PLAYERS:
            if (dialog.Get_Check(IDC_RANDOM_PLAYERS)) dialog.Set_Check(IDC_SHUFFLE_PLAYERS, 0);
            return true;
        case IDC_FANTASY_DRAFT:
            if (dialog.Get_Check(IDC_FANTASY_DRAFT)) dialog.Set_Check(IDC_SHUFFLE_PLAYERS, 0);
            return true;
        case ID_HELP_BUTTON:
            Show_Help(IDD_NEW_GAME);
            return true;
        case ID_OK_BUTTON:
            Play(dialog);
            return true;
        default:
            return false;
        }
    }

  private:
    // Collects the controls into a NEW_GAME_CHOICES, has the names checked and starts the game.
    // Without a selected city it does nothing and the dialog stays open.
    static void Play(Dialog& dialog) {
        const int row = dialog.List_Get_Selection(IDC_NEW_GAME_CITY);
        if (row == LIST_NONE) return;
        NEW_GAME_CHOICES choices;
        choices.nTeam = static_cast<int>(dialog.List_Get_Data(IDC_NEW_GAME_CITY, row));
        choices.nickname = dialog.Get_Text(IDC_NEW_GAME_TEAM_NAME);
        choices.manager = dialog.Get_Text(IDC_NEW_GAME_MANAGER);
        const int level = dialog.List_Get_Selection(IDC_NEW_GAME_DIFFICULTY);
        // The row number is the level; with no row selected the game gets level 0.
        choices.difficulty = level == LIST_NONE ? 0 : level;
        choices.bShufflePlayers = dialog.Get_Check(IDC_SHUFFLE_PLAYERS) != 0;
        choices.bRandomPlayers = dialog.Get_Check(IDC_RANDOM_PLAYERS) != 0;
        choices.bEqualizeCities = dialog.Get_Check(IDC_EQUALIZE_CITIES) != 0;
        choices.bSimulationMode = dialog.Get_Check(IDC_SIMULATION_MODE) != 0;
        choices.bFantasyDraft = dialog.Get_Check(IDC_FANTASY_DRAFT) != 0;
        // A null pointer means that the names are accepted. Otherwise the text is the reason to
        // show, and the dialog stays open with all entries kept so that the user can correct them.
        if (const char* pRefusal = New_Game_Name_Refusal(choices)) {
            Show_Message("New Game", "%s", pRefusal);
            return;
        }
        // End returns here and the method goes on. The steps below use only the local choices, so
        // they need nothing more from the controls.
        dialog.End(ID_OK_BUTTON);
        Start_New_Game(choices);
        Show_Game(PAGE_STANDINGS);
        // Comes after the start of the game and the standings page, so the choice of draft orders
        // opens over a game already begun.
        if (choices.bFantasyDraft) Do_Dialog_Simple(IDD_START_FANTASY_DRAFT);
    }
};

const DIALOG_TEMPLATE NEW_GAME_TEMPLATE = {IDD_NEW_GAME, "New Game", 340, 217, NEW_GAME_CONTROLS};

} // namespace

// A const object at namespace scope is private to its source file unless it was declared extern
// before. The declaration in franchise_screens.h, included above, is what lets other files link to
// this entry.
const DIALOG_ENTRY NEW_GAME_DIALOG = {IDD_NEW_GAME, &NEW_GAME_TEMPLATE, Make_Handler<New_Game_Handler>};

// Play is the place where this dialog ends with OK, so by the time true is returned the new game
// has been started, and the fantasy draft dialog, if chosen, has been run.
bool New_Game_Dialog() {
    return Do_Dialog_Simple(IDD_NEW_GAME) == ID_OK_BUTTON;
}
