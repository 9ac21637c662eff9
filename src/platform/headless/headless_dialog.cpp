/*
 * Plays a dialog from memory: the constructor turns a template into a flat vector of controls, the
 * handler's calls read and change them, and the user's actions change a control first and notify
 * the handler afterwards. Lookups go by id, and a missing control makes a setter do nothing and a
 * getter return a default. Nothing adds or removes controls after construction, so a control
 * pointer stays good while handler code runs; row pointers don't have that promise. Once the
 * dialog has ended, user actions are refused and notifications dropped, but the plain setters
 * still work.
 */
#include "platform/headless/headless_dialog.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int32_t DEFAULT_ROW_HEIGHT = 16;

} // namespace

Headless_Dialog::Headless_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler)
    : m_Id(dialogTemplate.id), m_Client{0, 0, Dialog_X_To_Pixels(dialogTemplate.cx, HEADLESS_DIALOG_UNITS),
                                        Dialog_Y_To_Pixels(dialogTemplate.cy, HEADLESS_DIALOG_UNITS)},
      m_Caption(dialogTemplate.caption ? dialogTemplate.caption : ""), m_pHandler(&handler) {
    // The group numbers run parallel to the template's controls, so groups[i] belongs to control
    // i. Click needs them to know which radio buttons to clear.
    const std::vector<int> groups = Radio_Groups(dialogTemplate.controls);
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const CONTROL_TEMPLATE& t = dialogTemplate.controls[i];
        CONTROL c;
        c.kind = t.kind;
        c.id = t.id;
        c.style = t.style;
        c.group = groups[i];
        c.rect = Control_Pixel_Rect(t, HEADLESS_DIALOG_UNITS);
        // A list kind doesn't take over its template text. Null text leaves the string empty, as a
        // std::string must not be built from a null pointer.
        if (!Is_List_Kind(t.kind) && t.text) c.text = t.text;
        c.bEnabled = !(t.style & STYLE_DISABLED);
        c.bVisible = !(t.style & STYLE_HIDDEN);
        c.tabStops.assign(t.tabStops.begin(), t.tabStops.end());
        m_Controls.push_back(std::move(c));
    }
}

Headless_Dialog::CONTROL* Headless_Dialog::Find(int32_t id) {
    return Find_Control(m_Controls, id);
}

// Reuses the non-const lookup and hands the result back as const, so the search is written once.
const Headless_Dialog::CONTROL* Headless_Dialog::Find(int32_t id) const {
    return const_cast<Headless_Dialog*>(this)->Find(id);
}

Headless_Dialog::CONTROL* Headless_Dialog::List(int32_t id) {
    return Find_List_Control(m_Controls, id);
}

const Headless_Dialog::CONTROL* Headless_Dialog::List(int32_t id) const {
    return const_cast<Headless_Dialog*>(this)->List(id);
}

// The range check that the row methods lean on: null for an id that is no list and for a row
// outside 0..size-1. With three rows, 2 is the last good number and 3 gives null.
const Headless_Dialog::ROW* Headless_Dialog::Row(int32_t id, int nRow) const {
    const CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return nullptr;
    return &c->rows[static_cast<std::size_t>(nRow)];
}

// The first result wins: End(1) followed by End(2) leaves 1. Run_Dialog and handlers can therefore
// both end a dialog without overwriting each other.
void Headless_Dialog::End(int nResult) {
    if (m_bEnded) return;
    m_bEnded = true;
    m_nResult = nResult;
}

CONTROL_KIND Headless_Dialog::Control_Kind(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->kind : CTL_STATIC_TEXT;
}

Rect Headless_Dialog::Control_Rect(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->rect : Rect{};
}

std::string Headless_Dialog::Get_Text(int32_t id) const {
    const CONTROL* c = Find(id);
    if (!c) return {};
    // A combo box without the edit style shows its selected row, so its text is looked up there
    // and is empty without a valid selection. Text stored by Set_Text doesn't show up for such a
    // box.
    if (c->kind == CTL_COMBO_BOX && !(c->style & STYLE_DROPDOWN_EDIT)) {
        const ROW* row = Row(id, c->selection);
        return row ? row->text : std::string();
    }
    return c->text;
}

// Stores the text as given: the text limit is applied only in Type_Text, and no edit notification
// is sent, so a handler can call this from its own command code without being called back.
void Headless_Dialog::Set_Text(int32_t id, std::string_view text) {
    if (CONTROL* c = Find(id)) c->text = text;
}

