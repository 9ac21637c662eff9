// What the shell knows about the game in memory: whether one is being played
// (set up by New Game or resumed, as opposed to the database loaded at start
// and before the welcome dialog's choice), and whether games are being
// simulated right now.
#pragma once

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
