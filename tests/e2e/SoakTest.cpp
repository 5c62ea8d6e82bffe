// A long run of the whole program in this process: 2,000 sweeps through all
// five graph kinds with the exciter frequency raised and lowered and
// resonance points measured. The program must not hold on to more memory
// as it goes: its live heap and its peak resident size after the first
// sweep stay where they are, within a generous margin.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "platform/core/PrinterPort.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/replay/ReplayScript.h"
#include "support/ReplayScripts.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef SOAK_ADDRESS_SANITIZER
// The sanitizer runtime's own count of the bytes the program holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kSweeps = 2000;
// A sweep ends at its continue prompt; the soak answers each one.
constexpr const char* kAnswerPrompt = "idle\nkey Space\n";
// Hot keys of the GRAFIK items 1 to 5.
constexpr const char kGraphKeys[] = {'p', 'x', 'f', 'h', 'r'};
constexpr int kSweepsPerGraphKind = 10;
// The entry screen's prompt and the information window.
constexpr int kPromptsBeforeFirstSweep = 2;

// The graph kinds come round every 50 sweeps.
constexpr int kCycle = 5 * kSweepsPerGraphKind;
// Growth allowed: a leak of some 40 bytes per sweep crosses the heap margin
// between the early and the late figure; the resident size only has to stay
// clear of steady growth.
constexpr long kHeapMarginBytes = 64 * 1024;
constexpr long kPeakMarginKb = 8 * 1024;

long StatusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

long LiveHeapBytes() {
#ifdef SOAK_ADDRESS_SANITIZER
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
}

struct MemoryFigures {
    long peakKb = -1;
    long residentKb = -1;
    long heapBytes = -1;
};

MemoryFigures Measure() { return MemoryFigures{StatusKb("VmHWM"), StatusKb("VmRSS"), LiveHeapBytes()}; }

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// Notes the memory figures each time the script has gone past one of the
// given lines (in increasing order).
class MeasuringDevice : public HeadlessDevice {
public:
    MeasuringDevice(AdapterClass adapter, const ReplayScript& script, std::vector<int> afterLines,
                    const ModelRecords& model)
        : HeadlessDevice(adapter),
          script_(script),
          afterLines_(std::move(afterLines)),
          model_(model) {}

    void OnMenuPoll() override {
        HeadlessDevice::OnMenuPoll();
        if (figures.size() < afterLines_.size() &&
            script_.CurrentLine() > afterLines_[figures.size()]) {
            figures.push_back(Measure());
            graphKinds.push_back(model_.graphKind);
        }
    }

    // Space keys taken outside menus, lists and boxes: the continue prompts
    // answered (two of them before the first sweep).
    bool NextEvent(DeviceEvent& event) override {
        if (!HeadlessDevice::NextEvent(event)) return false;
        if (event.type == DeviceEvent::Type::Key && event.key == " " && !WaitingModal())
            ++promptsAnswered;
        return true;
    }

    long promptsAnswered = 0;
    std::vector<MemoryFigures> figures;
    std::vector<GraphKind> graphKinds;

private:
    const ReplayScript& script_;
    std::vector<int> afterLines_;
    const ModelRecords& model_;  // the running lesson's
};

// One sweep of the soak: now and then a new graph kind from the menu, then
// the left button, the right button or both held for a few plot steps, and
// the prompt at the sweep's end answered.
std::string OneSweep(int i) {
    std::string s;
    if (i % kSweepsPerGraphKind == 0) {
        const char key = kGraphKeys[(i / kSweepsPerGraphKind) % 5];
        s += std::string("polls 3\nkey F1\nidle\nkey Right\nidle\nkey Right\nidle\nkey ") + key + "\n";
    }
    switch (i % 4) {
        case 0: s += "polls 10\npress left\npolls 5\nrelease left\n"; break;
        case 1: s += "polls 10\npress right\npolls 5\nrelease right\n"; break;
        case 2: s += "polls 10\npress left+right\npolls 1\nrelease left+right\n"; break;
        default: break;  // a sweep left alone
    }
    return s + kAnswerPrompt;
}

TEST(Soak, TwoThousandSweepsDoNotGrowTheMemory) {
    // Figures after the first sweep, and at the same point of the cycle of
    // graph kinds early and late in the run, where the same windows and
    // lists are open: the live heap must be the same there.
    const int sweepsMeasured[] = {1, 2 * kCycle, kSweeps - kCycle};
    std::string script = StartWithDefaults(kVgaColourStart);
    std::vector<int> lines;
    for (int i = 0; i < kSweeps; ++i) {
        script += OneSweep(i);
        for (int after : sweepsMeasured)
            if (i + 1 == after) lines.push_back(LineCount(script));
    }
    // The last prompt answered, the program runs into the next sweep.
    script += "polls 20\n";

    ReplayScript replay(ParseReplayScript(script));
    Lesson lesson;
    MeasuringDevice device(replay.Adapter(), replay, lines, lesson.records.model);
    AttachScript(device, &replay);
    SetPrinterPort(&device.Printer());
    bool finished = false;
    int line = 0;
    try {
        RunResonanz(lesson, device);
    } catch (const ReplayFinished&) {
        finished = true;
    } catch (const ReplayBoundExceeded& bound) {
        line = bound.line;
    }
    SetPrinterPort(nullptr);
    const MemoryFigures end = Measure();
    ASSERT_TRUE(finished) << "the program did not get to script line " << line << " in time";
    ASSERT_EQ(device.figures.size(), 3u);
    EXPECT_EQ(device.promptsAnswered, kSweeps + kPromptsBeforeFirstSweep);

    const MemoryFigures& first = device.figures[0];
    const MemoryFigures& early = device.figures[1];
    const MemoryFigures& late = device.figures[2];
    std::printf("peak memory after first sweep: %ld kB, after %d sweeps: %ld kB\n", first.peakKb,
                kSweeps, end.peakKb);
    std::printf("resident after first sweep: %ld kB, at the end: %ld kB\n", first.residentKb,
                end.residentKb);
    std::printf("live heap after sweeps %d, %d, %d: %ld, %ld, %ld bytes\n", sweepsMeasured[0],
                sweepsMeasured[1], sweepsMeasured[2], first.heapBytes, early.heapBytes,
                late.heapBytes);
    ASSERT_GT(first.peakKb, 0);
    ASSERT_GT(early.heapBytes, 0);
    // Measured where the script says: the first sweep in the kind it chose,
    // the later ones at the start of a cycle.
    EXPECT_EQ(device.graphKinds[0], GraphKind::PowerForceVelocity);
    EXPECT_EQ(device.graphKinds[1], device.graphKinds[2]);

    EXPECT_LE(late.heapBytes, early.heapBytes + kHeapMarginBytes)
        << "the live heap grew by " << late.heapBytes - early.heapBytes << " bytes in "
        << sweepsMeasured[2] - sweepsMeasured[1] << " sweeps";
    EXPECT_LE(end.heapBytes, first.heapBytes + kHeapMarginBytes);
#ifdef SOAK_ADDRESS_SANITIZER
    // The sanitizer keeps freed blocks aside for a while, so the resident
    // size says nothing about the program here; the live heap does.
    std::printf("(address sanitizer: the peak resident size is shown, not checked)\n");
#else
    EXPECT_LE(end.peakKb, first.peakKb + kPeakMarginKb);
#endif
}

}  // namespace
