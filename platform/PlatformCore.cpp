// The platform's lifetime: the device it runs on and the one screen it draws.
#include <algorithm>
#include <stdexcept>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "platform/RasterState.h"

namespace {

Device* gDevice = nullptr;

}  // namespace

Screen gScreen;

Device& PlatformDevice() {
    if (gDevice == nullptr) throw std::logic_error("the platform has not been started");
    return *gDevice;
}

namespace {

// A new screen keeps counting drawings where the old one stopped, so that a
// device comparing counters never takes a new picture for one already shown.
void ReplaceScreen() {
    uint64_t counter = gScreen.drawCounter;
    gScreen = Screen{};
    gScreen.drawCounter = counter + 1;
}

}  // namespace

void StartPlatform(Device& device) {
    gDevice = &device;
    ReplaceScreen();
    gRaster = RasterState{};
    ResetRasterState();
    ResetInput();
}

void StopPlatform() {
    if (gDevice == nullptr) return;
    if (MenuBarExists()) MenuBarRemove();
    gDevice->AttachScreen(nullptr);
    ReplaceScreen();  // releases the framebuffer
    gRaster = RasterState{};
    SetMeasuredDataSource(nullptr);
    SetLatestPointSource(nullptr);
    gDevice = nullptr;
}

void MarkDirty(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    x1 = std::max<int64_t>(x1, 0);
    y1 = std::max<int64_t>(y1, 0);
    x2 = std::min<int64_t>(x2, int64_t(gScreen.width) - 1);
    y2 = std::min<int64_t>(y2, int64_t(gScreen.height) - 1);
    if (x2 < x1 || y2 < y1) return;
    AddDirtyRect(gScreen.dirty, DirtyRect{int(x1), int(y1), int(x2), int(y2)});
}

void MarkScreenDirty() { MarkDirty(0, 0, gScreen.width - 1, gScreen.height - 1); }

DirtyRegion TakeDirtyRegion() {
    DirtyRegion taken = gScreen.dirty;
    gScreen.dirty = DirtyRegion{};
    return taken;
}

AdapterClass GetAdapterClass() { return PlatformDevice().Adapter(); }
