// Shared helpers of the test suites.
#pragma once

#include <string>

#include "platform/headless/headless_platform.h"

Headless_Platform& Test_Platform();
// The lines of the error log written so far.
std::string Read_Log();
void Clear_Log();
