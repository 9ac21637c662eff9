/*
 * Turns a dialog template into a live Qt window: the constructor sizes and places it, then makes
 * one child widget for each control. What the user does arrives as Qt signals and goes on to the
 * handler's side through Notify. Changes made by the program come the other way, through methods
 * such as Text_Changed and Row_Inserted, which copy them into the widgets. Several of these raise
 * m_bSetting meanwhile, so that the signals they cause are not taken for the user's. Owner-drawn
 * controls and rows pass their painting back through Draw_Control and Draw_Row.
 */
#include "platform/qt/qt_dialog.h"

#include "platform/qt/qt_draw_context.h"
#include "platform/qt/qt_support.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int TEXT_INSET = 2;
constexpr int16_t DEFAULT_TAB_STEP = 32; // dialog units between tabs beyond the given stops

// The rectangle of the window a dialog opens over; without one, the screen's
// work area.
Rect Owner_Of(const QWidget* pParent) {
    return pParent ? From_QRect(pParent->geometry()) : Work_Area(nullptr);
}

// Statics and picture frames: drawn by the handler when owner-drawn, and
// clickable.
class Dialog_Static : public QLabel {
  public:
    Dialog_Static(Qt_Dialog* pDialog, int32_t id, bool bOwnerDrawn)
        : QLabel(pDialog), m_pDialog(pDialog), m_Id(id), m_bOwnerDrawn(bOwnerDrawn) {}

  protected:
    void paintEvent(QPaintEvent* pEvent) override {
        if (!m_bOwnerDrawn) {
            QLabel::paintEvent(pEvent);
            return;
        }
        QPainter painter(this);
        // Moves the origin to the dialog's, since the handler draws in dialog coordinates. For a
        // label at (30, 40), drawing at (30, 40) then lands on the label's own top left corner.
        painter.translate(-pos());
        m_pDialog->Draw_Control(m_Id, painter, hasFocus());
    }
    void mouseReleaseEvent(QMouseEvent* pEvent) override {
        QLabel::mouseReleaseEvent(pEvent);
        // A click counts when the left button is released over the label; dragging off it before
        // letting go cancels the click.
        if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
            m_pDialog->Notify(m_Id, NOTIFY_CLICKED);
        }
    }

  private:
    Qt_Dialog* m_pDialog;
    int32_t m_Id;
    bool m_bOwnerDrawn;
};

// A push button that leaves its painting to the handler when owner-drawn, in dialog coordinates
// like Dialog_Static. It needs no mouse code, because Create_Widget connects QPushButton's clicked
// signal, which the keyboard sets off too.
class Dialog_Button : public QPushButton {
  public:
    Dialog_Button(Qt_Dialog* pDialog, int32_t id, bool bOwnerDrawn)
        : QPushButton(pDialog), m_pDialog(pDialog), m_Id(id), m_bOwnerDrawn(bOwnerDrawn) {}

  protected:
    void paintEvent(QPaintEvent* pEvent) override {
        if (!m_bOwnerDrawn) {
            QPushButton::paintEvent(pEvent);
            return;
        }
        QPainter painter(this);
        painter.translate(-pos());
        m_pDialog->Draw_Control(m_Id, painter, hasFocus());
    }

  private:
    Qt_Dialog* m_pDialog;
    int32_t m_Id;
    bool m_bOwnerDrawn;
};

