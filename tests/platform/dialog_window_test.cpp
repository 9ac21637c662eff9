/*
 * Runs dialogs on a headless platform and checks their size, position, spin controls and owner
 * drawing. A test queues a script under the dialog's number first, since Run_Dialog opens the
 * window, plays the script and comes back when the dialog has ended. Meanwhile the handler gets
 * Init, Resized, Command and Draw_Item calls and records what it saw, so checks run both inside
 * the script, on the live dialog, and after Run_Dialog, on the handler and the last dialog. The
 * platform object is shared between tests, which is why the fixture clears it. Centred_Rect and
 * Scale_Rect are also tested directly, without a dialog.
 */
#include "base/arithmetic.h"
#include "platform/dialog.h"
#include "platform/page.h"
#include "test_support.h"

#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

constexpr int32_t ID_LIST = 10;
constexpr int32_t ID_STATUS = 11;
constexpr int32_t ID_ACTION = 20;
constexpr int32_t ID_SPIN_EVERY_CLICK = 30;
constexpr int32_t ID_SPIN_PLAIN = 31;
constexpr int32_t ID_FRAME = 40;

// 200 x 160 dialog units: 300 x 260 pixels at the headless base units.
constexpr CONTROL_TEMPLATE LIST_CONTROLS[] = {
    {CTL_LIST_BOX, ID_LIST, 7, 7, 150, 100, ""},
    {CTL_STATIC_TEXT, ID_STATUS, 7, 115, 150, 10, "status", STYLE_SUNKEN},
    {CTL_PUSH_BUTTON, ID_ACTION, 7, 135, 50, 14, "&Draft"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 140, 135, 50, 14, "&Done", STYLE_DEFAULT},
};
// DIALOG_GROWS_TALLER lets the height change but pins the width at the template's: a resize to 500
// x 400 gives 300 x 400.
constexpr DIALOG_TEMPLATE TALLER_DIALOG = {600, "Trades", 200, 160, LIST_CONTROLS, DIALOG_GROWS_TALLER};
// A dialog unit is 1.5 pixels across and 1.625 down: 200 x 1.5 = 300 and 160 x 1.625 = 260.
constexpr Rect TEMPLATE_CLIENT{0, 0, 300, 260};

// A screen that can be made taller: stretched to the main window's height
// (at most the work area's) on its first opening, the height it had when
// closed after that; the list grows and what is below it follows the bottom.
class Stretching_Handler : public Dialog_Handler {
  public:
    // The size is set before centring because the position depends on the new height.
    void Init(Dialog& d, intptr_t) override {
        // The computed height counts only while nothing is remembered. With a main window 700 high
        // and a work area 650 high, Min gives 650.
        const int32_t height = remembered.value_or(
            Min(Platform().Main_Window_Rect().Height(), Platform().Work_Area_Rect().Height()));
        d.Set_Size(d.Template_Client_Rect().Width(), height);
        d.Centre();
    }
    // The layout depends on the present height alone: at 400 the status text lies 140 below its
    // template place although the height was 650 before, and back at 260 the controls are exactly
    // where the template put them.
    void Resized(Dialog& d, int32_t width, int32_t height) override {
        sizes.push_back({0, 0, width, height});
        d.Stretch_To_Bottom(ID_LIST);
        for (int32_t id : {ID_STATUS, ID_ACTION, ID_OK_BUTTON}) d.Keep_At_Bottom(id);
    }
    // Reads the height while the dialog is still open. Returning false leaves the button to the
    // default handling, which ends the dialog with that button's id; this handler never calls End
    // itself.
    bool Command(Dialog& d, int32_t id, int) override {
        if (id == ID_OK_BUTTON || id == ID_CANCEL_BUTTON) remembered = d.Client_Rect().Height();
        return false;
    }
    // Empty until a dialog is closed with Done or cancel. It outlives the dialog because the test
    // passes the same handler to both runs.
    std::optional<int32_t> remembered;
    std::vector<Rect> sizes;
};

class DialogWindowTest : public ::testing::Test {
  protected:
    // Rectangles, scripts and refused actions set by one test would otherwise carry over into the
    // next.
    void SetUp() override { Test_Platform().Clear(); }
    Headless_Platform& platform = Test_Platform();
};

