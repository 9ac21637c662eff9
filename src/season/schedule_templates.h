// The two fixed schedule patterns of 17 weeks, for leagues of 32 and of 31
// teams: in every game slot of every week, which template position visits
// which. Each position plays 16 games, 8 of them at home, twice against each
// position of its division block and once against every other opponent.
// The schedule builder lays the league's teams onto the positions.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int TEMPLATE_WEEKS = 17;
inline constexpr int TEMPLATE_GAME_SLOTS = 16; // room per week; 2001 uses 15
inline constexpr int NO_POSITION = -128;       // an empty game slot (a bye slot)
inline constexpr int TEMPLATE_CONFERENCES = 2;
inline constexpr int MAX_BLOCK_CHOICES = 8;
inline constexpr int MAX_TEMPLATE_DIVISIONS = 8;

enum TEMPLATE_SIDE : int { TEMPLATE_VISITOR = 0, TEMPLATE_HOME = 1 };

struct TEMPLATE_GAME {
    int8_t visitor;
    int8_t home;
};
using TEMPLATE_WEEK = std::array<TEMPLATE_GAME, TEMPLATE_GAME_SLOTS>;

struct SCHEDULE_TEMPLATE {
    int teams;     // positions 0..teams-1
    int gameSlots; // game slots of a week; the empty ones of a week are its last
    const TEMPLATE_WEEK* weeks;
    // The divisions the pattern is made for: runs of consecutive positions,
    // the first at position 0, each starting where the one before ends.
    int divisions;
    std::array<int8_t, MAX_TEMPLATE_DIVISIONS> divisionSizes;
    // Season index 0: team number -> position.
    const int8_t* firstSeasonPositions;
    // The yearly division shuffle: per conference, the first positions of the
    // blocks that may be exchanged, drawn blockChoices at a time.
    int blockSize;
    int shufflesPerConference;
    int blockChoices;
    const std::array<int8_t, MAX_BLOCK_CHOICES>* blockStarts;
};

const SCHEDULE_TEMPLATE& Schedule_Template_2002();
const SCHEDULE_TEMPLATE& Schedule_Template_2001();
// The pattern for a league of that many teams: 32 the 2002 one, 31 the 2001
// one, any other size none.
const SCHEDULE_TEMPLATE* Schedule_Template_For_Teams(int nTeams);

// The template position of the visitor (side 0) or the home team (side 1) of
// game slot `game` in week 0..16, or NO_POSITION for an empty slot.
int Get_2002_NFL_Schedule_Opponent(int week, int game, int side);
int Get_2001_NFL_Schedule_Opponent(int week, int game, int side);
