/*
 * Builds the main window and passes its events to the platform's current handler. A flat menu
 * description becomes nested Qt menus, accelerators become window-wide actions, and the page
 * widget turns paint, resize and mouse events into handler calls. The handler is looked up at each
 * event, so it can be absent or replaced. After a resize the window compares its geometry with the
 * last one it stored, works out which edge moved and schedules one correction to the page's shape.
 */
#include "platform/qt/qt_main_window.h"

#include "platform/page.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_support.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <vector>

namespace {

// Marks menu actions with their command number so that Set_Menu_Item_Label can find them again.
constexpr const char* COMMAND_PROPERTY = "brixoCommand";

// Function keys are carried over by their distance from F1, so KEY_F1 + 4 becomes Qt's F5; a code
// below KEY_F1 is passed on unchanged.
QKeySequence Key_Sequence(const ACCELERATOR& a) {
    Qt::KeyboardModifiers modifiers;
    if (a.modifiers & MOD_CTRL) modifiers |= Qt::ControlModifier;
    if (a.modifiers & MOD_ALT) modifiers |= Qt::AltModifier;
    if (a.modifiers & MOD_SHIFT) modifiers |= Qt::ShiftModifier;
    // Letters, digits, '/' and '?' have the same codes as Qt's keys.
    const int key = a.key >= KEY_F1 ? Qt::Key_F1 + (a.key - KEY_F1) : a.key;
    return QKeySequence(QKeyCombination(modifiers, static_cast<Qt::Key>(key)));
}

// Whether some screen shows part of the rectangle.
bool On_A_Screen(const QRect& r) {
    // The available geometry leaves out areas such as task bars, so a window hidden wholly behind
    // one counts as off screen. A single shared pixel is enough to pass.
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        if (pScreen->availableGeometry().intersects(r)) return true;
    }
    return false;
}

// The largest window of the page's shape in a screen's free area, centred:
// the size the window returns to from maximised, and the one it keeps when
// no window manager is there to maximise it.
QRect Largest_Page_Window(const QRect& area, const WINDOW_FRAME& frame) {
    const Rect free = From_QRect(area);
    Rect shaped = Adjust_Sizing_Rect(free, SIZE_BOTTOM_RIGHT, frame);
    // The first shaping can come out taller than the free area; the second then treats the bottom
    // edge as the one that moved, as for a change of height alone.
    if (shaped.Height() > free.Height()) shaped = Adjust_Sizing_Rect(free, SIZE_BOTTOM, frame);
    QRect window = To_QRect(shaped);
    window.moveCenter(area.center());
    return window;
}

} // namespace

Qt_Page_Widget::Qt_Page_Widget(Qt_Platform& platform, QWidget* pParent)
    : QWidget(pParent), m_Platform(platform) {
    // Qt no longer clears the background before a paint, so paintEvent has to cover the whole
    // exposed region or old pixels remain.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setMinimumSize(PAGE_WIDTH, PAGE_HEIGHT);
}

void Qt_Page_Widget::paintEvent(QPaintEvent* pEvent) {
    QPainter painter(this);
    m_Platform.Paint_Client(painter, pEvent->rect());
}

void Qt_Page_Widget::resizeEvent(QResizeEvent*) {
    // The new size is stored before the handler hears of it, so that Size_Changed already reads
    // the new values.
    Set_Client_Size(width(), height());
    if (Main_Window_Handler* pHandler = m_Platform.Handler()) pHandler->Size_Changed();
}

void Qt_Page_Widget::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint p = pEvent->position().toPoint();
    if (Main_Window_Handler* pHandler = m_Platform.Handler()) pHandler->Mouse(MOUSE_MOVE, p.x(), p.y());
}

void Qt_Page_Widget::mousePressEvent(QMouseEvent* pEvent) {
    const QPoint p = pEvent->position().toPoint();
    Main_Window_Handler* pHandler = m_Platform.Handler();
    if (!pHandler) return;
    if (pEvent->button() == Qt::LeftButton) pHandler->Mouse(MOUSE_LEFT_CLICK, p.x(), p.y());
    if (pEvent->button() == Qt::RightButton) pHandler->Mouse(MOUSE_RIGHT_CLICK, p.x(), p.y());
}

