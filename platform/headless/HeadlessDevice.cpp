/*
 * Stands in for a real device: input comes from a queue that callers fill or that an attached feed
 * tops up, and time is a counter moved only by waits and pauses. Reads, waits, menu polls and
 * pauses each give the feed a turn, so a feed can act wherever the program hands over control.
 * Without a feed, a wait on an empty queue ends the run by exception.
 */
#include "platform/headless/HeadlessDevice.h"

#include <utility>

#include "platform/core/Fonts.h"

namespace {

// A program that reads this often in a row without ever finding an event,
// with nothing that could still deliver one, is waiting for input that will
// never come.
constexpr long kReadsBeforeExhausted = 1'000'000;

}  // namespace

// ---------------------------------------------------------------- printer capture

uint8_t CapturePrinterPort::ReadStatus() {
    if (failAfter == 0) return kPrinterIoError | kPrinterSelected | kPrinterNotBusy;
    return status;
}

bool CapturePrinterPort::Write(uint8_t byte) {
    if (failAfter == 0) return false;
    bytes.push_back(byte);
    // A negative count is left alone and never fails; with 2, two bytes are stored and the third
    // is refused.
    if (failAfter > 0) --failAfter;
    return true;
}

bool CapturePrinterPort::EndJob(bool ok) {
    (void)ok;
    ++jobsEnded;
    return true;
}

// ---------------------------------------------------------------- device

HeadlessDevice::HeadlessDevice(AdapterClass adapter) : adapter_(adapter) {}

HeadlessDevice::~HeadlessDevice() = default;

void HeadlessDevice::QueueKey(std::string key, bool shift) {
    PushKey(queue_, std::move(key), shift);
}

void HeadlessDevice::QueueText(std::string_view utf8) {
    // Converting first makes each character one byte, so "ä", two bytes in UTF-8, becomes one key
    // and not two.
    for (char c : Cp437FromUtf8(utf8)) QueueKey(std::string(1, c));
}

void HeadlessDevice::QueueMove(int x, int y) {
    PushMove(queue_, x, y);
}

void HeadlessDevice::QueueButtons(int buttons, bool touch) {
    PushButtons(queue_, buttons, touch);
}

void HeadlessDevice::QueueClick(int x, int y, int buttons) {
    QueueMove(x, y);
    QueueButtons(buttons);
    QueueButtons(0);
}

void HeadlessDevice::AttachFeed(InputFeed feed) {
    feed_ = std::move(feed);
}

void HeadlessDevice::GiveScriptAChance() {
    if (feed_) feed_(*this);
}

bool HeadlessDevice::NextEvent(DeviceEvent& event) {
    if (queue_.events.empty()) GiveScriptAChance();
    if (!PopEvent(queue_, event)) return false;
    readsWithoutEvent_ = 0;
    return true;
}

void HeadlessDevice::OnInputRead(bool drewSince) {
    ++inputReads_;
    ++interactions_;
    readsWithoutDrawing_ = drewSince ? 0 : readsWithoutDrawing_ + 1;
    // Counted before the feed's turn; only an event taken in NextEvent sets it back to 0.
    if (queue_.events.empty()) ++readsWithoutEvent_;
    GiveScriptAChance();
    if (!feed_ && queue_.events.empty() && readsWithoutEvent_ >= kReadsBeforeExhausted)
        throw InputExhausted{};
}

void HeadlessDevice::WaitForEvent(bool modal) {
    ++interactions_;
    ticks_ += 1;
    waitingModal_ = modal;
    if (modal) ++modalWaits_;
    // Must come before the feed's turn, which may fill the queue.
    if (modal && queue_.events.empty()) ++quietModalWaits_;
    GiveScriptAChance();
    if (!feed_ && queue_.events.empty()) throw InputExhausted{};
}

void HeadlessDevice::OnMenuPoll() {
    ++menuPolls_;
    ++interactions_;
    GiveScriptAChance();
}

void HeadlessDevice::SetStatusLine(const std::string& text) {
    if (text == statusLine_) return;
    statusLine_ = text;
    ++statusLineChanges_;
}

void HeadlessDevice::Pause(int ticks) {
    ++interactions_;
    // A pause of zero or less leaves the time alone, but still counts as an interaction.
    if (ticks > 0) ticks_ += ticks;
    GiveScriptAChance();
}
