// The web device; what it supports is listed in WebDevice.h.
#include "platform/web/WebDevice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/core/PlatformInternal.h"
#include "platform/web/WebBridge.h"
#include "platform/web/WebDownloads.h"
#include "platform/web/WebGate.h"

namespace {

// The page's clock counts milliseconds.
constexpr double kMillisecondsPerTick = 1000.0 / kTicksPerSecond;
constexpr double kFrameInterval = 1000.0 / 60.0;
// Running longer than this without giving the browser a turn would freeze
// the page: input, painting and the page's buttons all wait for it.
constexpr double kLongestStretch = 30;
constexpr double kNoticeMilliseconds = 1000.0 * kNoticeSeconds;
// Reading the page's clock costs a call out to the browser (a few tenths of
// a microsecond, as much as a plot step's own work); the platform asks at
// every input read whether a frame is due, and a sweep run flat out reads
// thousands of times, well under a microsecond apart. So only every so many
// asks look at the clock: a small part of a frame even when the reads are
// tens of microseconds apart.
constexpr int kAsksPerClockRead = 64;


}  // namespace

WebDevice::WebDevice(AdapterClass adapter, bool paced) : adapter_(adapter), paced_(paced) {
    scaling_ = PictureScalingNamed(WebUrlParameter("scale").c_str());
    start_ = WebNow();
    lastYield_ = start_;
    WebSetTitle(title_.shown);
}

WebDevice::~WebDevice() = default;

void WebDevice::AttachScreen(const Screen* screen) {
    screen_ = screen;
    mustPresent_ = true;
}

// ---------------------------------------------------------------- events

void WebDevice::QueueKey(std::string key, bool shift, bool repeat) {
    PushKey(queue_, std::move(key), shift, repeat);
    WakeUp();
}

void WebDevice::QueueKeyUp() {
    PushKeyUp(queue_);
    WakeUp();
}

// The browser's cursor cannot be moved: the page draws a marker of its own
// at the pointer the keys moved, until the mouse moves again.
void WebDevice::PointerMovedTo(int x, int y) {
    queue_.pointerX = x;
    queue_.pointerY = y;
    if (screen_ == nullptr || !MouseCursorVisible()) return;
    WebShowKeyPointer(x, y, screen_->width, screen_->height);
    keyPointerShown_ = true;
}

// The canvas is the picture; CSS pixels map straight onto the screen.
void WebDevice::PointerAt(double cssX, double cssY, double cssWidth, double cssHeight) {
    if (screen_ == nullptr || screen_->width <= 0 || screen_->height <= 0) return;
    if (cssWidth <= 0 || cssHeight <= 0) return;
    const int x = std::clamp(static_cast<int>(std::floor(cssX * screen_->width / cssWidth)), 0,
                             screen_->width - 1);
    const int y = std::clamp(static_cast<int>(std::floor(cssY * screen_->height / cssHeight)), 0,
                             screen_->height - 1);
    if (!MovePointer(queue_, x, y)) return;
    if (keyPointerShown_) {
        WebShowKeyPointer(-1, -1, 0, 0);
        keyPointerShown_ = false;
    }
    WakeUp();
}

void WebDevice::QueueButtons(bool touch) {
    const int buttons = mouseButtons_ | holdButtons_;
    if (buttons == reportedButtons_) return;
    reportedButtons_ = buttons;
    PushButtons(queue_, buttons, touch);
    WakeUp();
}

void WebDevice::SetMouseButton(int bit, bool down, bool touch) {
    mouseButtons_ = down ? (mouseButtons_ | bit) : (mouseButtons_ & ~bit);
    QueueButtons(touch);
}

void WebDevice::SetHoldButtons(int bits) {
    holdButtons_ = bits;
    QueueButtons();
}

void WebDevice::WakeUp() {
    WebWake();
}

void WebDevice::RequestSave(int requests) {
    if ((requests & kSaveData) != 0) saveRequests_.push_back(kSaveData);
    if ((requests & kSaveScreen) != 0) saveRequests_.push_back(kSaveScreen);
    WakeUp();
}

// Requests that come faster than the browser takes downloads wait here for
// a later call: the program goes on meanwhile.
void WebDevice::ServeSaveRequests() {
    while (!saveRequests_.empty() && DownloadTurnNow()) {
        const int request = saveRequests_.front();
        saveRequests_.pop_front();
        if (request == kSaveData)
            OfferMeasuredData();
        else
            OfferScreenPicture();
    }
}

bool WebDevice::NextEvent(DeviceEvent& event) {
    ServeSaveRequests();
    if (queue_.events.empty()) GateCheck(*this);
    return PopEvent(queue_, event);
}

