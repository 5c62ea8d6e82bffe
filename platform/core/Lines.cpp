// Straight lines: integer Bresenham, both end points drawn.
//
// A line's pixels are defined by its whole length: along the major axis the
// pixel at step i (0 .. d, counted from the end point with the smaller major
// coordinate) has the minor offset round(i * dMinor / dMajor), halves rounded
// up, so a line and its reverse cover the same pixels. The walk starts at the
// first step that can be visible, which it finds by solving that formula, so
// a line from row -32768 to 32767 costs only the pixels inside the clip.
#include <algorithm>
#include <cstdlib>

#include "platform/core/Core.h"
#include "platform/core/RasterState.h"

namespace {

// Products of two coordinate differences may need more than 64 bits.
__extension__ typedef __int128 Wide;

Wide FloorDiv(Wide a, Wide b) {  // b > 0
    Wide q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
Wide CeilDiv(Wide a, Wide b) { return -FloorDiv(-a, b); }

struct Range {
    int64_t lo, hi;
};

// Walks the line (u0, v0)-(u1, v1) whose major axis is u (|du| >= |dv|) and
// calls plot(u, v) for its pixels with u in `us` and v in `vs`.
template <class Plot>
void WalkLine(int64_t u0, int64_t v0, int64_t u1, int64_t v1, Range us, Range vs, Plot plot) {
    if (u1 < u0) {
        std::swap(u0, u1);
        std::swap(v0, v1);
    }
    const int64_t du = u1 - u0;
    const int64_t dv = v1 >= v0 ? v1 - v0 : v0 - v1;
    const int64_t step = v1 >= v0 ? 1 : -1;
    if (du == 0) {
        if (u0 >= us.lo && u0 <= us.hi && v0 >= vs.lo && v0 <= vs.hi) plot(u0, v0);
        return;
    }
    // Steps whose u is visible.
    int64_t first = std::max<int64_t>(0, us.lo - u0);
    int64_t last = std::min<int64_t>(du, us.hi - u0);
    // Minor offsets k whose v is visible: v = v0 + step * k.
    int64_t kLo = step > 0 ? vs.lo - v0 : v0 - vs.hi;
    int64_t kHi = step > 0 ? vs.hi - v0 : v0 - vs.lo;
    kLo = std::max<int64_t>(kLo, 0);
    kHi = std::min<int64_t>(kHi, dv);
    if (kLo > kHi) return;
    if (dv > 0) {
        // k(i) = floor((2 i dv + du) / (2 du)); first i with k >= kLo, last with k <= kHi.
        Wide twoDu = Wide(2) * du, twoDv = Wide(2) * dv;
        Wide iLo = CeilDiv(twoDu * kLo - du, twoDv);
        Wide iHi = FloorDiv(twoDu * (Wide(kHi) + 1) - du - 1, twoDv);
        if (iLo > first) first = int64_t(iLo);
        if (iHi < last) last = int64_t(iHi);
    }
    if (first > last) return;
    const Wide start = Wide(2) * first * dv + du;
    int64_t k = int64_t(start / (Wide(2) * du));
    int64_t error = int64_t(start % (Wide(2) * du));  // 0 .. 2du-1
    for (int64_t i = first; i <= last; ++i) {
        plot(u0 + i, v0 + step * k);
        error += 2 * dv;
        if (error >= 2 * du) {
            error -= 2 * du;
            ++k;
        }
    }
}

// Calls plot(x, y) for the pixels of the thin line that lie in `within`.
template <class Plot>
void ForEachLinePixel(int64_t x1, int64_t y1, int64_t x2, int64_t y2, const PixelRect& within,
                      Plot plot) {
    if (within.Empty()) return;
    int64_t dx = x2 >= x1 ? x2 - x1 : x1 - x2;
    int64_t dy = y2 >= y1 ? y2 - y1 : y1 - y2;
    if (dx >= dy) {
        WalkLine(x1, y1, x2, y2, {within.x1, within.x2}, {within.y1, within.y2},
                 [&](int64_t u, int64_t v) { plot(u, v); });
    } else {
        WalkLine(y1, x1, y2, x2, {within.y1, within.y2}, {within.x1, within.x2},
                 [&](int64_t u, int64_t v) { plot(v, u); });
    }
}

}  // namespace

// Width 1: the thin line in the foreground colour. Width 3: every pixel of
// the thin line widened to the 3x3 square around it, the squares filled with
// the current pattern and colours.
void DrawLine(int x1, int y1, int x2, int y2) {
    const int64_t ax = AbsoluteX(x1), ay = AbsoluteY(y1), bx = AbsoluteX(x2), by = AbsoluteY(y2);
    const PixelRect clip = gPlatform.raster.clip;
    const uint8_t fg = MaskedColour(gPlatform.raster.foreground);
    const uint8_t bg = MaskedColour(gPlatform.raster.background);
    NoteDrawing();
    if (clip.Empty()) return;
    if (gPlatform.raster.lineWidth != 3) {
        if (ax == bx || ay == by) {
            FillRect(Intersect(RectFromCorners(ax, ay, bx, by), clip), 8, fg, fg);
            return;
        }
        MarkDirty(Intersect(RectFromCorners(ax, ay, bx, by), clip));
        ForEachLinePixel(ax, ay, bx, by, clip, [&](int64_t x, int64_t y) { PutPixel(clip, x, y, fg); });
        return;
    }
    const int pattern = gPlatform.raster.pattern;
    if (ax == bx || ay == by) {
        PixelRect r = RectFromCorners(ax, ay, bx, by);
        FillRect(Intersect(PixelRect{r.x1 - 1, r.y1 - 1, r.x2 + 1, r.y2 + 1}, clip), pattern, fg, bg);
        return;
    }
    const PixelRect around{clip.x1 - 1, clip.y1 - 1, clip.x2 + 1, clip.y2 + 1};
    const PixelRect ends = RectFromCorners(ax, ay, bx, by);
    MarkDirty(Intersect(PixelRect{ends.x1 - 1, ends.y1 - 1, ends.x2 + 1, ends.y2 + 1}, clip));
    ForEachLinePixel(ax, ay, bx, by, around, [&](int64_t x, int64_t y) {
        for (int64_t py = y - 1; py <= y + 1; ++py) {
            uint8_t bits = PatternRow(pattern, py);
            for (int64_t px = x - 1; px <= x + 1; ++px)
                PutPixel(clip, px, py, (bits >> (7 - (px & 7)) & 1) ? fg : bg);
        }
    });
}
