// The window's picture, redrawn where it changed; see SdlPicture.h.
#include "platform/device/SdlPicture.h"

#include <algorithm>
#include <cstring>

namespace {

// The mouse cursor in screen pixels: '#' black outline, 'o' white, hot spot
// at the top left.
constexpr std::array<const char*, 17> kArrow{
    "#",        "##",       "#o#",       "#oo#",       "#ooo#",       "#oooo#",
    "#ooooo#",  "#oooooo#", "#ooooooo#", "#oooooooo#", "#ooooo#####", "#oo#oo#",
    "#o# #oo#", "##  #oo#", "#    #oo#", "     #oo#",  "      ##",
};
// Cells in the longest row of kArrow, "#ooooo#####". CursorRect relies on it, so a wider row needs
// a larger number here, or its right end stays behind when the cursor moves.
constexpr int kArrowWidth = 11;
constexpr int kArrowHeight = int(kArrow.size());
constexpr uint32_t kArrowOutline = 0x000000u;
constexpr uint32_t kArrowInside = 0xFFFFFFu;

// Packs a colour as 0xRRGGBB, the layout of the arrow colours above: red 255, green 0, blue 128
// gives 0xFF0080.
uint32_t Pixel(Rgb c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | uint32_t{c.b}; }

DirtyRect CursorRect(PictureCursor cursor) {
    if (!cursor.visible) return DirtyRect{};
    return DirtyRect{cursor.x, cursor.y, cursor.x + kArrowWidth - 1, cursor.y + kArrowHeight - 1};
}

// First picture pixel whose screen pixel is at or after `screen`: the
// mapping is X -> X * screenSize / size, rounded down.
int FirstShowing(int screen, int screenSize, int size) {
    // Adding screenSize - 1 rounds the division up. From 320 to 640 columns, screen column 1 gives
    // (640 + 319) / 320 = 2, and picture column 2 is indeed the first that maps back to 1. The
    // product is taken in 64 bits so that it cannot overflow.
    return int((int64_t(screen) * size + screenSize - 1) / screenSize);
}

// Draws picture rows y1..y2, columns x1..x2 from the screen.
void DrawPart(WindowPicture& picture, const Screen& screen, const DirtyRect& part) {
    const int sw = screen.width, sh = screen.height;
    const PictureCursor cursor = picture.cursor;
    const DirtyRect arrow = CursorRect(cursor);
    // No source row is -1, so the first row of a part is always drawn and never copied from above
    // the part, where the pixels may be old.
    int previousSourceRow = -1;
    for (int y = part.y1; y <= part.y2; ++y) {
        uint32_t* out = picture.pixels.data() + size_t(y) * size_t(picture.width);
        const int sy = int(int64_t(y) * sh / picture.height);
        // With 200 screen rows on 400 picture rows, row 1 maps to source row 0 again and copies
        // picture row 0. The copy already holds the arrow, so the cursor step is skipped too.
        if (sy == previousSourceRow) {  // a row shown twice or more: copy it
            std::memcpy(out + part.x1, out - picture.width + part.x1,
                        size_t(part.x2 - part.x1 + 1) * sizeof(uint32_t));
            continue;
        }
        previousSourceRow = sy;
        const uint8_t* row = screen.pixels.data() + size_t(sy) * size_t(sw);
        if (picture.width == sw) {
            for (int x = part.x1; x <= part.x2; ++x) out[x] = picture.colours[row[x]];
        } else {
            for (int x = part.x1; x <= part.x2; ++x)
                out[x] = picture.colours[row[int64_t(x) * sw / picture.width]];
        }
        if (sy < arrow.y1 || sy > arrow.y2) continue;
        const char* cells = kArrow[size_t(sy - arrow.y1)];
        const int length = int(std::strlen(cells));
        // The arrow is scaled with the same mapping as the screen. Its rows differ in length, so
        // the end comes from this row's own length, which also keeps the index into cells within
        // the string.
        const int from = std::max(part.x1, FirstShowing(cursor.x, sw, picture.width));
        const int to = std::min(part.x2, FirstShowing(cursor.x + length, sw, picture.width) - 1);
        for (int x = from; x <= to; ++x) {
            const int sx = int(int64_t(x) * sw / picture.width);
            if (sx >= sw) break;
            const char c = cells[sx - cursor.x];
            // A space is a gap in the arrow and leaves the screen's pixel showing.
            if (c != ' ') out[x] = c == '#' ? kArrowOutline : kArrowInside;
        }
    }
}

// The picture pixels that show the screen rectangle (may be empty when the
// picture is smaller than the screen).
DirtyRect Showing(const DirtyRect& r, const WindowPicture& picture) {
    // The far edge is the pixel before the one where the next screen pixel starts, so neighbouring
    // rectangles meet without gap or overlap: from 320 to 640 columns, 10-19 becomes 20-39.
    return DirtyRect{FirstShowing(r.x1, picture.screenWidth, picture.width),
                     FirstShowing(r.y1, picture.screenHeight, picture.height),
                     FirstShowing(r.x2 + 1, picture.screenWidth, picture.width) - 1,
                     FirstShowing(r.y2 + 1, picture.screenHeight, picture.height) - 1};
}

DirtyRect CutTo(const DirtyRect& r, int width, int height) {
    return DirtyRect{std::max(r.x1, 0), std::max(r.y1, 0), std::min(r.x2, width - 1),
                     std::min(r.y2, height - 1)};
}

// Guards the divisions by width and height and the reads from screen.pixels in DrawPart.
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
    // At least 1, because the count is the divisor below. With 2 colours, entry 5 repeats entry 1.
    const int count = std::clamp(screen.colourCount, 1, 256);
    // Pixels hold numbers below the mode's count; the rest repeat them.
    for (int c = 0; c < 256; ++c) colours[size_t(c)] = Pixel(screen.ColourOf(c % count));
    return colours;
}

