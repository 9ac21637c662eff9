// The off-season: between the championship and the next season the season's
// reports are written, every player has his yearly step, the teams close
// their books, the season's statistics roll over, players develop with their
// teams' results, the season counter advances and the college draft starts
// (whose end sets up the next regular season).
#pragma once

#include <cstdint>

// The new-season branch of the Play command, taken after the championship:
// when a human-controlled team has a player whose contract runs out (one
// year or less left) the user is warned first and may stop here, leaving the
// league as it was; otherwise the off-season runs.
void Run_New_Season_Branch();
// The off-season sequence; returns 0.
int Process_Offseason();
// How far the off-season's progress bar moves after the n-th (0-based) of k
// computer-controlled teams has had its depth chart ordered: with the step
// of 1 before it, the bar goes from 1 to 100 over the k teams (0 when k is 0).
int32_t Offseason_Progress_Step(int n, int k);