void Headless_Dialog::Set_Text_Limit(int32_t id, int32_t maxChars) {
    if (CONTROL* c = Find(id)) c->textLimit = maxChars;
}

int Headless_Dialog::Get_Check(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->check : 0;
}

// Any nonzero value is stored as 1. Other radio buttons of the group keep their state here; Click
// is what clears them.
void Headless_Dialog::Set_Check(int32_t id, int checked) {
    if (CONTROL* c = Find(id)) c->check = checked ? 1 : 0;
}

void Headless_Dialog::Enable(int32_t id, bool bEnabled) {
    if (CONTROL* c = Find(id)) c->bEnabled = bEnabled;
}

bool Headless_Dialog::Is_Enabled(int32_t id) const {
    const CONTROL* c = Find(id);
    return c && c->bEnabled;
}

void Headless_Dialog::Show(int32_t id, bool bVisible) {
    if (CONTROL* c = Find(id)) c->bVisible = bVisible;
}

bool Headless_Dialog::Is_Visible(int32_t id) const {
    const CONTROL* c = Find(id);
    return c && c->bVisible;
}

void Headless_Dialog::Redraw_Control(int32_t id) {
    if (CONTROL* c = Find(id)) ++c->redraws;
}

void Headless_Dialog::List_Clear(int32_t id) {
    if (CONTROL* c = List(id)) {
        c->rows.clear();
        c->selection = LIST_NONE;
        c->top = 0;
    }
}

int Headless_Dialog::List_Add(int32_t id, std::string_view text, int64_t data) {
    CONTROL* c = List(id);
    if (!c) return LIST_NONE;
    int n = static_cast<int>(c->rows.size());
    // A sorted list chooses the row's place itself, and a selection at or behind that place moves
    // along with its row. With selection 2, a new row at 1 makes it 3, while a new row at 4 leaves
    // it at 2.
    if (c->style & STYLE_SORTED) {
        std::vector<std::string> texts;
        for (const ROW& r : c->rows) texts.push_back(r.text);
        n = Sorted_Row_Position(texts, text);
        if (c->selection >= n) ++c->selection;
    }
    // In an unsorted list n is still the row count, so this appends. Inserting may move the rows,
    // so a ROW pointer taken earlier must not be used afterwards.
    c->rows.insert(c->rows.begin() + n, ROW{std::string(text), data, false});
    return n;
}

void Headless_Dialog::List_Delete(int32_t id, int nRow) {
    CONTROL* c = List(id);
    if (!c || !Row(id, nRow)) return;
    c->rows.erase(c->rows.begin() + nRow);
    // Deleting the selected row drops the selection instead of passing it to a neighbour. A
    // selection further down follows its row: deleting row 1 turns selection 3 into 2.
    if (c->selection == nRow) {
        c->selection = LIST_NONE;
    } else if (c->selection > nRow) {
        --c->selection;
    }
}

int Headless_Dialog::List_Count(int32_t id) const {
    const CONTROL* c = List(id);
    return c ? static_cast<int>(c->rows.size()) : 0;
}

std::string Headless_Dialog::List_Get_Text(int32_t id, int nRow) const {
    const ROW* r = Row(id, nRow);
    return r ? r->text : std::string();
}

// The row keeps its place even in a sorted list; only List_Add sorts.
void Headless_Dialog::List_Set_Text(int32_t id, int nRow, std::string_view text) {
    if (Row(id, nRow)) List(id)->rows[static_cast<std::size_t>(nRow)].text = text;
}

int64_t Headless_Dialog::List_Get_Data(int32_t id, int nRow) const {
    const ROW* r = Row(id, nRow);
    return r ? r->data : 0;
}

void Headless_Dialog::List_Set_Data(int32_t id, int nRow, int64_t data) {
    if (Row(id, nRow)) List(id)->rows[static_cast<std::size_t>(nRow)].data = data;
}

int Headless_Dialog::List_Get_Selection(int32_t id) const {
    const CONTROL* c = List(id);
    return c ? c->selection : LIST_NONE;
}

// Unmarks all rows and then marks nRow, or leaves nothing selected if the row is out of range. The
// handler isn't notified; Select_Row adds that for a choice made by the user.
void Headless_Dialog::List_Select(int32_t id, int nRow) {
    CONTROL* c = List(id);
    if (!c) return;
    for (ROW& r : c->rows) r.bSelected = false;
    c->selection = Row(id, nRow) ? nRow : LIST_NONE;
    if (c->selection != LIST_NONE) {
        c->rows[static_cast<std::size_t>(nRow)].bSelected = true;
        // An edit-style combo box has text of its own, which Get_Text returns, so the chosen row's
        // text must be copied into it. Clearing the selection leaves that text alone.
        if (c->kind == CTL_COMBO_BOX && (c->style & STYLE_DROPDOWN_EDIT))
            c->text = c->rows[static_cast<std::size_t>(nRow)].text;
    }
}

