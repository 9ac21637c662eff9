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
// The off-season sequence: the season's reports, the yearly steps, then the
// way to the college draft; returns 0.
int Process_Offseason();
// Its players' part: every player's yearly step (the free agents first, then
// the human teams, then the computer teams under the progress window, each
// ordering its depth chart afterwards), the hall of fame a year older, and
// every team's books of the season closed.
void Process_Yearly_Steps();
// The rest: the season's statistics roll over, the players develop with
// their teams' results, the season counter moves on and the college draft
// starts (its end sets up the next regular season).
void Start_Next_Season_Draft();
// How far the off-season's progress bar moves after the n-th (0-based) of k
// computer-controlled teams has had its depth chart ordered: with the step
// of 1 before it, the bar goes from 1 to 100 over the k teams (0 when k is 0).
int32_t Offseason_Progress_Step(int n, int k);
