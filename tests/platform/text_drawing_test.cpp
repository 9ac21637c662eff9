/*
 * Checks how text is fitted, measured, shadowed and scaled, using the headless platform's simple
 * metrics so that each expected rectangle can be worked out by hand. A recording context keeps the
 * draw calls, while the test platform keeps messages and window changes, and misuse of fonts or of
 * the back buffer shows up in the log. Fonts, their heights, the back buffer and the client size
 * are shared by the whole program. The fixture resets the first three, but a test that changes the
 * client size directly must set it back itself.
 */
#include "platform/fonts.h"
#include "platform/page.h"
#include "test_support.h"
#include "ui/back_buffer.h"
#include "ui/fonts.h"
#include "ui/text_drawing.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Headless metrics: a character is (height + 1) / 2 wide, a line the height
// high; on a window of the page's size fonts 9, 3, 2, 1, 0 are 48, 21, 14,
// 12 and 10 high.
class TextDrawingTest : public ::testing::Test {
  protected:
    // Fonts are freed before the log is cleared, so that a complaint about a font left in use by
    // earlier code does not count against this test.
    void SetUp() override {
        Test_Platform().Clear();
        Free_All_Fonts();
        Clear_Log();
    }
    void TearDown() override {
        Destroy_Back_Buffer();
        Free_All_Fonts();
        Test_Platform().Clear();
        // Resizing the window changes the heights, so the ones the expected numbers rely on are
        // put back, in order of font number.
        Set_Program_Font_Heights({10, 12, 14, 21, 20, 28, 36, 14, 13, 48});
    }
};

TEST_F(TextDrawingTest, FitTextTriesTheFontsLargestFirstFromTheStartFont) {
    struct CASE {
        Rect box;
        std::string text;
        int startFont;
        int expected;
    };
    // The order tried is 9, 3, 2, 1, 0, and a start font outside it begins at 3. "Standings Page"
    // has 14 characters: 14 x 11 = 154 is too wide for 100 in font 3, while 14 x 7 = 98 fits in
    // font 2.
    const CASE CASES[] = {
        {{0, 0, 300, 100}, "Hi", 9, 9},
        {{0, 0, 300, 100}, "Hi", 7, 3},  // not in the order: from font 3
        {{0, 0, 300, 100}, "Hi", -1, 3}, // likewise
        {{0, 0, 300, 100}, "Hi", 1, 1},
        {{0, 0, 100, 30}, "Hi", 9, 3},                 // 48 high does not fit
        {{0, 0, 100, 30}, "Standings", 9, 3},          // 9 x 11 = 99 wide, 21 high
        {{0, 0, 100, 30}, "Standings Page", 9, 2},     // 14 x 11 is too wide; 14 x 7 = 98
        {{0, 0, 100, 30}, std::string(40, 'x'), 9, 0}, // fits none: font 0
    };
    for (const CASE& c : CASES) {
        Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
        EXPECT_EQ(Fit_Text(dc, c.box, c.text, TEXT_SINGLE_LINE, c.startFont), c.expected)
            << c.text << " " << c.startFont;
        // Fonts that were only measured leave no call behind; the text is drawn once, in the font
        // chosen.
        ASSERT_EQ(dc.calls.size(), 1u);
        EXPECT_EQ(dc.calls[0].nFont, c.expected);
        EXPECT_EQ(dc.Selected_Font(), 0) << "the context's own font comes back";
    }
    EXPECT_TRUE(Test_Platform().messages.empty()) << "every font taken was given back once";
    // The return of 1 says there were fonts to free, and the empty log that none of them was still
    // taken.
    EXPECT_EQ(Free_All_Fonts(), 1);
    EXPECT_EQ(Read_Log(), "") << "no font left in use";
}

