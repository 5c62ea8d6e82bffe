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
// The left half of both layouts: F and v below, P above.
void PlotLeftHalf(LessonRecords& records, const PlotQuantities& q) {
    records.graphs.layout.upperAxisRow = sy(records.display, kRefPowerAxisRow);
    const int right = records.graphs.layout.leftPanelRight - 1;
    DrawForceAndVelocity(records, q, right);
    DrawPowerCurve(records, q, right);
}
}  // namespace

void PlotPowerAndDisplacementStep(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    ModelRecords& model = records.model;
    const PlotQuantities q = ReadPlotQuantities(model.motion);
    PlotLeftHalf(records, q);

    // The right-hand graphs run at the same time offset as the left ones.
    model.sweep.rightColumn =
        graphs.layout.rightPanelLeft + model.sweep.column - sx(display, kCurveLeft);
    // No join across the start of a new sweep (the previous right column then
    // lies further right) or from a column left of the right panel.
    const bool join = model.sweep.previousRightColumn < model.sweep.rightColumn &&
                      graphs.layout.rightPanelLeft < model.sweep.previousRightColumn;
    const int16_t from = ToScreenCoord(model.sweep.previousRightColumn);
    const int16_t to = ToScreenCoord(model.sweep.rightColumn);

    ApplyColourScheme(display, kSchemeVelocity);
    const int16_t rightVelocityRow =
        RowBelow(display, graphs.layout.rightAxisRow, kVelocityScale * q.v);
    ClipBand(display, graphs.layout.rightPanelLeft, graphs.layout.rightAxisRow,
             graphs.layout.rightEdge);
    if (join) DrawLine(from, graphs.plot.previousRightVelocityRow, to, rightVelocityRow);
    graphs.plot.previousRightVelocityRow = rightVelocityRow;

    ApplyColourScheme(display, kSchemeForce);
    graphs.layout.upperAxisRow = sy(display, kRefDisplacementAxisRow);
    const int16_t displacementRow =
        RowBelow(display, graphs.layout.upperAxisRow, kDisplacementScale * q.x);
    ClipUpperPanel(display, graphs.layout.rightPanelLeft, graphs.layout.rightEdge);
    if (join) DrawLine(from, graphs.plot.previousDisplacementRow, to, displacementRow);
    graphs.plot.previousDisplacementRow = displacementRow;
}

void PlotPhaseDiagramStep(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    PlotLeftHalf(records, q);

    // The phase point: x to the right, the mid-step velocity downward. In
    // this layout the displacement and right-velocity memories hold the last
    // phase point; a column of 0 or less means "do not join".
    graphs.layout.upperAxisRow = sy(display, kRefPhaseAxisRow);
    const int16_t column = ColumnRightOf(display, graphs.layout.phaseAxisColumn, kPhaseScale * q.x);
    const int16_t row = RowBelow(display, graphs.layout.upperAxisRow, kPhaseScale * q.vMid);
    ApplyColourScheme(display, kSchemeForce);
    ClipFullHeight(display, graphs.layout.rightPanelLeft, graphs.layout.rightEdge);
    if (graphs.plot.previousDisplacementRow > 0)
        DrawLine(graphs.plot.previousDisplacementRow, graphs.plot.previousRightVelocityRow, column,
                 row);
    graphs.plot.previousRightVelocityRow = row;
    graphs.plot.previousDisplacementRow = column;
}
