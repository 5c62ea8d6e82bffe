// A headless device that hands out its input in stages: the next stage is
// queued only when the program waits with nothing left to read, so that each
// prompt, list and menu gets the events meant for it. It also records the
// video mode of every screen the platform attaches.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"

class StagedEvents : public HeadlessDevice {
public:
    using Stage = std::function<void(StagedEvents&)>;
    using HeadlessDevice::HeadlessDevice;

    void Then(Stage stage) { stages_.push_back(std::move(stage)); }
    void ThenKeys(std::vector<std::string> keys) {
        Then([keys](StagedEvents& d) {
            for (const std::string& k : keys) d.QueueKey(k);
        });
    }
    // The pointer to (x, y), absolute screen pixels, then these buttons.
    void ThenMouse(int x, int y, int buttons) {
        Then([=](StagedEvents& d) {
            d.QueueMove(x, y);
            d.QueueButtons(buttons);
        });
    }
    void ThenWindowClosed() {
        Then([](StagedEvents& d) {
            DeviceEvent e;
            e.type = DeviceEvent::Type::Quit;
            d.PushEvent(e);
        });
    }
    size_t StagesLeft() const { return stages_.size(); }

    void WaitForEvent(bool modal) override {
        if (!EventsPending() && !stages_.empty()) {
            Stage stage = std::move(stages_.front());
            stages_.pop_front();
            stage(*this);
        }
        HeadlessDevice::WaitForEvent(modal);
    }
    void AttachScreen(const Screen* screen) override {
        if (screen != nullptr) modes.push_back(screen->mode);
        HeadlessDevice::AttachScreen(screen);
    }

    std::vector<int> modes;  // every mode set, in order

private:
    std::deque<Stage> stages_;
};
