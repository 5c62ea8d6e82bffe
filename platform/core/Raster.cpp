// Drawing state, fill patterns, clipping, boxes and pixel reading.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/Core.h"
#include "platform/core/RasterState.h"

namespace {

constexpr int kPatternCount = 37;

// 8x8 fill patterns, one byte per row, bit 7 the pixel at x & 7 == 0; they
// are aligned to absolute screen pixels so that neighbouring fills join up.
// 1-bits take the foreground colour, 0-bits the background colour.
// 0-8 rise in density: 0 background only, 4 a checkerboard (pixel (x, y)
// foreground when x + y is even), 8 solid foreground. 9-36 are hatchings and
// figures.
constexpr uint8_t kPatterns[kPatternCount][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // 0 background
    {0x80, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00},  // 1 sparse dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // 2 dots 1/8
    {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22},  // 3 dots 1/4
    {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55},  // 4 checkerboard
    {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD},  // 5 dots 3/4
    {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF},  // 6 dots 7/8
    {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF},  // 7 nearly solid
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // 8 solid
    {0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x00, 0x00},  // 9 horizontal lines
    {0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88, 0x88},  // 10 vertical lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // 11 rising diagonals
    {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01},  // 12 falling diagonals
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // 13 grid
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // 14 diagonal grid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // 15 thick horizontal lines
    {0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC},  // 16 thick vertical lines
    {0x03, 0x06, 0x0C, 0x18, 0x30, 0x60, 0xC0, 0x81},  // 17 thick rising diagonals
    {0xC0, 0x60, 0x30, 0x18, 0x0C, 0x06, 0x03, 0x81},  // 18 thick falling diagonals
    {0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00},  // 19 dense horizontal lines
    {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA},  // 20 dense vertical lines
    {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08},  // 21 bricks
    {0xFF, 0xAA, 0xFF, 0xAA, 0xFF, 0xAA, 0xFF, 0xAA},  // 22 fine grid
    {0x00, 0x10, 0x10, 0x7C, 0x10, 0x10, 0x00, 0x00},  // 23 crosses
    {0x10, 0x28, 0x44, 0x82, 0x44, 0x28, 0x10, 0x00},  // 24 diamonds
    {0x00, 0x00, 0x18, 0x24, 0x42, 0x81, 0x00, 0x00},  // 25 arcs
    {0xF0, 0xF0, 0xF0, 0xF0, 0x0F, 0x0F, 0x0F, 0x0F},  // 26 large checkerboard
    {0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33},  // 27 medium checkerboard
    {0x81, 0x42, 0x3C, 0x00, 0x81, 0x42, 0x3C, 0x00},  // 28 scales
    {0x11, 0xAA, 0x44, 0x00, 0x11, 0xAA, 0x44, 0x00},  // 29 zigzag
    {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00},  // 30 horizontal dashes
    {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08},  // 31 vertical dashes
    {0xFF, 0x81, 0x81, 0x81, 0x81, 0x81, 0x81, 0xFF},  // 32 hollow squares
    {0x00, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x7E, 0x00},  // 33 tiles
    {0x3C, 0x42, 0x81, 0x81, 0x81, 0x81, 0x42, 0x3C},  // 34 circles
    {0x80, 0xC0, 0xE0, 0xF0, 0xF8, 0xFC, 0xFE, 0xFF},  // 35 triangles
    {0x88, 0x54, 0x22, 0x45, 0x88, 0x15, 0x22, 0x51},  // 36 weave
};

// Byte k of kSpread[bits] is 0xFF where bit 7 - k of bits is set: one
// pattern row as a mask over eight pixels, the first pixel in the low byte.
constexpr std::array<uint64_t, 256> kSpread = [] {
    std::array<uint64_t, 256> spread{};
    for (int bits = 0; bits < 256; ++bits)
        for (int k = 0; k < 8; ++k)
            if (bits >> (7 - k) & 1) spread[size_t(bits)] |= uint64_t{0xFF} << (8 * k);
    return spread;
}();

// Sixteen bytes held in one register while a row is written.
__extension__ typedef uint64_t SixteenBytes __attribute__((vector_size(16)));

void FillRow(uint8_t* row, int64_t x1, int64_t x2, uint8_t bits, uint8_t fg, uint8_t bg) {
    const size_t n = size_t(x2 - x1 + 1);
    uint8_t* p = row + x1;
    if (bits == 0x00 || bits == 0xFF) {
        std::memset(p, bits ? fg : bg, n);
        return;
    }
    // The eight pixels from x1 on: the pattern is aligned to absolute x, so
    // it is rotated by x1's place in it.
    constexpr uint64_t kEveryByte = 0x0101010101010101u;
    const uint64_t mask = kSpread[bits];
    const uint64_t eight = std::rotr((fg * kEveryByte & mask) | (bg * kEveryByte & ~mask),
                                     8 * int(x1 & 7));
    const SixteenBytes sixteen = {eight, eight};
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
        std::memcpy(p + i, &sixteen, 16);
        std::memcpy(p + i + 16, &sixteen, 16);
        std::memcpy(p + i + 32, &sixteen, 16);
        std::memcpy(p + i + 48, &sixteen, 16);
    }
    for (; i + 16 <= n; i += 16) std::memcpy(p + i, &sixteen, 16);
    if (i + 8 <= n) {
        std::memcpy(p + i, &eight, 8);
        i += 8;
    }
    for (; i < n; ++i) p[i] = uint8_t(eight >> (8 * (i & 7)));
}

}  // namespace

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return PixelRect{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2),
                     std::min(a.y2, b.y2)};
}

