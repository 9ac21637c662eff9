// The standings as plain text, laid out as the season's standings report:
// for each league "NAME CONFERENCE (year)", for each of its divisions a
// heading and one line per team in standing order with wins, losses, ties and
// the winning percentage.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> Standings_Text_Lines();
