/*
 * Runs four dialogs on the viewed team's money: ticket price, concession prices, broadcast policy
 * and expenses. A common handler base prepares the controls, takes the clicks and stores the
 * changes, then refreshes the screen; each refresh rereads the team's statistics and ends in the
 * derived screen's own figures. Constant tables tie control ids to statistics, and much of the
 * filling counts upward from a first id, so the order of ids, tables and screen rows must agree.
 * The dialog entries at the end join each template to the function that makes its handler.
 */
#include "franchise/budget_screens.h"

#include "base/arithmetic.h"
#include "base/string_table.h"
#include "database/cities.h"
#include "database/financial_stats.h"
#include "database/team_record.h"
#include "database/text_helpers.h"
#include "finance/budget.h"
#include "managers/viewed_team.h"
#include "resources/dialog_numbers.h"
#include "ui/help_pages.h"
#include "ui/list_fillers.h"
#include "ui/pictures.h"
#include "ui/sound.h"

#include <cstdio>
#include <span>
#include <string>

namespace {

// ---------------------------------------------------------------------------
// What the four screens share

// A spin that steps a stored figure, and the edit box beside it that shows it.
struct FIGURE_SPIN {
    // Both ids must also stand in the screen's control table, because the handler matches incoming
    // notifications against them and writes the figure back through them.
    int32_t idSpin;
    int32_t idEdit;
    int index;   // the financial statistic
    bool bCents; // shown as "%d.%02d", else as plain digits
};

// The buffer is twice the helper size because callers wrap an already formatted helper text in a
// prefix or suffix; snprintf cuts off what still does not fit. The arguments go on to a C variadic
// call, so they must match the format exactly, and a std::string cannot be passed.
void Set_Text_Of(Dialog& dialog, int32_t id, const char* format, auto... args) {
    char text[2 * TEXT_HELPER_SIZE];
    std::snprintf(text, sizeof text, format, args...);
    dialog.Set_Text(id, text);
}

void Set_Dollars(Dialog& dialog, int32_t id, int32_t dollars) {
    char text[TEXT_HELPER_SIZE];
    Format_Dollars(dollars, text);
    dialog.Set_Text(id, text);
}

void Set_Rank(Dialog& dialog, int32_t id, int nTeam, int index) {
    char text[TEXT_HELPER_SIZE];
    Rank_Label(nTeam, index, text, sizeof text);
    dialog.Set_Text(id, text);
}

int32_t Stat(int nTeam, int index) {
    return Get_Team_Financial_Stat(nTeam, index);
}

// A season figure per game; the figure itself while no game has been played.
int32_t Per_Game(int32_t total, int32_t games) {
    // Division drops the fraction, so 100 over 3 games gives 33. The test also guards against
    // dividing by zero, and Show_Row passes 0 games on purpose to get a figure back undivided.
    return games > 0 ? total / games : total;
}

// The figure's text as its edit box shows it.
std::string Figure_Text(const FIGURE_SPIN& spin, int nTeam) {
    // Refresh writes this text into the edit box and Command compares the box against it, so both
    // must get it from here. With bCents a stored 1250 reads 12.50; without it the box shows 1250.
    const int32_t value = Stat(nTeam, spin.index);
    char text[TEXT_HELPER_SIZE];
    if (spin.bCents)
        Format_Hundredths(value, text);
    else
        Write_Text(text, sizeof text, "%d", value);
    return text;
}

// The screens keep no state: every refresh reads the viewed team's figures
// anew. A figure changes only by its spin, one step a click, stored at once;
// typing into a box is undone.
class Budget_Handler : public Dialog_Handler {
  public:
    // The title pointer and the span are kept without copying what they refer to, so both must
    // outlive the handler. The screens pass string literals and constant tables, which last as
    // long as the program.
    Budget_Handler(const char* title, int32_t helpTopic, std::span<const FIGURE_SPIN> spins)
        : m_Title(title), m_HelpTopic(helpTopic), m_Spins(spins) {}

    void Init(Dialog& dialog, intptr_t) override {
        Viewed_Team();
        // The broadcast screen has no team selector, so the list is filled only where the control
        // exists.
        if (dialog.Has_Control(IDC_TEAM_LIST)) Fill_Team_List(dialog);
        // The spins only tell up (1) from down (0); every click steps the figure.
        for (const FIGURE_SPIN& spin : m_Spins) dialog.Spin_Set_Range(spin.idSpin, 0, 1);
        // Opening has to come before the first Refresh: the broadcast screen fills its policy list
        // there, and Refresh then selects a row in that list.
        Opening(dialog);
        Refresh(dialog);
    }

