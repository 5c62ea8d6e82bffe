// SdlDevice: the program in a desktop window.
//
// Supports:
// - every video mode of the platform, shown at 4:3 like a monitor of the
//   time: 640x480 with square pixels, 640x350, 640x200, 320x200 and 720x348
//   stretched to 4:3;
// - a window opened at the largest whole multiple of 640x480 (720x540 for
//   the Hercules card) that fits the desktop;
// - a resizable window and Alt+Enter for full screen; the picture fills the
//   largest 4:3 rectangle of either, sharp at any size (PictureScaler.h), or
//   with RESONANZ_SCALE=integer in whole multiples of the screen only;
// - the pointer mapped back to screen pixels, the program's mouse cursor
//   drawn over the shown picture at a size of its own (never into the
//   framebuffer), the desktop's own cursor hidden over the window;
// - keys: typed characters in code page 437, Enter, Esc, Backspace, Tab,
//   F1-F10, the arrows, Home, End and Delete as the platform encodes them,
//   each marked with Shift and auto-repeat; the pointer moved by the program
//   (keys standing in for the mouse) moves the cursor drawn;
// - Ctrl+S saves the measured data (messdaten-NNN.csv, data-NNN.csv with
//   English screens) and F12 the screen (bildschirm-NNN.png, screen-NNN.png)
//   beside the printer's pages, with a notice in the
//   title; the program never sees either key; in full screen the notices
//   stand in the picture's top row instead, at its text size and with the
//   file's name only (SdlNotice.h);
// - closing the window, or SIGTERM, SIGINT or SIGHUP, as a Quit event;
// - pacing: each menu poll holds the program to 4 s per 624 polls, so that a
//   full-width sweep takes four seconds; pauses last n/18.2 s; waits sleep in
//   the event queue;
// - presenting: only what changed since the last frame (the screen's dirty
//   region, the cursor's old and new place) is converted, uploaded and
//   copied, and nothing at all while nothing changes; a resize or an expose
//   shows everything again. Frames follow a steady 60 Hz clock: a frame is
//   due every 1/60 s while the picture changes, and sleeps in polls, pauses
//   and waits end at the frame's time to present it;
// - renderers: SDL's software renderer on the window's own framebuffer by
//   default, the cheapest of SDL's renderers for a picture this small (on
//   X11 it uses shared memory, where the accelerated one goes through
//   OpenGL, in software when there is no GPU driver); SDL_RENDER_DRIVER and
//   SDL_FRAMEBUFFER_ACCELERATION choose otherwise;
// - the description of the screen printed on standard output and/or spoken
//   through speech-dispatcher, as the window's settings ask (SdlDescription.cpp);
// - sound: the program's samples played through SDL's audio queue (SdlAudio.h);
// - RESONANZ_PRESENT_LOG=file writes the time of every presented frame
//   (seconds since 1970, one a line), for measuring the frame rate.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/core/Device.h"
#include "platform/core/DevicePace.h"
#include "platform/core/DeviceTitle.h"
#include "platform/core/EventQueue.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFrameClock.h"
#include "platform/sdl/SdlNotice.h"
#include "platform/sdl/SdlPicture.h"
#include "platform/sdl/Speech.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

class SdlDevice : public Device {
public:
    // Opens the window; throws std::runtime_error if that is impossible.
    // `adapter` is the graphics card the program finds.
    explicit SdlDevice(AdapterClass adapter = AdapterClass::EgaOrVga);
    ~SdlDevice() override;
    SdlDevice(const SdlDevice&) = delete;
    SdlDevice& operator=(const SdlDevice&) = delete;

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

    // Where the description's lines go: standard output, speech, both or
    // neither (the default).
    void SetDescriptionOutputs(bool toStdout, SpeechConnection speech);

    // Shows what changed on the screen now, whether a frame is due or not.
    void Present();
    // The name of the SDL renderer in use.
    std::string RendererName() const;

private:
    AdapterClass adapter_;
    using Clock = std::chrono::steady_clock;

    void PumpEvents();
    void ToggleFullScreen();
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void QueuePointer(int windowX, int windowY);
    void ThrowIfQuit();
    void SleepUntil(Clock::time_point until);
    void UpdateTitle();
    void ShowTitle();
    double SecondsNow() const;
    PictureCursor Cursor() const;
    bool PictureChanged() const;
    void LogPresent();
    // Where the picture stands in the window's pixels now.
    PicturePlace Placement() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    bool keepsPicture_ = false;  // the renderer keeps what was copied between frames
    const Screen* screen_ = nullptr;
    PictureScaling scaling_ = PictureScaling::Sharp;
    WindowPicture picture_;

    EventQueue queue_;  // its pointer: the screen pixel under the mouse
    bool quitPending_ = false;
    // Full screen made by the window itself (no window manager carried it
    // out), and the window's place before.
    bool ownFullScreen_ = false;
    struct {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;
    int buttons_ = 0;
    // The last key press: the text it types comes as an event of its own,
    // which says neither whether Shift was held nor whether it repeats.
    bool keyShifted_ = false, keyRepeats_ = false;

    Clock::time_point start_;
    FrameClock frames_;
    MenuPace pace_;  // its times in seconds since start_
    // Everything must be shown again (a new screen, a resize, an expose).
    bool mustPresent_ = true;
    std::FILE* presentLog_ = nullptr;

    DeviceTitle title_;  // its times in seconds since start_
    // In full screen no title shows: the notice stands over the picture.
    bool InFullScreen() const;
    std::string FullScreenNotice() const;
    SdlNotice notice_;

    bool describeToStdout_ = false;
    SpeechConnection speech_;
    SdlAudio audio_;
    std::string noticeBrief_;  // the notice as the full-screen picture shows it
};
