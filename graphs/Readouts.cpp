// The live readouts of exciter frequency and eigenfrequency.
#include "graphs/Readouts.h"

#include "display/Display.h"
#include "graphs/FrameElements.h"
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
// In the phase frame the eigenfrequency stands inside the phase panel, near
// its bottom.
constexpr int kPhaseEigenCellRow = 22;
constexpr int kPhaseEigenCellColumns = 28;
}  // namespace

void DrawReadouts() {
    // Kinds 1 to 4 write on the ground between the panels, kind 5 inside
    // the displacement panel.
    ApplyColourScheme(gGraphKind < ResonanceCurve ? kSchemeDesk : kSchemeFrame);
    SetClip(0, 0, gDisplay.ScreenWidth, gDisplay.ScreenHeight);
    const int m = WidthMultiple();
    if (m == 2) {
        DrawText(sx(kExciterColumn), sy(kReadoutBaseRow), exciterReadout);
        const int16_t eigenColumn =
            gGraphKind < PhaseDiagram ? kEigenColumnWide : kEigenColumnNarrow;
        DrawText(sx(eigenColumn), sy(kReadoutBaseRow), eigenReadout);
        return;
    }
    ApplyColourScheme(kSchemeFrame);
    PrintAtCell(kReadoutCellRow, kExciterCellColumn, exciterReadout);
    if (gGraphKind == PhaseDiagram)
        PrintAtCell(kPhaseEigenCellRow, m * kPhaseEigenCellColumns, eigenReadout);
    else
        PrintAtCell(kReadoutCellRow, m * kEigenCellColumns, eigenReadout);
}
