// The raster core's inner loops: horizontal spans (panels, clears) and lines
// of every slope (curves, grids).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "platform/Platform.h"
#include "platform/core/PlatformInternal.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

struct RasterSession {
    HeadlessDevice device;
    RasterSession() {
        StartPlatform(device);
        SetVideoMode(kModeVga);
        SetColours(1, 0);
        SetFillPattern(8);
    }
    ~RasterSession() { StopPlatform(); }
};

void BM_SpanFillBox(benchmark::State& state) {
    RasterSession session;
    SetFillPattern(int(state.range(0)));
    int y = 0;
    for (auto _ : state) {
        FillBox(0, y, 639, y);
        y = (y + 1) % 480;
    }
    benchmark::DoNotOptimize(PlatformScreen().pixels.data());
    state.SetBytesProcessed(int64_t(state.iterations()) * 640);
}
BENCHMARK(BM_SpanFillBox)->Arg(8)->Arg(0)->Arg(4);

// The C library's memset, called through a pointer the compiler cannot see
// through: called directly with a constant size, GCC writes the bytes itself
// (rep stosb), which is several times slower than the library.
void* (*volatile gLibraryMemset)(void*, int, size_t) = std::memset;

// What a span costs at best: the library's memset of the same 640 bytes.
void BM_SpanMemset(benchmark::State& state) {
    std::vector<uint8_t> pixels(640 * 480);
    size_t y = 0;
    for (auto _ : state) {
        gLibraryMemset(pixels.data() + y * 640, 1, 640);
        benchmark::ClobberMemory();
        y = (y + 1) % 480;
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * 640);
}
BENCHMARK(BM_SpanMemset);

struct Slope {
    int x1, y1, x2, y2;
};
// 0 horizontal, 1 vertical, 2 45 degrees, 3 shallow, 4 steep, 5 far off
// screen (only a short piece visible).
constexpr Slope kSlopes[] = {
    {0, 240, 639, 240}, {320, 0, 320, 479}, {0, 0, 479, 479},
    {0, 100, 639, 300}, {200, 0, 350, 479}, {-32768, -32000, 32767, 31000},
};

void BM_Line(benchmark::State& state) {
    RasterSession session;
    SetLineWidth(int(state.range(1)));
    const Slope& s = kSlopes[state.range(0)];
    for (auto _ : state) DrawLine(s.x1, s.y1, s.x2, s.y2);
    benchmark::DoNotOptimize(PlatformScreen().pixels.data());
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_Line)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {1, 3}});

}  // namespace
