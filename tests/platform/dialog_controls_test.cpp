/*
 * Checks the part of a dialog that is shared by its back ends: rows, texts, ranges, the result,
 * and copying one dialog's state into another. Recording_Dialog stands in for a back end and logs
 * each change it is told of as a line of text, so a test can compare the whole sequence, including
 * the calls that must produce nothing. The later tests fill a Headless_Dialog and have a second
 * dialog of the same template take over its state.
 */
#include "platform/dialog_controls.h"
#include "platform/headless/headless_dialog.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The tests rely on these kinds and numbers: 10 is sorted, 11 has a text that must not be shown,
// and 12 is no list and no spin, so it serves to check that calls meant for those kinds are
// ignored.
constexpr CONTROL_TEMPLATE CONTROLS[] = {
    {CTL_LIST_BOX, 10, 0, 0, 80, 40, "", STYLE_SORTED},
    {CTL_COMBO_BOX, 11, 0, 50, 80, 12, "ignored"},
    {CTL_PROGRESS_BAR, 12, 0, 70, 80, 8, ""},
    {CTL_EDIT, 13, 0, 80, 80, 12, "start"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 0, 100, 40, 14, "OK"},
};
constexpr DIALOG_TEMPLATE TEMPLATE = {500, "Shared", 100, 120, CONTROLS};

// A back end that only writes down what the shared part tells its widgets.
class Recording_Dialog : public Dialog_Controls {
  public:
    explicit Recording_Dialog(Dialog_Handler& handler, const DIALOG_TEMPLATE& dialogTemplate = TEMPLATE,
                              DIALOG_UNITS units = {6, 13})
        : Dialog_Controls(dialogTemplate, handler, units, {}) {}

    void Set_Caption(std::string_view) override {}
    Rect Window_Rect() const override { return {}; }
    void Move(int32_t, int32_t) override {}
    Rect Control_Rect(int32_t) const override { return {}; }
    int Get_Check(int32_t) const override { return 0; }
    void Set_Check(int32_t, int) override {}
    void Enable(int32_t, bool) override {}
    bool Is_Enabled(int32_t) const override { return true; }
    void Show(int32_t, bool) override {}
    bool Is_Visible(int32_t) const override { return true; }
    void Set_Focus(int32_t) override {}
    void Redraw_Control(int32_t) override {}
    // One selection serves the whole dialog whatever control is named, and it is not checked
    // against the rows. That is enough while a test selects in a single list.
    int List_Get_Selection(int32_t) const override { return selection; }
    void List_Select(int32_t, int nRow) override { selection = nRow; }
    bool List_Is_Selected(int32_t, int) const override { return false; }
    void List_Set_Selected(int32_t, int, bool) override {}
    int List_Get_Top(int32_t) const override { return 0; }
    void List_Set_Top(int32_t, int) override {}

    using Dialog_Controls::Find;
    using Dialog_Controls::Notify;

    int selection = LIST_NONE;
    std::vector<std::string> events;

  private:
    // Writes the event, the control's number and, unless it is negative, the row: "deleted 10 0"
    // is row 0 of control 10.
    void Record(const std::string& what, const DIALOG_CONTROL& c, int n = -1) {
        events.push_back(what + " " + std::to_string(c.id) + (n >= 0 ? " " + std::to_string(n) : ""));
    }
    void Resize_Window(int32_t, int32_t) override {}
    void Text_Changed(const DIALOG_CONTROL& c) override { Record("text " + c.text, c); }
    void Rows_Cleared(const DIALOG_CONTROL& c) override { Record("cleared", c); }
    // Reads the row's text at n, so the shared part has to store the row before it reports it. The
    // same holds for a changed row text below.
    void Row_Inserted(const DIALOG_CONTROL& c, int n) override { Record("inserted " + c.rows[n].text, c, n); }
    void Row_Deleted(const DIALOG_CONTROL& c, int n) override { Record("deleted", c, n); }
    void Row_Text_Changed(const DIALOG_CONTROL& c, int n) override { Record("row " + c.rows[n].text, c, n); }
    void Progress_Changed(const DIALOG_CONTROL& c) override {
        events.push_back("progress " + std::to_string(c.id) + " " + std::to_string(c.range.lo) + ".." +
                         std::to_string(c.range.hi) + " at " + std::to_string(c.range.position));
    }
    void Close_Window(int nResult) override { events.push_back("closed " + std::to_string(nResult)); }
};

