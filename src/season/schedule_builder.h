// The regular season: every league team's schedule and the season's phase
// weeks. A league of 32 teams gets the 2002 pattern and one of 31 the 2001
// pattern, laid out by division and last season's finish with the divisions
// shuffled within each conference; a league of any other size gets a random
// schedule.
#pragma once

// Clears the schedules of the league teams, writes the regular season into
// them (each game with its kickoff-time code) and sets the phase weeks.
void Fill_NFL_Schedule();
// Phase week 0 is the week after the last week in which a league team has a
// game; phase weeks 1..5 (1-based week numbers of the four playoff rounds and
// the all-star week) follow it.
void Set_Season_Phases();
