// Cost of showing frames in the window, for each way SDL offers to the
// screen: on the X11 video driver (under Xvfb when there is no desktop; `make
// bench` starts one) and on the dummy driver, with the software renderer on
// the window's shared-memory framebuffer (the device's default), the
// software renderer on SDL's OpenGL-backed framebuffer, and the accelerated
// (OpenGL) renderer.
//
// The CPU column is the time of the whole process, all threads together: the
// OpenGL renderer without a GPU driver renders on worker threads. The label
// names the video driver and renderer actually used (SDL falls back to
// software where OpenGL is missing).
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/core/PlatformInternal.h"
#include "platform/sdl/SdlDevice.h"

namespace {

struct Path {
    const char* name;
    const char* video;
    const char* renderer;
    const char* framebufferAcceleration;  // nullptr: the device's choice
};
constexpr Path kPaths[] = {
    {"x11_software", "x11", "software", nullptr},
    {"x11_software_glframebuffer", "x11", "software", "1"},
    {"x11_opengl", "x11", "opengl", nullptr},
    {"dummy_software", "dummy", "software", nullptr},
};

// One window per path, kept open for all the benchmarks of that path (the
// benchmarks are registered path by path): opening and closing a window for
// every run costs a connection to the X server each time.
std::unique_ptr<SdlDevice> gWindow;
std::string gWindowPath;

SdlDevice* OpenWindow(benchmark::State& state, const Path& path) {
    if (std::string(path.video) == "x11" && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X display (make bench runs this under Xvfb)");
        return nullptr;
    }
    if (gWindowPath == path.name && gWindow) return gWindow.get();
    if (gWindow) {
        StopPlatform();
        gWindow.reset();
    }
    gWindowPath = path.name;
    setenv("SDL_VIDEODRIVER", path.video, 1);
    setenv("SDL_RENDER_DRIVER", path.renderer, 1);
    if (path.framebufferAcceleration != nullptr)
        setenv("SDL_FRAMEBUFFER_ACCELERATION", path.framebufferAcceleration, 1);
    else
        unsetenv("SDL_FRAMEBUFFER_ACCELERATION");
    try {
        gWindow = std::make_unique<SdlDevice>();
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
    StartPlatform(*gWindow);
    return gWindow.get();
}

std::string Label(const SdlDevice& device, const Path& path) {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string label = std::string("video ") + (driver != nullptr ? driver : "?") + ", renderer " +
                        device.RendererName();
    if (path.framebufferAcceleration != nullptr) label += " on an OpenGL framebuffer";
    int width = 0, height = 0;
    for (Uint32 id = 1; id < 16 && width == 0; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id); window != nullptr)
            SDL_GetWindowSize(window, &width, &height);
    return label + ", window " + std::to_string(width) + "x" + std::to_string(height);
}

// A picture with every colour and many changes along each row, so that the
// conversion cannot profit from long runs.
void DrawTestPicture() {
    SetVideoMode(kModeVga);
    for (int y = 0; y < 480; y += 4) {
        SetColours((y / 4) % 16, 0);
        DrawLine(0, y, 639, 479 - y);
    }
    SetColours(14, 1);
    SetFillPattern(4);
    FillBox(100, 100, 539, 379);
}

// Every pixel changed: the whole screen converted, uploaded and presented.
void BM_PresentFullFrame(benchmark::State& state, const Path& path) {
    SdlDevice* device = OpenWindow(state, path);
    if (device == nullptr) return;
    DrawTestPicture();
    for (auto _ : state) {
        MarkScreenDirty();
        device->Present();
    }
    state.SetLabel("whole screen, " + Label(*device, path));
}

// What a frame of a sweep changes: three plot steps, each a short curve
// piece in two panels and a moving marker, then one present.
void BM_PresentSweepFrame(benchmark::State& state, const Path& path) {
    SdlDevice* device = OpenWindow(state, path);
    if (device == nullptr) return;
    DrawTestPicture();
    device->Present();
    int column = 0;
    for (auto _ : state) {
        for (int step = 0; step < 3; ++step) {
            const int x = 8 + column % 620;
            SetColours(4, 0);
            DrawLine(x, 150 + (column * 7) % 60, x + 1, 150 + (column * 7 + 7) % 60);
            SetColours(1, 0);
            DrawLine(x, 380 + (column * 5) % 40, x + 1, 380 + (column * 5 + 5) % 40);
            SetColours(15, 3);
            DrawText(500, 250, column % 2 ? "f = 0.159 Hz" : "f = 0.160 Hz");
            ++column;
        }
        device->Present();
    }
    state.SetLabel("three plot steps, " + Label(*device, path));
}

// The same way to the window without the device: an already converted
// 640x480 picture uploaded in full, copied and presented with SDL alone.
// The difference to BM_PresentFullFrame is what the device itself adds
// (mostly the colour conversion).
void BM_PresentTransportOnly(benchmark::State& state, const Path& path) {
    SdlDevice* device = OpenWindow(state, path);
    if (device == nullptr) return;
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    SDL_Texture* texture = renderer != nullptr
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888,
                                                   SDL_TEXTUREACCESS_STREAMING, 640, 480)
                               : nullptr;
    if (texture == nullptr) {
        state.SkipWithError("no renderer or texture");
        return;
    }
    std::vector<uint32_t> picture(640 * 480);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    const SDL_Rect target{0, 0, 640, 480};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_UpdateTexture(texture, nullptr, picture.data(), 640 * int(sizeof(uint32_t)));
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_RenderPresent(renderer);
    }
    state.SetLabel("upload+copy+present, " + Label(*device, path));
    SDL_DestroyTexture(texture);
}

// Path by path, so that each window opens once.
const bool kRegistered = [] {
    for (const Path& path : kPaths) {
        const std::string suffix = std::string("/") + path.name;
        for (auto [name, run] : {std::pair{"BM_PresentFullFrame", &BM_PresentFullFrame},
                                 std::pair{"BM_PresentSweepFrame", &BM_PresentSweepFrame},
                                 std::pair{"BM_PresentTransportOnly", &BM_PresentTransportOnly}})
            benchmark::RegisterBenchmark((name + suffix).c_str(), run, path)
                ->MeasureProcessCPUTime()
                ->UseRealTime()
                ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
