// Cost of the sharp scaler: a whole picture (a resize, an expose, a new
// mode) and a sweep frame's changed parts (a few plot-step columns in two
// panels), for the screen sizes on the outputs classrooms have; the plain
// colour conversion at 640x480 (one output pixel per screen pixel) beside.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/picture/PictureScaler.h"

namespace {

struct Case {
    int screenWidth, screenHeight, outputWidth, outputHeight;
};

std::vector<uint8_t> Pattern(int width, int height) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = uint8_t((i * 2654435761u) >> 28);
    return pixels;
}

std::array<uint32_t, 256> Colours() {
    std::array<uint32_t, 256> colours{};
    for (size_t c = 0; c < colours.size(); ++c) colours[c] = uint32_t(c * 0x010305u) & 0xFFFFFF;
    return colours;
}

// What both benchmarks scale: the case's screen placed and scaled sharp
// on its output, and the picture's pixels.
struct Scaling {
    explicit Scaling(const Case& c)
        : place(PlacePicture(c.outputWidth, c.outputHeight, c.screenWidth, c.screenHeight,
                             PictureScaling::Sharp)),
          scale(MakePictureScale(c.screenWidth, c.screenHeight, place.width, place.height)),
          screen(Pattern(c.screenWidth, c.screenHeight)),
          out(size_t(place.width) * size_t(place.height)) {}

    const PicturePlace place;
    const PictureScale scale;
    const std::vector<uint8_t> screen;
    const std::array<uint32_t, 256> colours = Colours();
    std::vector<uint32_t> out;
};

void BM_ScaleWholePicture(benchmark::State& state, Case c) {
    Scaling s(c);
    for (auto _ : state) {
        ScalePicture(s.scale, s.screen.data(), s.colours,
                     DirtyRect{0, 0, s.place.width - 1, s.place.height - 1}, s.out.data());
        benchmark::DoNotOptimize(s.out.data());
    }
    state.SetLabel(std::to_string(s.place.width) + "x" + std::to_string(s.place.height));
}

void BM_ScaleSweepFrame(benchmark::State& state, Case c) {
    Scaling s(c);
    int column = 0;
    for (auto _ : state) {
        // Three plot steps: a few columns in two panels, as a frame of a sweep.
        const int x = 8 + column % (c.screenWidth - 16);
        const int h = c.screenHeight;
        for (const DirtyRect& r : {DirtyRect{x, h / 4, x + 3, h / 4 + 40}, DirtyRect{x, h * 3 / 4, x + 3, h * 3 / 4 + 30}})
            ScalePicture(s.scale, s.screen.data(), s.colours, ScaledRect(s.scale, r), s.out.data());
        benchmark::DoNotOptimize(s.out.data());
        column += 3;
    }
    state.SetLabel(std::to_string(s.place.width) + "x" + std::to_string(s.place.height));
}

const bool kRegistered = [] {
    const std::pair<const char*, Case> cases[] = {
        {"640x480_in_640x480", {640, 480, 640, 480}},     {"640x480_in_1366x768", {640, 480, 1366, 768}},
        {"640x480_in_1920x1080", {640, 480, 1920, 1080}}, {"640x200_in_1366x768", {640, 200, 1366, 768}},
        {"720x348_in_1920x1080", {720, 348, 1920, 1080}},
    };
    for (const auto& [name, c] : cases) {
        benchmark::RegisterBenchmark((std::string("BM_ScaleWholePicture/") + name).c_str(), BM_ScaleWholePicture, c)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string("BM_ScaleSweepFrame/") + name).c_str(), BM_ScaleSweepFrame, c)
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
