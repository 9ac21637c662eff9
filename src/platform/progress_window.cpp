/*
 * Holds the state of the one progress window and turns each step into a label and a bar position
 * for the back end; steps taken while no window is open do nothing.
 */
#include "platform/progress_window.h"

#include "base/arithmetic.h"
#include "base/text_format.h"
#include "platform/platform.h"

#include <cstdio>

namespace {

struct PROGRESS_STATE {
    bool bOpen = false;
    int mode = PROGRESS_PERCENT;
    int32_t maximum = 0;
    int32_t step = 0;
};
PROGRESS_STATE g_Progress;

} // namespace

void Open_Progress(const char* caption, int mode, int32_t maximum) {
    g_Progress = {true, mode, maximum, 0};
    Platform().Progress_Opened(caption, mode == PROGRESS_DATES ? 200 : maximum);
    Platform().Progress_Changed("0%", 0);
    Platform().Drain_Messages();
}

void Step_Progress(int32_t count) {
    for (int32_t i = 0; i < count && g_Progress.bOpen; ++i) {
        // The step stops at the maximum, so extra steps repeat the last label. In percent mode,
        // step 2 of 8 shows "25%".
        g_Progress.step = Min(g_Progress.step + 1, g_Progress.maximum);
        char label[64];
        if (g_Progress.mode == PROGRESS_DATES) {
            Date_Label(g_Progress.step, label, sizeof label);
        } else {
            std::snprintf(label, sizeof label, "%d%%", Mul_Div(100, g_Progress.step, g_Progress.maximum));
        }
        Platform().Progress_Changed(label, g_Progress.step);
    }
}

void Close_Progress() {
    if (!g_Progress.bOpen) return;
    // Cleared before messages are drained, so a close called from one of them returns at once.
    g_Progress.bOpen = false;
    Platform().Progress_Closed();
    Platform().Drain_Messages();
}

bool Progress_Is_Open() {
    return g_Progress.bOpen;
}
