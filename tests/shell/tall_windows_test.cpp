// Screens that grow taller: stretched to the main window at their first
// opening, then opened at the height the user left them at.
#include "platform/headless/headless_platform.h"
#include "test_support.h"
#include "ui/tall_windows.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Opens tall screens on the headless platform and checks the size they come up with. Open
// registers a script under the screen's id, then runs the dialog with Tall_Handler, which passes
// opening and resizing on to the code under test; the script plays the user and makes the checks.
// Heights are remembered from one opening to the next until Forget_Tall_Screen_Heights drops them.
constexpr CONTROL_TEMPLATE CONTROLS[] = {
    {CTL_LIST_BOX, 1001, 5, 5, 100, 100, ""},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 5, 110, 50, 14, "OK"},
};
constexpr DIALOG_TEMPLATE TALL = {902, "Tall", 120, 130, CONTROLS, DIALOG_GROWS_TALLER};
constexpr DIALOG_TEMPLATE OTHER = {903, "Other", 120, 130, CONTROLS, DIALOG_GROWS_TALLER};

class Tall_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& dialog, intptr_t) override { Open_Tall_Screen(dialog); }
    void Resized(Dialog& dialog, int32_t, int32_t height) override { Tall_Screen_Resized(dialog, height); }
};

class TallWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Test_Platform().Clear();
        // Remembered heights outlive the dialogs, so without this a test's first opening of TALL
        // could start from an earlier test's height.
        Forget_Tall_Screen_Heights();
    }
    void TearDown() override {
        Test_Platform().Clear();
        Forget_Tall_Screen_Heights();
    }
    // Opens the screen with the user's script.
    static void Open(const DIALOG_TEMPLATE& screen, std::function<void(Headless_Dialog&)> script) {
        Test_Platform().Script_Dialog(screen.id, std::move(script));
        Tall_Handler handler;
        Run_Dialog(screen, handler);
    }
};

TEST_F(TallWindowsTest, TheFirstOpeningTakesTheMainWindowsHeightWithinTheWorkArea) {
    Headless_Platform& p = Test_Platform();
    p.windowRect = {100, 50, 1100, 850};
    p.workArea = {0, 0, 1280, 1024};
    Open(TALL, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect().Height(), 800);
        // Centred over the main window.
        EXPECT_EQ(d.Window_Rect().top, 50);
        EXPECT_EQ(d.Window_Rect().left + d.Window_Rect().Width() / 2, 600);
    });
    // OTHER has not been opened yet, so this is a first opening again: the window's 850 - 50 = 800
    // is cut to the work area's 600.
    p.workArea = {0, 0, 1280, 600};
    Open(OTHER, [](Headless_Dialog& d) { EXPECT_EQ(d.Client_Rect().Height(), 600); });
}

TEST_F(TallWindowsTest, LaterOpeningsKeepTheUsersHeightAndNeverGrowWider) {
    Headless_Platform& p = Test_Platform();
    p.windowRect = {0, 0, 1000, 900};
    Open(TALL, [](Headless_Dialog& d) { EXPECT_TRUE(d.Resize(2000, 500)); });
    // A main window shorter than the screen leaves the template's height.
    p.windowRect = {0, 0, 300, 100};
    Open(OTHER,
         [](Headless_Dialog& d) { EXPECT_EQ(d.Client_Rect().Height(), d.Template_Client_Rect().Height()); });
    // The main window is still only 100 high, so 500 must come from the remembered height, while
    // the 2000 of width is dropped.
    Open(TALL, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect().Height(), 500);
        EXPECT_EQ(d.Client_Rect().Width(), d.Template_Client_Rect().Width());
    });
}

} // namespace