TEST_F(TextDrawingTest, FitTextCentresTheMeasuredTextInTheBox) {
    Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
    Fit_Text(dc, {0, 0, 100, 30}, "Hi", TEXT_SINGLE_LINE, 3);
    // The space left over is halved: (100 - 22) / 2 = 39 from the left and (30 - 21) / 2 = 4 from
    // the top, rounded down.
    EXPECT_EQ(dc.calls[0].rect, (Rect{39, 4, 61, 25})); // 22 x 21 in 100 x 30
    dc.Clear();
    Fit_Text(dc, {0, 0, 100, 30}, std::string(40, 'x'), TEXT_SINGLE_LINE, 3);
    // Forty characters of 5 make 200, so centring would start at -50; the left edge stays at 0
    // instead.
    EXPECT_EQ(dc.calls[0].rect, (Rect{0, 10, 200, 20})) << "too wide: left where it starts, centred down";
    dc.Clear();
    Set_Client_Size(1272, 876);
    // At twice the page size 50 x 15 becomes 100 x 30, the box used above, so the same rectangle
    // must come out.
    Fit_Page_Text(dc, {0, 0, 50, 15}, "Hi", TEXT_SINGLE_LINE, 3);
    EXPECT_EQ(dc.calls[0].rect, (Rect{39, 4, 61, 25})) << "the page box is scaled first";
    Set_Client_Size(PAGE_WIDTH, PAGE_HEIGHT);
}

TEST_F(TextDrawingTest, WordBreakWrapsWhenMeasuring) {
    Recording_Context dc(PAGE_WIDTH, PAGE_HEIGHT);
    dc.Select_Font(0); // 5 wide, 10 high
    // All 14 characters need 70, but "aaaa bbbb" takes 9 x 5 = 45 of the 50, so the last word
    // moves to a second line. A written line break counts even without the word-break flag, as the
    // third case shows.
    EXPECT_EQ(dc.Measure_Text("aaaa bbbb cccc", {0, 0, 50, 100}, TEXT_WORD_BREAK), (Rect{0, 0, 45, 20}));
    EXPECT_EQ(dc.Measure_Text("aaaa bbbb cccc", {0, 0, 50, 100}, TEXT_SINGLE_LINE), (Rect{0, 0, 70, 10}));
    EXPECT_EQ(dc.Measure_Text("a\nbb", {0, 0, 50, 100}, TEXT_LEFT), (Rect{0, 0, 10, 20}));
}

TEST_F(TextDrawingTest, ShadowedTextDrawsBlackOffsetThenColour) {
    Set_Client_Size(1272, 876);
    Recording_Context dc(1272, 876);
    // Each of the three functions draws twice, the shadow first so that the coloured text lies
    // over it. This one scales its shadow offset with the page, the next one shifts it by a single
    // pixel.
    Draw_Shadowed_Text(dc, "Week 3", {255, 0, 0}, {10, 10, 100, 30}, TEXT_LEFT);
    dc.Set_Text_Colour({0, 0, 255});
    Draw_Shadowed_Page_Text(dc, "Week 4", {10, 10, 100, 30}, TEXT_LEFT);
    Draw_Highlight_Text(dc, "Week 5", {10, 10, 100, 30}, TEXT_LEFT);
    ASSERT_EQ(dc.calls.size(), 6u);
    EXPECT_EQ(dc.calls[0].rect, (Rect{22, 22, 202, 62})) << "one page unit is two pixels here";
    EXPECT_EQ(dc.calls[0].colour, BLACK);
    EXPECT_EQ(dc.calls[1].rect, (Rect{20, 20, 200, 60}));
    EXPECT_EQ(dc.calls[1].colour, (Colour{255, 0, 0}));
    EXPECT_EQ(dc.calls[2].rect, (Rect{21, 21, 201, 61})) << "one pixel";
    EXPECT_EQ(dc.calls[3].colour, (Colour{0, 0, 255})) << "the context's colour";
    EXPECT_EQ(dc.calls[5].colour, HIGHLIGHT_TEXT);
    Set_Client_Size(PAGE_WIDTH, PAGE_HEIGHT);
}

