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
    // The sweep that follows shows it.
    SetExciterFrequency(records, kFirstFrequency, ReadoutOnScreen::No);
    records.model.params.timeFactor = kResonanceTimeFactor;
    SetTimeStep(records.model, kResonanceTimeStep);
    records.model.params.dt = records.model.params.dt_base * records.model.params.timeFactor;
    ResetMotion(records.model.params, records.model.motion);
    const GraphKind before = records.model.graphKind;
    records.model.graphKind = GraphKind::ResonanceCurve;
    if (records.model.graphKind != before) ResetSweep(records);
    r.previousResonanceRow = 0;
    ClearResonancePoints(records.model.measured);
}

void MeasureResonancePoint(ResonanceMemory& r, LessonRecords& records, MeasuredAt when) {
    r.resonanceAmplitude = 0;
    // Every model step also moves the sweep on by one column step.
    double column = records.model.sweep.column;
    const AmplitudeRun run =
        MeasureAmplitude(records.model.params, records.model.motion, column, records.model.sweep.columnStep);
    r.resonanceAmplitude = run.amplitude;
    records.model.sweep.column = column;
    RecordResonancePoint(records.model.measured, records.model.params, run.amplitude, when,
                         run.runTime);  // for the data export
    DescribeResonancePoint(ExciterReadoutText(ToThousandths(records.model.params.f_err)),
                           r.resonanceAmplitude);
    const double resonanceColumn =
        records.graphs.layout.rightPanelLeft + records.model.params.f_err * records.graphs.layout.hzScale;
    const int16_t resonanceRow = RowAbove(records.display, records.graphs.layout.upperAxisRow, r.resonanceAmplitude);

    ApplyColourScheme(records.display, kSchemeCurve);
    SetClip(records.graphs.layout.rightPanelLeft, sy(records.display, kPanelTop) + records.display.WorkAreaTop,
            records.graphs.layout.rightEdge, sy(records.display, kClipHeight));
    SetFillPattern(kSolidFill);  // a wide line is drawn as a filled shape
    SetLineWidth(kThickLine);
    if (r.previousResonanceColumn < resonanceColumn &&
        kJoinLimitHz * records.graphs.layout.hzScale < resonanceColumn) {
        DrawLine(ToScreenCoord(r.previousResonanceColumn), r.previousResonanceRow,
                 ToScreenCoord(resonanceColumn), resonanceRow);
    }
    r.previousResonanceColumn = resonanceColumn;

    // The next point starts from rest at the next frequency.
    records.model.params.x0 = 0;
    records.model.params.v0 = 0;
    r.previousResonanceRow = resonanceRow;
    r.resonanceAmplitude = 0;
    ApplyColourScheme(records.display, kSchemeNormal);
    SetFillPattern(kPlainFill);
    SetLineWidth(kThinLine);
    // The " Weiter ?" after a point still shows the frequency it was measured
    // at, beside the point; the raised one shows as the sweep goes on.
    SetExciterFrequency(records, records.model.params.f_err + kFrequencyIncrement, ReadoutOnScreen::No);
    ResetMotion(records.model.params, records.model.motion);
}
