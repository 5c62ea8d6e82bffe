// The framebuffer of the current video mode and the colour hardware behind it.
//
// Pixels hold colour numbers, already masked to the mode's range. Colours are
// shown as on a VGA card: colour number -> attribute palette -> DAC register
// (6-bit components). In the CGA modes the palette and background chosen with
// the BIOS video service decide which attribute a colour number uses.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/DirtyRegion.h"

struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
};

struct Screen {
    int mode = 0;
    int width = 0, height = 0;
    int colourCount = 16;           // 2, 4, 16 or 256
    std::vector<uint8_t> pixels;    // width * height colour numbers
    std::array<uint8_t, 16> attribute{};              // colour -> DAC index
    std::array<std::array<uint8_t, 3>, 256> dac{};    // 6-bit red, green, blue
    int cgaPalette = 1;             // mode 04h: 0 green/red/brown, 1 cyan/magenta/white
    int cgaBackground = 0;          // mode 04h: colour of pixel value 0
    uint64_t drawCounter = 0;       // raised by every drawing operation
    DirtyRegion dirty;              // drawn since the device last took it

    // The 8-bit colour that a colour number shows.
    Rgb ColourOf(int colourNumber) const;
};
