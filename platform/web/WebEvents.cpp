// Browser events to device events (see WebEvents.h).
//
// Returning true from a handler stops the browser's own use of the event:
// F1 opens no help, Backspace goes nowhere, arrows and Space do not scroll,
// a touch neither scrolls nor zooms. Tab is left to the browser: the program
// has no use for it, and it takes the focus to the page's buttons.
#include "platform/web/WebEvents.h"

#include <emscripten/html5.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Fonts.h"
#include "platform/core/Core.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebDevice.h"

namespace {

constexpr const char* kCanvas = "#screen";
// The hold buttons beside the canvas and the buttons they stand for.
struct HoldButton {
    const char* selector;
    int buttons;
};
constexpr std::array<HoldButton, 3> kHoldButtons{{
    {"#ferr-up", kButtonLeft},
    {"#ferr-down", kButtonRight},
    {"#messpunkt", kButtonLeft | kButtonRight},
}};

WebDevice* gDevice = nullptr;
int gHeld = 0;  // hold buttons pressed, one bit per entry of kHoldButtons

// The platform's encoding of a named key; empty for keys it does not know.
std::string NamedKey(std::string_view name) {
    static const std::array<std::pair<std::string_view, const std::string*>, 12> kNames{{
        {"Enter", &kKeyEnter},
        {"Escape", &kKeyEsc},
        {"Backspace", &kKeyBackspace},
        {"ArrowUp", &kKeyUp},
        {"ArrowDown", &kKeyDown},
        {"ArrowLeft", &kKeyLeft},
        {"ArrowRight", &kKeyRight},
        {"Home", &kKeyHome},
        {"End", &kKeyEnd},
        {"Delete", &kKeyDelete},
        {"F1", &kKeyF1},
        {"F10", &kKeyF10},
    }};
    for (const auto& [keyName, encoding] : kNames)
        if (keyName == name) return *encoding;
    if (name == "Tab") return "\t";
    if (name.size() == 2 && name[0] == 'F' && name[1] >= '2' && name[1] <= '9')
        return FunctionKey(name[1] - '0');
    return {};
}

bool SingleCharacter(std::string_view utf8) {
    if (utf8.empty()) return false;
    size_t length = 1;
    while (length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
        ++length;
    return length == utf8.size();
}

EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
    const std::string_view key(event->key);
    // Alt+Enter belongs to the page: it switches full screen.
    if (event->altKey && key == "Enter") return EM_FALSE;
    // The saving keys belong to the page too; the program never sees them.
    const bool ctrlOnly = event->ctrlKey && !event->altKey && !event->metaKey;
    if (ctrlOnly && (key == "s" || key == "S")) {
        if (!event->repeat) gDevice->RequestSave(WebDevice::kSaveData);
        return EM_TRUE;
    }
    if (key == "F12") {
        if (!event->repeat) gDevice->RequestSave(WebDevice::kSaveScreen);
        return EM_TRUE;
    }
    if (key == "Tab") return EM_FALSE;
    const std::string named = NamedKey(key);
    if (!named.empty()) {
        gDevice->QueueKey(named, event->shiftKey, event->repeat);
        return EM_TRUE;
    }
    // A typed character; Ctrl combinations stay the browser's (AltGr, which
    // reports Ctrl and Alt together, types characters).
    const bool command = event->metaKey || (event->ctrlKey && !event->altKey);
    if (command || !SingleCharacter(key)) return EM_FALSE;
    for (char c : Cp437FromUtf8(key)) gDevice->QueueKey(std::string(1, c), event->shiftKey, event->repeat);
    return EM_TRUE;
}

EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent*, void*) {
    gDevice->QueueKeyUp();
    return EM_FALSE;
}

void PointerFromClient(long clientX, long clientY) {
    const WebRect rect = WebCanvasRect();
    gDevice->PointerAt(static_cast<double>(clientX) - rect.x, static_cast<double>(clientY) - rect.y,
                       rect.width, rect.height);
}

int ButtonBit(unsigned short button) {
    switch (button) {
        case 0: return kButtonLeft;
        case 1: return kButtonMiddle;
        case 2: return kButtonRight;
        default: return 0;
    }
}

EM_BOOL OnMouseDown(int, const EmscriptenMouseEvent* event, void*) {
    const int bit = ButtonBit(event->button);
    if (bit == 0) return EM_FALSE;
    PointerFromClient(event->clientX, event->clientY);
    gDevice->SetMouseButton(bit, true);
    return EM_TRUE;
}

// Buttons let go anywhere in the page count, so none stays down when the
// pointer left the canvas meanwhile; a hold button pressed with the mouse
// is let go the same way.
EM_BOOL OnMouseUp(int, const EmscriptenMouseEvent* event, void*) {
    const int bit = ButtonBit(event->button);
    if (bit != 0) gDevice->SetMouseButton(bit, false);
    if (gHeld != 0 && event->button == 0) {
        gHeld = 0;
        gDevice->SetHoldButtons(0);
    }
    return EM_FALSE;
}

// Moves over the canvas, and moves anywhere while a button is down on it.
EM_BOOL OnMouseMove(int, const EmscriptenMouseEvent* event, void*) {
    const WebRect rect = WebCanvasRect();
    const double x = static_cast<double>(event->clientX) - rect.x;
    const double y = static_cast<double>(event->clientY) - rect.y;
    const bool over = x >= 0 && y >= 0 && x < rect.width && y < rect.height;
    if (!over && event->buttons == 0) return EM_FALSE;
    gDevice->PointerAt(x, y, rect.width, rect.height);
    return EM_FALSE;
}