// Two scripts are queued for dialog 600 and used in that order, one for each Run_Dialog.
TEST_F(DialogWindowTest, StretchesToTheMainWindowOnFirstOpeningAndKeepsTheUsersHeightAfter) {
    platform.windowRect = {100, 50, 900, 750};
    platform.workArea = {0, 0, 1280, 650};
    platform.Script_Dialog(600, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, 300, 650})) << "the main window is taller than the work area";
        // The main window's centre is (500, 400), so a 300 x 650 window would span 350..650 across
        // and 75..725 down. Its bottom is 75 past the work area's 650, so it moves up to 0..650.
        EXPECT_EQ(d.Window_Rect(), (Rect{350, 0, 650, 650}))
            << "centred across, pushed up into the work area";
        // The client is 650 - 260 = 390 taller than the template. The list takes that at its
        // bottom edge, while the button moves down by it and keeps its size.
        const Rect list = d.Template_Control_Rect(ID_LIST);
        EXPECT_EQ(d.Control_Rect(ID_LIST), (Rect{list.left, list.top, list.right, list.bottom + 390}));
        EXPECT_EQ(d.Control_Rect(ID_OK_BUTTON), d.Template_Control_Rect(ID_OK_BUTTON).Moved(0, 390));

        // The resize counts as accepted although the width asked for is not granted.
        EXPECT_TRUE(d.Resize(500, 400));
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, 300, 400})) << "never wider";
        EXPECT_EQ(d.Control_Rect(ID_STATUS), d.Template_Control_Rect(ID_STATUS).Moved(0, 140));
        EXPECT_TRUE(d.Resize(300, 100));
        EXPECT_EQ(d.Client_Rect(), TEMPLATE_CLIENT) << "never shorter than designed";
        for (int32_t id : {ID_LIST, ID_STATUS, ID_ACTION, ID_OK_BUTTON})
            EXPECT_EQ(d.Control_Rect(id), d.Template_Control_Rect(id)) << id;
        EXPECT_TRUE(d.Resize(300, 450));
        EXPECT_TRUE(d.Click(ID_OK_BUTTON));
    });
    // This script presses no button, so the second run ends with ID_CANCEL_BUTTON. At the
    // remembered height of 450 the window is centred on 400: 400 - 225 = 175 to 625.
    platform.Script_Dialog(600, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, 300, 450}));
        EXPECT_EQ(d.Window_Rect(), (Rect{350, 175, 650, 625}));
    });

    Stretching_Handler handler;
    EXPECT_EQ(Run_Dialog(TALLER_DIALOG, handler), ID_OK_BUTTON);
    EXPECT_EQ(Run_Dialog(TALLER_DIALOG, handler), ID_CANCEL_BUTTON);
    // One entry for each change of size: Init's 650, the user's three, then Init's 450 in the
    // second run, all in one vector because the handler is shared.
    EXPECT_EQ(handler.sizes,
              (std::vector<Rect>{
                  {0, 0, 300, 650}, {0, 0, 300, 400}, {0, 0, 300, 260}, {0, 0, 300, 450}, {0, 0, 300, 450}}));
}

// Records every resize notification.
class Size_Handler : public Dialog_Handler {
  public:
    void Resized(Dialog&, int32_t width, int32_t height) override { sizes.push_back({0, 0, width, height}); }
    std::vector<Rect> sizes;
};

