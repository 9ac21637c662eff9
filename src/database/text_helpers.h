// Texts of the league: labels of loyalty, weeks, dates, positions and teams.
// The number formatters and in-place editing of base/text_format.h come with
// them; every text fits TEXT_HELPER_SIZE bytes.
#pragma once

#include "base/text_format.h"

#include <cstddef>
#include <cstdint>

// League labels.
// The fans' loyalty (per mille) as one of the eight loyalty words.
void Loyalty_Word(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "Week %d", "Wild Card", ..., "Off Season" for a 0-based week; -1 is the current week.
void Week_Label(int32_t w, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// The season year as "%d".
void Year_Text(char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "Fan", "Coach", "Manager" or "Brixo" (the level is clamped to 0..3).
void Difficulty_Label(int32_t level, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// The picture of a team's general manager, "dialogs/faces/gm%d.jpg".
void Manager_Face_File(int nTeam, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);

// Positions (0..13, 14 = any position).
void Position_Name(int p, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Position_Name_Lower(int p, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "at %s" with the lower-case position name.
void Position_At(int p, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Position_Abbreviation(int p, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);

// Teams.
void Team_City(int nTeam, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Team_Nickname(int nTeam, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Team_Abbreviation(int nTeam, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "City Nickname" for a league team, "Free Agent", "Hall Of Fame Inductee", or
// "Third Round Draft Pick" for the college pool during the third round.
void Get_Team_Label(int nTeam, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
