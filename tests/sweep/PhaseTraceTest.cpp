// The phase trace of a new sweep: ResetSweep draws the phase frame and the
// first point of the trace is not joined to the last one.
#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"

namespace {

using PlotStepTest = SimulationTest;

constexpr int kForceColour = 15;  // scheme 2 on VGA colour

TEST_F(PlotStepTest, PhaseTraceAfterResetSweepStartsUnjoined) {
    records.model.graphKind = GraphKind::PhaseDiagram;
    ResetSweep(records);  // draws the phase frame; the next point is not joined
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, 0);
    const int L = records.graphs.layout.rightPanelLeft, E = records.graphs.layout.rightEdge;

    auto before = Pixels();
    SetQuantities(0, 0, 20, 20);
    PlotAt(50);
    EXPECT_EQ(ChangedPixels(before, L, sy(records.display, 7), E, sy(records.display, 184)), 0);
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, 480 + sx(records.display, 14));

    before = Pixels();
    SetQuantities(0, 0, -20, -20);
    PlotAt(51);
    // A line from (508, 249) to (452, 183) in the phase panel.
    EXPECT_GE(ChangedPixels(before, L, sy(records.display, 7), E, sy(records.display, 184)), 50);
    EXPECT_EQ(PixelAt(480, 216), kForceColour) << "the trace crosses the axes' origin";
}

}  // namespace
