// WebDevice: the program in a browser page, on the page's canvas.
//
// Supports:
// - every video mode of the platform, shown on the canvas `#screen` at the
//   largest 4:3 rectangle of its parent element, in device pixels: the
//   canvas has as many pixels as it covers on the display (following
//   resizes and the device pixel ratio), drawn by the sharp scaler
//   (PictureScaler.h); `?scale=integer` keeps to whole multiples;
// - keys on the focused canvas: typed characters in code page 437, Enter,
//   Esc, Backspace, Tab, F1-F10, the arrows, Home, End and Delete as the
//   platform encodes them; the browser's own use of these keys is stopped;
//   Alt+Enter is left to the page (full screen); Ctrl+S and F12 save the
//   measured data and the screen as downloads (WebDownloads.h), as the
//   page's buttons do, and the program never sees them;
// - both mouse buttons and the middle one on the canvas, the pointer mapped
//   back to screen pixels; the browser's own cursor, hidden while the
//   program hides its cursor (never drawn into the canvas); where keys move
//   the pointer, a marker of the page's own until the mouse moves;
// - touch: a finger on the canvas is the left button there; three hold
//   buttons beside it act as the left button, the right button, and both,
//   held with a finger, the mouse, or Space or Enter while they have the
//   focus;
// - pacing as in the window: each menu poll holds the program to 4 s per 624
//   polls, pauses last n/18.2 s, waits give the browser the time until the
//   next event or a short while; a long stretch without any wait yields to
//   the browser briefly, so the page never freezes;
// - the picture: converted at most about 60 times a second, only when and
//   only where it changed, and painted by the page in its next animation
//   frame; the page's graphics (WebGL 2) scale the changed rows of the
//   screen with the scaler's rule themselves, and where they cannot (no
//   WebGL 2, the context lost) the scaler here draws the canvas's pixels;
// - the window title's texts (status line, notices) as the page title;
// - the description of the screen as lines of the page's live region
//   #description, which screen readers read and the page can show beside
//   the picture (WebAccess.cpp);
// - sound (sound=on, or the page's sound button): the samples handed to the
//   page, which plays them through WebAudio once a key, click or tap has let
//   it (WebAccess.cpp).
//
// Test builds of the page may switch the pace off and hold the program in
// lock step with a test driver (WebGate.h).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/picture/PictureScaler.h"
#include "platform/core/Device.h"
#include "platform/core/DevicePace.h"
#include "platform/core/DeviceTitle.h"
#include "platform/core/EventQueue.h"

class WebDevice : public Device {
public:
    // `adapter` is what the page asks for (a URL parameter); `paced` false
    // lets the program run as fast as it can.
    WebDevice(AdapterClass adapter, bool paced);
    ~WebDevice() override;
    WebDevice(const WebDevice&) = delete;
    WebDevice& operator=(const WebDevice&) = delete;

    AdapterClass Adapter() const override { return adapter_; }
    void AttachScreen(const Screen* screen) override;
    bool NextEvent(DeviceEvent& event) override;
    void OnInputRead(bool drewSince) override;
    void WaitForEvent(bool modal) override;
    void OnMenuPoll() override;
    void Pause(int ticks) override;
    double NowTicks() override;
    void PresentIfDue() override;
    void Notify(const std::string& text, const std::string& brief = "") override;
    void SetStatusLine(const std::string& text) override;
    void PointerMovedTo(int x, int y) override;
    void Describe(const std::string& line) override;
    void PlaySound(const std::vector<int16_t>& samples) override;

    // Converts the screen for the page now, whether due or not; the next
    // frame is due a frame's time later.
    void Present();
    // The page's clock's milliseconds spent in Present so far.
    double PresentMilliseconds() const { return presentMilliseconds_; }

    // Called from the browser's event handlers.
    void QueueKey(std::string key, bool shift = false, bool repeat = false);
    void QueueKeyUp();
    void PointerAt(double cssX, double cssY, double cssWidth, double cssHeight);
    void SetMouseButton(int bit, bool down, bool touch = false);
    void SetHoldButtons(int bits);
    void WakeUp();
    // Ctrl+S, F12 and the page's save buttons: carried out at the device's
    // next call from the program, in the program's own course (saving a
    // picture waits for the browser's encoder), each request in turn, as
    // fast as the browser takes downloads (WebDownloads.h).
    enum SaveRequest { kSaveData = 1, kSaveScreen = 2 };
    void RequestSave(int requests);
    void ServeSaveRequests();
    // Gives the browser its turn for this long (or one turn of its event
    // loop), then serves the save requests that came in meanwhile.
    void Sleep(double milliseconds);

    // What a test driver may look at.
    bool EventsPending() const { return !queue_.events.empty(); }
    long InputReads() const { return inputReads_; }
    long MenuPolls() const { return menuPolls_; }
    long ModalWaits() const { return modalWaits_; }
    // Modal waits begun with no event left in the queue.
    long QuietModalWaits() const { return quietModalWaits_; }
    long ReadsWithoutDrawing() const { return readsWithoutDrawing_; }
    double VirtualTicks() const { return virtualTicks_; }

private:
    void QueueButtons(bool touch = false);
    // Presents the screen if a frame is due and the screen changed.
    void PresentWhenDue();
    void PresentNow();
    // The page's pointer shown or hidden as the program wants it.
    void ShowCursorState();
    std::array<uint32_t, 256> CanvasColours() const;
    void YieldIfBusy();
    void SleepUntil(double until);
    void ShowTitle();
    void UpdateTitle();

    AdapterClass adapter_;
    bool paced_;
    const Screen* screen_ = nullptr;
    std::vector<uint32_t> picture_;  // RGBA bytes, one per screen pixel
    // The picture at the canvas's size, and how it is scaled; scaled here
    // only while the page cannot scale the screen itself.
    PictureScaling scaling_ = PictureScaling::Sharp;
    PictureScale scale_;
    std::vector<uint32_t> scaled_;
    bool shownPageScales_ = false;
    double presentMilliseconds_ = 0;

    EventQueue queue_;
    int mouseButtons_ = 0;
    int holdButtons_ = 0;
    int reportedButtons_ = 0;
    std::deque<int> saveRequests_;  // kSaveData or kSaveScreen, oldest first

    double start_ = 0;          // milliseconds, the page's clock
    double lastPresent_ = -1e9;
    double lastYield_ = 0;
    MenuPace pace_;
    bool mustPresent_ = true;
    int presentAsks_ = 0;
    int yieldAsks_ = 0;

    uint64_t shownDrawCounter_ = ~uint64_t{0};
    std::array<uint32_t, 256> shownColours_{};
    int shownWidth_ = 0, shownHeight_ = 0;
    bool shownCursor_ = true;
    bool keyPointerShown_ = false;  // the page's marker of a pointer moved by keys

    DeviceTitle title_;  // its times on the page's clock

    // Counts a test driver synchronises on, kept as the headless device
    // keeps them.
    long inputReads_ = 0;
    long menuPolls_ = 0;
    long modalWaits_ = 0;
    long quietModalWaits_ = 0;
    long readsWithoutDrawing_ = 0;
    double virtualTicks_ = 0;
};
