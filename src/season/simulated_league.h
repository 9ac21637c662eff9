// A league played without a user, as the command line, the benchmarks and
// the tests play it: the computer runs every team, nothing asks or saves on
// the way, and a database file first gets the first season a new game gets.
#pragma once

// Every team computer-controlled; commissioner mode, auto-save and the
// injury contingency off; the player templates built from the league. A
// database (setting 51 = 0) then has its first season set up: finances, an
// empty bracket, the schedule, the standings and this season's history rows;
// it is a game in progress from then on.
void Prepare_Simulated_League();