// List rows: the handler draws owner-drawn rows; other rows are text with
// tab stops.
class Row_Delegate : public QStyledItemDelegate {
  public:
    Row_Delegate(Qt_Dialog* pDialog, int32_t id)
        : QStyledItemDelegate(pDialog), m_pDialog(pDialog), m_Id(id) {}

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool bSelected = option.state & QStyle::State_Selected;
        const bool bFocused = option.state & QStyle::State_HasFocus;
        const bool bDisabled = !(option.state & QStyle::State_Enabled);
        // The view uses the same painter for other rows, so the clip, pen and font set here must
        // be undone at the end.
        pPainter->save();
        if (m_pDialog->Owner_Drawn(m_Id)) {
            pPainter->setClipRect(option.rect);
            m_pDialog->Draw_Row(m_Id, *pPainter, option.rect, index.row(), bSelected, bFocused, bDisabled);
        } else {
            if (bSelected) pPainter->fillRect(option.rect, option.palette.highlight());
            pPainter->setPen(bSelected ? option.palette.highlightedText().color()
                                       : option.palette.text().color());
            pPainter->setFont(option.font);
            const std::vector<int> tabs = m_pDialog->Tab_Pixels(m_Id);
            QStringList parts = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
            // A row whose texts each end with a tab: the last text runs on to
            // the row's end, not to a tab stop beyond it.
            while (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
            // Each text gets a cell from its own tab stop to the next, and the last one runs to
            // the row's right edge. With stops at 50 and 90 pixels in a row from 0 to 199,
            // "A\tB\tC" gets cells at 2, 52 and 92 that are 50, 40 and 107 wide. A last text
            // starting beyond the right edge gets width 0 rather than a negative one.
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const int x =
                    option.rect.left() + TEXT_INSET + (i == 0 ? 0 : tabs[static_cast<std::size_t>(i - 1)]);
                const int next = i + 1 < parts.size()
                                     ? option.rect.left() + TEXT_INSET + tabs[static_cast<std::size_t>(i)]
                                     : option.rect.right();
                const QRect cell(x, option.rect.top(), std::max(next - x, 0), option.rect.height());
                pPainter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            }
        }
        pPainter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        if (!m_pDialog->Owner_Drawn(m_Id)) {
            // As wide as paint lays the row out: its last part from the last
            // tab stop it reaches, so that tabs do not widen it.
            const QStringList parts = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
            const std::vector<int> tabs = m_pDialog->Tab_Pixels(m_Id);
            const qsizetype last = parts.size() - 1;
            // Stop i - 1 belongs to part i, and part 0 has none. For "A\tB\tC" the last part is
            // number 2 and starts at tabs[1].
            const int start =
                last == 0 ? 0 : tabs[static_cast<std::size_t>(std::min<qsizetype>(last, 64) - 1)];
            size.setWidth(2 * TEXT_INSET + start + QFontMetrics(option.font).horizontalAdvance(parts[last]));
        }
        // A height set for the control wins; with 0 the font decides, so a font 14 pixels high
        // gives rows of 16.
        const int32_t height = m_pDialog->Row_Height(m_Id);
        size.setHeight(height > 0 ? height : QFontMetrics(option.font).height() + 2);
        return size;
    }

  private:
    Qt_Dialog* m_pDialog;
    int32_t m_Id;
};

// A spin control: an up and a down arrow.
class Spin_Control : public QWidget {
  public:
    // Builds the two arrows, up passing direction 1 and down -1 to Spin_Step. Auto-repeat keeps
    // stepping while an arrow is held down, and without a focus policy the arrows leave the
    // keyboard focus where it was.
    Spin_Control(Qt_Dialog* pDialog, int32_t id) : QWidget(pDialog) {
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        for (int direction : {1, -1}) {
            auto* pButton = new QToolButton(this);
            pButton->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
            pButton->setAutoRepeat(true);
            pButton->setFocusPolicy(Qt::NoFocus);
            pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            pLayout->addWidget(pButton);
            QObject::connect(pButton, &QToolButton::clicked, this,
                             [pDialog, id, direction] { pDialog->Spin_Step(id, direction); });
        }
    }
};

} // namespace

