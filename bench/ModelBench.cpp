// Cost of the model step, of one resonance point and of a full-width sweep.
//
// StepMotion is compared with a bare loop doing the same sine and
// multiplications on locals (goal: at most 1.2 times its time). The
// resonance point and the sweep run on the headless device at 640x480.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/Display.h"
#include "graphs/PlotLayout.h"
#include "graphs/PlotStep.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"
#include "tests/support/TestScreen.h"

namespace {

void StartMotion() {
    ResetOscillatorRecords();
    ResetMotion();
}

void BM_StepMotion(benchmark::State& state) {
    StartMotion();
    for (auto _ : state) {
        StepMotion();
        benchmark::DoNotOptimize(gMotion.x);
    }
}
BENCHMARK(BM_StepMotion);

// The same arithmetic as one step with the suspension coupling, on locals.
void BM_BareStepLoop(benchmark::State& state) {
    StartMotion();
    double x = gMotion.x, dx = gMotion.dx, vdt = gMotion.vdt, t = gMotion.t;
    const double omega = gMotion.omega, posCoeff = gMotion.posCoeff, dampCoeff = gMotion.dampCoeff;
    const double suspensionCoeff = gMotion.suspensionCoeff, D = gParams.D, dt = gParams.dt;
    for (auto _ : state) {
        x = x + dx;
        const double drive = std::sin(omega * t) * (suspensionCoeff * D);
        const double ddx = posCoeff * x - drive - dampCoeff * vdt;
        const double increment = dx + ddx;
        t = t + dt;
        vdt = (dx + increment) * 0.5;
        dx = increment;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_BareStepLoop);

// The platform on a headless device with the display records of 640x480.
class HeadlessScreen {
public:
    HeadlessScreen() {
        StartPlatform(device);
        UseTestScreen(kVgaColour);
        StartMotion();
        gParams.dt_base = 0.1;
        gParams.dt = 0.1;
        gSweep = SweepState{};
        gSweep.columnStep = 1;
        gPlot = PlotMemory{};
        gResonance = ResonanceMemory{};
        ResetMotion();
    }
    ~HeadlessScreen() { StopPlatform(); }
    HeadlessDevice device;
};

void BM_MeasureResonancePoint(benchmark::State& state) {
    HeadlessScreen screen;
    gGraphKind = ResonanceCurve;
    gLayout.upperAxisRow = sy(170);
    gParams.dt_base = 0.05;
    gParams.dt = 0.05;
    gSweep.columnStep = 0.5;
    for (auto _ : state) {
        // Always the same point: 0.16 Hz, near the resonance, joined to its
        // neighbour at 0.158 Hz as in a running curve.
        gParams.f_err = 0.16;
        gResonance.previousResonanceColumn = gLayout.rightPanelLeft + 0.158 * gLayout.hzScale;
        gResonance.previousResonanceRow = static_cast<int16_t>(sy(170) - sy(98));
        ResetMotion();
        MeasureResonancePoint();
        benchmark::DoNotOptimize(gResonance.previousResonanceRow);
    }
}
BENCHMARK(BM_MeasureResonancePoint)->Unit(benchmark::kMicrosecond);

// The plot steps of one full-width sweep in graph kind 1 (columns 8 to 632):
// the model step, the column arithmetic and PlotStep, as the sweep loop does
// them, without the mouse, the menu polls and the end-of-sweep prompt.
void BM_FullWidthSweepPlotSteps(benchmark::State& state) {
    HeadlessScreen screen;
    gGraphKind = PowerForceVelocity;
    gLayout.upperAxisRow = sy(70);
    const int16_t end = gLayout.rightEdge;
    long steps = 0;
    for (auto _ : state) {
        gSweep.column = sx(4);
        gSweep.previousColumn = sx(3);
        while (end > gSweep.column) {
            StepMotion();
            gSweep.column = gSweep.column + gSweep.columnStep;
            if (gSweep.previousColumn < gSweep.column) {
                PlotStep();
                ++steps;
            }
            gSweep.previousColumn = gSweep.column;
            gSweep.previousRightColumn = gSweep.rightColumn;
        }
    }
    state.counters["plotSteps/sweep"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullWidthSweepPlotSteps)->Unit(benchmark::kMicrosecond);

// The same sweep with HandleSweepMouse after every plot step: three mouse
// reads and one menu poll each, no button held.
void BM_FullWidthSweepWithMouse(benchmark::State& state) {
    HeadlessScreen screen;
    MenuBarBuild({" DESK ", "  Quit", "", ""});
    SelectWindow(0);
    gGraphKind = PowerForceVelocity;
    gLayout.upperAxisRow = sy(70);
    const int16_t end = gLayout.rightEdge;
    for (auto _ : state) {
        // An event now and then, or the headless device takes the reads
        // without input as a test that forgot to queue any.
        screen.device.QueueMove(400, 300);
        gSweep.column = sx(4);
        gSweep.previousColumn = sx(3);
        while (end > gSweep.column) {
            StepMotion();
            gSweep.column = gSweep.column + gSweep.columnStep;
            if (gSweep.previousColumn < gSweep.column) {
                PlotStep();
                HandleSweepMouse();
            }
            gSweep.previousColumn = gSweep.column;
            gSweep.previousRightColumn = gSweep.rightColumn;
        }
    }
}
BENCHMARK(BM_FullWidthSweepWithMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
