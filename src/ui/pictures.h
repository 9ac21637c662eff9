// The program's pictures: decoded once into three caches (two full-page
// backgrounds, forty small pictures, one window background) and stretched
// onto pages, dialog controls and windows. Names are relative to the data
// folder ("News\Standing.jpg"); a name not ending in "jpg" is a Windows
// bitmap. A picture that cannot be loaded is never reported: the area gets
// its fill colour and the caller's text is drawn over it as usual.
#pragma once

#include "platform/dialog.h"
#include "platform/draw_context.h"
#include "platform/picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr int PAGE_PICTURE_SLOTS = 2;
inline constexpr int SMALL_PICTURE_SLOTS = 40;
inline constexpr std::size_t MAX_PICTURE_NAME = 127;

inline constexpr Colour PAGE_PICTURE_MISSING{64, 64, 96};
inline constexpr Colour WINDOW_PICTURE_MISSING{96, 96, 128};
inline constexpr Colour DIALOG_BACKGROUND{192, 192, 240};

inline constexpr const char* LOGO_PICTURE = "SportsBrixoLogo.jpg";
inline constexpr const char* LOGO_PATTERN_PICTURE = "SportsBrixoLogoPattern.jpg";

// One decoded picture; empty: no name and no picture.
struct Picture_Slot {
    std::string name;
    Picture picture;
    int32_t lastUse = 0; // the draw counter at the slot's last drawing
};

// Empties every slot; until then every load fails.
void Init_Picture_Caches();
void Clear_Picture_Slot(Picture_Slot& slot);
void Clear_Picture_Caches();
void Clear_Window_Picture();

// Pictures built into the program, found by name (case ignored) before the
// disk. The bytes are not copied: they must live as long as the program. A
// second registration of a name replaces the first.
void Register_Builtin_Picture(std::string_view name, std::span<const uint8_t> jpegBytes);

// Decodes the named picture into the slot: 1 on success; on failure 0 and the
// slot is empty. A JPEG more than 500 x 300 that is also wider and higher
// than the client area is decoded at half size (never the logo).
int Load_Picture(std::string_view name, Picture_Slot& slot);

// Stretches the source rectangle of the slot's picture onto the destination;
// -1 for a width or height means the picture's own; the source is cut at the
// picture's right and bottom edges. 0 when the slot is empty.
int Draw_Picture(Draw_Context& dc, Picture_Slot& slot, int32_t x, int32_t y, int32_t w, int32_t h,
                 int32_t srcX, int32_t srcY, int32_t srcW, int32_t srcH);

// A page background over the whole client area (the page cache). Without a
// context it only loads the picture and returns 1. When it cannot be loaded
// the client is filled with PAGE_PICTURE_MISSING and the result is 0.
int Draw_Page_Picture(Draw_Context* pDc, std::string_view name);
// A small picture at a page rectangle; with cropHeight above 0 only the top
// of the picture, cropHeight page units high, is drawn.
int Draw_Page_Picture_At(Draw_Context& dc, std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h,
                         int32_t cropHeight);
// A small picture at a rectangle in the context's pixels.
int Draw_Picture_At(Draw_Context& dc, std::string_view name, int32_t x, int32_t y, int32_t w, int32_t h);
// A small picture over a dialog control (from Draw_Item).
int Draw_Picture_In_Control(const Dialog& dialog, Draw_Context& dc, int32_t control, std::string_view name);
// A separate window's background over the whole context (the window slot);
// WINDOW_PICTURE_MISSING when it cannot be loaded.
int Draw_Window_Picture(Draw_Context& dc, std::string_view name);

// "helmets\helmet%d%s.jpg": variant 0 the team's helmet, 1 the home team's ("a").
std::string Helmet_File(int nTeam, int variant);

// The dialogs' background: DIALOG_BACKGROUND tiled with the logo pattern;
// the desktop's colours when the pattern cannot be decoded. True when the
// background colour exists.
bool Create_Background_Brushes();
void Free_Background_Brushes();

// The caches, for tests.
std::span<const Picture_Slot> Page_Picture_Cache();
std::span<const Picture_Slot> Small_Picture_Cache();