// Sets the window up before any control exists, then creates the widgets, so a handler must not be
// called until this has finished; Run does that through Start.
Qt_Dialog::Qt_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, QWidget* pParent,
                     std::optional<Colour> background, const QImage& pattern)
    : QDialog(pParent), Dialog_Controls(dialogTemplate, handler, Dialog_Base_Units(), Owner_Of(pParent)) {
    setWindowTitle(To_QString(dialogTemplate.caption ? dialogTemplate.caption : ""));
    setFont(Dialog_QFont());
    const QSize size = To_QRect(Template_Client_Rect()).size();
    // The template's size is the smallest the window can have. A dialog that grows taller has its
    // width fixed as well, by a maximum equal to the minimum.
    switch (Sizing()) {
    case DIALOG_FIXED_SIZE:
        setFixedSize(size);
        break;
    case DIALOG_GROWS_TALLER:
        setMinimumSize(size);
        setMaximumWidth(size.width());
        break;
    case DIALOG_RESIZABLE:
        setMinimumSize(size);
        break;
    }
    // Placed now rather than by Qt when shown, so that the handler's Init
    // finds the window where it will open.
    setGeometry(To_QRect(Centred_Rect(Template_Client_Rect(), Owner_Rect(), Work_Area(pParent))));
    // The pattern is tiled only when a colour was given with it; otherwise the window keeps the
    // desktop's palette.
    if (background && !pattern.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(pattern));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    m_Widgets.reserve(Controls().size());
    // One widget per control in the order of Controls(), so an index into one list fits the other.
    // Adding or skipping a widget here would break that match.
    for (const DIALOG_CONTROL& c : Controls()) m_Widgets.push_back(Create_Widget(c));
    for (const DIALOG_CONTROL& c : Controls()) {
        // Group boxes go beneath their siblings. A box created after the controls it surrounds
        // would otherwise lie over them and take their mouse clicks.
        if (c.kind == CTL_GROUP_BOX) Widget(c)->lower();
    }
}

