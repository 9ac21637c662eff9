// News tokens: "{PLAYER FIRST NAME}", "{TEAM CITY}" and the other names in
// braces that the scout's sentences and news texts use, replaced by the
// values of one player and his team.
#pragma once

#include <cstddef>
#include <cstdint>

// The longest news text, terminating 0 included.
inline constexpr std::size_t NEWS_TEXT_SIZE = 2049;

// Replaces every "{NAME}" of text (capacity bytes, NUL-terminated) in place
// with the value for the player at pSlot (team byte, slot byte). Names are
// matched without regard to case; an unknown name, or one without a value
// ("PLAYER DISABLED DAYS"), is replaced by itself in brackets. Scanning
// goes on after each inserted value, a "{" without a closing "}" stays as it
// is, and the result is cut short to fit the buffer. A missing player is
// logged and leaves the text unchanged.
void Substitute_News_Strings(const int8_t* pSlot, char* text, std::size_t capacity);

// The wording of how much lasting damage the player's injury may do, blurred
// by his team's medical staff: two random draws.
inline constexpr int PERMANENT_DAMAGE_WORDINGS = 20;
extern const char* const PERMANENT_DAMAGE_WORDS[PERMANENT_DAMAGE_WORDINGS];
void Get_Permanent_Damage_Words(int nTeam, int nPlayer, char* text, std::size_t capacity);
