// The name files new players are named from, under the data folder:
// "names\first.txt" and "names\last.txt", one name per line.
#pragma once

#include <cstddef>
#include <cstdint>

enum NAME_FILE : int { FIRST_NAME_FILE = 0, LAST_NAME_FILE = 1, NAME_FILES = 2 };

// Counts the lines of both files into settings 92 and 93 (a missing file
// counts 0), and lets a missing file be reported to the user again.
void Count_Name_Lines();
// The line count a name is drawn from (setting 92 or 93).
int32_t Name_Line_Count(int kind);
// Copies line nLine (from 0) of a name file into dst without its line ending
// ("\r" included), at most size - 1 characters; "" when the file has no such
// line. A file that cannot be opened is shown to the user the first time and
// only logged afterwards.
void Read_Name_Line(int kind, int32_t nLine, char* dst, std::size_t size);