// Each case asks for the same size twice, first as the program with Set_Size, then as the user
// with Resize. Both must end at the same rectangle, with each axis held to the template's minimum
// by itself: 100 x 500 becomes 300 x 500, and even -5 x -5 gives 300 x 260.
TEST_F(DialogWindowTest, EveryDialogStaysAtLeastItsTemplateSize) {
    struct CASE {
        DIALOG_SIZING sizing;
        int32_t width, height;
        Rect expected;
    };
    static constexpr CASE CASES[] = {
        {DIALOG_FIXED_SIZE, 400, 400, TEMPLATE_CLIENT},   {DIALOG_GROWS_TALLER, 400, 400, {0, 0, 300, 400}},
        {DIALOG_GROWS_TALLER, 100, 100, TEMPLATE_CLIENT}, {DIALOG_GROWS_TALLER, 300, 260, TEMPLATE_CLIENT},
        {DIALOG_RESIZABLE, 400, 500, {0, 0, 400, 500}},   {DIALOG_RESIZABLE, 100, 500, {0, 0, 300, 500}},
        {DIALOG_RESIZABLE, 500, 100, {0, 0, 500, 260}},   {DIALOG_RESIZABLE, -5, -5, TEMPLATE_CLIENT},
    };
    for (const CASE& c : CASES) {
        SCOPED_TRACE(testing::Message() << "sizing " << c.sizing << ", " << c.width << " x " << c.height);
        const DIALOG_TEMPLATE dialogTemplate = {601, "Sized", 200, 160, LIST_CONTROLS, c.sizing};
        platform.Script_Dialog(601, [&c](Headless_Dialog& d) {
            EXPECT_EQ(d.Template_Client_Rect(), TEMPLATE_CLIENT);
            d.Set_Size(c.width, c.height);
            EXPECT_EQ(d.Client_Rect(), c.expected);
            // The return value tells whether the frame can be dragged, not whether the size
            // changed: a resizable dialog answers true even for a size it already has.
            EXPECT_EQ(d.Resize(c.width, c.height), c.sizing != DIALOG_FIXED_SIZE)
                << "the user drags only a resizable frame";
            EXPECT_EQ(d.Client_Rect(), c.expected);
        });
        Size_Handler handler;
        Run_Dialog(dialogTemplate, handler);
        // Opening at the template size sends no Resized call, so a case that ends there leaves the
        // list empty.
        if (c.expected == TEMPLATE_CLIENT) {
            EXPECT_TRUE(handler.sizes.empty()) << "the size it opened at is not news";
        } else {
            EXPECT_EQ(handler.sizes, std::vector<Rect>{c.expected})
                << "told once, not again for the same size";
        }
    }
}

// The same scripted action is played on a fixed dialog and on one that grows taller. A refusal
// does not stop the run: it is noted in refusedActions with the dialog's number, and the handler
// hears nothing of it.
TEST_F(DialogWindowTest, TheUsersResizeIsAScriptActionRefusedForAFixedDialog) {
    // No sizing is given here, which leaves the dialog at a fixed size.
    constexpr DIALOG_TEMPLATE FIXED = {602, "Fixed", 200, 160, LIST_CONTROLS};
    platform.Script_Dialog(602, {User_Resize(400, 500)});
    platform.Script_Dialog(600, {User_Resize(400, 500)});
    Size_Handler fixed;
    Run_Dialog(FIXED, fixed);
    Size_Handler taller;
    Run_Dialog(TALLER_DIALOG, taller);
    EXPECT_EQ(platform.refusedActions, (std::vector<std::string>{"dialog 602: resize 400 (500)"}));
    EXPECT_TRUE(fixed.sizes.empty());
    EXPECT_EQ(taller.sizes, (std::vector<Rect>{{0, 0, 300, 500}}));
}

// The draft: while the computer picks, the screen waits below the main
// window so that the draft page stays visible, then comes back.
class Draft_Handler : public Dialog_Handler {
  public:
    // Other commands return false and so get their default handling. For the action button the
    // dialog moves away and back within this one call, so its position must be saved before the
    // first move.
    bool Command(Dialog& d, int32_t id, int) override {
        if (id != ID_ACTION) return false;
        const Rect before = d.Window_Rect();
        // The top goes to the main window's bottom edge, so the two do not overlap; the left side
        // stays as it was.
        d.Move(before.left, Platform().Main_Window_Rect().bottom);
        whilePicking = d.Window_Rect();
        d.Move(before.left, before.top);
        return true;
    }
    Rect whilePicking;
};

TEST_F(DialogWindowTest, MovesBelowTheMainWindowAndBack) {
    platform.windowRect = {0, 0, 800, 600};
    Draft_Handler handler;
    Rect opened;
    platform.Script_Dialog(602, [&opened](Headless_Dialog& d) {
        opened = d.Window_Rect();
        d.Click(ID_ACTION);
    });
    constexpr DIALOG_TEMPLATE DRAFT = {602, "College Draft", 200, 160, LIST_CONTROLS};
    Run_Dialog(DRAFT, handler);
    EXPECT_EQ(opened, (Rect{250, 170, 550, 430})) << "opened centred over the main window";
    // The window opens with its top at (600 - 260) / 2 = 170 and waits with its top at 600, hence
    // a shift of 430 down.
    EXPECT_EQ(handler.whilePicking, opened.Moved(0, 600 - 170));
    // The history starts with the opening position and gains one rectangle for each move.
    EXPECT_EQ(platform.Last_Dialog()->Window_History(),
              (std::vector<Rect>{opened, handler.whilePicking, opened}));
    EXPECT_EQ(platform.Last_Dialog()->Client_Rect(), TEMPLATE_CLIENT) << "moving keeps the size";
}