// Makes the widget for a control, connects its signals and applies position and state. The dialog
// is the parent, so Qt deletes the widgets with it. The lambdas capture the id and not the
// control. Starting texts are set before the signals are connected, or through calls that do not
// set off a connected one, so building a dialog sends no notifications.
QWidget* Qt_Dialog::Create_Widget(const DIALOG_CONTROL& c) {
    const QString text = To_QString(c.text);
    const int32_t id = c.id;
    QWidget* pWidget = nullptr;
    switch (c.kind) {
    case CTL_PUSH_BUTTON: {
        auto* pButton = new Dialog_Button(this, id, c.style & STYLE_OWNER_DRAW);
        pButton->setText(text);
        // Qt makes buttons in a dialog auto-default, which lets whichever has the focus answer
        // Enter. Here only the button with STYLE_DEFAULT is the default.
        pButton->setAutoDefault(false);
        pButton->setDefault(c.style & STYLE_DEFAULT);
        connect(pButton, &QPushButton::clicked, this, [this, id] { Notify(id, NOTIFY_CLICKED); });
        pWidget = pButton;
        break;
    }
    case CTL_CHECK_BOX: {
        auto* pBox = new QCheckBox(text, this);
        connect(pBox, &QCheckBox::clicked, this, [this, id] { Notify(id, NOTIFY_CLICKED); });
        pWidget = pBox;
        break;
    }
    case CTL_RADIO: {
        auto* pRadio = new QRadioButton(text, this);
        // Qt's own exclusivity covers all radio buttons with the same parent, which here is every
        // one in the dialog. It is turned off so that separate groups can each keep a choice, and
        // Check_In_Group does the work after a click, before the handler is told.
        pRadio->setAutoExclusive(false);
        connect(pRadio, &QRadioButton::clicked, this, [this, id] {
            Check_In_Group(*Find(id));
            Notify(id, NOTIFY_CLICKED);
        });
        pWidget = pRadio;
        break;
    }
    case CTL_EDIT:
        if (c.style & STYLE_MULTILINE) {
            auto* pEdit = new QPlainTextEdit(text, this);
            pEdit->setReadOnly(c.style & STYLE_READ_ONLY);
            // This signal also fires when the program sets the text, hence the test of m_bSetting.
            // QLineEdit below has textEdited, which only the user's typing sets off, and needs no
            // test.
            connect(pEdit, &QPlainTextEdit::textChanged, this, [this, id] {
                if (!m_bSetting) Notify(id, NOTIFY_EDIT_CHANGED);
            });
            pWidget = pEdit;
        } else {
            auto* pEdit = new QLineEdit(text, this);
            pEdit->setReadOnly(c.style & STYLE_READ_ONLY);
            if (c.style & STYLE_NUMBER) {
                // Digits only: an empty field is accepted, a minus sign or a decimal point is not.
                pEdit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
            }
            if (c.style & STYLE_CENTRE) pEdit->setAlignment(Qt::AlignCenter);
            if (c.style & STYLE_RIGHT) pEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(pEdit, &QLineEdit::textEdited, this, [this, id] { Notify(id, NOTIFY_EDIT_CHANGED); });
            pWidget = pEdit;
        }
        break;
    case CTL_LIST_BOX: {
        auto* pList = new QListWidget(this);
        pList->setItemDelegate(new Row_Delegate(this, id));
        pList->setUniformItemSizes(true);
        pList->setSelectionMode((c.style & STYLE_MULTI_SELECT) ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
        // Fires for changes by the program as well as the user, so m_bSetting must be raised
        // around every call that alters the selection without the user.
        connect(pList, &QListWidget::itemSelectionChanged, this, [this, id] {
            if (!m_bSetting) Notify(id, NOTIFY_SELECTION_CHANGED);
        });
        connect(pList, &QListWidget::itemDoubleClicked, this,
                [this, id] { Notify(id, NOTIFY_DOUBLE_CLICKED); });
        pWidget = pList;
        break;
    }
    case CTL_COMBO_BOX: {
        auto* pCombo = new QComboBox(this);
        pCombo->setEditable(c.style & STYLE_DROPDOWN_EDIT);
        pCombo->setItemDelegate(new Row_Delegate(this, id));
        // Qt sends activated only when the user picks an entry, even the one already chosen, so it
        // needs no test of m_bSetting. The edit text signal below does.
        connect(pCombo, &QComboBox::activated, this, [this, id] { Notify(id, NOTIFY_SELECTION_CHANGED); });
        connect(pCombo, &QComboBox::editTextChanged, this, [this, id] {
            if (!m_bSetting) Notify(id, NOTIFY_EDIT_CHANGED);
        });
        pWidget = pCombo;
        break;
    }
    case CTL_SPIN:
        pWidget = new Spin_Control(this, id);
        break;
    case CTL_PROGRESS_BAR: {
        auto* pBar = new QProgressBar(this);
        pBar->setTextVisible(false);
        pBar->setRange(0, 100);
        pWidget = pBar;
        break;
    }
    case CTL_STATIC_TEXT:
    case CTL_PICTURE_FRAME: {
        // A picture frame is drawn by the handler whatever its style says.
        const bool bOwnerDrawn = c.kind == CTL_PICTURE_FRAME || (c.style & STYLE_OWNER_DRAW);
        auto* pLabel = new Dialog_Static(this, id, bOwnerDrawn);
        // Keeps Qt from reading a text that looks like markup as rich text.
        pLabel->setTextFormat(Qt::PlainText);
        // A label with no buddy widget shows '&' as it stands, so the marks are taken out unless
        // the style says they are part of the text.
        pLabel->setText((c.style & STYLE_NO_PREFIX) ? text : Without_Mnemonics(text));
        pLabel->setWordWrap(true);
        pLabel->setAlignment(((c.style & STYLE_CENTRE)  ? Qt::AlignHCenter
                              : (c.style & STYLE_RIGHT) ? Qt::AlignRight
                                                        : Qt::AlignLeft) |
                             Qt::AlignTop);
        if (c.style & STYLE_SUNKEN) pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pWidget = pLabel;
        break;
    }
    case CTL_GROUP_BOX:
        pWidget = new QGroupBox(text, this);
        break;
    }
    // The widget is passed along because it is not in m_Widgets yet, where later calls look it up.
    Place_Widget(c, pWidget);
    pWidget->setEnabled(!(c.style & STYLE_DISABLED));
    if (c.style & STYLE_HIDDEN) pWidget->hide();
    return pWidget;
}

void Qt_Dialog::Place_Widget(const DIALOG_CONTROL& c, QWidget* pWidget) {
    QRect geometry = To_QRect(c.rect);
    // A combo box takes only its position and width from the control; its height is what the
    // widget asks for, so the closed box fits its font.
    if (c.kind == CTL_COMBO_BOX) geometry.setHeight(pWidget->sizeHint().height());
    pWidget->setGeometry(geometry);
}

void Qt_Dialog::Control_Moved(const DIALOG_CONTROL& c) {
    Place_Widget(c, Widget(c));
}

void Qt_Dialog::Cursor_Changed(const DIALOG_CONTROL& c) {
    Widget(c)->setCursor(Cursor_Shape(c.cursor));
}

Rect Qt_Dialog::Window_Rect() const {
    return From_QRect(geometry());
}

void Qt_Dialog::Move(int32_t left, int32_t top) {
    // setGeometry places the area inside the frame, the same one Window_Rect reports. Qt's move
    // would place the frame instead and shift the window by the width of its borders.
    setGeometry(left, top, width(), height());
}

void Qt_Dialog::Resize_Window(int32_t width, int32_t height) {
    // Qt holds the result within the limits the constructor set, so a fixed-size dialog does not
    // change.
    resize(width, height);
}

// Reached by the user's dragging and by Resize_Window alike. Qt holds the event back while the
// window is hidden, so the first one comes as the dialog is being shown.
void Qt_Dialog::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    Client_Resized(width(), height());
}

