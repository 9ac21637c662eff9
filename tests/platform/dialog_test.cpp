/*
 * Runs whole dialogs on the headless platform with a scripted user and checks what that user would
 * see. A script is queued for a dialog number before Run_Dialog opens it; the handler's Init fills
 * the controls, the scripted actions then reach the handler's Command, and the result is what the
 * dialog ended with. The platform keeps finished dialogs, refused actions and messages, so tests
 * can also look at them afterwards. The last test opens dialogs by number through the dispatcher.
 */
#include "platform/dialog.h"
#include "shell/dialog_dispatcher.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace {

constexpr int16_t TABS[] = {96, 128};

// The group style decides which radios exclude each other: 1100 and 1101 form one group, and 1102
// starts another. Button 1031 begins disabled because no row is selected yet.
constexpr CONTROL_TEMPLATE ROSTER_CONTROLS[] = {
    {CTL_LIST_BOX, 1132, 7, 7, 150, 80, "", STYLE_OWNER_DRAW, TABS},
    {CTL_PUSH_BUTTON, 1031, 165, 7, 50, 14, "&Scouting", STYLE_DISABLED},
    {CTL_STATIC_TEXT, 1045, 7, 92, 150, 10, "none"},
    {CTL_RADIO, 1100, 165, 30, 50, 10, "&Offense", STYLE_GROUP},
    {CTL_RADIO, 1101, 165, 42, 50, 10, "&Defense"},
    {CTL_RADIO, 1102, 165, 54, 50, 10, "&Kicking", STYLE_GROUP},
    {CTL_CHECK_BOX, 1200, 165, 66, 50, 10, "&Rookies"},
    {CTL_SPIN, 1300, 165, 80, 10, 14, ""},
    {CTL_EDIT, 1400, 7, 105, 80, 12, "", STYLE_NUMBER},
    {CTL_LIST_BOX, 1500, 7, 120, 80, 40, "", STYLE_SORTED},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 165, 100, 50, 14, "OK", STYLE_DEFAULT},
};
constexpr DIALOG_TEMPLATE ROSTER_DIALOG = {177, "Roster", 222, 170, ROSTER_CONTROLS};

// A small screen: a list of players, a button enabled while a row is
// selected that shows the row in a label, and a spin that counts.
class Roster_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& d, intptr_t initParam) override {
        m_InitParam = initParam;
        for (const char* name : {"Adams, Al", "Baker, Bo", "Cole, Cy", "Dunn, Di", "Eads, Ed"}) {
            // The count is taken before the row goes in, so the data runs from 100 for Adams to
            // 104 for Eads and tells the rows apart in the label.
            d.List_Add(1132, name, 100 + d.List_Count(1132));
        }
        // The range comes before the position because a position is held to the range in force.
        d.Spin_Set_Range(1300, 1, 3);
        d.Spin_Set_Position(1300, 2);
    }
    bool Command(Dialog& d, int32_t id, int code) override {
        // Logged before any decision, so the tests also see actions that this handler leaves
        // unhandled.
        commands.push_back({id, code});
        if (id == 1132 && code == NOTIFY_SELECTION_CHANGED) {
            // Keeps the button in step with the selection, so a click on it finds a selected row
            // to show.
            d.Enable(1031, d.List_Get_Selection(1132) != LIST_NONE);
            return true;
        }
        if (id == 1031 || (id == 1132 && code == NOTIFY_DOUBLE_CLICKED)) {
            const int row = d.List_Get_Selection(1132);
            d.Set_Text(1045, d.List_Get_Text(1132, row) + " #" + std::to_string(d.List_Get_Data(1132, row)));
            return true;
        }
        // Both spin directions arrive here; the position has already moved by then, so the label
        // gets the new value.
        if (id == 1300) {
            d.Set_Int(1045, d.Spin_Get_Position(1300));
            return true;
        }
        if (id == ID_OK_BUTTON) {
            // Adding the start parameter to 40 makes the result show that the parameter came
            // through: started with 2, the dialog ends with 42.
            d.End(40 + static_cast<int>(m_InitParam));
            return true;
        }
        return false;
    }
    void Draw_Item(Dialog& d, const ITEM_DRAW& item) override {
        item.dc.Set_Text_Colour(item.bSelected ? WHITE : BLACK);
        item.dc.Draw_Text(d.List_Get_Text(item.idControl, item.nRow), item.rect, TEXT_SINGLE_LINE);
    }
    std::vector<std::pair<int32_t, int>> commands;

  private:
    intptr_t m_InitParam = 0;
};

class DialogTest : public ::testing::Test {
  protected:
    // The platform object is shared by the tests, so scripts, dialogs and messages left by an
    // earlier test would upset the counts checked here.
    void SetUp() override { Test_Platform().Clear(); }
    Headless_Platform& platform = Test_Platform();
};

