// Printer faults in the whole program. A printout that breaks off brings up
// "Druckerproblem !|Wiederholen ?"; JA, once the printer works again, sends
// the whole stream again from its first byte, NEIN ends the command, and
// neither touches anything else of the program: the sweep goes on with the
// same parameters, graph kind and exciter frequency.
//
// The region printed is the readout strip between the two panels, which the
// sweep leaves alone (it writes the same readouts again at each start), so
// that every printout of it in one run gives the same bytes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "platform/core/PrinterPort.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/printerport/PrintedPage.h"
#include "platform/printerport/PrinterTargets.h"
#include "platform/replay/ReplayScript.h"
#include "support/HardcopySteps.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenPlaces.h"
#include "support/ScreenText.h"
#include "support/VgaScreen.h"
#include "sweep/Sweep.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr const char* kFailureText = "Druckerproblem !|Wiederholen ?";
constexpr const char* kFailureButtons = "JA |NEIN";

// The readout strip, absolute screen pixels: "f err = 0.12 Hz" and a stretch
// of the magenta border around it.
constexpr int kX1 = 10, kY1 = 245, kX2 = 200, kY2 = 272;

// 24x180: several passes of a few thousand bytes each.
std::string Hardcopy() {
    return OpenHardcopy('2', 11) + DragRegion(kX1, kY1, kX2, kY2);
}

// JA in the failure box, the hint closed, the region marked again.
std::string AnswerYes() {
    return "key Enter\nidle\nkey Enter\nidle\n" + DragRegion(kX1, kY1, kX2, kY2);
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Bytes Head(const Bytes& bytes, size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + n);
}

IndexedPng Snapshot(const std::string& file) {
    IndexedPng png;
    EXPECT_TRUE(ReadIndexedPng(OutputPath(file), png)) << file;
    return png;
}

// A snapshot taken 100 plot steps into a sweep that started on a fresh
// frame: the displacement curve runs from the left edge and stops there.
::testing::AssertionResult NewSweepDraws(const IndexedPng& png) {
    auto curveIn = [&](int x) {
        for (int y = vga::kBar + 1; y < vga::kBar + 220; ++y)
            if (png.At(x, y) == vga::kCurveColour) return true;
        return false;
    };
    for (int x = 9; x <= 100; ++x)
        if (!curveIn(x)) return ::testing::AssertionFailure() << "no curve at column " << x;
    for (int x = 150; x < 630; ++x)
        if (curveIn(x))
            return ::testing::AssertionFailure() << "curve at column " << x << " of a fresh frame";
    return ::testing::AssertionSuccess();
}

// ---------------------------------------------------------------- the replay tool's port

// How the capture port fails in one attempt after another, and the answer
// after the last failure.
struct FaultCase {
    const char* name;
    std::vector<long> failAfter;   // bytes let through; negative: that many before the end
    bool retry;                    // JA after the last failure (else NEIN)
    const char* status = nullptr;  // instead: the status the printer reports from the start
};

class PrinterFaultReplay : public ::testing::Test {
protected:
    // A clean printout of the strip: the reference stream.
    static Bytes CleanStream() {
        const std::string script = StartWithDefaults(kVgaColourStart) + "polls 50\n" + Hardcopy() +
                                   EndRegionWhilePrinterBusy() +
                                   "polls 5\nprinter fault_clean.bin\n";
        const ReplayResult r = RunReplay("fault_clean", script);
        EXPECT_EQ(r.exitCode, 0) << r.stderrText;
        return ReadBytes(OutputPath("fault_clean.bin"));
    }
};

