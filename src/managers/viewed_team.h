// The team the owner's screens show (setting 28, the viewed team) and whether
// the user may change it there. The active human team (setting 32) is the
// human-controlled team whose decisions the user is making.
#pragma once

// The viewed team. When setting 28 names no existing league team, the active
// human team becomes the viewed team (the first league team when that is no
// existing team either).
int Viewed_Team();
// A team chosen in a team selector becomes the viewed team and, when it is
// human-controlled, also the active human team.
void View_Team(int nTeam);
// The budget screens change the figures of the active human team only, or of
// any team in commissioner mode (setting 50).
bool Budget_Editable();
// The user orders the roster of any human-controlled team, or of any team in
// commissioner mode; the depth-chart screens so order the viewed team.
bool Roster_Editable(int nTeam);
bool Depth_Chart_Editable();
