// SdlDevice: the program in a desktop window.
//
// Supports:
// - every video mode of the platform, shown at 4:3 like a monitor of the
//   time: 640x480 with square pixels, 640x350, 640x200, 320x200 and 720x348
//   stretched to 4:3;
// - a resizable window, nearest-neighbour scaling by whole factors when the
//   window is big enough (letterboxed otherwise), Alt+Enter for full screen;
// - the pointer mapped back to screen pixels, the program's mouse cursor
//   drawn over the shown picture (never into the framebuffer), the desktop's
//   own cursor hidden over the window;
// - keys: typed characters in code page 437, Enter, Esc, Backspace, Tab,
//   F1-F10, the arrows, Home, End and Delete as the platform encodes them;
// - Ctrl+S saves the measured data (messdaten-NNN.csv) and F12 the screen
//   (bildschirm-NNN.png) beside the printer's pages, with a notice in the
//   title; the program never sees either key;
// - closing the window, or SIGTERM, as a Quit event;
// - pacing: each menu poll holds the program to 4 s per 624 polls, so that a
//   full-width sweep takes four seconds; pauses last n/18.2 s; waits sleep in
//   the event queue. The picture is presented at most about 60 times a
//   second, at reads, polls and inside every wait and pause.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/device/Device.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

class SdlDevice : public Device {
public:
    // Opens the window; throws std::runtime_error if that is impossible.
    SdlDevice();
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

    AdapterClass Adapter() const override { return AdapterClass::EgaOrVga; }
    void AttachScreen(const Screen* screen) override;
    bool NextEvent(DeviceEvent& event) override;
    void OnInputRead(bool drewSince) override;
    void WaitForEvent(bool modal) override;
    void OnMenuPoll() override;
    void Pause(int ticks) override;
    double NowTicks() override;
    void PresentIfDue() override;
    void Notify(const std::string& text) override;
    void SetStatusLine(const std::string& text) override;

    // Shows the screen now, whether due or not.
    void Present();

private:
    using Clock = std::chrono::steady_clock;

    void PumpEvents();
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void QueueKey(std::string key);
    void QueuePointer(int windowX, int windowY);
    void ThrowIfQuit();
    void SleepUntil(Clock::time_point until);
    void UpdateTitle();
    void ShowTitle();
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Placement PicturePlacement() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    const Screen* screen_ = nullptr;
    std::vector<uint32_t> picture_;

    std::deque<DeviceEvent> events_;
    bool quitPending_ = false;
    int buttons_ = 0;
    int pointerX_ = 0, pointerY_ = 0;  // screen pixel

    Clock::time_point start_;
    Clock::time_point lastPresent_;
    Clock::time_point paceTarget_;
    bool paceStarted_ = false;
    bool mustPresent_ = true;

    // What the last presented frame showed, to skip frames that would not
    // change.
    uint64_t shownDrawCounter_ = ~uint64_t{0};
    bool shownCursor_ = false;
    int shownPointerX_ = -1, shownPointerY_ = -1;
    std::vector<uint32_t> shownColours_;

    std::string notice_;
    Clock::time_point noticeUntil_;
    bool titleHasNotice_ = false;
    std::string statusLine_;
    // The title as last handed to the window system: setting it costs a round
    // trip to the desktop, so only a changed title is set.
    std::string shownTitle_;
};