TEST_F(PrinterFaultReplay, RetryResendsTheWholeStreamAndNoEndsTheCommand) {
    const Bytes clean = CleanStream();
    ASSERT_GT(clean.size(), 5000u);
    ASSERT_EQ(clean[6], 39);  // 24x180

    const ModalRect no = AlertButtonOnScreen(kModeVga, kFailureText, kFailureButtons, 2);
    const FaultCase cases[] = {
        {"at the first byte", {0}, true},
        {"inside the first bit-image command", {6}, true},
        {"in the middle of a pass", {3000}, true},
        {"at the last byte", {-1}, true},
        {"again on the retry", {100, 2500}, true},
        {"answered with NEIN", {500}, false},
        {"paper out", {0}, true, "paper-out"},
        {"printer not selected", {0}, true, "offline"},
        {"error bit in the status", {0}, true, "error"},
    };
    int number = 0;
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = "fault_" + std::to_string(++number);
        // A clean printout first, then the same region again with the faults.
        std::string script = StartWithDefaults(kVgaColourStart) + "polls 50\n" + Hardcopy() +
                             EndRegionWhilePrinterBusy() + "polls 5\n" + Hardcopy();
        Bytes expected = clean;
        for (size_t i = 0; i < c.failAfter.size(); ++i) {
            const long n = c.failAfter[i] >= 0 ? c.failAfter[i]
                                               : static_cast<long>(clean.size()) + c.failAfter[i];
            expected = Concat({expected, Head(clean, static_cast<size_t>(n))});
            if (i > 0) script += "printer-status ok\n" + AnswerYes();
            if (c.status != nullptr)
                script += std::string("printer-status ") + c.status +
                          "\npress left+right\nidle\nrelease left+right\nidle\n";
            else
                script += EndRegionIntoFailure(n);
            script += "snapshot " + base + "_box" + std::to_string(i) + ".png\n";
        }
        if (c.retry) {
            script += "printer-status ok\n" + AnswerYes() + EndRegionWhilePrinterBusy();
            expected = Concat({expected, clean});
        } else {
            script += ClickOn(no);
        }
        script += "idle\nprinter " + base + ".bin\nsnapshot " + base + "_prompt.png\n" +
                  "key Space\npolls 100\nsnapshot " + base + "_next.png\n";
        const ReplayResult r = RunReplay(base, script);
        ASSERT_EQ(r.exitCode, 0) << r.stderrText;

        for (size_t i = 0; i < c.failAfter.size(); ++i)
            EXPECT_TRUE(ShowsTextSomewhere(Snapshot(base + "_box" + std::to_string(i) + ".png"),
                                           vga::kCharHeight, "Druckerproblem !", vga::kBoxInk,
                                           vga::kBoxPaper));
        const Bytes got = ReadBytes(OutputPath(base + ".bin"));
        EXPECT_EQ(got.size(), expected.size());
        EXPECT_TRUE(got == expected) << "the printer received other bytes than the clean stream, "
                                        "its broken-off heads and the clean stream again";

        // The box is gone, the frequency unchanged, and the sweep goes on.
        const IndexedPng prompt = Snapshot(base + "_prompt.png");
        EXPECT_FALSE(
            FindText(prompt, vga::kCharHeight, "Druckerproblem !", vga::kBoxInk, vga::kBoxPaper)
                .found);
        EXPECT_TRUE(ShowsTextSomewhere(prompt, vga::kCharHeight, " Weiter ?", 15, 3));
        EXPECT_TRUE(ShowsText(prompt, vga::kReadoutX, vga::kReadoutBottom, vga::kCharHeight,
                              "f err = 0.12 Hz", vga::kReadoutInk, vga::kReadoutPaper));
        EXPECT_TRUE(NewSweepDraws(Snapshot(base + "_next.png")));
    }
}

// ---------------------------------------------------------------- the real targets, in process

// Hands each printout to the next port of a plan, opened when the printout
// begins; the last one is kept for any further printouts. When a printout
// ends it lets go of the mouse buttons that closed the selection: the
// command waits for that before it ends.
class PlannedPrinter : public PrinterPort {
public:
    using Opener = std::function<std::unique_ptr<PrinterPort>()>;
    PlannedPrinter(HeadlessDevice& device, std::vector<Opener> plan)
        : device_(device), plan_(std::move(plan)) {}

    std::function<void(size_t job)> onBegin;
    std::vector<bool> results;

    void BeginJob() override {
        if (job_ < plan_.size()) ports_.push_back(plan_[job_]());
        if (onBegin) onBegin(job_);
        ports_.back()->BeginJob();
    }
    uint8_t ReadStatus() override { return ports_.back()->ReadStatus(); }
    bool Write(uint8_t byte) override { return ports_.back()->Write(byte); }
    bool EndJob(bool ok) override {
        const bool kept = ports_.back()->EndJob(ok);
        results.push_back(ok && kept);
        ++job_;
        DeviceEvent release;
        release.type = DeviceEvent::Type::MouseButtons;
        release.buttons = 0;
        device_.PushEvent(release);
        return kept;
    }

private:
    HeadlessDevice& device_;
    std::vector<Opener> plan_;
    std::vector<std::unique_ptr<PrinterPort>> ports_;
    size_t job_ = 0;
};

std::unique_ptr<PrinterPort> OpenTarget(const std::string& setting) {
    setenv("RESONANZ_PRINTER", setting.c_str(), 1);
    return OpenConfiguredPrinterPort();
}

