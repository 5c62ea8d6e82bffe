// Line input at the text cursor of the current window: typed characters
// cover the cells from the cursor on; Backspace and Esc give the covered
// cells their old content back. A text longer than the field scrolls left.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/widgets/ModalDrawing.h"
#include "platform/widgets/ModalInput.h"
#include "platform/core/PlatformInternal.h"
#include "platform/widgets/Widgets.h"

namespace {

constexpr size_t kMaxLineLength = 255;
constexpr int kCursorRows = 2;  // the text cursor: an underline this thick

struct LineField {
    int left = 0, top = 0;  // absolute screen position of the first cell
    int visibleCells = 0;   // cells that lie wholly inside the work area
    uint8_t ink = 0, paper = 0;
    std::vector<ScreenBackup> saved;  // old content of cells 0, 1, ...
    std::string typed;
    int defaultFrom = 0, defaultCells = 0;  // a default shown behind the cursor
};

// Whether `cell` belongs to a default that typed text has reached.
bool DefaultCovered(const LineField& field, int cell) {
    return static_cast<int>(field.typed.size()) > field.defaultFrom && cell >= field.defaultFrom &&
           cell < field.defaultFrom + field.defaultCells;
}

ModalRect CellRect(const LineField& field, int cell) {
    return ModalRect{field.left + 8 * cell, field.top, 8, CharHeight()};
}

// Keeps the old content of a cell before anything is drawn over it.
void SaveCell(LineField& field, int cell) {
    while (static_cast<int>(field.saved.size()) <= cell) {
        field.saved.push_back(
            BackupScreenRect(CellRect(field, static_cast<int>(field.saved.size()))));
    }
}

void RestoreCell(const LineField& field, int cell) {
    if (cell < static_cast<int>(field.saved.size()))
        RestoreScreenRect(field.saved[static_cast<size_t>(cell)]);
}

// Typed characters scrolled out to the left: once the text reaches the
// field's last cell it moves left, so that its end and the cursor cell stay
// in view. Before that the cells behind the cursor keep their old content.
int FirstShown(const LineField& field) {
    const int length = static_cast<int>(field.typed.size());
    const int room = field.visibleCells - 1;  // the last cell is the cursor's
    return length > room ? length - room : 0;
}

int CursorCell(const LineField& field) {
    return static_cast<int>(field.typed.size()) - FirstShown(field);
}

void ShowCursor(LineField& field) {
    const int cell = CursorCell(field);
    if (cell < 0 || cell >= field.visibleCells) return;
    SaveCell(field, cell);
    const ModalRect rect = CellRect(field, cell);
    ModalFill(ModalRect{rect.x, rect.Bottom() - kCursorRows + 1, 8, kCursorRows}, field.ink);
}

void HideCursor(const LineField& field) {
    const int cell = CursorCell(field);
    if (cell >= 0 && cell < field.visibleCells) RestoreCell(field, cell);
}

// Draws the visible part of the typed text; cells behind it get their old
// content back.
void ShowTyped(LineField& field) {
    const int first = FirstShown(field);
    const int length = static_cast<int>(field.typed.size());
    for (int cell = 0; cell < field.visibleCells; ++cell) {
        const int index = first + cell;
        if (index < length) {
            SaveCell(field, cell);
            const ModalRect rect = CellRect(field, cell);
            ModalGlyph(rect.x, rect.y, static_cast<uint8_t>(field.typed[static_cast<size_t>(index)]),
                       field.ink, field.paper);
        } else if (FirstShown(field) == 0 && DefaultCovered(field, cell)) {
            SaveCell(field, cell);
            ModalFill(CellRect(field, cell), field.paper);
        } else {
            RestoreCell(field, cell);
        }
    }
}

uint8_t ModeColour(int colour) {
    return static_cast<uint8_t>(colour & (PlatformScreen().colourCount - 1));
}

}  // namespace

std::string InputLine(int defaultFrom, int defaultCells) {
    LineField field;
    field.defaultFrom = std::max(0, defaultFrom);
    field.defaultCells = std::max(0, defaultCells);
    const int charHeight = CharHeight();
    field.left = WorkAreaOriginX() + 8 * (TextCursorColumn() - 1);
    field.top = WorkAreaOriginY() + charHeight * (TextCursorRow() - 1);
    const int workRight = WorkAreaOriginX() + WorkAreaWidth();
    field.visibleCells = std::max(0, (workRight - field.left) / 8);
    if (field.top + charHeight > WorkAreaOriginY() + WorkAreaHeight()) field.visibleCells = 0;
    field.ink = ModeColour(ForegroundColour());
    field.paper = ModeColour(BackgroundColour());

    ShowCursor(field);
    while (true) {
        const std::string key = PollKey();
        if (key.empty()) {
            WaitModalIdle();
            continue;
        }
        if (key == kKeyEnter) break;
        if (key.size() != 1) continue;  // special keys
        const auto code = static_cast<uint8_t>(key[0]);
        HideCursor(field);
        if (key == kKeyBackspace) {
            if (!field.typed.empty()) field.typed.pop_back();
        } else if (key == kKeyEsc) {
            field.typed.clear();
        } else if (code >= 0x20 && field.typed.size() < kMaxLineLength) {
            field.typed.push_back(static_cast<char>(code));
        }
        ShowTyped(field);
        ShowCursor(field);
    }
    HideCursor(field);
    // The cursor's cell had its old content back: a covered default's too.
    if (DefaultCovered(field, CursorCell(field))) ShowTyped(field);
    return field.typed;
}
