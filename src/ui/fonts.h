// The ten program fonts' lifetime: made for the main window's size at the
// first request, shared through use counts, rebuilt when the window grows
// or shrinks. A font is its number (platform/fonts.h).
#pragma once

// The font (its number) with one more use, or FONT_NONE for a number outside
// 0..9; makes all ten first when they do not exist.
int Get_Font(int nFont);
// One use fewer; ignored for a number outside 0..9 or when no fonts exist.
void Release_Font(int nFont);
// 1 when fonts existed and were freed, else 0.
int Free_All_Fonts();
bool Fonts_Exist();
// The main window's size changed: when it is at least the page's size and
// differs from the size the fonts were made for, clears the picture caches,
// makes the back buffer and the fonts again.
void Rebuild_For_Window_Size();
