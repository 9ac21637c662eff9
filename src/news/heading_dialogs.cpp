/*
 * Lays out, at compile time, the button grids of four heading-picking dialogs from their label
 * tables, and serves them with one handler. A heading's place in its table fixes its control
 * number; on a click the handler turns that number back into the index, stores it in a setting and
 * closes the dialog. Which setting receives the index is itself read from a setting, so the number
 * of the target has to be stored there before a dialog is opened. The entries at the end pair each
 * layout with the handler.
 */
#include "database/universe.h"
#include "news/finances_page.h"
#include "news/league_pages.h"
#include "news/news_page.h"
#include "resources/dialog_numbers.h"

#include <array>
#include <cstddef>

namespace {

constexpr int16_t MARGIN = 7;
constexpr int16_t BUTTON_WIDTH = 84;
constexpr int16_t BUTTON_HEIGHT = 14;
constexpr int16_t STEP_Y = BUTTON_HEIGHT + 3;

// Rounds up, so that left-over headings still get a row: 30 headings in 3 columns give 32 / 3 = 10
// rows, and 31 would give 33 / 3 = 11.
constexpr int16_t Rows(std::size_t count, int16_t columns) {
    return static_cast<int16_t>((static_cast<int16_t>(count) + columns - 1) / columns);
}
constexpr int16_t Step_X(int16_t buttonWidth) {
    return static_cast<int16_t>(buttonWidth + 4);
}
// The last column needs no gap after it, hence the 4 taken off: three columns of 84 give 14 + 3 *
// 88 - 4 = 274.
constexpr int16_t Dialog_Width(int16_t columns, int16_t buttonWidth = BUTTON_WIDTH) {
    return static_cast<int16_t>(2 * MARGIN + columns * Step_X(buttonWidth) - 4);
}
// Counts one row more than the headings fill, for Cancel, plus the 4 units that set it apart. This
// has to agree with the place Heading_Buttons gives Cancel: with 10 rows the height is 14 + 11 *
// 17 + 4 = 205, and Cancel ends at 181 + 14 = 195.
constexpr int16_t Dialog_Height(std::size_t count, int16_t columns) {
    return static_cast<int16_t>(2 * MARGIN + (Rows(count, columns) + 1) * STEP_Y + 4);
}

// One button per heading, in columns, and Cancel under them.
template <std::size_t N>
constexpr std::array<CONTROL_TEMPLATE, N + 1>
Heading_Buttons(const HEADING_LABEL (&labels)[N], int16_t columns, int16_t buttonWidth = BUTTON_WIDTH) {
    std::array<CONTROL_TEMPLATE, N + 1> controls{};
    const int16_t rows = Rows(N, columns);
    for (std::size_t i = 0; i < N; ++i) {
        // The headings run down a column before starting the next one: with 10 rows, heading 12
        // lands in column 1, row 2.
        const auto column = static_cast<int16_t>(static_cast<int16_t>(i) / rows);
        const auto row = static_cast<int16_t>(static_cast<int16_t>(i) % rows);
        controls[i] = {CTL_PUSH_BUTTON,
                       IDC_FIRST_HEADING_BUTTON + static_cast<int32_t>(i),
                       static_cast<int16_t>(MARGIN + column * Step_X(buttonWidth)),
                       static_cast<int16_t>(MARGIN + row * STEP_Y),
                       buttonWidth,
                       BUTTON_HEIGHT,
                       labels[i].button,
                       STYLE_NO_PREFIX};
    }
    // Cancel keeps the standard width even under wider heading buttons and is set against the
    // right margin. In a dialog 274 wide it starts at 274 - 7 - 84 = 183, in line with the third
    // column.
    controls[N] = {CTL_PUSH_BUTTON,
                   ID_CANCEL_BUTTON,
                   static_cast<int16_t>(Dialog_Width(columns, buttonWidth) - MARGIN - BUTTON_WIDTH),
                   static_cast<int16_t>(MARGIN + rows * STEP_Y + 4),
                   BUTTON_WIDTH,
                   BUTTON_HEIGHT,
                   "Cancel"};
    return controls;
}

constexpr int16_t STANDINGS_COLUMNS = 3;
constexpr int16_t SCHEDULE_COLUMNS = 2;
constexpr auto STANDINGS_BUTTONS = Heading_Buttons(STANDINGS_HEADINGS, STANDINGS_COLUMNS);
constexpr auto SCHEDULE_BUTTONS = Heading_Buttons(SCHEDULE_STATS, SCHEDULE_COLUMNS);
constexpr int16_t LEADER_COLUMNS = 3;
constexpr auto LEADER_BUTTONS = Heading_Buttons(LEADER_HEADINGS, LEADER_COLUMNS);
constexpr int16_t FINANCIAL_COLUMNS = 3;
constexpr int16_t FINANCIAL_BUTTON_WIDTH = 104; // room for "Conference Championships"
constexpr auto FINANCIAL_BUTTONS =
    Heading_Buttons(FINANCIAL_STAT_HEADINGS, FINANCIAL_COLUMNS, FINANCIAL_BUTTON_WIDTH);

class Heading_Handler : public Dialog_Handler {
  public:
    bool Command(Dialog& dialog, int32_t idControl, int nCode) override {
        const int32_t index = idControl - IDC_FIRST_HEADING_BUTTON;
        // Has_Control keeps out numbers past the last heading but does not tell Cancel from a
        // heading; only the test for a negative index can, so Cancel's number has to lie below
        // IDC_FIRST_HEADING_BUTTON.
        if (nCode != NOTIFY_CLICKED || index < 0 || !dialog.Has_Control(idControl)) return false;
        const int32_t column = Get_Setting(SETTING_STANDINGS_COLUMN);
        // The value read is a setting's number, not a column. When it is out of range nothing is
        // stored, yet the dialog still closes with OK.
        if (column >= 0 && column < NUM_SETTINGS) Set_Setting(column, index);
        dialog.End(ID_OK_BUTTON);
        return true;
    }
};

const DIALOG_TEMPLATE STANDINGS_HEADING_TEMPLATE = {
    IDD_STANDINGS_HEADING, "Standings Heading", Dialog_Width(STANDINGS_COLUMNS),
    Dialog_Height(NUM_STANDINGS_HEADINGS, STANDINGS_COLUMNS), STANDINGS_BUTTONS};
const DIALOG_TEMPLATE SCHEDULE_STAT_TEMPLATE = {
    IDD_SCHEDULE_STAT, "Schedule Stat", Dialog_Width(SCHEDULE_COLUMNS),
    Dialog_Height(NUM_SCHEDULE_STATS, SCHEDULE_COLUMNS), SCHEDULE_BUTTONS};
const DIALOG_TEMPLATE LEADER_HEADING_TEMPLATE = {
    IDD_LEADER_HEADING, "Leader Heading", Dialog_Width(LEADER_COLUMNS),
    Dialog_Height(NUM_LEADER_HEADINGS, LEADER_COLUMNS), LEADER_BUTTONS};
// The button width given here must be the one the buttons were built with: the third column ends
// at 7 + 2 * 108 + 104 = 327, inside the width of 334 but beyond the 274 that the default would
// give.
const DIALOG_TEMPLATE FINANCIAL_STAT_TEMPLATE = {
    IDD_FINANCIAL_STAT, "Financial Stat", Dialog_Width(FINANCIAL_COLUMNS, FINANCIAL_BUTTON_WIDTH),
    Dialog_Height(NUM_FINANCIAL_STAT_HEADINGS, FINANCIAL_COLUMNS), FINANCIAL_BUTTONS};

} // namespace

const DIALOG_ENTRY STANDINGS_HEADING_DIALOG = {IDD_STANDINGS_HEADING, &STANDINGS_HEADING_TEMPLATE,
                                               Make_Handler<Heading_Handler>};
const DIALOG_ENTRY SCHEDULE_STAT_DIALOG = {IDD_SCHEDULE_STAT, &SCHEDULE_STAT_TEMPLATE,
                                           Make_Handler<Heading_Handler>};
const DIALOG_ENTRY LEADER_HEADING_DIALOG = {IDD_LEADER_HEADING, &LEADER_HEADING_TEMPLATE,
                                            Make_Handler<Heading_Handler>};
const DIALOG_ENTRY FINANCIAL_STAT_DIALOG = {IDD_FINANCIAL_STAT, &FINANCIAL_STAT_TEMPLATE,
                                            Make_Handler<Heading_Handler>};
