// Carrying out replay scripts against small stand-in program loops on the
// headless platform.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/PlatformInternal.h"
#include "platform/replay/ReplayScript.h"
#include "support/HeadlessPlatform.h"
#include "support/PngRead.h"

namespace {

// Runs scripts against small loops that stand in for the program. Run parses the text, attaches
// the script to the fixture's device and repeats the step; the script advances inside the platform
// calls the step makes, where it queues input, changes the printer or writes files. It ends the
// loop by throwing ReplayFinished out of one of those calls. The steps record what they read
// together with the marker, and the tests then compare the order of events. A step that makes no
// platform call would loop for ever.
class ReplayScriptTest : public HeadlessPlatform {
protected:
    void TearDown() override {
        // The device is given only a pointer to the script, so it is detached first and the base
        // class tears down a device without one.
        AttachScript(device, nullptr);
        HeadlessPlatform::TearDown();
    }

    // Runs `step` over and over, as the program would, until the script
    // finishes; true if it did.
    bool Run(const std::string& text, const std::function<void()>& step) {
        // This destroys the script of an earlier Run, so the new one has to be attached before the
        // device is used again.
        script_ = std::make_unique<ReplayScript>(ParseReplayScript(text));
        AttachScript(device, script_.get());
        try {
            for (;;) step();
        } catch (const ReplayFinished&) {
            return true;
        }
    }

    // The printer status serves as a marker the script sets between run
    // commands: the loops record it with what they saw.
    uint8_t Marker() { return device.Printer().status; }

    static std::string Output(const std::string& file) {
        return std::string(RESONANZ_TEST_OUTPUT_DIR) + "/" + file;
    }

    // Owns the script of the latest Run, which has to live as long as it is attached.
    std::unique_ptr<ReplayScript> script_;
};

constexpr uint8_t kOk = kPrinterNotBusy | kPrinterSelected;
// Busy is the absence of the not-busy bit, not a bit of its own.
constexpr uint8_t kBusy = kPrinterSelected;

struct SeenKey {
    std::string key;
    uint8_t marker;
};

TEST_F(ReplayScriptTest, IdleRunsUntilTheProgramWaitsInAModalService) {
    std::vector<SeenKey> seen;
    // The step waits only when no key is left, so the first idle ends after "a" was taken. Only
    // then does the marker change and "bc" get queued, which is why "a" is seen with kOk and "b"
    // with kBusy.
    const bool finished = Run("key a\nidle\nprinter-status busy\ntype bc\nidle\n", [&] {
        std::string key = PollKey();
        if (key.empty())
            WaitModal();
        else
            seen.push_back({key, Marker()});
    });
    EXPECT_TRUE(finished);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].key, "a");
    EXPECT_EQ(seen[0].marker, kOk);
    EXPECT_EQ(seen[1].key, "b");
    EXPECT_EQ(seen[1].marker, kBusy);
    EXPECT_EQ(seen[2].key, "c");
}

TEST_F(ReplayScriptTest, IdleWaitsForKeysTheProgramHasNotTakenYet) {
    // This loop waits before it polls: the drain of one read takes all keys
    // at once, and the next wait must not count as idle while some are left.
    std::vector<SeenKey> seen;
    Run("type xyz\nidle\nprinter-status busy\nidle\n", [&] {
        WaitModal();
        ReadMouse();
        std::string key = PollKey();
        if (!key.empty()) seen.push_back({key, Marker()});
    });
    ASSERT_EQ(seen.size(), 3u);
    // One key is taken in each step. Had the first idle ended at an early wait, a later key would
    // carry the busy marker.
    for (const SeenKey& s : seen) EXPECT_EQ(s.marker, kOk) << s.key;
}

TEST_F(ReplayScriptTest, IdleAlsoEndsAfterAHundredReadsWithoutDrawing) {
    ReadMouse();  // the first read after the mode switch sees drawing
    long readsAtMarker = -1;
    // The final "ticks 1" keeps the script going past the marker. Without it the script would
    // finish inside the same read, and the step would never get to look at the marker.
    Run("idle\nprinter-status busy\nticks 1\n", [&] {
        ReadMouse();
        if (Marker() == kBusy && readsAtMarker < 0) readsAtMarker = device.InputReads();
        Pause(1);
    });
    // The 1 is the read made before the script was attached.
    EXPECT_EQ(readsAtMarker, 1 + ReplayScript::kIdleReads);
}

