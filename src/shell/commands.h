// The main window's commands: the menu items and accelerator keys with their
// guards, the news page shown, the heading choices of the pages and the
// checks before the window closes.
#pragma once

#include "ui/navigation.h"

#include <cstdint>

// Carries out a menu command or accelerator.
void Main_Window_Command(int32_t command);

// Stores the page in setting 26 with the state its opening sets (the Games
// page's scroll, the Draft page's round and year), without drawing it.
void Open_News_Page(int32_t page);
// Opens the page, retitles the Help item, plays the Champions page's sound
// and redraws (pages and screens reach it as Show_Page, ui/navigation.h).
void Show_News_Page(int32_t page);
// The page to draw: setting 26, or none while no game is being played.
int32_t Shown_Page();

// Lets the user pick a heading for a column of a page: setting 44 names the
// column's setting, which holds `temporary` while the heading dialog is open
// (its label is then drawn empty) and gets back its value when the dialog
// is cancelled.
void Choose_Heading(int index, int32_t temporary, int32_t idDialog);

// A refused command: the running simulation stops after the week in progress
// and the trade-offer count (setting 94) starts again.
void Stop_Simulation();

// The close button and the Exit command: refused while games are simulated;
// the unsaved-changes and rating questions; then the window's placement is
// stored. True when the window may close.
bool Close_Checks();
// Stores the window's rectangle in the permanent file: nothing when it is
// minimised, all 0 when it is maximised.
void Store_Window_Placement();

// The updater's answer posted to the main window (the fantasy draft posts
// FANTASY_PICK_MESSAGE, lifecycle/fantasy_draft.h).
inline constexpr int32_t MSG_UPDATE_CHECKED = 1032;
