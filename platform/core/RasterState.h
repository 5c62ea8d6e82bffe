// The drawing state behind the raster operations: windows, clip, colours,
// fill pattern, line width and the low-level pixel writers they share.
//
// All rectangles here are absolute screen pixels, inclusive; a rectangle
// with x2 < x1 or y2 < y1 is empty. Coordinates are computed in 64 bits so
// that any int a caller passes, plus a window origin, stays exact.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/PlatformInternal.h"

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

extern RasterState gRaster;

// --- used by the raster modules only

// Puts every window, the clip and the drawing state into the state of a
// freshly set video mode.
void ResetRasterState();
// Window 0's work area from the current screen size and window-zero top.
PixelRect WindowZeroWorkArea();
inline WindowRecord& CurrentWindowRecord() { return gRaster.windows[size_t(gRaster.current)]; }

// Colour number as stored in the framebuffer of the current mode.
uint8_t MaskedColour(int colour);
// Row y of an 8x8 fill pattern, bit 7 the pixel at x & 7 == 0.
uint8_t PatternRow(int pattern, int64_t y);

// Drawing coordinates of the current window to absolute screen pixels.
inline int64_t AbsoluteX(int64_t x) { return x + CurrentWindowRecord().work.x1; }
inline int64_t AbsoluteY(int64_t y) { return y + CurrentWindowRecord().work.y1; }

// Marks a rectangle that lies inside the screen, as everything cut to the
// clip does (empty ones are ignored).
inline void MarkDirty(const PixelRect& r) {
    if (r.Empty()) return;
    AddDirtyRect(PlatformScreen().dirty, DirtyRect{int(r.x1), int(r.y1), int(r.x2), int(r.y2)});
}

// Fills the rectangle (already inside the screen) with a fill pattern in the
// given foreground and background colour numbers (masked).
void FillRect(const PixelRect& r, int pattern, uint8_t foreground, uint8_t background);
// Sets one pixel if it lies inside `within` (which must lie inside the screen).
inline void PutPixel(const PixelRect& within, int64_t x, int64_t y, uint8_t colour) {
    if (!within.Contains(x, y)) return;
    Screen& s = PlatformScreen();
    s.pixels[size_t(y) * size_t(s.width) + size_t(x)] = colour;
}