int Qt_Dialog::Run(intptr_t initParam) {
    Start(initParam);
    // The handler may end the dialog during Start. Calling exec then would show the window again
    // and wait for a second ending.
    if (!Ended()) exec();
    return Result();
}

void Qt_Dialog::Close_Window(int nResult) {
    done(nResult);
}

// Qt's versions of accept and reject would end the dialog at once. Here they become clicks on OK
// and Cancel, so the handler decides whether the window closes. Escape reaches reject.
void Qt_Dialog::accept() {
    Notify(ID_OK_BUTTON, NOTIFY_CLICKED);
}
void Qt_Dialog::reject() {
    Notify(ID_CANCEL_BUTTON, NOTIFY_CLICKED);
}

void Qt_Dialog::closeEvent(QCloseEvent* pEvent) {
    // The window stays open unless the handler answers the Cancel click by ending the dialog.
    pEvent->ignore();
    reject();
}

void Qt_Dialog::Set_Caption(std::string_view caption) {
    setWindowTitle(To_QString(caption));
}

Rect Qt_Dialog::Control_Rect(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    // Read from the widget rather than from the control's rectangle, so a combo box reports the
    // height it really has. An unknown id gives an empty rectangle.
    return c ? From_QRect(Widget(*c)->geometry()) : Rect{};
}

// Fetches what the user may have typed, which lives in the widget. An edit control is one of two
// widget classes depending on STYLE_MULTILINE, and the cast tells them apart. Other kinds cannot
// be typed into, so their stored text is the answer.
std::string Qt_Dialog::Typed_Text(const DIALOG_CONTROL& c) const {
    if (c.kind == CTL_EDIT) {
        if (auto* pLine = dynamic_cast<QLineEdit*>(Widget(c))) return From_QString(pLine->text());
        return From_QString(static_cast<QPlainTextEdit*>(Widget(c))->toPlainText());
    }
    if (c.kind == CTL_COMBO_BOX) return From_QString(static_cast<QComboBox*>(Widget(c))->currentText());
    return c.text;
}

