// The split layouts: power, force and velocity in the left half, and in the
// right half either x and v against time (kind 3) or the phase diagram
// (kind 4). Both move the upper zero line between the panels they draw.
#include "graphs/SplitPlots.h"

#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotGeometry.h"
#include "graphs/PlotLayout.h"
#include "model/SweepState.h"
#include "platform/Platform.h"

namespace {
// Reference rows of the upper zero lines: P at 70, x at 50, the phase
// diagram's horizontal axis at 90.
constexpr int16_t kPowerAxisRow = 70;
constexpr int16_t kDisplacementAxisRow = 50;
constexpr int16_t kPhaseAxisRow = 90;

// The left half of both layouts: F and v below, P above.
int16_t PlotLeftHalf(LessonRecords& records, const PlotQuantities& q) {
    records.graphs.layout.upperAxisRow = sy(records.display, kPowerAxisRow);
    const int right = records.graphs.layout.leftPanelRight - 1;
    const int16_t velocityRow = DrawForceAndVelocity(records, q, right);
    DrawPowerCurve(records, q, right);
    return velocityRow;
}
}  // namespace

void PlotPowerAndDisplacementStep(LessonRecords& records) {
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    const int16_t velocityRow = PlotLeftHalf(records, q);

    // The right-hand graphs run at the same time offset as the left ones.
    records.model.sweep.rightColumn = records.graphs.layout.rightPanelLeft + records.model.sweep.column - sx(records.display, kCurveLeft);
    // No join across the start of a new sweep (the previous right column then
    // lies further right) or from a column left of the right panel.
    const bool join = records.model.sweep.previousRightColumn < records.model.sweep.rightColumn &&
                      records.graphs.layout.rightPanelLeft < records.model.sweep.previousRightColumn;
    const int16_t from = ToScreenCoord(records.model.sweep.previousRightColumn);
    const int16_t to = ToScreenCoord(records.model.sweep.rightColumn);

    ApplyColourScheme(records.display, kSchemeVelocity);
    const int16_t rightVelocityRow = RowBelow(records.display, records.graphs.layout.rightAxisRow, kVelocityScale * q.v);
    ClipBand(records.display, records.graphs.layout.rightPanelLeft, records.graphs.layout.rightAxisRow, records.graphs.layout.rightEdge);
    if (join) DrawLine(from, records.graphs.plot.previousRightVelocityRow, to, rightVelocityRow);
    records.graphs.plot.previousRightVelocityRow = rightVelocityRow;
    records.graphs.plot.previousVelocityRow = velocityRow;

    ApplyColourScheme(records.display, kSchemeForce);
    records.graphs.layout.upperAxisRow = sy(records.display, kDisplacementAxisRow);
    const int16_t displacementRow = RowBelow(records.display, records.graphs.layout.upperAxisRow, kDisplacementScale * q.x);
    ClipUpperPanel(records.display, records.graphs.layout.rightPanelLeft, records.graphs.layout.rightEdge);
    if (join) DrawLine(from, records.graphs.plot.previousDisplacementRow, to, displacementRow);
    records.graphs.plot.previousDisplacementRow = displacementRow;
}

void PlotPhaseDiagramStep(LessonRecords& records) {
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    const int16_t velocityRow = PlotLeftHalf(records, q);

    // The phase point: x to the right, the mid-step velocity downward. In
    // this layout the displacement and right-velocity memories hold the last
    // phase point; a column of 0 or less means "do not join".
    records.graphs.layout.upperAxisRow = sy(records.display, kPhaseAxisRow);
    const int16_t column = ColumnRightOf(records.display, records.graphs.layout.phaseAxisColumn, kPhaseScale * q.x);
    const int16_t row = RowBelow(records.display, records.graphs.layout.upperAxisRow, kPhaseScale * q.vMid);
    ApplyColourScheme(records.display, kSchemeForce);
    ClipFullHeight(records.display, records.graphs.layout.rightPanelLeft, records.graphs.layout.rightEdge);
    if (records.graphs.plot.previousDisplacementRow > 0)
        DrawLine(records.graphs.plot.previousDisplacementRow, records.graphs.plot.previousRightVelocityRow, column,
                 row);
    records.graphs.plot.previousRightVelocityRow = row;
    records.graphs.plot.previousVelocityRow = velocityRow;
    records.graphs.plot.previousDisplacementRow = column;
}
