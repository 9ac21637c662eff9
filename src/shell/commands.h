// The main window's commands: the menu items and accelerator keys with their
// guards, the news page shown, the heading choices of the pages and the
// checks before the window closes.
#pragma once

#include <cstdint>

// News pages (their command numbers, stored in setting 26).
enum NEWS_PAGE : int32_t {
    PAGE_NONE = 0,
    PAGE_STANDINGS = 40030,
    PAGE_LEADERS = 40032,
    PAGE_FINANCES = 40034,
    PAGE_CALENDAR = 40036,
    PAGE_BRIXO_HALL_OF_FAME = 40037,
    PAGE_PLAYOFFS = 40059,
    PAGE_DRAFT = 40070,
    PAGE_CHAMPIONS = 40074,
    PAGE_GAMES = 40086,
};

// Carries out a menu command or accelerator.
void Main_Window_Command(int32_t command);

// Stores the page in setting 26, retitles the Help item and redraws.
void Show_Page(int32_t page);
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
