/*
 * Paints rectangles, text and hot-key labels as colour numbers into the screen's pixel buffer, and
 * saves and restores areas of it. Fills and backups are cut to the screen first, while text is
 * checked pixel by pixel, so both accept coordinates beyond the edges. Frames and panels are made
 * of fills, and a label is text plus a fill for the underline. Filling, drawing text and restoring
 * mark their area as changed before writing and finish with NoteDrawing. A caller showing a panel
 * backs up its PanelFootprint first and restores that afterwards.
 */
#include "platform/widgets/ModalDrawing.h"

#include <algorithm>

#include "platform/core/Fonts.h"
#include "platform/core/PlatformInternal.h"

namespace {

// The part of a rectangle that lies on the screen (may be empty).
ModalRect CutToScreen(const ModalRect& rect) {
    const Screen& screen = PlatformScreen();
    // Example: x = -5 with width 20 becomes x = 0 with width 15. A rectangle wholly outside gets
    // size 0, so the loops over it do nothing.
    const int x1 = std::max(rect.x, 0);
    const int y1 = std::max(rect.y, 0);
    const int x2 = std::min(rect.x + rect.width, screen.width);
    const int y2 = std::min(rect.y + rect.height, screen.height);
    if (x2 <= x1 || y2 <= y1) return ModalRect{x1, y1, 0, 0};
    return ModalRect{x1, y1, x2 - x1, y2 - y1};
}

void PutPixel(int x, int y, uint8_t colour) {
    Screen& screen = PlatformScreen();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) return;
    screen.pixels[static_cast<size_t>(y) * screen.width + x] = colour;
}

// Case folding for hot keys: ASCII letters and the German umlauts of code
// page 437.
uint8_t FoldCase(uint8_t code) {
    if (code >= 'a' && code <= 'z') return static_cast<uint8_t>(code - 'a' + 'A');
    switch (code) {
        case 0x84:
            return 0x8E;  // ä
        case 0x94:
            return 0x99;  // ö
        case 0x81:
            return 0x9A;  // ü
        case 0x86:
            return 0x8F;  // å
        case 0x82:
            return 0x90;  // é
        default:
            return code;
    }
}

}  // namespace

ModalColours ModalColoursForScreen() {
    const int count = PlatformScreen().colourCount;
    if (count <= 2) return ModalColours{0, 1};
    if (count == 4) return ModalColours{0, 3};
    // Every other colour count ends here, so modes with more than 16 colours also use 15.
    return ModalColours{0, 15};
}

int ModalRowHeight() {
    const int height = CharHeight();
    return height == 8 ? height + 1 : height;
}

int UnderlineRow() {
    // Capitals and digits; J and Q reach below the line in some fonts.
    constexpr std::string_view kOnTheLine = "ABCDEFGHIKLMNOPRSTUVWXYZ0123456789";
    const int height = CharHeight();
    int lowest = 0;
    for (char c : kOnTheLine) {
        const uint8_t* rows = GlyphRows(height, static_cast<uint8_t>(c));
        for (int r = 0; r < height; ++r)
            if (rows[r] != 0) lowest = std::max(lowest, r);
    }
    // If the lowest ink is in row 11 of a 16-row cell, the underline goes in row 12. Where an
    // 8-row font fills row 7, the result stays 7, so the line never leaves the cell.
    return std::min(lowest + 1, height - 1);
}

ScreenBackup BackupScreenRect(const ModalRect& rect) {
    ScreenBackup backup;
    // The cut area is stored, not the requested one, so the saved rows match it exactly and
    // restoring needs no cutting.
    backup.area = CutToScreen(rect);
    const Screen& screen = PlatformScreen();
    backup.pixels.reserve(static_cast<size_t>(backup.area.width) * backup.area.height);
    for (int y = backup.area.y; y < backup.area.y + backup.area.height; ++y) {
        const auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
        backup.pixels.insert(backup.pixels.end(), row + backup.area.x,
                             row + backup.area.x + backup.area.width);
    }
    return backup;
}

void RestoreScreenRect(const ScreenBackup& backup) {
    Screen& screen = PlatformScreen();
    // An empty backup has a height of 0, so nothing is copied.
    const ModalRect& a = backup.area;
    // A mode change in between leaves a backup that no longer fits.
    if (a.x + a.width > screen.width || a.y + a.height > screen.height) return;
    MarkDirty(a.x, a.y, int64_t(a.x) + a.width - 1, int64_t(a.y) + a.height - 1);
    for (int row = 0; row < a.height; ++row) {
        const auto from = backup.pixels.begin() + static_cast<std::ptrdiff_t>(row) * a.width;
        std::copy(
            from, from + a.width,
            screen.pixels.begin() + static_cast<std::ptrdiff_t>(a.y + row) * screen.width + a.x);
    }
    NoteDrawing();
}