TEST_F(TextDrawingTest, FontsFollowTheWindowSize) {
    Headless_Platform& platform = Test_Platform();
    platform.Resize_Window({0, 0, 700, 500}, 690, 440);
    Rebuild_For_Window_Size();
    // The division drops the fraction: 10500 / 438 is 23.97 and gives 23. The sizes used are those
    // of the whole window, not of its client area.
    EXPECT_EQ(Program_Font_Height(3), 23); // 21 x 500 / 438
    // Counted before the next resize, to show that a window narrower than the page leaves the
    // fonts alone and does not just rebuild them at the same height.
    const int changes = platform.fontChanges;
    platform.Resize_Window({0, 0, 600, 500}, 590, 440);
    Rebuild_For_Window_Size();
    EXPECT_EQ(Program_Font_Height(3), 23) << "narrower than the page: kept";
    EXPECT_EQ(platform.fontChanges, changes);
    platform.Resize_Window({0, 0, 900, 650}, 890, 590);
    Rebuild_For_Window_Size();
    EXPECT_EQ(Program_Font_Height(3), 31); // 21 x 650 / 438
    EXPECT_TRUE(Has_Back_Buffer());
    EXPECT_EQ(platform.Back_Buffer()->Width(), 890) << "the back buffer is made again at the client's size";
    platform.Resize_Window({0, 0, 700, 900}, 690, 840);
    Rebuild_For_Window_Size();
    EXPECT_EQ(Program_Font_Height(3), 23) << "taller than wide: by the width, 21 x 700 / 636";
    EXPECT_EQ(Program_Font_Height(10), 0);
}

TEST_F(TextDrawingTest, FontUseCountsComplainAboutMisuse) {
    EXPECT_EQ(Get_Font(10), FONT_NONE);
    EXPECT_EQ(Get_Font(2), 2);
    Release_Font(2);
    // The first release matches the one Get_Font above; the second has nothing to match and brings
    // up the message.
    Release_Font(2);
    ASSERT_EQ(Test_Platform().messages.size(), 1u);
    EXPECT_EQ(Test_Platform().messages[0].title, "Font Error");
    EXPECT_EQ(Test_Platform().messages[0].text,
              "Trying to free a font more times than it has been allocated.");
    Release_Font(12);
    Get_Font(4);
    // Font 4 is still taken, so it is freed with a complaint in the log. Straight afterwards
    // nothing is left, and the same call returns 0.
    EXPECT_EQ(Free_All_Fonts(), 1);
    EXPECT_NE(Read_Log().find("ERROR: Trying to free a font I think is in use."), std::string::npos);
    EXPECT_EQ(Free_All_Fonts(), 0);
}

TEST_F(TextDrawingTest, BackBufferCountsAcquiresAndForgetsThePageItHeld) {
    ASSERT_EQ(Acquire_Back_Buffer(), nullptr);
    ASSERT_TRUE(Create_Back_Buffer());
    Draw_Context* dc = Acquire_Back_Buffer();
    ASSERT_NE(dc, nullptr);
    // Selected between acquire and release, so that the release has a changed font to undo.
    dc->Select_Font(5);
    Set_Page_Last_Drawn(40030);
    Release_Back_Buffer();
    EXPECT_EQ(dc->Selected_Font(), 0) << "acquiring saved the context's state";
    EXPECT_EQ(Read_Log(), "");
    Release_Back_Buffer();
    EXPECT_NE(Read_Log().find("ERROR: Trying to release MainWindow DC too many times!\n\nCount is at: -1"),
              std::string::npos);
    // The count did not stay at -1 after the extra release: one acquire brings it to 1, the number
    // the next complaint gives.
    Acquire_Back_Buffer();
    Destroy_Back_Buffer();
    EXPECT_NE(Read_Log().find("ERROR: Destroying MainWindow but Count is 1!"), std::string::npos);
    EXPECT_EQ(Page_Last_Drawn(), NO_PAGE);
    // The buffer is already gone here; a redraw must forget the page by itself and mark the whole
    // client area for painting.
    Set_Page_Last_Drawn(40030);
    Redraw_Main_Window();
    EXPECT_EQ(Page_Last_Drawn(), NO_PAGE);
    EXPECT_EQ(Test_Platform().invalidated.back(), (Rect{0, 0, PAGE_WIDTH, PAGE_HEIGHT}));
}

} // namespace
