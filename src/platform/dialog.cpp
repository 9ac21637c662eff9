/*
 * Holds the parts of a dialog that do not depend on the back end: converting template units to
 * pixels, reading numbers from text, and placing windows and controls. The Dialog methods here are
 * built on the virtual ones that each back end supplies, and Run_Dialog passes straight on to the
 * platform.
 */
#include "platform/dialog.h"

#include "base/arithmetic.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The result points into the caller's text, which must outlive it. The casts matter because
// isspace is undefined for negative char values.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The whole text, blanks around it aside, as a decimal number of the type.
template <typename T> T Parse_Int(const std::string& text, bool* pbOk) {
    // from_chars skips no blanks, hence the trimming. It stops at the first character that does
    // not fit, so "12a" fails the end test; a leading plus or a number too large for T fails too.
    // Every failure gives 0.
    const std::string_view s = Trimmed(text);
    T value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    const bool bOk = !s.empty() && ec == std::errc{} && end == s.data() + s.size();
    if (pbOk) *pbOk = bOk;
    return bOk ? value : 0;
}

} // namespace

int32_t Dialog_X_To_Pixels(int32_t x, DIALOG_UNITS units) {
    return Mul_Div(x, units.baseX, 4);
}
int32_t Dialog_Y_To_Pixels(int32_t y, DIALOG_UNITS units) {
    return Mul_Div(y, units.baseY, 8);
}

// Width and height are converted on their own, not as a right and bottom edge, so controls of
// equal template size get equal pixel sizes wherever they stand.
Rect Control_Pixel_Rect(const CONTROL_TEMPLATE& control, DIALOG_UNITS units) {
    const int32_t left = Dialog_X_To_Pixels(control.x, units);
    const int32_t top = Dialog_Y_To_Pixels(control.y, units);
    return {left, top, left + Dialog_X_To_Pixels(control.cx, units),
            top + Dialog_Y_To_Pixels(control.cy, units)};
}

int32_t Dialog::Get_Int(int32_t id, bool* pbOk) const {
    return Parse_Int<int32_t>(Get_Text(id), pbOk);
}

int64_t Dialog::Get_Int64(int32_t id, bool* pbOk) const {
    return Parse_Int<int64_t>(Get_Text(id), pbOk);
}

void Dialog::Set_Int(int32_t id, int32_t value) {
    Set_Text(id, std::to_string(value));
}

// An id outside first..last clears the whole group.
void Dialog::Check_Radio(int32_t first, int32_t last, int32_t id) {
    for (int32_t n = first; n <= last; ++n) Set_Check(n, n == id ? 1 : 0);
}

Rect Dialog::Client_Rect() const {
    const Rect window = Window_Rect();
    return {0, 0, window.Width(), window.Height()};
}

void Dialog::Centre() {
    const Rect place = Centred_Rect(Window_Rect(), Owner_Rect(), Platform().Work_Area_Rect());
    Move(place.left, place.top);
}

void Dialog::Stretch_To_Bottom(int32_t id) {
    // Starting from the template's rectangle keeps repeated calls from adding up: a dialog grown
    // from 200 to 260 pixels always moves the bottom by 60.
    Rect r = Template_Control_Rect(id);
    r.bottom += Client_Rect().Height() - Template_Client_Rect().Height();
    Set_Control_Rect(id, r);
}

void Dialog::Keep_At_Bottom(int32_t id) {
    Set_Control_Rect(
        id, Template_Control_Rect(id).Moved(0, Client_Rect().Height() - Template_Client_Rect().Height()));
}

Rect Centred_Rect(const Rect& window, const Rect& owner, const Rect& workArea) {
    const int32_t width = window.Width();
    const int32_t height = window.Height();
    int32_t left = owner.left + (owner.Width() - width) / 2;
    int32_t top = owner.top + (owner.Height() - height) / 2;
    // The order matters for a window wider than the work area: with 1000 in 0..800, min gives at
    // most -200 and max then brings the left edge back to 0.
    left = std::max(std::min(left, workArea.right - width), workArea.left);
    top = std::max(std::min(top, workArea.bottom - height), workArea.top);
    return {left, top, left + width, top + height};
}

int Run_Dialog(const DIALOG_TEMPLATE& dialogTemplate, Dialog_Handler& handler, intptr_t initParam) {
    return Platform().Run_Dialog(dialogTemplate, handler, initParam);
}
