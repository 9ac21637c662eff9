#include "platform/dialog_controls.h"

#include <algorithm>
#include <cctype>

namespace {

int Compare_Ignoring_Case(std::string_view a, std::string_view b) {
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ca = std::tolower(static_cast<unsigned char>(a[i]));
        const int cb = std::tolower(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Where a sorted list puts a new row: before the first row that compares
// greater, case ignored (after equal ones).
int Sorted_Row_Position(const std::vector<DIALOG_ROW>& rows, std::string_view text) {
    int n = 0;
    for (const DIALOG_ROW& row : rows) {
        if (Compare_Ignoring_Case(text, row.text) < 0) break;
        ++n;
    }
    return n;
}

} // namespace

void SPIN_STATE::Set_Range(int32_t newLo, int32_t newHi) {
    lo = newLo;
    hi = newHi;
    Set_Position(position);
}

void SPIN_STATE::Set_Position(int32_t newPosition) {
    position = std::clamp(newPosition, std::min(lo, hi), std::max(lo, hi));
}

bool SPIN_STATE::Step(int direction) {
    const int32_t before = position;
    const int32_t towardsHigh = hi >= lo ? 1 : -1;
    Set_Position(position + (direction > 0 ? towardsHigh : -towardsHigh));
    return position != before;
}

std::vector<int> Radio_Groups(std::span<const CONTROL_TEMPLATE> controls) {
    std::vector<int> groups(controls.size(), -1);
    int group = -1;
    bool bInRun = false;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i].kind != CTL_RADIO) {
            bInRun = false;
            continue;
        }
        if (!bInRun || (controls[i].style & STYLE_GROUP)) ++group;
        bInRun = true;
        groups[i] = group;
    }
    return groups;
}

Dialog_Controls::Dialog_Controls(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler,
                                 DIALOG_UNITS units, const Rect& owner)
    : m_Id(dialogTemplate.id), m_pHandler(&handler), m_Units(units),
      m_Sizing(dialogTemplate.sizing), m_TemplateClient{0, 0, Dialog_X_To_Pixels(dialogTemplate.cx, units),
                                                        Dialog_Y_To_Pixels(dialogTemplate.cy, units)},
      m_Owner(owner), m_ToldSize(m_TemplateClient) {
    const std::vector<int> groups = Radio_Groups(dialogTemplate.controls);
    m_Controls.reserve(dialogTemplate.controls.size());
    for (std::size_t i = 0; i < dialogTemplate.controls.size(); ++i) {
        const CONTROL_TEMPLATE& t = dialogTemplate.controls[i];
        DIALOG_CONTROL c;
        c.kind = t.kind;
        c.id = t.id;
        c.style = t.style;
        c.group = groups[i];
        c.templateRect = Control_Pixel_Rect(t, units);
        c.rect = c.templateRect;
        if (!Is_List_Kind(t.kind) && t.text) c.text = t.text;
        c.tabStops.assign(t.tabStops.begin(), t.tabStops.end());
        m_Controls.push_back(std::move(c));
    }
}

