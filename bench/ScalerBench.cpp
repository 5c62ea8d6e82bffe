// Cost of the sharp scaler: a whole picture (a resize, an expose, a new
// mode) and a sweep frame's changed parts (a few plot-step columns in two
// panels), for the screen sizes on the outputs classrooms have; the plain
// colour conversion at 640x480 (one output pixel per screen pixel) beside.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/PicturePlacement.h"
#include "platform/PictureScaler.h"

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

void BM_ScaleWholePicture(benchmark::State& state, Case c) {
    const PicturePlace place =
        PlacePicture(c.outputWidth, c.outputHeight, c.screenWidth, c.screenHeight, PictureScaling::Sharp);
    const PictureScale scale = MakePictureScale(c.screenWidth, c.screenHeight, place.width, place.height);
    const std::vector<uint8_t> screen = Pattern(c.screenWidth, c.screenHeight);
    const std::array<uint32_t, 256> colours = Colours();
    std::vector<uint32_t> out(size_t(place.width) * size_t(place.height));
    for (auto _ : state) {
        ScalePicture(scale, screen.data(), colours, DirtyRect{0, 0, place.width - 1, place.height - 1},
                     out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.SetLabel(std::to_string(place.width) + "x" + std::to_string(place.height));
}

void BM_ScaleSweepFrame(benchmark::State& state, Case c) {
    const PicturePlace place =
        PlacePicture(c.outputWidth, c.outputHeight, c.screenWidth, c.screenHeight, PictureScaling::Sharp);
    const PictureScale scale = MakePictureScale(c.screenWidth, c.screenHeight, place.width, place.height);
    const std::vector<uint8_t> screen = Pattern(c.screenWidth, c.screenHeight);
    const std::array<uint32_t, 256> colours = Colours();
    std::vector<uint32_t> out(size_t(place.width) * size_t(place.height));
    int column = 0;
    for (auto _ : state) {
        // Three plot steps: a few columns in two panels, as a frame of a sweep.
        const int x = 8 + column % (c.screenWidth - 16);
        const int h = c.screenHeight;
        for (const DirtyRect& r : {DirtyRect{x, h / 4, x + 3, h / 4 + 40}, DirtyRect{x, h * 3 / 4, x + 3, h * 3 / 4 + 30}})
            ScalePicture(scale, screen.data(), colours, ScaledRect(scale, r), out.data());
        benchmark::DoNotOptimize(out.data());
        column += 3;
    }
    state.SetLabel(std::to_string(place.width) + "x" + std::to_string(place.height));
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
