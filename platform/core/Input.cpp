// Keyboard and mouse as the program reads them: a key queue, the absolute
// pointer position, the button state and the cursor flag, all fed from the
// device's events.
//
// Every read first drains the device's pending events. A change of the mouse
// buttons ends the drain, so the following events wait for the next read and
// every change is seen by at least one read. When the read that meets a
// button change is a key poll, the change is held for the next mouse read,
// so that a click arriving while the program looks at the keyboard is not
// lost (the continue prompt polls the key first, then the buttons).
#include <algorithm>
#include <deque>
#include <string>

#include "platform/core/Core.h"
#include "platform/core/PlatformInternal.h"

namespace {

int ClampToScreen(int value, int size) {
    if (size <= 0) return value;  // no mode set yet
    return std::clamp(value, 0, size - 1);
}

enum class ReadKind { Key, Mouse };

void DrainEvents(Device& device, ReadKind kind) {
    if (kind == ReadKind::Mouse && gPlatform.input.buttonsUnseen) {
        gPlatform.input.buttonsUnseen = false;
        return;
    }
    DeviceEvent& event = gPlatform.input.event;
    while (device.NextEvent(event)) {
        switch (event.type) {
            case DeviceEvent::Type::Key:
                gPlatform.input.keys.push_back(PendingKey{event.key, event.shift, event.repeat});
                break;
            case DeviceEvent::Type::KeyUp:
                // Let go at the value the readout shows, a held key takes no
                // further step for the repeats that came before.
                std::erase_if(gPlatform.input.keys, [](const PendingKey& k) { return k.repeat; });
                break;
            case DeviceEvent::Type::MouseMove:
                // Like a mouse driver, the pointer never leaves the screen.
                gPlatform.input.x = ClampToScreen(event.x, PlatformScreen().width);
                gPlatform.input.y = ClampToScreen(event.y, PlatformScreen().height);
                break;
            case DeviceEvent::Type::MouseButtons:
                if (event.buttons != gPlatform.input.buttons) {
                    // A press says which pointer is in use; a release leaves it.
                    if ((event.buttons & ~gPlatform.input.buttons) != 0)
                        gPlatform.input.touch = event.touch;
                    gPlatform.input.buttons = event.buttons;
                    gPlatform.input.buttonsUnseen = kind == ReadKind::Key;
                    return;
                }
                break;
            case DeviceEvent::Type::Quit:
                throw QuitRequested{};
        }
    }
}

// One read of keyboard or mouse: events in, the device told, the screen
// shown if a frame is due.
void Read(ReadKind kind) {
    Device& device = PlatformDevice();
    DrainEvents(device, kind);
    const uint64_t counter = PlatformScreen().drawCounter;
    const bool drewSince = counter != gPlatform.input.lastDrawCounter;
    gPlatform.input.lastDrawCounter = counter;
    device.OnInputRead(drewSince);
    device.PresentIfDue();
}

}  // namespace

void ResetInput() {
    gPlatform.input = InputState{};
}

bool MouseCursorVisible() {
    return gPlatform.input.cursorVisible;
}

MouseState ReadMouseScreen() {
    Read(ReadKind::Mouse);
    gPlatform.input.buttonsLastRead = gPlatform.input.buttons;
    return MouseState{gPlatform.input.x, gPlatform.input.y, gPlatform.input.buttons};
}

int ButtonsLastRead() {
    return gPlatform.input.buttonsLastRead;
}

MouseState ReadMouse() {
    MouseState state = ReadMouseScreen();
    state.x -= WorkAreaOriginX();
    state.y -= WorkAreaOriginY();
    return state;
}

void ShowMouseCursor() {
    gPlatform.input.cursorVisible = true;
}
void HideMouseCursor() {
    gPlatform.input.cursorVisible = false;
}

namespace {
std::string TakeFront() {
    if (gPlatform.input.keys.empty()) return {};
    PendingKey front = std::move(gPlatform.input.keys.front());
    gPlatform.input.keys.pop_front();
    gPlatform.input.lastKeyShifted = front.shift;
    gPlatform.input.lastKeyRepeated = front.repeat;
    return std::move(front.key);
}
}  // namespace

std::string PollKey() {
    Read(ReadKind::Key);
    return TakeFront();
}

std::string TakeReadKey() {
    return TakeFront();
}

bool LastKeyShifted() {
    return gPlatform.input.lastKeyShifted;
}

bool LastKeyRepeated() {
    return gPlatform.input.lastKeyRepeated;
}

void KeepKeyPending(std::string key) {
    gPlatform.input.keys.push_front(PendingKey{std::move(key), gPlatform.input.lastKeyShifted,
                                               gPlatform.input.lastKeyRepeated});
}

void DropKeyRepeats(const std::string& key) {
    while (!gPlatform.input.keys.empty() && gPlatform.input.keys.front().repeat &&
           gPlatform.input.keys.front().key == key)
        gPlatform.input.keys.pop_front();
}

void MovePointerBy(int dx, int dy) {
    gPlatform.input.x = ClampToScreen(gPlatform.input.x + dx, PlatformScreen().width);
    gPlatform.input.y = ClampToScreen(gPlatform.input.y + dy, PlatformScreen().height);
    PlatformDevice().PointerMovedTo(gPlatform.input.x, gPlatform.input.y);
}

void WaitForInput() {
    PlatformDevice().WaitForEvent(false);
}
void WaitForButtonsUp() {
    while (ReadMouseScreen().buttons != 0) WaitForInput();
}
void WaitModal() {
    PlatformDevice().WaitForEvent(true);
}

void Pause(int ticks) {
    if (ticks <= 0) return;
    PlatformDevice().Pause(ticks);
}

bool PointerIsTouch() {
    return gPlatform.input.touch;
}

bool KeysPending() {
    return !gPlatform.input.keys.empty();
}

bool ButtonChangeUnread() {
    return gPlatform.input.buttonsUnseen;
}
