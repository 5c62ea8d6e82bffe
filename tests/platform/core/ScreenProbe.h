// Looks at the framebuffer the platform draws into, in absolute pixels.
#pragma once

#include <set>
#include <utility>

#include "platform/core/PlatformInternal.h"

using PixelSet = std::set<std::pair<int, int>>;

inline int ScreenAt(int x, int y) {
    const Screen& s = PlatformScreen();
    return s.pixels[size_t(y) * size_t(s.width) + size_t(x)];
}

// Every absolute pixel that holds the colour.
inline PixelSet PixelsOfColour(int colour) {
    const Screen& s = PlatformScreen();
    PixelSet found;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (ScreenAt(x, y) == colour) found.insert({x, y});
    return found;
}
