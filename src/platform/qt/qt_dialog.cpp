/*
 * Builds a Qt dialog from a template and lets a Dialog_Handler work with it through control ids.
 * The constructor copies the template into m_Controls and then makes a widget for each entry; user
 * actions return through Notify, which passes them on until End is called. List rows exist twice,
 * in the control's rows and in the widget, and must stay in the same order. m_bSetting is raised
 * while the program itself changes a widget, so that the resulting signals are not taken for the
 * user's. Run calls the handler's Init before entering the modal loop.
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
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int TEXT_INSET = 2;
constexpr int16_t DEFAULT_TAB_STEP = 32; // dialog units between tabs beyond the given stops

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
        // Moves the origin from the widget to the dialog, because the handler draws in dialog
        // coordinates. For a control at (40, 30), the point (40, 30) then falls on the widget's
        // own top left corner.
        painter.translate(-pos());
        m_pDialog->Draw_Control(m_Id, painter, hasFocus());
    }
    void mouseReleaseEvent(QMouseEvent* pEvent) override {
        QLabel::mouseReleaseEvent(pEvent);
        // A release outside the label is no click, so the user can drag away to cancel.
        if (pEvent->button() == Qt::LeftButton && rect().contains(pEvent->position().toPoint())) {
            m_pDialog->Notify(m_Id, NOTIFY_CLICKED);
        }
    }

  private:
    Qt_Dialog* m_pDialog;
    int32_t m_Id;
    bool m_bOwnerDrawn;
};

// Only the painting is handed over when owner-drawn. Clicks, focus and keyboard use remain those
// of QPushButton, and Create_Widget connects its clicked signal.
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
    // The dialog is the parent and so deletes the delegate; Qt's views do not take ownership of
    // one set on them.
    Row_Delegate(Qt_Dialog* pDialog, int32_t id)
        : QStyledItemDelegate(pDialog), m_pDialog(pDialog), m_Id(id) {}

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool bSelected = option.state & QStyle::State_Selected;
        const bool bFocused = option.state & QStyle::State_HasFocus;
        const bool bDisabled = !(option.state & QStyle::State_Enabled);
        pPainter->save();
        if (m_pDialog->Owner_Drawn(m_Id)) {
            // Keeps the handler's drawing out of the neighbouring rows. The view uses the same
            // painter for the rows that follow, so the clip has to be undone by the restore below.
            pPainter->setClipRect(option.rect);
            m_pDialog->Draw_Row(m_Id, *pPainter, option.rect, index.row(), bSelected, bFocused, bDisabled);
        } else {
            if (bSelected) pPainter->fillRect(option.rect, option.palette.highlight());
            pPainter->setPen(bSelected ? option.palette.highlightedText().color()
                                       : option.palette.text().color());
            pPainter->setFont(option.font);
            const std::vector<int> tabs = m_pDialog->Tab_Pixels(m_Id);
            const QStringList parts = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
            // Part 0 starts at the inset and part i at stop i - 1. With left 0 and stops at 50 and
            // 120 pixels, three parts cover 2 to 52, 52 to 122, and 122 to the right edge. Text
            // too long for its cell is cut off at the next stop.
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const int x =
                    option.rect.left() + TEXT_INSET + (i == 0 ? 0 : tabs[static_cast<std::size_t>(i - 1)]);
                const int next = i + 1 < parts.size()
                                     ? option.rect.left() + TEXT_INSET + tabs[static_cast<std::size_t>(i)]
                                     : option.rect.right();
                // A column that starts beyond the right edge would have a negative width; it
                // becomes an empty cell instead.
                const QRect cell(x, option.rect.top(), std::max(next - x, 0), option.rect.height());
                pPainter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, parts[i]);
            }
        }
        pPainter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        const int32_t height = m_pDialog->Row_Height(m_Id);
        // A height of zero or less means that none was set, and the row then follows the font with
        // two spare pixels.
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
    Spin_Control(Qt_Dialog* pDialog, int32_t id) : QWidget(pDialog) {
        auto* pLayout = new QVBoxLayout(this);
        pLayout->setContentsMargins(0, 0, 0, 0);
        pLayout->setSpacing(0);
        // The order puts the up arrow on top. Each button captures its own direction, which
        // Spin_Step receives as 1 or -1.
        for (int direction : {1, -1}) {
            auto* pButton = new QToolButton(this);
            pButton->setArrowType(direction > 0 ? Qt::UpArrow : Qt::DownArrow);
            pButton->setAutoRepeat(true);
            // Pressing an arrow leaves the keyboard focus where it was, for instance in an edit
            // field.
            pButton->setFocusPolicy(Qt::NoFocus);
            pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            pLayout->addWidget(pButton);
            QObject::connect(pButton, &QToolButton::clicked, this,
                             [pDialog, id, direction] { pDialog->Spin_Step(id, direction); });
        }
    }
};

} // namespace

// The result starts as Cancel, so a run that finishes without End reports Cancel. The base units
// are needed before the first conversion, since the dialog size and the control rectangles are
// both given in dialog units.
Qt_Dialog::Qt_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, QWidget* pParent,
                     std::optional<Colour> background, const QImage& pattern)
    : QDialog(pParent), m_Id(dialogTemplate.id), m_Handler(handler), m_nResult(ID_CANCEL_BUTTON) {
    setWindowTitle(To_QString(dialogTemplate.caption ? dialogTemplate.caption : ""));
    setFont(Dialog_QFont());
    m_Units = Dialog_Base_Units();
    setFixedSize(Dialog_X_To_Pixels(dialogTemplate.cx, m_Units),
                 Dialog_Y_To_Pixels(dialogTemplate.cy, m_Units));
    // The image is tiled by the window brush, and only when a background colour is set as well.
    if (background && !pattern.isNull()) {
        QPalette palette = this->palette();
        palette.setBrush(QPalette::Window, QBrush(pattern));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    const std::vector<int> groups = Radio_Groups(dialogTemplate.controls);
    m_Controls.reserve(dialogTemplate.controls.size());
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const CONTROL_TEMPLATE& t = dialogTemplate.controls[i];
        CONTROL c;
        c.kind = t.kind;
        c.id = t.id;
        c.style = t.style;
        c.group = groups[i];
        c.rect = Control_Pixel_Rect(t, m_Units);
        if (!Is_List_Kind(t.kind) && t.text) c.text = t.text;
        c.tabStops.assign(t.tabStops.begin(), t.tabStops.end());
        m_Controls.push_back(std::move(c));
    }
    // Widgets are made once the vector is complete, so the entries no longer move while their
    // widget pointers are filled in.
    for (CONTROL& c : m_Controls) Create_Widget(c);
    for (CONTROL& c : m_Controls) {
        // Done after all widgets exist, because a later sibling lies on top of earlier ones. A
        // group box created after its contents would otherwise cover them and take their clicks.
        if (c.kind == CTL_GROUP_BOX) c.pWidget->lower();
    }
}

// Makes the widget for one control and connects its signals. The lambdas capture the id rather
// than the entry's address. Signals that Qt sends only for user actions, such as clicked,
// textEdited and activated, go straight to Notify; those also sent for changes made by the program
// test m_bSetting first.
void Qt_Dialog::Create_Widget(CONTROL& c) {
    const QString text = To_QString(c.text);
    const int32_t id = c.id;
    QWidget* pWidget = nullptr;
    switch (c.kind) {
    case CTL_PUSH_BUTTON: {
        auto* pButton = new Dialog_Button(this, id, c.style & STYLE_OWNER_DRAW);
        pButton->setText(text);
        // Push buttons in a QDialog are auto-default, so whichever had the focus would take Enter
        // away from the template's default button.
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
        // Qt would treat all radio buttons with the same parent as one group. Here they all belong
        // to the dialog, so the template's groups are enforced by Check_In_Group instead.
        pRadio->setAutoExclusive(false);
        connect(pRadio, &QRadioButton::clicked, this, [this, id] {
            // Runs before the handler is told, so that it sees the final state. It also switches a
            // radio back on when the user clicks the one already chosen, which Qt toggles off
            // without auto-exclusion.
            Check_In_Group(*Find(id));
            Notify(id, NOTIFY_CLICKED);
        });
        pWidget = pRadio;
        break;
    }
    case CTL_EDIT:
        // Edits use one of two unrelated widget classes, so code that handles an edit later has to
        // find out which one it has, as Get_Text and Set_Text do with a dynamic_cast.
        if (c.style & STYLE_MULTILINE) {
            auto* pEdit = new QPlainTextEdit(text, this);
            pEdit->setReadOnly(c.style & STYLE_READ_ONLY);
            connect(pEdit, &QPlainTextEdit::textChanged, this, [this, id] {
                if (!m_bSetting) Notify(id, NOTIFY_EDIT_CHANGED);
            });
            pWidget = pEdit;
        } else {
            auto* pEdit = new QLineEdit(text, this);
            pEdit->setReadOnly(c.style & STYLE_READ_ONLY);
            if (c.style & STYLE_NUMBER) {
                // The pattern lets the user empty the field or type digits, but no sign, point or
                // space.
                pEdit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
            }
            if (c.style & STYLE_CENTRE) pEdit->setAlignment(Qt::AlignCenter);
            // Comes second, so right alignment wins when both styles are set. For static texts
            // below, centring wins.
            if (c.style & STYLE_RIGHT) pEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(pEdit, &QLineEdit::textEdited, this, [this, id] { Notify(id, NOTIFY_EDIT_CHANGED); });
            pWidget = pEdit;
        }
        break;
    case CTL_LIST_BOX: {
        auto* pList = new QListWidget(this);
        pList->setItemDelegate(new Row_Delegate(this, id));
        // The view measures one row and uses its height for all of them. This fits because
        // Row_Height belongs to the control and not to the row.
        pList->setUniformItemSizes(true);
        pList->setSelectionMode((c.style & STYLE_MULTI_SELECT) ? QAbstractItemView::ExtendedSelection
                                                               : QAbstractItemView::SingleSelection);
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
        // Sent when the user picks a row, even the one already shown, and not when List_Select
        // changes it.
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
        // Picture frames are drawn by the handler whatever their style says.
        const bool bOwnerDrawn = c.kind == CTL_PICTURE_FRAME || (c.style & STYLE_OWNER_DRAW);
        auto* pLabel = new Dialog_Static(this, id, bOwnerDrawn);
        pLabel->setTextFormat(Qt::PlainText);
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
    QRect geometry = To_QRect(c.rect);
    // The combo box keeps the template's position and width but takes Qt's preferred height.
    // Control_Rect later reports this geometry.
    if (c.kind == CTL_COMBO_BOX) geometry.setHeight(pWidget->sizeHint().height());
    pWidget->setGeometry(geometry);
    pWidget->setEnabled(!(c.style & STYLE_DISABLED));
    // An explicit hide before the dialog appears keeps the control hidden when the dialog shows
    // its children.
    if (c.style & STYLE_HIDDEN) pWidget->hide();
    c.pWidget = pWidget;
}

// Init may already call End, for example when there is nothing to ask. Entering exec after that
// would show the dialog again and wait, so the flag is tested first. The answer is taken from
// m_nResult, which End sets.
int Qt_Dialog::Run(intptr_t initParam) {
    m_Handler.Init(*this, initParam);
    if (!m_bEnded) exec();
    return m_nResult;
}

Qt_Dialog::CONTROL* Qt_Dialog::Find(int32_t id) {
    return Find_Control(m_Controls, id);
}

// The cast only reuses the lookup above; callers still receive a pointer to const.
const Qt_Dialog::CONTROL* Qt_Dialog::Find(int32_t id) const {
    return const_cast<Qt_Dialog*>(this)->Find(id);
}

// The List_ methods treat whatever is not a list box as a QComboBox, so this lookup must yield no
// other kind of control.
Qt_Dialog::CONTROL* Qt_Dialog::List(int32_t id) {
    return Find_List_Control(m_Controls, id);
}

const Qt_Dialog::CONTROL* Qt_Dialog::List(int32_t id) const {
    return const_cast<Qt_Dialog*>(this)->List(id);
}

// The first result stands and later calls do nothing. The flag is set before done, so signals sent
// while the dialog closes no longer reach the handler.
void Qt_Dialog::End(int nResult) {
    if (m_bEnded) return;
    m_bEnded = true;
    m_nResult = nResult;
    done(nResult);
}

void Qt_Dialog::Notify(int32_t id, int nCode) {
    if (!m_bEnded) Deliver_Command(*this, m_Handler, id, nCode);
}

// Accepting and rejecting, which Qt does for keys such as Escape, become clicks on OK and Cancel.
// The QDialog versions are not called, so the dialog stays open until End is called.
void Qt_Dialog::accept() {
    Notify(ID_OK_BUTTON, NOTIFY_CLICKED);
}
void Qt_Dialog::reject() {
    Notify(ID_CANCEL_BUTTON, NOTIFY_CLICKED);
}

void Qt_Dialog::closeEvent(QCloseEvent* pEvent) {
    // Refusing the event keeps the window open while the handler deals with the Cancel click, so
    // it can still ask a question or stay.
    pEvent->ignore();
    reject();
}

void Qt_Dialog::Set_Caption(std::string_view caption) {
    setWindowTitle(To_QString(caption));
}

// An unknown id is no error in the methods that take one: queries give a neutral value, here a
// static text, and changes do nothing.
CONTROL_KIND Qt_Dialog::Control_Kind(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->kind : CTL_STATIC_TEXT;
}

Rect Qt_Dialog::Control_Rect(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? From_QRect(c->pWidget->geometry()) : Rect{};
}

// Edits are read from the widget, because typing is not copied into the control's text. An
// editable combo box may likewise hold text that matches no row. Other kinds return the stored
// text, so a caption keeps its mnemonic marks.
std::string Qt_Dialog::Get_Text(int32_t id) const {
    const CONTROL* c = Find(id);
    if (!c) return {};
    if (c->kind == CTL_EDIT) {
        if (auto* pLine = dynamic_cast<QLineEdit*>(c->pWidget)) return From_QString(pLine->text());
        return From_QString(static_cast<QPlainTextEdit*>(c->pWidget)->toPlainText());
    }
    if (c->kind == CTL_COMBO_BOX) {
        auto* pCombo = static_cast<QComboBox*>(c->pWidget);
        if (pCombo->isEditable()) return From_QString(pCombo->currentText());
        const int row = pCombo->currentIndex();
        return row >= 0 ? c->rows[static_cast<std::size_t>(row)].text : std::string();
    }
    return c->text;
}

void Qt_Dialog::Set_Text(int32_t id, std::string_view text) {
    CONTROL* c = Find(id);
    if (!c) return;
    c->text = text;
    const QString s = To_QString(text);
    // Needed for multi-line edits and editable combo boxes, which send the same change signal for
    // these calls as for typing.
    m_bSetting = true;
    switch (c->kind) {
    case CTL_PUSH_BUTTON:
    case CTL_CHECK_BOX:
    case CTL_RADIO:
        static_cast<QAbstractButton*>(c->pWidget)->setText(s);
        break;
    case CTL_EDIT:
        if (auto* pLine = dynamic_cast<QLineEdit*>(c->pWidget)) {
            pLine->setText(s);
        } else {
            static_cast<QPlainTextEdit*>(c->pWidget)->setPlainText(s);
        }
        break;
    case CTL_COMBO_BOX:
        if (auto* pCombo = static_cast<QComboBox*>(c->pWidget); pCombo->isEditable()) pCombo->setEditText(s);
        break;
    case CTL_STATIC_TEXT:
    case CTL_PICTURE_FRAME:
        static_cast<QLabel*>(c->pWidget)->setText(s);
        break;
    case CTL_GROUP_BOX:
        static_cast<QGroupBox*>(c->pWidget)->setTitle(s);
        break;
    default:
        break;
    }
    m_bSetting = false;
}

// Applies to single-line edits only. A limit of zero or less restores 32767, Qt's own default, and
// text already longer than the limit is cut.
void Qt_Dialog::Set_Text_Limit(int32_t id, int32_t maxChars) {
    const CONTROL* c = Find(id);
    if (!c) return;
    if (auto* pLine = dynamic_cast<QLineEdit*>(c->pWidget))
        pLine->setMaxLength(maxChars > 0 ? maxChars : 32767);
}

int Qt_Dialog::Get_Check(int32_t id) const {
    const CONTROL* c = Find(id);
    if (!c || (c->kind != CTL_CHECK_BOX && c->kind != CTL_RADIO)) return 0;
    return static_cast<QAbstractButton*>(c->pWidget)->isChecked() ? 1 : 0;
}

// Changes this one button only: other radios of its group keep their state. The handler is not
// notified, because setChecked does not send clicked.
void Qt_Dialog::Set_Check(int32_t id, int checked) {
    const CONTROL* c = Find(id);
    if (c && (c->kind == CTL_CHECK_BOX || c->kind == CTL_RADIO)) {
        static_cast<QAbstractButton*>(c->pWidget)->setChecked(checked != 0);
    }
}

// With A, B and C in one group, a click on B leaves A off, B on and C off. Radios of other groups
// are not touched.
void Qt_Dialog::Check_In_Group(CONTROL& radio) {
    for (CONTROL& other : m_Controls) {
        if (other.kind == CTL_RADIO && other.group == radio.group) {
            static_cast<QAbstractButton*>(other.pWidget)->setChecked(&other == &radio);
        }
    }
}

void Qt_Dialog::Enable(int32_t id, bool bEnabled) {
    if (CONTROL* c = Find(id)) c->pWidget->setEnabled(bEnabled);
}

bool Qt_Dialog::Is_Enabled(int32_t id) const {
    const CONTROL* c = Find(id);
    return c && c->pWidget->isEnabled();
}

void Qt_Dialog::Show(int32_t id, bool bVisible) {
    if (CONTROL* c = Find(id)) c->pWidget->setVisible(bVisible);
}

bool Qt_Dialog::Is_Visible(int32_t id) const {
    const CONTROL* c = Find(id);
    // Asks whether the control itself was hidden. Qt's isVisible would be false for all controls
    // during Init, when the dialog is not yet on the screen.
    return c && !c->pWidget->isHidden();
}

void Qt_Dialog::Set_Focus(int32_t id) {
    if (CONTROL* c = Find(id)) c->pWidget->setFocus();
}

void Qt_Dialog::Redraw_Control(int32_t id) {
    CONTROL* c = Find(id);
    if (!c) return;
    if (auto* pView = dynamic_cast<QAbstractItemView*>(c->pWidget)) {
        // The rows are painted on the viewport, a child of the view, so an update of the view
        // itself would not redraw them.
        pView->viewport()->update();
    } else {
        c->pWidget->update();
    }
}

void Qt_Dialog::List_Clear(int32_t id) {
    CONTROL* c = List(id);
    if (!c) return;
    m_bSetting = true;
    c->rows.clear();
    if (c->kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(c->pWidget)->clear();
    } else {
        static_cast<QComboBox*>(c->pWidget)->clear();
    }
    m_bSetting = false;
}

// Returns the row's final position. In a sorted list an insertion at 1 moves the old row 1 to 2,
// so row numbers remembered from earlier calls may no longer fit. Both copies take the same index,
// which is what keeps text and data matched to the visible row.
int Qt_Dialog::List_Add(int32_t id, std::string_view text, int64_t nData) {
    CONTROL* c = List(id);
    if (!c) return LIST_NONE;
    int n = static_cast<int>(c->rows.size());
    if (c->style & STYLE_SORTED) {
        std::vector<std::string> texts;
        for (const ROW& r : c->rows) texts.push_back(r.text);
        n = Sorted_Row_Position(texts, text);
    }
    c->rows.insert(c->rows.begin() + n, ROW{std::string(text), nData});
    m_bSetting = true;
    if (c->kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(c->pWidget)->insertItem(n, To_QString(text));
    } else {
        static_cast<QComboBox*>(c->pWidget)->insertItem(n, To_QString(text));
    }
    m_bSetting = false;
    return n;
}

void Qt_Dialog::List_Delete(int32_t id, int nRow) {
    CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return;
    c->rows.erase(c->rows.begin() + nRow);
    m_bSetting = true;
    if (c->kind == CTL_LIST_BOX) {
        // Qt's takeItem removes the item and hands it to the caller, who must delete it.
        delete static_cast<QListWidget*>(c->pWidget)->takeItem(nRow);
    } else {
        static_cast<QComboBox*>(c->pWidget)->removeItem(nRow);
    }
    m_bSetting = false;
}

int Qt_Dialog::List_Count(int32_t id) const {
    const CONTROL* c = List(id);
    return c ? static_cast<int>(c->rows.size()) : 0;
}

std::string Qt_Dialog::List_Get_Text(int32_t id, int nRow) const {
    const CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return {};
    return c->rows[static_cast<std::size_t>(nRow)].text;
}

void Qt_Dialog::List_Set_Text(int32_t id, int nRow, std::string_view text) {
    CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return;
    // The row keeps its place, even in a list with STYLE_SORTED.
    c->rows[static_cast<std::size_t>(nRow)].text = text;
    if (c->kind == CTL_LIST_BOX) {
        static_cast<QListWidget*>(c->pWidget)->item(nRow)->setText(To_QString(text));
    } else {
        static_cast<QComboBox*>(c->pWidget)->setItemText(nRow, To_QString(text));
    }
}

// Row data lives only in rows; the widget gets just the text. A missing row gives 0, which looks
// the same as a row whose data is 0.
int64_t Qt_Dialog::List_Get_Data(int32_t id, int nRow) const {
    const CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return 0;
    return c->rows[static_cast<std::size_t>(nRow)].data;
}

void Qt_Dialog::List_Set_Data(int32_t id, int nRow, int64_t nData) {
    CONTROL* c = List(id);
    if (c && nRow >= 0 && nRow < static_cast<int>(c->rows.size()))
        c->rows[static_cast<std::size_t>(nRow)].data = nData;
}

int Qt_Dialog::List_Get_Selection(int32_t id) const {
    const CONTROL* c = List(id);
    if (!c) return LIST_NONE;
    if (c->kind == CTL_COMBO_BOX) return static_cast<QComboBox*>(c->pWidget)->currentIndex();
    auto* pList = static_cast<QListWidget*>(c->pWidget);
    const int current = pList->currentRow();
    // The current row counts only while it is selected. If rows 2 and 5 are selected and the user
    // then deselects 5, row 5 is still current, but the answer is 2.
    if (current >= 0 && pList->item(current)->isSelected()) return current;
    const QList<QListWidgetItem*> selected = pList->selectedItems();
    return selected.isEmpty() ? LIST_NONE : pList->row(selected.front());
}

// Leaves exactly this row selected, even in a multi-select list. A row out of range, such as
// LIST_NONE when it is negative, clears the selection. The handler is not told.
void Qt_Dialog::List_Select(int32_t id, int nRow) {
    CONTROL* c = List(id);
    if (!c) return;
    const bool bValid = nRow >= 0 && nRow < static_cast<int>(c->rows.size());
    m_bSetting = true;
    if (c->kind == CTL_COMBO_BOX) {
        static_cast<QComboBox*>(c->pWidget)->setCurrentIndex(bValid ? nRow : -1);
    } else {
        auto* pList = static_cast<QListWidget*>(c->pWidget);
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
    const CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return false;
    if (c->kind == CTL_COMBO_BOX) return static_cast<QComboBox*>(c->pWidget)->currentIndex() == nRow;
    return static_cast<QListWidget*>(c->pWidget)->item(nRow)->isSelected();
}

void Qt_Dialog::List_Set_Selected(int32_t id, int nRow, bool bSelected) {
    CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return;
    if (c->kind == CTL_COMBO_BOX || !(c->style & STYLE_MULTI_SELECT)) {
        // With a single choice, turning a row on replaces the selection and turning one off clears
        // it.
        List_Select(id, bSelected ? nRow : LIST_NONE);
        return;
    }
    m_bSetting = true;
    auto* pList = static_cast<QListWidget*>(c->pWidget);
    pList->item(nRow)->setSelected(bSelected);
    // Makes the row current so that List_Get_Selection prefers it. The Select flag leaves the
    // other selected rows as they are, which a plain setCurrentRow would not.
    if (bSelected) pList->setCurrentRow(nRow, QItemSelectionModel::Select);
    m_bSetting = false;
}

int Qt_Dialog::List_Get_Top(int32_t id) const {
    const CONTROL* c = List(id);
    if (!c || c->kind != CTL_LIST_BOX) return 0;
    // Looks up the row just inside the viewport's top left corner. An empty list has none there
    // and reports 0.
    const QModelIndex top = static_cast<QListWidget*>(c->pWidget)->indexAt(QPoint(1, 1));
    return top.isValid() ? top.row() : 0;
}

void Qt_Dialog::List_Set_Top(int32_t id, int nRow) {
    CONTROL* c = List(id);
    if (!c || c->kind != CTL_LIST_BOX || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return;
    auto* pList = static_cast<QListWidget*>(c->pWidget);
    pList->scrollToItem(pList->item(nRow), QAbstractItemView::PositionAtTop);
}

void Qt_Dialog::List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) {
    CONTROL* c = List(id);
    if (!c) return;
    c->tabStops.assign(stops.begin(), stops.end());
    // The delegate fetches the stops each time it paints, so a redraw is enough to apply them.
    Redraw_Control(id);
}

void Qt_Dialog::List_Set_Item_Height(int32_t id, int32_t height) {
    CONTROL* c = List(id);
    if (!c) return;
    c->itemHeight = height;
    // The view keeps the sizes it measured earlier; a new layout makes it ask the delegate's
    // sizeHint again.
    if (auto* pList = dynamic_cast<QListWidget*>(c->pWidget)) pList->doItemsLayout();
}

std::vector<int> Qt_Dialog::Tab_Pixels(int32_t id) const {
    const CONTROL* c = Find(id);
    std::vector<int> pixels;
    if (!c) return pixels;
    // Enough stops for any row: the given ones, then on at the last step.
    int16_t last = 0;
    for (int16_t stop : c->tabStops) {
        pixels.push_back(Dialog_X_To_Pixels(stop, m_Units));
        last = stop;
    }
    while (pixels.size() < 64) {
        // Stops of 20 and 60 units continue with 92, 124 and so on; with no stops given, the list
        // is 32, 64, 96. The steps are added in dialog units and converted one by one, so rounding
        // errors do not build up.
        last = static_cast<int16_t>(last + DEFAULT_TAB_STEP);
        pixels.push_back(Dialog_X_To_Pixels(last, m_Units));
    }
    return pixels;
}

int32_t Qt_Dialog::Row_Height(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->itemHeight : 0;
}

bool Qt_Dialog::Owner_Drawn(int32_t id) const {
    const CONTROL* c = Find(id);
    return c && (c->style & STYLE_OWNER_DRAW);
}

void Qt_Dialog::Draw_Control(int32_t id, QPainter& painter, bool bFocused) {
    const CONTROL* c = Find(id);
    if (!c) return;
    painter.setClipRect(c->pWidget->geometry());
    // The context spans the whole dialog, matching the coordinates of Control_Rect and the shifted
    // origin that the widgets' paintEvent sets up. LIST_NONE as the row tells the handler that it
    // is drawing a control and not a list row.
    Qt_Draw_Context dc(&painter, width(), height());
    m_Handler.Draw_Item(*this,
                        {dc, id, LIST_NONE, Control_Rect(id), false, bFocused, !c->pWidget->isEnabled(), 0});
}

void Qt_Dialog::Draw_Row(int32_t id, QPainter& painter, const QRect& rect, int nRow, bool bSelected,
                         bool bFocused, bool bDisabled) {
    const CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return;
    // QRect's right() is the last pixel inside, so a row from 0 that is 100 wide has right() 99
    // and needs 1 added to give a width of 100. Unlike Draw_Control, this works in the list's own
    // coordinates.
    Qt_Draw_Context dc(&painter, rect.right() + 1, rect.bottom() + 1);
    m_Handler.Draw_Item(*this, {dc, id, nRow, From_QRect(rect), bSelected, bFocused, bDisabled,
                                c->rows[static_cast<std::size_t>(nRow)].data});
}

void Qt_Dialog::Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->spin.Set_Range(lo, hi);
}

void Qt_Dialog::Spin_Set_Position(int32_t id, int32_t position) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->spin.Set_Position(position);
}

int32_t Qt_Dialog::Spin_Get_Position(int32_t id) const {
    const CONTROL* c = Find(id);
    return (c && c->kind == CTL_SPIN) ? c->spin.position : 0;
}

void Qt_Dialog::Spin_Step(int32_t id, int direction) {
    CONTROL* c = Find(id);
    // The end test comes before Step, so a held arrow cannot move the position after End. Step
    // runs before Notify, so a handler that asks for the position sees the result; when it returns
    // false, nothing is sent.
    if (c && c->kind == CTL_SPIN && !m_bEnded && c->spin.Step(direction)) {
        Notify(id, direction > 0 ? NOTIFY_SPIN_UP : NOTIFY_SPIN_DOWN);
    }
}

void Qt_Dialog::Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) static_cast<QProgressBar*>(c->pWidget)->setRange(lo, hi);
}

// Set the range first: QProgressBar ignores a value outside its current range, which is 0 to 100
// until Progress_Set_Range changes it.
void Qt_Dialog::Progress_Set_Position(int32_t id, int32_t position) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) static_cast<QProgressBar*>(c->pWidget)->setValue(position);
}