void ModalFill(const ModalRect& rect, uint8_t colour) {
    const ModalRect cut = CutToScreen(rect);
    MarkDirty(cut.x, cut.y, int64_t(cut.x) + cut.width - 1, int64_t(cut.y) + cut.height - 1);
    Screen& screen = PlatformScreen();
    for (int y = cut.y; y < cut.y + cut.height; ++y) {
        auto row = screen.pixels.begin() + static_cast<std::ptrdiff_t>(y) * screen.width;
        std::fill(row + cut.x, row + cut.x + cut.width, colour);
    }
    NoteDrawing();
}

void ModalFrame(const ModalRect& rect, uint8_t colour) {
    // With a width of 0, Right() would be x - 1 and the side line would land outside the
    // rectangle.
    if (rect.width <= 0 || rect.height <= 0) return;
    ModalFill(ModalRect{rect.x, rect.y, rect.width, 1}, colour);
    ModalFill(ModalRect{rect.x, rect.Bottom(), rect.width, 1}, colour);
    ModalFill(ModalRect{rect.x, rect.y, 1, rect.height}, colour);
    ModalFill(ModalRect{rect.Right(), rect.y, 1, rect.height}, colour);
}

void ModalPanel(const ModalRect& rect, ModalColours colours) {
    ModalFill(rect, colours.paper);
    ModalFrame(rect, colours.ink);
    // The shadow is shifted by one pixel. For a 10 by 5 panel at 0,0 it fills column 10 in rows 1
    // to 5 and row 5 in columns 1 to 10.
    ModalFill(ModalRect{rect.Right() + 1, rect.y + 1, 1, rect.height}, colours.ink);
    ModalFill(ModalRect{rect.x + 1, rect.Bottom() + 1, rect.width, 1}, colours.ink);
}

ModalRect PanelFootprint(const ModalRect& rect) {
    return ModalRect{rect.x, rect.y, rect.width + 1, rect.height + 1};
}

void ModalGlyph(int x, int top, uint8_t code, uint8_t ink, uint8_t paper) {
    const char cell = static_cast<char>(code);
    ModalText(x, top, std::string_view(&cell, 1), ink, paper);
}

// The cells are marked as changed once for the whole text.
void ModalText(int x, int top, std::string_view cp437, uint8_t ink, uint8_t paper) {
    if (cp437.empty()) return;
    const int height = CharHeight();
    MarkDirty(x, top, int64_t(x) + 8 * int64_t(cp437.size()) - 1, int64_t(top) + height - 1);
    for (size_t i = 0; i < cp437.size(); ++i) {
        const int left = x + 8 * static_cast<int>(i);
        const uint8_t* rows = GlyphRows(height, static_cast<uint8_t>(cp437[i]));
        for (int r = 0; r < height; ++r) {
            for (int c = 0; c < 8; ++c) {
                // The highest bit is the leftmost pixel. Clear bits are painted in paper, so new
                // text fully covers what stood there.
                PutPixel(left + c, top + r, (rows[r] & (0x80 >> c)) ? ink : paper);
            }
        }
    }
    NoteDrawing();
}

HotKeyLabel ParseHotKeyLabel(std::string_view utf8) {
    // Converted first so that hotIndex counts character cells; an umlaut takes two bytes in UTF-8
    // but one here.
    const std::string cp437 = Cp437FromUtf8(utf8);
    HotKeyLabel label;
    for (size_t i = 0; i < cp437.size(); ++i) {
        if (cp437[i] == '_') {
            // The first marker with a character after it wins; later ones are just dropped.
            // "Sa_ve" gives "Save" with hotIndex 2, and "Save_" has no hot key.
            if (label.hotIndex < 0 && i + 1 < cp437.size()) {
                label.hotIndex = static_cast<int>(label.shown.size());
            }
            continue;
        }
        label.shown.push_back(cp437[i]);
    }
    return label;
}

void ModalLabel(int x, int top, const HotKeyLabel& label, uint8_t ink, uint8_t paper) {
    ModalText(x, top, label.shown, ink, paper);
    if (label.hotIndex >= 0) {
        // Drawn after the text, whose opaque cells would wipe the line out.
        ModalFill(ModalRect{x + 8 * label.hotIndex, top + UnderlineRow(), 8, 1}, ink);
    }
}

bool MatchesHotKey(const HotKeyLabel& label, uint8_t key) {
    if (label.hotIndex < 0) return false;
    const auto hot = static_cast<uint8_t>(label.shown[static_cast<size_t>(label.hotIndex)]);
    return FoldCase(hot) == FoldCase(key);
}

// Returns at least one segment: an empty text gives one empty string, and "a||b" gives three with
// an empty one in the middle.
std::vector<std::string> SplitSegments(std::string_view text) {
    std::vector<std::string> segments;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) {
            segments.emplace_back(text.substr(start));
            return segments;
        }
        segments.emplace_back(text.substr(start, bar - start));
        start = bar + 1;
    }
}
