// Video modes, the BIOS video service and the colour hardware defaults.
#include <array>

#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"
#include "platform/core/RasterState.h"

namespace {

struct ModeInfo {
    int mode, width, height, colours;
};

constexpr std::array<ModeInfo, 6> kModes{{
    {kModeCga320, 320, 200, 4},
    {kModeCga640, 640, 200, 2},
    {kModeEga, 640, 350, 16},
    {kModeVga, 640, 480, 16},
    {kModeVga256, 320, 200, 256},
    {kModeHercules, 720, 348, 2},
}};

const ModeInfo* FindMode(int mode) {
    for (const ModeInfo& m : kModes)
        if (m.mode == mode) return &m;
    return nullptr;
}

// The attribute registers after a mode set: colours 0-5 and 7 use the DAC
// register of the same number, brown (6) uses 20, colours 8-15 use 56-63.
constexpr std::array<uint8_t, 16> kDefaultAttributes{0, 1, 2, 3, 4, 5, 20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};

// DAC registers 0-63 as the 64 colours rgbRGB: bits 0-2 blue, green, red at
// two thirds intensity (42), bits 3-5 blue, green, red at one third (21).
std::array<uint8_t, 3> RgbRGB(int index) {
    auto component = [index](int bit) {
        return uint8_t((index >> bit & 1) * 42 + (index >> (bit + 3) & 1) * 21);
    };
    return {component(2), component(1), component(0)};
}

void LoadDefaultPalette(Screen& s) {
    s.attribute = kDefaultAttributes;
    s.dac = {};
    if (s.colourCount != 256) {
        for (int i = 0; i < 64; ++i) s.dac[size_t(i)] = RgbRGB(i);
        return;
    }
    // 256 colours: 0-15 the sixteen standard colours, 16-31 a grey ramp,
    // 32-247 a 6x6x6 colour cube, 248-255 black. The attribute registers
    // are not used in this mode.
    for (int i = 0; i < 16; ++i) s.dac[size_t(i)] = RgbRGB(kDefaultAttributes[size_t(i)]);
    for (int i = 0; i < 16; ++i) {
        uint8_t v = uint8_t(i * 63 / 15);
        s.dac[size_t(16 + i)] = {v, v, v};
    }
    for (int i = 0; i < 216; ++i) {
        auto level = [](int step) { return uint8_t(step * 63 / 5); };
        s.dac[size_t(32 + i)] = {level(i / 36), level(i / 6 % 6), level(i % 6)};
    }
    for (int i = 0; i < 16; ++i) s.attribute[size_t(i)] = uint8_t(i);
}

}  // namespace

// An unknown mode number leaves the current mode as it is.
void SetVideoMode(int mode) {
    const ModeInfo* info = FindMode(mode);
    if (info == nullptr) return;
    Screen& s = PlatformScreen();
    s.mode = info->mode;
    s.width = info->width;
    s.height = info->height;
    s.colourCount = info->colours;
    s.pixels.assign(size_t(info->width) * size_t(info->height), 0);
    s.cgaPalette = 1;
    s.cgaBackground = 0;
    LoadDefaultPalette(s);
    ResetRasterState();
    NoteDrawing();
    MarkScreenDirty();
    PlatformDevice().AttachScreen(&s);
}

int CurrentVideoMode() { return PlatformScreen().mode; }
int ScreenPixelWidth() { return PlatformScreen().width; }
int ScreenPixelHeight() { return PlatformScreen().height; }

int CharHeight() {
    int h = PlatformScreen().height;
    if (h >= 480) return 16;
    if (h >= 350) return 14;
    return 8;
}

// Palette changes alter what the screen shows, so they count as drawing.
void BiosVideoCall(VideoRegisters& regs) {
    Screen& s = PlatformScreen();
    switch (regs.ah) {
    case 0x0B:
        if (regs.bh == 1) {
            s.cgaPalette = regs.bl & 1;
            NoteDrawing();
            MarkScreenDirty();
        } else if (regs.bh == 0) {
            s.cgaBackground = regs.bl & 15;
            NoteDrawing();
            MarkScreenDirty();
        }
        break;
    case 0x0F:
        regs.al = uint8_t(s.mode);
        regs.ah = uint8_t(s.width >= 640 ? 80 : 40);
        regs.bh = 0;
        break;
    default:
        break;
    }
}

// Register numbers outside 0-255 are ignored; components keep their low 6 bits.
void SetDacRegister(int index, int red, int green, int blue) {
    if (index < 0 || index > 255) return;
    PlatformScreen().dac[size_t(index)] = {uint8_t(red & 63), uint8_t(green & 63), uint8_t(blue & 63)};
    NoteDrawing();
    MarkScreenDirty();
}