void WebDevice::OnInputRead(bool drewSince) {
    ++inputReads_;
    readsWithoutDrawing_ = drewSince ? 0 : readsWithoutDrawing_ + 1;
    UpdateTitle();
    GateCheck(*this);
    YieldIfBusy();
}

// ---------------------------------------------------------------- time

double WebDevice::NowTicks() {
    if (GateEnabled()) return virtualTicks_;
    return (WebNow() - start_) / kMillisecondsPerTick;
}

void WebDevice::Sleep(double milliseconds) {
    WebWait(milliseconds);
    lastYield_ = WebNow();
    ServeSaveRequests();
}

void WebDevice::YieldIfBusy() {
    if (++yieldAsks_ < kAsksPerClockRead) return;
    yieldAsks_ = 0;
    if (WebNow() - lastYield_ < kLongestStretch) return;
    PresentWhenDue();
    Sleep(0);
}

void WebDevice::SleepUntil(double until) {
    for (;;) {
        PresentWhenDue();
        const double now = WebNow();
        if (now >= until) return;
        Sleep(std::min(until - now, kFrameInterval));
    }
}

void WebDevice::WaitForEvent(bool modal) {
    virtualTicks_ += 1;
    if (modal) ++modalWaits_;
    if (modal && queue_.events.empty()) ++quietModalWaits_;
    UpdateTitle();
    GateCheck(*this);
    if (!queue_.events.empty()) return;
    if (!paced_) {
        YieldIfBusy();
        return;
    }
    // A picture drawn but not shown yet (the prompt at the end of a sweep,
    // say) goes out as soon as a frame is due, not after the whole wait.
    PresentWhenDue();
    double timeout = kWaitMilliseconds;
    if (mustPresent_ || (screen_ != nullptr && screen_->drawCounter != shownDrawCounter_))
        timeout = std::clamp(kFrameInterval - (WebNow() - lastPresent_) + 1, 1.0, timeout);
    Sleep(timeout);
    PresentWhenDue();
}

void WebDevice::OnMenuPoll() {
    ++menuPolls_;
    GateCheck(*this);
    if (!paced_) {
        YieldIfBusy();
        return;
    }
    const double now = WebNow();
    const double due = NextMenuPoll(pace_, now / 1000.0) * 1000.0;
    if (due > now) SleepUntil(due);
    PresentWhenDue();
}

void WebDevice::Pause(int ticks) {
    if (ticks > 0) virtualTicks_ += ticks;
    GateCheck(*this);
    if (ticks <= 0) return;
    if (!paced_) {
        YieldIfBusy();
        return;
    }
    SleepUntil(WebNow() + ticks * kMillisecondsPerTick);
}

// ---------------------------------------------------------------- title

void WebDevice::Notify(const std::string& text, const std::string& brief) {
    (void)brief;  // the page shows its notice beside the picture, with room
    ShowNotice(title_, text, WebNow() + kNoticeMilliseconds);
    ShowTitle();
    WebShowNotice(text);
}

void WebDevice::SetStatusLine(const std::string& text) {
    title_.statusLine = text;
    ShowTitle();
}

void WebDevice::UpdateTitle() {
    if (!EndNoticeIfOver(title_, WebNow)) return;
    ShowTitle();
    WebShowNotice("");
}

void WebDevice::ShowTitle() {
    std::string text = TitleText(title_);
    if (text == title_.shown) return;
    WebSetTitle(text);
    title_.shown = std::move(text);
}

// ---------------------------------------------------------------- picture

void WebDevice::PresentIfDue() {
    if (++presentAsks_ < kAsksPerClockRead && !mustPresent_) return;
    presentAsks_ = 0;
    PresentWhenDue();
}

void WebDevice::PresentWhenDue() {
    const double now = WebNow();
    if (now - lastPresent_ < kFrameInterval) return;
    lastPresent_ = now;
    if (screen_ == nullptr) return;
    Present();
}

// The canvas takes red, green, blue and alpha bytes: a little-endian word
// of alpha, blue, green, red (WebAssembly is little-endian).
std::array<uint32_t, 256> WebDevice::CanvasColours() const {
    std::array<uint32_t, 256> lookup{};
    const int colours = std::clamp(screen_->colourCount, 1, 256);
    for (int c = 0; c < colours; ++c) {
        const Rgb colour = screen_->ColourOf(c);
        lookup[static_cast<size_t>(c)] = 0xFF000000u | (uint32_t{colour.b} << 16) |
                                         (uint32_t{colour.g} << 8) | uint32_t{colour.r};
    }
    return lookup;
}