class Counting_Handler : public Dialog_Handler {
  public:
    // Returning false marks the action as unhandled, which leaves the dialog's own response in
    // force, such as closing on OK.
    bool Command(Dialog&, int32_t id, int) override {
        commands.push_back(id);
        return false;
    }
    std::vector<int32_t> commands;
};

TEST(DialogControlsTest, TellsTheWidgetSideEveryRowChangeAtTheRowItHappened) {
    Counting_Handler handler;
    Recording_Dialog d(handler);
    // The list is sorted without regard to case: "delta" goes in at 0, "Alpha" before it at 0, and
    // "charlie" between them at 1. The reported row is the one where the text landed, not the
    // order of adding.
    for (const char* s : {"delta", "Alpha", "charlie"}) d.List_Add(10, s, 7);
    d.List_Set_Text(10, 1, "Charlie");
    d.List_Delete(10, 0);
    d.List_Delete(10, 5);
    d.List_Set_Text(10, -1, "none");
    d.List_Add(12, "not a list");
    d.List_Clear(10);
    EXPECT_EQ(d.events,
              (std::vector<std::string>{"inserted delta 10 0", "inserted Alpha 10 0", "inserted charlie 10 1",
                                        "row Charlie 10 1", "deleted 10 0", "cleared 10"}))
        << "rows out of range and controls that are no lists change nothing";
    EXPECT_EQ(d.List_Count(10), 0);
}

TEST(DialogControlsTest, TextsOfCombosAndEditsComeFromTheirRowsOrTheirWidgets) {
    Counting_Handler handler;
    Recording_Dialog d(handler);
    // A combo box takes its text from the selected row, which it asks of the back end, so the
    // template's "ignored" must not appear here.
    EXPECT_EQ(d.Get_Text(11), "") << "a drop-down list shows its selected row, none yet";
    d.List_Add(11, "first", 1);
    d.List_Add(11, "second", 2);
    d.List_Select(11, 1);
    EXPECT_EQ(d.Get_Text(11), "second");
    EXPECT_EQ(d.Get_Text(13), "start");
    d.Set_Text(13, "typed");
    EXPECT_EQ(d.events.back(), "text typed 13");
    EXPECT_EQ(d.Get_Text(99), "");
}

TEST(DialogControlsTest, ProgressBarsShowTheirPositionInsideTheirRange) {
    Counting_Handler handler;
    Recording_Dialog d(handler);
    d.Progress_Set_Range(12, 0, 10);
    // The range is 0 to 10, so 25 is held to 10. The new range 20 to 30 then lifts that 10 to 20,
    // and the spin call leaves no event because control 12 is a progress bar.
    d.Progress_Set_Position(12, 25);
    d.Progress_Set_Range(12, 20, 30);
    d.Spin_Set_Range(12, 0, 1);
    EXPECT_EQ(d.events, (std::vector<std::string>{"progress 12 0..10 at 0", "progress 12 0..10 at 10",
                                                  "progress 12 20..30 at 20"}));
}

TEST(DialogControlsTest, EndsOnceAndThenPassesNoMoreActions) {
    Counting_Handler handler;
    Recording_Dialog d(handler);
    // Before anything has ended the dialog its result already reads as cancelled, so one that is
    // simply left counts as cancelled.
    EXPECT_EQ(d.Result(), ID_CANCEL_BUTTON);
    d.Notify(12, NOTIFY_CLICKED);
    EXPECT_FALSE(d.Ended()) << "an unhandled click of another control keeps it open";
    d.Notify(ID_OK_BUTTON, NOTIFY_CLICKED);
    // The first OK has ended the dialog, so this second one must not reach the handler, and the
    // End(5) after it must neither replace the result nor close the window again.
    d.Notify(ID_OK_BUTTON, NOTIFY_CLICKED);
    d.End(5);
    EXPECT_TRUE(d.Ended());
    EXPECT_EQ(d.Result(), ID_OK_BUTTON);
    EXPECT_EQ(handler.commands, (std::vector<int32_t>{12, ID_OK_BUTTON}));
    EXPECT_EQ(d.events, (std::vector<std::string>{"closed 1"}));
}

} // namespace

