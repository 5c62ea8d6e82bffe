// The phase trace of a new sweep: ResetSweep draws the phase frame and the
// first point of the trace is not joined to the last one.
#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonModel.h"

namespace {

using PlotStepTest = SimulationTest;

constexpr int kForceColour = 15;  // scheme 2 on VGA colour

TEST_F(PlotStepTest, PhaseTraceAfterResetSweepStartsUnjoined) {
    gModel.graphKind = GraphKind::PhaseDiagram;
    ResetSweep(graphs);  // draws the phase frame; the next point is not joined
    EXPECT_EQ(graphs.plot.previousDisplacementRow, 0);
    const int L = graphs.layout.rightPanelLeft, E = graphs.layout.rightEdge;

    auto before = Pixels();
    SetQuantities(0, 0, 20, 20);
    PlotAt(50);
    EXPECT_EQ(ChangedPixels(before, L, sy(7), E, sy(184)), 0);
    EXPECT_EQ(graphs.plot.previousDisplacementRow, 480 + sx(14));

    before = Pixels();
    SetQuantities(0, 0, -20, -20);
    PlotAt(51);
    // A line from (508, 249) to (452, 183) in the phase panel.
    EXPECT_GE(ChangedPixels(before, L, sy(7), E, sy(184)), 50);
    EXPECT_EQ(PixelAt(480, 216), kForceColour) << "the trace crosses the axes' origin";
}

}  // namespace
