/*
 * Carries the platform's calls over to Qt: message boxes, dialogs, the progress window, the main
 * window and its loop, the back buffer, media and the desktop's opener. Modal windows are parented
 * through Dialog_Parent and hand the keyboard back through Return_Focus. Painting goes from
 * Paint_Client to the handler and then to the back buffer, which is drawn on only between
 * Begin_Back_Buffer and End_Back_Buffer. Most calls on the main window do nothing before it
 * exists, and the rectangle queries then answer with the offscreen window's size.
 */
#include "platform/qt/qt_platform.h"

#include "platform/dialog.h"
#include "platform/main_window.h"
#include "platform/page.h"
#include "platform/picture.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_main_window.h"
#include "platform/qt/qt_support.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>

namespace {

// The progress window's layout, in pixels.
constexpr int PROGRESS_WIDTH = 250;
// Excludes the caption strip, whose height depends on the font; the label and bar positions below
// are likewise measured from the strip's lower edge.
constexpr int PROGRESS_HEIGHT = 100;
constexpr QRect PROGRESS_LABEL{20, 20, 210, 25};
constexpr QRect PROGRESS_BAR{20, 55, 210, 25};
constexpr int PROGRESS_FRAME = 2;
constexpr int PROGRESS_CAPTION_INDENT = 3;
constexpr QColor PROGRESS_CAPTION_COLOUR{10, 36, 106};
// How long the desktop's opener may take to start, and to answer that it
// found no program.
constexpr int OPENER_START_MS = 2000;
constexpr int OPENER_ANSWER_MS = 1500;

QMessageBox::Icon Qt_Icon(MESSAGE_ICON icon) {
    switch (icon) {
    case ICON_QUESTION:
        return QMessageBox::Question;
    case ICON_WARNING:
        return QMessageBox::Warning;
    case ICON_ERROR:
        return QMessageBox::Critical;
    case ICON_INFORMATION:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

Qt_Platform::Qt_Platform() {
    // Closing the last window must not end the loop by itself: Window_Closed does that and
    // supplies the exit code.
    QApplication::setQuitOnLastWindowClosed(false);
    Choose_Media_Backend();
}

Qt_Platform::~Qt_Platform() {
    // Ends the painter before the image it draws on is destroyed with the members.
    Destroy_Back_Buffer_Surface();
    delete m_pProgress;
}

QWidget* Qt_Platform::Dialog_Parent() const {
    // A window opened from a dialog belongs to that dialog and not to the main window beneath it.
    // The result is null while neither exists.
    if (QWidget* pModal = QApplication::activeModalWidget()) return pModal;
    return m_pWindow.get();
}

int Qt_Platform::Message_Box(const std::string& title, const std::string& text, MESSAGE_BUTTONS buttons,
                             MESSAGE_ICON icon) {
    Flash_If_Background();
    QMessageBox box(Qt_Icon(icon), To_QString(title), To_QString(text), QMessageBox::NoButton,
                    Dialog_Parent());
    // Without this Qt guesses the format, and text that looks like markup would be rendered as
    // such.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
    case MB_OK_CANCEL:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    case MB_YES_NO_CANCEL:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        break;
    case MB_YES_NO:
    case MB_NO_YES:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // MB_NO_YES shows the same buttons as MB_YES_NO and differs only in what Enter chooses.
        box.setDefaultButton(buttons == MB_NO_YES ? QMessageBox::No : QMessageBox::Yes);
        break;
    case MB_OK_ONLY:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    }
    box.exec();
    Return_Focus();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok:
        return ID_OK;
    case QMessageBox::Yes:
        return ID_YES;
    case QMessageBox::No:
        return ID_NO;
    case QMessageBox::Cancel:
        return ID_CANCEL;
    default:
        break;
    }
    // Closed without a button: what Escape means for these buttons.
    if (buttons == MB_OK_ONLY) return ID_OK;
    return buttons == MB_YES_NO || buttons == MB_NO_YES ? ID_NO : ID_CANCEL;
}

void Qt_Platform::Progress_Opened(const std::string& caption, int32_t maximum) {
    // At most one progress window exists: opening a second one replaces the first.
    Progress_Closed();
    if (!m_pWindow) return;
    // A child of the main window with its own caption strip, so that it shows
    // its title under any window manager (or none) and never takes the focus.
    auto* pWindow = new QFrame(m_pWindow.get());
    pWindow->setFrameStyle(QFrame::Panel | QFrame::Raised);
    pWindow->setLineWidth(PROGRESS_FRAME);
    pWindow->setCursor(Qt::WaitCursor);
    pWindow->setFont(Dialog_QFont());
    // A child widget otherwise lets its parent's contents show through.
    pWindow->setAutoFillBackground(true);
    if (!m_DialogPattern.isNull()) {
        QPalette palette = pWindow->palette();
        palette.setBrush(QPalette::Window, QBrush(m_DialogPattern));
        pWindow->setPalette(palette);
    }
    auto* pCaption = new QLabel(To_QString(caption), pWindow);
    QFont captionFont = Dialog_QFont();
    captionFont.setBold(true);
    pCaption->setFont(captionFont);
    pCaption->setAutoFillBackground(true);
    QPalette captionPalette = pCaption->palette();
    captionPalette.setColor(QPalette::Window, PROGRESS_CAPTION_COLOUR);
    captionPalette.setColor(QPalette::WindowText, Qt::white);
    pCaption->setPalette(captionPalette);
    pCaption->setIndent(PROGRESS_CAPTION_INDENT);
    // The strip fits the bold font with 3 pixels above and below. A font 13 high gives a strip of
    // 19, so the label moves from y 20 to 39 and the window is 119 high.
    const int captionHeight = QFontMetrics(captionFont).height() + 2 * PROGRESS_CAPTION_INDENT;
    pCaption->setGeometry(PROGRESS_FRAME, PROGRESS_FRAME, PROGRESS_WIDTH - 2 * PROGRESS_FRAME, captionHeight);
    m_pProgressLabel = new QLabel(QStringLiteral("0%"), pWindow);
    m_pProgressLabel->setGeometry(PROGRESS_LABEL.translated(0, captionHeight));
    m_pProgressBar = new QProgressBar(pWindow);
    m_pProgressBar->setGeometry(PROGRESS_BAR.translated(0, captionHeight));
    m_pProgressBar->setRange(0, maximum);
    m_pProgressBar->setTextVisible(false);
    QRect place(QPoint(0, 0), QSize(PROGRESS_WIDTH, captionHeight + PROGRESS_HEIGHT));
    // The frame is a child, so its place is in the main window's client coordinates, not the
    // screen's.
    place.moveCenter(m_pWindow->rect().center());
    pWindow->setGeometry(place);
    m_pProgress = pWindow;
    pWindow->show();
    pWindow->raise();
    // The caller is busy and not in the event loop, so the window is brought to the screen here.
    // Other waiting events are served too, and their handlers may run inside this call.
    QApplication::processEvents();
}

void Qt_Platform::Progress_Changed(const std::string& label, int32_t position) {
    if (!m_pProgress) return;
    m_pProgressLabel->setText(To_QString(label));
    m_pProgressBar->setValue(position);
    // Paints at once instead of queueing an update, which would wait until the caller next serves
    // events.
    m_pProgress->repaint();
}

void Qt_Platform::Progress_Closed() {
    if (!m_pProgress) return;
    delete m_pProgress;
    // The label and bar are children of the frame and were deleted with it.
    m_pProgressLabel = nullptr;
    m_pProgressBar = nullptr;
    // Lets the area that the window covered be painted again before the caller goes on.
    QApplication::processEvents();
}

void Qt_Platform::Drain_Messages() {
    QApplication::processEvents();
}

int Qt_Platform::Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                            intptr_t initParam) {
    int result = 0;
    {
        // The inner scope destroys the dialog before Return_Focus looks for the window in front,
        // so that the finished dialog cannot be picked.
        Qt_Dialog dialog(dialogTemplate, handler, Dialog_Parent(), m_DialogColour, m_DialogPattern);
        result = dialog.Run(initParam);
    }
    Return_Focus();
    return result;
}

