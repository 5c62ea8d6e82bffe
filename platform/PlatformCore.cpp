// The platform's lifetime: the device it runs on and the one screen it draws.
#include <stdexcept>

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"
#include "platform/RasterState.h"

namespace {

Device* gDevice = nullptr;
Screen gScreen;

}  // namespace

Device& PlatformDevice() {
    if (gDevice == nullptr) throw std::logic_error("the platform has not been started");
    return *gDevice;
}

Screen& PlatformScreen() { return gScreen; }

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
    gDevice = nullptr;
}

AdapterClass GetAdapterClass() { return PlatformDevice().Adapter(); }
