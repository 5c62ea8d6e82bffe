#pragma once

#include <vector>

// A screen snapshot as read from its PNG file.
struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // 3 bytes per pixel, row by row
};
