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
#include "graphs/LessonRecords.h"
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

void StartResonanceCurve(ResonanceMemory& r, LessonRecords& records) {
    ModelRecords& model = records.model;
    // The sweep that follows shows it.
    SetExciterFrequency(records, kFirstFrequency, ReadoutOnScreen::No);
    model.params.timeFactor = kResonanceTimeFactor;
    SetTimeStep(model, kResonanceTimeStep);
    model.params.dt = model.params.dt_base * model.params.timeFactor;
    ResetMotion(model.params, model.motion);
    const GraphKind before = model.graphKind;
    model.graphKind = GraphKind::ResonanceCurve;
    if (model.graphKind != before) ResetSweep(records);
    r.previousResonanceRow = 0;
    ClearResonancePoints(model.measured);
}

void MeasureResonancePoint(ResonanceMemory& r, LessonRecords& records, MeasuredAt when) {
    ModelRecords& model = records.model;
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    r.resonanceAmplitude = 0;
    // Every model step also moves the sweep on by one column step.
    double column = model.sweep.column;
    const AmplitudeRun run =
        MeasureAmplitude(model.params, model.motion, column, model.sweep.columnStep);
    r.resonanceAmplitude = run.amplitude;
    model.sweep.column = column;
    RecordResonancePoint(model.measured, model.params, run.amplitude, when,
                         run.runTime);  // for the data export
    DescribeResonancePoint(ExciterReadoutText(ToThousandths(model.params.f_err)),
                           r.resonanceAmplitude);
    const double resonanceColumn =
        graphs.layout.rightPanelLeft + model.params.f_err * graphs.layout.hzScale;
    const int16_t resonanceRow =
        RowAbove(display, graphs.layout.upperAxisRow, r.resonanceAmplitude);

    ApplyColourScheme(display, kSchemeCurve);
    SetClip(graphs.layout.rightPanelLeft, sy(display, kPanelTop) + display.WorkAreaTop,
            graphs.layout.rightEdge, sy(display, kClipHeight));
    SetFillPattern(kSolidFill);  // a wide line is drawn as a filled shape
    SetLineWidth(kThickLine);
    if (r.previousResonanceColumn < resonanceColumn &&
        kJoinLimitHz * graphs.layout.hzScale < resonanceColumn) {
        DrawLine(ToScreenCoord(r.previousResonanceColumn), r.previousResonanceRow,
                 ToScreenCoord(resonanceColumn), resonanceRow);
    }
    r.previousResonanceColumn = resonanceColumn;

    // The next point starts from rest at the next frequency.
    model.params.x0 = 0;
    model.params.v0 = 0;
    r.previousResonanceRow = resonanceRow;
    r.resonanceAmplitude = 0;
    ApplyColourScheme(display, kSchemeNormal);
    SetFillPattern(kPlainFill);
    SetLineWidth(kThinLine);
    // The " Weiter ?" after a point still shows the frequency it was measured
    // at, beside the point; the raised one shows as the sweep goes on.
    SetExciterFrequency(records, model.params.f_err + kFrequencyIncrement, ReadoutOnScreen::No);
    ResetMotion(model.params, model.motion);
}