TEST_F(ReplayScriptTest, IdleIsNotReachedWhileTheProgramKeepsDrawing) {
    try {
        // Drawing before each read keeps the count of quiet reads from building up, and the step
        // never waits, so neither way of becoming idle is open. Only the bound on interactions
        // ends the run.
        Run("idle\nsnapshot never.png\n", [&] {
            NoteDrawing();
            ReadMouse();
        });
        ADD_FAILURE() << "the script finished";
    } catch (const ReplayBoundExceeded& bound) {
        EXPECT_EQ(bound.line, 1);
    }
    EXPECT_GT(device.Interactions(), ReplayScript::kInteractionBound);
    // The snapshot comes after the idle that was never reached, so it must not have been carried
    // out.
    EXPECT_FALSE(std::filesystem::exists("never.png"));
}

TEST_F(ReplayScriptTest, RunCommandsAreBoundedInVirtualTime) {
    try {
        Run("# a program that only pauses never becomes idle\n\npolls 1\n", [&] { Pause(1000); });
        ADD_FAILURE() << "the script finished";
    } catch (const ReplayBoundExceeded& bound) {
        EXPECT_EQ(bound.line, 3);
    }
    EXPECT_GT(device.VirtualTicks(), ReplayScript::kTickBound);
    // Each step moves the clock by 1000 ticks, so the bound may be overshot, but by no more than
    // two steps.
    EXPECT_LE(device.VirtualTicks(), ReplayScript::kTickBound + 2000);
}

TEST_F(ReplayScriptTest, PollsAndTicksCountFromWhereTheyStart) {
    std::vector<std::pair<long, uint8_t>> polls;
    std::vector<std::pair<double, uint8_t>> ticks;
    // The closing "ticks 2" lets the loop record the error marker; if the script finished in the
    // pause that sets it, the entry after that pause would be lost.
    Run("polls 5\nprinter-status busy\npolls 3\nprinter-status ok\nticks 7\nprinter-status error\n"
        "ticks 0\nticks 2\n",
        [&] {
            PlatformDevice().OnMenuPoll();
            polls.push_back({device.MenuPolls(), Marker()});
            Pause(2);
            ticks.push_back({device.VirtualTicks(), Marker()});
        });
    // The script starts inside the first poll, which does not count; the
    // marker changes right at the poll that satisfies the count.
    ASSERT_GE(polls.size(), 9u);
    EXPECT_EQ(polls[4].second, kOk);
    EXPECT_EQ(polls[5].second, kBusy);  // 5 polls after the first
    EXPECT_EQ(polls[7].second, kBusy);
    EXPECT_EQ(polls[8].second, kOk);  // 3 more
    // Ticks 7 began at the 9th poll (tick 16) and ends at the first pause
    // that reaches tick 23 or more: tick 24.
    const uint8_t kError = kPrinterNotBusy | kPrinterSelected | kPrinterIoError;
    double firstError = -1;
    for (const auto& [t, marker] : ticks)
        if (marker == kError) {
            firstError = t;
            break;
        }
    EXPECT_EQ(firstError, 24);
}

TEST_F(ReplayScriptTest, ClickShowsThePressToOneReadAndTheReleaseToALaterOne) {
    struct Seen {
        MouseState mouse;
        uint8_t markerBefore;  // as the script had set it before the read
    };
    std::vector<Seen> seen;
    Run("click 30 40\nprinter-status busy\nclick 50 60 right\nticks 1\n", [&] {
        // Taken before the read, because the script can go on to its next command inside the read
        // and change the marker there.
        const uint8_t before = Marker();
        seen.push_back({ReadMouseScreen(), before});
        WaitForInput();
    });
    ASSERT_GE(seen.size(), 4u);
    // Reads before the press may come back with no button down; the four states checked below are
    // counted from the first press.
    size_t i = 0;
    while (i < seen.size() && seen[i].mouse.buttons == 0) ++i;
    ASSERT_LT(i + 1, seen.size());
    EXPECT_EQ(seen[i].mouse.buttons, kButtonLeft);
    EXPECT_EQ(seen[i].mouse.x, 30);
    EXPECT_EQ(seen[i].mouse.y, 40);
    EXPECT_EQ(seen[i].markerBefore, kOk);
    EXPECT_EQ(seen[i + 1].mouse.buttons, 0);
    EXPECT_EQ(seen[i + 1].markerBefore, kOk);  // released before the script went on
    ASSERT_LT(i + 3, seen.size());
    EXPECT_EQ(seen[i + 2].mouse.buttons, kButtonRight);
    EXPECT_EQ(seen[i + 2].mouse.x, 50);
    EXPECT_EQ(seen[i + 2].markerBefore, kBusy);
    EXPECT_EQ(seen[i + 3].mouse.buttons, 0);
}