TEST_F(DialogTest, ScriptedUserSelectsRowClicksButtonAndReadsLabel) {
    // The first click is refused since 1031 is still disabled. Selecting row 3 enables it, and the
    // second click writes Dunn's row and data, 103, to the label.
    platform.Script_Dialog(177, {User_Click(1031), User_Select_Row(1132, 3), User_Click(1031)});
    // Scripts for one number are used in the order they were queued: this one belongs to the
    // second run, and the third run finds none and ends as cancelled.
    platform.Script_Dialog(177, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Get_Text(1045), "none");
        EXPECT_TRUE(d.Double_Click_Row(1132, 4));
        EXPECT_EQ(d.Get_Text(1045), "Eads, Ed #104");
        EXPECT_TRUE(d.Click(ID_OK_BUTTON));
        EXPECT_FALSE(d.Click(1031)) << "an ended dialog takes no more clicks";
    });

    Roster_Handler handler;
    EXPECT_EQ(Run_Dialog(ROSTER_DIALOG, handler, 2), ID_CANCEL_BUTTON) << "left open: cancelled";
    Headless_Dialog* first = platform.Last_Dialog();
    EXPECT_EQ(first->Get_Text(1045), "Dunn, Di #103");
    ASSERT_EQ(platform.refusedActions.size(), 1u) << "the first click hit a disabled button";
    EXPECT_EQ(platform.refusedActions[0], "dialog 177: click 1031 (0)");

    Roster_Handler second;
    EXPECT_EQ(Run_Dialog(ROSTER_DIALOG, second, 2), 42);
    EXPECT_EQ(second.commands.back(), (std::pair<int32_t, int>{ID_OK_BUTTON, NOTIFY_CLICKED}));

    Roster_Handler unscripted;
    EXPECT_EQ(Run_Dialog(ROSTER_DIALOG, unscripted, 0), ID_CANCEL_BUTTON);
    EXPECT_EQ(platform.dialogs.size(), 3u);
}

TEST_F(DialogTest, RadiosCheckBoxesEditsAndSpinsBehaveAsTheUserSeesThem) {
    Roster_Handler handler;
    platform.Script_Dialog(177, [](Headless_Dialog& d) {
        d.Click(1100);
        d.Click(1102);
        EXPECT_EQ(d.Get_Check(1100), 1) << "1102 starts its own group";
        d.Click(1101);
        EXPECT_EQ(d.Get_Check(1100), 0);
        EXPECT_EQ(d.Get_Check(1101), 1);
        EXPECT_EQ(d.Get_Check(1102), 1);
        d.Click(1200);
        d.Click(1200);
        EXPECT_EQ(d.Get_Check(1200), 0);
        EXPECT_EQ(d.Focus(), 1200);

        // Typing into a number field drops the letters. Set_Text below is the program's own change
        // and can put other text there, which is how Get_Int gets to see spaces, a sign and "12x".
        d.Type_Text(1400, "1a2b3");
        EXPECT_EQ(d.Get_Text(1400), "123");
        bool bOk = false;
        EXPECT_EQ(d.Get_Int(1400, &bOk), 123);
        EXPECT_TRUE(bOk);
        d.Set_Text(1400, " -17 ");
        EXPECT_EQ(d.Get_Int(1400), -17);
        d.Set_Text(1400, "12x");
        EXPECT_EQ(d.Get_Int(1400, &bOk), 0);
        EXPECT_FALSE(bOk);

        EXPECT_EQ(d.Spin_Lower(1300), 1);
        EXPECT_EQ(d.Spin_Upper(1300), 3);
        // Asks for five steps from 2 with an upper limit of 3: one step fits and one notification
        // is sent. The five steps down then fit twice, from 3 to 1.
        d.Spin(1300, 5);
        EXPECT_EQ(d.Spin_Get_Position(1300), 3);
        EXPECT_EQ(d.Get_Text(1045), "3");
        d.Spin(1300, -5);
        EXPECT_EQ(d.Spin_Get_Position(1300), 1);
        // A position set by the program is held to the range too, but sends no notification, so
        // the counts after the run stay at 1 up and 2 down.
        d.Spin_Set_Position(1300, 99);
        EXPECT_EQ(d.Spin_Get_Position(1300), 3);
    });
    Run_Dialog(ROSTER_DIALOG, handler);
    int ups = 0;
    int downs = 0;
    for (const auto& [id, code] : handler.commands) {
        ups += id == 1300 && code == NOTIFY_SPIN_UP;
        downs += id == 1300 && code == NOTIFY_SPIN_DOWN;
    }
    EXPECT_EQ(ups, 1) << "from 2 only one step up fits";
    EXPECT_EQ(downs, 2);
}

