// Screens that grow taller: stretched to the main window at their first
// opening, then opened at the height the user left them at.
#include "platform/headless/headless_platform.h"
#include "test_support.h"
#include "ui/tall_windows.h"

#include <gtest/gtest.h>

namespace {

constexpr CONTROL_TEMPLATE CONTROLS[] = {
    {CTL_LIST_BOX, 1001, 5, 5, 100, 100, ""},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 5, 110, 50, 14, "OK"},
};
constexpr DIALOG_TEMPLATE TALL = {902, "Tall", 120, 130, CONTROLS, DIALOG_GROWS_TALLER};

class Tall_Handler : public Dialog_Handler {
  public:
    explicit Tall_Handler(Tall_Window& window) : m_Window(window) {}
    void Init(Dialog& dialog, intptr_t) override { m_Window.Open(dialog); }
    void Resized(Dialog&, int32_t, int32_t height) override { m_Window.Resized(height); }

  private:
    Tall_Window& m_Window;
};

class TallWindowsTest : public ::testing::Test {
  protected:
    void SetUp() override { Test_Platform().Clear(); }
    void TearDown() override { Test_Platform().Clear(); }
    // Opens the dialog with the user's actions; its client rectangle as it opened.
    static Rect Open(Tall_Window& window, std::vector<DIALOG_ACTION> actions = {}) {
        Test_Platform().Script_Dialog(TALL.id, std::move(actions));
        Tall_Handler handler(window);
        Run_Dialog(TALL, handler);
        return Test_Platform().Last_Dialog()->Window_History().back();
    }
};

TEST_F(TallWindowsTest, TheFirstOpeningTakesTheMainWindowsHeightWithinTheWorkArea) {
    Headless_Platform& p = Test_Platform();
    p.windowRect = {100, 50, 1100, 850};
    p.workArea = {0, 0, 1280, 1024};
    Tall_Window window;
    Test_Platform().Script_Dialog(TALL.id, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect().Height(), 800);
        // Centred over the main window.
        EXPECT_EQ(d.Window_Rect().top, 50);
        EXPECT_EQ(d.Window_Rect().left + d.Window_Rect().Width() / 2, 600);
    });
    Tall_Handler handler(window);
    Run_Dialog(TALL, handler);

    Tall_Window other;
    p.workArea = {0, 0, 1280, 600};
    Test_Platform().Script_Dialog(TALL.id,
                                  [](Headless_Dialog& d) { EXPECT_EQ(d.Client_Rect().Height(), 600); });
    Tall_Handler otherHandler(other);
    Run_Dialog(TALL, otherHandler);
}

TEST_F(TallWindowsTest, LaterOpeningsKeepTheUsersHeight) {
    Headless_Platform& p = Test_Platform();
    p.windowRect = {0, 0, 1000, 900};
    Tall_Window window;
    const int32_t width = Open(window, {User_Resize(2000, 500)}).Width();
    // A main window shorter than the dialog leaves the template's height.
    Tall_Window small;
    p.windowRect = {0, 0, 300, 100};
    Test_Platform().Script_Dialog(TALL.id, [](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect().Height(), d.Template_Client_Rect().Height());
    });
    Tall_Handler smallHandler(small);
    Run_Dialog(TALL, smallHandler);

    Test_Platform().Script_Dialog(TALL.id, [width](Headless_Dialog& d) {
        EXPECT_EQ(d.Client_Rect().Height(), 500);
        EXPECT_EQ(d.Client_Rect().Width(), width) << "never wider";
    });
    Tall_Handler handler(window);
    Run_Dialog(TALL, handler);
}

} // namespace