TEST_F(ReplayScriptTest, ClickSeenThroughAWaitLoopThatPollsTheKeyFirst) {
    int clicks = 0;
    Run("click 1 1\nclick 2 2\nidle\n", [&] {
        if (!PollKey().empty()) return;
        // PollKey runs first in each step, so the press must still be there for this read. The
        // inner loop then needs a later read that shows the release. A click squeezed into one
        // read would be missed, and two clicks run together would count as one.
        if (ReadMouse().buttons != 0) {
            ++clicks;
            while (ReadMouse().buttons != 0) WaitForInput();
        }
        WaitModal();
    });
    EXPECT_EQ(clicks, 2);
}

TEST_F(ReplayScriptTest, PressAndReleaseHoldButtonsAcrossRunCommands) {
    std::vector<int> buttons;
    Run("press left\nticks 3\npress right\nticks 3\nrelease left\nticks 3\nrelease right\nticks "
        "3\n",
        [&] {
            buttons.push_back(ReadMouse().buttons);
            Pause(1);
        });
    // Each state lasts three ticks; the reads see them in order.
    std::vector<int> states;
    // Equal neighbours are folded into one entry. The script starts inside the first read, so the
    // list begins with the left button and not with 0.
    for (int b : buttons)
        if (states.empty() || states.back() != b) states.push_back(b);
    EXPECT_EQ(states, (std::vector<int>{kButtonLeft, kButtonLeft | kButtonRight, kButtonRight, 0}));
}

TEST_F(ReplayScriptTest, TrailingInputIsTakenBeforeTheScriptFinishes) {
    std::string typed;
    // No idle follows the last key, yet the script may finish only after the program has taken it;
    // otherwise "\r" would be missing from the text.
    EXPECT_TRUE(Run("idle\ntype 42\nkey Enter\n", [&] {
        std::string key = PollKey();
        if (key.empty()) WaitModal();
        typed += key;
    }));
    EXPECT_EQ(typed, "42\r");
}

TEST_F(ReplayScriptTest, RemainingCommandsAndCurrentLine) {
    ReplayScript script(ParseReplayScript("key a\n\nidle\nsnapshot x.png\n"));
    EXPECT_TRUE(script.CommandsRemain());
    EXPECT_EQ(script.CurrentLine(), 1);
    AttachScript(device, &script);
    PollKey();  // "a" queued, idle begins
    EXPECT_EQ(script.CurrentLine(), 3);
    EXPECT_TRUE(script.CommandsRemain());

    ReplayScript last(ParseReplayScript("key a\nidle\n"));
    AttachScript(device, &last);
    PollKey();
    EXPECT_FALSE(last.CommandsRemain());  // the idle in progress counts as done
    // Both scripts are locals and are gone before TearDown runs, so they are detached here.
    AttachScript(device, nullptr);
}

TEST_F(ReplayScriptTest, EmptyScriptFinishesAtTheFirstRead) {
    EXPECT_TRUE(Run("# nothing to do\n", [] { PollKey(); }));
    // The script ends by throwing before the device has counted the read.
    EXPECT_EQ(device.InputReads(), 0);
}

TEST_F(ReplayScriptTest, SnapshotWritesTheScreenAsIndexedPng) {
    struct Case {
        int mode;
        int width, height, colours;
    };
    const Case cases[] = {
        {kModeVga, 640, 480, 16},   {kModeEga, 640, 350, 16},     {kModeCga640, 640, 200, 2},
        {kModeCga320, 320, 200, 4}, {kModeVga256, 320, 200, 256}, {kModeHercules, 720, 348, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        SetVideoMode(c.mode);
        // Makes the palette differ from the mode's own, so the comparison below shows that the
        // file holds the colours in use and not a fixed table.
        SetDacRegister(1, 63, 10, 52);  // a colour of our own in the palette
        for (int colour = 0; colour < c.colours && colour < 16; ++colour) {
            SetColours(colour, 0);
            SetFillPattern(8);
            FillBox(colour * 10, 5, colour * 10 + 9, 25);
        }
        const std::string file = Output("snapshot-" + std::to_string(c.mode) + ".png");
        // A file left by an earlier run would otherwise be read as if this one had written it.
        std::filesystem::remove(file);
        EXPECT_TRUE(Run("snapshot " + file + "\n", [] { PollKey(); }));

        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(file, png));
        const Screen& screen = PlatformScreen();
        EXPECT_EQ(png.width, c.width);
        EXPECT_EQ(png.height, c.height);
        EXPECT_EQ(png.indices, screen.pixels);
        ASSERT_EQ(png.palette.size(), static_cast<size_t>(c.colours));
        for (int i = 0; i < c.colours; ++i) {
            const Rgb expected = screen.ColourOf(i);
            EXPECT_EQ(png.palette[i].r, expected.r) << i;
            EXPECT_EQ(png.palette[i].g, expected.g) << i;
            EXPECT_EQ(png.palette[i].b, expected.b) << i;
        }
        // Box n covers x from 10n to 10n + 9 and y from 5 to 25, so (15, 10) lies in the box of
        // colour 1, which every mode has.
        EXPECT_EQ(png.At(15, 10), 1);
        // The next round's mode switch and drawing should run without a script.
        AttachScript(device, nullptr);
    }
}