    // The base takes help, the team list and the spins with their edit boxes first; whatever it
    // does not recognise goes to Screen_Command, whose answer is returned. A screen therefore
    // never sees a notification already handled here.
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl == ID_HELP_BUTTON && nCode == NOTIFY_CLICKED) {
            Show_Help(m_HelpTopic);
            return true;
        }
        if (idControl == IDC_TEAM_LIST && nCode == NOTIFY_SELECTION_CHANGED) {
            // The choice must be made before the refresh, since Refresh asks Viewed_Team whose
            // figures to show.
            View_Chosen_Team(dialog);
            Refresh(dialog);
            return true;
        }
        for (const FIGURE_SPIN& spin : m_Spins) {
            if (idControl == spin.idSpin && (nCode == NOTIFY_SPIN_UP || nCode == NOTIFY_SPIN_DOWN)) {
                // When the budget may not be edited the step is skipped, but the click still
                // counts as handled and the refresh shows the stored figure again. Only the
                // direction is given here; the size of a step and its limits are left to
                // Step_Team_Budget.
                if (Budget_Editable())
                    Step_Team_Budget(Viewed_Team(), spin.index, nCode == NOTIFY_SPIN_UP ? 1 : -1);
                Refresh(dialog);
                return true;
            }
            if (idControl == spin.idEdit && nCode == NOTIFY_EDIT_CHANGED) {
                const std::string stored = Figure_Text(spin, Viewed_Team());
                // Writing only when the text differs ends the exchange: if Set_Text raises another
                // change notification, that one finds the box equal to the stored figure and does
                // nothing. An unconditional write could answer itself without end.
                if (dialog.Get_Text(spin.idEdit) != stored) dialog.Set_Text(spin.idEdit, stored);
                return true;
            }
        }
        return Screen_Command(dialog, idControl, nCode);
    }

    void Draw_Item(Dialog& dialog, const ITEM_DRAW& item) override {
        // The team list draws its own rows. Any other control is treated as a picture frame when
        // the item carries no row number, and Picture_Of chooses the image from the control id.
        if (item.idControl == IDC_TEAM_LIST)
            Draw_Team_List_Item(dialog, item);
        else if (item.nRow == LIST_NONE)
            Draw_Picture_In_Control(dialog, item.dc, item.idControl, Picture_Of(item.idControl));
    }

  protected:
    // Title, team selector, the stepped figures and the screen's own figures.
    void Refresh(Dialog& dialog) {
        // The team and the right to edit are read once per refresh and handed on, so that all
        // parts of the screen speak of the same team. Setting an edit box may bring a change
        // notification back to Command, which finds the stored text there and leaves it alone.
        const int nTeam = Viewed_Team();
        Set_Viewed_Team_Caption(dialog, m_Title);
        const bool bEditable = Budget_Editable();
        for (const FIGURE_SPIN& spin : m_Spins) {
            dialog.Set_Text(spin.idEdit, Figure_Text(spin, nTeam));
            // Only the spin is enabled or disabled. The edit box needs no such switch, because
            // Command puts back whatever is typed into it.
            dialog.Enable(spin.idSpin, bEditable);
        }
        Show_Figures(dialog, nTeam, bEditable);
    }

    // Called once, after the spin ranges are set and before the first figures are shown.
    virtual void Opening(Dialog&) {}
    // Called at the end of each Refresh, so an override must not call Refresh itself, or the two
    // would recurse without end.
    virtual void Show_Figures(Dialog& dialog, int nTeam, bool bEditable) = 0;
    // Gets what the base did not handle; an override returns true for a notification it has dealt
    // with.
    virtual bool Screen_Command(Dialog&, int32_t, int) { return false; }
    // The picture a picture frame shows.
    virtual std::string Picture_Of(int32_t) { return {}; }

  private:
    const char* m_Title;
    int32_t m_HelpTopic;
    std::span<const FIGURE_SPIN> m_Spins;
};

// ---------------------------------------------------------------------------
// Tickets

constexpr FIGURE_SPIN TICKET_SPINS[] = {{IDC_TICKET_SPIN, IDC_TICKET_PRICE, FS_TICKET_PRICE, true}};

// Each row gives the control's kind, id, left, top, width, height, text and, where needed, style.
// The four attendance lines must keep their id order: this year per game, this year's total, last
// year per game, last year's total, because Show_Figures computes the ids from the year. The spin
// needs STYLE_EVERY_CLICK since its position carries no figure, only a direction.
constexpr CONTROL_TEMPLATE TICKETS_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1200, 7, 9, 26, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 35, 7, 160, 120, "", STYLE_OWNER_DRAW},
    {CTL_STATIC_TEXT, 1201, 7, 29, 50, 10, "Ticket Price:"},
    {CTL_STATIC_TEXT, 1202, 60, 29, 6, 10, "$"},
    {CTL_EDIT, IDC_TICKET_PRICE, 67, 27, 40, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_TICKET_SPIN, 107, 27, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_GROUP_BOX, 1203, 7, 46, 124, 52, "Last Game Revenue"},
    {CTL_STATIC_TEXT, 1204, 13, 58, 55, 10, "Ticket Price:"},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_PRICE, 68, 58, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1205, 13, 70, 55, 10, "Attendance:"},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_ATTENDANCE, 68, 70, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1206, 13, 82, 55, 10, "Ticket Sales:"},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_SALES, 68, 82, 56, 10, "", STYLE_RIGHT},
    {CTL_GROUP_BOX, 1207, 137, 46, 124, 52, "Sales Per Game"},
    {CTL_STATIC_TEXT, IDC_SALES_YEAR, 143, 58, 40, 10, ""},
    {CTL_STATIC_TEXT, IDC_SALES_PER_GAME, 183, 58, 71, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_SALES_LAST_YEAR, 143, 70, 40, 10, ""},
    {CTL_STATIC_TEXT, IDC_SALES_LAST_PER_GAME, 183, 70, 71, 10, "", STYLE_RIGHT},
    {CTL_GROUP_BOX, 1208, 7, 102, 254, 64, "Attendance"},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_LABEL_FIRST, 13, 114, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_VALUE_FIRST, 95, 114, 60, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_LABEL_FIRST + 1, 13, 126, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_VALUE_FIRST + 1, 95, 126, 60, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_LABEL_FIRST + 2, 13, 138, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_VALUE_FIRST + 2, 95, 138, 60, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_LABEL_FIRST + 3, 13, 150, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_ATTENDANCE_VALUE_FIRST + 3, 95, 150, 60, 10, "", STYLE_RIGHT},
    {CTL_GROUP_BOX, 1209, 7, 170, 254, 52, "City Profile"},
    {CTL_STATIC_TEXT, IDC_CITY_POPULATION, 13, 182, 240, 10, ""},
    {CTL_STATIC_TEXT, IDC_CITY_INCOME, 13, 194, 240, 10, ""},
    {CTL_STATIC_TEXT, IDC_STADIUM_CAPACITY, 13, 206, 240, 10, ""},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 155, 228, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 211, 228, 50, 14, "OK", STYLE_DEFAULT},
};

