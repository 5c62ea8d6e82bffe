// The GRAFIK items with their common tail, the time window, the zero-line
// row, the normal view and the clear screen.
#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"

namespace {

class GraphCommandsTest : public SimulationTest {
protected:
    // What the menu does for GRAFIK items 1 to 4.
    void Grafik(GraphKind kind) {
        const GraphKind before = records.model.graphKind;
        SelectGraphKind(records, kind);
        GrafikAfterSteps(records, before);
    }
    // A click at a point in drawing coordinates of window 0.
    void Click(int x, int y) { device.QueueClick(x + WorkAreaOriginX(), y + WorkAreaOriginY()); }
    // Motion moved on and the sweep in the middle, to see what is reset.
    void RunAWhile() {
        for (int n = 0; n < 40; ++n) StepMotion(records.model.params, records.model.motion);
        records.model.sweep.column = 100;
        records.model.sweep.previousColumn = 99;
    }
};

TEST_F(GraphCommandsTest, SameKindAgainRestartsTheMotionOnly) {
    records.model.params.x0 = 0.5;
    records.model.params.timeFactor = 0.5;
    records.graphs.layout.forceAxisRow = 300;
    RunAWhile();
    const auto before = Pixels();
    Grafik(GraphKind::DisplacementForceVelocity);
    EXPECT_EQ(ChangedPixels(before, 0, 0, 639, 459), 0) << "no frame redrawn";
    EXPECT_EQ(records.model.params.dt_base, 0.1);
    EXPECT_EQ(records.model.sweep.columnStep, 1);
    EXPECT_DOUBLE_EQ(records.model.params.dt, 0.05);
    EXPECT_EQ(records.model.params.timeFactor, 0.5);
    EXPECT_EQ(records.model.motion.x, 0.5) << "restarted from x0";
    EXPECT_DOUBLE_EQ(records.model.motion.t, 0.05) << "t = dt, not 0";
    EXPECT_EQ(records.graphs.layout.forceAxisRow, 300);
    EXPECT_EQ(records.model.sweep.column, 100) << "the sweep goes on";
    EXPECT_EQ(records.model.sweep.sweepEndColumn, 632);
}

TEST_F(GraphCommandsTest, AnotherKindRestoresTheNormalView) {
    records.model.graphKind = GraphKind::PhaseDiagram;
    records.model.sweep.sweepEndColumn = records.graphs.layout.leftPanelRight;
    records.model.params.timeFactor = 0.5;
    records.graphs.layout.forceAxisRow = 300;
    records.graphs.layout.rightAxisRow = 250;
    RunAWhile();
    Grafik(GraphKind::PowerForceVelocity);
    EXPECT_EQ(records.model.graphKind, GraphKind::PowerForceVelocity);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
    EXPECT_EQ(records.model.params.dt, 0.1);
    EXPECT_EQ(records.graphs.layout.forceAxisRow, 348);
    EXPECT_EQ(records.graphs.layout.rightAxisRow, 348);
    EXPECT_EQ(records.model.motion.t, 0);
    EXPECT_EQ(records.model.sweep.sweepEndColumn, 632);
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));
    EXPECT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 70))
        << "the frame of kind 1 was drawn";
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
        EXPECT_EQ(records.model.sweep.sweepEndColumn, c.end) << static_cast<int>(c.kind);
    }
    const GraphKind before = records.model.graphKind;
    records.model.params.f_err = 0.01;
    StartResonanceCurve(control.resonance, records);
    GrafikAfterSteps(records, before);
    EXPECT_EQ(records.model.sweep.sweepEndColumn, 314);
}

TEST_F(GraphCommandsTest, TimeWindowFromTheClickedColumn) {
    RunAWhile();
    Click(316, 300);
    ChooseTimeWindow(records);
    EXPECT_EQ(records.model.params.timeFactor, 0.5);
    EXPECT_EQ(records.model.params.dt, 0.05);
    EXPECT_EQ(records.model.params.dt_base, 0.1);
    EXPECT_DOUBLE_EQ(records.model.motion.t, 0) << "dt changed: the sweep restarted (t = 0)";
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));
}

