// The progress window shown during long work: mode 0 labels each step with a
// date (the step is a day number), mode 1 with a percentage.
#pragma once

#include <cstdint>

enum PROGRESS_MODE : int { PROGRESS_DATES = 0, PROGRESS_PERCENT = 1 };

void Open_Progress(const char* caption, int mode, int32_t maximum);
void Step_Progress(int32_t count);
void Close_Progress();
bool Progress_Is_Open();