constexpr CONTROL_TEMPLATE NOTE_CONTROLS[] = {{CTL_PUSH_BUTTON, ID_OK_BUTTON, 10, 10, 40, 14, "OK"}};
constexpr DIALOG_TEMPLATE NOTE_DIALOG = {603, "Note", 60, 40, NOTE_CONTROLS};

// Opens the note from the list dialog once that has been moved.
class Opening_Handler : public Dialog_Handler {
  public:
    // The inner Run_Dialog runs inside this Command call, so the list dialog is still open and
    // owns the note.
    bool Command(Dialog& d, int32_t id, int) override {
        if (id != ID_ACTION) return false;
        d.Move(40, 30);
        Run_Dialog(NOTE_DIALOG, note);
        return true;
    }
    class Note_Handler : public Dialog_Handler {
      public:
        // Both rectangles are taken here because the note is gone by the time the test checks
        // them.
        void Init(Dialog& d, intptr_t) override {
            owner = d.Owner_Rect();
            window = d.Window_Rect();
        }
        Rect owner, window;
    } note;
};

TEST_F(DialogWindowTest, ADialogOpenedFromADialogOpensCentredOverIt) {
    platform.workArea = {0, 0, 1024, 768};
    platform.Script_Dialog(602, {User_Click(ID_ACTION)});
    constexpr DIALOG_TEMPLATE LIST = {602, "List", 200, 160, LIST_CONTROLS};
    Opening_Handler handler;
    Run_Dialog(LIST, handler);
    // The list dialog's rectangle after Move(40, 30), not the one it opened at. Centring the note
    // in it gives left 40 + (300 - 90) / 2 = 145 and top 30 + (260 - 65) / 2 = 127, the half pixel
    // dropped.
    EXPECT_EQ(handler.note.owner, (Rect{40, 30, 340, 290}));
    // The note is 90 x 65 pixels.
    EXPECT_EQ(handler.note.window, (Rect{145, 127, 235, 192}));
}

// In the second case plain centring gives 750..1050 by 550..750, which is 50 too far on both axes
// and is shifted back by that much. A window larger than the work area cannot fit, so there the
// left and top edges win and the excess hangs over the right and bottom.
TEST_F(DialogWindowTest, CentringKeepsTheWindowInsideTheWorkArea) {
    constexpr Rect WORK{0, 20, 1000, 700};
    struct CASE {
        Rect owner;
        int32_t width, height;
        Rect expected;
    };
    static constexpr CASE CASES[] = {
        {{100, 100, 500, 400}, 200, 100, {200, 200, 400, 300}},   // inside: centred
        {{800, 600, 1000, 700}, 300, 200, {700, 500, 1000, 700}}, // off the right and bottom edges
        {{-100, 0, 100, 50}, 300, 200, {0, 20, 300, 220}},        // off the left and top edges
        {{0, 0, 1000, 700}, 1200, 800, {0, 20, 1200, 820}},       // larger: its top left corner inside
    };
    for (const CASE& c : CASES) {
        EXPECT_EQ(Centred_Rect({0, 0, c.width, c.height}, c.owner, WORK), c.expected)
            << c.owner.left << "," << c.owner.top << " " << c.width << " x " << c.height;
    }
}

// The two spins have the same range and differ in STYLE_EVERY_CLICK, so the tests can compare what
// each one reports.
constexpr CONTROL_TEMPLATE BUDGET_CONTROLS[] = {
    {CTL_EDIT, 29, 7, 7, 60, 12, "", STYLE_READ_ONLY},
    {CTL_SPIN, ID_SPIN_EVERY_CLICK, 67, 7, 10, 12, "", STYLE_EVERY_CLICK},
    {CTL_SPIN, ID_SPIN_PLAIN, 67, 27, 10, 12, ""},
};
constexpr DIALOG_TEMPLATE BUDGET_DIALOG = {604, "Expenses", 100, 50, BUDGET_CONTROLS};

