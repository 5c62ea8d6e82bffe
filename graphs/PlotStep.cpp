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
#include "model/MeasuredData.h"
#include "model/SweepState.h"
#include "platform/Platform.h"

namespace {
// The resonance display shows x at one reference unit per unit.
constexpr double kResonanceDisplacementScale = 1.0;

// Graph kinds 1 and 2: F and v below, P or x above, across the full width.
void PlotFullWidthStep(LessonRecords& records) {
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    const int right = records.graphs.layout.rightEdge;
    records.graphs.plot.previousVelocityRow = DrawForceAndVelocity(records, q, right);
    if (records.model.graphKind == GraphKind::PowerForceVelocity) {
        DrawPowerCurve(records, q, right);
    } else {
        ClipUpperPanel(records.display, sx(records.display, kCurveLeft), right);
        ApplyColourScheme(records.display, kSchemePower);
        const int16_t row = RowBelow(records.display, records.graphs.layout.upperAxisRow, kDisplacementScale * q.x);
        DrawLine(PreviousColumn(records.model.sweep), records.graphs.plot.previousDisplacementRow, CurrentColumn(records.model.sweep), row);
        records.graphs.plot.previousDisplacementRow = row;
    }
    ApplyColourScheme(records.display, kSchemeForce);
}

// Graph kind 5: x against time in the left panel during a resonance run.
void PlotResonanceStep(LessonRecords& records) {
    const PlotQuantities q = ReadPlotQuantities(records.model.motion);
    ApplyColourScheme(records.display, kSchemeForce);
    ClipFullHeight(records.display, sx(records.display, kCurveLeft), records.graphs.layout.leftPanelRight - 1);
    const int16_t row = RowBelow(records.display, records.graphs.layout.upperAxisRow, kResonanceDisplacementScale * q.x);
    DrawLine(PreviousColumn(records.model.sweep), records.graphs.plot.previousDisplacementRow, CurrentColumn(records.model.sweep), row);
    records.graphs.plot.previousDisplacementRow = row;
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
