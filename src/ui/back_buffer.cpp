/*
 * Holds the one surface the main window is painted into and counts nested acquisitions of it.
 * Begin and end calls to the platform bracket the outermost pair, while each acquisition saves the
 * context's state for its release to restore.
 */
#include "ui/back_buffer.h"

#include "platform/error_log.h"
#include "platform/page.h"
#include "platform/platform.h"

namespace {

Draw_Context* g_pBuffer = nullptr;
int32_t g_nAcquired = 0;
int32_t g_nPageLastDrawn = NO_PAGE;

} // namespace

bool Create_Back_Buffer() {
    Destroy_Back_Buffer();
    g_pBuffer = Platform().Create_Back_Buffer_Surface(Client_Width(), Client_Height());
    g_nAcquired = 0;
    return g_pBuffer != nullptr;
}

void Destroy_Back_Buffer() {
    if (g_pBuffer) {
        if (g_nAcquired != 0) Log_Error("Destroying MainWindow but Count is %d!", g_nAcquired);
        Platform().Destroy_Back_Buffer_Surface();
        g_pBuffer = nullptr;
    }
    g_nAcquired = 0;
    // A new surface lacks the old page; keeping the record would let the painter skip a drawing it
    // needs.
    g_nPageLastDrawn = NO_PAGE;
}

bool Has_Back_Buffer() {
    return g_pBuffer != nullptr;
}

Draw_Context* Acquire_Back_Buffer() {
    if (!g_pBuffer) return nullptr;
    if (g_nAcquired == 0) Platform().Begin_Back_Buffer();
    ++g_nAcquired;
    g_pBuffer->Save_State();
    return g_pBuffer;
}

void Release_Back_Buffer() {
    // A release at 0 is logged as -1 and put back to 0, so the next acquisition still begins the
    // buffer.
    const int32_t before = g_nAcquired--;
    if (before <= 0) {
        Log_Error("Trying to release MainWindow DC too many times!\n\nCount is at: %d", g_nAcquired);
        g_nAcquired = 0;
        return;
    }
    if (!g_pBuffer) return;
    g_pBuffer->Restore_State();
    if (g_nAcquired == 0) Platform().End_Back_Buffer();
}

int32_t Page_Last_Drawn() {
    return g_nPageLastDrawn;
}
void Set_Page_Last_Drawn(int32_t page) {
    g_nPageLastDrawn = page;
}

void Redraw_Main_Window() {
    g_nPageLastDrawn = NO_PAGE;
    Invalidate_Client();
}
