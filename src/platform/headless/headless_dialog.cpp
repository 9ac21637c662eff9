/*
 * Plays the parts of the widgets and of the user for a dialog held in memory. The base class keeps
 * the controls with their rows, texts and ranges, while this class keeps a parallel list of widget
 * states matched by index, so the two must stay in step. Calls from the handler change that state
 * without a notification. User actions on a control first pass through Usable, and Click,
 * Select_Row and Type_Text store the new state before they call Notify, so the handler reads the
 * new values. A lookup of an unknown control gives a neutral value.
 */
#include "platform/headless/headless_dialog.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

constexpr int32_t DEFAULT_ROW_HEIGHT = 16;

} // namespace

// The widgets are pushed in the order of Controls(), because Widget() finds a state by the
// control's index. The disabled and hidden styles only set the starting state; later calls to
// Enable and Show work on the widget and leave the style alone.
Headless_Dialog::Headless_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                                 const Rect& owner, const Rect& workArea)
    : Dialog_Controls(dialogTemplate, handler, HEADLESS_DIALOG_UNITS, owner),
      m_Caption(dialogTemplate.caption ? dialogTemplate.caption : "") {
    Place_Window(Centred_Rect(Template_Client_Rect(), owner, workArea));
    for (const DIALOG_CONTROL& c : Controls()) {
        WIDGET w;
        w.bEnabled = !(c.style & STYLE_DISABLED);
        w.bVisible = !(c.style & STYLE_HIDDEN);
        m_Widgets.push_back(w);
    }
}

// Every change of m_Window goes through here, which keeps the history complete; a move to the same
// place is recorded too.
void Headless_Dialog::Place_Window(const Rect& window) {
    m_Window = window;
    m_WindowHistory.push_back(window);
}

void Headless_Dialog::Move(int32_t left, int32_t top) {
    Place_Window(m_Window.Moved(left - m_Window.left, top - m_Window.top));
}

void Headless_Dialog::Resize_Window(int32_t width, int32_t height) {
    Place_Window({m_Window.left, m_Window.top, m_Window.left + width, m_Window.top + height});
}

Headless_Dialog::WIDGET* Headless_Dialog::Widget(int32_t id) {
    DIALOG_CONTROL* c = Find(id);
    return c ? &Widget(*c) : nullptr;
}

const Headless_Dialog::WIDGET* Headless_Dialog::Widget(int32_t id) const {
    return const_cast<Headless_Dialog*>(this)->Widget(id);
}

// Together with Row_Inserted and Row_Deleted this keeps selectedRows as long as the control's
// rows; other methods index it after checking only the row number.
void Headless_Dialog::Rows_Cleared(const DIALOG_CONTROL& list) {
    WIDGET& w = Widget(list);
    w.selectedRows.clear();
    w.selection = LIST_NONE;
    w.top = 0;
}

void Headless_Dialog::Row_Inserted(const DIALOG_CONTROL& list, int nRow) {
    WIDGET& w = Widget(list);
    w.selectedRows.insert(w.selectedRows.begin() + nRow, false);
    // A selection at or below the new row moves down with its text: with row 3 selected, an
    // insertion at 1 or at 3 makes it 4, and one at 4 leaves it.
    if (w.selection >= nRow) ++w.selection;
}

void Headless_Dialog::Row_Deleted(const DIALOG_CONTROL& list, int nRow) {
    WIDGET& w = Widget(list);
    w.selectedRows.erase(w.selectedRows.begin() + nRow);
    // With row 3 selected, deleting row 3 leaves no selection, while deleting row 1 makes the
    // selection 2.
    if (w.selection == nRow) {
        w.selection = LIST_NONE;
    } else if (w.selection > nRow) {
        --w.selection;
    }
}

Rect Headless_Dialog::Control_Rect(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->rect : Rect{};
}

int Headless_Dialog::Get_Check(int32_t id) const {
    const WIDGET* w = Widget(id);
    return w ? w->check : 0;
}

void Headless_Dialog::Set_Check(int32_t id, int checked) {
    if (WIDGET* w = Widget(id)) w->check = checked ? 1 : 0;
}

void Headless_Dialog::Enable(int32_t id, bool bEnabled) {
    if (WIDGET* w = Widget(id)) w->bEnabled = bEnabled;
}

bool Headless_Dialog::Is_Enabled(int32_t id) const {
    const WIDGET* w = Widget(id);
    return w && w->bEnabled;
}

