#include "platform/dialog.h"

#include "base/arithmetic.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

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

} // namespace

int32_t Dialog_X_To_Pixels(int32_t x, DIALOG_UNITS units) {
    return Mul_Div(x, units.baseX, 4);
}
int32_t Dialog_Y_To_Pixels(int32_t y, DIALOG_UNITS units) {
    return Mul_Div(y, units.baseY, 8);
}

Rect Control_Pixel_Rect(const CONTROL_TEMPLATE& control, DIALOG_UNITS units) {
    const int32_t left = Dialog_X_To_Pixels(control.x, units);
    const int32_t top = Dialog_Y_To_Pixels(control.y, units);
    return {left, top, left + Dialog_X_To_Pixels(control.cx, units),
            top + Dialog_Y_To_Pixels(control.cy, units)};
}

int32_t Dialog::Get_Int(int32_t id, bool* pbOk) const {
    const std::string text = Get_Text(id);
    const std::string_view s = Trimmed(text);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    const bool bOk = !s.empty() && ec == std::errc{} && end == s.data() + s.size();
    if (pbOk) *pbOk = bOk;
    return bOk ? value : 0;
}

void Dialog::Set_Int(int32_t id, int32_t value) {
    Set_Text(id, std::to_string(value));
}

void Dialog::Check_Radio(int32_t first, int32_t last, int32_t id) {
    for (int32_t n = first; n <= last; ++n) Set_Check(n, n == id ? 1 : 0);
}

int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, intptr_t initParam) {
    return Platform().Run_Dialog(dialogTemplate, handler, initParam);
}

int Sorted_Row_Position(std::span<const std::string> rows, std::string_view text) {
    int n = 0;
    for (const std::string& row : rows) {
        if (Compare_Ignoring_Case(text, row) < 0) break;
        ++n;
    }
    return n;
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

void Deliver_Command(Dialog& dialog, Dialog_Handler& handler, int32_t idControl, int nCode) {
    const bool bHandled = handler.Command(dialog, idControl, nCode);
    if (!bHandled && nCode == NOTIFY_CLICKED &&
        (idControl == ID_OK_BUTTON || idControl == ID_CANCEL_BUTTON)) {
        dialog.End(idControl);
    }
}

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
