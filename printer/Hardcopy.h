// Printing a screen region as an ESC/P bit image.
#pragma once

#include <cstdint>
#include <vector>

struct Region {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool cancelled = false;  // Esc during the selection: nothing prints
};

// Allocated at start: the line buffer (12 961 entries) and the bit weights.
void AllocateHardcopyBuffers();
Region SelectRegion();
void Hardcopy();