void Headless_Dialog::Show(int32_t id, bool bVisible) {
    if (WIDGET* w = Widget(id)) w->bVisible = bVisible;
}

bool Headless_Dialog::Is_Visible(int32_t id) const {
    const WIDGET* w = Widget(id);
    return w && w->bVisible;
}

void Headless_Dialog::Redraw_Control(int32_t id) {
    if (WIDGET* w = Widget(id)) ++w->redraws;
}

int Headless_Dialog::List_Get_Selection(int32_t id) const {
    // List(id) is tested first because Widget(id) is null for an unknown control.
    return List(id) ? Widget(id)->selection : LIST_NONE;
}

void Headless_Dialog::List_Select(int32_t id, int nRow) {
    DIALOG_CONTROL* c = List(id);
    if (!c) return;
    WIDGET& w = Widget(*c);
    std::fill(w.selectedRows.begin(), w.selectedRows.end(), false);
    // A row out of range clears the selection, which is how LIST_NONE deselects; the old marks are
    // already gone by then.
    w.selection = Row(id, nRow) ? nRow : LIST_NONE;
    if (w.selection != LIST_NONE) {
        w.selectedRows[static_cast<std::size_t>(nRow)] = true;
        // A drop-down with an edit field shows the chosen row as its text, so text typed earlier
        // is replaced.
        if (c->kind == CTL_COMBO_BOX && (c->style & STYLE_DROPDOWN_EDIT))
            c->text = c->rows[static_cast<std::size_t>(nRow)].text;
    }
}

bool Headless_Dialog::List_Is_Selected(int32_t id, int nRow) const {
    return Row(id, nRow) && Widget(id)->selectedRows[static_cast<std::size_t>(nRow)];
}

void Headless_Dialog::List_Set_Selected(int32_t id, int nRow, bool bSelected) {
    if (!Row(id, nRow)) return;
    // A single-selection list goes through List_Select so that two rows are never marked at once.
    // In a multi-selection list the other marks stay, and selection follows the row marked last,
    // even after that row is unmarked.
    if (!(List(id)->style & STYLE_MULTI_SELECT)) {
        List_Select(id, bSelected ? nRow : LIST_NONE);
        return;
    }
    WIDGET& w = *Widget(id);
    w.selectedRows[static_cast<std::size_t>(nRow)] = bSelected;
    if (bSelected) w.selection = nRow;
}

int Headless_Dialog::List_Get_Top(int32_t id) const {
    return List(id) ? Widget(id)->top : 0;
}

// The top row is held inside the list: with 5 rows, 9 becomes 4. The inner max gives an empty list
// an upper bound of 0, since clamp needs bounds in order.
void Headless_Dialog::List_Set_Top(int32_t id, int nRow) {
    if (const DIALOG_CONTROL* c = List(id))
        Widget(*c).top = std::clamp(nRow, 0, std::max(0, static_cast<int>(c->rows.size()) - 1));
}

DIALOG_CONTROL* Headless_Dialog::Usable(int32_t id) {
    DIALOG_CONTROL* c = Find(id);
    return (!Ended() && c && Widget(*c).bEnabled && Widget(*c).bVisible) ? c : nullptr;
}

bool Headless_Dialog::Click(int32_t id) {
    DIALOG_CONTROL* c = Usable(id);
    if (!c) return false;
    switch (c->kind) {
    case CTL_CHECK_BOX:
        Widget(*c).check = Widget(*c).check ? 0 : 1;
        break;
    case CTL_RADIO:
        Check_In_Group(*c);
        break;
    case CTL_PUSH_BUTTON:
    case CTL_STATIC_TEXT:
    case CTL_PICTURE_FRAME:
        break;
    default:
        return false;
    }
    // Focus and check state are set before the notification, since the handler may read them or
    // end the dialog while it runs.
    m_Focus = id;
    Notify(id, NOTIFY_CLICKED);
    return true;
}

// Choosing the row that is already selected still notifies the handler.
bool Headless_Dialog::Select_Row(int32_t id, int nRow) {
    DIALOG_CONTROL* c = Usable(id);
    if (!c || !Is_List_Kind(c->kind) || !Row(id, nRow)) return false;
    List_Select(id, nRow);
    m_Focus = id;
    Notify(id, NOTIFY_SELECTION_CHANGED);
    return true;
}

