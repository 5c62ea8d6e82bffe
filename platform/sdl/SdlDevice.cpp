// The window device; what it supports is listed in SdlDevice.h.
#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#include <signal.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "platform/export/DataExport.h"
#include "platform/core/Fonts.h"
#include "platform/core/PlatformInternal.h"
#include "platform/sdl/SdlWindowSize.h"

namespace {

using Seconds = std::chrono::duration<double>;

// The window's size before any scaling: the smallest 4:3 size that holds
// every pixel of the adapter's screens, so that at scale 1 each screen pixel
// is one window pixel wide (the Hercules screen is 720 pixels wide).
struct BaseSize {
    int width, height;
};
BaseSize BaseSizeFor(AdapterClass adapter) {
    if (adapter == AdapterClass::Hercules) return {720, 540};
    return {640, 480};
}

// SDL turns SIGINT and SIGTERM into a quit event; a hang-up (the terminal
// the program was started from closed, a session ended) ends it the same
// way, through the flag the event pump reads.
volatile std::sig_atomic_t gHangUp = 0;
extern "C" void NoteHangUp(int) { gHangUp = 1; }


// The X window system takes a title through the C library's character
// locale, which the program leaves at "C": a title with anything beyond ASCII
// would not arrive at all. Dashes become hyphens, German letters their usual
// spelling, anything else a question mark.
std::string AsciiTitle(const std::string& utf8) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kSpellings{{
        {"\u2013", "-"}, {"\u2014", "-"}, {"\u00e4", "ae"}, {"\u00f6", "oe"}, {"\u00fc", "ue"},
        {"\u00c4", "Ae"}, {"\u00d6", "Oe"}, {"\u00dc", "Ue"}, {"\u00df", "ss"}, {"\u00b7", "."},
    }};
    std::string ascii;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            ascii += static_cast<char>(byte);
            ++i;
            continue;
        }
        size_t length = 1;
        while (i + length < utf8.size() &&
               (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80)
            ++length;
        const std::string_view character(utf8.data() + i, length);
        std::string_view spelled = "?";
        for (const auto& [from, to] : kSpellings)
            if (from == character) spelled = to;
        ascii += spelled;
        i += length;
    }
    return ascii;
}

// Ctrl held without Alt: AltGr, which some desktops report as Ctrl+Alt,
// types characters and is not a Ctrl combination.
bool IsCtrlOnly(int mod) { return (mod & KMOD_CTRL) != 0 && (mod & KMOD_ALT) == 0; }

}  // namespace

SdlDevice::SdlDevice(AdapterClass adapter) : adapter_(adapter) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // The cheapest way to the screen for a picture this small, measured on
    // X11 with and without a GPU driver and on the dummy driver: the software
    // renderer drawing into the window's shared-memory framebuffer. SDL
    // would otherwise put that framebuffer into an OpenGL texture, which
    // without a GPU costs ten times more. The environment variables
    // SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION still decide
    // first (hints set here have the lower priority).
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    struct sigaction hangUp {};
    hangUp.sa_handler = NoteHangUp;
    sigemptyset(&hangUp.sa_mask);
    hangUp.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &hangUp, nullptr);

    // The largest whole multiple of the base size that leaves room on the desktop.
    const BaseSize base = BaseSizeFor(adapter);
    int scale = 1;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        while (base.width * (scale + 1) <= desktop.w * 9 / 10 &&
               base.height * (scale + 1) <= desktop.h * 9 / 10)
            ++scale;
    }
    window_ =
        SDL_CreateWindow(kDeviceTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, base.width * scale,
                         base.height * scale, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        std::string error = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("cannot open the window: " + error);
    }
    SDL_SetWindowMinimumSize(window_, base.width / 2, base.height / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("cannot draw into the window: " + error);
    }
    SDL_RendererInfo info;
    // The software renderer draws straight into the window's framebuffer,
    // which keeps what was copied: a frame needs only the changed parts.
    // Others present from a back buffer whose content is undefined.
    keepsPicture_ = SDL_GetRendererInfo(renderer_, &info) == 0 &&
                    std::string_view(info.name) == "software";
    scaling_ = PictureScalingNamed(std::getenv("RESONANZ_SCALE"));
    SDL_ShowCursor(SDL_DISABLE);
    SDL_StartTextInput();
    start_ = Clock::now();
    frames_.next = start_;
    if (const char* path = std::getenv("RESONANZ_PRESENT_LOG"); path != nullptr && *path != '\0') {
        presentLog_ = std::fopen(path, "w");
        if (presentLog_ != nullptr) std::setvbuf(presentLog_, nullptr, _IOLBF, 0);
    }
}