namespace {

constexpr CONTROL_TEMPLATE SCREEN_CONTROLS[] = {
    {CTL_LIST_BOX, 20, 0, 0, 80, 40, ""},     {CTL_CHECK_BOX, 21, 0, 44, 80, 10, "Tick"},
    {CTL_RADIO, 22, 0, 56, 40, 10, "One"},    {CTL_RADIO, 23, 40, 56, 40, 10, "Two"},
    {CTL_SPIN, 24, 0, 70, 10, 12, ""},        {CTL_EDIT, 25, 12, 70, 60, 12, ""},
    {CTL_STATIC_TEXT, 26, 0, 86, 80, 10, ""}, {CTL_PUSH_BUTTON, ID_OK_BUTTON, 0, 100, 40, 14, "OK"},
};
constexpr DIALOG_TEMPLATE SCREEN = {501, "Screen", 100, 120, SCREEN_CONTROLS, DIALOG_GROWS_TALLER};

} // namespace

// Sets something of each kind in the source, then checks that the copy shows it: rows with their
// data, selection, checks, spin position, texts, and the enabled and visible states.
TEST(DialogControlsTest, ADialogTakesWhatAnotherOfItsTemplateShows) {
    Dialog_Handler handler;
    Headless_Dialog source(SCREEN, handler, {}, {});
    source.List_Add(20, "Alpha", 7);
    source.List_Add(20, "Beta", 9);
    source.List_Select(20, 1);
    source.Set_Check(21, 1);
    source.Set_Check(23, 1);
    source.Spin_Set_Range(24, 0, 50);
    source.Spin_Set_Position(24, 42);
    source.Set_Text(25, "typed");
    source.Set_Text(26, "$29.00");
    source.Enable(ID_OK_BUTTON, false);
    source.Show(21, false);
    // Adds 40 to the height alone; the template is marked as growing taller, and the copy has to
    // reach the same height.
    source.Set_Size(source.Client_Rect().Width(), source.Client_Rect().Height() + 40);

    Headless_Dialog copy(SCREEN, handler, {}, {});
    copy.Take_State_Of(source);
    EXPECT_EQ(copy.List_Count(20), 2);
    EXPECT_EQ(copy.List_Get_Text(20, 1), "Beta");
    EXPECT_EQ(copy.List_Get_Data(20, 1), 9);
    EXPECT_EQ(copy.List_Get_Selection(20), 1);
    EXPECT_EQ(copy.Get_Check(21), 1);
    EXPECT_EQ(copy.Get_Check(22), 0);
    EXPECT_EQ(copy.Get_Check(23), 1);
    EXPECT_EQ(copy.Spin_Get_Position(24), 42);
    EXPECT_EQ(copy.Get_Text(25), "typed");
    EXPECT_EQ(copy.Get_Text(26), "$29.00");
    EXPECT_FALSE(copy.Is_Enabled(ID_OK_BUTTON));
    EXPECT_FALSE(copy.Is_Visible(21));
    EXPECT_EQ(copy.Client_Rect().Height(), source.Client_Rect().Height()) << "it grew as the other did";
}

TEST(DialogControlsTest, RowHeightsTakenFromADialogOfOtherUnitsAreScaledToThese) {
    Dialog_Handler handler;
    Headless_Dialog source(SCREEN, handler, {}, {});
    source.List_Set_Item_Height(20, 13); // a line of the headless font
    // Here the base units are 9 x 26 where the source's line is 13 high, so the row height becomes
    // 13 x 26 / 13 = 26. Taken over unscaled, rows would be half a line high.
    Recording_Dialog copy(handler, SCREEN, {9, 26});
    copy.Take_State_Of(source);
    EXPECT_EQ(copy.Find(20)->itemHeight, 26);
}
