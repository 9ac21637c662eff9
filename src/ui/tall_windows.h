// Screens the user can make taller (a long list with buttons under it). The
// first time one opens in a run of the program it is stretched to the main
// window's height, no taller than the work area; later it opens at the
// height it had when it was last closed. Either way it is centred over its
// owner.
#pragma once

#include "platform/dialog.h"

#include <cstdint>

class Tall_Window {
  public:
    // From the handler's Init.
    void Open(Dialog& dialog);
    // From the handler's Resized: the height the next opening takes.
    void Resized(int32_t height) { m_Height = height; }

  private:
    int32_t m_Height = 0; // 0 until the first opening
};
