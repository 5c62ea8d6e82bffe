// Model quantities to screen rows, and the clip rectangles of the curves.
#include "graphs/PlotGeometry.h"

#include <algorithm>

#include "display/Display.h"
#include "graphs/LessonModel.h"
#include "graphs/PlotLayout.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"

namespace {
// Reference rows of the panel edges that the curves are clipped to; the
// bands reach 38 units above and 39 below their zero line.
constexpr int16_t kPanelTop = 7;
constexpr int16_t kUpperPanelBottom = 88;
constexpr int16_t kPanelBottom = 184;
constexpr int16_t kBandAbove = 38;
constexpr int16_t kBandBelow = 39;
}  // namespace

PlotQuantities ReadPlotQuantities() {
    const OscillatorState& s = gModel.motion;
    PlotQuantities q;
    q.forcePerMass = ExciterForcePerMass(s);
    q.v = StepVelocity(s);
    q.vMid = s.vdt * s.invDt;
    q.powerPerMass = q.forcePerMass * q.v;
    q.x = s.x;
    q.takesUpEnergy = s.driveTerm * s.dx < 0;
    return q;
}

int16_t RowBelow(double axis, double scaled) {
    return ToScreenCoord(axis + sy(ToScreenCoord(scaled)));
}

int16_t RowAbove(double axis, double scaled) {
    return ToScreenCoord(axis - sy(ToScreenCoord(scaled)));
}

int16_t ColumnRightOf(double axis, double scaled) {
    return ToScreenCoord(axis + sx(ToScreenCoord(scaled)));
}

void ClipRows(int left, double top, int right, double bottom) {
    const int offset = gDisplay.WorkAreaTop;
    // A zero line moved up to the top of the plot would take its band up
    // into the menu bar, where nothing repairs what a curve draws.
    const int screenTop = std::max(ToScreenCoord(top) + offset, MenuBarHeight());
    SetClipCorners(left, screenTop, right, ToScreenCoord(bottom) + offset);
}

void ClipBand(int left, double axisRow, int right) {
    ClipRows(left, axisRow - sy(kBandAbove) - 1, right, axisRow + sy(kBandBelow));
}

void ClipUpperPanel(int left, int right) {
    ClipRows(left, sy(kPanelTop), right, sy(kUpperPanelBottom));
}

void ClipFullHeight(int left, int right) {
    ClipRows(left, sy(kPanelTop), right, sy(kPanelBottom));
}

int16_t CurrentColumn() {
    return ToScreenCoord(gModel.sweep.column);
}
int16_t PreviousColumn() {
    return ToScreenCoord(gModel.sweep.previousColumn);
}

void DrawPowerStroke(GraphsRecords& graphs, int16_t c, int16_t powerRow) {
    DrawLine(c, ToScreenCoord(graphs.layout.upperAxisRow) - 1, c, powerRow);
}

int16_t DrawForceAndVelocity(GraphsRecords& graphs, const PlotQuantities& q, int right) {
    const int16_t c = CurrentColumn();
    const int16_t cp = PreviousColumn();
    const double axis = graphs.layout.forceAxisRow;
    ApplyColourScheme(kSchemeForce);
    const int16_t forceRow = RowBelow(axis, kForceScale * q.forcePerMass);
    ClipBand(sx(kCurveLeft), axis, right);
    DrawLine(cp, graphs.plot.previousForceRow, c, forceRow);
    ApplyColourScheme(kSchemeVelocity);
    const int16_t velocityRow = RowBelow(axis, kVelocityScale * q.v);
    DrawLine(cp, graphs.plot.previousVelocityRow, c, velocityRow);
    graphs.plot.previousForceRow = forceRow;
    return velocityRow;
}

void DrawPowerCurve(GraphsRecords& graphs, const PlotQuantities& q, int right) {
    const int16_t c = CurrentColumn();
    const int16_t powerRow = RowAbove(graphs.layout.upperAxisRow, kPowerScale * q.powerPerMass);
    ClipUpperPanel(sx(kCurveLeft), right);
    // The strokes fill the areas where the oscillator takes up energy.
    if (q.takesUpEnergy) {
        ApplyColourScheme(kSchemeVelocity);
        DrawPowerStroke(graphs, c, powerRow);
    }
    ApplyColourScheme(kSchemePower);
    DrawLine(PreviousColumn(), graphs.plot.previousPowerRow, c, powerRow);
    graphs.plot.previousPowerRow = powerRow;
}
