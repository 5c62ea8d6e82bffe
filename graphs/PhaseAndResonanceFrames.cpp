// The phase plane of graph kind 4, and the displacement and resonance panels
// of graph kind 5.
#include "display/Display.h"
#include "graphs/FrameElements.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonModel.h"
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

void DrawPhasePanel(GraphsRecords& graphs) {
    const int R = graphs.layout.rightPanelLeft;
    const int E = graphs.layout.rightEdge;
    ApplyColourScheme(kSchemeFrame);
    DrawPanel(R, sy(kPanelTop), E, sy(kPanelBottom));
    graphs.layout.upperAxisRow = ScaleY(kPhaseAxisRow);
    graphs.layout.phaseAxisColumn = static_cast<int16_t>(sx(kRefPhaseAxisColumn));
    const int column = graphs.layout.phaseAxisColumn;
    DrawZeroLine(R, E, graphs.layout.upperAxisRow);
    DrawLine(column, sy(kPanelTop), column, sy(kPanelBottom));

    const bool wide = WidthMultiple() > 1;
    DrawCaption(sx(kPhaseXCaptionAt.x) + column, sy(kPhaseXCaptionAt.y),
                wide ? Text(TextId::PhaseXCaption) : Text(TextId::PhaseXCaptionShort),
                kSchemeFrame);
    DrawCaption(sx(kPhaseVCaptionAt.x) + column, sy(kPhaseVCaptionAt.y),
                wide ? Text(TextId::PhaseVCaption) : Text(TextId::PhaseVCaptionShort),
                kSchemeVelocity);
    ApplyColourScheme(kSchemeFrame);
}

void DrawResonanceLayout(GraphsRecords& graphs) {
    DrawDisplacementPanel(graphs);
    graphs.layout.rightPanelLeft = static_cast<int16_t>(sx(kRefRightPanelLeft));
    const int R = graphs.layout.rightPanelLeft;
    const int E = graphs.layout.rightEdge;

    ApplyColourScheme(kSchemeFrame);
    DrawPanel(R, sy(kPanelTop), E, sy(kPanelBottom));
    DrawZeroLine(R, E, graphs.layout.upperAxisRow);
    DrawGrid(R, sx(kHalfWidthGridSpacing), sy(kPanelBottom), sy(kPanelTop));
    // The frequency axis maps f to R + f * hzScale; a marker off the panel
    // (f0 above 0.308 Hz) is still drawn and left to the screen's clipping.
    const double markerColumn = R + gModel.eigenfrequency * graphs.layout.hzScale;
    DrawCaption(sx(kAmplitudeCaptionAt.x) + R, sy(kAmplitudeCaptionAt.y),
                Text(TextId::AmplitudeCaption), kSchemeFrame);
    DrawCaption(
        sx(kFrequencyCaptionAt.x) + R, sy(kFrequencyCaptionAt.y),
        WidthMultiple() > 1 ? Text(TextId::FrequencyCaption) : Text(TextId::FrequencyCaptionShort),
        kSchemeFrame);

    ApplyColourScheme(kSchemeVelocity);
    const int x = ToScreenCoord(markerColumn);
    const int bottom = ToScreenCoord(graphs.layout.upperAxisRow);
    DrawLine(x, bottom, x, sy(kPanelTop));
    // A one-pixel black line on the checkerboard of the monochrome panels is
    // hardly seen: there the marker is three pixels wide, solid.
    if (IsMonochromeDisplay()) {
        DrawLine(x - 1, bottom, x - 1, sy(kPanelTop));
        DrawLine(x + 1, bottom, x + 1, sy(kPanelTop));
    }
    ApplyColourScheme(kSchemeFrame);
}

// Drawn in the colours and pattern in force: within a full frame those of
// the panels, after a resonance run those the resonance plotting leaves.
void DrawDisplacementPanel(GraphsRecords& graphs) {
    graphs.layout.leftPanelRight = static_cast<int16_t>(sx(kRefLeftPanelRight));
    const int left = sx(kPanelLeft);
    const int L = graphs.layout.leftPanelRight;
    DrawPanel(left, sy(kPanelTop), L, sy(kPanelBottom));
    graphs.layout.upperAxisRow = ScaleY(kResonanceAxisRow);
    DrawZeroLine(left, L, graphs.layout.upperAxisRow);
    PrintAtCell(ScaledTextRow(kRunLabelRow), WidthMultiple() * kRunLabelColumns - 3,
                Text(TextId::RunTimeLabel));
    DrawGrid(left, sx(kHalfWidthGridSpacing), sy(kPanelBottom), sy(kPanelTop));
    DrawCaption(sx(kRunCaptionAt.x), sy(kRunCaptionAt.y), Text(TextId::RunDisplacementCaption),
                kSchemeHighlight);
    ApplyColourScheme(kSchemeFrame);
}
