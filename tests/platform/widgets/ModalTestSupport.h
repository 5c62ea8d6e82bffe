// Helpers for the tests of the modal services: the framebuffer as a value,
// the middle of a laid-out part, and a headless device that records what the
// screen shows each time a modal service waits for input.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/ModalLayout.h"
#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/HeadlessPlatform.h"

inline int MidX(const ModalRect& r) {
    return r.x + r.width / 2;
}
inline int MidY(const ModalRect& r) {
    return r.y + r.height / 2;
}

// At every modal wait: the screen is recorded, then the next step (if any)
// queues more input. Without a step the wait behaves as usual.
class PeekingDevice : public HeadlessDevice {
public:
    void WaitForEvent(bool modal) override {
        if (modal) {
            peeks.push_back(AttachedScreen()->pixels);
            if (!steps.empty()) {
                const std::function<void(PeekingDevice&)> step = steps.front();
                steps.pop_front();
                step(*this);
            }
        }
        HeadlessDevice::WaitForEvent(modal);
    }

    std::vector<std::vector<uint8_t>> peeks;
    std::deque<std::function<void(PeekingDevice&)>> steps;
};

class PeekingPlatform : public ::testing::Test {
protected:
    void SetUp() override {
        StartPlatform(device);
        SetVideoMode(kModeVga);
    }
    void TearDown() override {
        MenuBarRemove();
        StopPlatform();
    }

    int PeekPixel(size_t peek, int x, int y) const {
        return device.peeks.at(peek).at(static_cast<size_t>(y) * ScreenPixelWidth() + x);
    }

    PeekingDevice device;
};

inline std::vector<uint8_t> Framebuffer(const HeadlessDevice& device) {
    return device.AttachedScreen()->pixels;
}

// A screen with something on it everywhere, so that a restore that misses a
// pixel shows.
inline void PaintStripes() {
    SelectWindow(0);
    for (int x = 0; x < ScreenPixelWidth(); ++x) {
        SetColours(x % 7 + 1, 0);
        DrawLine(x, 0, x, ScreenPixelHeight() - 1);
    }
    SetColours(15, 0);
}
