// Input handed to the program one stage at a time: the next stage is queued
// only when the program waits with nothing left to read, so that each list,
// box and mouse loop gets exactly the events meant for it. Mouse stages are
// also handed out at a pause (the rubber band pauses instead of waiting).
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/Platform.h"
#include "platform/headless/HeadlessDevice.h"

class StagedDevice : public HeadlessDevice {
public:
    using Stage = std::function<void(StagedDevice&)>;

    void Then(Stage stage, bool atPause = false) {
        stages_.push_back({std::move(stage), atPause});
    }
    void ThenKeys(std::initializer_list<std::string> keys) {
        std::vector<std::string> copy(keys);
        Then([copy](StagedDevice& d) {
            for (const std::string& k : copy) d.QueueKey(k);
        });
    }
    // Mouse to (x, y) (absolute screen pixels) with these buttons down.
    void ThenMouse(int x, int y, int buttons) {
        Then([=](StagedDevice& d) {
            d.QueueMove(x, y);
            d.QueueButtons(buttons);
        }, true);
    }
    size_t StagesLeft() const { return stages_.size(); }

    bool NextEvent(DeviceEvent& event) override {
        bool got = HeadlessDevice::NextEvent(event);
        if (got) ++taken_;
        return got;
    }
    void QueueAny(const DeviceEvent& event) {
        PushEvent(event);
        ++queued_;
    }
    void WaitForEvent(bool modal) override {
        ReleaseIfIdle(false);
        HeadlessDevice::WaitForEvent(modal);
    }
    void Pause(int ticks) override {
        ReleaseIfIdle(true);
        if (taken_ == queued_ && ++idlePauses_ > 100000) throw InputExhausted{};
        HeadlessDevice::Pause(ticks);
    }

    // The queueing calls of the base, counted.
    void QueueKey(std::string key) {
        DeviceEvent e;
        e.type = DeviceEvent::Type::Key;
        e.key = std::move(key);
        QueueAny(e);
    }
    void QueueMove(int x, int y) {
        DeviceEvent e;
        e.type = DeviceEvent::Type::MouseMove;
        e.x = x;
        e.y = y;
        QueueAny(e);
    }
    void QueueButtons(int buttons) {
        DeviceEvent e;
        e.type = DeviceEvent::Type::MouseButtons;
        e.buttons = buttons;
        QueueAny(e);
    }

private:
    void ReleaseIfIdle(bool pausing) {
        if (taken_ != queued_ || stages_.empty()) return;
        if (pausing && !stages_.front().atPause) return;
        Stage stage = std::move(stages_.front().run);
        stages_.pop_front();
        idlePauses_ = 0;
        stage(*this);
    }

    struct Pending {
        Stage run;
        bool atPause;
    };
    std::deque<Pending> stages_;
    long queued_ = 0;
    long taken_ = 0;
    long idlePauses_ = 0;
};
