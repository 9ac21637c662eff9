// A read-only text window of the game's own: the play-by-play of a game in
// a program font, with a Close button.
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_support.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Room for a line of the play-by-play (about 80 characters) and 30 lines.
constexpr int TEXT_COLUMNS = 84;
constexpr int TEXT_LINES = 30;

} // namespace

void Qt_Platform::Show_Text_Window(const std::string& title, const std::string& text, int nFont) {
    Flash_If_Background();
    QDialog window(Dialog_Parent());
    window.setWindowTitle(To_QString(title));
    auto* pText = new QPlainTextEdit(&window);
    pText->setReadOnly(true);
    pText->setLineWrapMode(QPlainTextEdit::NoWrap);
    pText->setFont(Program_QFont(nFont));
    pText->setPlainText(To_QString(text));
    const QFontMetrics metrics(pText->font());
    pText->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * TEXT_COLUMNS,
                          metrics.lineSpacing() * TEXT_LINES);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, &window);
    QObject::connect(pButtons, &QDialogButtonBox::rejected, &window, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(&window);
    pLayout->addWidget(pText);
    pLayout->addWidget(pButtons);
    pButtons->button(QDialogButtonBox::Close)->setDefault(true);
    window.exec();
    Return_Focus();
}