// The keyboard goes back to the window in front once a modal window has
// closed: the dialog underneath, or the main window. Window managers do this
// themselves; without one (a bare X server) the focus would stay nowhere, the
// dialog would take no typing and the accelerators would go dead.
void Qt_Platform::Return_Focus() {
    QWidget* pFront = QApplication::activeModalWidget();
    if (!pFront) pFront = m_pWindow.get();
    if (pFront && pFront->isVisible()) pFront->activateWindow();
}

bool Qt_Platform::Create_Main_Window(const MAIN_WINDOW_SETUP& setup) {
    m_pHandler = setup.pHandler;
    // Cleared before the window is shown, so that a close during start-up is still known to
    // Run_Main_Loop.
    m_bQuit = false;
    m_pWindow = std::make_unique<Qt_Main_Window>(*this, setup);
    // Shown only now: showing resizes the page, and the fonts made for that
    // size read the window's rectangle through m_pWindow.
    m_pWindow->Show_Placed(setup.placement);
    return true;
}

int Qt_Platform::Run_Main_Loop() {
    // QApplication::exit has no effect before exec, so a quit from before the loop is answered
    // with the stored code instead of starting a loop nobody would end.
    if (m_bQuit) return m_ExitCode;
    m_bLooping = true;
    const int result = QApplication::exec();
    m_bLooping = false;
    return result;
}

