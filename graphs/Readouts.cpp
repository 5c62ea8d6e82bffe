// The live readouts of exciter frequency and eigenfrequency.
#include "graphs/Readouts.h"

#include <string>

#include "display/Display.h"
#include "graphs/FrameElements.h"
#include "graphs/LessonRecords.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

namespace {
// 640-pixel screens: graphic texts in the strip between the upper and lower
// panels (reference units).
constexpr int16_t kReadoutBaseRow = 103;
constexpr int16_t kExciterColumn = 10;
constexpr int16_t kEigenColumnWide = 210;   // full-width and four-panel frames
constexpr int16_t kEigenColumnNarrow = 85;  // phase and resonance frames
// Narrower screens: text cells, rows not scaled.
constexpr int kReadoutCellRow = 13;
constexpr int kExciterCellColumn = 2;
constexpr int kEigenCellColumns = 27;
// In the phase frame the eigenfrequency stands inside the phase panel, at its
// bottom: on the row below the one of the " Weiter ?" prompt, which would
// otherwise run into it ("Weiter ?f = ...").
constexpr int kPhaseEigenCellRow = 23;
constexpr int kPhaseEigenCellColumns = 28;
// In the resonance frame both readouts stand in the displacement panel, as on
// the wide screens: the resonance panel is never redrawn between runs, and a
// readout there would cut a gap into the curve at every run.
constexpr int kResonanceEigenCellRow = 14;
constexpr int kResonanceEigenCellColumn = kExciterCellColumn;

// A readout that gets shorter (0.129 Hz, then 0.13 Hz) must not leave the
// tail of the longer one: each is drawn padded with blanks to its longest
// form. The number text of 0 is one character, the longest five.
constexpr size_t kLongestNumberExtra = 4;

std::string Padded(const std::string& text, const std::string& shortest) {
    const size_t cells = shortest.size() + kLongestNumberExtra;
    return text.size() < cells ? text + std::string(cells - text.size(), ' ') : text;
}

std::string PaddedExciter(const std::string& text) { return Padded(text, ExciterReadoutText(0)); }
std::string PaddedEigen(const std::string& text) { return Padded(text, EigenReadoutText(0)); }

// Where one readout stands: a graphic text at (x, bottom row y) in window 0's
// drawing coordinates, or a text cell (row, column).
struct ReadoutPlace {
    bool textCell;
    int x, y;
    int row, column;
};

ReadoutPlace GraphicPlace(int x, int y) { return ReadoutPlace{false, x, y, 0, 0}; }
ReadoutPlace CellPlace(int row, int column) { return ReadoutPlace{true, 0, 0, row, column}; }

ReadoutPlace ExciterPlace(const LessonRecords& records) {
    if (WidthMultiple(records.display) == 2)
        return GraphicPlace(sx(records.display, kExciterColumn),
                            sy(records.display, kReadoutBaseRow));
    return CellPlace(kReadoutCellRow, kExciterCellColumn);
}

ReadoutPlace EigenPlace(const LessonRecords& records) {
    const int m = WidthMultiple(records.display);
    if (m == 2) {
        const int16_t column = records.model.graphKind < GraphKind::PhaseDiagram
                                   ? kEigenColumnWide
                                   : kEigenColumnNarrow;
        return GraphicPlace(sx(records.display, column), sy(records.display, kReadoutBaseRow));
    }
    if (records.model.graphKind == GraphKind::PhaseDiagram)
        return CellPlace(kPhaseEigenCellRow, m * kPhaseEigenCellColumns);
    if (records.model.graphKind == GraphKind::ResonanceCurve)
        return CellPlace(kResonanceEigenCellRow, kResonanceEigenCellColumn);
    return CellPlace(kReadoutCellRow, m * kEigenCellColumns);
}

// Kinds 1 to 4 write on the ground between the panels, kind 5 inside the
// displacement panel; the text cells of the narrow screens in colour scheme 2.
void SelectReadoutColours(const LessonRecords& records) {
    ApplyColourScheme(records.display, records.model.graphKind < GraphKind::ResonanceCurve
                                           ? kSchemeDesk
                                           : kSchemeFrame);
    if (WidthMultiple(records.display) != 2) ApplyColourScheme(records.display, kSchemeFrame);
}

void Write(const ReadoutPlace& place, const std::string& text) {
    if (place.textCell)
        PrintAtCell(place.row, place.column, text);
    else
        DrawText(place.x, place.y, text);
}

// Top pixel row of a readout's cells, in window 0's drawing coordinates.
int CellTop(const ReadoutPlace& place) {
    const int h = CharHeight();
    return place.textCell ? h * (place.row - 1) : place.y - h + 1;
}

// Blanks the part of a readout's cells below a window's lower frame row,
// across the frame's columns, if the frame cuts through those cells. Window 0
// is current; the frame is given in absolute screen pixels.
void BlankCutPart(const ReadoutPlace& place, size_t cells, int frameLeft, int frameRight,
                  int frameBottom) {
    const int top = CellTop(place) + WorkAreaOriginY();
    const int bottom = top + CharHeight() - 1;
    if (top > frameBottom || bottom <= frameBottom) return;
    SetClipCorners(frameLeft, frameBottom + 1, frameRight, bottom);
    Write(place, std::string(cells, ' '));
}

}  // namespace

void DrawReadouts(const LessonRecords& records) {
    const ModelRecords& model = records.model;
    DescribeReadouts(model.readouts.exciter, model.readouts.eigen);
    SelectReadoutColours(records);
    SetClip(0, 0, records.display.ScreenWidth, records.display.ScreenHeight);
    Write(ExciterPlace(records), PaddedExciter(model.readouts.exciter));
    Write(EigenPlace(records), PaddedEigen(model.readouts.eigen));
}

void HideReadoutsBelowWindow(const LessonRecords& records) {
    const int window = CurrentWindow();
    const int foreground = ForegroundColour();
    const int background = BackgroundColour();
    // The frame lies one pixel outside the work area.
    const int frameLeft = WorkAreaOriginX() - 1;
    const int frameRight = WorkAreaOriginX() + WorkAreaWidth();
    const int frameBottom = WorkAreaOriginY() + WorkAreaHeight();

    SelectWindow(0);
    SelectReadoutColours(records);
    BlankCutPart(ExciterPlace(records), PaddedExciter(records.model.readouts.exciter).size(),
                 frameLeft, frameRight, frameBottom);
    BlankCutPart(EigenPlace(records), PaddedEigen(records.model.readouts.eigen).size(), frameLeft,
                 frameRight, frameBottom);
    SelectWindow(window);
    SetColours(foreground, background);
}