// Looks at size and cursor only; changed pixels or colours do not make it true.
bool PictureOutdated(const WindowPicture& picture, const Screen& screen, PictureCursor cursor,
                     int width, int height) {
    if (!Valid(screen, width, height)) return false;
    return Reshaped(picture, screen, width, height) || !(picture.cursor == cursor);
}

// Brings the picture up to date and returns the picture pixels it redrew, in picture coordinates,
// while `changed` is in screen coordinates. Input that Valid rejects leaves the picture untouched.
DirtyRegion UpdatePicture(WindowPicture& picture, const Screen& screen, const DirtyRegion& changed,
                          PictureCursor cursor, int width, int height) {
    DirtyRegion redrawn;
    if (!Valid(screen, width, height)) return redrawn;
    const std::array<uint32_t, 256> colours = PictureColours(screen);
    // A changed colour can show anywhere, even where no pixel was drawn, so it forces a full
    // redraw. This must be compared before the fields are overwritten below.
    const bool anew = Reshaped(picture, screen, width, height) || picture.colours != colours;
    DirtyRegion parts = changed;
    if (!(picture.cursor == cursor)) {
        // The old place is redrawn to remove the arrow, the new one to show it.
        AddDirtyRect(parts, CursorRect(picture.cursor));
        AddDirtyRect(parts, CursorRect(cursor));
    }
    // Set before any drawing, since DrawPart and Showing read the sizes, colours and cursor from
    // the picture.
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
        // The cursor's rectangle may reach past the screen edge, so it is cut before it is scaled.
        const DirtyRect screenPart = CutTo(parts.rects[size_t(i)], screen.width, screen.height);
        if (screenPart.Empty()) continue;
        const DirtyRect part = CutTo(Showing(screenPart, picture), width, height);
        // A shrunken picture can skip screen pixels: from 640 to 320 columns, column 1 alone maps
        // to 1..0, and nothing is drawn.
        if (part.Empty()) continue;
        DrawPart(picture, screen, part);
        AddDirtyRect(redrawn, part);
    }
    return redrawn;
}

std::vector<uint32_t> FullPicture(const Screen& screen, PictureCursor cursor, int width,
                                  int height) {
    WindowPicture picture;
    UpdatePicture(picture, screen, DirtyRegion{}, cursor, width, height);
    return picture.pixels;
}
