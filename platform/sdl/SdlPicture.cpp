// The window's picture, redrawn where it changed; see SdlPicture.h.
#include "platform/sdl/SdlPicture.h"

#include <algorithm>
#include <cstring>

namespace {

// The mouse cursor: '#' black outline, 'o' white, hot spot at the top left.
constexpr std::array<const char*, 17> kArrow{
    "#",        "##",       "#o#",       "#oo#",       "#ooo#",       "#oooo#",
    "#ooooo#",  "#oooooo#", "#ooooooo#", "#oooooooo#", "#ooooo#####", "#oo#oo#",
    "#o# #oo#", "##  #oo#", "#    #oo#", "     #oo#",  "      ##",
};
// The longest row of kArrow; CursorPictureRect relies on it to cover the whole arrow.
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = int(kArrow.size());
constexpr uint32_t kArrowOutline = 0x000000u;
constexpr uint32_t kArrowInside = 0xFFFFFFu;
// The arrow's cells grow by one picture pixel per this many picture rows.
constexpr int kRowsPerCursorScale = 480;

// Packs as 0x00RRGGBB, the layout of the arrow's colours too.
uint32_t Pixel(Rgb c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}; }

// First picture pixel that starts in or after screen pixel `screen`.
int FirstShowing(int screen, int screenSize, int size) {
    // Division rounded up, in 64 bits so that the product cannot overflow: with 640 screen pixels
    // over 1000, screen pixel 1 starts at 1.56, so the result is 2.
    return int((int64_t(screen) * size + screenSize - 1) / screenSize);
}

// Draws the picture's part (picture pixels): the scaled screen, the cursor
// over it.
void DrawPart(WindowPicture& picture, const Screen& screen, const DirtyRect& part) {
    // The screen goes first: it wipes whatever cursor stood in this part, and the arrow is then
    // laid over it. The cursor, colours and sizes are read from `picture`, so UpdatePicture stores
    // them before calling.
    ScalePicture(picture.scale, screen.pixels.data(), picture.colours, part, picture.pixels.data());
    const DirtyRect arrow = CursorPictureRect(picture.cursor, picture.screenWidth,
                                              picture.screenHeight, picture.width, picture.height);
    // The overlap of part and arrow, corners included, so that nothing outside the part is
    // touched.
    const DirtyRect over{std::max(part.x1, arrow.x1), std::max(part.y1, arrow.y1),
                         std::min(part.x2, arrow.x2), std::min(part.y2, arrow.y2)};
    if (over.Empty()) return;
    const int cell = CursorScale(picture.height);
    for (int y = over.y1; y <= over.y2; ++y) {
        const char* cells = kArrow[size_t((y - arrow.y1) / cell)];
        const int length = int(std::strlen(cells));
        uint32_t* out = picture.pixels.data() + size_t(y) * size_t(picture.width);
        for (int x = over.x1; x <= over.x2; ++x) {
            const int column = (x - arrow.x1) / cell;
            // Rows of kArrow differ in length; what lies past a row's end is transparent, like its
            // spaces.
            if (column >= length) break;
            const char c = cells[column];
            if (c != ' ') out[x] = c == '#' ? kArrowOutline : kArrowInside;
        }
    }
}

// Guards the divisions by the screen's size and the reads of its pixels, which must cover width
// times height.
bool Valid(const Screen& screen, int width, int height) {
    return width > 0 && height > 0 && screen.width > 0 && screen.height > 0 &&
           screen.pixels.size() >= size_t(screen.width) * size_t(screen.height);
}

// Whether the picture must be drawn in full for this size and screen.
bool Reshaped(const WindowPicture& picture, const Screen& screen, int width, int height) {
    return !picture.drawn || picture.width != width || picture.height != height ||
           picture.screenWidth != screen.width || picture.screenHeight != screen.height;
}

}  // namespace

std::array<uint32_t, 256> PictureColours(const Screen& screen) {
    std::array<uint32_t, 256> colours{};
    // At least 1, since the count is a divisor below.
    const int count = std::clamp(screen.colourCount, 1, 256);
    // Pixels hold numbers below the mode's count; the rest repeat them.
    for (int c = 0; c < 256; ++c) colours[size_t(c)] = Pixel(screen.ColourOf(c % count));
    return colours;
}

