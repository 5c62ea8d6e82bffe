// The resonance curve, one point per measuring run.
//
// A point lets the motion settle, takes the largest positive displacement of
// a long measuring run as the amplitude, joins the point to the previous one
// with a thick line and raises the exciter frequency for the next point,
// which starts from rest.
#include "sweep/Resonance.h"

#include "display/Display.h"
#include "entry/ParameterDialogs.h"
#include "graphs/PlotGeometry.h"
#include "graphs/PlotLayout.h"
#include "model/AmplitudeRun.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "model/FrequencyText.h"
#include "platform/Platform.h"
#include "sweep/Sweep.h"

ResonanceMemory gResonance;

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
constexpr int kSchemeCurve = 1;
constexpr int kSchemeNormal = 2;
}  // namespace

void StartResonanceCurve() {
    gParams.f_err = kFirstFrequency;
    gParams.timeFactor = kResonanceTimeFactor;
    SetTimeStep(kResonanceTimeStep);
    gParams.dt = gParams.dt_base * gParams.timeFactor;
    ResetMotion();
    const GraphKind before = gGraphKind;
    gGraphKind = ResonanceCurve;
    if (gGraphKind != before) ResetSweep();
    gResonance.previousResonanceRow = 0;
    ClearResonancePoints();
}

void MeasureResonancePoint(MeasuredAt when) {
    ResonanceMemory& r = gResonance;
    r.resonanceAmplitude = 0;
    // Every model step also moves the sweep on by one column step.
    double column = gSweep.column;
    const AmplitudeRun run = MeasureAmplitude(column, gSweep.columnStep);
    r.resonanceAmplitude = run.amplitude;
    gSweep.column = column;
    RecordResonancePoint(run.amplitude, when, run.runTime);  // for the data export
    DescribeResonancePoint(ExciterReadoutText(ToThousandths(gParams.f_err)), r.resonanceAmplitude);
    const double resonanceColumn = gLayout.rightPanelLeft + gParams.f_err * gLayout.hzScale;
    const int16_t resonanceRow = RowAbove(gLayout.upperAxisRow, r.resonanceAmplitude);

    ApplyColourScheme(kSchemeCurve);
    SetClip(gLayout.rightPanelLeft, sy(kPanelTop) + gDisplay.WorkAreaTop, gLayout.rightEdge,
            sy(kClipHeight));
    SetFillPattern(kSolidFill);  // a wide line is drawn as a filled shape
    SetLineWidth(kThickLine);
    if (r.previousResonanceColumn < resonanceColumn &&
        kJoinLimitHz * gLayout.hzScale < resonanceColumn) {
        DrawLine(ToScreenCoord(r.previousResonanceColumn), r.previousResonanceRow,
                 ToScreenCoord(resonanceColumn), resonanceRow);
    }
    r.previousResonanceColumn = resonanceColumn;

    // The next point starts from rest at the next frequency.
    gParams.x0 = 0;
    gParams.v0 = 0;
    r.previousResonanceRow = resonanceRow;
    r.resonanceAmplitude = 0;
    gParams.f_err = gParams.f_err + kFrequencyIncrement;
    ResetMotion();

    ApplyColourScheme(kSchemeNormal);
    SetFillPattern(kPlainFill);
    SetLineWidth(kThinLine);
}
