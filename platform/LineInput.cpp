// Line input at the text cursor of the current window: typed characters
// cover the cells from the cursor on; Backspace and Esc give the covered
// cells their old content back.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ModalDrawing.h"
#include "platform/ModalInput.h"
#include "platform/PlatformInternal.h"

namespace {

constexpr size_t kMaxLineLength = 255;
constexpr int kCursorRows = 2;  // the text cursor: an underline this thick

struct LineField {
    int left = 0, top = 0;  // absolute screen position of the first cell
    int visibleCells = 0;   // cells that lie wholly inside the work area
    uint8_t ink = 0, paper = 0;
    std::vector<ScreenBackup> saved;  // old content of cells 0, 1, ...
    std::string typed;
};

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

void ShowCursor(LineField& field) {
    const int cell = static_cast<int>(field.typed.size());
    if (cell >= field.visibleCells) return;
    SaveCell(field, cell);
    const ModalRect rect = CellRect(field, cell);
    ModalFill(ModalRect{rect.x, rect.Bottom() - kCursorRows + 1, 8, kCursorRows}, field.ink);
}

void HideCursor(const LineField& field) {
    const int cell = static_cast<int>(field.typed.size());
    if (cell < field.visibleCells) RestoreCell(field, cell);
}

void TypeCharacter(LineField& field, uint8_t code) {
    const int cell = static_cast<int>(field.typed.size());
    field.typed.push_back(static_cast<char>(code));
    if (cell >= field.visibleCells) return;
    SaveCell(field, cell);
    const ModalRect rect = CellRect(field, cell);
    ModalGlyph(rect.x, rect.y, code, field.ink, field.paper);
}

void DeleteLastCharacter(LineField& field) {
    if (field.typed.empty()) return;
    field.typed.pop_back();
    const int cell = static_cast<int>(field.typed.size());
    if (cell < field.visibleCells) RestoreCell(field, cell);
}

uint8_t ModeColour(int colour) {
    return static_cast<uint8_t>(colour & (PlatformScreen().colourCount - 1));
}

}  // namespace

std::string InputLine() {
    LineField field;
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
            DeleteLastCharacter(field);
        } else if (key == kKeyEsc) {
            while (!field.typed.empty()) DeleteLastCharacter(field);
        } else if (code >= 0x20 && field.typed.size() < kMaxLineLength) {
            TypeCharacter(field, code);
        }
        ShowCursor(field);
    }
    HideCursor(field);
    return field.typed;
}
