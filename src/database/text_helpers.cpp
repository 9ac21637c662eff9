#include "database/text_helpers.h"

#include <cstdio>

#include "database/universe.h"
#include "resources/string_table.h"

void Date_Label(int32_t day, char* dst) {
    std::sprintf(dst, "%s %d", Get_String(42 + Month_Of_Day(day)), Day_Of_Month(day) + 1);
}