PixelRect RectFromCorners(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    return PixelRect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

PixelRect ScreenRect() {
    const Screen& s = PlatformScreen();
    return PixelRect{0, 0, int64_t(s.width) - 1, int64_t(s.height) - 1};
}

uint8_t MaskedColour(int colour) {
    int count = PlatformScreen().colourCount;
    return uint8_t(colour & (count > 0 ? count - 1 : 15));
}

uint8_t PatternRow(int pattern, int64_t y) {
    return kPatterns[std::clamp(pattern, 0, kPatternCount - 1)][y & 7];
}

void FillRect(const PixelRect& r, int pattern, uint8_t foreground, uint8_t background) {
    if (r.Empty()) return;
    MarkDirty(r);
    Screen& s = PlatformScreen();
    if (r.x1 == r.x2) {  // a column: vertical lines and box sides
        const int shift = 7 - int(r.x1 & 7);
        uint8_t* p = s.pixels.data() + size_t(r.y1) * size_t(s.width) + size_t(r.x1);
        for (int64_t y = r.y1; y <= r.y2; ++y, p += s.width)
            *p = (PatternRow(pattern, y) >> shift & 1) ? foreground : background;
        return;
    }
    for (int64_t y = r.y1; y <= r.y2; ++y)
        FillRow(s.pixels.data() + size_t(y) * size_t(s.width), r.x1, r.x2, PatternRow(pattern, y),
                foreground, background);
}

void SetColours(int foreground, int background) {
    gPlatform.raster.foreground = foreground;
    gPlatform.raster.background = background;
}
int ForegroundColour() { return gPlatform.raster.foreground; }
int BackgroundColour() { return gPlatform.raster.background; }

// Pattern numbers outside 0-36 leave the pattern as it is.
void SetFillPattern(int pattern) {
    if (pattern >= 0 && pattern < kPatternCount) gPlatform.raster.pattern = pattern;
}
int FillPattern() { return gPlatform.raster.pattern; }

// Widths other than 3 draw thin lines.
void SetLineWidth(int width) { gPlatform.raster.lineWidth = width == 3 ? 3 : 1; }

void SetClip(int x, int y, int width, int height) {
    PixelRect r{x, y, int64_t(x) + width - 1, int64_t(y) + height - 1};
    gPlatform.raster.clip = Intersect(r, ScreenRect());
}

void SetClipCorners(int x1, int y1, int x2, int y2) {
    gPlatform.raster.clip = Intersect(RectFromCorners(x1, y1, x2, y2), ScreenRect());
}

void FillBox(int x1, int y1, int x2, int y2) {
    const PixelRect& work = CurrentWindowRecord().work;
    PixelRect r = RectFromCorners(work.x1 + x1, work.y1 + y1, work.x1 + x2, work.y1 + y2);
    FillRect(Intersect(r, gPlatform.raster.clip), gPlatform.raster.pattern,
             MaskedColour(gPlatform.raster.foreground), MaskedColour(gPlatform.raster.background));
    NoteDrawing();
}

// The outline is always one pixel wide, whatever the line width.
void DrawBox(int x1, int y1, int x2, int y2) {
    PixelRect r = RectFromCorners(AbsoluteX(x1), AbsoluteY(y1), AbsoluteX(x2), AbsoluteY(y2));
    uint8_t fg = MaskedColour(gPlatform.raster.foreground);
    const PixelRect sides[4] = {{r.x1, r.y1, r.x2, r.y1},
                                {r.x1, r.y2, r.x2, r.y2},
                                {r.x1, r.y1, r.x1, r.y2},
                                {r.x2, r.y1, r.x2, r.y2}};
    for (const PixelRect& side : sides) FillRect(Intersect(side, gPlatform.raster.clip), 8, fg, fg);
    NoteDrawing();
}

int GetPixel(int x, int y) {
    int64_t ax = AbsoluteX(x), ay = AbsoluteY(y);
    if (!gPlatform.raster.clip.Contains(ax, ay)) return -1;
    const Screen& s = PlatformScreen();
    return s.pixels[size_t(ay) * size_t(s.width) + size_t(ax)];
}
