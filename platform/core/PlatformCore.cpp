// The platform's lifetime: the device it runs on, the one screen it draws,
// and the one object (PlatformState.h) that holds them with the rest of the
// platform's state.
#include <algorithm>
#include <stdexcept>

#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"
#include "platform/core/RasterState.h"

PlatformState gPlatform;

Device& PlatformDevice() {
    if (gPlatform.device == nullptr) throw std::logic_error("the platform has not been started");
    return *gPlatform.device;
}

namespace {

// A new screen keeps counting drawings where the old one stopped, so that a
// device comparing counters never takes a new picture for one already shown.
void ReplaceScreen() {
    uint64_t counter = gPlatform.screen.drawCounter;
    gPlatform.screen = Screen{};
    gPlatform.screen.drawCounter = counter + 1;
}

}  // namespace

void StartPlatform(Device& device) {
    gPlatform.device = &device;
    ReplaceScreen();
    gPlatform.raster = RasterState{};
    ResetRasterState();
    ResetInput();
    gPlatform.readouts = ReadoutDescription{};
}

// The menu bar goes with the screen it stood on, and so does the program's
// measured data source; the printer port stays (the main file chose it).
void StopPlatform() {
    if (gPlatform.device == nullptr) return;
    gPlatform.device->AttachScreen(nullptr);
    gPlatform.menuBar.reset();
    ReplaceScreen();  // releases the framebuffer
    gPlatform.raster = RasterState{};
    gPlatform.measuredDataSource = nullptr;
    gPlatform.latestPointSource = nullptr;
    gPlatform.device = nullptr;
}

void MarkDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, int64_t(gPlatform.screen.width) - 1);
    y2 = std::min<int64_t>(y2, int64_t(gPlatform.screen.height) - 1);
    if (x2 < x1 || y2 < y1) return;
    AddDirtyRect(gPlatform.screen.dirty, DirtyRect{int(x1), int(y1), int(x2), int(y2)});
}

void MarkScreenDirty() { MarkDirty(0, 0, gPlatform.screen.width - 1, gPlatform.screen.height - 1); }

DirtyRegion TakeDirtyRegion() {
    DirtyRegion taken = gPlatform.screen.dirty;
    gPlatform.screen.dirty = DirtyRegion{};
    return taken;
}

AdapterClass GetAdapterClass() { return PlatformDevice().Adapter(); }
