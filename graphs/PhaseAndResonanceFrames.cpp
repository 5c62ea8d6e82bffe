// The phase plane of graph kind 4, and the displacement and resonance panels
// of graph kind 5.
#include "display/Display.h"
#include "graphs/FrameElements.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "graphs/Readouts.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

constexpr int16_t kPhaseAxisRow = 90;
// The common time / frequency axis of the resonance frame, 14 units above
// the bottom of both panels.
constexpr int16_t kResonanceAxisRow = 170;

// Narrow screens have no room for the long phase captions.

// On the 320-pixel screen the long caption would run past the screen's edge
// ("Err.freque"); the short one is the menus' own abbreviation there.
constexpr int kRunLabelColumns = 19;
constexpr int kRunLabelRow = 20;

// Caption points (reference units, bottom row of the text). The phase
// captions are placed from the v axis, the resonance captions from R.
struct CaptionPoint {
    int16_t x;
    int16_t y;
};
constexpr CaptionPoint kPhaseXCaptionAt{25, 85};  // just above the x axis, at the right
constexpr CaptionPoint kPhaseVCaptionAt{5, 20};   // near the top, right of the v axis
constexpr CaptionPoint kAmplitudeCaptionAt{5, 20};
constexpr CaptionPoint kFrequencyCaptionAt{80, 180};
constexpr CaptionPoint kRunCaptionAt{5, 16};

}  // namespace

void DrawPhasePanel(LessonRecords& records) {
    const int R = records.graphs.layout.rightPanelLeft;
    const int E = records.graphs.layout.rightEdge;
    ApplyColourScheme(records.display, kSchemeFrame);
    DrawPanel(R, sy(records.display, kPanelTop), E, sy(records.display, kPanelBottom));
    records.graphs.layout.upperAxisRow = ScaleY(records.display, kPhaseAxisRow);
    records.graphs.layout.phaseAxisColumn = static_cast<int16_t>(sx(records.display, kRefPhaseAxisColumn));
    const int column = records.graphs.layout.phaseAxisColumn;
    DrawZeroLine(R, E, records.graphs.layout.upperAxisRow);
    DrawLine(column, sy(records.display, kPanelTop), column, sy(records.display, kPanelBottom));

    const bool wide = WidthMultiple(records.display) > 1;
    DrawCaption(records.display, sx(records.display, kPhaseXCaptionAt.x) + column, sy(records.display, kPhaseXCaptionAt.y),
                wide ? Text(TextId::PhaseXCaption) : Text(TextId::PhaseXCaptionShort),
                kSchemeFrame);
    DrawCaption(records.display, sx(records.display, kPhaseVCaptionAt.x) + column, sy(records.display, kPhaseVCaptionAt.y),
                wide ? Text(TextId::PhaseVCaption) : Text(TextId::PhaseVCaptionShort),
                kSchemeVelocity);
    ApplyColourScheme(records.display, kSchemeFrame);
}

void DrawResonanceLayout(LessonRecords& records) {
    DrawDisplacementPanel(records);
    records.graphs.layout.rightPanelLeft = static_cast<int16_t>(sx(records.display, kRefRightPanelLeft));
    const int R = records.graphs.layout.rightPanelLeft;
    const int E = records.graphs.layout.rightEdge;

    ApplyColourScheme(records.display, kSchemeFrame);
    DrawPanel(R, sy(records.display, kPanelTop), E, sy(records.display, kPanelBottom));
    DrawZeroLine(R, E, records.graphs.layout.upperAxisRow);
    DrawGrid(R, sx(records.display, kHalfWidthGridSpacing), sy(records.display, kPanelBottom), sy(records.display, kPanelTop));
    // The frequency axis maps f to R + f * hzScale; a marker off the panel
    // (f0 above 0.308 Hz) is still drawn and left to the screen's clipping.
    const double markerColumn = R + records.model.eigenfrequency * records.graphs.layout.hzScale;
    DrawCaption(records.display, sx(records.display, kAmplitudeCaptionAt.x) + R, sy(records.display, kAmplitudeCaptionAt.y),
                Text(TextId::AmplitudeCaption), kSchemeFrame);
    DrawCaption(records.display, 
        sx(records.display, kFrequencyCaptionAt.x) + R, sy(records.display, kFrequencyCaptionAt.y),
        WidthMultiple(records.display) > 1 ? Text(TextId::FrequencyCaption) : Text(TextId::FrequencyCaptionShort),
        kSchemeFrame);

    ApplyColourScheme(records.display, kSchemeVelocity);
    const int x = ToScreenCoord(markerColumn);
    const int bottom = ToScreenCoord(records.graphs.layout.upperAxisRow);
    DrawLine(x, bottom, x, sy(records.display, kPanelTop));
    // A one-pixel black line on the checkerboard of the monochrome panels is
    // hardly seen: there the marker is three pixels wide, solid.
    if (IsMonochromeDisplay(records.display)) {
        DrawLine(x - 1, bottom, x - 1, sy(records.display, kPanelTop));
        DrawLine(x + 1, bottom, x + 1, sy(records.display, kPanelTop));
    }
    ApplyColourScheme(records.display, kSchemeFrame);
}

// Drawn in the colours and pattern in force: within a full frame those of
// the panels, after a resonance run those the resonance plotting leaves.
void DrawDisplacementPanel(LessonRecords& records) {
    records.graphs.layout.leftPanelRight = static_cast<int16_t>(sx(records.display, kRefLeftPanelRight));
    const int left = sx(records.display, kPanelLeft);
    const int L = records.graphs.layout.leftPanelRight;
    DrawPanel(left, sy(records.display, kPanelTop), L, sy(records.display, kPanelBottom));
    records.graphs.layout.upperAxisRow = ScaleY(records.display, kResonanceAxisRow);
    DrawZeroLine(left, L, records.graphs.layout.upperAxisRow);
    PrintAtCell(ScaledTextRow(records.display, kRunLabelRow), WidthMultiple(records.display) * kRunLabelColumns - 3,
                Text(TextId::RunTimeLabel));
    DrawGrid(left, sx(records.display, kHalfWidthGridSpacing), sy(records.display, kPanelBottom), sy(records.display, kPanelTop));
    DrawCaption(records.display, sx(records.display, kRunCaptionAt.x), sy(records.display, kRunCaptionAt.y), Text(TextId::RunDisplacementCaption),
                kSchemeHighlight);
    ApplyColourScheme(records.display, kSchemeFrame);
}
