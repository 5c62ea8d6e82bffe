// Cost of the model step, of one resonance point and of a full-width sweep.
//
// StepMotion is compared with a bare loop doing the same sine and
// multiplications on locals (goal: at most 1.2 times its time). The
// resonance point and the sweep run on the headless device at 640x480.
#include <benchmark/benchmark.h>

#include <cmath>

#include "display/Display.h"
#include "graphs/LessonRecords.h"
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

void StartMotion(ModelRecords& model) {
    ResetOscillatorRecords(model);
    ResetMotion(model.params, model.motion);
}

void BM_StepMotion(benchmark::State& state) {
    ModelRecords model;
    StartMotion(model);
    for (auto _ : state) {
        StepMotion(model.params, model.motion);
        benchmark::DoNotOptimize(model.motion.x);
    }
}
BENCHMARK(BM_StepMotion);

// The same arithmetic as one step with the suspension coupling, on locals.
void BM_BareStepLoop(benchmark::State& state) {
    ModelRecords model;
    StartMotion(model);
    double x = model.motion.x, dx = model.motion.dx, vdt = model.motion.vdt, t = model.motion.t;
    const double omega = model.motion.omega, posCoeff = model.motion.posCoeff,
                 dampCoeff = model.motion.dampCoeff;
    const double suspensionCoeff = model.motion.suspensionCoeff, D = model.params.D,
                 dt = model.params.dt;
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
        UseTestScreen(records, kVgaColour);
        StartMotion(records.model);
        records.model.params.dt_base = 0.1;
        records.model.params.dt = 0.1;
        records.model.sweep = SweepState{};
        records.model.sweep.columnStep = 1;
        records.graphs.plot = PlotMemory{};
        ResetMotion(records.model.params, records.model.motion);
    }
    ~HeadlessScreen() { StopPlatform(); }
    HeadlessDevice device;
    SweepControl control;
    LessonRecords records;
};

void BM_MeasureResonancePoint(benchmark::State& state) {
    HeadlessScreen screen;
    LessonRecords& records = screen.records;
    records.model.graphKind = GraphKind::ResonanceCurve;
    records.graphs.layout.upperAxisRow = sy(records.display, 170);
    records.model.params.dt_base = 0.05;
    records.model.params.dt = 0.05;
    records.model.sweep.columnStep = 0.5;
    for (auto _ : state) {
        // Always the same point: 0.16 Hz, near the resonance, joined to its
        // neighbour at 0.158 Hz as in a running curve.
        records.model.params.f_err = 0.16;
        screen.control.resonance.previousResonanceColumn =
            records.graphs.layout.rightPanelLeft + 0.158 * records.graphs.layout.hzScale;
        screen.control.resonance.previousResonanceRow =
            static_cast<int16_t>(sy(records.display, 170) - sy(records.display, 98));
        ResetMotion(records.model.params, records.model.motion);
        MeasureResonancePoint(screen.control.resonance, records);
        benchmark::DoNotOptimize(screen.control.resonance.previousResonanceRow);
    }
}
BENCHMARK(BM_MeasureResonancePoint)->Unit(benchmark::kMicrosecond);

// One sweep from column 4 to the right edge as the sweep loop runs it: a
// model step per column step, and `onPlotStep` wherever the column has moved
// on (the callable is inlined, so both benchmarks time only what they call).
template <typename OnPlotStep>
void SweepToRightEdge(LessonRecords& records, OnPlotStep onPlotStep) {
    SweepState& sweep = records.model.sweep;
    const int16_t end = records.graphs.layout.rightEdge;
    sweep.column = sx(records.display, 4);
    sweep.previousColumn = sx(records.display, 3);
    while (end > sweep.column) {
        StepMotion(records.model.params, records.model.motion);
        sweep.column = sweep.column + sweep.columnStep;
        if (sweep.previousColumn < sweep.column) onPlotStep();
        sweep.previousColumn = sweep.column;
        sweep.previousRightColumn = sweep.rightColumn;
    }
}

// The plot steps of one full-width sweep in graph kind 1 (columns 8 to 632):
// the model step, the column arithmetic and PlotStep, as the sweep loop does
// them, without the mouse, the menu polls and the end-of-sweep prompt.
void BM_FullWidthSweepPlotSteps(benchmark::State& state) {
    HeadlessScreen screen;
    LessonRecords& records = screen.records;
    records.model.graphKind = GraphKind::PowerForceVelocity;
    records.graphs.layout.upperAxisRow = sy(records.display, 70);
    long steps = 0;
    for (auto _ : state) {
        SweepToRightEdge(records, [&] {
            PlotStep(records);
            ++steps;
        });
    }
    state.counters["plotSteps/sweep"] = static_cast<double>(steps) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FullWidthSweepPlotSteps)->Unit(benchmark::kMicrosecond);

// The same sweep with HandleSweepMouse after every plot step: three mouse
// reads and one menu poll each, no button held.
void BM_FullWidthSweepWithMouse(benchmark::State& state) {
    HeadlessScreen screen;
    LessonRecords& records = screen.records;
    MenuBarBuild({" DESK ", "  Quit", "", ""});
    SelectWindow(0);
    records.model.graphKind = GraphKind::PowerForceVelocity;
    records.graphs.layout.upperAxisRow = sy(records.display, 70);
    for (auto _ : state) {
        // An event now and then, or the headless device takes the reads
        // without input as a test that forgot to queue any.
        screen.device.QueueMove(400, 300);
        SweepToRightEdge(records, [&] {
            RecordSweepRow(records.model.measured, records.model.sweep.column,
                           records.model.params, records.model.motion, records.model.graphKind);
            PlotStep(records);
            HandleSweepMouse(screen.control, records);
        });
    }
}
BENCHMARK(BM_FullWidthSweepWithMouse)->Unit(benchmark::kMicrosecond);

}  // namespace