// A port whose files meet a full disk when the job ends, where the virtual
// printer writes its page: the process may write no more than a few bytes
// into any file meanwhile (the write fails with EFBIG instead of ENOSPC,
// which the program cannot tell apart).
class FullDiskPort : public PrinterPort {
public:
    explicit FullDiskPort(std::unique_ptr<PrinterPort> port) : port_(std::move(port)) {}
    void BeginJob() override { port_->BeginJob(); }
    uint8_t ReadStatus() override { return port_->ReadStatus(); }
    bool Write(uint8_t byte) override { return port_->Write(byte); }
    bool EndJob(bool ok) override {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        full.rlim_cur = 16;
        void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        const bool kept = port_->EndJob(ok);
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, oldHandler);
        return kept;
    }

private:
    std::unique_ptr<PrinterPort> port_;
};

struct TargetCase {
    const char* name;
    std::string broken;  // RESONANZ_PRINTER while the printer fails
    bool fixedIsDirectory;
    bool fullDisk = false;  // the broken target's files cannot take the page
};

std::unique_ptr<PrinterPort> Broken(const TargetCase& c) {
    if (c.fullDisk) return std::make_unique<FullDiskPort>(OpenTarget(c.broken));
    return OpenTarget(c.broken);
}

// Everything of the program's state that a printout must leave alone.
struct ProgramState {
    OscillatorParams params;
    GraphKind kind;
    double columnStep;
    int sweepEndColumn;
    std::string exciter, eigen;
};

ProgramState Capture(const ModelRecords& model) {
    return ProgramState{model.params,           model.graphKind,
                        model.sweep.columnStep, model.sweep.sweepEndColumn,
                        model.readouts.exciter, model.readouts.eigen};
}

void ExpectSameState(const ProgramState& a, const ProgramState& b) {
    EXPECT_EQ(a.params.D, b.params.D);
    EXPECT_EQ(a.params.m, b.params.m);
    EXPECT_EQ(a.params.k, b.params.k);
    EXPECT_EQ(a.params.f_err, b.params.f_err);
    EXPECT_EQ(a.params.A, b.params.A);
    EXPECT_EQ(a.params.F0, b.params.F0);
    EXPECT_EQ(a.params.I0, b.params.I0);
    EXPECT_EQ(a.params.x0, b.params.x0);
    EXPECT_EQ(a.params.v0, b.params.v0);
    EXPECT_EQ(a.params.dt_base, b.params.dt_base);
    EXPECT_EQ(a.params.timeFactor, b.params.timeFactor);
    EXPECT_EQ(a.params.dt, b.params.dt);
    EXPECT_EQ(a.params.coupling, b.params.coupling);
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.columnStep, b.columnStep);
    EXPECT_EQ(a.sweepEndColumn, b.sweepEndColumn);
    EXPECT_EQ(a.exciter, b.exciter);
    EXPECT_EQ(a.eigen, b.eigen);
}

