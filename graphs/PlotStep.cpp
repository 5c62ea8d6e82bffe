// One plot step of the curves of the current graph kind.
//
// Each curve is a line from its point of the previous plot step to the new
// one; the previous rows live on across sweeps and graph kinds, so the first
// segment of a sweep comes in from column sx(3) at the row where the curve
// ended before.
#include "graphs/PlotStep.h"

#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotGeometry.h"
#include "graphs/PlotLayout.h"
#include "graphs/SplitPlots.h"
#include "model/GraphKind.h"
#include "model/SweepState.h"
#include "platform/Platform.h"

namespace {
// The resonance display shows x at one reference unit per unit.
constexpr double kResonanceDisplacementScale = 1.0;

// Graph kinds 1 and 2: F and v below, P or x above, across the full width.
void PlotFullWidthStep(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    ModelRecords& model = records.model;
    const PlotQuantities q = ReadPlotQuantities(model.motion);
    const int right = graphs.layout.rightEdge;
    DrawForceAndVelocity(records, q, right);
    if (model.graphKind == GraphKind::PowerForceVelocity) {
        DrawPowerCurve(records, q, right);
    } else {
        ClipUpperPanel(display, sx(display, kCurveLeft), right);
        ApplyColourScheme(display, kSchemePower);
        const int16_t row = RowBelow(display, graphs.layout.upperAxisRow, kDisplacementScale * q.x);
        DrawLine(PreviousColumn(model.sweep), graphs.plot.previousDisplacementRow,
                 CurrentColumn(model.sweep), row);
        graphs.plot.previousDisplacementRow = row;
    }
    ApplyColourScheme(display, kSchemeForce);
}

// Graph kind 5: x against time in the left panel during a resonance run.
void PlotResonanceStep(LessonRecords& records) {
    GraphsRecords& graphs = records.graphs;
    const DisplayProfile& display = records.display;
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    ApplyColourScheme(display, kSchemeForce);
    ClipFullHeight(display, sx(display, kCurveLeft), graphs.layout.leftPanelRight - 1);
    const int16_t row =
        RowBelow(display, graphs.layout.upperAxisRow, kResonanceDisplacementScale * q.x);
    DrawLine(PreviousColumn(records.model.sweep), graphs.plot.previousDisplacementRow,
             CurrentColumn(records.model.sweep), row);
    graphs.plot.previousDisplacementRow = row;
}
}  // namespace

void PlotStep(LessonRecords& records) {
    switch (records.model.graphKind) {
        case GraphKind::PowerForceVelocity:
        case GraphKind::DisplacementForceVelocity:
            PlotFullWidthStep(records);
            break;
        case GraphKind::PowerAndDisplacement:
            PlotPowerAndDisplacementStep(records);
            break;
        case GraphKind::PhaseDiagram:
            PlotPhaseDiagramStep(records);
            break;
        case GraphKind::ResonanceCurve:
            PlotResonanceStep(records);
            break;
        default:
            break;  // no such layout: nothing to draw
    }
}
