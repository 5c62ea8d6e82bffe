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
    InputState& input = gPlatform.input;
    if (kind == ReadKind::Mouse && input.buttonsUnseen) {
        input.buttonsUnseen = false;
        return;
    }
    DeviceEvent& event = input.event;
    while (device.NextEvent(event)) {
        switch (event.type) {
            case DeviceEvent::Type::Key:
                input.keys.push_back(PendingKey{event.key, event.shift, event.repeat});
                break;
            case DeviceEvent::Type::KeyUp:
                // Let go at the value the readout shows, a held key takes no
                // further step for the repeats that came before.
                std::erase_if(input.keys, [](const PendingKey& k) { return k.repeat; });
                break;
            case DeviceEvent::Type::MouseMove:
                // Like a mouse driver, the pointer never leaves the screen.
                input.x = ClampToScreen(event.x, PlatformScreen().width);
                input.y = ClampToScreen(event.y, PlatformScreen().height);
                break;
            case DeviceEvent::Type::MouseButtons:
                if (event.buttons != input.buttons) {
                    // A press says which pointer is in use; a release leaves it.
                    if ((event.buttons & ~input.buttons) != 0) input.touch = event.touch;
                    input.buttons = event.buttons;
                    input.buttonsUnseen = kind == ReadKind::Key;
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
    InputState& input = gPlatform.input;
    Read(ReadKind::Mouse);
    input.buttonsLastRead = input.buttons;
    return MouseState{input.x, input.y, input.buttons};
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
    InputState& input = gPlatform.input;
    if (input.keys.empty()) return {};
    PendingKey front = std::move(input.keys.front());
    input.keys.pop_front();
    input.lastKeyShifted = front.shift;
    input.lastKeyRepeated = front.repeat;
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
    InputState& input = gPlatform.input;
    input.keys.push_front(PendingKey{std::move(key), input.lastKeyShifted, input.lastKeyRepeated});
}

void DropKeyRepeats(const std::string& key) {
    InputState& input = gPlatform.input;
    while (!input.keys.empty() && input.keys.front().repeat && input.keys.front().key == key)
        input.keys.pop_front();
}

void MovePointerBy(int dx, int dy) {
    InputState& input = gPlatform.input;
    input.x = ClampToScreen(input.x + dx, PlatformScreen().width);
    input.y = ClampToScreen(input.y + dy, PlatformScreen().height);
    PlatformDevice().PointerMovedTo(input.x, input.y);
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