TEST_F(GraphCommandsTest, TimeWindowIgnoresAClickAtColumnZero) {
    records.model.params.x0 = 0.25;
    RunAWhile();
    Click(0, 300);    // factor 0: refused, its release waited out
    Click(632, 300);  // factor 1: the dt in force
    ChooseTimeWindow(records);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
    EXPECT_EQ(records.model.params.dt, 0.1);
    EXPECT_EQ(records.model.motion.x, 0.25) << "the motion restarts";
    EXPECT_EQ(records.model.sweep.column, 100) << "same dt: the sweep goes on";
}

// A huge base step stretched further right than the end column would not be
// a number: the box says so and the time window and the step stay.
TEST_F(GraphCommandsTest, TimeWindowKeepsAStepThatWouldNotBeFinite) {
    records.model.graphKind = GraphKind::PhaseDiagram;
    records.model.sweep.sweepEndColumn = records.graphs.layout.leftPanelRight;
    records.model.params.dt_base = 1e308;
    records.model.params.dt = 1e308;
    RunAWhile();
    Click(600, 300);  // factor 600 / 314
    device.QueueKey(kKeyEnter);  // the box
    ChooseTimeWindow(records);
    EXPECT_EQ(records.model.params.dt, 1e308);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
    EXPECT_EQ(records.model.sweep.column, 100) << "the sweep goes on";
    EXPECT_FALSE(device.WaitingModal());

    // Half of it is a number, but its square, the step's coefficient, is not.
    Click(157, 300);
    device.QueueKey(kKeyEnter);  // the box
    ChooseTimeWindow(records);
    EXPECT_EQ(records.model.params.dt, 1e308);
    EXPECT_FALSE(device.WaitingModal());

    records.model.params.dt_base = 1e100;
    records.model.params.dt = 1e100;
    ResetMotion(records.model.params, records.model.motion);
    Click(157, 300);  // factor one half: a usable step
    ChooseTimeWindow(records);
    EXPECT_EQ(records.model.params.dt, 1e100 * (157.0 / 314));
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));
}

TEST_F(GraphCommandsTest, TimeWindowWaitsForAButton) {
    device.QueueMove(200, 300);  // moving alone chooses nothing
    EXPECT_THROW(ChooseTimeWindow(records), InputExhausted);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
}

TEST_F(GraphCommandsTest, AxisRowClickedTwiceAtTheSameRow) {
    RunAWhile();
    Click(100, 250);
    ChooseAxisRow(records, control);
    EXPECT_EQ(control.lastAxisClickRow, 250);
    EXPECT_EQ(records.graphs.layout.forceAxisRow, 250);
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));

    records.model.sweep.column = 100;
    records.graphs.layout.forceAxisRow = 348;  // as if "Normal" had moved it back
    Click(400, 250);
    ChooseAxisRow(records, control);
    EXPECT_EQ(records.graphs.layout.forceAxisRow, 348) << "same row: nothing happens";
    EXPECT_EQ(records.model.sweep.column, 100) << "and the sweep is not restarted";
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
        records.model.graphKind = c.kind;
        Click(c.column, c.row);
        ChooseAxisRow(records, control);
        EXPECT_EQ(records.graphs.layout.forceAxisRow, c.force)
            << static_cast<int>(c.kind) << " " << c.column;
        EXPECT_EQ(records.graphs.layout.rightAxisRow, c.right)
            << static_cast<int>(c.kind) << " " << c.column;
    }
}

TEST_F(GraphCommandsTest, NormalViewAndClearScreen) {
    records.model.params.timeFactor = 3;
    records.model.params.dt = 0.3;
    records.graphs.layout.forceAxisRow = 10;
    records.graphs.layout.rightAxisRow = 20;
    RunAWhile();
    RestoreNormalView(records);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
    EXPECT_EQ(records.model.params.dt, records.model.params.dt_base);
    EXPECT_EQ(records.graphs.layout.forceAxisRow, sy(records.display, 145));
    EXPECT_EQ(records.graphs.layout.rightAxisRow, sy(records.display, 145));
    EXPECT_EQ(records.model.motion.t, 0);
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));

    // A curve drawn into the frame vanishes; the sweep position stays.
    ClearScreen(records);
    const auto frame = Pixels();
    records.model.sweep.column = 200;
    SetQuantities(30, 30, 30);
    for (int c = 200; c < 260; ++c) PlotAt(c);
    ASSERT_GT(ChangedPixels(frame, 0, 0, 639, 459), 0);
    ClearScreen(records);
    EXPECT_EQ(ChangedPixels(frame, 0, 0, 639, 459), 0);
    EXPECT_EQ(records.model.sweep.column, 259);
}

}  // namespace