void WebDevice::ShowCursorState() {
    const bool cursor = MouseCursorVisible();
    if (cursor == shownCursor_) return;
    shownCursor_ = cursor;
    WebShowCursor(cursor);
    if (!cursor && keyPointerShown_) {
        WebShowKeyPointer(-1, -1, 0, 0);
        keyPointerShown_ = false;
    }
}

void WebDevice::Present() {
    const double began = WebNow();
    lastPresent_ = began;
    PresentNow();
    presentMilliseconds_ += WebNow() - began;
}

// Only what was drawn since the last picture is converted and painted,
// unless the whole picture is out of date (another mode, other colours, a
// new size); when nothing changed, nothing goes to the page.
void WebDevice::PresentNow() {
    ShowCursorState();
    if (screen_ == nullptr || screen_->width <= 0 || screen_->height <= 0) return;
    const int width = screen_->width, height = screen_->height;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    if (screen_->pixels.size() < count) return;
    const std::array<uint32_t, 256> lookup = CanvasColours();
    const DirtyRegion drawn = TakeDirtyRegion();
    // The canvas's pixels: the picture's place in the area the page gives it
    // (the screen's own size until the page has laid itself out).
    int areaWidth = 0, areaHeight = 0;
    WebCanvasArea(areaWidth, areaHeight);
    PicturePlace place{0, 0, width, height};
    if (areaWidth > 0 && areaHeight > 0)
        place = PlacePicture(areaWidth, areaHeight, width, height, scaling_);
    // Where the page's graphics scale the screen themselves, only the screen
    // goes over; otherwise the picture is scaled here at the canvas's size.
    const bool pageScales = WebPageScales();
    const bool rescaled = scale_.width != place.width || scale_.height != place.height ||
                          scale_.screenWidth != width || scale_.screenHeight != height;
    const bool everything = mustPresent_ || width != shownWidth_ || height != shownHeight_ ||
                            lookup != shownColours_ || picture_.size() != count || rescaled ||
                            pageScales != shownPageScales_;
    mustPresent_ = false;
    shownPageScales_ = pageScales;
    if (rescaled) scale_ = MakePictureScale(width, height, place.width, place.height);
    if (pageScales) {
        scaled_ = {};
    } else if (scaled_.size() != static_cast<size_t>(place.width) * static_cast<size_t>(place.height)) {
        scaled_.assign(static_cast<size_t>(place.width) * static_cast<size_t>(place.height), 0);
    }
    DirtyRect changed;   // screen pixels
    DirtyRect repaint;   // canvas pixels
    if (everything) {
        picture_.resize(count);
        changed = DirtyRect{0, 0, width - 1, height - 1};
        for (size_t i = 0; i < count; ++i) picture_[i] = lookup[screen_->pixels[i]];
        repaint = DirtyRect{0, 0, place.width - 1, place.height - 1};
        if (!pageScales) ScalePicture(scale_, screen_->pixels.data(), lookup, repaint, scaled_.data());
    } else {
        for (int r = 0; r < drawn.count; ++r) {
            const DirtyRect rect = CutDirtyRect(drawn.rects[static_cast<size_t>(r)], width, height);
            if (rect.Empty()) continue;
            changed = changed.Empty() ? rect : Bounds(changed, rect);
            for (int y = rect.y1; y <= rect.y2; ++y) {
                const size_t row = static_cast<size_t>(y) * static_cast<size_t>(width);
                for (int x = rect.x1; x <= rect.x2; ++x)
                    picture_[row + static_cast<size_t>(x)] =
                        lookup[screen_->pixels[row + static_cast<size_t>(x)]];
            }
            const DirtyRect part = ScaledRect(scale_, rect);
            if (part.Empty()) continue;
            if (!pageScales) ScalePicture(scale_, screen_->pixels.data(), lookup, part, scaled_.data());
            repaint = repaint.Empty() ? part : Bounds(repaint, part);
        }
    }
    shownDrawCounter_ = screen_->drawCounter;
    shownWidth_ = width;
    shownHeight_ = height;
    shownColours_ = lookup;
    if (changed.Empty()) return;
    WebShowScreen(reinterpret_cast<const uint8_t*>(picture_.data()), width, height, changed.y1,
                  changed.y2 - changed.y1 + 1);
    if (repaint.Empty()) return;
    WebShowPicture(pageScales ? nullptr : reinterpret_cast<const uint8_t*>(scaled_.data()),
                   place.width, place.height,
                   WebRect{static_cast<double>(repaint.x1), static_cast<double>(repaint.y1),
                           static_cast<double>(repaint.x2 - repaint.x1 + 1),
                           static_cast<double>(repaint.y2 - repaint.y1 + 1)});
}
