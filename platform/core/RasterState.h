// The low-level pixel writers the raster operations share, on the drawing
// state of DrawingState.h (kept in the platform's one object).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/DrawingState.h"
#include "platform/core/PlatformInternal.h"

// --- used by the raster modules only

// Puts every window, the clip and the drawing state into the state of a
// freshly set video mode.
void ResetRasterState();
// Window 0's work area from the current screen size and window-zero top.
PixelRect WindowZeroWorkArea();
inline WindowRecord& CurrentWindowRecord() {
    return gPlatform.raster.windows[size_t(gPlatform.raster.current)];
}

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
