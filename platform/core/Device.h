// The seam below the platform: presentation, input events and time.
//
// Three implementations exist: SdlDevice (the real window), HeadlessDevice
// (virtual time, scripted input) and WebDevice (the browser page). Nothing
// else knows SDL, the browser or a script.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Core.h"
#include "platform/core/Screen.h"

struct DeviceEvent {
    // KeyUp: a key was let go. Auto-repeats still waiting to be read came
    // from a key held down before: they no longer hold it.
    enum class Type { Key, KeyUp, MouseMove, MouseButtons, Quit };
    Type type = Type::Key;
    std::string key;  // Key: encoded as PollKey returns it
    bool shift = false;   // Key: typed with Shift held (see LastKeyShifted)
    bool repeat = false;  // Key: the auto-repeat of a key held down
    int x = 0, y = 0; // MouseMove: absolute screen pixel
    int buttons = 0;  // MouseButtons: bit 0 left, bit 1 right, bit 2 middle
    bool touch = false;  // MouseButtons: a finger on the screen, not a mouse
};

// Function key Fn (1 to 10) as PollKey returns it: "\0" and its scan code.
inline std::string FunctionKey(int n) {
    return std::string{'\0', static_cast<char>(0x3B + n - 1)};
}

class Device {
public:
    virtual ~Device() = default;

    virtual AdapterClass Adapter() const = 0;

    // The screen the platform draws into; the device keeps the pointer and
    // may present or snapshot it at any of the calls below.
    virtual void AttachScreen(const Screen* screen) = 0;

    // Next pending input event, without waiting; false if none.
    virtual bool NextEvent(DeviceEvent& event) = 0;

    // Called by the platform at every read of keyboard or mouse. `drewSince`
    // tells whether anything was drawn since the previous read.
    virtual void OnInputRead(bool drewSince) = 0;

    // The program waits for input (a modal list, box, menu, line input, or a
    // wait loop): block until an event arrives or a short while has passed.
    // `modal` is true inside the platform's modal services.
    virtual void WaitForEvent(bool modal) = 0;

    // Called at every menu bar poll; the window device holds the sweep to its
    // pace here.
    virtual void OnMenuPoll() = 0;

    // Pause for the given clock ticks (1/18.2 s).
    virtual void Pause(int ticks) = 0;

    // Time since start in clock ticks (real or virtual).
    virtual double NowTicks() = 0;

    // Presents the screen if it is due (at most about 60 times a second).
    virtual void PresentIfDue() = 0;

    // The program moved the pointer itself (keys standing in for the mouse)
    // to this screen pixel: the device shows its cursor there, and a mouse
    // move from now on counts from there.
    virtual void PointerMovedTo(int x, int y) { (void)x; (void)y; }

    // A short text shown for a few seconds where the user can see it (the
    // window title); the headless device ignores it. `brief` says the same
    // with a file's name for its path, for where room is short (over the
    // full-screen picture); empty: the text itself.
    virtual void Notify(const std::string& text, const std::string& brief = "") {
        (void)text;
        (void)brief;
    }

    // The program's status line (graph kind and exciter frequency during a
    // sweep); the window device shows it in the title while no notice does.
    virtual void SetStatusLine(const std::string& text) { (void)text; }

    // One line of the description of the screen (Platform.h, Describe).
    virtual void Describe(const std::string& line) { (void)line; }

    // Samples to play after those handed on before (Platform.h, PlaySound).
    virtual void PlaySound(const std::vector<int16_t>& samples) { (void)samples; }
};
