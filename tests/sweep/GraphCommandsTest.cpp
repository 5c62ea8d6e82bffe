// The GRAFIK items with their common tail, the time window, the zero-line
// row, the normal view and the clear screen.
#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonModel.h"

namespace {

class GraphCommandsTest : public SimulationTest {
protected:
    // What the menu does for GRAFIK items 1 to 4.
    void Grafik(GraphKind kind) {
        const GraphKind before = gModel.graphKind;
        SelectGraphKind(graphs, kind);
        GrafikAfterSteps(graphs, before);
    }
    // A click at a point in drawing coordinates of window 0.
    void Click(int x, int y) { device.QueueClick(x + WorkAreaOriginX(), y + WorkAreaOriginY()); }
    // Motion moved on and the sweep in the middle, to see what is reset.
    static void RunAWhile() {
        for (int n = 0; n < 40; ++n) StepMotion(gModel.params, gModel.motion);
        gModel.sweep.column = 100;
        gModel.sweep.previousColumn = 99;
    }
};

TEST_F(GraphCommandsTest, SameKindAgainRestartsTheMotionOnly) {
    gModel.params.x0 = 0.5;
    gModel.params.timeFactor = 0.5;
    graphs.layout.forceAxisRow = 300;
    RunAWhile();
    const auto before = Pixels();
    Grafik(GraphKind::DisplacementForceVelocity);
    EXPECT_EQ(ChangedPixels(before, 0, 0, 639, 459), 0) << "no frame redrawn";
    EXPECT_EQ(gModel.params.dt_base, 0.1);
    EXPECT_EQ(gModel.sweep.columnStep, 1);
    EXPECT_DOUBLE_EQ(gModel.params.dt, 0.05);
    EXPECT_EQ(gModel.params.timeFactor, 0.5);
    EXPECT_EQ(gModel.motion.x, 0.5) << "restarted from x0";
    EXPECT_DOUBLE_EQ(gModel.motion.t, 0.05) << "t = dt, not 0";
    EXPECT_EQ(graphs.layout.forceAxisRow, 300);
    EXPECT_EQ(gModel.sweep.column, 100) << "the sweep goes on";
    EXPECT_EQ(gModel.sweep.sweepEndColumn, 632);
}

TEST_F(GraphCommandsTest, AnotherKindRestoresTheNormalView) {
    gModel.graphKind = GraphKind::PhaseDiagram;
    gModel.sweep.sweepEndColumn = graphs.layout.leftPanelRight;
    gModel.params.timeFactor = 0.5;
    graphs.layout.forceAxisRow = 300;
    graphs.layout.rightAxisRow = 250;
    RunAWhile();
    Grafik(GraphKind::PowerForceVelocity);
    EXPECT_EQ(gModel.graphKind, GraphKind::PowerForceVelocity);
    EXPECT_EQ(gModel.params.timeFactor, 1.0);
    EXPECT_EQ(gModel.params.dt, 0.1);
    EXPECT_EQ(graphs.layout.forceAxisRow, 348);
    EXPECT_EQ(graphs.layout.rightAxisRow, 348);
    EXPECT_EQ(gModel.motion.t, 0);
    EXPECT_EQ(gModel.sweep.sweepEndColumn, 632);
    EXPECT_EQ(gModel.sweep.column, sx(4));
    EXPECT_EQ(graphs.layout.upperAxisRow, sy(70)) << "the frame of kind 1 was drawn";
}

TEST_F(GraphCommandsTest, SweepEndFollowsTheKind) {
    const struct {
        GraphKind kind;
        int16_t end;
    } cases[] = {{GraphKind::PowerAndDisplacement, 314},
                 {GraphKind::PhaseDiagram, 314},
                 {GraphKind::PowerForceVelocity, 632},
                 {GraphKind::DisplacementForceVelocity, 632}};
    for (const auto& c : cases) {
        Grafik(c.kind);
        EXPECT_EQ(gModel.sweep.sweepEndColumn, c.end) << static_cast<int>(c.kind);
    }
    const GraphKind before = gModel.graphKind;
    gModel.params.f_err = 0.01;
    StartResonanceCurve(control.resonance, graphs);
    GrafikAfterSteps(graphs, before);
    EXPECT_EQ(gModel.sweep.sweepEndColumn, 314);
}

TEST_F(GraphCommandsTest, TimeWindowFromTheClickedColumn) {
    RunAWhile();
    Click(316, 300);
    ChooseTimeWindow(graphs);
    EXPECT_EQ(gModel.params.timeFactor, 0.5);
    EXPECT_EQ(gModel.params.dt, 0.05);
    EXPECT_EQ(gModel.params.dt_base, 0.1);
    EXPECT_DOUBLE_EQ(gModel.motion.t, 0) << "dt changed: the sweep restarted (t = 0)";
    EXPECT_EQ(gModel.sweep.column, sx(4));
}

TEST_F(GraphCommandsTest, TimeWindowIgnoresAClickAtColumnZero) {
    gModel.params.x0 = 0.25;
    RunAWhile();
    Click(0, 300);    // factor 0: refused, its release waited out
    Click(632, 300);  // factor 1: the dt in force
    ChooseTimeWindow(graphs);
    EXPECT_EQ(gModel.params.timeFactor, 1.0);
    EXPECT_EQ(gModel.params.dt, 0.1);
    EXPECT_EQ(gModel.motion.x, 0.25) << "the motion restarts";
    EXPECT_EQ(gModel.sweep.column, 100) << "same dt: the sweep goes on";
}

// A huge base step stretched further right than the end column would not be
// a number: the box says so and the time window and the step stay.
TEST_F(GraphCommandsTest, TimeWindowKeepsAStepThatWouldNotBeFinite) {
    gModel.graphKind = GraphKind::PhaseDiagram;
    gModel.sweep.sweepEndColumn = graphs.layout.leftPanelRight;
    gModel.params.dt_base = 1e308;
    gModel.params.dt = 1e308;
    RunAWhile();
    Click(600, 300);  // factor 600 / 314
    device.QueueKey(kKeyEnter);  // the box
    ChooseTimeWindow(graphs);
    EXPECT_EQ(gModel.params.dt, 1e308);
    EXPECT_EQ(gModel.params.timeFactor, 1.0);
    EXPECT_EQ(gModel.sweep.column, 100) << "the sweep goes on";
    EXPECT_FALSE(device.WaitingModal());

    // Half of it is a number, but its square, the step's coefficient, is not.
    Click(157, 300);
    device.QueueKey(kKeyEnter);  // the box
    ChooseTimeWindow(graphs);
    EXPECT_EQ(gModel.params.dt, 1e308);
    EXPECT_FALSE(device.WaitingModal());

    gModel.params.dt_base = 1e100;
    gModel.params.dt = 1e100;
    ResetMotion(gModel.params, gModel.motion);
    Click(157, 300);  // factor one half: a usable step
    ChooseTimeWindow(graphs);
    EXPECT_EQ(gModel.params.dt, 1e100 * (157.0 / 314));
    EXPECT_EQ(gModel.sweep.column, sx(4));
}

TEST_F(GraphCommandsTest, TimeWindowWaitsForAButton) {
    device.QueueMove(200, 300);  // moving alone chooses nothing
    EXPECT_THROW(ChooseTimeWindow(graphs), InputExhausted);
    EXPECT_EQ(gModel.params.timeFactor, 1.0);
}

TEST_F(GraphCommandsTest, AxisRowClickedTwiceAtTheSameRow) {
    RunAWhile();
    Click(100, 250);
    ChooseAxisRow(graphs, control);
    EXPECT_EQ(control.lastAxisClickRow, 250);
    EXPECT_EQ(graphs.layout.forceAxisRow, 250);
    EXPECT_EQ(gModel.sweep.column, sx(4));

    gModel.sweep.column = 100;
    graphs.layout.forceAxisRow = 348;  // as if "Normal" had moved it back
    Click(400, 250);
    ChooseAxisRow(graphs, control);
    EXPECT_EQ(graphs.layout.forceAxisRow, 348) << "same row: nothing happens";
    EXPECT_EQ(gModel.sweep.column, 100) << "and the sweep is not restarted";
}

TEST_F(GraphCommandsTest, AxisRowPicksTheHalfInSplitKinds) {
    struct Case {
        GraphKind kind;
        int column, row;
        double force, right;
    };
    const Case cases[] = {
        {GraphKind::PhaseDiagram, 400, 200, 348, 200},          // right half: the unused right axis
        {GraphKind::PowerAndDisplacement, 313, 210, 210, 200},  // left of leftPanelRight
        {GraphKind::PowerAndDisplacement, 314, 220, 210, 220},  // at leftPanelRight: right half
        {GraphKind::PowerForceVelocity, 600, 230, 230, 220},    // full width: always the force axis
        {GraphKind::ResonanceCurve, 100, 50, 50, 220},          // also outside the lower panel
    };
    for (const Case& c : cases) {
        gModel.graphKind = c.kind;
        Click(c.column, c.row);
        ChooseAxisRow(graphs, control);
        EXPECT_EQ(graphs.layout.forceAxisRow, c.force)
            << static_cast<int>(c.kind) << " " << c.column;
        EXPECT_EQ(graphs.layout.rightAxisRow, c.right)
            << static_cast<int>(c.kind) << " " << c.column;
    }
}

TEST_F(GraphCommandsTest, NormalViewAndClearScreen) {
    gModel.params.timeFactor = 3;
    gModel.params.dt = 0.3;
    graphs.layout.forceAxisRow = 10;
    graphs.layout.rightAxisRow = 20;
    RunAWhile();
    RestoreNormalView(graphs);
    EXPECT_EQ(gModel.params.timeFactor, 1.0);
    EXPECT_EQ(gModel.params.dt, gModel.params.dt_base);
    EXPECT_EQ(graphs.layout.forceAxisRow, sy(145));
    EXPECT_EQ(graphs.layout.rightAxisRow, sy(145));
    EXPECT_EQ(gModel.motion.t, 0);
    EXPECT_EQ(gModel.sweep.column, sx(4));

    // A curve drawn into the frame vanishes; the sweep position stays.
    ClearScreen(graphs);
    const auto frame = Pixels();
    gModel.sweep.column = 200;
    SetQuantities(30, 30, 30);
    for (int c = 200; c < 260; ++c) PlotAt(c);
    ASSERT_GT(ChangedPixels(frame, 0, 0, 639, 459), 0);
    ClearScreen(graphs);
    EXPECT_EQ(ChangedPixels(frame, 0, 0, 639, 459), 0);
    EXPECT_EQ(gModel.sweep.column, 259);
}

}  // namespace