SdlDevice::~SdlDevice() {
    if (presentLog_ != nullptr) std::fclose(presentLog_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    FreeSdlNotice(notice_);
    CloseSdlAudio(audio_);
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlDevice::AttachScreen(const Screen* screen) {
    screen_ = screen;
    mustPresent_ = true;
}

// ---------------------------------------------------------------- events

void SdlDevice::QueuePointer(int windowX, int windowY) {
    if (screen_ == nullptr || screen_->width <= 0 || screen_->height <= 0) return;
    // Window coordinates may differ from the renderer's pixels on high-DPI
    // desktops.
    int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const double px = static_cast<double>(windowX) * outputWidth / windowWidth;
    const double py = static_cast<double>(windowY) * outputHeight / windowHeight;
    const PicturePlace place = Placement();
    if (place.width <= 0 || place.height <= 0) return;
    int x = static_cast<int>((px - place.x) * screen_->width / place.width);
    int y = static_cast<int>((py - place.y) * screen_->height / place.height);
    if (px < place.x) x = 0;
    if (py < place.y) y = 0;
    x = std::clamp(x, 0, screen_->width - 1);
    y = std::clamp(y, 0, screen_->height - 1);
    MovePointer(queue_, x, y);
}

void SdlDevice::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && alt) {
        if (event.key.repeat == 0) ToggleFullScreen();
        return;
    }
    // Saving keys belong to the window, like Alt+Enter: the program never
    // sees them.
    if (key == SDLK_s && IsCtrlOnly(event.key.keysym.mod)) {
        if (event.key.repeat == 0) SaveMeasuredData();
        return;
    }
    if (key == SDLK_F12) {
        if (event.key.repeat == 0) SaveScreenPicture();
        return;
    }
    keyShifted_ = (event.key.keysym.mod & KMOD_SHIFT) != 0;
    keyRepeats_ = event.key.repeat != 0;
    const auto push = [this](std::string k) { PushKey(queue_, std::move(k), keyShifted_, keyRepeats_); };
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            push(kKeyEnter);
            break;
        case SDLK_ESCAPE:
            push(kKeyEsc);
            break;
        case SDLK_BACKSPACE:
            push(kKeyBackspace);
            break;
        case SDLK_TAB:
            push("\t");
            break;
        case SDLK_UP:
            push(kKeyUp);
            break;
        case SDLK_DOWN:
            push(kKeyDown);
            break;
        case SDLK_LEFT:
            push(kKeyLeft);
            break;
        case SDLK_RIGHT:
            push(kKeyRight);
            break;
        case SDLK_HOME:
            push(kKeyHome);
            break;
        case SDLK_END:
            push(kKeyEnd);
            break;
        case SDLK_DELETE:
            push(kKeyDelete);
            break;
        default:
            if (key >= SDLK_F1 && key <= SDLK_F10)
                push(FunctionKey(static_cast<int>(key - SDLK_F1) + 1));
            break;
    }
}

void SdlDevice::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitPending_ = true;
            break;
        case SDL_TEXTINPUT:
            // Some input methods still send the letter of Ctrl+S.
            if (IsCtrlOnly(SDL_GetModState()) && (std::string_view(event.text.text) == "s" ||
                                                   std::string_view(event.text.text) == "S"))
                break;
            for (char c : Cp437FromUtf8(event.text.text))
                PushKey(queue_, std::string(1, c), keyShifted_, keyRepeats_);
            break;
        case SDL_KEYDOWN:
            HandleKey(event);
            break;
        case SDL_KEYUP:
            PushKeyUp(queue_);
            break;
        case SDL_MOUSEMOTION:
            QueuePointer(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            int bit = 0;
            if (event.button.button == SDL_BUTTON_LEFT) bit = kButtonLeft;
            if (event.button.button == SDL_BUTTON_RIGHT) bit = kButtonRight;
            if (event.button.button == SDL_BUTTON_MIDDLE) bit = kButtonMiddle;
            if (bit == 0) break;
            QueuePointer(event.button.x, event.button.y);
            buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? (buttons_ | bit) : (buttons_ & ~bit);
            // SDL turns a finger on a touch screen into the left button.
            PushButtons(queue_, buttons_, event.button.which == SDL_TOUCH_MOUSEID);
            break;
        }
        case SDL_WINDOWEVENT:
            // What the window system may have lost or resized; focus and
            // pointer crossings change nothing in the picture.
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                    mustPresent_ = true;
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------- full screen

