// The part of the screen drawn since a device last presented it: a few
// rectangles whose union covers every pixel that may have changed.
//
// Every drawing path marks what it writes; a palette change marks the whole
// screen. A device takes the region when it presents (TakeDirtyRegion in
// PlatformInternal.h) and converts and uploads only what lies inside it.
// The rectangles may overlap and may cover pixels that did not change; they
// never miss one that did.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

// Screen pixels, inclusive; x2 < x1 or y2 < y1 is empty.
struct DirtyRect {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool Empty() const { return x2 < x1 || y2 < y1; }
    int64_t Area() const { return Empty() ? 0 : int64_t(x2 - x1 + 1) * int64_t(y2 - y1 + 1); }
    bool Contains(const DirtyRect& r) const {
        return r.x1 >= x1 && r.x2 <= x2 && r.y1 >= y1 && r.y2 <= y2;
    }
};

// A plot step changes a few columns in each of up to four panels; more
// rectangles than that would cost more per present than they save.
constexpr int kMaxDirtyRects = 4;

struct DirtyRegion {
    std::array<DirtyRect, kMaxDirtyRects> rects{};
    int count = 0;

    bool Empty() const { return count == 0; }
};

// Adds a rectangle that no rectangle of the region contains (empty ones are
// ignored). Rectangles that lie close together are joined; once the region
// holds its most rectangles, the new one is joined to the one that grows
// least.
void JoinDirtyRect(DirtyRegion& region, DirtyRect rect);
// Adds any rectangle. Inline for the common case of drawing where the
// region already covers.
inline void AddDirtyRect(DirtyRegion& region, DirtyRect rect) {
    for (int i = 0; i < region.count; ++i)
        if (region.rects[size_t(i)].Contains(rect)) return;
    JoinDirtyRect(region, rect);
}
// The smallest rectangle around both.
DirtyRect Bounds(const DirtyRect& a, const DirtyRect& b);
// The part of the rectangle inside a picture of width × height pixels.
inline DirtyRect CutDirtyRect(const DirtyRect& r, int width, int height) {
    return DirtyRect{std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, width - 1),
                     std::min(r.y2, height - 1)};
}
