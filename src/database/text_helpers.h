// Small text formatters shared by screens, pages, reports and importers.
//
// The formatters write a NUL-terminated text into dst and never more than
// capacity bytes (the text is cut short when it does not fit). Every text
// they make fits TEXT_HELPER_SIZE bytes, the default capacity.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr std::size_t TEXT_HELPER_SIZE = 128;

// Numbers.
// Decimal digits with a comma every three digits from the right ("-1,234").
void Format_Thousands(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// A per-mille value as a decimal: ".%03d" below 1000, "%d.%03d" from 1000 ("-.500" below 0).
void Format_Thousandths(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Dollars in millions with one decimal, truncated: "$1.5M", "-$1.5M".
void Format_Millions(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "%d%s": the number with its English ordinal suffix ("1st", "12th", "22nd", "113th").
void Ordinal_Number(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// Numbers in English words: "twenty-first", "one thousand and five".
void Ordinal_Words(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
void Cardinal_Words(int32_t n, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);

// League labels.
// The fans' loyalty (per mille) as one of the eight loyalty words.
void Loyalty_Word(int32_t v, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "Week %d", "Wild Card", ..., "Off Season" for a 0-based week; -1 is the current week.
void Week_Label(int32_t w, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// The season year as "%d".
void Year_Text(char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
// "%s %d": the month name and the 1-based day of the month of a day of year.
void Date_Label(int32_t day, char* dst, std::size_t capacity = TEXT_HELPER_SIZE);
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

// In-place editing. capacity is the size of the whole buffer holding text.
// Appends the plural ending: "y" becomes "ies", "s" gets "es", others "s".
// False (text unchanged) when the result would not fit.
bool Pluralize(char* word, std::size_t capacity);
bool Is_Vowel(char ch);
// Replaces every from by to; true when any was replaced.
bool Replace_Char(char* text, char from, char to);
void Upper_Case(char* text);
void Lower_Case(char* text);
// Prefixes blanks until the text is width characters long (or fills the
// buffer). Returns width - length: negative when the text is already longer,
// and then it is left unchanged.
int Pad_Left(char* text, std::size_t capacity, int width);
// The same with twice as many blanks, for proportional fonts.
int Pad_Left_Double(char* text, std::size_t capacity, int width);
// Moves the characters of text before the first separator into field (cut
// short to fieldCapacity) and removes them and the separator from text:
// returns 0. Without a separator field receives the whole text, text is left
// as it is, and the result is 1 (the last field).
int Split_Field(char* field, std::size_t fieldCapacity, char* text, char separator);
