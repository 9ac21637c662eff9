// The scout's one-sentence opinion on a player's scouting report. The
// sentence comes from a fixed table by the player's career stage and his
// potential grade, the grade blurred by the user's scouting quality and the
// difficulty level, the variant changing from month to month; its news tokens
// are then filled in.
#pragma once

#include "lifecycle/development.h"

#include <cstddef>
#include <cstdint>

enum CAREER_STAGE : int { STAGE_YOUNG = 0, STAGE_PRIME = 1, STAGE_OLD = 2 };
inline constexpr int CAREER_STAGES = 3;
inline constexpr int TEXT_VARIANTS = 8;
inline constexpr int SCOUTING_TEXT_COUNT = CAREER_STAGES * POTENTIAL_GRADES * TEXT_VARIANTS;

// [stage][grade][variant], grades from 0 (the worst) to 9 (the best); text
// number = 80 x stage + 8 x grade + variant.
extern const char* const SCOUTING_TEXTS[CAREER_STAGES][POTENTIAL_GRADES][TEXT_VARIANTS];

// The longest sentence the report window shows in full (three lines of its
// text box), with every token at its longest value.
inline constexpr std::size_t SCOUTING_SENTENCE_LIMIT = 180;

// Young while at or before his peak age and 25 or younger; old from 35 once
// he has reached his decline age; in his prime otherwise.
int Career_Stage(int32_t age, int32_t peakAge, int32_t declineAge);

// The month's hash of a number: (x / 10)^3 + 10 (x mod 10)^3 + month^2 +
// season index^2 in wrapping 32-bit arithmetic, read as a signed number and
// taken by its magnitude.
uint32_t Text_Hash(int32_t x);
// 1..max(n, 1), picked by the month's hash of x.
int Hash_Pick(int32_t x, int n);

// How far the user's scouts misjudge a player, -14..14: nothing with the
// league's best scouting on the easiest level or in commissioner mode, more
// with poorer scouting and a harder level.
int Get_Scouting_Error(int32_t nPlayerID);
// The grade the scouts report: the true grade moved by a quarter of the
// scouting error and reflected back into 0..9.
int Reported_Grade(int grade, int error);

// The scout's sentence for the player at pSlot (team byte, slot byte), tokens
// filled in, in text (capacity bytes). Empty for a player who is not there,
// and for a player outside the league teams whose sentence speaks of a team.
void Choose_Scouting_Text(const int8_t* pSlot, char* text, std::size_t capacity);
