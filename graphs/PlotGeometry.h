// Scaling of model quantities into screen rows and the clip rectangles of
// the curves; shared by the plotting of the full-width and the split graphs.
#pragma once

#include <cstdint>

#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"

// What the plot reads from the model after a step.
struct PlotQuantities {
    double forcePerMass = 0;  // F/m, the exciter force per mass
    double v = 0;             // velocity of the coming step
    double vMid = 0;          // mid-step velocity
    double powerPerMass = 0;  // P/m = (F/m) * v
    double x = 0;
    bool takesUpEnergy = false;  // P > 0: the power strokes are drawn
};
PlotQuantities ReadPlotQuantities(const OscillatorState& s);

// trunc(axis + sy(trunc(scaled))): the value is cut to whole reference units
// before it is scaled, so the curves move in steps of whole units. Both
// truncations are clamped into the 16-bit screen range first.
int16_t RowBelow(const DisplayProfile& d, double axis, double scaled);
// trunc(axis - sy(trunc(scaled))), for quantities drawn positive upward.
int16_t RowAbove(const DisplayProfile& d, double axis, double scaled);
// trunc(axis + sx(trunc(scaled))), the column of the phase point.
int16_t ColumnRightOf(const DisplayProfile& d, double axis, double scaled);

// Clip rectangles in drawing coordinates of window 0; the rows get the work
// area's top added because the platform clips in absolute screen pixels.
void ClipRows(const DisplayProfile& d, int left, double top, int right, double bottom);
// The band around a lower zero line: from trunc(r - sy(38) - 1) to
// trunc(r + sy(39)).
void ClipBand(const DisplayProfile& d, int left, double axisRow, int right);
// The upper panels: rows sy(7) to sy(88).
void ClipUpperPanel(const DisplayProfile& d, int left, int right);
// The full-height panels: rows sy(7) to sy(184).
void ClipFullHeight(const DisplayProfile& d, int left, int right);

// Columns of the current and the previous plot step, truncated.
int16_t CurrentColumn(const SweepState& sweep);
int16_t PreviousColumn(const SweepState& sweep);

// Where each curve starts and where its clip rectangles begin.
constexpr int16_t kCurveLeft = 4;

// Colour schemes of the curves.
constexpr ColourRole kSchemeForce = ColourRole::Frame;     // also the displacement of kinds 3, 5 and the phase trace
constexpr ColourRole kSchemeVelocity = ColourRole::Curve;  // also the power strokes
constexpr ColourRole kSchemePower = ColourRole::Highlight;     // also the displacement of kind 2

// Reference units per unit of each quantity.
constexpr double kForceScale = 0.5;
constexpr double kVelocityScale = 0.35;
constexpr double kDisplacementScale = 0.35;
constexpr double kPowerScale = 0.065;
constexpr double kPhaseScale = 0.7;

// The force and velocity lines of the lower (left) band, from sx(4) to
// `right`; stores previousForceRow and previousVelocityRow.
void DrawForceAndVelocity(LessonRecords& records, const PlotQuantities& q, int right);
// The power strokes and the power curve on the upper zero line, clipped to
// the upper panel from sx(4) to `right`; stores previousPowerRow.
void DrawPowerCurve(LessonRecords& records, const PlotQuantities& q, int right);
