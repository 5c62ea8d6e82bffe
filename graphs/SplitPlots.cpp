// The split layouts: power, force and velocity in the left half, and in the
// right half either x and v against time (kind 3) or the phase diagram
// (kind 4). Both move the upper zero line between the panels they draw.
#include "graphs/SplitPlots.h"

#include "display/Display.h"
#include "graphs/LessonModel.h"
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
int16_t PlotLeftHalf(const PlotQuantities& q) {
    gLayout.upperAxisRow = sy(kPowerAxisRow);
    const int right = gLayout.leftPanelRight - 1;
    const int16_t velocityRow = DrawForceAndVelocity(q, right);
    DrawPowerCurve(q, right);
    return velocityRow;
}
}  // namespace

void PlotPowerAndDisplacementStep() {
    const PlotQuantities q = ReadPlotQuantities();
    const int16_t velocityRow = PlotLeftHalf(q);

    // The right-hand graphs run at the same time offset as the left ones.
    gModel.sweep.rightColumn = gLayout.rightPanelLeft + gModel.sweep.column - sx(kCurveLeft);
    // No join across the start of a new sweep (the previous right column then
    // lies further right) or from a column left of the right panel.
    const bool join = gModel.sweep.previousRightColumn < gModel.sweep.rightColumn &&
                      gLayout.rightPanelLeft < gModel.sweep.previousRightColumn;
    const int16_t from = ToScreenCoord(gModel.sweep.previousRightColumn);
    const int16_t to = ToScreenCoord(gModel.sweep.rightColumn);

    ApplyColourScheme(kSchemeVelocity);
    const int16_t rightVelocityRow = RowBelow(gLayout.rightAxisRow, kVelocityScale * q.v);
    ClipBand(gLayout.rightPanelLeft, gLayout.rightAxisRow, gLayout.rightEdge);
    if (join) DrawLine(from, gPlot.previousRightVelocityRow, to, rightVelocityRow);
    gPlot.previousRightVelocityRow = rightVelocityRow;
    gPlot.previousVelocityRow = velocityRow;

    ApplyColourScheme(kSchemeForce);
    gLayout.upperAxisRow = sy(kDisplacementAxisRow);
    const int16_t displacementRow = RowBelow(gLayout.upperAxisRow, kDisplacementScale * q.x);
    ClipUpperPanel(gLayout.rightPanelLeft, gLayout.rightEdge);
    if (join) DrawLine(from, gPlot.previousDisplacementRow, to, displacementRow);
    gPlot.previousDisplacementRow = displacementRow;
}

void PlotPhaseDiagramStep() {
    const PlotQuantities q = ReadPlotQuantities();
    const int16_t velocityRow = PlotLeftHalf(q);

    // The phase point: x to the right, the mid-step velocity downward. In
    // this layout the displacement and right-velocity memories hold the last
    // phase point; a column of 0 or less means "do not join".
    gLayout.upperAxisRow = sy(kPhaseAxisRow);
    const int16_t column = ColumnRightOf(gLayout.phaseAxisColumn, kPhaseScale * q.x);
    const int16_t row = RowBelow(gLayout.upperAxisRow, kPhaseScale * q.vMid);
    ApplyColourScheme(kSchemeForce);
    ClipFullHeight(gLayout.rightPanelLeft, gLayout.rightEdge);
    if (gPlot.previousDisplacementRow > 0)
        DrawLine(gPlot.previousDisplacementRow, gPlot.previousRightVelocityRow, column, row);
    gPlot.previousRightVelocityRow = row;
    gPlot.previousVelocityRow = velocityRow;
    gPlot.previousDisplacementRow = column;
}
