// Cost of the model step, of one resonance point and of a full-width sweep.
//
// StepMotion is compared with a bare loop doing the same sine and
// multiplications on locals (goal: at most 1.2 times its time). The
// resonance point and the sweep run on the headless device at 640x480.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/Display.h"
#include "graphs/LessonModel.h"
#include "graphs/PlotLayout.h"
#include "graphs/PlotStep.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"
#include "tests/support/TestScreen.h"

namespace {

void StartMotion() {
    ResetOscillatorRecords(gModel);
    ResetMotion(gModel.params, gModel.motion);
}

void BM_StepMotion(benchmark::State& state) {
    StartMotion();
    for (auto _ : state) {
        StepMotion(gModel.params, gModel.motion);
        benchmark::DoNotOptimize(gModel.motion.x);
    }
}
BENCHMARK(BM_StepMotion);

// The same arithmetic as one step with the suspension coupling, on locals.
void BM_BareStepLoop(benchmark::State& state) {
    StartMotion();
    double x = gModel.motion.x, dx = gModel.motion.dx, vdt = gModel.motion.vdt, t = gModel.motion.t;
    const double omega = gModel.motion.omega, posCoeff = gModel.motion.posCoeff,
                 dampCoeff = gModel.motion.dampCoeff;
    const double suspensionCoeff = gModel.motion.suspensionCoeff, D = gModel.params.D,
                 dt = gModel.params.dt;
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
        UseTestScreen(graphs, kVgaColour);
        StartMotion();
        gModel.params.dt_base = 0.1;
        gModel.params.dt = 0.1;
        gModel.sweep = SweepState{};
        gModel.sweep.columnStep = 1;
        graphs.plot = PlotMemory{};
        ResetMotion(gModel.params, gModel.motion);
    }
    ~HeadlessScreen() { StopPlatform(); }
    HeadlessDevice device;
    SweepControl control;
    GraphsRecords graphs;
};

void BM_MeasureResonancePoint(benchmark::State& state) {
    HeadlessScreen screen;
    gModel.graphKind = GraphKind::ResonanceCurve;
    screen.graphs.layout.upperAxisRow = sy(170);
    gModel.params.dt_base = 0.05;
    gModel.params.dt = 0.05;
    gModel.sweep.columnStep = 0.5;
    for (auto _ : state) {
        // Always the same point: 0.16 Hz, near the resonance, joined to its
        // neighbour at 0.158 Hz as in a running curve.
        gModel.params.f_err = 0.16;
        screen.control.resonance.previousResonanceColumn =
            screen.graphs.layout.rightPanelLeft + 0.158 * screen.graphs.layout.hzScale;
        screen.control.resonance.previousResonanceRow = static_cast<int16_t>(sy(170) - sy(98));
        ResetMotion(gModel.params, gModel.motion);
        MeasureResonancePoint(screen.control.resonance, screen.graphs);
        benchmark::DoNotOptimize(screen.control.resonance.previousResonanceRow);
    }
}
BENCHMARK(BM_MeasureResonancePoint)->Unit(benchmark::kMicrosecond);

// The plot steps of one full-width sweep in graph kind 1 (columns 8 to 632):
// the model step, the column arithmetic and PlotStep, as the sweep loop does
// them, without the mouse, the menu polls and the end-of-sweep prompt.
void BM_FullWidthSweepPlotSteps(benchmark::State& state) {
    HeadlessScreen screen;
    gModel.graphKind = GraphKind::PowerForceVelocity;
    screen.graphs.layout.upperAxisRow = sy(70);
    const int16_t end = screen.graphs.layout.rightEdge;
    long steps = 0;
    for (auto _ : state) {
        gModel.sweep.column = sx(4);
        gModel.sweep.previousColumn = sx(3);
        while (end > gModel.sweep.column) {
            StepMotion(gModel.params, gModel.motion);
            gModel.sweep.column = gModel.sweep.column + gModel.sweep.columnStep;
            if (gModel.sweep.previousColumn < gModel.sweep.column) {
                PlotStep(screen.graphs);
                ++steps;
            }
            gModel.sweep.previousColumn = gModel.sweep.column;
            gModel.sweep.previousRightColumn = gModel.sweep.rightColumn;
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
    gModel.graphKind = GraphKind::PowerForceVelocity;
    screen.graphs.layout.upperAxisRow = sy(70);
    const int16_t end = screen.graphs.layout.rightEdge;
    for (auto _ : state) {
        // An event now and then, or the headless device takes the reads
        // without input as a test that forgot to queue any.
        screen.device.QueueMove(400, 300);
        gModel.sweep.column = sx(4);
        gModel.sweep.previousColumn = sx(3);
        while (end > gModel.sweep.column) {
            StepMotion(gModel.params, gModel.motion);
            gModel.sweep.column = gModel.sweep.column + gModel.sweep.columnStep;
            if (gModel.sweep.previousColumn < gModel.sweep.column) {
                RecordSweepRow(gModel.measured, gModel.sweep.column, gModel.params, gModel.motion,
                               gModel.graphKind);
                PlotStep(screen.graphs);
                HandleSweepMouse(screen.control, screen.graphs);
            }
            gModel.sweep.previousColumn = gModel.sweep.column;
            gModel.sweep.previousRightColumn = gModel.sweep.rightColumn;
        }
    }
}
BENCHMARK(BM_FullWidthSweepWithMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