bool Headless_Dialog::Double_Click_Row(int32_t id, int nRow) {
    DIALOG_CONTROL* c = Usable(id);
    // Select_Row sends the selection change first, so the handler gets two notifications, in the
    // order of a real double click.
    if (!c || c->kind != CTL_LIST_BOX || !Select_Row(id, nRow)) return false;
    Notify(id, NOTIFY_DOUBLE_CLICKED);
    return true;
}

bool Headless_Dialog::Type_Text(int32_t id, std::string_view text) {
    DIALOG_CONTROL* c = Usable(id);
    if (!c || (c->style & STYLE_READ_ONLY)) return false;
    if (c->kind != CTL_EDIT && !(c->kind == CTL_COMBO_BOX && (c->style & STYLE_DROPDOWN_EDIT))) return false;
    std::string typed;
    for (char ch : text) {
        // Skipped characters do not count towards the limit: with STYLE_NUMBER and a limit of 3,
        // "1a234" becomes "123". A limit of 0 or less means none. The cast is needed because
        // isdigit is undefined for negative char values.
        if ((c->style & STYLE_NUMBER) && !std::isdigit(static_cast<unsigned char>(ch))) continue;
        if (c->textLimit > 0 && static_cast<int32_t>(typed.size()) >= c->textLimit) break;
        typed += ch;
    }
    c->text = typed;
    m_Focus = id;
    Notify(id, NOTIFY_EDIT_CHANGED);
    return true;
}

bool Headless_Dialog::Spin(int32_t id, int steps) {
    DIALOG_CONTROL* c = Usable(id);
    if (!c || c->kind != CTL_SPIN) return false;
    // The sign of steps gives the direction and its size the number of clicks. The loop stops
    // early once Spin_Click returns false, and the action still counts as done.
    for (int i = 0; i < std::abs(steps) && Spin_Click(*c, steps); ++i) {
    }
    return true;
}

bool Headless_Dialog::Resize(int32_t width, int32_t height) {
    if (Ended() || Sizing() == DIALOG_FIXED_SIZE) return false;
    Set_Size(width, height);
    return true;
}

// This does not go through Usable, so the notification is sent even if the cancel button is
// missing, disabled or hidden.
void Headless_Dialog::Cancel() {
    Notify(ID_CANCEL_BUTTON, NOTIFY_CLICKED);
}

// A list is drawn whole, whatever its top row, on a canvas as high as all its rows: 3 rows without
// an item height give 48 pixels, with row 2 at 32 to 48. Any other control is drawn at its own
// rectangle on a canvas of the window's size.
std::vector<DRAW_CALL> Headless_Dialog::Draw_Control(int32_t id) {
    const DIALOG_CONTROL* c = Find(id);
    if (!c) return {};
    const WIDGET& w = Widget(*c);
    if (Is_List_Kind(c->kind)) {
        const int32_t rowHeight = c->itemHeight > 0 ? c->itemHeight : DEFAULT_ROW_HEIGHT;
        Recording_Context dc(c->rect.Width(), rowHeight * static_cast<int32_t>(c->rows.size()));
        for (std::size_t i = 0; i < c->rows.size(); ++i) {
            const int32_t top = rowHeight * static_cast<int32_t>(i);
            const int nRow = static_cast<int>(i);
            Draw_Item(dc, *c, nRow, {0, top, c->rect.Width(), top + rowHeight}, w.selectedRows[i],
                      nRow == w.selection, !w.bEnabled);
        }
        return dc.calls;
    }
    Recording_Context dc(m_Window.Width(), m_Window.Height());
    Draw_Item(dc, *c, LIST_NONE, c->rect, false, m_Focus == id, !w.bEnabled);
    return dc.calls;
}

int Headless_Dialog::Redraw_Count(int32_t id) const {
    const WIDGET* w = Widget(id);
    return w ? w->redraws : 0;
}

int Headless_Dialog::Hover_Cursor(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->cursor : CURSOR_ARROW;
}

int32_t Headless_Dialog::Spin_Lower(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->range.lo : 0;
}

int32_t Headless_Dialog::Spin_Upper(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->range.hi : 0;
}

int32_t Headless_Dialog::Progress_Position(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    // The kind is checked because spin controls use the same range field.
    return (c && c->kind == CTL_PROGRESS_BAR) ? c->range.position : 0;
}

std::vector<int16_t> Headless_Dialog::Tab_Stops(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->tabStops : std::vector<int16_t>{};
}
