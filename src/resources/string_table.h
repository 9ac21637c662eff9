// The program's string table: texts addressed by number.
#pragma once

// The text of entry n, or "" when the entry is empty.
const char* Get_String(int n);
