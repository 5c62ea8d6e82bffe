// Cost of drawing the empty frame of each graph kind on the 640x480 screen.
#include <benchmark/benchmark.h>

#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "tests/support/TestScreen.h"

static void BM_DrawGraphFrame(benchmark::State& state) {
    HeadlessDevice device;
    LessonRecords records;
    StartPlatform(device);
    UseTestScreen(records, kVgaColour);
    records.model.eigenfrequency = 1 / 6.28;
    records.model.graphKind = static_cast<GraphKind>(state.range(0));
    for (auto _ : state) DrawGraphFrame(records);
    StopPlatform();
}
BENCHMARK(BM_DrawGraphFrame)->DenseRange(1, 5)->ArgName("kind");
