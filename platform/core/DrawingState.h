// The drawing state behind the raster operations: windows, clip, colours,
// fill pattern and line width.
//
// All rectangles here are absolute screen pixels, inclusive; a rectangle
// with x2 < x1 or y2 < y1 is empty. Coordinates are computed in 64 bits so
// that any int a caller passes, plus a window origin, stays exact.
#pragma once

#include <array>
#include <cstdint>

struct PixelRect {
    int64_t x1 = 0, y1 = 0, x2 = -1, y2 = -1;

    bool Empty() const { return x2 < x1 || y2 < y1; }
    bool Contains(int64_t x, int64_t y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    int64_t Width() const { return Empty() ? 0 : x2 - x1 + 1; }
    int64_t Height() const { return Empty() ? 0 : y2 - y1 + 1; }
};

PixelRect Intersect(const PixelRect& a, const PixelRect& b);
// Two corners in any order.
PixelRect RectFromCorners(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
PixelRect ScreenRect();

struct WindowRecord {
    bool open = false;
    PixelRect work;            // the work area, not cut to the screen
    int cursorRow = 1, cursorColumn = 1;
};

constexpr int kWindowCount = 5;  // window 0 (the screen) and windows 1-4

// A fresh video mode draws white on black with the solid pattern and thin
// lines; the program sets its own colours and pattern before it draws.
struct RasterState {
    std::array<WindowRecord, kWindowCount> windows{};
    int current = 0;
    int windowZeroTop = 0;
    PixelRect clip;
    int foreground = 15, background = 0;    // as set; masked when drawing
    int pattern = 8;
    int lineWidth = 1;
    int desktopForeground = 15, desktopBackground = 0;
};
