// The computer managers' judgement of one team as plain text, for a person
// to check: the depth chart with each player's ratings and worth, and the
// team's needs by position and category.
#pragma once

#include <string>
#include <vector>

// For each unit a heading and one line per player in depth order (starters
// marked '*'): depth, slot, position, name, age, overall rating, the five
// position ratings, worth, potential and depth score; then the returners.
std::vector<std::string> Depth_Chart_Text_Lines(int nTeam);
// One line per position with the starter, backup and young needs (a need well
// above the league's marked '!'), then the roster value.
std::vector<std::string> Team_Needs_Text_Lines(int nTeam);
