// Text on the graphics screen: graphic text at a pixel position and text at
// the current window's character cursor.
//
// Cells are 8 pixels wide and CharHeight() tall and opaque: glyph pixels in
// the foreground colour, the rest of the cell in the background colour.
//
// The cursor counts rows and columns from 1 in cells of the work area and is
// held to its last full row and column. Printing moves the cursor one column
// per character; a character that would stand beyond the last full column is
// not drawn (there is no wrap and no scrolling). TextCursorColumn() reports
// the last column then.
#include <algorithm>

#include "numbers/NumberText.h"
#include "platform/core/Fonts.h"
#include "platform/core/Core.h"
#include "platform/core/RasterState.h"

namespace {

constexpr int kCellWidth = 8;

// Cells of cp437 text with their bottom pixel row at absolute y.
void DrawCells(int64_t x, int64_t bottom, std::string_view cp437) {
    const PixelRect clip = gPlatform.raster.clip;
    NoteDrawing();
    if (clip.Empty()) return;
    const int h = CharHeight();
    const int64_t top = bottom - h + 1;
    if (top > clip.y2 || bottom < clip.y1) return;
    const uint8_t fg = MaskedColour(gPlatform.raster.foreground);
    const uint8_t bg = MaskedColour(gPlatform.raster.background);
    MarkDirty(Intersect(PixelRect{x, top, x + int64_t(cp437.size()) * kCellWidth - 1, bottom}, clip));
    for (size_t i = 0; i < cp437.size(); ++i) {
        const int64_t cellX = x + int64_t(i) * kCellWidth;
        if (cellX > clip.x2) break;
        if (cellX + kCellWidth - 1 < clip.x1) continue;
        const uint8_t* rows = GlyphRows(h, uint8_t(cp437[i]));
        for (int r = 0; r < h; ++r) {
            const int64_t y = top + r;
            if (y < clip.y1 || y > clip.y2) continue;
            for (int px = 0; px < kCellWidth; ++px)
                PutPixel(clip, cellX + px, y, (rows[r] >> (7 - px) & 1) ? fg : bg);
        }
    }
}

int LastRow() {
    int64_t rows = CurrentWindowRecord().work.Height() / CharHeight();
    return int(std::clamp<int64_t>(rows, 1, INT32_MAX));
}

int LastColumn() {
    int64_t columns = CurrentWindowRecord().work.Width() / kCellWidth;
    return int(std::clamp<int64_t>(columns, 1, INT32_MAX));
}

}  // namespace

void DrawText(int x, int y, std::string_view utf8) {
    DrawCells(AbsoluteX(x), AbsoluteY(y), Cp437FromUtf8(utf8));
}

void SetTextCursor(int row, int column) {
    WindowRecord& w = CurrentWindowRecord();
    w.cursorRow = std::clamp(row, 1, LastRow());
    w.cursorColumn = std::clamp(column, 1, LastColumn());
}

int TextCursorRow() { return std::clamp(CurrentWindowRecord().cursorRow, 1, LastRow()); }
int TextCursorColumn() { return std::clamp(CurrentWindowRecord().cursorColumn, 1, LastColumn()); }

void PrintText(std::string_view utf8) {
    WindowRecord& w = CurrentWindowRecord();
    const int lastColumn = LastColumn();
    w.cursorRow = std::clamp(w.cursorRow, 1, LastRow());
    std::string cp437 = Cp437FromUtf8(utf8);
    const int column = std::clamp(w.cursorColumn, 1, lastColumn + 1);
    const size_t room = size_t(lastColumn + 1 - column);
    const int64_t h = CharHeight();
    DrawCells(w.work.x1 + int64_t(column - 1) * kCellWidth, w.work.y1 + w.cursorRow * h - 1,
              std::string_view(cp437).substr(0, room));
    w.cursorColumn = int(std::min<int64_t>(int64_t(column) + int64_t(cp437.size()), lastColumn + 1));
}

void PrintNumber(double value) { PrintText(StandardNumberText(value)); }

void PrintFormatted(double value, std::string_view format) { PrintText(FormatNumber(value, format)); }

void PrintNewline() {
    WindowRecord& w = CurrentWindowRecord();
    w.cursorRow = std::min(std::max(w.cursorRow, 1) + 1, LastRow());
    w.cursorColumn = 1;
}