// A budget: every click of its spin steps a stored amount by 10,000 within
// 0..5,000,000; the spin itself only has the range 0..1.
class Budget_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& d, intptr_t) override {
        for (int32_t id : {ID_SPIN_EVERY_CLICK, ID_SPIN_PLAIN}) d.Spin_Set_Range(id, 0, 1);
        d.Set_Int(29, budget);
    }
    // The amount is kept here and not in the spin, whose position can only be 0 or 1. The
    // direction therefore comes from the notification code, not from the position.
    bool Command(Dialog& d, int32_t id, int code) override {
        if (id == ID_SPIN_PLAIN) {
            ++plainClicks;
            return true;
        }
        if (id != ID_SPIN_EVERY_CLICK) return false;
        positions.push_back(d.Spin_Get_Position(id));
        // Clamp takes the limits first: at 0 a click down gives -10,000, which is brought back to
        // 0.
        budget = Clamp(0, 5'000'000, budget + (code == NOTIFY_SPIN_UP ? 10'000 : -10'000));
        d.Set_Int(29, budget);
        return true;
    }
    int32_t budget = 20'000;
    std::vector<int32_t> positions;
    int plainClicks = 0;
};

// The first spin goes from 20,000 up to 50,000 in three clicks, reaches 0 on the fifth click down
// and stays there on the sixth. All nine clicks are reported, though the position changes on just
// two of them.
TEST_F(DialogWindowTest, ASpinOfEveryClickReportsClicksAtTheEndsOfItsRange) {
    platform.Script_Dialog(604, {User_Spin(ID_SPIN_EVERY_CLICK, 3), User_Spin(ID_SPIN_EVERY_CLICK, -6),
                                 User_Spin(ID_SPIN_PLAIN, 3), User_Spin(ID_SPIN_PLAIN, -3)});
    Budget_Handler handler;
    Run_Dialog(BUDGET_DIALOG, handler);
    EXPECT_EQ(handler.positions, (std::vector<int32_t>{1, 1, 1, 0, 0, 0, 0, 0, 0})) << "up reports 1, down 0";
    EXPECT_EQ(handler.budget, 0) << "20,000 + 3 x 10,000 - 6 x 10,000, never below 0";
    EXPECT_EQ(platform.Last_Dialog()->Get_Text(29), "0");
    // Of three clicks up only the first moves 0 to 1, and of three down only the first moves 1 to
    // 0.
    EXPECT_EQ(handler.plainClicks, 2) << "a plain spin reports only the clicks that moved it";
    EXPECT_TRUE(platform.refusedActions.empty());
}

TEST_F(DialogWindowTest, ASpinOfEveryClickStopsReportingWhenTheHandlerEndsTheDialog) {
    class Ending_Handler : public Budget_Handler {
        bool Command(Dialog& d, int32_t id, int code) override {
            Budget_Handler::Command(d, id, code);
            // Ends the dialog from within a notification. The four clicks left of the scripted six
            // must then be dropped, which leaves 20,000 + 2 x 10,000 = 40,000.
            if (positions.size() == 2) d.End(ID_OK_BUTTON);
            return true;
        }
    } handler;
    platform.Script_Dialog(604, {User_Spin(ID_SPIN_EVERY_CLICK, 6)});
    EXPECT_EQ(Run_Dialog(BUDGET_DIALOG, handler), ID_OK_BUTTON);
    EXPECT_EQ(handler.positions.size(), 2u);
    EXPECT_EQ(handler.budget, 40'000);
}

// The scouting report: an owner-drawn frame over the whole window, drawn on
// a 559 x 419 design grid scaled to the client, two buttons side by side
// across the bottom, and a pointing cursor over the frame.
constexpr int32_t REPORT_WIDTH = 559;
constexpr int32_t REPORT_HEIGHT = 419;
constexpr Rect NAME_BOX{6, 1, 209, 29};
constexpr CONTROL_TEMPLATE REPORT_CONTROLS[] = {
    {CTL_PICTURE_FRAME, ID_FRAME, 0, 0, 200, 150, ""},
    {CTL_PUSH_BUTTON, 41, 0, 140, 100, 10, "&Next Player >>"},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 100, 140, 100, 10, "&Done"},
};
constexpr DIALOG_TEMPLATE REPORT_DIALOG = {127, "", 200, 150, REPORT_CONTROLS, DIALOG_RESIZABLE};

