// The screen scaled to the size it is shown at, sharp: every output pixel
// that lies wholly inside one screen pixel has that pixel's colour exactly,
// and an output pixel that straddles the edge between screen pixels is mixed
// from them by how much of it each covers (sharp bilinear: the whole-number
// prescale, then a linear step one output pixel wide at each edge). Across
// and down alike, so rows stretched 2.4 times come out of even height. With
// whole factors every output pixel lies inside one screen pixel, and the
// picture is the nearest-neighbour one.
//
// Each output pixel is a function of the screen's pixels and the colours
// alone, so a part drawn alone equals the same part of the whole picture.
// Pixels are 32-bit words of four 8-bit channels, mixed channel by channel:
// the byte order is the caller's (0x00RRGGBB for the window, the canvas's
// RGBA bytes for the page).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/DirtyRegion.h"

// What one output column (or row) shows: `count` screen columns from
// `first`, with weights in 256ths that add up to 256.
struct ScaleTaps {
    int first = 0;
    int count = 0;
    int weightsAt = 0;  // index of the first weight in PictureScale's list
};

// The mapping of one screen size onto one picture size.
struct PictureScale {
    int screenWidth = 0, screenHeight = 0;
    int width = 0, height = 0;
    std::vector<ScaleTaps> columns, rows;
    std::vector<uint16_t> weights;
};

// Empty (width 0) when either size has no pixels.
PictureScale MakePictureScale(int screenWidth, int screenHeight, int width, int height);

// The output pixels that show anything of the screen rectangle, cut to the
// picture.
DirtyRect ScaledRect(const PictureScale& scale, const DirtyRect& screenRect);

// Draws the part (output pixels, inclusive) of the picture into `out`
// (scale.width * scale.height words, row by row) from the screen's colour
// numbers (screenWidth * screenHeight bytes) through `colours`.
void ScalePicture(const PictureScale& scale, const uint8_t* screenPixels,
                  const std::array<uint32_t, 256>& colours, const DirtyRect& part, uint32_t* out);
