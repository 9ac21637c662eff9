// The set-up of a regular season: after the college draft, and for the first
// season of a new game.
#pragma once

// Random development (unless in simulation mode), then the first-season set-up.
void Start_Regular_Season();
// Empties the bracket, refills the free-agent pool to 65 and sorts it, builds
// the schedule, updates the standings, shows the Standings page, opens every
// league player's history row for the season and stops Play at this week.
void Start_First_Season();
// Makes the college draft start the new season when it ends.
void Install_New_Season_Hooks();