TEST_F(DialogTest, ListsKeepOrderSelectionAndData) {
    Roster_Handler handler;
    platform.Script_Dialog(177, [](Headless_Dialog& d) {
        // Sorting ignores case, and a text equal to one already there goes after it, so "Alpha"
        // stays ahead of the later "alpha".
        for (const char* s : {"delta", "Alpha", "charlie", "bravo", "alpha"}) d.List_Add(1500, s);
        std::vector<std::string> rows;
        for (int i = 0; i < d.List_Count(1500); ++i) rows.push_back(d.List_Get_Text(1500, i));
        EXPECT_EQ(rows, (std::vector<std::string>{"Alpha", "alpha", "bravo", "charlie", "delta"}));

        d.List_Select(1132, 2);
        // Row 2, Cole, moves up to row 1 when row 0 goes, and the selection moves with it.
        // Deleting row 1 then removes the selected row itself, which leaves no selection.
        d.List_Delete(1132, 0);
        EXPECT_EQ(d.List_Get_Selection(1132), 1) << "the selection follows its row";
        d.List_Delete(1132, 1);
        EXPECT_EQ(d.List_Get_Selection(1132), LIST_NONE);
        EXPECT_FALSE(d.Select_Row(1132, 9));
        EXPECT_EQ(d.List_Get_Text(1132, 9), "");
        EXPECT_EQ(d.List_Get_Text(4242, 0), "") << "no such control";
        EXPECT_EQ(d.Tab_Stops(1132), (std::vector<int16_t>{96, 128}));
    });
    Run_Dialog(ROSTER_DIALOG, handler);
}

TEST_F(DialogTest, OwnerDrawnRowsAreDrawnByTheHandlerAtTheirRows) {
    Roster_Handler handler;
    platform.Script_Dialog(177, [](Headless_Dialog& d) {
        d.List_Set_Item_Height(1132, 20);
        d.Select_Row(1132, 1);
        // One text is drawn for each of the five rows. With rows 20 high, row 1 spans 20 to 40,
        // measured from the list's own top and not the dialog's.
        const std::vector<DRAW_CALL> calls = d.Draw_Control(1132);
        ASSERT_EQ(calls.size(), 5u);
        EXPECT_EQ(calls[1].text, "Baker, Bo");
        EXPECT_EQ(calls[1].rect, (Rect{0, 20, d.Control_Rect(1132).Width(), 40}));
        EXPECT_EQ(calls[1].colour, WHITE);
        EXPECT_EQ(calls[2].colour, BLACK);
        d.Redraw_Control(1132);
        // Changing the height and the selection does not add to this count; it is the one explicit
        // request above.
        EXPECT_EQ(d.Redraw_Count(1132), 1);
    });
    Run_Dialog(ROSTER_DIALOG, handler);
}

TEST_F(DialogTest, ControlRectanglesAreDialogUnitsInTheDialogFontsPixels) {
    Roster_Handler handler;
    // No script is needed, as the finished dialog can still be asked for its rectangles. Button
    // 1031 starts at 165 x 6 / 4 = 247.5, rounded to 248, and 7 x 13 / 8 = 11.4, rounded to 11.
    Run_Dialog(ROSTER_DIALOG, handler);
    // Base units 6 x 13: x * 6 / 4, y * 13 / 8, rounded.
    EXPECT_EQ(platform.Last_Dialog()->Control_Rect(1031), (Rect{248, 11, 323, 34}));
    // With base units 8 x 16 both directions simply double: 7 becomes 14, and the size 150 x 80
    // becomes 300 x 160.
    EXPECT_EQ(Control_Pixel_Rect(ROSTER_CONTROLS[0], {8, 16}), (Rect{14, 14, 314, 174}));
}

constexpr CONTROL_TEMPLATE NOTE_CONTROLS[] = {{CTL_PUSH_BUTTON, ID_OK_BUTTON, 10, 10, 40, 14, "OK"}};
constexpr DIALOG_TEMPLATE NOTE_DIALOG = {164, "Database Notes", 60, 34, NOTE_CONTROLS};

// Leaves Command alone, so a click on OK goes unhandled and the dialog closes by its own rule.
class Note_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& d, intptr_t initParam) override { d.Set_Caption("Note " + std::to_string(initParam)); }
};

TEST_F(DialogTest, DispatcherOpensByNumberAndRefusesUnknownNumbers) {
    // An entry joins a number, a template and a function that makes a fresh handler. It is static
    // because the constexpr table below stores its address, which must be a constant.
    static constexpr DIALOG_ENTRY NOTE = {164, &NOTE_DIALOG,
                                          [] { return std::unique_ptr<Dialog_Handler>(new Note_Handler); }};
    static constexpr const DIALOG_ENTRY* TABLE[] = {&NOTE};
    platform.Script_Dialog(164, {User_Click(ID_OK_BUTTON)});
    EXPECT_EQ(Dispatch_Dialog(TABLE, 164, 7), ID_OK_BUTTON) << "an unhandled OK ends with its number";
    EXPECT_EQ(platform.Last_Dialog()->Caption(), "Note 7");
    EXPECT_EQ(platform.flashes, 1);
    EXPECT_EQ(platform.invalidated.size(), 1u) << "the main window is redrawn";

    // An unknown number gives 0 and a message, and opens no dialog, so the dialog count stays at
    // 1. The main window is still redrawn, which makes the second invalidation.
    EXPECT_EQ(Do_Dialog(999, 0), 0);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].title, "Do_Dialog()");
    EXPECT_EQ(platform.messages[0].text, "Unrecognized idDialog in Do_Dialog(). DialogBox() call aborted.");
    EXPECT_EQ(platform.dialogs.size(), 1u);
    EXPECT_EQ(platform.invalidated.size(), 2u);
}

} // namespace