void Qt_Platform::Window_Closed(int exitCode) {
    m_bQuit = true;
    m_ExitCode = exitCode;
    if (m_bLooping) QApplication::exit(exitCode);
}

void Qt_Platform::Quit(int exitCode) {
    if (m_pWindow) {
        // Must come before close(), or the handler would be asked whether the window may close.
        m_pWindow->Allow_Close();
        m_pWindow->close();
    }
    // Called with or without a window, and after the close, so that exitCode is the code that
    // stands.
    Window_Closed(exitCode);
}

void Qt_Platform::Set_Title(std::string_view title) {
    if (m_pWindow) m_pWindow->setWindowTitle(To_QString(title));
}

void Qt_Platform::Set_Menu_Item_Label(int32_t command, std::string_view label) {
    if (m_pWindow) m_pWindow->Set_Menu_Item_Label(command, label);
}

void Qt_Platform::Replace_Submenu(int position, std::span<const MENU_ITEM> items) {
    if (m_pWindow) m_pWindow->Replace_Submenu(position, items);
}

Rect Qt_Platform::Main_Window_Rect() {
    return m_pWindow ? From_QRect(m_pWindow->geometry()) : m_OffscreenWindow;
}

Rect Qt_Platform::Work_Area_Rect() {
    return Work_Area(m_pWindow.get());
}

WINDOW_PLACEMENT Qt_Platform::Main_Window_Placement() {
    if (!m_pWindow) return {WINDOW_NORMAL, m_OffscreenWindow};
    // Minimised is tested first because a window can be minimised and maximised at once.
    const WINDOW_SHOW_STATE state = m_pWindow->isMinimized()   ? WINDOW_MINIMISED
                                    : m_pWindow->isMaximized() ? WINDOW_MAXIMISED
                                                               : WINDOW_NORMAL;
    // normalGeometry() is the rectangle the window returns to, even while it is maximised or
    // minimised.
    return {state, From_QRect(m_pWindow->normalGeometry())};
}

void Qt_Platform::Invalidate(const Rect& clientRect) {
    // Only queues the repaint; Qt merges several calls into one paint event.
    if (m_pWindow) m_pWindow->Page().update(To_QRect(clientRect));
}

void Qt_Platform::Set_Cursor(int kind) {
    if (m_pWindow) m_pWindow->Page().setCursor(Cursor_Shape(kind));
}

void Qt_Platform::Flash_If_Background() {
    // No active window means that none of the program's windows has the focus. The duration 0
    // keeps the alert going until the window is activated.
    if (m_pWindow && !QApplication::activeWindow()) QApplication::alert(m_pWindow.get(), 0);
}

void Qt_Platform::Post_Message(int32_t message) {
    // Queued, so the handler never runs inside the poster's call. It runs when events are next
    // served, which may be in a modal dialog or in Drain_Messages, and m_pHandler is read at that
    // time, not at posting.
    QMetaObject::invokeMethod(
        qApp,
        [this, message] {
            if (m_pHandler) m_pHandler->Posted_Message(message);
        },
        Qt::QueuedConnection);
}

// The platform owns the returned context, and the next call here or to Destroy_Back_Buffer_Surface
// invalidates it. It draws nothing until Begin_Back_Buffer gives it a painter. A size of zero or
// less, or a failed allocation, returns null and leaves no buffer.
Draw_Context* Qt_Platform::Create_Back_Buffer_Surface(int32_t width, int32_t height) {
    Destroy_Back_Buffer_Surface();
    if (width <= 0 || height <= 0) return nullptr;
    m_BackBuffer = QImage(width, height, QImage::Format_RGB32);
    if (m_BackBuffer.isNull()) return nullptr;
    m_BackBuffer.fill(Qt::black);
    m_pBackContext = std::make_unique<Qt_Draw_Context>(nullptr, width, height);
    return m_pBackContext.get();
}

void Qt_Platform::Destroy_Back_Buffer_Surface() {
    // The painter has to end before its image is replaced.
    End_Back_Buffer();
    m_pBackContext.reset();
    m_BackBuffer = QImage();
}

void Qt_Platform::Begin_Back_Buffer() {
    // Calls do not nest: a second Begin changes nothing, and a single End finishes the drawing.
    if (!m_pBackContext || m_BackPainter.isActive()) return;
    m_BackPainter.begin(&m_BackBuffer);
    m_pBackContext->Set_Painter(&m_BackPainter);
}

