// The sweep loop, its end and the live frequency control by the mouse.
#include <unistd.h>

#include <cmath>
#include <limits>

#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"

namespace {

class SweepTest : public SimulationTest {
protected:
    // Holds buttons down somewhere inside the plot, away from the menu bar.
    void HoldButtons(int buttons) {
        device.QueueMove(400, 300);
        device.QueueButtons(buttons);
    }
    // A sweep of exactly `steps` plot steps with column step 1.
    void ShortSweep(int steps) {
        records.model.sweep.sweepEndColumn = static_cast<int16_t>(sx(records.display, 4) + steps);
    }
};

TEST_F(SweepTest, FullWidthSweepRunsFromColumn8To632) {
    ASSERT_EQ(records.model.sweep.columnStep, 1);
    const double t0 = records.model.motion.t;
    // Nothing is queued: the continue prompt at the end finds no input.
    EXPECT_THROW(RunSweep(control, records), InputExhausted);
    EXPECT_EQ(device.MenuPolls(), 624) << "one poll per drawn plot step";
    EXPECT_EQ(records.model.sweep.column, 632);
    EXPECT_EQ(records.model.sweep.previousColumn, 632);
    EXPECT_NEAR(records.model.motion.t - t0, 62.4, 1e-9) << "624 model steps of 0.1 s";
    EXPECT_EQ(records.model.readouts.exciter, "f err = 0.12 Hz");
}

TEST_F(SweepTest, ResonanceSweepMakesFourModelStepsPerPlotStep) {
    // Undamped, started far out: the displacement shows how many model
    // steps have been made.
    records.model.params.k = 0;
    records.model.params.x0 = 60;
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    StartResonanceCurve(control.resonance, records);
    GrafikAfterSteps(records, GraphKind::DisplacementForceVelocity);
    ASSERT_EQ(records.model.sweep.sweepEndColumn, 314);
    ASSERT_EQ(records.model.sweep.columnStep, 0.5);
    ASSERT_EQ(records.model.params.dt, 0.05);
    ASSERT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 170));

    // Where the motion stands after 2448 model steps.
    const OscillatorState start = records.model.motion;
    for (int n = 0; n < 2448; ++n) StepMotion(records.model.params, records.model.motion);
    const int16_t expectedRow =
        ToScreenCoord(records.graphs.layout.upperAxisRow +
                      sy(records.display, ToScreenCoord(records.model.motion.x)));
    records.model.motion = start;

    EXPECT_THROW(RunSweep(control, records), InputExhausted);
    EXPECT_EQ(device.MenuPolls(), 612);
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, expectedRow);
    // At the end one resonance point was measured, before the prompt: it
    // moved the column on by 2250 steps and raised the frequency.
    EXPECT_EQ(records.model.sweep.column, 314 + 2250 * 0.5);
    EXPECT_NEAR(records.model.params.f_err, 0.012, 1e-12);
    EXPECT_NEAR(control.resonance.previousResonanceColumn, 324 + 10, 1e-9);
}

TEST_F(SweepTest, HeldButtonsStepTheFrequencyPerPlotStep) {
    struct Case {
        const char* what;
        int buttons;
        double start, expected;
        const char* readout;
    };
    const Case cases[] = {
        {"left raises", kButtonLeft, 0.12, 0.13, "f err = 0.13 Hz"},
        // The first change already rounds the frequency itself.
        {"rounded on the way", kButtonLeft, 0.1234, 0.133, "f err = 0.133 Hz"},
        {"right lowers below zero", kButtonRight, 0.004, -0.006, "f err = -0.00 Hz"},
        {"the middle button does not count", kButtonLeft | kButtonMiddle, 0.5, 0.51, "f err = 0.51 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseScreen(kVgaColour);
        records.model.params.f_err = c.start;
        ResetMotion(records.model.params, records.model.motion);
        ShortSweep(10);
        const double ticks = device.VirtualTicks();
        HoldButtons(c.buttons);
        RunSweep(control, records);  // the held button also ends the continue prompt
        EXPECT_NEAR(records.model.params.f_err, c.expected, 1e-12);
        EXPECT_EQ(records.model.params.f_err, ToThousandths(records.model.params.f_err))
            << "kept in thousandths";
        EXPECT_EQ(records.model.motion.omega, 6.28 * records.model.params.f_err);
        EXPECT_EQ(records.model.readouts.exciter, c.readout);
        EXPECT_GE(device.VirtualTicks() - ticks, 20) << "2 ticks per step";
        device.QueueButtons(0);
        ReadMouse();
    }
}

TEST_F(SweepTest, FrequencyChangeDoesNotRestartTheMotion) {
    ShortSweep(3);
    for (int n = 0; n < 50; ++n) StepMotion(records.model.params, records.model.motion);
    // The same three steps with the frequency raised by hand after each.
    const OscillatorState start = records.model.motion;
    for (int n = 0; n < 3; ++n) {
        StepMotion(records.model.params, records.model.motion);
        records.model.motion.omega =
            6.28 * ToThousandths(records.model.params.f_err + 0.001 * (n + 1));
    }
    const double x = records.model.motion.x;
    records.model.motion = start;
    HoldButtons(kButtonLeft);
    RunSweep(control, records);
    EXPECT_NEAR(records.model.motion.x, x, 1e-12);
}

TEST_F(SweepTest, BothButtonsMeasureAResonancePointAndEndTheSweep) {
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    const double ticks = device.VirtualTicks();
    HoldButtons(kButtonLeft | kButtonRight);
    RunSweep(control, records);
    EXPECT_NEAR(records.model.params.f_err, 0.122, 1e-12);
    EXPECT_EQ(records.model.readouts.exciter, "f err = 0.122 Hz")
        << "the readout follows the raised frequency";
    // 9 + 2250 columns: the sweep ended after its first plot step.
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4) + 1 + 2250);
    EXPECT_DOUBLE_EQ(records.model.motion.t, records.model.params.dt) << "restarted from rest";
    EXPECT_EQ(records.model.motion.x, 0);
    EXPECT_GE(device.VirtualTicks() - ticks, 10);
    EXPECT_EQ(control.resonance.resonanceAmplitude, 0);
}

