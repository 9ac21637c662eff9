// Screens the user may make taller (never wider or shorter than designed),
// such as the Trades and Free Agents screens: at their first opening in the
// program run they stretch to the main window's height, at most the work
// area's; later openings take the height they had when last closed. They
// are then centred over their owner.
#pragma once

#include "platform/dialog.h"

#include <cstdint>

// From the handler's Init.
void Open_Tall_Screen(Dialog& dialog);
// The same for a screen that opens at its designed height the first time
// (the players' Hall Of Fame): later openings take the height it last had.
void Open_At_Last_Height(Dialog& dialog);
// From the handler's Resized: the height the next opening takes.
void Tall_Screen_Resized(const Dialog& dialog, int32_t height);
// Every screen opens as at its first opening again.
void Forget_Tall_Screen_Heights();