// Qt sends this event in place of the second press, so the handler sees a left click first and
// then the double click.
void Qt_Page_Widget::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    const QPoint p = pEvent->position().toPoint();
    if (pEvent->button() != Qt::LeftButton) return;
    if (Main_Window_Handler* pHandler = m_Platform.Handler())
        pHandler->Mouse(MOUSE_LEFT_DOUBLE_CLICK, p.x(), p.y());
}

Qt_Main_Window::Qt_Main_Window(Qt_Platform& platform, const MAIN_WINDOW_SETUP& setup)
    : m_Platform(platform), m_pPage(new Qt_Page_Widget(platform, this)) {
    setWindowTitle(To_QString(setup.title ? setup.title : ""));
    setCentralWidget(m_pPage);
    // A null root sends the outermost entries to the menu bar.
    Add_Items(nullptr, setup.menu);
    for (const ACCELERATOR& a : setup.accelerators) {
        auto* pAction = new QAction(this);
        pAction->setShortcut(Key_Sequence(a));
        // The shortcut works wherever the focus is inside this window, but not while a modal
        // dialog blocks it.
        pAction->setShortcutContext(Qt::WindowShortcut);
        // Copied by value because the lambda outlives both the loop and the setup it reads from.
        const int32_t command = a.command;
        connect(pAction, &QAction::triggered, this, [this, command] {
            if (Main_Window_Handler* pHandler = m_Platform.Handler()) pHandler->Command(command);
        });
        addAction(pAction);
    }
}

void Qt_Main_Window::Show_Placed(const std::optional<Rect>& placement) {
    // The menu bar has not been laid out before the first show, so its preferred height stands in
    // for the real one.
    const WINDOW_FRAME frame{0, 0, menuBar()->sizeHint().height()};
    if (placement && On_A_Screen(To_QRect(*placement))) {
        setGeometry(To_QRect(Adjust_Sizing_Rect(*placement, SIZE_BOTTOM_RIGHT, frame)));
        show();
    } else {
        // Set before maximising, so that Qt has a normal geometry to restore later.
        if (const QScreen* pScreen = QGuiApplication::primaryScreen())
            setGeometry(Largest_Page_Window(pScreen->availableGeometry(), frame));
        showMaximized();
    }
    // The starting point for the comparison in the next resizeEvent.
    m_LastGeometry = geometry();
}

// Reads the flat list with a stack of open menus. Popup A, command x, popup B, command y, end, end
// gives A holding x and B, with y inside B. Entries go to the innermost open menu, or to pRoot
// when the stack is empty. A surplus end is ignored, and a separator directly on the menu bar is
// dropped.
void Qt_Main_Window::Add_Items(QMenu* pRoot, std::span<const MENU_ITEM> items) {
    std::vector<QMenu*> open;
    for (const MENU_ITEM& item : items) {
        QMenu* pMenu = open.empty() ? pRoot : open.back();
        const QString label = To_QString(item.label ? item.label : "");
        switch (item.kind) {
        case MENU_POPUP:
            open.push_back(pMenu ? pMenu->addMenu(label) : menuBar()->addMenu(label));
            break;
        case MENU_END:
            if (!open.empty()) open.pop_back();
            break;
        case MENU_SEPARATOR:
            if (pMenu) pMenu->addSeparator();
            break;
        case MENU_COMMAND: {
            QAction* pAction = pMenu ? pMenu->addAction(label) : menuBar()->addAction(label);
            const int32_t command = item.command;
            pAction->setProperty(COMMAND_PROPERTY, command);
            connect(pAction, &QAction::triggered, this, [this, command] {
                if (Main_Window_Handler* pHandler = m_Platform.Handler()) pHandler->Command(command);
            });
            break;
        }
        }
    }
}

