// What a colour number looks like on screen.
//
// 16-colour modes (10h, 12h): colour -> attribute register -> DAC register.
// 256-colour mode (13h): colour -> DAC register directly.
// Mode 04h: pixel value 0 shows the background colour chosen with the BIOS
//   (background -> attribute -> DAC); values 1-3 show DAC registers 3, 5, 7
//   (cyan, magenta, light grey) with palette 1 and 2, 4, 6 (green, red,
//   brown) with palette 0. So reprogramming DAC 3 and 5 recolours palette 1
//   just as it recolours colours 3 and 5 of the 16-colour modes.
// Modes 06h and FFh: 0 shows attribute 0 (black), 1 attribute 15 (white).
//
// DAC components have 6 bits; they are widened to 8 bits as (v << 2) | (v >> 4)
// so that 0 stays 0 and 63 becomes 255.
#include <cstddef>

#include "platform/core/Screen.h"

namespace {

uint8_t Widen(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

Rgb FromDac(const Screen& s, int index) {
    const auto& c = s.dac[size_t(index & 0xFF)];
    return Rgb{Widen(c[0] & 63), Widen(c[1] & 63), Widen(c[2] & 63)};
}

}  // namespace

Rgb Screen::ColourOf(int colourNumber) const {
    int count = colourCount > 0 ? colourCount : 16;
    int c = colourNumber & (count - 1);
    switch (count) {
    case 256:
        return FromDac(*this, c);
    case 4:
        if (c == 0) return FromDac(*this, attribute[size_t(cgaBackground & 15)]);
        return FromDac(*this, cgaPalette & 1 ? 2 * c + 1 : 2 * c);
    case 2:
        return FromDac(*this, attribute[c == 0 ? 0 : 15]);
    default:
        return FromDac(*this, attribute[size_t(c & 15)]);
    }
}