// Only the ticket price can be changed here, and the base sees to that through TICKET_SPINS; the
// rest is display, which is why Show_Figures ignores the editable flag.
class Tickets_Handler : public Budget_Handler {
  public:
    Tickets_Handler() : Budget_Handler("Tickets", IDD_TICKETS, TICKET_SPINS) {}

  private:
    void Opening(Dialog&) override { Play_Sound(TICKETS_SOUND); }

    void Show_Figures(Dialog& dialog, int nTeam, bool) override {
        char text[TEXT_HELPER_SIZE];
        // The last home game: the average price paid (the playoffs' doubled
        // gate shows as twice the price), the crowd ("*" a sell-out), the gate.
        const int32_t gate = Stat(nTeam, FS_GATE_GAME);
        const int32_t crowd = Stat(nTeam, FS_ATTENDANCE_GAME);
        // The factor of 100 turns dollars per head into hundredths, which is what the formatter
        // takes. A gate of 250000 from a crowd of 20000 gives 1250, shown as $12.50.
        Format_Hundredths(Mul_Div(100, gate, crowd), text);
        // Passing text as an argument is fine because Set_Text_Of formats into a buffer of its
        // own; the source and the target never overlap, and text can be reused straight after.
        Set_Text_Of(dialog, IDC_LAST_GAME_PRICE, "$%s", text);
        Format_Thousands(crowd, text);
        Set_Text_Of(dialog, IDC_LAST_GAME_ATTENDANCE, "%s%s", text,
                    crowd == Get_Stadium_Value(nTeam, SV_CAPACITY) ? "*" : "");
        Set_Dollars(dialog, IDC_LAST_GAME_SALES, gate);

        const int32_t year = Get_Season_Year();
        const int32_t games = Stat(nTeam, FS_HOME_GAMES_YEAR);
        const int32_t lastGames = Stat(nTeam, FS_HOME_GAMES_LAST_YEAR);
        Set_Text_Of(dialog, IDC_SALES_YEAR, "%d", year);
        Set_Text_Of(dialog, IDC_SALES_LAST_YEAR, "%d", year - 1);
        // Without a home game the sales line shows 0, whereas Per_Game, used for the attendance
        // below, would hand back the undivided total. With 3000000 in revenue over 4 games it
        // shows 750000.
        Set_Dollars(dialog, IDC_SALES_PER_GAME, games < 1 ? 0 : Stat(nTeam, FS_TICKET_REVENUE_YEAR) / games);
        Set_Dollars(dialog, IDC_SALES_LAST_PER_GAME,
                    lastGames < 1 ? 0 : Stat(nTeam, FS_TICKET_REVENUE_LAST_YEAR) / lastGames);

        const int32_t crowds[2] = {Stat(nTeam, FS_HOME_ATTENDANCE_YEAR),
                                   Stat(nTeam, FS_HOME_ATTENDANCE_LAST_YEAR)};
        const int32_t homeGames[2] = {games, lastGames};
        // y is 0 for this year and 1 for last year, and each year takes two neighbouring ids. With
        // a season year of 2000, y = 1 writes "1999 (Per Game)" at offset 2 and "1999 (Total)" at
        // offset 3, with the values at the same offsets from their own first id.
        for (int y = 0; y < 2; ++y) {
            Set_Text_Of(dialog, IDC_ATTENDANCE_LABEL_FIRST + 2 * y, "%d (Per Game)", year - y);
            Set_Text_Of(dialog, IDC_ATTENDANCE_LABEL_FIRST + 2 * y + 1, "%d (Total)", year - y);
            Format_Thousands(Per_Game(crowds[y], homeGames[y]), text);
            dialog.Set_Text(IDC_ATTENDANCE_VALUE_FIRST + 2 * y, text);
            Format_Thousands(crowds[y], text);
            dialog.Set_Text(IDC_ATTENDANCE_VALUE_FIRST + 2 * y + 1, text);
        }

        Format_Thousands(Get_Team_City_Stat(nTeam, CV_CITY_POPULATION), text);
        Set_Text_Of(dialog, IDC_CITY_POPULATION, "Population: %s", text);
        Format_Thousands(Get_Team_City_Stat(nTeam, CV_PER_CAPITA_INCOME), text);
        Set_Text_Of(dialog, IDC_CITY_INCOME, "Income: $%s", text);
        Format_Thousands(Get_Stadium_Value(nTeam, SV_CAPACITY), text);
        Set_Text_Of(dialog, IDC_STADIUM_CAPACITY, "Stadium Capacity: %s", text);
    }
};