void Qt_Main_Window::Set_Menu_Item_Label(int32_t command, std::string_view label) {
    const QString text = To_QString(label);
    // The search is recursive and reaches nested menus, and every action with this command gets
    // the new text.
    for (QAction* pAction : menuBar()->findChildren<QAction*>()) {
        const QVariant value = pAction->property(COMMAND_PROPERTY);
        // The validity test matters for command 0: an action without the property would also
        // convert to 0.
        if (value.isValid() && value.toInt() == command) pAction->setText(text);
    }
}

// Counts menu bar entries from 0. The popup itself stays, with its title and place, and only its
// contents change; a position out of range or an entry without a menu is ignored.
void Qt_Main_Window::Replace_Submenu(int position, std::span<const MENU_ITEM> items) {
    const QList<QAction*> top = menuBar()->actions();
    if (position < 0 || position >= top.size() || !top[position]->menu()) return;
    QMenu* pMenu = top[position]->menu();
    // An open menu closes first: a click meant for "Stop" as the games end
    // must not land on the item that takes its place.
    if (pMenu->isVisible()) pMenu->close();
    pMenu->clear();
    Add_Items(pMenu, items);
}

// The flag separates two routes. A close by the user asks the handler, which can refuse, and then
// reports exit code 0. After Allow_Close nothing is asked or reported here, because Quit reports
// its own exit code.
void Qt_Main_Window::closeEvent(QCloseEvent* pEvent) {
    if (!m_bClosing) {
        Main_Window_Handler* pHandler = m_Platform.Handler();
        if (pHandler && !pHandler->Close_Requested()) {
            pEvent->ignore();
            return;
        }
        m_bClosing = true;
        m_Platform.Window_Closed(0);
    }
    pEvent->accept();
}

void Qt_Main_Window::resizeEvent(QResizeEvent* pEvent) {
    QMainWindow::resizeEvent(pEvent);
    // Taken before the member is overwritten; afterwards the old geometry would be lost and no
    // edge could be told.
    const QRect before = m_LastGeometry;
    m_LastGeometry = geometry();
    Keep_Page_Shape(before);
}

// The sizing rule, applied after the fact: the window system has already
// resized the window, so the shape is corrected with one more resize.
void Qt_Main_Window::Keep_Page_Shape(const QRect& before) {
    // Skips our own correction, windows that fill the screen, and the time before a first geometry
    // is known.
    if (m_bAdjusting || !isVisible() || isMaximized() || isFullScreen() || before.isNull()) return;
    const QRect now = geometry();
    const bool bWidth = now.width() != before.width();
    const bool bHeight = now.height() != before.height();
    if (!bWidth && !bHeight) return;
    // A moved left or top coordinate means that edge was dragged. From left 100, width 800 to left
    // 80, width 820 is a left drag; the same growth with left still 100 is a right drag.
    const bool bLeft = now.left() != before.left();
    const bool bTop = now.top() != before.top();
    SIZING_EDGE edge = bLeft ? SIZE_LEFT : SIZE_RIGHT;
    if (bWidth && bHeight) {
        edge =
            bTop ? (bLeft ? SIZE_TOP_LEFT : SIZE_TOP_RIGHT) : (bLeft ? SIZE_BOTTOM_LEFT : SIZE_BOTTOM_RIGHT);
    } else if (bHeight) {
        edge = bTop ? SIZE_TOP : SIZE_BOTTOM;
    }
    const Rect proposed = From_QRect(now);
    const Rect shaped = Adjust_Sizing_Rect(proposed, edge, {0, 0, menuBar()->height()});
    // A rectangle already in shape ends here, which keeps the correction from triggering another.
    if (shaped == proposed) return;
    m_bAdjusting = true;
    // Deferred until the current resize event is finished. m_bAdjusting makes resizes in between,
    // and one sent during setGeometry, pass uncorrected. With this as the context object, the call
    // is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, shaped] {
        setGeometry(To_QRect(shaped));
        m_LastGeometry = geometry();
        m_bAdjusting = false;
    });
}