namespace {

// How long a window manager may take to give the window the whole display.
constexpr Uint32 kFullScreenWaitMilliseconds = 500;

// Whether the window has the display's size (as far as can be known).
bool CoversDisplay(SDL_Window* window, const SDL_Rect& display) {
    int width = 0, height = 0;
    if (!WindowSystemSize(window, width, height)) return true;
    return width == display.w && height == display.h;
}

}  // namespace

// Full screen is asked of the window manager, which gives the window the
// whole display. On an X server without one nobody answers: the window stays
// as it was while SDL counts it as full screen, and the next Alt+Enter only
// takes that back. So the window then makes itself full screen: without a
// border, moved and sized to the display, and back again to where it was.
void SdlDevice::ToggleFullScreen() {
    mustPresent_ = true;
    if (ownFullScreen_) {
        ownFullScreen_ = false;
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
        return;
    }
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
        SDL_SetWindowFullscreen(window_, 0);
        return;
    }
    SDL_Rect display;
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) {
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    // The window system's answer arrives as events; they stay queued for
    // the event loop.
    const Uint32 until = SDL_GetTicks() + kFullScreenWaitMilliseconds;
    for (;;) {
        SDL_PumpEvents();
        if (CoversDisplay(window_, display)) return;
        if (SDL_TICKS_PASSED(SDL_GetTicks(), until)) break;
        SDL_Delay(10);
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
    SDL_RaiseWindow(window_);
    ownFullScreen_ = true;
}

void SdlDevice::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
    if (gHangUp != 0) {
        gHangUp = 0;
        quitPending_ = true;
    }
    UpdateTitle();
}

void SdlDevice::ThrowIfQuit() {
    if (!quitPending_) return;
    quitPending_ = false;
    throw QuitRequested{};
}

bool SdlDevice::NextEvent(DeviceEvent& event) {
    if (queue_.events.empty()) PumpEvents();
    if (quitPending_) {
        quitPending_ = false;
        event = DeviceEvent{};
        event.type = DeviceEvent::Type::Quit;
        return true;
    }
    return PopEvent(queue_, event);
}

// The platform presents a due frame itself right after every read.
void SdlDevice::OnInputRead(bool drewSince) {
    (void)drewSince;
}

// ---------------------------------------------------------------- time

double SdlDevice::SecondsNow() const {
    return std::chrono::duration_cast<Seconds>(Clock::now() - start_).count();
}

double SdlDevice::NowTicks() {
    return SecondsNow() * kTicksPerSecond;
}

// Sleeps in slices that end when a changed picture's frame is due, so that
// frames keep their 60 Hz clock whatever the length of the sleep.
void SdlDevice::SleepUntil(Clock::time_point until) {
    for (;;) {
        PumpEvents();
        ThrowIfQuit();
        PresentIfDue();
        const Clock::time_point now = Clock::now();
        if (now >= until) return;
        Clock::time_point wake = std::min(until, now + FrameClock::kInterval);
        if (PictureChanged()) wake = std::min(wake, std::max(frames_.next, now));
        std::this_thread::sleep_until(wake);
    }
}

void SdlDevice::WaitForEvent(bool modal) {
    (void)modal;
    PumpEvents();
    ThrowIfQuit();
    if (queue_.events.empty()) {
        PresentIfDue();
        // A picture drawn but not shown yet (the prompt at the end of a sweep,
        // say) goes out as soon as its frame is due, not after the whole wait.
        int timeout = kWaitMilliseconds;
        if (PictureChanged()) {
            const double untilDue =
                std::chrono::duration_cast<Seconds>(frames_.next - Clock::now()).count();
            timeout = std::clamp(static_cast<int>(untilDue * 1000) + 1, 1, kWaitMilliseconds);
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, timeout) != 0) {
            HandleEvent(event);
            PumpEvents();
        }
        ThrowIfQuit();
    }
    PresentIfDue();
}

void SdlDevice::OnMenuPoll() {
    const double now = SecondsNow();
    const double due = NextMenuPoll(pace_, now);
    if (due > now) SleepUntil(start_ + std::chrono::duration_cast<Clock::duration>(Seconds(due)));
    PresentIfDue();
}

void SdlDevice::Pause(int ticks) {
    if (ticks <= 0) return;
    const auto length =
        std::chrono::duration_cast<Clock::duration>(Seconds(ticks / kTicksPerSecond));
    SleepUntil(Clock::now() + length);
}

// ---------------------------------------------------------------- title

void SdlDevice::Notify(const std::string& text, const std::string& brief) {
    ShowNotice(title_, text, SecondsNow() + kNoticeSeconds);
    noticeBrief_ = brief.empty() ? text : brief;
    ShowTitle();
    if (InFullScreen()) mustPresent_ = true;
}