// A finger on the canvas is the left button at its place.
EM_BOOL OnCanvasTouch(int type, const EmscriptenTouchEvent* event, void*) {
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& touch = event->touches[i];
        if (!touch.isChanged) continue;
        PointerFromClient(touch.clientX, touch.clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) gDevice->SetMouseButton(kButtonLeft, true, true);
        if (type == EMSCRIPTEN_EVENT_TOUCHEND || type == EMSCRIPTEN_EVENT_TOUCHCANCEL)
            gDevice->SetMouseButton(kButtonLeft, false, true);
        break;
    }
    return EM_TRUE;
}

void ApplyHeld() {
    int buttons = 0;
    for (size_t i = 0; i < kHoldButtons.size(); ++i)
        if ((gHeld & (1 << i)) != 0) buttons |= kHoldButtons[i].buttons;
    gDevice->SetHoldButtons(buttons);
}

// The number handed to a callback as its user data.
int UserNumber(void* userData) {
    return static_cast<int>(reinterpret_cast<intptr_t>(userData));
}

EM_BOOL OnHoldTouch(int type, const EmscriptenTouchEvent*, void* userData) {
    const int bit = 1 << UserNumber(userData);
    gHeld = type == EMSCRIPTEN_EVENT_TOUCHSTART ? (gHeld | bit) : (gHeld & ~bit);
    ApplyHeld();
    return EM_TRUE;
}

// Pressed with the mouse; let go in OnMouseUp. Stopping the browser's own
// handling keeps the focus (and so the keys) on the canvas.
EM_BOOL OnHoldMouseDown(int, const EmscriptenMouseEvent* event, void* userData) {
    if (event->button != 0) return EM_FALSE;
    gHeld |= 1 << UserNumber(userData);
    ApplyHeld();
    return EM_TRUE;
}

// Space or Enter on a hold button that has the focus holds it until the key
// is let go (the key's repeats change nothing) or the focus leaves it; the
// button's own click is stopped.
bool HoldKey(const EmscriptenKeyboardEvent* event) {
    const std::string_view key(event->key);
    return key == " " || key == "Enter";
}

EM_BOOL OnHoldKey(int type, const EmscriptenKeyboardEvent* event, void* userData) {
    if (!HoldKey(event)) return EM_FALSE;
    const int bit = 1 << UserNumber(userData);
    gHeld = type == EMSCRIPTEN_EVENT_KEYDOWN ? (gHeld | bit) : (gHeld & ~bit);
    ApplyHeld();
    return EM_TRUE;
}

EM_BOOL OnHoldBlur(int, const EmscriptenFocusEvent*, void* userData) {
    gHeld &= ~(1 << UserNumber(userData));
    ApplyHeld();
    return EM_FALSE;
}

// The page loses the focus (another window, another tab): buttons let go
// meanwhile never arrive, so none stays down.
EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    gDevice->SetMouseButton(kButtonLeft | kButtonRight | kButtonMiddle, false);
    gDevice->QueueKeyUp();  // nor do keys
    gHeld = 0;
    gDevice->SetHoldButtons(0);
    return EM_FALSE;
}

EM_BOOL OnSaveButton(int, const EmscriptenMouseEvent*, void* userData) {
    gDevice->RequestSave(UserNumber(userData));
    return EM_TRUE;
}

}  // namespace

void InstallWebEvents(WebDevice& device) {
    gDevice = &device;
    emscripten_set_keydown_callback(kCanvas, nullptr, EM_TRUE, OnKeyDown);
    emscripten_set_keyup_callback(kCanvas, nullptr, EM_TRUE, OnKeyUp);
    emscripten_set_mousedown_callback(kCanvas, nullptr, EM_TRUE, OnMouseDown);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnMouseUp);
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE,
                                      OnMouseMove);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, OnBlur);
    emscripten_set_touchstart_callback(kCanvas, nullptr, EM_TRUE, OnCanvasTouch);
    emscripten_set_touchmove_callback(kCanvas, nullptr, EM_TRUE, OnCanvasTouch);
    emscripten_set_touchend_callback(kCanvas, nullptr, EM_TRUE, OnCanvasTouch);
    emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_TRUE, OnCanvasTouch);
    for (size_t i = 0; i < kHoldButtons.size(); ++i) {
        void* index = reinterpret_cast<void*>(static_cast<intptr_t>(i));
        const char* selector = kHoldButtons[i].selector;
        emscripten_set_touchstart_callback(selector, index, EM_TRUE, OnHoldTouch);
        emscripten_set_touchend_callback(selector, index, EM_TRUE, OnHoldTouch);
        emscripten_set_touchcancel_callback(selector, index, EM_TRUE, OnHoldTouch);
        emscripten_set_mousedown_callback(selector, index, EM_TRUE, OnHoldMouseDown);
        emscripten_set_keydown_callback(selector, index, EM_TRUE, OnHoldKey);
        emscripten_set_keyup_callback(selector, index, EM_TRUE, OnHoldKey);
        emscripten_set_blur_callback(selector, index, EM_TRUE, OnHoldBlur);
    }
    auto request = [](int what) { return reinterpret_cast<void*>(static_cast<intptr_t>(what)); };
    emscripten_set_click_callback("#save-data", request(WebDevice::kSaveData), EM_TRUE,
                                  OnSaveButton);
    emscripten_set_click_callback("#save-screen", request(WebDevice::kSaveScreen), EM_TRUE,
                                  OnSaveButton);
}
