#include "platform/dialog.h"

#include "base/arithmetic.h"
#include "platform/platform.h"

#include <cctype>
#include <charconv>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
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
