// What the shell knows about the game in memory: whether one is being played
// (set up by New Game or resumed, as opposed to the database loaded at start
// and before the welcome dialog's choice), and whether games are being
// simulated right now; commissioner mode.
#pragma once

#include <cstdint>

bool Game_In_Play();
// A game set in play (set up, resumed) also empties the trade screens' table.
void Set_Game_In_Play(bool bInPlay);

// Games are being simulated (setting 33, or a Play command of the season
// driver still running), or the computer is finishing the college draft and
// setting up the season: commands that would disturb them refuse.
bool Simulation_Running();
// Marks the computer's end of the college draft, whose progress windows let
// commands through the message queue.
void Set_Draft_Ending(bool bEnding);

// Stores commissioner mode (setting 50). Turning it on while the Brixo
// Rating still counts (setting 49) asks first: Yes forfeits the rating, No
// leaves commissioner mode off. Returns the value setting 50 ends with.
int32_t Set_Commissioner_Mode(int32_t nValue);
