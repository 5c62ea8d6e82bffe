// One plot step of the curves of the current graph kind.
//
// Each curve is a line from its point of the previous plot step to the new
// one; the previous rows live on across sweeps and graph kinds, so the first
// segment of a sweep comes in from column sx(3) at the row where the curve
// ended before.
#include "graphs/PlotStep.h"

#include "display/Display.h"
#include "graphs/LessonModel.h"
#include "graphs/PlotGeometry.h"
#include "graphs/PlotLayout.h"
#include "graphs/SplitPlots.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/SweepState.h"
#include "platform/Platform.h"

namespace {
// The resonance display shows x at one reference unit per unit.
constexpr double kResonanceDisplacementScale = 1.0;

// Graph kinds 1 and 2: F and v below, P or x above, across the full width.
void PlotFullWidthStep(GraphsRecords& graphs) {
    const PlotQuantities q = ReadPlotQuantities();
    const int right = graphs.layout.rightEdge;
    graphs.plot.previousVelocityRow = DrawForceAndVelocity(graphs, q, right);
    if (gModel.graphKind == GraphKind::PowerForceVelocity) {
        DrawPowerCurve(graphs, q, right);
    } else {
        ClipUpperPanel(sx(kCurveLeft), right);
        ApplyColourScheme(kSchemePower);
        const int16_t row = RowBelow(graphs.layout.upperAxisRow, kDisplacementScale * q.x);
        DrawLine(PreviousColumn(), graphs.plot.previousDisplacementRow, CurrentColumn(), row);
        graphs.plot.previousDisplacementRow = row;
    }
    ApplyColourScheme(kSchemeForce);
}

// Graph kind 5: x against time in the left panel during a resonance run.
void PlotResonanceStep(GraphsRecords& graphs) {
    const PlotQuantities q = ReadPlotQuantities();
    ApplyColourScheme(kSchemeForce);
    ClipFullHeight(sx(kCurveLeft), graphs.layout.leftPanelRight - 1);
    const int16_t row = RowBelow(graphs.layout.upperAxisRow, kResonanceDisplacementScale * q.x);
    DrawLine(PreviousColumn(), graphs.plot.previousDisplacementRow, CurrentColumn(), row);
    graphs.plot.previousDisplacementRow = row;
}
}  // namespace

void PlotStep(GraphsRecords& graphs) {
    switch (gModel.graphKind) {
        case GraphKind::PowerForceVelocity:
        case GraphKind::DisplacementForceVelocity:
            PlotFullWidthStep(graphs);
            break;
        case GraphKind::PowerAndDisplacement:
            PlotPowerAndDisplacementStep(graphs);
            break;
        case GraphKind::PhaseDiagram:
            PlotPhaseDiagramStep(graphs);
            break;
        case GraphKind::ResonanceCurve:
            PlotResonanceStep(graphs);
            break;
        default:
            break;  // no such layout: nothing to draw
    }
}
