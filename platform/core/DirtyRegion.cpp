// Keeping the changed part of the screen in a few rectangles.
#include "platform/core/DirtyRegion.h"

#include <algorithm>

namespace {

// Two rectangles are joined when their bounds cover at most this many pixels
// that neither covers: converting and uploading a few hundred pixels more
// costs less than handling one more rectangle.
constexpr int64_t kJoinSlack = 2048;

int64_t Waste(const DirtyRect& a, const DirtyRect& b) {
    // Overlapping rectangles count their common part twice in the sum, so
    // the waste is never below what joining really adds.
    return Bounds(a, b).Area() - a.Area() - b.Area();
}

void RemoveAt(DirtyRegion& region, int index) {
    region.rects[size_t(index)] = region.rects[size_t(region.count - 1)];
    --region.count;
}

// After rectangle `index` has grown it may reach others: join them in too.
void JoinNeighbours(DirtyRegion& region, int index) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (int j = 0; j < region.count; ++j) {
            if (j == index) continue;
            DirtyRect& grown = region.rects[size_t(index)];
            const DirtyRect& other = region.rects[size_t(j)];
            // A rectangle inside the grown one wastes less than nothing.
            if (Waste(grown, other) > kJoinSlack) continue;
            grown = Bounds(grown, other);
            if (index == region.count - 1) index = j;  // RemoveAt moves the last one into j
            RemoveAt(region, j);
            joined = true;
            break;
        }
    }
}

}  // namespace

DirtyRect Bounds(const DirtyRect& a, const DirtyRect& b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    return DirtyRect{std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2),
                     std::max(a.y2, b.y2)};
}

void JoinDirtyRect(DirtyRegion& region, DirtyRect rect) {
    if (rect.Empty()) return;
    int best = -1;
    int64_t bestWaste = 0;
    for (int i = 0; i < region.count; ++i) {
        const int64_t waste = Waste(region.rects[size_t(i)], rect);
        if (best < 0 || waste < bestWaste) {
            best = i;
            bestWaste = waste;
        }
    }
    if (best >= 0 && (bestWaste <= kJoinSlack || region.count == kMaxDirtyRects)) {
        region.rects[size_t(best)] = Bounds(region.rects[size_t(best)], rect);
        JoinNeighbours(region, best);
        return;
    }
    region.rects[size_t(region.count)] = rect;
    ++region.count;
}
