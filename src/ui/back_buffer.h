// The main window's back buffer: a surface of the client's size that the
// page painter draws into and the back end copies to the window. Acquiring
// and releasing are counted; the page last drawn into it lets the painter
// skip drawing a page that is already there.
#pragma once

#include "platform/draw_context.h"

#include <cstdint>

inline constexpr int32_t NO_PAGE = -1;

// Makes the buffer at the client's size; false when it cannot be made.
bool Create_Back_Buffer();
void Destroy_Back_Buffer();
bool Has_Back_Buffer();
// The buffer's context with its font and colour saved, or nullptr.
Draw_Context* Acquire_Back_Buffer();
void Release_Back_Buffer();

// The page (its command number) drawn into the buffer, or NO_PAGE.
int32_t Page_Last_Drawn();
void Set_Page_Last_Drawn(int32_t page);

// Forgets the page last drawn and repaints the whole client area.
void Redraw_Main_Window();
