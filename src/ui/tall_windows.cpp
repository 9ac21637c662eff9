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

} // namespace

void Open_Tall_Screen(Dialog& dialog) {
    const auto known = Heights().find(dialog.Dialog_Id());
    const int32_t height = known != Heights().end() ? known->second
                                                    : std::min(Platform().Main_Window_Rect().Height(),
                                                               Platform().Work_Area_Rect().Height());
    dialog.Set_Size(dialog.Template_Client_Rect().Width(), height);
    dialog.Centre();
    Heights()[dialog.Dialog_Id()] = dialog.Client_Rect().Height();
}

void Tall_Screen_Resized(const Dialog& dialog, int32_t height) {
    Heights()[dialog.Dialog_Id()] = height;
}

void Forget_Tall_Screen_Heights() {
    Heights().clear();
}
