// Cost of drawing the empty frame of each graph kind on the 640x480 screen.
#include <benchmark/benchmark.h>

#include "graphs/GraphFrame.h"
#include "graphs/GraphsRecords.h"
#include "graphs/LessonModel.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "tests/support/TestScreen.h"

static void BM_DrawGraphFrame(benchmark::State& state) {
    HeadlessDevice device;
    GraphsRecords graphs;
    StartPlatform(device);
    UseTestScreen(graphs, kVgaColour);
    gModel.eigenfrequency = 1 / 6.28;
    gModel.graphKind = static_cast<GraphKind>(state.range(0));
    for (auto _ : state) DrawGraphFrame(graphs);
    StopPlatform();
}
BENCHMARK(BM_DrawGraphFrame)->DenseRange(1, 5)->ArgName("kind");