bool Headless_Dialog::List_Is_Selected(int32_t id, int nRow) const {
    const ROW* r = Row(id, nRow);
    return r && r->bSelected;
}

void Headless_Dialog::List_Set_Selected(int32_t id, int nRow, bool bSelected) {
    CONTROL* c = List(id);
    if (!c || !Row(id, nRow)) return;
    // Without multi-select at most one row may be marked, so the change goes through List_Select,
    // which unmarks the others.
    if (!(c->style & STYLE_MULTI_SELECT)) {
        List_Select(id, bSelected ? nRow : LIST_NONE);
        return;
    }
    // With multi-select the marks are independent, and selection holds the row marked last;
    // unmarking a row doesn't move it.
    c->rows[static_cast<std::size_t>(nRow)].bSelected = bSelected;
    if (bSelected) c->selection = nRow;
}

int Headless_Dialog::List_Get_Top(int32_t id) const {
    const CONTROL* c = List(id);
    return c ? c->top : 0;
}

// The top row is held within 0..count-1, so 9 becomes 4 in a list of five rows. The inner max
// keeps the upper bound at 0 for an empty list, since std::clamp needs a lower bound no greater
// than the upper one.
void Headless_Dialog::List_Set_Top(int32_t id, int nRow) {
    if (CONTROL* c = List(id))
        c->top = std::clamp(nRow, 0, std::max(0, static_cast<int>(c->rows.size()) - 1));
}

void Headless_Dialog::List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) {
    if (CONTROL* c = List(id)) c->tabStops.assign(stops.begin(), stops.end());
}

void Headless_Dialog::List_Set_Item_Height(int32_t id, int32_t height) {
    if (CONTROL* c = List(id)) c->itemHeight = height;
}

// Spins and progress bars share the range field, so the kind check keeps a spin call from changing
// a progress bar, and the other way round in the progress setters.
void Headless_Dialog::Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->range.Set_Range(lo, hi);
}

void Headless_Dialog::Spin_Set_Position(int32_t id, int32_t position) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->range.Set_Position(position);
}

int32_t Headless_Dialog::Spin_Get_Position(int32_t id) const {
    const CONTROL* c = Find(id);
    return (c && c->kind == CTL_SPIN) ? c->range.position : 0;
}

void Headless_Dialog::Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) c->range.Set_Range(lo, hi);
}

void Headless_Dialog::Progress_Set_Position(int32_t id, int32_t position) {
    CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) c->range.Set_Position(position);
}

// The gate in front of the user's actions. The handler's own setters use Find or List instead, so
// they can still change a disabled or hidden control.
Headless_Dialog::CONTROL* Headless_Dialog::Usable(int32_t id) {
    CONTROL* c = Find(id);
    return (!m_bEnded && c && c->bEnabled && c->bVisible) ? c : nullptr;
}

// Handler code runs inside this call and may change controls or end the dialog, so callers finish
// their own changes first and check m_bEnded if they go on afterwards.
void Headless_Dialog::Notify(int32_t id, int nCode) {
    if (!m_bEnded && m_pHandler) Deliver_Command(*this, *m_pHandler, id, nCode);
}

bool Headless_Dialog::Click(int32_t id) {
    CONTROL* c = Usable(id);
    if (!c) return false;
    switch (c->kind) {
    case CTL_CHECK_BOX:
        c->check = c->check ? 0 : 1;
        break;
    case CTL_RADIO:
        // Clears the whole group, the clicked button included, and then sets the clicked one, so
        // exactly one ends up checked.
        for (CONTROL& other : m_Controls) {
            if (other.group == c->group) other.check = 0;
        }
        c->check = 1;
        break;
    // These kinds have no state to change, but the click still moves the focus and reaches the
    // handler.
    case CTL_PUSH_BUTTON:
    case CTL_STATIC_TEXT:
    case CTL_PICTURE_FRAME:
        break;
    // Leaves before the focus is set, so a refused click changes nothing.
    default:
        return false;
    }
    m_Focus = id;
    Notify(id, NOTIFY_CLICKED);
    return true;
}

// Choosing the row that is already selected notifies the handler again.
bool Headless_Dialog::Select_Row(int32_t id, int nRow) {
    CONTROL* c = Usable(id);
    if (!c || !Is_List_Kind(c->kind) || !Row(id, nRow)) return false;
    List_Select(id, nRow);
    m_Focus = id;
    Notify(id, NOTIFY_SELECTION_CHANGED);
    return true;
}

