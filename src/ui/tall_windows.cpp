/*
 * Keeps one height per dialog number in a map that lives as long as the process: opening a screen
 * reads and rewrites its entry, a resize overwrites it, and clearing the map makes the next
 * opening count as the first.
 */
#include "ui/tall_windows.h"

#include "platform/platform.h"

#include <algorithm>
#include <map>

namespace {

// The last height of each screen opened in this run, by dialog number.
std::map<int32_t, int32_t>& Heights() {
    static std::map<int32_t, int32_t> s_Heights;
    return s_Heights;
}

void Open_At_Height(Dialog& dialog, int32_t height) {
    dialog.Set_Size(dialog.Template_Client_Rect().Width(), height);
    dialog.Centre();
    // Read back from the window after sizing, so the map holds the height it really got, not the
    // one asked for.
    Heights()[dialog.Dialog_Id()] = dialog.Client_Rect().Height();
}

} // namespace

void Open_Tall_Screen(Dialog& dialog) {
    const auto known = Heights().find(dialog.Dialog_Id());
    Open_At_Height(dialog, known != Heights().end() ? known->second
                                                    : std::min(Platform().Main_Window_Rect().Height(),
                                                               Platform().Work_Area_Rect().Height()));
}

void Open_At_Last_Height(Dialog& dialog) {
    const auto known = Heights().find(dialog.Dialog_Id());
    if (known != Heights().end()) Open_At_Height(dialog, known->second);
}

void Tall_Screen_Resized(const Dialog& dialog, int32_t height) {
    Heights()[dialog.Dialog_Id()] = height;
}

void Forget_Tall_Screen_Heights() {
    Heights().clear();
}