void Qt_Dialog::Text_Changed(const DIALOG_CONTROL& c) {
    const QString s = To_QString(c.text);
    // Setting the text of a multi-line edit or an editable combo box sends the same signal as
    // typing. The flag keeps the handler from being told of its own change, and must be lowered
    // again on the way out.
    m_bSetting = true;
    switch (c.kind) {
    case CTL_PUSH_BUTTON:
    case CTL_CHECK_BOX:
    case CTL_RADIO:
        static_cast<QAbstractButton*>(Widget(c))->setText(s);
        break;
    case CTL_EDIT:
        if (auto* pLine = dynamic_cast<QLineEdit*>(Widget(c))) {
            pLine->setText(s);
        } else {
            static_cast<QPlainTextEdit*>(Widget(c))->setPlainText(s);
        }
        break;
    case CTL_COMBO_BOX:
        // A combo box without an edit field shows its chosen row, so a text set on it has no
        // effect here.
        if (auto* pCombo = static_cast<QComboBox*>(Widget(c)); pCombo->isEditable()) pCombo->setEditText(s);
        break;
    case CTL_STATIC_TEXT:
    case CTL_PICTURE_FRAME:
        static_cast<QLabel*>(Widget(c))->setText(s);
        break;
    case CTL_GROUP_BOX:
        static_cast<QGroupBox*>(Widget(c))->setTitle(s);
        break;
    default:
        break;
    }
    m_bSetting = false;
}

void Qt_Dialog::Text_Limit_Changed(const DIALOG_CONTROL& c) {
    // Applies to single-line edits only. A limit of 0 or less means none was given and restores
    // 32767, the line edit's own default.
    if (auto* pLine = dynamic_cast<QLineEdit*>(Widget(c)))
        pLine->setMaxLength(c.textLimit > 0 ? c.textLimit : 32767);
}

int Qt_Dialog::Get_Check(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    if (!c || (c->kind != CTL_CHECK_BOX && c->kind != CTL_RADIO)) return 0;
    return static_cast<QAbstractButton*>(Widget(*c))->isChecked() ? 1 : 0;
}

void Qt_Dialog::Set_Check(int32_t id, int checked) {
    const DIALOG_CONTROL* c = Find(id);
    if (c && (c->kind == CTL_CHECK_BOX || c->kind == CTL_RADIO)) {
        // setChecked does not send clicked, so the handler is not notified. It leaves the other
        // radio buttons alone too, since exclusivity is off.
        static_cast<QAbstractButton*>(Widget(*c))->setChecked(checked != 0);
    }
}

void Qt_Dialog::Enable(int32_t id, bool bEnabled) {
    if (const DIALOG_CONTROL* c = Find(id)) Widget(*c)->setEnabled(bEnabled);
}

bool Qt_Dialog::Is_Enabled(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c && Widget(*c)->isEnabled();
}

void Qt_Dialog::Show(int32_t id, bool bVisible) {
    if (const DIALOG_CONTROL* c = Find(id)) Widget(*c)->setVisible(bVisible);
}

bool Qt_Dialog::Is_Visible(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    // Asks whether the control itself was hidden. isVisible would be false for every control until
    // the dialog is on the screen, and so give wrong answers during Start.
    return c && !Widget(*c)->isHidden();
}

void Qt_Dialog::Set_Focus(int32_t id) {
    if (const DIALOG_CONTROL* c = Find(id)) Widget(*c)->setFocus();
}

void Qt_Dialog::Redraw_Control(int32_t id) {
    const DIALOG_CONTROL* c = Find(id);
    if (!c) return;
    if (auto* pView = dynamic_cast<QAbstractItemView*>(Widget(*c))) {
        // A list paints its rows on an inner viewport, and updating the outer widget would not
        // redraw them.
        pView->viewport()->update();
    } else {
        Widget(*c)->update();
    }
}

void Qt_Dialog::Rows_Cleared(const DIALOG_CONTROL& list) {
    // Emptying a list drops its selection, and emptying an editable combo box changes its text;
    // neither is the user's doing.
    m_bSetting = true;
    if (list.kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(Widget(list))->clear();
    } else {
        static_cast<QComboBox*>(Widget(list))->clear();
    }
    m_bSetting = false;
}

