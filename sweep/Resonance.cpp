// The resonance curve, one point per measuring run.
//
// A point lets the motion settle, takes the largest positive displacement of
// a long measuring run as the amplitude, joins the point to the previous one
// with a thick line and raises the exciter frequency for the next point,
// which starts from rest.
#include "sweep/Resonance.h"

#include "display/Display.h"
#include "entry/ParameterDialogs.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/LessonModel.h"
#include "graphs/PlotGeometry.h"
#include "graphs/PlotLayout.h"
#include "model/AmplitudeRun.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "sweep/Sweep.h"

namespace {
constexpr double kFirstFrequency = 0.01;      // Hz
constexpr double kFrequencyIncrement = 0.002; // Hz per point
constexpr double kResonanceTimeFactor = 2.0;
constexpr double kResonanceTimeStep = 0.05;   // s

// A point is joined only when it lies right of the previous one and right of
// 0.02 * hzScale pixels; a new curve at 0.01 Hz is therefore not joined to
// an old one that lies further right.
constexpr double kJoinLimitHz = 0.02;

// The thick line is clipped to the resonance panel: from sy(7) down, with a
// width of rightEdge and a height of sy(190) pixels.
constexpr int16_t kPanelTop = 7;
constexpr int16_t kClipHeight = 190;
constexpr int kSolidFill = 8;
constexpr int kPlainFill = 0;
constexpr int kThickLine = 3;
constexpr int kThinLine = 1;
constexpr ColourRole kSchemeCurve = ColourRole::Curve;
constexpr ColourRole kSchemeNormal = ColourRole::Frame;
}  // namespace

void StartResonanceCurve(ResonanceMemory& r, GraphsRecords& graphs) {
    // The sweep that follows shows it.
    SetExciterFrequency(graphs, kFirstFrequency, ReadoutOnScreen::No);
    gModel.params.timeFactor = kResonanceTimeFactor;
    SetTimeStep(kResonanceTimeStep);
    gModel.params.dt = gModel.params.dt_base * gModel.params.timeFactor;
    ResetMotion(gModel.params, gModel.motion);
    const GraphKind before = gModel.graphKind;
    gModel.graphKind = GraphKind::ResonanceCurve;
    if (gModel.graphKind != before) ResetSweep(graphs);
    r.previousResonanceRow = 0;
    ClearResonancePoints(gModel.measured);
}

void MeasureResonancePoint(ResonanceMemory& r, GraphsRecords& graphs, MeasuredAt when) {
    r.resonanceAmplitude = 0;
    // Every model step also moves the sweep on by one column step.
    double column = gModel.sweep.column;
    const AmplitudeRun run =
        MeasureAmplitude(gModel.params, gModel.motion, column, gModel.sweep.columnStep);
    r.resonanceAmplitude = run.amplitude;
    gModel.sweep.column = column;
    RecordResonancePoint(gModel.measured, gModel.params, run.amplitude, when,
                         run.runTime);  // for the data export
    DescribeResonancePoint(ExciterReadoutText(ToThousandths(gModel.params.f_err)),
                           r.resonanceAmplitude);
    const double resonanceColumn =
        graphs.layout.rightPanelLeft + gModel.params.f_err * graphs.layout.hzScale;
    const int16_t resonanceRow = RowAbove(graphs.layout.upperAxisRow, r.resonanceAmplitude);

    ApplyColourScheme(kSchemeCurve);
    SetClip(graphs.layout.rightPanelLeft, sy(kPanelTop) + gDisplay.WorkAreaTop,
            graphs.layout.rightEdge, sy(kClipHeight));
    SetFillPattern(kSolidFill);  // a wide line is drawn as a filled shape
    SetLineWidth(kThickLine);
    if (r.previousResonanceColumn < resonanceColumn &&
        kJoinLimitHz * graphs.layout.hzScale < resonanceColumn) {
        DrawLine(ToScreenCoord(r.previousResonanceColumn), r.previousResonanceRow,
                 ToScreenCoord(resonanceColumn), resonanceRow);
    }
    r.previousResonanceColumn = resonanceColumn;

    // The next point starts from rest at the next frequency.
    gModel.params.x0 = 0;
    gModel.params.v0 = 0;
    r.previousResonanceRow = resonanceRow;
    r.resonanceAmplitude = 0;
    ApplyColourScheme(kSchemeNormal);
    SetFillPattern(kPlainFill);
    SetLineWidth(kThinLine);
    // The " Weiter ?" after a point still shows the frequency it was measured
    // at, beside the point; the raised one shows as the sweep goes on.
    SetExciterFrequency(graphs, gModel.params.f_err + kFrequencyIncrement, ReadoutOnScreen::No);
    ResetMotion(gModel.params, gModel.motion);
}