TEST_F(ReplayScriptTest, FilesThatCannotBeWrittenAreScriptErrors) {
    for (const char* command : {"snapshot", "printer", "printout"}) {
        try {
            Run(std::string("idle\n") + command + " /nonexistent-dir/out\n", [] {
                PollKey();
                WaitModal();
            });
            ADD_FAILURE() << command;
        } catch (const ReplayScriptError& error) {
            EXPECT_EQ(error.line, 2) << command;
            EXPECT_NE(error.message.find("/nonexistent-dir/out"), std::string::npos)
                << error.message;
        }
    }
}

TEST_F(ReplayScriptTest, PrinterStatusFailAfterAndCapturedBytes) {
    CapturePrinterPort& port = device.Printer();
    struct Seen {
        uint8_t status;
        bool written;
    };
    std::vector<Seen> seen;
    const std::string file = Output("printer-bytes.bin");
    Run("printer-fail-after 2\nticks 4\nprinter-status paper-out\nticks 1\nprinter-status "
        "ok\nticks 1\n"
        "printer " +
            file + "\n",
        [&] {
            Pause(1);
            const uint8_t status = port.ReadStatus();
            // The letter comes from the number of entries before this one is added: 'A' in the
            // first step, 'B' in the second. It tells which step a captured byte belongs to.
            seen.push_back({status, port.Write(static_cast<uint8_t>('A' + seen.size()))});
        });
    ASSERT_GE(seen.size(), 6u);
    const uint8_t kFailed = kPrinterIoError | kPrinterSelected | kPrinterNotBusy;
    EXPECT_EQ(seen[0].status, kOk);
    EXPECT_TRUE(seen[0].written);
    EXPECT_EQ(seen[1].status, kOk);
    EXPECT_TRUE(seen[1].written);
    // Two bytes are through, so the third and fourth steps are refused. The script began at tick
    // 1, so "ticks 4" ends in the fifth step's pause, at tick 5, where the new status also lifts
    // the limit.
    EXPECT_EQ(seen[2].status, kFailed);
    EXPECT_FALSE(seen[2].written);
    EXPECT_EQ(seen[3].status, kFailed);
    EXPECT_EQ(seen[4].status, kPrinterNotBusy | kPrinterSelected | kPrinterPaperOut);
    EXPECT_TRUE(
        seen[4].written);  // the port itself takes the byte; refusing it is the channel's part
    EXPECT_EQ(seen[5].status, kOk);

    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // C and D were refused and must not be in the file.
    EXPECT_EQ(bytes, "ABEF");
}

TEST_F(ReplayScriptTest, PrinterStatusWordsSetTheStatusBits) {
    // The bits are written as numbers, so the values of the status constants are checked as well:
    // paper-out is 0x90 + 0x20, error is 0x90 + 0x08, and offline is 0x90 without 0x10.
    const std::pair<const char*, uint8_t> cases[] = {
        {"ok", 0x90}, {"busy", 0x10}, {"paper-out", 0xB0}, {"offline", 0x80}, {"error", 0x98},
    };
    for (const auto& [word, bits] : cases) {
        // Sets a write limit for the status command to lift. If it stayed in force, ReadStatus
        // would add the error bit and "ok" would read 0x98 instead of 0x90.
        device.Printer().failAfter = 0;
        Run(std::string("printer-status ") + word + "\n", [] { PollKey(); });
        EXPECT_EQ(device.Printer().status, bits) << word;
        EXPECT_EQ(device.Printer().failAfter, -1) << word;
        EXPECT_EQ(device.Printer().ReadStatus(), bits) << word;
    }
}

}  // namespace