void Qt_Dialog::Row_Inserted(const DIALOG_CONTROL& list, int nRow) {
    // The text is read from the control's rows, so the new row must already be in them when this
    // is called.
    const QString text = To_QString(list.rows[static_cast<std::size_t>(nRow)].text);
    m_bSetting = true;
    if (list.kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(Widget(list))->insertItem(nRow, text);
    } else {
        static_cast<QComboBox*>(Widget(list))->insertItem(nRow, text);
    }
    m_bSetting = false;
}

void Qt_Dialog::Row_Deleted(const DIALOG_CONTROL& list, int nRow) {
    m_bSetting = true;
    if (list.kind == CTL_LIST_BOX) {
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete static_cast<QListWidget*>(Widget(list))->takeItem(nRow);
    } else {
        static_cast<QComboBox*>(Widget(list))->removeItem(nRow);
    }
    m_bSetting = false;
}

void Qt_Dialog::Row_Text_Changed(const DIALOG_CONTROL& list, int nRow) {
    const QString text = To_QString(list.rows[static_cast<std::size_t>(nRow)].text);
    if (list.kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(Widget(list))->item(nRow)->setText(text);
    } else {
        static_cast<QComboBox*>(Widget(list))->setItemText(nRow, text);
    }
}

int Qt_Dialog::List_Get_Selection(int32_t id) const {
    const DIALOG_CONTROL* c = List(id);
    if (!c) return LIST_NONE;
    if (c->kind == CTL_COMBO_BOX) return static_cast<QComboBox*>(Widget(*c))->currentIndex();
    auto* pList = static_cast<QListWidget*>(Widget(*c));
    const int current = pList->currentRow();
    // In a multi-select list the current row is the one with the focus and may be unselected. It
    // is the answer only if it is also selected; otherwise the first of the selected items is
    // used.
    if (current >= 0 && pList->item(current)->isSelected()) return current;
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? LIST_NONE : pList->row(selected.front());
}

void Qt_Dialog::List_Select(int32_t id, int nRow) {
    const DIALOG_CONTROL* c = List(id);
    if (!c) return;
    // A row that does not exist, LIST_NONE included, clears the selection instead of being an
    // error.
    const bool bValid = Row(id, nRow) != nullptr;
    m_bSetting = true;
    if (c->kind == CTL_COMBO_BOX) {
        static_cast<QComboBox*>(Widget(*c))->setCurrentIndex(bValid ? nRow : -1);
    } else {
        auto* pList = static_cast<QListWidget*>(Widget(*c));
        pList->clearSelection();
        if (bValid) {
            pList->setCurrentRow(nRow, QItemSelectionModel::ClearAndSelect);
            pList->scrollToItem(pList->item(nRow));
        } else {
            pList->setCurrentRow(-1);
        }
    }
    m_bSetting = false;
}

bool Qt_Dialog::List_Is_Selected(int32_t id, int nRow) const {
    if (!Row(id, nRow)) return false;
    // The row was found just above, so the list exists and the pointer can be followed.
    const DIALOG_CONTROL& c = *List(id);
    if (c.kind == CTL_COMBO_BOX) return static_cast<QComboBox*>(Widget(c))->currentIndex() == nRow;
    return static_cast<QListWidget*>(Widget(c))->item(nRow)->isSelected();
}

void Qt_Dialog::List_Set_Selected(int32_t id, int nRow, bool bSelected) {
    if (!Row(id, nRow)) return;
    const DIALOG_CONTROL& c = *List(id);
    if (c.kind == CTL_COMBO_BOX || !(c.style & STYLE_MULTI_SELECT)) {
        List_Select(id, bSelected ? nRow : LIST_NONE);
        return;
    }
    m_bSetting = true;
    auto* pList = static_cast<QListWidget*>(Widget(c));
    pList->item(nRow)->setSelected(bSelected);
    // Makes the row current, so that List_Get_Selection prefers it, while Select leaves the other
    // selected rows as they are.
    if (bSelected) pList->setCurrentRow(nRow, QItemSelectionModel::Select);
    m_bSetting = false;
}