DIALOG_CONTROL* Dialog_Controls::Find(int32_t id) {
    for (DIALOG_CONTROL& c : m_Controls) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

const DIALOG_CONTROL* Dialog_Controls::Find(int32_t id) const {
    return const_cast<Dialog_Controls*>(this)->Find(id);
}

DIALOG_CONTROL* Dialog_Controls::List(int32_t id) {
    DIALOG_CONTROL* c = Find(id);
    return (c && Is_List_Kind(c->kind)) ? c : nullptr;
}

const DIALOG_CONTROL* Dialog_Controls::List(int32_t id) const {
    return const_cast<Dialog_Controls*>(this)->List(id);
}

const DIALOG_ROW* Dialog_Controls::Row(int32_t id, int nRow) const {
    const DIALOG_CONTROL* c = List(id);
    if (!c || nRow < 0 || nRow >= static_cast<int>(c->rows.size())) return nullptr;
    return &c->rows[static_cast<std::size_t>(nRow)];
}

std::size_t Dialog_Controls::Index_Of(const DIALOG_CONTROL& control) const {
    return static_cast<std::size_t>(&control - m_Controls.data());
}

void Dialog_Controls::Start(intptr_t initParam) {
    if (m_pHandler) m_pHandler->Init(*this, initParam);
}

void Dialog_Controls::Take_State_Of(const Dialog_Controls& source) {
    // Pixels of the source's dialog units become pixels of these.
    const auto scale = [](int32_t v, int32_t to, int32_t from) { return (v * to + from / 2) / from; };
    const auto across = [&](int32_t v) { return scale(v, m_Units.baseX, source.m_Units.baseX); };
    const auto down = [&](int32_t v) { return scale(v, m_Units.baseY, source.m_Units.baseY); };
    const Rect grown = source.Client_Rect();
    const Rect sourceTemplate = source.Template_Client_Rect();
    Set_Size(m_TemplateClient.Width() + across(grown.Width() - sourceTemplate.Width()),
             m_TemplateClient.Height() + down(grown.Height() - sourceTemplate.Height()));
    for (const DIALOG_CONTROL& from : source.m_Controls) {
        if (!Find(from.id)) continue;
        const int32_t id = from.id;
        Set_Text(id, from.kind == CTL_EDIT ? source.Get_Text(id) : from.text);
        if (Is_List_Kind(from.kind)) {
            List_Set_Tab_Stops(id, from.tabStops);
            if (from.itemHeight > 0) List_Set_Item_Height(id, down(from.itemHeight));
            List_Clear(id);
            for (const DIALOG_ROW& row : from.rows) List_Add(id, row.text, row.data);
            for (int nRow = 0; nRow < static_cast<int>(from.rows.size()); ++nRow) {
                if (source.List_Is_Selected(id, nRow)) List_Set_Selected(id, nRow, true);
            }
            List_Select(id, source.List_Get_Selection(id));
            List_Set_Top(id, source.List_Get_Top(id));
        } else if (from.kind == CTL_SPIN) {
            Spin_Set_Range(id, from.range.lo, from.range.hi);
            Spin_Set_Position(id, source.Spin_Get_Position(id));
        } else if (from.kind == CTL_PROGRESS_BAR) {
            Progress_Set_Range(id, from.range.lo, from.range.hi);
            Progress_Set_Position(id, from.range.position);
        } else if (from.kind == CTL_CHECK_BOX || from.kind == CTL_RADIO) {
            Set_Check(id, source.Get_Check(id));
        }
        Enable(id, source.Is_Enabled(id));
        Show(id, source.Is_Visible(id));
    }
}

void Dialog_Controls::End(int nResult) {
    if (m_bEnded) return;
    m_bEnded = true;
    m_nResult = nResult;
    Close_Window(nResult);
}

void Dialog_Controls::Notify(int32_t id, int nCode) {
    if (m_bEnded || !m_pHandler) return;
    const bool bHandled = m_pHandler->Command(*this, id, nCode);
    if (!bHandled && nCode == NOTIFY_CLICKED && (id == ID_OK_BUTTON || id == ID_CANCEL_BUTTON)) End(id);
}

Rect Dialog_Controls::Allowed_Size(int32_t width, int32_t height) const {
    const int32_t minWidth = m_TemplateClient.Width();
    const int32_t minHeight = m_TemplateClient.Height();
    switch (m_Sizing) {
    case DIALOG_GROWS_TALLER:
        return {0, 0, minWidth, std::max(height, minHeight)};
    case DIALOG_RESIZABLE:
        return {0, 0, std::max(width, minWidth), std::max(height, minHeight)};
    case DIALOG_FIXED_SIZE:
        break;
    }
    return m_TemplateClient;
}

void Dialog_Controls::Set_Size(int32_t width, int32_t height) {
    const Rect size = Allowed_Size(width, height);
    Resize_Window(size.Width(), size.Height());
    Client_Resized(size.Width(), size.Height());
}

void Dialog_Controls::Client_Resized(int32_t width, int32_t height) {
    if (width == m_ToldSize.Width() && height == m_ToldSize.Height()) return;
    m_ToldSize = {0, 0, width, height};
    if (!m_bEnded && m_pHandler) m_pHandler->Resized(*this, width, height);
}

bool Dialog_Controls::Spin_Click(DIALOG_CONTROL& spin, int direction) {
    if (spin.kind != CTL_SPIN || m_bEnded) return false;
    if (!spin.range.Step(direction) && !(spin.style & STYLE_EVERY_CLICK)) return false;
    Notify(spin.id, direction > 0 ? NOTIFY_SPIN_UP : NOTIFY_SPIN_DOWN);
    return true;
}

void Dialog_Controls::Check_In_Group(const DIALOG_CONTROL& radio) {
    for (const DIALOG_CONTROL& other : m_Controls) {
        if (other.kind == CTL_RADIO && other.group == radio.group)
            Set_Check(other.id, &other == &radio ? 1 : 0);
    }
}

void Dialog_Controls::Draw_Item(Draw_Context& dc, const DIALOG_CONTROL& control, int nRow, const Rect& rect,
                                bool bSelected, bool bFocused, bool bDisabled) {
    if (!m_pHandler) return;
    const DIALOG_ROW* row = Row(control.id, nRow);
    m_pHandler->Draw_Item(*this,
                          {dc, control.id, nRow, rect, bSelected, bFocused, bDisabled, row ? row->data : 0});
}

CONTROL_KIND Dialog_Controls::Control_Kind(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->kind : CTL_STATIC_TEXT;
}

Rect Dialog_Controls::Template_Control_Rect(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return c ? c->templateRect : Rect{};
}

void Dialog_Controls::Set_Control_Rect(int32_t id, const Rect& rect) {
    if (DIALOG_CONTROL* c = Find(id)) {
        c->rect = rect;
        Control_Moved(*c);
    }
}

void Dialog_Controls::Set_Hover_Cursor(int32_t id, int kind) {
    if (DIALOG_CONTROL* c = Find(id)) {
        c->cursor = kind;
        Cursor_Changed(*c);
    }
}

std::string Dialog_Controls::Get_Text(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    if (!c) return {};
    if (c->kind == CTL_COMBO_BOX && !(c->style & STYLE_DROPDOWN_EDIT))
        return List_Get_Text(id, List_Get_Selection(id));
    return Typed_Text(*c);
}

void Dialog_Controls::Set_Text(int32_t id, std::string_view text) {
    if (DIALOG_CONTROL* c = Find(id)) {
        c->text = text;
        Text_Changed(*c);
    }
}

void Dialog_Controls::Set_Text_Limit(int32_t id, int32_t maxChars) {
    if (DIALOG_CONTROL* c = Find(id)) {
        c->textLimit = maxChars;
        Text_Limit_Changed(*c);
    }
}

void Dialog_Controls::List_Clear(int32_t id) {
    if (DIALOG_CONTROL* c = List(id)) {
        c->rows.clear();
        Rows_Cleared(*c);
    }
}

int Dialog_Controls::List_Add(int32_t id, std::string_view text, int64_t data) {
    DIALOG_CONTROL* c = List(id);
    if (!c) return LIST_NONE;
    const int n =
        (c->style & STYLE_SORTED) ? Sorted_Row_Position(c->rows, text) : static_cast<int>(c->rows.size());
    c->rows.insert(c->rows.begin() + n, DIALOG_ROW{std::string(text), data});
    Row_Inserted(*c, n);
    return n;
}

void Dialog_Controls::List_Delete(int32_t id, int nRow) {
    if (!Row(id, nRow)) return;
    DIALOG_CONTROL& c = *List(id);
    c.rows.erase(c.rows.begin() + nRow);
    Row_Deleted(c, nRow);
}

int Dialog_Controls::List_Count(int32_t id) const {
    const DIALOG_CONTROL* c = List(id);
    return c ? static_cast<int>(c->rows.size()) : 0;
}

std::string Dialog_Controls::List_Get_Text(int32_t id, int nRow) const {
    const DIALOG_ROW* r = Row(id, nRow);
    return r ? r->text : std::string();
}

void Dialog_Controls::List_Set_Text(int32_t id, int nRow, std::string_view text) {
    if (!Row(id, nRow)) return;
    DIALOG_CONTROL& c = *List(id);
    c.rows[static_cast<std::size_t>(nRow)].text = text;
    Row_Text_Changed(c, nRow);
}

int64_t Dialog_Controls::List_Get_Data(int32_t id, int nRow) const {
    const DIALOG_ROW* r = Row(id, nRow);
    return r ? r->data : 0;
}

void Dialog_Controls::List_Set_Data(int32_t id, int nRow, int64_t data) {
    if (Row(id, nRow)) List(id)->rows[static_cast<std::size_t>(nRow)].data = data;
}

void Dialog_Controls::List_Set_Tab_Stops(int32_t id, std::span<const int16_t> stops) {
    if (DIALOG_CONTROL* c = List(id)) {
        c->tabStops.assign(stops.begin(), stops.end());
        Tab_Stops_Changed(*c);
    }
}

void Dialog_Controls::List_Set_Item_Height(int32_t id, int32_t height) {
    if (DIALOG_CONTROL* c = List(id)) {
        c->itemHeight = height;
        Item_Height_Changed(*c);
    }
}

void Dialog_Controls::Spin_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    DIALOG_CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->range.Set_Range(lo, hi);
}

void Dialog_Controls::Spin_Set_Position(int32_t id, int32_t position) {
    DIALOG_CONTROL* c = Find(id);
    if (c && c->kind == CTL_SPIN) c->range.Set_Position(position);
}

int32_t Dialog_Controls::Spin_Get_Position(int32_t id) const {
    const DIALOG_CONTROL* c = Find(id);
    return (c && c->kind == CTL_SPIN) ? c->range.position : 0;
}

void Dialog_Controls::Progress_Set_Range(int32_t id, int32_t lo, int32_t hi) {
    DIALOG_CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) {
        c->range.Set_Range(lo, hi);
        Progress_Changed(*c);
    }
}

void Dialog_Controls::Progress_Set_Position(int32_t id, int32_t position) {
    DIALOG_CONTROL* c = Find(id);
    if (c && c->kind == CTL_PROGRESS_BAR) {
        c->range.Set_Position(position);
        Progress_Changed(*c);
    }
}
