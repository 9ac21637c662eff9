// Lists many screens fill the same way.
#pragma once

#include "platform/dialog.h"

#include <cstdint>
#include <string>

// Control 1132 (a list or combo box): every team's label, the row's number
// the team; the team of setting 28 selected; disabled when there are no teams.
void Fill_Team_List(Dialog& dialog);
// A row of an owner-drawn team list as the team selectors show it: one blank
// and the row's text, in the selection colours when selected; the active
// human team's row also shows his helmet, a square of the row's height at
// the right end.
void Draw_Team_List_Item(const Dialog& dialog, const ITEM_DRAW& item);
// The team of the row chosen in control 1132 becomes the viewed team (and,
// when human-controlled, the active one); nothing happens without a row.
void View_Chosen_Team(const Dialog& dialog);
// The caption of a screen of the viewed team: "%s (%s)", the screen's title
// and the team's label.
void Set_Viewed_Team_Caption(Dialog& dialog, const char* title);
// Combo box 1223: "This Season", "Last Season", "Career" and, in
// commissioner mode, "Predicted"; setting 27 selected (reset to 0 when it
// lies beyond the entries).
void Fill_Period_Combo(Dialog& dialog);
// The letter grades "F " .. "A " of indexes 0..12.
void Fill_Grade_Combo(Dialog& dialog, int32_t idCombo);
// Removes from every row its last '.' and what follows (a row without one
// stays), keeping the selection.
void Strip_List_Extensions(Dialog& dialog, int32_t idList);

// After a list was refilled: the row whose text is the text given (the text
// of the row selected before the refill) is selected again, otherwise the
// first row (none in an empty list).
void Select_Row_By_Text(Dialog& dialog, int32_t idList, const std::string& text);

// The letter grade of index i: 14 grades "F " .. "A+", clamped.
const char* Grade_Letter(int32_t i);