class Report_Handler : public Dialog_Handler {
  public:
    // The template opens smaller than the design grid. Set_Size brings the client to 559 x 419 and
    // causes a Resized call, which lays out the controls.
    void Init(Dialog& d, intptr_t) override {
        d.Set_Size(REPORT_WIDTH, REPORT_HEIGHT);
        d.Centre();
        d.Set_Hover_Cursor(ID_FRAME, CURSOR_130);
    }
    void Resized(Dialog& d, int32_t width, int32_t height) override {
        d.Set_Control_Rect(ID_FRAME, d.Client_Rect());
        int i = 0;
        for (int32_t id : {41, ID_OK_BUTTON}) {
            // The right edge of one button and the left edge of the next come from the same
            // formula, so rounding leaves no gap between them. At 559 x 419 the shared edge is
            // 279.5, rounded to 280, and the top is 419 x 17 / 18 = 395.7, rounded to 396.
            d.Set_Control_Rect(
                id, {Mul_Div(width, i, 2), Mul_Div(height, 17, 18), Mul_Div(width, i + 1, 2), height});
            ++i;
        }
    }
    // Scales from the client size at the moment of drawing, so a resize needs no stored scale to
    // be updated.
    void Draw_Item(Dialog& d, const ITEM_DRAW& item) override {
        const Rect client = d.Client_Rect();
        item.dc.Draw_Text("Adams, Al",
                          Scale_Rect(NAME_BOX, REPORT_WIDTH, REPORT_HEIGHT, client.Width(), client.Height()),
                          TEXT_SINGLE_LINE);
    }
};

TEST_F(DialogWindowTest, AnOwnerDrawnWindowScalesItsDesignGridToItsClientSize) {
    platform.Script_Dialog(127, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, REPORT_WIDTH, REPORT_HEIGHT}));
        EXPECT_EQ(d.Control_Rect(ID_FRAME), d.Client_Rect());
        EXPECT_EQ(d.Control_Rect(ID_OK_BUTTON), (Rect{280, 396, 559, 419}));
        ASSERT_EQ(d.Draw_Control(ID_FRAME).size(), 1u);
        EXPECT_EQ(d.Draw_Control(ID_FRAME)[0].rect, NAME_BOX) << "at the grid's own size, drawn one to one";
        EXPECT_EQ(d.Hover_Cursor(ID_FRAME), CURSOR_130);
        EXPECT_EQ(d.Hover_Cursor(41), CURSOR_ARROW);

        // Doubling the width turns 6 and 209 into 12 and 418, while 1 and 29 stay. Doubling the
        // height as well gives 2 and 58.
        EXPECT_TRUE(d.Resize(2 * REPORT_WIDTH, REPORT_HEIGHT));
        EXPECT_EQ(d.Draw_Control(ID_FRAME)[0].rect, (Rect{12, 1, 418, 29})) << "only the axis that changed";
        EXPECT_TRUE(d.Resize(2 * REPORT_WIDTH, 2 * REPORT_HEIGHT));
        EXPECT_EQ(d.Draw_Control(ID_FRAME)[0].rect, (Rect{12, 2, 418, 58}));
        EXPECT_EQ(d.Control_Rect(ID_FRAME), (Rect{0, 0, 1118, 838}));
        EXPECT_EQ(d.Control_Rect(41), (Rect{0, 791, 559, 838}));
    });
    Report_Handler handler;
    Run_Dialog(REPORT_DIALOG, handler);
    // The first entry is the window before Init enlarged it: 200 units x 1.5 = 300 pixels.
    EXPECT_EQ(platform.Last_Dialog()->Window_History().front().Width(), 300) << "opened at its template size";
}

TEST(ScaleRectTest, ScalesEachAxisOnlyWhenItsSizeDiffers) {
    // Mul_Div rounds a negative coordinate towards zero, so an axis of the
    // grid's own size must be left alone.
    EXPECT_EQ(Scale_Rect({-1, -3, 10, 20}, 559, 419, 559, 419), (Rect{-1, -3, 10, 20}));
    // The height doubles, yet -3 becomes -5 and not -6: (-2514 + 209) / 419 is -5.5, cut towards
    // zero. Left and right stay as they are because the width is unchanged.
    EXPECT_EQ(Scale_Rect({-1, -3, 10, 20}, 559, 419, 559, 838), (Rect{-1, -5, 10, 40}));
    EXPECT_EQ(Scale_Rect({100, 100, 559, 419}, 559, 419, 280, 210), (Rect{50, 50, 280, 210}));
    EXPECT_EQ(Scale_To_Size(7, 0, 5), 0) << "a grid of no size gives 0 (Mul_Div)";
}

} // namespace
