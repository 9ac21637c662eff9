#include "ui/tall_windows.h"

#include "base/arithmetic.h"
#include "platform/platform.h"

void Tall_Window::Open(Dialog& dialog) {
    if (m_Height == 0) {
        const int32_t mainHeight =
            Min(Platform().Main_Window_Rect().Height(), Platform().Work_Area_Rect().Height());
        m_Height = Max(dialog.Client_Rect().Height(), mainHeight);
    }
    dialog.Set_Size(dialog.Client_Rect().Width(), m_Height);
    dialog.Centre();
}