bool Headless_Dialog::Double_Click_Row(int32_t id, int nRow) {
    CONTROL* c = Usable(id);
    // Select_Row comes last in the test because it already acts: the handler gets a selection
    // change before the double click. If it ends the dialog on the first, Notify drops the second
    // and the result is still true.
    if (!c || c->kind != CTL_LIST_BOX || !Select_Row(id, nRow)) return false;
    Notify(id, NOTIFY_DOUBLE_CLICKED);
    return true;
}

bool Headless_Dialog::Type_Text(int32_t id, std::string_view text) {
    CONTROL* c = Usable(id);
    if (!c || (c->style & STYLE_READ_ONLY)) return false;
    if (c->kind != CTL_EDIT && !(c->kind == CTL_COMBO_BOX && (c->style & STYLE_DROPDOWN_EDIT))) return false;
    // Collected from empty, so the new text replaces the old one.
    std::string typed;
    for (char ch : text) {
        // Skipped characters don't count towards the limit: with STYLE_NUMBER and a limit of 2,
        // "a12b3" becomes "12". The cast is needed because std::isdigit is undefined for negative
        // char values. A limit of 0 means none.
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
    CONTROL* c = Usable(id);
    if (!c || c->kind != CTL_SPIN) return false;
    // Each press is notified separately, after its step. The presses stop early when Step returns
    // false or when the handler ends the dialog; zero steps press nothing and still return true.
    for (int i = 0; i < std::abs(steps) && !m_bEnded && c->range.Step(steps); ++i) {
        Notify(id, steps > 0 ? NOTIFY_SPIN_UP : NOTIFY_SPIN_DOWN);
    }
    return true;
}

// The cancel button isn't looked up, so this also works when the dialog has none or has it
// disabled. This method doesn't call End itself.
void Headless_Dialog::Cancel() {
    Notify(ID_CANCEL_BUTTON, NOTIFY_CLICKED);
}

std::vector<DRAW_CALL> Headless_Dialog::Draw_Control(int32_t id) {
    const CONTROL* c = Find(id);
    if (!c || !m_pHandler) return {};
    if (c->kind == CTL_LIST_BOX || c->kind == CTL_COMBO_BOX) {
        const int32_t rowHeight = c->itemHeight > 0 ? c->itemHeight : DEFAULT_ROW_HEIGHT;
        // The context is as tall as all rows together, whatever the control's height: three rows
        // of 16 pixels need 48, and row 2 covers 32 to 48. The scroll position plays no part, so
        // rows scrolled out of view are drawn too.
        Recording_Context dc(c->rect.Width(), rowHeight * static_cast<int32_t>(c->rows.size()));
        for (std::size_t i = 0; i < c->rows.size(); ++i) {
            const int32_t top = rowHeight * static_cast<int32_t>(i);
            const ROW& row = c->rows[i];
            m_pHandler->Draw_Item(*this, {dc,
                                          id,
                                          static_cast<int>(i),
                                          {0, top, c->rect.Width(), top + rowHeight},
                                          row.bSelected,
                                          static_cast<int>(i) == c->selection,
                                          !c->bEnabled,
                                          row.data});
        }
        return dc.calls;
    }
    // Any other control is drawn once, at its own place in a context of the client area's size.
    // LIST_NONE stands for the row, and the focus flag comes from m_Focus, where list rows take it
    // from the selection.
    Recording_Context dc(m_Client.Width(), m_Client.Height());
    m_pHandler->Draw_Item(*this, {dc, id, LIST_NONE, c->rect, false, m_Focus == id, !c->bEnabled, 0});
    return dc.calls;
}

int Headless_Dialog::Redraw_Count(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->redraws : 0;
}

// There is no kind check here, so a progress bar's lower bound can be read as well; the same goes
// for Spin_Upper.
int32_t Headless_Dialog::Spin_Lower(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->range.lo : 0;
}

int32_t Headless_Dialog::Spin_Upper(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->range.hi : 0;
}

int32_t Headless_Dialog::Progress_Position(int32_t id) const {
    const CONTROL* c = Find(id);
    return (c && c->kind == CTL_PROGRESS_BAR) ? c->range.position : 0;
}

std::vector<int16_t> Headless_Dialog::Tab_Stops(int32_t id) const {
    const CONTROL* c = Find(id);
    return c ? c->tabStops : std::vector<int16_t>{};
}