class PrinterTargetFaults : public ::testing::Test {
protected:
    void SetUp() override {
        const char* old = std::getenv("RESONANZ_PRINTER");
        hadSetting_ = old != nullptr;
        if (hadSetting_) oldSetting_ = old;
        dir_ = OutputPath("targets_XXXXXX");
        ASSERT_NE(mkdtemp(dir_.data()), nullptr);
    }
    void TearDown() override {
        SetPrinterPort(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
        if (hadSetting_)
            setenv("RESONANZ_PRINTER", oldSetting_.c_str(), 1);
        else
            unsetenv("RESONANZ_PRINTER");
    }

    std::string dir_;

private:
    bool hadSetting_ = false;
    std::string oldSetting_;
};

TEST_F(PrinterTargetFaults, EveryBrokenTargetEndsInTheBoxAndJaPrintsOnceFixed) {
    // A plain file where a directory should be: nothing can be opened below it.
    const std::string plain = dir_ + "/plain";
    {
        std::FILE* f = std::fopen(plain.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    struct stat full {};
    ASSERT_EQ(stat("/dev/full", &full), 0);
    ASSERT_TRUE(S_ISCHR(full.st_mode));

    const TargetCase cases[] = {
        // The virtual printer in a directory that takes no file (even root
        // cannot create one there).
        {"directory that takes no file", "/proc", true},
        // A character device that takes no byte: every write fails (ENOSPC).
        {"device that refuses writes", "/dev/full", false},
        {"file below a plain file", plain + "/printer.out", false},
        // The virtual printer in a directory on a full disk: the file is
        // made, but the page cannot be written into it.
        {"directory on a full disk", dir_ + "/full", true, true},
    };
    ASSERT_EQ(mkdir((dir_ + "/full").c_str(), 0755), 0);
    int number = 0;
    for (const TargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string base = OutputPath("target_" + std::to_string(++number));
        const std::string fixedDir = dir_ + "/pages" + std::to_string(number);
        const std::string fixedFile = dir_ + "/printer" + std::to_string(number) + ".out";
        ASSERT_EQ(mkdir(fixedDir.c_str(), 0755), 0);

        // A clean printout to the capture port, then the same region to the
        // broken target twice (JA while it is still broken asks again), then
        // JA once it works; the sweep goes on to its prompt, and the next
        // sweep is drawn.
        const std::string script =
            StartWithDefaults(kVgaColourStart) + "polls 50\n" + Hardcopy() +
            "press left+right\npolls 5\nrelease left+right\n" + Hardcopy() +
            "press left+right\nidle\nsnapshot " + base + "_box1.png\nrelease left+right\n" +
            AnswerYes() + "press left+right\nidle\nsnapshot " + base + "_box2.png\n" +
            "release left+right\n" + AnswerYes() + "press left+right\nidle\nrelease left+right\n" +
            "snapshot " + base + "_prompt.png\nkey Space\npolls 100\nsnapshot " + base +
            "_next.png\n";

        ReplayScript replay(ParseReplayScript(script));
        HeadlessDevice device(replay.Adapter());
        AttachScript(device, &replay);
        CapturePrinterPort* clean = nullptr;
        PlannedPrinter printer(
            device, {[&]() -> std::unique_ptr<PrinterPort> {
                         auto port = std::make_unique<CapturePrinterPort>();
                         clean = port.get();
                         return port;
                     },
                     [&] { return Broken(c); }, [&] { return Broken(c); },
                     [&] { return OpenTarget(c.fixedIsDirectory ? fixedDir : fixedFile); }});
        Lesson lesson;
        ProgramState before{};
        printer.onBegin = [&](size_t job) {
            if (job == 1) before = Capture(lesson.records.model);
        };
        SetPrinterPort(&printer);
        bool finished = false;
        try {
            RunResonanz(lesson, device);
        } catch (const ReplayFinished&) {
            finished = true;
        } catch (const ReplayBoundExceeded& bound) {
            ADD_FAILURE() << "script line " << bound.line << " not reached in time";
        }
        SetPrinterPort(nullptr);
        ASSERT_TRUE(finished);
        ExpectSameState(before, Capture(lesson.records.model));

        ASSERT_EQ(printer.results, (std::vector<bool>{true, false, false, true}));
        EXPECT_TRUE(ShowsTextSomewhere(Snapshot("target_" + std::to_string(number) + "_box1.png"),
                                       vga::kCharHeight, "Druckerproblem !", vga::kBoxInk,
                                       vga::kBoxPaper));
        EXPECT_TRUE(ShowsTextSomewhere(Snapshot("target_" + std::to_string(number) + "_box2.png"),
                                       vga::kCharHeight, "Wiederholen ?", vga::kBoxInk,
                                       vga::kBoxPaper));
        const IndexedPng prompt = Snapshot("target_" + std::to_string(number) + "_prompt.png");
        EXPECT_TRUE(ShowsTextSomewhere(prompt, vga::kCharHeight, " Weiter ?", 15, 3));
        EXPECT_TRUE(NewSweepDraws(Snapshot("target_" + std::to_string(number) + "_next.png")));

        ASSERT_NE(clean, nullptr);
        ASSERT_GT(clean->bytes.size(), 5000u);
        // A page that could not be written is not left behind half written.
        if (c.fullDisk) {
            EXPECT_TRUE(std::filesystem::is_empty(c.broken));
        }
        if (c.fixedIsDirectory) {
            // The page of the whole stream, and only one page.
            IndexedPng page;
            ASSERT_TRUE(ReadIndexedPng(fixedDir + "/hardcopy-001.png", page));
            EXPECT_NE(access((fixedDir + "/hardcopy-002.png").c_str(), F_OK), 0);
            const PrintedPage want = PrintOnPage(clean->bytes);
            ASSERT_EQ(page.width, want.width);
            ASSERT_EQ(page.height, want.height);
            long wrong = 0;
            for (int y = 0; y < want.height; ++y)
                for (int x = 0; x < want.width; ++x)
                    wrong += (page.At(x, y) != 0) != want.InkAt(x, y) ? 1 : 0;
            EXPECT_EQ(wrong, 0);
            EXPECT_GT(want.InkCount(), 0);
        } else {
            EXPECT_TRUE(ReadBytes(fixedFile) == clean->bytes)
                << "the file got " << ReadBytes(fixedFile).size() << " bytes, the clean stream has "
                << clean->bytes.size();
        }
    }
}

}  // namespace
