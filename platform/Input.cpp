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

#include "platform/Platform.h"
#include "platform/PlatformInternal.h"

namespace {

struct PendingKey {
    std::string key;
    bool shift = false;
    bool repeat = false;
};

struct InputState {
    std::deque<PendingKey> keys;
    // Shift and auto-repeat of the key last taken.
    bool lastKeyShifted = false;
    bool lastKeyRepeated = false;
    int x = 0, y = 0;  // absolute screen pixel
    int buttons = 0;
    bool touch = false;          // the last press came from a finger
    bool buttonsUnseen = false;  // a change met by a key poll, not yet read
    int buttonsLastRead = 0;     // the buttons the last mouse read returned
    // The pointer shows from the start: the menus are worked with the mouse.
    bool cursorVisible = true;
    uint64_t lastDrawCounter = 0;
    // The event being taken from the device. It lives here rather than in
    // the read, so that a read has nothing to clean up should the device
    // throw: the device is called directly at every read, not through the
    // unwinding path a local with a destructor would need.
    DeviceEvent event;
};

InputState gInput;

int ClampToScreen(int value, int size) {
    if (size <= 0) return value;  // no mode set yet
    return std::clamp(value, 0, size - 1);
}

enum class ReadKind { Key, Mouse };

void DrainEvents(Device& device, ReadKind kind) {
    if (kind == ReadKind::Mouse && gInput.buttonsUnseen) {
        gInput.buttonsUnseen = false;
        return;
    }
    DeviceEvent& event = gInput.event;
    while (device.NextEvent(event)) {
        switch (event.type) {
            case DeviceEvent::Type::Key:
                gInput.keys.push_back(PendingKey{event.key, event.shift, event.repeat});
                break;
            case DeviceEvent::Type::MouseMove:
                // Like a mouse driver, the pointer never leaves the screen.
                gInput.x = ClampToScreen(event.x, PlatformScreen().width);
                gInput.y = ClampToScreen(event.y, PlatformScreen().height);
                break;
            case DeviceEvent::Type::MouseButtons:
                if (event.buttons != gInput.buttons) {
                    // A press says which pointer is in use; a release leaves it.
                    if ((event.buttons & ~gInput.buttons) != 0) gInput.touch = event.touch;
                    gInput.buttons = event.buttons;
                    gInput.buttonsUnseen = kind == ReadKind::Key;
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
    const bool drewSince = counter != gInput.lastDrawCounter;
    gInput.lastDrawCounter = counter;
    device.OnInputRead(drewSince);
    device.PresentIfDue();
}

}  // namespace

void ResetInput() {
    gInput = InputState{};
}

bool MouseCursorVisible() {
    return gInput.cursorVisible;
}

MouseState ReadMouseScreen() {
    Read(ReadKind::Mouse);
    gInput.buttonsLastRead = gInput.buttons;
    return MouseState{gInput.x, gInput.y, gInput.buttons};
}

int ButtonsLastRead() {
    return gInput.buttonsLastRead;
}

MouseState ReadMouse() {
    MouseState state = ReadMouseScreen();
    state.x -= WorkAreaOriginX();
    state.y -= WorkAreaOriginY();
    return state;
}

void ShowMouseCursor() {
    gInput.cursorVisible = true;
}
void HideMouseCursor() {
    gInput.cursorVisible = false;
}

namespace {
std::string TakeFront() {
    if (gInput.keys.empty()) return {};
    PendingKey front = std::move(gInput.keys.front());
    gInput.keys.pop_front();
    gInput.lastKeyShifted = front.shift;
    gInput.lastKeyRepeated = front.repeat;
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
    return gInput.lastKeyShifted;
}

bool LastKeyRepeated() {
    return gInput.lastKeyRepeated;
}

void KeepKeyPending(std::string key) {
    gInput.keys.push_front(
        PendingKey{std::move(key), gInput.lastKeyShifted, gInput.lastKeyRepeated});
}

void DropKeyRepeats(const std::string& key) {
    while (!gInput.keys.empty() && gInput.keys.front().repeat && gInput.keys.front().key == key)
        gInput.keys.pop_front();
}

void MovePointerBy(int dx, int dy) {
    gInput.x = ClampToScreen(gInput.x + dx, PlatformScreen().width);
    gInput.y = ClampToScreen(gInput.y + dy, PlatformScreen().height);
    PlatformDevice().PointerMovedTo(gInput.x, gInput.y);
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
    return gInput.touch;
}

bool KeysPending() {
    return !gInput.keys.empty();
}

bool ButtonChangeUnread() {
    return gInput.buttonsUnseen;
}