// ---------------------------------------------------------------------------
// Concessions

constexpr FIGURE_SPIN CONCESSION_SPINS[] = {
    {IDC_BEER_SPIN, IDC_BEER_PRICE, FS_BEER_PRICE, true},
    {IDC_FOOD_SPIN, IDC_FOOD_PRICE, FS_FOOD_PRICE, true},
    {IDC_SOUVENIR_SPIN, IDC_SOUVENIR_PRICE, FS_SOUVENIR_PRICE, true},
};
// The order beer, food, souvenirs is shared by the pictures, the profit table, the control ids and
// the screen's columns. One more concession would need an entry in each of them, and would push
// the totals column, which sits at offset CONCESSIONS, one id further.
constexpr int CONCESSIONS = 3;
constexpr const char* CONCESSION_PICTURES[CONCESSIONS] = {"dialogs/misc/beer.jpg", "dialogs/misc/food.jpg",
                                                          "dialogs/misc/souvenir.jpg"};
// Per concession: the last game's profit, this year's and last year's.
constexpr int CONCESSION_PROFITS[CONCESSIONS][3] = {
    {FS_BEER_PROFIT_GAME, FS_BEER_PROFIT_YEAR, FS_BEER_PROFIT_LAST_YEAR},
    {FS_FOOD_PROFIT_GAME, FS_FOOD_PROFIT_YEAR, FS_FOOD_PROFIT_LAST_YEAR},
    {FS_SOUVENIR_PROFIT_GAME, FS_SOUVENIR_PROFIT_YEAR, FS_SOUVENIR_PROFIT_LAST_YEAR},
};

// Each of the three profit rows takes four consecutive ids: offsets 0 to 2 are the concessions and
// offset 3 is the total. The two year labels are empty here because their text depends on the
// season.
constexpr CONTROL_TEMPLATE CONCESSIONS_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1210, 7, 9, 26, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 35, 7, 160, 120, "", STYLE_OWNER_DRAW},
    {CTL_PICTURE_FRAME, IDC_BEER_PICTURE, 92, 26, 56, 42, "", STYLE_SUNKEN},
    {CTL_PICTURE_FRAME, IDC_FOOD_PICTURE, 154, 26, 56, 42, "", STYLE_SUNKEN},
    {CTL_PICTURE_FRAME, IDC_SOUVENIR_PICTURE, 216, 26, 56, 42, "", STYLE_SUNKEN},
    {CTL_STATIC_TEXT, 1211, 92, 72, 56, 10, "Beer", STYLE_CENTRE},
    {CTL_STATIC_TEXT, 1212, 154, 72, 56, 10, "Food", STYLE_CENTRE},
    {CTL_STATIC_TEXT, 1213, 216, 72, 56, 10, "Souvenirs", STYLE_CENTRE},
    {CTL_STATIC_TEXT, 1214, 278, 72, 56, 10, "TOTALS", STYLE_CENTRE},
    {CTL_STATIC_TEXT, 1215, 7, 88, 80, 10, "Price:"},
    {CTL_STATIC_TEXT, 1216, 92, 88, 6, 10, "$"},
    {CTL_EDIT, IDC_BEER_PRICE, 99, 86, 36, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_BEER_SPIN, 135, 86, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1217, 154, 88, 6, 10, "$"},
    {CTL_EDIT, IDC_FOOD_PRICE, 161, 86, 36, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_FOOD_SPIN, 197, 86, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1218, 216, 88, 6, 10, "$"},
    {CTL_EDIT, IDC_SOUVENIR_PRICE, 223, 86, 36, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_SOUVENIR_SPIN, 259, 86, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1219, 7, 108, 80, 10, "Last Game Profits"},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_PROFIT_FIRST, 92, 108, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_PROFIT_FIRST + 1, 154, 108, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_PROFIT_FIRST + 2, 216, 108, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_GAME_PROFIT_FIRST + 3, 278, 108, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_PROFIT_YEAR_LABEL, 7, 122, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_PROFIT_PER_GAME_FIRST, 92, 122, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_PROFIT_PER_GAME_FIRST + 1, 154, 122, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_PROFIT_PER_GAME_FIRST + 2, 216, 122, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_PROFIT_PER_GAME_FIRST + 3, 278, 122, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_PROFIT_LAST_YEAR_LABEL, 7, 136, 80, 10, ""},
    {CTL_STATIC_TEXT, IDC_LAST_PROFIT_PER_GAME_FIRST, 92, 136, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_PROFIT_PER_GAME_FIRST + 1, 154, 136, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_PROFIT_PER_GAME_FIRST + 2, 216, 136, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LAST_PROFIT_PER_GAME_FIRST + 3, 278, 136, 56, 10, "", STYLE_RIGHT},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 228, 156, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 284, 156, 50, 14, "OK", STYLE_DEFAULT},
};

