// Model quantities to screen rows, and the clip rectangles of the curves.
#include "graphs/PlotGeometry.h"

#include <algorithm>

#include "display/Display.h"
#include "graphs/LessonRecords.h"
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

// Vertical stroke in column c from one row above the upper zero line to the
// power curve, drawn where the oscillator takes up energy.
void DrawPowerStroke(const PlotLayout& layout, int16_t c, int16_t powerRow) {
    DrawLine(c, ToScreenCoord(layout.upperAxisRow) - 1, c, powerRow);
}
}  // namespace

PlotQuantities ReadPlotQuantities(const OscillatorState& s) {
    PlotQuantities q;
    q.forcePerMass = ExciterForcePerMass(s);
    q.v = StepVelocity(s);
    q.vMid = s.vdt * s.invDt;
    q.powerPerMass = q.forcePerMass * q.v;
    q.x = s.x;
    q.takesUpEnergy = s.driveTerm * s.dx < 0;
    return q;
}

int16_t RowBelow(const DisplayProfile& d, double axis, double scaled) {
    return ToScreenCoord(axis + sy(d, ToScreenCoord(scaled)));
}

int16_t RowAbove(const DisplayProfile& d, double axis, double scaled) {
    return ToScreenCoord(axis - sy(d, ToScreenCoord(scaled)));
}

int16_t ColumnRightOf(const DisplayProfile& d, double axis, double scaled) {
    return ToScreenCoord(axis + sx(d, ToScreenCoord(scaled)));
}

void ClipRows(const DisplayProfile& d, int left, double top, int right, double bottom) {
    const int offset = d.WorkAreaTop;
    // A zero line moved up to the top of the plot would take its band up
    // into the menu bar, where nothing repairs what a curve draws.
    const int screenTop = std::max(ToScreenCoord(top) + offset, MenuBarHeight());
    SetClipCorners(left, screenTop, right, ToScreenCoord(bottom) + offset);
}

void ClipBand(const DisplayProfile& d, int left, double axisRow, int right) {
    ClipRows(d, left, axisRow - sy(d, kBandAbove) - 1, right, axisRow + sy(d, kBandBelow));
}

void ClipUpperPanel(const DisplayProfile& d, int left, int right) {
    ClipRows(d, left, sy(d, kPanelTop), right, sy(d, kUpperPanelBottom));
}

void ClipFullHeight(const DisplayProfile& d, int left, int right) {
    ClipRows(d, left, sy(d, kPanelTop), right, sy(d, kPanelBottom));
}

int16_t CurrentColumn(const SweepState& sweep) {
    return ToScreenCoord(sweep.column);
}
int16_t PreviousColumn(const SweepState& sweep) {
    return ToScreenCoord(sweep.previousColumn);
}

void DrawForceAndVelocity(LessonRecords& records, const PlotQuantities& q, int right) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const int16_t c = CurrentColumn(records.model.sweep);
    const int16_t cp = PreviousColumn(records.model.sweep);
    const double axis = graphs.layout.forceAxisRow;
    ApplyColourScheme(display, kSchemeForce);
    const int16_t forceRow = RowBelow(display, axis, kForceScale * q.forcePerMass);
    ClipBand(display, sx(display, kCurveLeft), axis, right);
    DrawLine(cp, graphs.plot.previousForceRow, c, forceRow);
    ApplyColourScheme(display, kSchemeVelocity);
    const int16_t velocityRow = RowBelow(display, axis, kVelocityScale * q.v);
    DrawLine(cp, graphs.plot.previousVelocityRow, c, velocityRow);
    graphs.plot.previousForceRow = forceRow;
    graphs.plot.previousVelocityRow = velocityRow;
}

void DrawPowerCurve(LessonRecords& records, const PlotQuantities& q, int right) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const int16_t c = CurrentColumn(records.model.sweep);
    const int16_t powerRow =
        RowAbove(display, graphs.layout.upperAxisRow, kPowerScale * q.powerPerMass);
    ClipUpperPanel(display, sx(display, kCurveLeft), right);
    // The strokes fill the areas where the oscillator takes up energy.
    if (q.takesUpEnergy) {
        ApplyColourScheme(display, kSchemeVelocity);
        DrawPowerStroke(graphs.layout, c, powerRow);
    }
    ApplyColourScheme(display, kSchemePower);
    DrawLine(PreviousColumn(records.model.sweep), graphs.plot.previousPowerRow, c, powerRow);
    graphs.plot.previousPowerRow = powerRow;
}
