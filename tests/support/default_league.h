// The default league for whole-season tests and benchmarks: built from the
// league sources as the database is, loaded as a file is, and prepared as
// the command line plays it (every team computer-run, the first season set up).
#pragma once

// Copies the default league, as built from its sources, into the active block.
void Copy_Default_League();
// The default league as its database holds it, in the active block, with
// the managers' valuation and the player creation installed (the demands and
// the depth charts read them); End_Default_League_Season removes them.
void Start_Default_League_Database();
// Replaces the active block and installs the managers' valuation, the player
// creation and (unless told not to) the computer managers' weekly steps, as
// the programs do. Callers seed the random generator for the season.
void Start_Default_League_Season(bool bComputerManagers = true);
// The same, and the season cycle goes on as in the programs: new players are
// made from the league's starters, and Play after the championship runs the
// off-season, the college draft and the next season's set-up.
void Start_Default_League_Cycle(bool bComputerManagers = true);
// Removes every hook of both again, for the suites that run without them.
void End_Default_League_Season();
