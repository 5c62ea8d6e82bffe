// The input a device has gathered and the program has not read yet, in the
// order it came: every device keeps its events in one of these.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include "platform/core/Device.h"

struct EventQueue {
    std::deque<DeviceEvent> events;
    // Where the last move queued by MovePointer put the pointer.
    int pointerX = 0, pointerY = 0;
};

inline void PushKey(EventQueue& queue, std::string key, bool shift = false, bool repeat = false) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::Key;
    event.key = std::move(key);
    event.shift = shift;
    event.repeat = repeat;
    queue.events.push_back(std::move(event));
}

inline void PushKeyUp(EventQueue& queue) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::KeyUp;
    queue.events.push_back(std::move(event));
}

inline void PushMove(EventQueue& queue, int x, int y) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::MouseMove;
    event.x = x;
    event.y = y;
    queue.events.push_back(event);
}

inline void PushButtons(EventQueue& queue, int buttons, bool touch = false) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::MouseButtons;
    event.buttons = buttons;
    event.touch = touch;
    queue.events.push_back(event);
}

// A move to (x, y) unless the pointer is there already; true if one was
// queued.
inline bool MovePointer(EventQueue& queue, int x, int y) {
    if (x == queue.pointerX && y == queue.pointerY) return false;
    queue.pointerX = x;
    queue.pointerY = y;
    PushMove(queue, x, y);
    return true;
}

// The oldest event, taken off the queue; false if there is none.
inline bool PopEvent(EventQueue& queue, DeviceEvent& event) {
    if (queue.events.empty()) return false;
    event = std::move(queue.events.front());
    queue.events.pop_front();
    return true;
}
