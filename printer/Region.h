// A rectangle of the screen chosen for a printout.
#pragma once

#include <cstdint>

struct Region {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool cancelled = false;  // Esc during the selection: nothing prints
};
