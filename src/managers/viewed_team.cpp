/*
 * Settles which team the screens show and who may edit it. Viewed_Team repairs the stored setting
 * while reading it, so the edit checks that call it can write a setting too.
 */
#include "managers/viewed_team.h"

#include "database/league_structure.h"
#include "database/team_record.h"
#include "database/universe.h"

namespace {

bool Existing_League_Team(int nTeam) {
    return League_Team_Number(nTeam) && Valid_Team(nTeam);
}

bool Commissioner_Mode() {
    return Get_Setting(SETTING_COMMISSIONER) != 0;
}

} // namespace

int Viewed_Team() {
    const int32_t viewed = Get_Setting(SETTING_SHOWN_TEAM);
    if (Existing_League_Team(viewed)) return viewed;
    const int32_t active = Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
    return Set_Setting(SETTING_SHOWN_TEAM, Existing_League_Team(active) ? active : 0);
}

void View_Team(int nTeam) {
    Set_Setting(SETTING_SHOWN_TEAM, nTeam);
    // Viewing an existing computer team leaves the active human team as it was, so Budget_Editable
    // then gives false outside commissioner mode.
    if (Is_Human_Team(nTeam)) Set_Setting(SETTING_ACTIVE_HUMAN_TEAM, nTeam);
}

bool Budget_Editable() {
    return Commissioner_Mode() || Viewed_Team() == Get_Setting(SETTING_ACTIVE_HUMAN_TEAM);
}

bool Roster_Editable(int nTeam) {
    return Commissioner_Mode() || Is_Human_Team(nTeam);
}

bool Depth_Chart_Editable() {
    return Roster_Editable(Viewed_Team());
}
