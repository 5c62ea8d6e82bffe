// Cost of showing one 640x480 frame in the window: colour numbers turned
// into 32-bit pixels, the texture updated, copied to the window and
// presented.
//
// Without a desktop (no DISPLAY and no WAYLAND_DISPLAY) the window opens on
// SDL's dummy video driver, whose renderer is the software one; the label
// names the driver used.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/device/SdlDevice.h"

namespace {

std::unique_ptr<SdlDevice> OpenWindow(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    try {
        return std::make_unique<SdlDevice>();
    } catch (const std::runtime_error& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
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

// The video driver and the renderer of the device's window, for the label.
std::string VideoPath() {
    const char* driver = SDL_GetCurrentVideoDriver();
    std::string path = std::string("video ") + (driver != nullptr ? driver : "?");
    // The device opens exactly one window; SDL numbers windows from 1.
    for (Uint32 id = 1; id < 16; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
        SDL_RendererInfo info;
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0)
            return path + ", renderer " + info.name;
    }
    return path;
}

void BM_PresentFrame(benchmark::State& state) {
    std::unique_ptr<SdlDevice> device = OpenWindow(state);
    if (!device) return;
    StartPlatform(*device);
    DrawTestPicture();
    for (auto _ : state) device->Present();
    state.SetLabel("convert+upload+copy+present, " + VideoPath());
    StopPlatform();
    state.SetItemsProcessed(int64_t(state.iterations()));
}
BENCHMARK(BM_PresentFrame)->Unit(benchmark::kMicrosecond);

// The same way to the window without the device: an already converted
// picture uploaded, copied and presented with SDL alone, on the same video
// driver and renderer choice. The difference to BM_PresentFrame is what the
// device itself adds (mostly the colour conversion).
void BM_PresentTransportOnly(benchmark::State& state) {
    std::unique_ptr<SdlDevice> device = OpenWindow(state);
    if (!device) return;
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 16 && window == nullptr; ++id) window = SDL_GetWindowFromID(id);
    SDL_Renderer* renderer = window != nullptr ? SDL_GetRenderer(window) : nullptr;
    SDL_Texture* texture = renderer != nullptr
                               ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                   SDL_TEXTUREACCESS_STREAMING, 640, 480)
                               : nullptr;
    if (texture == nullptr) {
        state.SkipWithError("no renderer or texture");
        return;
    }
    std::vector<uint32_t> picture(640 * 480);
    for (size_t i = 0; i < picture.size(); ++i) picture[i] = 0xFF000000u | uint32_t(i * 2654435761u);
    const SDL_Rect target{0, 0, 640, 480};
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_UpdateTexture(texture, nullptr, picture.data(), 640 * int(sizeof(uint32_t)));
        SDL_RenderCopy(renderer, texture, nullptr, &target);
        SDL_RenderPresent(renderer);
    }
    state.SetLabel("upload+copy+present, " + VideoPath());
    SDL_DestroyTexture(texture);
}
BENCHMARK(BM_PresentTransportOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
