// The standings as plain text, laid out as the season's standings report:
// for each league "NAME CONFERENCE (year)", for each of its divisions a
// heading and one line per team in standing order with wins, losses, ties,
// the winning percentage and any further columns the caller asks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A further column after the winning percentage: its heading and the text of
// a team's value (at most capacity bytes), five characters wide.
struct STANDINGS_COLUMN {
    const char* heading;
    void (*pText)(int nTeam, char* dst, std::size_t capacity);
};

// Walks every division of each league and skips the empty ones, so a hole in
// the numbering neither prints an empty division nor drops a real one.
std::vector<std::string> Standings_Text_Lines(std::span<const STANDINGS_COLUMN> columns = {});

// The text of a standings heading column (0..26: recent records, streak,
// home, road, division and conference records, per-game figures, ranks) for a
// team; empty for another heading.
inline constexpr std::size_t STANDINGS_TEXT_SIZE = 64;
void Standings_Heading_Text(int nTeam, int32_t heading, char* dst,
                            std::size_t capacity = STANDINGS_TEXT_SIZE);
