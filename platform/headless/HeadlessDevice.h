// HeadlessDevice: no window, no pace.
//
// Supports: every video mode (the framebuffer is read directly), virtual time
// that only pauses and waits advance, input queued by a test or fed from a
// replay script (ReplayScript.h), PNG snapshots of the screen, the printer
// channel captured in memory with a settable status, the lines of the
// screen's description and the sound samples kept in order.
//
// Virtual time: Pause(n) advances it by n ticks, every WaitForEvent by one
// tick; nothing else moves it. Without a script, a wait with no event pending
// throws InputExhausted, and so do 1,000,000 input reads in a row that find
// no event (a test that forgot to queue input ends instead of hanging).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/PrinterPort.h"
#include "platform/core/Device.h"
#include "platform/core/EventQueue.h"

// Thrown when the program waits for input that will never come (no script,
// or the script has run out): ends a test or a replay run instead of hanging.
struct InputExhausted {};
// Thrown when a run command of a script was not satisfied within its bound.
struct ReplayBoundExceeded {
    int line = 0;
    // Set for `ticks` when no virtual time passed at all: the program ran
    // without ever waiting or pausing (a held button that ends every prompt).
    bool timeStood = false;
};
// Thrown when the script has run out while the program still runs.
struct ReplayFinished {};

// Printer bytes captured in memory, with an injectable status.
class CapturePrinterPort : public PrinterPort {
public:
    uint8_t ReadStatus() override;
    bool Write(uint8_t byte) override;
    bool EndJob(bool ok) override;
    void SelectModel(int model) override { pins = model; }

    std::vector<uint8_t> bytes;
    uint8_t status = kPrinterNotBusy | kPrinterSelected;  // "ok"
    // Bytes still let through before every status read reports an I/O error;
    // negative: no failure planned.
    long failAfter = -1;
    int jobsEnded = 0;
    int pins = 0;  // the printer model last chosen; 0 before any
};

class HeadlessDevice : public Device {
public:
    explicit HeadlessDevice(AdapterClass adapter = AdapterClass::EgaOrVga);
    ~HeadlessDevice() override;

    // --- input queued directly (tests) ---
    void QueueKey(std::string key, bool shift = false);  // encoded as PollKey returns it
    void QueueText(std::string_view utf8);     // each character as a key press
    void QueueMove(int x, int y);              // absolute screen pixel
    void QueueButtons(int buttons, bool touch = false);
    // Press at (x, y), then release: the platform sees each change on a read.
    void QueueClick(int x, int y, int buttons = kButtonLeft);

    // --- something else feeds the input instead (a replay script, see
    // AttachScript in ReplayScript.h): asked at every input read, wait, menu
    // poll and pause; an empty feed gives the input back to the queue ---
    using InputFeed = std::function<void(HeadlessDevice&)>;
    void AttachFeed(InputFeed feed);

    // --- what a test can look at ---
    const Screen* AttachedScreen() const { return screen_; }
    double VirtualTicks() const { return ticks_; }
    long MenuPolls() const { return menuPolls_; }
    long InputReads() const { return inputReads_; }
    bool WaitingModal() const { return waitingModal_; }
    // Waits inside the platform's modal services so far.
    long ModalWaits() const { return modalWaits_; }
    // Modal waits begun with no event left in the queue.
    long QuietModalWaits() const { return quietModalWaits_; }
    // Input reads, waits, menu polls and pauses so far: how often the program
    // has handed control to the device.
    long Interactions() const { return interactions_; }
    bool EventsPending() const { return !queue_.events.empty(); }
    CapturePrinterPort& Printer() { return printer_; }
    void SetAdapter(AdapterClass adapter) { adapter_ = adapter; }
    // The last status line the program set, and how often it changed.
    const std::string& StatusLine() const { return statusLine_; }
    // Every line of the screen's description since the start, in order;
    // kept only once asked for (a script that writes them asks at once), so
    // that a long run that never reads them does not collect them.
    void KeepDescription() { keepDescription_ = true; }
    const std::vector<std::string>& Described() const { return described_; }
    // Every sound sample since the start, kept the same way (`sound FILE`).
    void KeepSound() { keepSound_ = true; }
    const std::vector<int16_t>& Sound() const { return sound_; }
    long StatusLineChanges() const { return statusLineChanges_; }

    // Device
    AdapterClass Adapter() const override { return adapter_; }
    void AttachScreen(const Screen* screen) override { screen_ = screen; }
    bool NextEvent(DeviceEvent& event) override;
    void OnInputRead(bool drewSince) override;
    void WaitForEvent(bool modal) override;
    void OnMenuPoll() override;
    void Pause(int ticks) override;
    double NowTicks() override { return ticks_; }
    void PresentIfDue() override {}
    void SetStatusLine(const std::string& text) override;
    void Describe(const std::string& line) override {
        if (keepDescription_) described_.push_back(line);
    }
    void PlaySound(const std::vector<int16_t>& samples) override {
        if (keepSound_) sound_.insert(sound_.end(), samples.begin(), samples.end());
    }

    // Used by the script runner.
    void PushEvent(const DeviceEvent& event) { queue_.events.push_back(event); }
    long readsWithoutDrawing() const { return readsWithoutDrawing_; }

private:
    AdapterClass adapter_;
    const Screen* screen_ = nullptr;
    InputFeed feed_;
    EventQueue queue_;
    CapturePrinterPort printer_;
    double ticks_ = 0;
    long menuPolls_ = 0;
    long inputReads_ = 0;
    long readsWithoutDrawing_ = 0;
    long readsWithoutEvent_ = 0;
    long modalWaits_ = 0;
    long quietModalWaits_ = 0;
    long interactions_ = 0;
    bool waitingModal_ = false;
    std::string statusLine_;
    long statusLineChanges_ = 0;
    std::vector<std::string> described_;
    bool keepDescription_ = false;
    std::vector<int16_t> sound_;
    bool keepSound_ = false;

    void GiveScriptAChance();
};