// One cell is 1 pixel up to a height of 959, 2 from 960, and never 0.
int CursorScale(int pictureHeight) { return std::max(1, pictureHeight / kRowsPerCursorScale); }

// The arrow's rectangle in picture pixels, corners included and cut at the picture's edges. A
// cursor at (100, 50) of a 640x480 screen shown at 1280x960 has cells of 2 pixels and covers (200,
// 100) to (221, 133).
DirtyRect CursorPictureRect(PictureCursor cursor, int screenWidth, int screenHeight, int width,
                            int height) {
    if (!cursor.visible || screenWidth <= 0 || screenHeight <= 0) return DirtyRect{};
    const int cell = CursorScale(height);
    const int x = FirstShowing(cursor.x, screenWidth, width);
    const int y = FirstShowing(cursor.y, screenHeight, height);
    return CutDirtyRect(DirtyRect{x, y, x + kArrowWidth * cell - 1, y + kArrowHeight * cell - 1},
                        width, height);
}

// Compares sizes and cursor only; changed screen pixels or colours do not show here and have to be
// asked for separately.
bool PictureOutdated(const WindowPicture& picture, const Screen& screen, PictureCursor cursor,
                     int width, int height) {
    if (!Valid(screen, width, height)) return false;
    return Reshaped(picture, screen, width, height) || !(picture.cursor == cursor);
}

// Brings the picture up to date and returns the parts redrawn, for the caller to pass on. Parts
// are gathered against the old state, then the new state is stored, then the parts are drawn from
// it. An unusable screen or size changes nothing and returns an empty region.
DirtyRegion UpdatePicture(WindowPicture& picture, const Screen& screen, const DirtyRegion& changed,
                          PictureCursor cursor, int width, int height) {
    DirtyRegion redrawn;
    if (!Valid(screen, width, height)) return redrawn;
    const std::array<uint32_t, 256> colours = PictureColours(screen);
    const bool reshaped = Reshaped(picture, screen, width, height);
    // A new palette can alter pixels whose numbers stayed the same, so `changed` would not cover
    // them.
    const bool anew = reshaped || picture.colours != colours;
    DirtyRegion parts;
    if (!anew) {
        for (int i = 0; i < changed.count; ++i)
            AddDirtyRect(parts, ScaledRect(picture.scale, changed.rects[size_t(i)]));
        if (!(picture.cursor == cursor)) {
            // The old place is redrawn to remove the arrow there; it has to be worked out before
            // picture.cursor is overwritten.
            AddDirtyRect(parts, CursorPictureRect(picture.cursor, screen.width, screen.height,
                                                  width, height));
            AddDirtyRect(parts, CursorPictureRect(cursor, screen.width, screen.height, width,
                                                  height));
        }
    }
    // The scale depends on the four sizes alone, so a change of colours keeps it.
    if (reshaped) picture.scale = MakePictureScale(screen.width, screen.height, width, height);
    picture.width = width;
    picture.height = height;
    picture.screenWidth = screen.width;
    picture.screenHeight = screen.height;
    picture.colours = colours;
    picture.cursor = cursor;
    picture.drawn = true;
    if (anew) {
        picture.pixels.assign(size_t(width) * size_t(height), 0);
        const DirtyRect all{0, 0, width - 1, height - 1};
        DrawPart(picture, screen, all);
        AddDirtyRect(redrawn, all);
        return redrawn;
    }
    for (int i = 0; i < parts.count; ++i) {
        // Cut to the picture, as DrawPart writes to the pixels without checking bounds.
        const DirtyRect part = CutDirtyRect(parts.rects[size_t(i)], width, height);
        if (part.Empty()) continue;
        DrawPart(picture, screen, part);
        AddDirtyRect(redrawn, part);
    }
    return redrawn;
}

std::vector<uint32_t> FullPicture(const Screen& screen, PictureCursor cursor, int width,
                                  int height) {
    WindowPicture picture;
    // A fresh WindowPicture is drawn in full, so the empty region of changes does no harm; an
    // unusable screen or size leaves the result empty.
    UpdatePicture(picture, screen, DirtyRegion{}, cursor, width, height);
    return picture.pixels;
}