class Concessions_Handler : public Budget_Handler {
  public:
    Concessions_Handler() : Budget_Handler("Concessions", IDD_CONCESSIONS, CONCESSION_SPINS) {}

  private:
    void Opening(Dialog&) override { Play_Sound(CONCESSIONS_SOUND); }

    std::string Picture_Of(int32_t idControl) override {
        // Relies on the three picture ids being consecutive, starting with beer. An id outside
        // them gives an empty name instead of reading beyond the table.
        const int32_t k = idControl - IDC_BEER_PICTURE;
        return k >= 0 && k < CONCESSIONS ? CONCESSION_PICTURES[k] : "";
    }

    // One row: the three concessions' figures of a kind (0 the last game, 1
    // this year, 2 last year), each per game over the games when given, and
    // their sum.
    static void Show_Row(Dialog& dialog, int32_t idFirst, int nTeam, int kind, int32_t games) {
        // The total adds the figures after the division, so it always equals the sum of the three
        // amounts computed for the columns. Profits of 100, 100 and 100 over 3 games give 33 each
        // and a total of 99, not the 100 that dividing the sum would give.
        int32_t total = 0;
        for (int c = 0; c < CONCESSIONS; ++c) {
            const int32_t figure = Per_Game(Stat(nTeam, CONCESSION_PROFITS[c][kind]), games);
            total += figure;
            Set_Dollars(dialog, idFirst + c, figure);
        }
        Set_Dollars(dialog, idFirst + CONCESSIONS, total);
    }

    void Show_Figures(Dialog& dialog, int nTeam, bool) override {
        const int32_t year = Get_Season_Year();
        Set_Text_Of(dialog, IDC_PROFIT_YEAR_LABEL, "%d Profit Per Game", year);
        Set_Text_Of(dialog, IDC_PROFIT_LAST_YEAR_LABEL, "%d Profit Per Game", year - 1);
        // The last game's profits are already for one game, so 0 games is passed and Per_Game
        // leaves them undivided.
        Show_Row(dialog, IDC_LAST_GAME_PROFIT_FIRST, nTeam, 0, 0);
        Show_Row(dialog, IDC_PROFIT_PER_GAME_FIRST, nTeam, 1, Stat(nTeam, FS_HOME_GAMES_YEAR));
        // In the first season the last-year row gets dashes instead of amounts. The loop runs up
        // to and including CONCESSIONS so that the totals column is covered too.
        if (Get_Season_Index() == 0) {
            // A new game has no last season of its own.
            for (int c = 0; c <= CONCESSIONS; ++c)
                dialog.Set_Text(IDC_LAST_PROFIT_PER_GAME_FIRST + c, "$---,---");
        } else {
            Show_Row(dialog, IDC_LAST_PROFIT_PER_GAME_FIRST, nTeam, 2, Stat(nTeam, FS_HOME_GAMES_LAST_YEAR));
        }
    }
};

// ---------------------------------------------------------------------------
// Broadcast

constexpr int BROADCAST_POLICIES = 3;

// There is no team selector here, so the screen stays with the team already being viewed. Each
// broadcast group takes five consecutive label ids and five value ids; only "Last Game:" is fixed
// text, and Show_Group writes the other four labels with their years.
constexpr CONTROL_TEMPLATE BROADCAST_CONTROLS[] = {
    {CTL_PICTURE_FRAME, IDC_BROADCAST_PICTURE, 7, 7, 110, 96, "", STYLE_SUNKEN},
    {CTL_GROUP_BOX, 1220, 123, 3, 150, 100, "Broadcast Policy"},
    {CTL_LIST_BOX, IDC_BROADCAST_POLICY, 129, 15, 138, 34, ""},
    {CTL_STATIC_TEXT, IDC_BROADCAST_DESCRIPTION, 129, 52, 138, 48, "", STYLE_MULTILINE | STYLE_NO_PREFIX},
    {CTL_GROUP_BOX, 1221, 7, 108, 130, 72, "National Broadcast"},
    {CTL_GROUP_BOX, 1222, 143, 108, 130, 72, "Local Broadcast"},
    {CTL_STATIC_TEXT, IDC_NATIONAL_LABEL_FIRST, 13, 120, 62, 10, "Last Game:"},
    {CTL_STATIC_TEXT, IDC_NATIONAL_LABEL_FIRST + 1, 13, 131, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_NATIONAL_LABEL_FIRST + 2, 13, 142, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_NATIONAL_LABEL_FIRST + 3, 13, 153, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_NATIONAL_LABEL_FIRST + 4, 13, 164, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_NATIONAL_VALUE_FIRST, 75, 120, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_NATIONAL_VALUE_FIRST + 1, 75, 131, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_NATIONAL_VALUE_FIRST + 2, 75, 142, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_NATIONAL_VALUE_FIRST + 3, 75, 153, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_NATIONAL_VALUE_FIRST + 4, 75, 164, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LOCAL_LABEL_FIRST, 149, 120, 62, 10, "Last Game:"},
    {CTL_STATIC_TEXT, IDC_LOCAL_LABEL_FIRST + 1, 149, 131, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_LOCAL_LABEL_FIRST + 2, 149, 142, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_LOCAL_LABEL_FIRST + 3, 149, 153, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_LOCAL_LABEL_FIRST + 4, 149, 164, 62, 10, ""},
    {CTL_STATIC_TEXT, IDC_LOCAL_VALUE_FIRST, 211, 120, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LOCAL_VALUE_FIRST + 1, 211, 131, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LOCAL_VALUE_FIRST + 2, 211, 142, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LOCAL_VALUE_FIRST + 3, 211, 153, 56, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_LOCAL_VALUE_FIRST + 4, 211, 164, 56, 10, "", STYLE_RIGHT},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 167, 186, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 223, 186, 50, 14, "OK", STYLE_DEFAULT},
};

