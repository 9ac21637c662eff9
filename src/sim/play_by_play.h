// The play-by-play text of a game: built in one buffer while the game is
// played and written as a whole to the game's file in the output folder.
#pragma once

#include "database/game_record.h"

#include <cstddef>
#include <string_view>

inline constexpr std::size_t PLAY_PREFIX_SIZE = 128;
inline constexpr std::size_t PLAY_TEXT_SIZE = 160;

// Building the text can be switched off (quick simulation, benchmarks); the
// lines are then neither built nor written.
void Set_Play_By_Play_Enabled(bool bEnabled);
bool Play_By_Play_Enabled();

// The text built so far for the game in progress.
std::string_view Play_By_Play_Text();
void Clear_Play_By_Play();

void Append_Game_Header(const GAME_RECORD& g);
// The period header for the period starting at the record's elapsed time.
void Append_Period_Header(const GAME_RECORD& g);
// A play's line begins at the snap with the clock, offense, down and field
// position, and is appended once the play is run: the prefix, the play's text
// and, after a score that completes the points of a drive (safety, field
// goal, try), the score line. A line appended without a start begins with the
// record as it then stands.
void Start_Play_Line(const GAME_RECORD& g);
void Append_Play_Line(const GAME_RECORD& g);
void Append_Injury_Line(int nTeam, int nPlayer);
// Writes the text to "Output\G-yy-nnn.txt" (season year modulo 100, game
// number of setting 21) and empties it; a file that cannot be written is
// skipped.
void Write_Play_By_Play(const GAME_RECORD& g);

// Labels and fields of the lines.
void Period_Label(int nPeriod, char* dst, std::size_t size);
void Format_Line_Prefix(const GAME_RECORD& g, char* dst, std::size_t size);
void Format_Clock(int elapsed, bool bExtraPoint, char* dst, std::size_t size);
void Format_Down(const GAME_RECORD& g, char* dst, std::size_t size);
void Format_Field_Position(const GAME_RECORD& g, char* dst, std::size_t size);
void Format_Play_Text(const GAME_RECORD& g, const PLAY_RECORD& play, char* dst, std::size_t size);