void SdlDevice::SetStatusLine(const std::string& text) {
    title_.statusLine = text;
    ShowTitle();
}

void SdlDevice::UpdateTitle() {
    if (!EndNoticeIfOver(title_, [this] { return SecondsNow(); })) return;
    ShowTitle();
    // The picture comes back where the notice stood.
    if (InFullScreen()) mustPresent_ = true;
}

bool SdlDevice::InFullScreen() const {
    return ownFullScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

std::string SdlDevice::FullScreenNotice() const {
    return title_.hasNotice && InFullScreen() ? noticeBrief_ : std::string();
}

void SdlDevice::ShowTitle() {
    std::string text = AsciiTitle(TitleText(title_));
    if (text == title_.shown) return;
    SDL_SetWindowTitle(window_, text.c_str());
    title_.shown = std::move(text);
}

// ---------------------------------------------------------------- picture

PicturePlace SdlDevice::Placement() const {
    if (screen_ == nullptr) return PicturePlace{};
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    return PlacePicture(outputWidth, outputHeight, screen_->width, screen_->height, scaling_);
}

void SdlDevice::PointerMovedTo(int x, int y) {
    queue_.pointerX = x;
    queue_.pointerY = y;
}

PictureCursor SdlDevice::Cursor() const {
    PictureCursor cursor;
    cursor.visible = MouseCursorVisible();
    if (cursor.visible) {
        cursor.x = queue_.pointerX;
        cursor.y = queue_.pointerY;
    }
    return cursor;
}

// Whether the next frame would show something new.
bool SdlDevice::PictureChanged() const {
    if (mustPresent_) return true;
    if (screen_ == nullptr) return false;
    const PicturePlace place = Placement();
    return !screen_->dirty.Empty() ||
           PictureOutdated(picture_, *screen_, Cursor(), place.width, place.height);
}

void SdlDevice::PresentIfDue() {
    const Clock::time_point now = Clock::now();
    if (!frames_.Due(now) || !PictureChanged()) return;
    Present();
    frames_.Presented(now);
}

void SdlDevice::LogPresent() {
    if (presentLog_ == nullptr) return;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(presentLog_, "%.6f\n", std::chrono::duration_cast<Seconds>(sinceEpoch).count());
}

std::string SdlDevice::RendererName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0) return "?";
    return info.name;
}

void SdlDevice::Present() {
    const bool everything = mustPresent_;
    mustPresent_ = false;
    if (screen_ == nullptr || screen_->width <= 0 || screen_->height <= 0 ||
        screen_->pixels.size() <
            static_cast<size_t>(screen_->width) * static_cast<size_t>(screen_->height)) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderPresent(renderer_);
        LogPresent();
        return;
    }
    const PicturePlace place = Placement();
    if (place.width <= 0 || place.height <= 0) return;
    const DirtyRegion redrawn =
        UpdatePicture(picture_, *screen_, TakeDirtyRegion(), Cursor(), place.width, place.height);
    if (texture_ == nullptr || textureWidth_ != place.width || textureHeight_ != place.height) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, place.width, place.height);
        textureWidth_ = place.width;
        textureHeight_ = place.height;
        if (texture_ == nullptr) return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        SDL_UpdateTexture(texture_, nullptr, picture_.pixels.data(),
                          place.width * static_cast<int>(sizeof(uint32_t)));
    } else {
        for (int i = 0; i < redrawn.count; ++i) {
            const DirtyRect& r = redrawn.rects[static_cast<size_t>(i)];
            const SDL_Rect part{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1};
            SDL_UpdateTexture(texture_, &part,
                              picture_.pixels.data() + static_cast<size_t>(r.y1) * place.width + r.x1,
                              place.width * static_cast<int>(sizeof(uint32_t)));
        }
    }
    if (!everything && redrawn.Empty()) return;
    if (everything || !keepsPicture_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect target{place.x, place.y, place.width, place.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    } else {
        for (int i = 0; i < redrawn.count; ++i) {
            const DirtyRect& r = redrawn.rects[static_cast<size_t>(i)];
            const SDL_Rect part{r.x1, r.y1, r.x2 - r.x1 + 1, r.y2 - r.y1 + 1};
            const SDL_Rect target{place.x + r.x1, place.y + r.y1, part.w, part.h};
            SDL_RenderCopy(renderer_, texture_, &part, &target);
        }
    }
    DrawSdlNotice(renderer_, notice_, FullScreenNotice(), place, screen_->width, screen_->height,
                  CharHeight());
    SDL_RenderPresent(renderer_);
    LogPresent();
}
