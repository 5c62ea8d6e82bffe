// The window's picture: the framebuffer in 32-bit pixels (0x00RRGGBB) at the
// size it is shown, with the mouse cursor drawn over it, kept up to date by
// redrawing only what changed.
//
// The screen is scaled by the sharp scaler (PictureScaler.h), whose output
// pixels each depend on the screen alone, so a part redrawn alone comes out
// exactly as the same part of a picture drawn in full. The cursor is drawn
// in picture pixels at a whole size of its own (CursorScale), never scaled
// with the screen. Nothing here knows the window system.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/DirtyRegion.h"
#include "platform/picture/PictureScaler.h"
#include "platform/core/Screen.h"

struct PictureCursor {
    bool visible = false;
    int x = 0, y = 0;  // the hot spot (top left), screen pixel

    bool operator==(const PictureCursor&) const = default;
};

struct WindowPicture {
    int width = 0, height = 0;              // picture pixels
    int screenWidth = 0, screenHeight = 0;  // of the screen it shows
    PictureScale scale;
    std::vector<uint32_t> pixels;           // width * height, row by row
    // What the picture shows now; a difference redraws the affected part.
    std::array<uint32_t, 256> colours{};
    PictureCursor cursor;
    bool drawn = false;
};

// The colour numbers of the screen as picture pixels.
std::array<uint32_t, 256> PictureColours(const Screen& screen);

// How many picture pixels each cell of the cursor's arrow takes in a picture
// this tall: one up to 959 rows, then one more for every further 480.
int CursorScale(int pictureHeight);
// The cursor's rectangle in the picture (empty when it is hidden).
DirtyRect CursorPictureRect(PictureCursor cursor, int screenWidth, int screenHeight, int width,
                            int height);

// Whether UpdatePicture would change anything although the screen's changed
// region is empty: the cursor moved, or the size or the screen is new. (The
// palette is not compared: a palette change marks the whole screen.)
bool PictureOutdated(const WindowPicture& picture, const Screen& screen, PictureCursor cursor,
                     int width, int height);

// Brings the picture up to date: the screen's changed region, the cursor's
// old and new place, and everything after a change of colours, of size or
// of screen. Returns the rectangles of the picture that were redrawn
// (picture pixels); all of it when the picture was drawn anew. The region
// must cover every screen pixel changed since the last update.
DirtyRegion UpdatePicture(WindowPicture& picture, const Screen& screen, const DirtyRegion& changed,
                          PictureCursor cursor, int width, int height);

// The picture drawn in full, for comparison (tests, benchmarks).
std::vector<uint32_t> FullPicture(const Screen& screen, PictureCursor cursor, int width,
                                  int height);
