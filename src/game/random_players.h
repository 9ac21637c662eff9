// "Random Players" of a new game: the league's players dealt out at random,
// traded among the computer teams and then given fictional identities and
// careers; every team is filled to its starters and every payroll balanced.
#pragma once

// The whole step, with the progress windows "Analyzing League Data..." and
// "Creating Random Players...".
void Create_Random_Players();