int Qt_Dialog::List_Get_Top(int32_t id) const {
    const DIALOG_CONTROL* c = List(id);
    if (!c || c->kind != CTL_LIST_BOX) return 0;
    // The row under a point just inside the viewport's top left corner is the top one. An empty
    // list has none there and gives 0.
    const QModelIndex top = static_cast<QListWidget*>(Widget(*c))->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void Qt_Dialog::List_Set_Top(int32_t id, int nRow) {
    const DIALOG_CONTROL* c = List(id);
    if (!c || c->kind != CTL_LIST_BOX || !Row(id, nRow)) return;
    auto* pList = static_cast<QListWidget*>(Widget(*c));
    // Near the end of a list the row may stay below the top, because the list does not scroll past
    // its last row.
    pList->scrollToItem(pList->item(nRow), QAbstractItemView::PositionAtTop);
}

void Qt_Dialog::Tab_Stops_Changed(const DIALOG_CONTROL& list) {
    // The stops are worked out afresh on each paint, so a redraw is enough.
    Redraw_Control(list.id);
}

void Qt_Dialog::Item_Height_Changed(const DIALOG_CONTROL& list) {
    // Makes the list ask Row_Delegate for the row sizes again; a redraw alone would keep the old
    // heights.
    if (auto* pList = dynamic_cast<QListWidget*>(Widget(list))) pList->doItemsLayout();
}

std::vector<int> Qt_Dialog::Tab_Pixels(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    std::vector<int> pixels;
    if (!c) return pixels;
    // Enough stops for any row: the given ones, then on at the last step.
    int16_t last = 0;
    for (int16_t stop : c->tabStops) {
        pixels.push_back(Dialog_X_To_Pixels(stop, Units()));
        last = stop;
    }
    // Fills the list up to 64 stops, each 32 dialog units after the one before. Given stops of 40
    // and 100 units, the next are 132 and 164. Row_Delegate indexes the result directly and relies
    // on this length.
    while (pixels.size() < 64) {
        last = static_cast<int16_t>(last + DEFAULT_TAB_STEP);
        pixels.push_back(Dialog_X_To_Pixels(last, Units()));
    }
    return pixels;
}

int32_t Qt_Dialog::Row_Height(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->itemHeight : 0;
}

bool Qt_Dialog::Owner_Drawn(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c && (c->style & STYLE_OWNER_DRAW);
}

void Qt_Dialog::Draw_Control(int32_t id, QPainter& painter, bool bFocused) {
    const DIALOG_CONTROL* c = Find(id);
    if (!c) return;
    // The painter already works in dialog coordinates, so the widget's geometry is the right clip
    // and the drawing context gets the size of the whole dialog.
    painter.setClipRect(Widget(*c)->geometry());
    Qt_Draw_Context dc(&painter, width(), height());
    Draw_Item(dc, *c, LIST_NONE, Control_Rect(id), false, bFocused, !Widget(*c)->isEnabled());
}

void Qt_Dialog::Draw_Row(int32_t id, QPainter& painter, const QRect& rect, int nRow, bool bSelected,
                         bool bFocused, bool bDisabled) {
    if (!Row(id, nRow)) return;
    // Rows are drawn in the coordinates of the list's viewport, so the context must reach to the
    // row's far corner. QRect's right and bottom are the last pixels inside: a row at (0, 32) of
    // 200 by 16 ends at (199, 47) and needs 200 by 48.
    Qt_Draw_Context dc(&painter, rect.right() + 1, rect.bottom() + 1);
    Draw_Item(dc, *List(id), nRow, From_QRect(rect), bSelected, bFocused, bDisabled);
}

void Qt_Dialog::Spin_Step(int32_t id, int direction) {
    if (DIALOG_CONTROL* c = Find(id)) Spin_Click(*c, direction);
}

void Qt_Dialog::Progress_Changed(const DIALOG_CONTROL& bar) {
    auto* pBar = static_cast<QProgressBar*>(Widget(bar));
    // The range goes first, because QProgressBar ignores a value outside the range it has at that
    // moment.
    pBar->setRange(bar.range.lo, bar.range.hi);
    pBar->setValue(bar.range.position);
}
