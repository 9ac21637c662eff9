// Comma-separated lines as spreadsheets read and write them: a field that
// holds a comma, a quote or blanks at its ends is quoted ("..."), with a
// quote inside it doubled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of one line; blanks (spaces, tabs) around a field are dropped,
// those inside quotes kept. False, with fields left undefined, when a quoted
// field does not close or anything but blanks follows its closing quote.
bool Split_Csv_Line(std::string_view line, std::vector<std::string>& fields);
// The line for the fields, each quoted when it must be.
std::string Csv_Line(const std::vector<std::string>& fields);
