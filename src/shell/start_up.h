// Start-up, the welcome loop and shutdown of the game: the log, the random
// generator, the main window, the database and its failure, the player
// templates, the update check, the first-run team names, then the welcome
// dialog until a game is started or resumed, the message loop, and the
// release of what the window used.
#pragma once

#include <string>

// Runs the game from start to end; the exit code (non-zero when the
// database or the window cannot be had).
int Run_Game();

// What the main window takes from the league: the title follows the week,
// the menus the season, a Play command draws the page anew after every week,
// and the college draft waits for the user at a human team's pick.
void Connect_Game_Window();

// The welcome dialog until New Game or Resume Game succeeds; closing it ends
// the program.
void Welcome_Loop();

// The log's first line: "%ld Football Brixo 2003 (V%d.%03d%s) started at: %s".
void Write_Log_Header();
