/*
 * Checks the main window's side of the platform: conversion between page and client coordinates,
 * drawing, hot spots, window sizing, menus, and the path of commands, paints, mouse moves and
 * close requests to the handler. The page is 636 x 438 units, and the client size set last decides
 * how it is scaled, so the tests set that size before converting or drawing. Events are produced
 * through the headless platform and reach a small handler defined inside the test, whose records
 * are then compared.
 */
#include "platform/main_window.h"
#include "platform/page.h"
#include "resources/menu_resources.h"
#include "test_support.h"
#include "ui/back_buffer.h"

#include <gtest/gtest.h>

namespace {

class PageTest : public ::testing::Test {
  protected:
    void SetUp() override { Test_Platform().Clear(); }
    void TearDown() override { Test_Platform().Clear(); }
};

// At 700 x 500 the page's 333 goes to 333 x 700 / 636 = 366.5, rounded to 367, and back to 367 x
// 636 / 700 = 333.4, rounded to 333. The two axes use their own factors, so 100 at 800 x 600
// becomes 126 across but 137 down.
TEST_F(PageTest, PageCoordinatesScaleEachAxisWithRounding) {
    struct CASE {
        int32_t clientW, clientH, page, toX, toY, backX;
    };
    // page x/y 100: to client Mul_Div(100, w, 636) and back Mul_Div(x, 636, w).
    constexpr CASE CASES[] = {
        {636, 438, 100, 100, 100, 100}, // the page's own size: unchanged
        {1272, 876, 100, 200, 200, 100}, {800, 600, 100, 126, 137, 100},
        {700, 500, 333, 367, 380, 333},  {0, 0, 100, 0, 0, 0}, // a client without size never divides by zero
    };
    for (const CASE& c : CASES) {
        Set_Client_Size(c.clientW, c.clientH);
        EXPECT_EQ(Page_To_Client_X(c.page), c.toX) << c.clientW;
        EXPECT_EQ(Page_To_Client_Y(c.page), c.toY) << c.clientH;
        EXPECT_EQ(Client_To_Page_X(Page_To_Client_X(c.page)), c.backX) << c.clientW;
    }
    Set_Client_Size(1272, 876);
    EXPECT_EQ(Page_Rect_To_Client({10, 20, 30, 40}), (Rect{20, 40, 60, 80}));
}

TEST_F(PageTest, HotSpotsAreFoundAtPageCoordinatesWhateverTheWindowSize) {
    constexpr HOT_SPOT SPOTS[] = {
        {{38, 11, 401, 48}, 13, CURSOR_132},
        {{434, 11, 595, 47}, 14, CURSOR_132},
        {{633, 435, 636, 438}, 99},
    };
    Set_Client_Size(1272, 876);
    // The client is twice the page, so (76, 22) is page (38, 11), the first spot's top left
    // corner: left and top edges belong to a spot. Client x 802 is page 401, its right edge, which
    // does not.
    ASSERT_NE(Find_Hot_Spot(SPOTS, 76, 22), nullptr);
    EXPECT_EQ(Find_Hot_Spot(SPOTS, 76, 22)->id, 13);
    EXPECT_EQ(Find_Hot_Spot(SPOTS, 900, 60)->cursor, CURSOR_132);
    EXPECT_EQ(Find_Hot_Spot(SPOTS, 802, 22), nullptr) << "right edges lie outside";
    // Client (1270, 874) is page (635, 437), inside the spot of 3 x 3 units in the page's last
    // corner.
    EXPECT_EQ(Find_Hot_Spot(SPOTS, 1270, 874)->id, 99);
}

TEST_F(PageTest, PageDrawingLandsAtScaledCoordinates) {
    Set_Client_Size(1272, 876);
    Recording_Context dc(1272, 876);
    dc.Select_Font(3);
    dc.Set_Text_Colour(WHITE);
    Draw_Page_Text(dc, "Standings", {10, 10, 110, 30}, TEXT_CENTRE);
    Fill_Page_Rectangle(dc, {0, 0, 636, 438}, {1, 2, 3});
    Draw_Page_Line(dc, 0, 219, 636, 219, BLACK, 1);
    ASSERT_EQ(dc.calls.size(), 3u);
    EXPECT_EQ(dc.Calls_Of(DRAW_TEXT).size(), 1u);
    EXPECT_EQ(dc.calls[0].rect, (Rect{20, 20, 220, 60}));
    EXPECT_EQ(dc.calls[0].nFont, 3);
    EXPECT_EQ(dc.calls[0].colour, WHITE);
    EXPECT_EQ(dc.calls[1].rect, (Rect{0, 0, 1272, 876}));
    // A line is recorded with its two end points as the corners of a rectangle, so a horizontal
    // one has equal top and bottom.
    EXPECT_EQ(dc.calls[2].rect, (Rect{0, 438, 1272, 438}));
}

// The shape kept is that of the whole window, frame included: 644 to 488. A width of 1288
// therefore gives a height of 1288 x 488 / 644 = 976, and the bottom lands at 100 + 976 = 1076.
TEST_F(PageTest, SizingKeepsTheMinimumAndTheWindowsShape) {
    constexpr WINDOW_FRAME FRAME = {4, 4, 42}; // minimum 644 x 488
    struct CASE {
        Rect proposed;
        SIZING_EDGE edge;
        Rect expected;
    };
    const CASE CASES[] = {
        // Dragging the right edge narrower than the minimum: the minimum, and the height to match.
        {{100, 100, 600, 700}, SIZE_RIGHT, {100, 100, 744, 588}},
        {{100, 100, 1388, 300}, SIZE_RIGHT, {100, 100, 1388, 1076}},
        // The left edge and corners move the left side; top edges and corners the top.
        {{100, 100, 1388, 300}, SIZE_LEFT, {100, 100, 1388, 1076}},
        {{0, 100, 1388, 1000}, SIZE_TOP_LEFT, {0, -52, 1388, 1000}},
        {{500, 100, 900, 1076}, SIZE_BOTTOM_LEFT, {256, 100, 900, 588}},
        // The top and bottom edges set the height; the width follows to the right.
        {{100, 100, 200, 1076}, SIZE_TOP, {100, 100, 1388, 1076}},
        {{100, 100, 200, 200}, SIZE_BOTTOM, {100, 100, 744, 588}},
    };
    for (const CASE& c : CASES) {
        const Rect r = Adjust_Sizing_Rect(c.proposed, c.edge, FRAME);
        EXPECT_EQ(r, c.expected) << "edge " << c.edge << " -> " << r.left << "," << r.top << "," << r.right
                                 << "," << r.bottom;
    }
}

// Accelerators and menu choices arrive through the same Command method, so one list shows both in
// order. Ctrl+S matches but Alt+S does not, and the refused key adds nothing to the list.
TEST_F(PageTest, MenuAndAcceleratorsReachTheHandler) {
    struct Recorder : Main_Window_Handler {
        void Command(int32_t command) override { commands.push_back(command); }
        void Paint(Draw_Context&) override {}
        void Posted_Message(int32_t message) override { posted.push_back(message); }
        std::vector<int32_t> commands;
        std::vector<int32_t> posted;
    } recorder;
    Headless_Platform& platform = Test_Platform();
    Platform().Create_Main_Window({"Football Brixo", MENU_101, ACCELERATORS_101, std::nullopt, &recorder});

    EXPECT_TRUE(platform.Press_Accelerator('S', MOD_CTRL));
    EXPECT_TRUE(platform.Press_Accelerator(KEY_F12, MOD_NONE));
    EXPECT_TRUE(platform.Press_Accelerator('?', MOD_ALT));
    EXPECT_FALSE(platform.Press_Accelerator('S', MOD_ALT));
    EXPECT_TRUE(platform.Choose_Menu_Command(40048));
    EXPECT_EQ(recorder.commands, (std::vector<int32_t>{40003, 40045, 40017, 40048}));

    constexpr MENU_ITEM STOP[] = {{MENU_COMMAND, "&Stop", 40058}};
    // Replaces the whole contents of one submenu, so commands that stood in it can no longer be
    // chosen.
    Platform().Replace_Submenu(PLAY_MENU_POSITION, STOP);
    EXPECT_EQ(platform.Submenu_Labels(PLAY_MENU_POSITION), (std::vector<std::string>{"&Stop"}));
    EXPECT_FALSE(platform.Choose_Menu_Command(40048)) << "no longer in the menu";
    Platform().Set_Menu_Item_Label(40057, "&Help on Standings Page");
    EXPECT_EQ(platform.Submenu_Labels(7)[1], "&Help on Standings Page");
    EXPECT_EQ(platform.Submenu_Labels(6).size(), 6u) << "the Tools menu is untouched";

    Platform().Post_Message(1024);
    // Post_Message only queues. The handler is called when Drain_Messages runs, not from inside
    // the post.
    EXPECT_TRUE(recorder.posted.empty()) << "posted messages wait for the loop";
    Platform().Drain_Messages();
    EXPECT_EQ(recorder.posted, (std::vector<int32_t>{1024}));
}

TEST_F(PageTest, PaintingGoesThroughTheBackBufferAndClosingCanBeRefused) {
    struct Painter : Main_Window_Handler {
        void Command(int32_t) override {}
        // Draws into the back buffer if one can be acquired and straight to the window otherwise.
        // The buffer is released only if it was acquired.
        void Paint(Draw_Context& windowDc) override {
            if (!Has_Back_Buffer()) Create_Back_Buffer();
            Draw_Context* pBuffer = Acquire_Back_Buffer();
            Draw_Page_Text(pBuffer ? *pBuffer : windowDc, "Calendar", {450, 0, 636, 40}, TEXT_CENTRE);
            if (pBuffer) Release_Back_Buffer();
        }
        void Mouse(MOUSE_EVENT event, int32_t x, int32_t y) override {
            // Client positions are turned into page units first, so the sensitive area follows the
            // drawn title at any window size.
            if (event == MOUSE_MOVE)
                Set_Cursor_Kind(Client_To_Page_X(x) >= 450 && Client_To_Page_Y(y) < 40 ? CURSOR_130
                                                                                       : CURSOR_ARROW);
        }
        bool Close_Requested() override { return bMayClose; }
        bool bMayClose = false;
    } painter;
    Headless_Platform& platform = Test_Platform();
    Platform().Create_Main_Window(
        {"Football Brixo", MENU_101, ACCELERATORS_101, Rect{10, 10, 910, 660}, &painter});
    EXPECT_EQ(platform.windowRect, (Rect{10, 10, 910, 660}));
    // Gives the window rectangle and the client size separately. With a client of 1272 x 876 the
    // title's box {450, 0, 636, 40} doubles to {900, 0, 1272, 80}.
    platform.Resize_Window({10, 10, 1282, 905}, 1272, 876);

    const Recording_Context window = platform.Paint_Window();
    EXPECT_TRUE(window.calls.empty()) << "all of it went into the back buffer";
    ASSERT_NE(platform.Back_Buffer(), nullptr);
    const DRAW_CALL* pText = platform.Back_Buffer()->Find_Text("Calendar");
    ASSERT_NE(pText, nullptr);
    EXPECT_EQ(pText->rect, (Rect{900, 0, 1272, 80}));

    // Client (1000, 20) is page (500, 10), inside the title's area; client x 10 is page 5, left of
    // it.
    platform.Mouse(MOUSE_MOVE, 1000, 20);
    EXPECT_EQ(platform.cursor, CURSOR_130);
    platform.Mouse(MOUSE_MOVE, 10, 20);
    EXPECT_EQ(platform.cursor, CURSOR_ARROW);

    // Closing asks the handler first: while it answers false, the program does not quit.
    platform.Close_Window();
    EXPECT_FALSE(platform.bQuit);
    painter.bMayClose = true;
    platform.Close_Window();
    EXPECT_TRUE(platform.bQuit);
    Destroy_Back_Buffer();
}

// The menu is a flat list in which a popup entry opens a level and an end entry closes one. The
// depth must not fall below 0 on the way and must return to 0, or a submenu is left open or closed
// twice.
TEST(MenuResourceTest, EveryAcceleratorCommandIsOnTheMenuAndSubmenusClose) {
    int depth = 0;
    int popups = 0;
    for (const MENU_ITEM& item : MENU_101) {
        if (item.kind == MENU_POPUP) ++popups, ++depth;
        if (item.kind == MENU_END) --depth;
        EXPECT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(popups, 8);
    // An accelerator whose command is on no menu entry would fail here and show its number. The
    // kind is compared too, so that a popup or end entry cannot count as a match.
    for (const ACCELERATOR& a : ACCELERATORS_101) {
        bool bFound = false;
        for (const MENU_ITEM& item : MENU_101)
            bFound |= item.kind == MENU_COMMAND && item.command == a.command;
        EXPECT_TRUE(bFound) << a.command;
    }
}

} // namespace