void Qt_Platform::End_Back_Buffer() {
    if (m_BackPainter.isActive()) m_BackPainter.end();
    if (m_pBackContext) m_pBackContext->Set_Painter(nullptr);
}

void Qt_Platform::Paint_Client(QPainter& painter, const QRect& region) {
    Qt_Draw_Context windowDc(&painter, Client_Width(), Client_Height());
    if (m_pHandler) m_pHandler->Paint(windowDc);
    // The buffer is copied after the handler has painted, so it covers what the handler drew
    // directly in this region. It is left out while its painter is still active, as when a paint
    // event arrives in the middle of drawing. Source and target are the same rectangle, so nothing
    // is scaled.
    if (!m_BackBuffer.isNull() && !m_BackPainter.isActive()) painter.drawImage(region, m_BackBuffer, region);
}

void Qt_Platform::Fonts_Changed() {
    if (m_pWindow) m_pWindow->Page().update();
}

void Qt_Platform::Set_Dialog_Background(std::optional<Colour> colour, const Picture* pPattern) {
    m_DialogColour = colour;
    m_DialogPattern = QImage();
    if (pPattern && !pPattern->Empty()) {
        // copy() gives the pattern its own pixels: the QImage built over pPattern only refers to
        // them and would dangle once the picture is gone.
        m_DialogPattern = QImage(reinterpret_cast<const uchar*>(pPattern->pixels.data()), pPattern->width,
                                 pPattern->height, pPattern->width * 4, QImage::Format_RGB32)
                              .copy();
    }
}

int Qt_Platform::Play_Sound_File(const std::filesystem::path& path) {
    return m_Sounds.Play(path);
}

int Qt_Platform::Play_Video_Fullscreen(const std::filesystem::path& path) {
    return Has_Visible_Screen() && Play_Video_Full_Screen(path) ? 1 : 0;
}

bool Qt_Platform::Open_With_Desktop(const std::string& target) {
    const QString text = QString::fromStdString(target);
    // Text containing "://" is used as a URL as it stands; anything else, such as /tmp/a.txt, is
    // taken as a local path.
    const QUrl url = text.contains(QStringLiteral("://")) ? QUrl(text) : QUrl::fromLocalFile(text);
    // The desktop's opener reports a file with no program for it by failing
    // at once (QDesktopServices only says whether the opener started). One
    // still running after a moment has handed the file to a program, which it
    // may wait for: it is left to finish on its own.
    auto* pOpener = new QProcess(qApp);
    // The target is passed as one argument with no shell between, so spaces and quotes in it need
    // no escaping. The two waits below block the program for up to 2000 + 1500 ms.
    pOpener->start(QStringLiteral("xdg-open"), {url.toString()});
    if (!pOpener->waitForStarted(OPENER_START_MS)) {
        delete pOpener;
        return QDesktopServices::openUrl(url);
    }
    if (!pOpener->waitForFinished(OPENER_ANSWER_MS)) {
        // Deleting a QProcess kills its running process, so the object stays until the opener has
        // finished.
        QObject::connect(pOpener, &QProcess::finished, pOpener, &QObject::deleteLater);
        return true;
    }
    // The exit code means something only after a normal exit, so a crashed opener counts as a
    // failure.
    const bool bOpened = pOpener->exitStatus() == QProcess::NormalExit && pOpener->exitCode() == 0;
    delete pOpener;
    return bOpened;
}

void Qt_Platform::Set_Offscreen_Window(int32_t width, int32_t height) {
    m_OffscreenWindow = {0, 0, width, height};
    Set_Client_Size(width, height);
}

QImage Qt_Platform::Render_Dialog(const Dialog_Controls& source, const DIALOG_TEMPLATE& dialogTemplate,
                                  Dialog_Handler& handler) {
    Qt_Dialog dialog(dialogTemplate, handler, nullptr, m_DialogColour, m_DialogPattern);
    // The controls' state comes from the source; Run, and with it Init, is not called on this
    // copy.
    dialog.Take_State_Of(source);
    dialog.show();
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    // Detached before the copy is hidden and destroyed, so that its closing is not reported to the
    // handler.
    dialog.Detach_Handler();
    dialog.hide();
    return image;
}

QImage Qt_Platform::Render_Client(Main_Window_Handler& handler) {
    QImage image(Client_Width(), Client_Height(), QImage::Format_RGB32);
    image.fill(Qt::black);
    Main_Window_Handler* pSaved = m_pHandler;
    // Paint_Client paints through m_pHandler, so the given handler stands in for the real one
    // during this call.
    m_pHandler = &handler;
    {
        // The inner scope ends the painter before the image is returned.
        QPainter painter(&image);
        Paint_Client(painter, image.rect());
    }
    m_pHandler = pSaved;
    return image;
}
