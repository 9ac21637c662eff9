// The two menu items that change while a fantasy draft runs: Tools 40088
// ends the draft, and Players 40085 opens the board of its picks.
#pragma once

inline constexpr int MENU_FANTASY_DRAFT = 40088;
inline constexpr int MENU_COLLEGE_DRAFT = 40085;

void Update_Fantasy_Draft_Menus(bool bActive);