// A column step that cannot move the column on would keep the sweep from
// ever reaching its end; since nothing is drawn, nothing would ever poll the
// menu or read an input, and not even closing the window could stop it.
// Such a sweep goes straight to its end instead.
TEST_F(SweepTest, AColumnStepThatCannotMoveTheColumnEndsTheSweepAtOnce) {
    struct Case {
        const char* what;
        double step;
    };
    const Case cases[] = {
        {"zero", 0},
        {"negative", -1},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
        // Positive, but lost against column 8: 8 + 1e-16 is 8 again.
        {"below the column's precision", 1e-16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseScreen(kVgaColour);
        records.model.sweep.columnStep = c.step;
        const OscillatorState before = records.model.motion;
        const long polls = device.MenuPolls();
        device.QueueKey(" ");  // ends the continue prompt
        alarm(20);  // a sweep that never ends fails the test instead of hanging it
        RunSweep(control, records);
        alarm(0);
        EXPECT_EQ(device.MenuPolls() - polls, 1) << "only the continue prompt's poll";
        EXPECT_EQ(records.model.motion.t, before.t) << "no model step";
        EXPECT_EQ(records.model.motion.x, before.x);
    }
}

TEST_F(SweepTest, QuitEndsTheSweepAfterTheCurrentPlotStep) {
    control.quitChosen = true;
    EXPECT_THROW(RunSweep(control, records), InputExhausted);  // the prompt still comes
    EXPECT_EQ(device.MenuPolls(), 1);
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4) + 1);
}

TEST_F(SweepTest, NextSweepContinuesTheMotion) {
    ShortSweep(5);
    HoldButtons(kButtonMiddle);  // ends the prompt, changes no frequency
    RunSweep(control, records);
    const double t = records.model.motion.t;
    const double x = records.model.motion.x;
    EXPECT_NEAR(t, records.model.params.dt * 6, 1e-12);
    RunSweep(control, records);
    EXPECT_NEAR(records.model.motion.t, t + 5 * records.model.params.dt, 1e-12) << "not restarted";
    EXPECT_NE(records.model.motion.x, x);
    // Each sweep starts afresh at the left edge.
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4) + 5);
}

TEST_F(SweepTest, ResetSweepPutsTheSweepBackButKeepsTheMotion) {
    for (int n = 0; n < 30; ++n) StepMotion(records.model.params, records.model.motion);
    const OscillatorState before = records.model.motion;
    records.model.sweep.column = 400;
    records.model.sweep.previousColumn = 399;
    records.graphs.plot.previousDisplacementRow = 123;
    records.graphs.plot.previousForceRow = 77;
    ResetSweep(records);
    EXPECT_EQ(records.model.motion.t, 0);
    EXPECT_EQ(records.model.motion.x, before.x);
    EXPECT_EQ(records.model.motion.dx, before.dx);
    EXPECT_EQ(records.model.motion.vdt, before.vdt);
    EXPECT_EQ(records.model.sweep.column, sx(records.display, 4));
    EXPECT_EQ(records.model.sweep.previousColumn, sx(records.display, 3));
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, 0);
    EXPECT_EQ(records.graphs.plot.previousForceRow, 77);
}

}  // namespace