// The policy as the screen shows it: a stored value outside 0..2 as the normal one.
int32_t Shown_Policy(int nTeam) {
    // The result picks a list row, a description string and a picture file, so it must stay within
    // the three policies. A stored 3 or -1 is shown as BROADCAST_NORMAL, but the stored value
    // itself is not changed.
    const int32_t policy = Stat(nTeam, FS_BROADCAST_POLICY);
    return policy >= 0 && policy < BROADCAST_POLICIES ? policy : BROADCAST_NORMAL;
}

class Broadcast_Handler : public Budget_Handler {
  public:
    // The empty span makes the base's spin loops do nothing; this screen's one setting, the
    // policy, is handled in Screen_Command.
    Broadcast_Handler() : Budget_Handler("Broadcast", IDD_BROADCAST, {}) {}

  private:
    // Each row carries its policy number as data. The rows must also stay in policy order, because
    // Show_Figures selects a row by using the policy as its position.
    void Opening(Dialog& dialog) override {
        for (int p = 0; p < BROADCAST_POLICIES; ++p)
            dialog.List_Add(IDC_BROADCAST_POLICY, Get_String(STR_BROADCAST_POLICY_NAMES + p), p);
    }

    std::string Picture_Of(int32_t idControl) override {
        if (idControl != IDC_BROADCAST_PICTURE) return {};
        char name[TEXT_HELPER_SIZE];
        // The drawing request brings no team, so the policy is looked up afresh at the moment of
        // drawing. Policy 2, for example, gives dialogs/misc/brdcst2.jpg.
        Write_Text(name, sizeof name, "dialogs/misc/brdcst%d.jpg", Shown_Policy(Viewed_Team()));
        return name;
    }

    bool Screen_Command(Dialog& dialog, int32_t idControl, int nCode) override {
        if (idControl != IDC_BROADCAST_POLICY || nCode != NOTIFY_SELECTION_CHANGED) return false;
        const int row = dialog.List_Get_Selection(IDC_BROADCAST_POLICY);
        // Nothing is stored when no row is selected or the budget may not be edited. The value
        // stored is the row's data, not its position.
        if (Budget_Editable() && row != LIST_NONE)
            Set_Team_Financial_Stat(Viewed_Team(), FS_BROADCAST_POLICY,
                                    static_cast<int32_t>(dialog.List_Get_Data(IDC_BROADCAST_POLICY, row)));
        // Runs even when nothing was stored, so a selection that was not allowed jumps back to the
        // stored policy; after a real change it updates the description and the picture.
        Refresh(dialog);
        return true;
    }

    // The five lines of a broadcast group: the last game, this year per game
    // and in total, last year per game and in total.
    static void Show_Group(Dialog& dialog, int32_t idLabel, int32_t idValue, int nTeam,
                           const int indexes[3]) {
        const int32_t year = Get_Season_Year();
        // Broadcast income is averaged over all games, not just home games as with tickets and
        // concessions.
        const int32_t games[2] = {Stat(nTeam, FS_GAMES_YEAR), Stat(nTeam, FS_GAMES_LAST_YEAR)};
        Set_Dollars(dialog, idValue, Stat(nTeam, indexes[0]));
        // The three indexes are the last game, this year and last year, hence 1 + y. For y = 1 the
        // total comes from indexes[2], the per-game line goes to offset 3 and the total line to
        // offset 4, for labels and values alike.
        for (int y = 0; y < 2; ++y) {
            const int32_t total = Stat(nTeam, indexes[1 + y]);
            Set_Text_Of(dialog, idLabel + 1 + 2 * y, "%d (Per Game):", year - y);
            Set_Text_Of(dialog, idLabel + 2 + 2 * y, "%d (Total):", year - y);
            Set_Dollars(dialog, idValue + 1 + 2 * y, Per_Game(total, games[y]));
            Set_Dollars(dialog, idValue + 2 + 2 * y, total);
        }
    }

