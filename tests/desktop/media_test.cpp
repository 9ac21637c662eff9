// The Qt back end's sounds and video on a machine without a sound output and
// without a screen (the offscreen platform): nothing waits for a device that
// is not there.
#include "platform/platform.h"
#include "platform/qt/qt_media.h"
#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace {

const std::filesystem::path BUILD_DATA = BRIXO_BUILD_DATA;

std::unique_ptr<QEvent> Skip_Event(QEvent::Type type) {
    if (type == QEvent::KeyPress) return std::make_unique<QKeyEvent>(type, Qt::Key_Space, Qt::NoModifier);
    return std::make_unique<QMouseEvent>(type, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                                         Qt::LeftButton, Qt::NoModifier);
}

// A window that counts the presses that reach it.
class Pressed_Window : public QWidget {
  public:
    int presses = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++presses; }
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

TEST(DesktopMedia, AKeyOrAClickEndsTheWaitForAVideoAndGoesNoFurther) {
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::MouseButtonPress}) {
        SCOPED_TRACE(type);
        // A player without media never reaches an end of its own.
        QMediaPlayer player;
        Pressed_Window window;
        window.show();
        QTimer::singleShot(0, &window, [&window, type] {
            const std::unique_ptr<QEvent> pEvent = Skip_Event(type);
            QApplication::sendEvent(&window, pEvent.get());
        });
        EXPECT_EQ(Wait_For_Video(player), VIDEO_END::SKIPPED);
        EXPECT_EQ(window.presses, 0) << "the press that skips the video is not a press on the screen behind";
        // Once the wait is over, presses reach the program again.
        const std::unique_ptr<QEvent> pAfter = Skip_Event(type);
        QApplication::sendEvent(&window, pAfter.get());
        EXPECT_EQ(window.presses, 1);
    }
}

TEST(DesktopMedia, TheWaitEndsWhenTheMediaNeverReportsItsEnd) {
    QMediaPlayer player;
    EXPECT_EQ(Wait_For_Video(player, std::chrono::milliseconds(50)), VIDEO_END::TIMED_OUT);
}

TEST(DesktopMedia, WithoutAScreenOrASoundOutputNothingPlays) {
    ASSERT_FALSE(Has_Visible_Screen());
    ASSERT_FALSE(Has_Audio_Output()) << "the desktop tests run without a sound server";
    EXPECT_EQ(Platform().Play_Video_Fullscreen(BUILD_DATA / "video" / "intro.avi"), 0)
        << "no full-screen video on the offscreen platform";
    EXPECT_EQ(Platform().Play_Sound_File(BUILD_DATA / "sound" / "button.wav"), 0) << "nothing played";
    EXPECT_EQ(dynamic_cast<Qt_Platform&>(Platform()).Sound_Effects().Effects_Alive(), 0u) << "nothing made";
}

} // namespace
