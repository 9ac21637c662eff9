// The Qt back end's dialog window: sizing by the program and by the user,
// moving, the resize notification, the hover cursor and a spin that reports
// every click, on real widgets under Qt's offscreen platform.
#include "platform/dialog.h"
#include "platform/page.h"
#include "platform/platform.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs one small dialog through its real event loop and checks how it sizes, moves and reports.
// Run_Dialog lets Init grow the hidden window and queue the `user` callback, which then acts on
// the shown window; End follows it so that the loop can finish. On the way the handler records
// sizes and spin positions, and the test compares these once Run_Dialog has returned.
constexpr int32_t ID_LIST = 10;
constexpr int32_t ID_FRAME = 11;
constexpr int32_t ID_SPIN = 12;

constexpr CONTROL_TEMPLATE CONTROLS[] = {
    {CTL_LIST_BOX, ID_LIST, 7, 7, 150, 80, ""},
    {CTL_PICTURE_FRAME, ID_FRAME, 7, 95, 40, 20, ""},
    {CTL_SPIN, ID_SPIN, 60, 95, 10, 14, "", STYLE_EVERY_CLICK},
    {CTL_PUSH_BUTTON, ID_OK_BUTTON, 110, 100, 50, 14, "&Done"},
};
// The flag lets the height grow while the width stays fixed, with the design height as the
// minimum. The checks take their pixel sizes from Template_Client_Rect, not from the 170 by 120
// given here.
constexpr DIALOG_TEMPLATE TALLER = {700, "Taller", 170, 120, CONTROLS, DIALOG_GROWS_TALLER};

// Grows 100 pixels on opening, lays the list and the button out on every
// resize, and runs `user` from the dialog's own loop once it is shown.
class Window_Handler : public Dialog_Handler {
  public:
    void Init(Dialog& d, intptr_t) override {
        const Rect design = d.Template_Client_Rect();
        d.Set_Size(design.Width(), design.Height() + 100);
        afterSetSize = d.Client_Rect();
        d.Centre();
        // With a range of 0 to 1 the first up click already reaches the top, so later clicks test
        // reporting at the limit.
        d.Spin_Set_Range(ID_SPIN, 0, 1);
        d.Set_Hover_Cursor(ID_FRAME, CURSOR_130);
        // A zero timer fires once the event loop runs, so `user` finds the window shown and not
        // still inside Init.
        QTimer::singleShot(0, [this, &d] {
            user(d, *dynamic_cast<QDialog*>(&d));
            d.End(ID_OK_BUTTON);
        });
    }
    void Resized(Dialog& d, int32_t width, int32_t height) override {
        sizes.push_back({0, 0, width, height});
        d.Stretch_To_Bottom(ID_LIST);
        d.Keep_At_Bottom(ID_OK_BUTTON);
    }
    bool Command(Dialog& d, int32_t id, int code) override {
        // Any code other than NOTIFY_SPIN_UP leaves a -1, which the final comparison would expose.
        if (id == ID_SPIN) spins.push_back(code == NOTIFY_SPIN_UP ? d.Spin_Get_Position(id) : -1);
        return id == ID_SPIN;
    }
    std::function<void(Dialog&, QDialog&)> user;
    Rect afterSetSize;
    std::vector<Rect> sizes;
    std::vector<int32_t> spins;
};

TEST(QtDialog, SizesMovesAndLaysOutAsTheHeadlessDialogDoes) {
    Window_Handler handler;
    // Filled inside the callback but kept out here, because the checks after Run_Dialog still need
    // it when the dialog has closed.
    Rect design;
    handler.user = [&design](Dialog& d, QDialog& window) {
        design = d.Template_Client_Rect();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, design.Width(), design.Height() + 100}));
        EXPECT_EQ(d.Window_Rect(),
                  Centred_Rect(d.Window_Rect(), d.Owner_Rect(), Platform().Work_Area_Rect()));

        window.resize(design.Width() + 50, design.Height() + 150); // the user drags a corner
        EXPECT_EQ(d.Client_Rect(), (Rect{0, 0, design.Width(), design.Height() + 150})) << "never wider";
        // The window is 150 taller than its design, so the button moves down by 150 while the list
        // keeps its top and gains 150 at its bottom.
        EXPECT_EQ(d.Control_Rect(ID_OK_BUTTON), d.Template_Control_Rect(ID_OK_BUTTON).Moved(0, 150));
        const Rect list = d.Template_Control_Rect(ID_LIST);
        EXPECT_EQ(d.Control_Rect(ID_LIST), (Rect{list.left, list.top, list.right, list.bottom + 150}));
        window.resize(design.Width(), design.Height() - 40);
        EXPECT_EQ(d.Client_Rect(), design) << "never shorter";

        d.Move(30, 40);
        EXPECT_EQ(d.Window_Rect(), (Rect{30, 40, 30 + design.Width(), 40 + design.Height()}));

        const Rect frame = d.Control_Rect(ID_FRAME);
        QWidget* pFrame = window.childAt((frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2);
        // A failed ASSERT returns from this lambda alone; the timer still calls End, so the test
        // cannot hang in the loop.
        ASSERT_NE(pFrame, nullptr);
        EXPECT_EQ(pFrame->cursor().shape(), Qt::PointingHandCursor);

        for (QToolButton* pArrow : window.findChildren<QToolButton*>()) {
            if (pArrow->arrowType() == Qt::UpArrow)
                for (int i = 0; i < 3; ++i) pArrow->click();
        }
    };
    EXPECT_EQ(Run_Dialog(TALLER, handler), ID_OK_BUTTON);
    EXPECT_EQ(handler.afterSetSize, (Rect{0, 0, design.Width(), design.Height() + 100}))
        << "the hidden window has its new size at once";
    EXPECT_EQ(handler.sizes, (std::vector<Rect>{{0, 0, design.Width(), design.Height() + 100},
                                                {0, 0, design.Width(), design.Height() + 150},
                                                design}))
        << "told of each new size once, not again when shown";
    EXPECT_EQ(handler.spins, (std::vector<int32_t>{1, 1, 1})) << "the clicks at the top end still report";
}

} // namespace
