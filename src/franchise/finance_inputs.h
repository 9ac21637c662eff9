// What the finance model reads from the other records of the league: the
// team's city, stadium, control and season record, its standing and bracket
// slot.
#pragma once

#include <cstdint>

bool Is_League_Team(int nTeam);
bool Is_Human_Team(int nTeam);
// The difficulty level 0 "Fan" .. 3 "Brixo".
int32_t Difficulty_Level();

// The team's city: income per head in dollars, city plus region population,
// position in thousandths of a degree.
int32_t Team_Income(int nTeam);
int64_t Team_Population(int nTeam);
int32_t Team_Longitude(int nTeam);
int32_t Team_Latitude(int nTeam);
int32_t Stadium_Convenience(int nTeam);
int32_t Stadium_Comfort(int nTeam);
int32_t Stadium_Sight_Lines(int nTeam);

// The current season's record.
int32_t Season_Wins(int nTeam);
int32_t Season_Losses(int nTeam);
int32_t Season_Playoff_Wins(int nTeam);
int32_t Season_Finish(int nTeam);
void Record_Season_Finances(int nTeam, int32_t nAttendance, int32_t nProfit, int32_t nFinish);
// Length of the current winning streak, or minus the length of the current
// losing streak, over the team's completed games; a tie ends a streak.
int32_t Current_Streak(int nTeam);
// The place in the division (0 = first), or NO_TEAM when not in the standings.
int Division_Place(int nTeam);
// The highest bracket slot holding the team, -1 when none.
int Bracket_Slot(int nTeam);
// Whether the league has only one conference (its champion is then in slot 28).
bool Single_Conference();
