// Saving a screen rectangle and drawing it back, as the pop-ups use it to
// restore what they covered.
#include <algorithm>
#include <cstring>

#include "platform/core/Core.h"
#include "platform/core/RasterState.h"

namespace {

// An image keeps at most this many pixels per side (more than any screen):
// wild corners must not allocate gigabytes. The image keeps its top left.
constexpr int64_t kMaxImageSide = 4096;

}  // namespace

// Pixels outside the screen are saved as colour 0. The clip does not limit
// what is saved.
SavedImage SaveArea(int x1, int y1, int x2, int y2) {
    PixelRect r = RectFromCorners(AbsoluteX(x1), AbsoluteY(y1), AbsoluteX(x2), AbsoluteY(y2));
    r.x2 = std::min(r.x2, r.x1 + kMaxImageSide - 1);
    r.y2 = std::min(r.y2, r.y1 + kMaxImageSide - 1);
    SavedImage image;
    image.width = int(r.Width());
    image.height = int(r.Height());
    image.pixels.assign(size_t(image.width) * size_t(image.height), 0);
    const Screen& s = PlatformScreen();
    PixelRect visible = Intersect(r, ScreenRect());
    if (visible.Empty()) return image;
    for (int64_t y = visible.y1; y <= visible.y2; ++y)
        std::memcpy(image.pixels.data() + size_t(y - r.y1) * size_t(image.width) + size_t(visible.x1 - r.x1),
                    s.pixels.data() + size_t(y) * size_t(s.width) + size_t(visible.x1),
                    size_t(visible.Width()));
    return image;
}

// Drawn clipped; colour numbers are masked to the current mode.
void RestoreArea(const SavedImage& image, int x, int y) {
    NoteDrawing();
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < size_t(image.width) * size_t(image.height))
        return;
    const PixelRect r{AbsoluteX(x), AbsoluteY(y), AbsoluteX(x) + image.width - 1,
                      AbsoluteY(y) + image.height - 1};
    const PixelRect visible = Intersect(r, gPlatform.raster.clip);
    if (visible.Empty()) return;
    MarkDirty(visible);
    Screen& s = PlatformScreen();
    const uint8_t mask = MaskedColour(0xFF);
    for (int64_t py = visible.y1; py <= visible.y2; ++py) {
        const uint8_t* from = image.pixels.data() + size_t(py - r.y1) * size_t(image.width) +
                              size_t(visible.x1 - r.x1);
        uint8_t* to = s.pixels.data() + size_t(py) * size_t(s.width) + size_t(visible.x1);
        for (int64_t i = 0; i < visible.Width(); ++i) to[i] = from[i] & mask;
    }
}
