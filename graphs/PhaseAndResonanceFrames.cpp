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

// The common time / frequency axis of the resonance frame, 14 units above
// the bottom of both panels.
constexpr int16_t kResonanceAxisRow = 170;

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
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const int R = graphs.layout.rightPanelLeft;
    const int E = graphs.layout.rightEdge;
    ApplyColourScheme(display, kSchemeFrame);
    DrawPanel(R, sy(display, kPanelTop), E, sy(display, kPanelBottom));
    graphs.layout.upperAxisRow = ScaleY(display, kRefPhaseAxisRow);
    graphs.layout.phaseAxisColumn = static_cast<int16_t>(sx(display, kRefPhaseAxisColumn));
    const int column = graphs.layout.phaseAxisColumn;
    DrawZeroLine(R, E, graphs.layout.upperAxisRow);
    DrawLine(column, sy(display, kPanelTop), column, sy(display, kPanelBottom));

    const bool wide = WidthMultiple(display) > 1;
    DrawCaption(display, sx(display, kPhaseXCaptionAt.x) + column, sy(display, kPhaseXCaptionAt.y),
                wide ? Text(TextId::PhaseXCaption) : Text(TextId::PhaseXCaptionShort),
                kSchemeFrame);
    DrawCaption(display, sx(display, kPhaseVCaptionAt.x) + column, sy(display, kPhaseVCaptionAt.y),
                wide ? Text(TextId::PhaseVCaption) : Text(TextId::PhaseVCaptionShort),
                kSchemeVelocity);
    ApplyColourScheme(display, kSchemeFrame);
}

void DrawResonanceLayout(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    DrawDisplacementPanel(records);
    graphs.layout.rightPanelLeft = static_cast<int16_t>(sx(display, kRefRightPanelLeft));
    const int R = graphs.layout.rightPanelLeft;
    const int E = graphs.layout.rightEdge;

    ApplyColourScheme(display, kSchemeFrame);
    DrawPanel(R, sy(display, kPanelTop), E, sy(display, kPanelBottom));
    DrawZeroLine(R, E, graphs.layout.upperAxisRow);
    DrawGrid(R, sx(display, kHalfWidthGridSpacing), sy(display, kPanelBottom),
             sy(display, kPanelTop));
    // The frequency axis maps f to R + f * hzScale; a marker off the panel
    // (f0 above 0.308 Hz) is still drawn and left to the screen's clipping.
    const double markerColumn = R + records.model.eigenfrequency * graphs.layout.hzScale;
    DrawCaption(display, sx(display, kAmplitudeCaptionAt.x) + R, sy(display, kAmplitudeCaptionAt.y),
                Text(TextId::AmplitudeCaption), kSchemeFrame);
    DrawCaption(display, sx(display, kFrequencyCaptionAt.x) + R, sy(display, kFrequencyCaptionAt.y),
                WidthMultiple(display) > 1 ? Text(TextId::FrequencyCaption)
                                           : Text(TextId::FrequencyCaptionShort),
                kSchemeFrame);

    ApplyColourScheme(display, kSchemeVelocity);
    const int x = ToScreenCoord(markerColumn);
    const int bottom = ToScreenCoord(graphs.layout.upperAxisRow);
    DrawLine(x, bottom, x, sy(display, kPanelTop));
    // A one-pixel black line on the checkerboard of the monochrome panels is
    // hardly seen: there the marker is three pixels wide, solid.
    if (IsMonochromeDisplay(display)) {
        DrawLine(x - 1, bottom, x - 1, sy(display, kPanelTop));
        DrawLine(x + 1, bottom, x + 1, sy(display, kPanelTop));
    }
    ApplyColourScheme(display, kSchemeFrame);
}

// Drawn in the colours and pattern in force: within a full frame those of
// the panels, after a resonance run those the resonance plotting leaves.
void DrawDisplacementPanel(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    graphs.layout.leftPanelRight = static_cast<int16_t>(sx(display, kRefLeftPanelRight));
    const int left = sx(display, kPanelLeft);
    const int L = graphs.layout.leftPanelRight;
    DrawPanel(left, sy(display, kPanelTop), L, sy(display, kPanelBottom));
    graphs.layout.upperAxisRow = ScaleY(display, kResonanceAxisRow);
    DrawZeroLine(left, L, graphs.layout.upperAxisRow);
    PrintAtCell(ScaledTextRow(display, kRunLabelRow), WidthMultiple(display) * kRunLabelColumns - 3,
                Text(TextId::RunTimeLabel));
    DrawGrid(left, sx(display, kHalfWidthGridSpacing), sy(display, kPanelBottom),
             sy(display, kPanelTop));
    DrawCaption(display, sx(display, kRunCaptionAt.x), sy(display, kRunCaptionAt.y),
                Text(TextId::RunDisplacementCaption), kSchemeHighlight);
    ApplyColourScheme(display, kSchemeFrame);
}