    void Show_Figures(Dialog& dialog, int nTeam, bool bEditable) override {
        const int32_t policy = Shown_Policy(nTeam);
        dialog.List_Select(IDC_BROADCAST_POLICY, policy);
        dialog.Enable(IDC_BROADCAST_POLICY, bEditable);
        dialog.Set_Text(IDC_BROADCAST_DESCRIPTION, Get_String(STR_BROADCAST_POLICY_TEXTS + policy));
        // Setting the text does not touch the picture, which is painted only in Draw_Item; without
        // this request the old policy's picture could stay on the screen.
        dialog.Redraw_Control(IDC_BROADCAST_PICTURE);
        constexpr int NATIONAL[3] = {FS_NATIONAL_BROADCAST_GAME, FS_NATIONAL_BROADCAST_YEAR,
                                     FS_NATIONAL_BROADCAST_LAST_YEAR};
        constexpr int LOCAL[3] = {FS_LOCAL_BROADCAST_GAME, FS_LOCAL_BROADCAST_YEAR,
                                  FS_LOCAL_BROADCAST_LAST_YEAR};
        Show_Group(dialog, IDC_NATIONAL_LABEL_FIRST, IDC_NATIONAL_VALUE_FIRST, nTeam, NATIONAL);
        Show_Group(dialog, IDC_LOCAL_LABEL_FIRST, IDC_LOCAL_VALUE_FIRST, nTeam, LOCAL);
    }
};

// ---------------------------------------------------------------------------
// Expenses

constexpr FIGURE_SPIN EXPENSE_SPINS[] = {
    {IDC_SCOUTING_SPIN, IDC_SCOUTING_BUDGET, FS_SCOUTING_BUDGET, false},
    {IDC_MEDICAL_SPIN, IDC_MEDICAL_BUDGET, FS_MEDICAL_BUDGET, false},
};

// Each line's rank label and the figure it ranks the team by, in the order
// of the rank controls: the per-game lines, then the yearly ones.
constexpr int EXPENSE_RANKED[] = {FS_SCOUTING_BUDGET,
                                  FS_MEDICAL_BUDGET,
                                  FS_PAYROLL_EXPENSE_GAME,
                                  FS_OPERATING_EXPENSE_GAME,
                                  FS_TAX_PER_GAME,
                                  FS_DIVIDEND_PER_GAME,
                                  FS_REVENUE_YEAR,
                                  FS_EXPENSES_YEAR,
                                  FS_REVENUE_LAST_YEAR,
                                  FS_EXPENSES_LAST_YEAR,
                                  FS_CASH};

// The rank labels stand in two blocks, offsets 0 to 5 beside the per-game lines and 6 to 10 beside
// the yearly ones. Their offsets are positions in EXPENSE_RANKED, so moving a line in one table
// means moving it in the other.
constexpr CONTROL_TEMPLATE EXPENSES_CONTROLS[] = {
    {CTL_STATIC_TEXT, 1230, 7, 9, 26, 10, "Team:"},
    {CTL_COMBO_BOX, IDC_TEAM_LIST, 35, 7, 160, 120, "", STYLE_OWNER_DRAW},
    {CTL_GROUP_BOX, 1231, 7, 26, 236, 88, "Per Game Expenses"},
    {CTL_STATIC_TEXT, 1232, 13, 40, 80, 10, "Scouting:"},
    {CTL_STATIC_TEXT, 1233, 95, 40, 6, 10, "$"},
    {CTL_EDIT, IDC_SCOUTING_BUDGET, 102, 38, 60, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_SCOUTING_SPIN, 162, 38, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1234, 13, 55, 80, 10, "Medical Staff:"},
    {CTL_STATIC_TEXT, 1235, 95, 55, 6, 10, "$"},
    {CTL_EDIT, IDC_MEDICAL_BUDGET, 102, 53, 60, 13, "", STYLE_RIGHT},
    {CTL_SPIN, IDC_MEDICAL_SPIN, 162, 53, 10, 13, "", STYLE_EVERY_CLICK},
    {CTL_STATIC_TEXT, 1236, 13, 70, 80, 10, "Player Salaries:"},
    {CTL_STATIC_TEXT, IDC_PLAYER_SALARIES, 95, 70, 67, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1237, 13, 81, 80, 10, "Operating Expenses:"},
    {CTL_STATIC_TEXT, IDC_OPERATING_EXPENSES, 95, 81, 67, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1238, 13, 92, 80, 10, "Corporate Income Tax:"},
    {CTL_STATIC_TEXT, IDC_INCOME_TAX, 95, 92, 67, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1239, 13, 103, 80, 10, "Owner Dividends:"},
    {CTL_STATIC_TEXT, IDC_OWNER_DIVIDENDS, 95, 103, 67, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST, 185, 40, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 1, 185, 55, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 2, 185, 70, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 3, 185, 81, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 4, 185, 92, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 5, 185, 103, 50, 10, ""},
    {CTL_GROUP_BOX, 1240, 7, 118, 236, 72, "Yearly Budgets"},
    {CTL_STATIC_TEXT, 1241, 13, 130, 80, 10, "This Year's Revenue"},
    {CTL_STATIC_TEXT, IDC_REVENUE_YEAR, 95, 130, 77, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1242, 13, 141, 80, 10, "This Year's Expenses"},
    {CTL_STATIC_TEXT, IDC_EXPENSES_YEAR, 95, 141, 77, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1243, 13, 152, 80, 10, "Last Year's Revenue"},
    {CTL_STATIC_TEXT, IDC_REVENUE_LAST_YEAR, 95, 152, 77, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1244, 13, 163, 80, 10, "Last Year's Expenses"},
    {CTL_STATIC_TEXT, IDC_EXPENSES_LAST_YEAR, 95, 163, 77, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, 1245, 13, 174, 80, 10, "CASH"},
    {CTL_STATIC_TEXT, IDC_CASH, 95, 174, 77, 10, "", STYLE_RIGHT},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 6, 185, 130, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 7, 185, 141, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 8, 185, 152, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 9, 185, 163, 50, 10, ""},
    {CTL_STATIC_TEXT, IDC_EXPENSE_RANK_FIRST + 10, 185, 174, 50, 10, ""},
    {CTL_PUSH_BUTTON, ID_HELP_BUTTON, 137, 196, 50, 14, "&Help"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 193, 196, 50, 14, "OK", STYLE_DEFAULT},
};

