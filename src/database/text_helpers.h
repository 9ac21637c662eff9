// Small text formatters shared by screens, pages and reports.
#pragma once

#include <cstdint>

// "%s %d": the month name and the 1-based day of the month of a day of year.
void Date_Label(int32_t day, char* dst);