class Expenses_Handler : public Budget_Handler {
  public:
    Expenses_Handler() : Budget_Handler("Expenses", IDD_EXPENSES, EXPENSE_SPINS) {}

  private:
    // The scouting and medical amounts are missing here because they sit in edit boxes, which
    // Refresh has filled from EXPENSE_SPINS before this call.
    void Show_Figures(Dialog& dialog, int nTeam, bool) override {
        // Salaries and operating expenses are asked of the finance functions for the team as it
        // stands, while the lines after them show stored statistics.
        Set_Dollars(dialog, IDC_PLAYER_SALARIES, Payroll_Per_Game(nTeam));
        Set_Dollars(dialog, IDC_OPERATING_EXPENSES, Operating_Expense_Per_Game(nTeam));
        Set_Dollars(dialog, IDC_INCOME_TAX, Stat(nTeam, FS_TAX_PER_GAME));
        Set_Dollars(dialog, IDC_OWNER_DIVIDENDS, Stat(nTeam, FS_DIVIDEND_PER_GAME));
        Set_Dollars(dialog, IDC_REVENUE_YEAR, Stat(nTeam, FS_REVENUE_YEAR));
        Set_Dollars(dialog, IDC_EXPENSES_YEAR, Stat(nTeam, FS_EXPENSES_YEAR));
        Set_Dollars(dialog, IDC_REVENUE_LAST_YEAR, Stat(nTeam, FS_REVENUE_LAST_YEAR));
        Set_Dollars(dialog, IDC_EXPENSES_LAST_YEAR, Stat(nTeam, FS_EXPENSES_LAST_YEAR));
        char cash[TEXT_HELPER_SIZE];
        // Cash goes through its own formatter, so it cannot use Set_Dollars like the other
        // amounts.
        Format_Cash(Stat(nTeam, FS_CASH), cash);
        dialog.Set_Text(IDC_CASH, cash);
        // The table's length sets the number of labels: its 11 entries fill offsets 0 (scouting)
        // to 10 (cash). A new entry needs a control with the next id.
        for (int k = 0; k < static_cast<int>(std::size(EXPENSE_RANKED)); ++k)
            Set_Rank(dialog, IDC_EXPENSE_RANK_FIRST + k, nTeam, EXPENSE_RANKED[k]);
    }
};

// The two numbers are the dialog's width and height, which leave 7 units beyond the OK button on
// both sides. Here the button ends at 211 + 50 = 261 across and 228 + 14 = 242 down, against 268
// and 249; the other three templates follow the same sum.
const DIALOG_TEMPLATE TICKETS_TEMPLATE = {IDD_TICKETS, "Tickets", 268, 249, TICKETS_CONTROLS};
const DIALOG_TEMPLATE CONCESSIONS_TEMPLATE = {IDD_CONCESSIONS, "Concessions", 341, 177, CONCESSIONS_CONTROLS};
const DIALOG_TEMPLATE BROADCAST_TEMPLATE = {IDD_BROADCAST, "Broadcast", 280, 207, BROADCAST_CONTROLS};
const DIALOG_TEMPLATE EXPENSES_TEMPLATE = {IDD_EXPENSES, "Expenses", 250, 217, EXPENSES_CONTROLS};

// Gives the four handler classes one plain function form that a dialog entry can hold. Each call
// makes a new handler owned by the caller, and the class must have a constructor without
// arguments.
template <class HANDLER> std::unique_ptr<Dialog_Handler> Create() {
    return std::make_unique<HANDLER>();
}

} // namespace

// An entry keeps the address of its template, which is valid for the whole run because the
// templates are namespace-scope constants. The dialog id appears in the entry, in the template and
// as the help topic given to the handler, so a new screen must use the same one in all three.
const DIALOG_ENTRY TICKETS_DIALOG = {IDD_TICKETS, &TICKETS_TEMPLATE, Create<Tickets_Handler>};
const DIALOG_ENTRY CONCESSIONS_DIALOG = {IDD_CONCESSIONS, &CONCESSIONS_TEMPLATE, Create<Concessions_Handler>};
const DIALOG_ENTRY BROADCAST_DIALOG = {IDD_BROADCAST, &BROADCAST_TEMPLATE, Create<Broadcast_Handler>};
const DIALOG_ENTRY EXPENSES_DIALOG = {IDD_EXPENSES, &EXPENSES_TEMPLATE, Create<Expenses_Handler>};
