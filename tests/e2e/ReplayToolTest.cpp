// The replay tool as a program: exit codes, messages, and the snapshot it
// writes.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "support/HardcopySteps.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"

namespace {

// A tool that read an endless input would fill the memory; a limit makes
// it fail at once instead. The address sanitizer's shadow memory does not
// fit under such a limit, so the sanitizer build runs without it.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kMemoryLimit = "";
#else
constexpr const char* kMemoryLimit = "ulimit -v 1000000; ";
#endif

// From the first screen through the start-up into the first sweep, then
// Quit from the DESK menu and a key for the sweep's last prompt.
std::string StartThenQuit() {
    std::string s = "key v\nkey c\nidle\nkey Enter\n";
    for (int i = 0; i < 8; ++i) s += "idle\nkey Enter\n";
    s += "idle\nkey Space\nidle\nkey Space\npolls 20\nkey F1\nidle\nkey q\nidle\nkey Space\n";
    return s;
}

TEST(ReplayTool, ScriptErrorsExitWithTwoAndNameTheLine) {
    const ReplayResult wrong = RunReplay("tool-wrong", "idle\n\nfrobnicate 3\n");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_NE(wrong.stderrText.find("tool-wrong.replay:3: unknown command 'frobnicate'"),
              std::string::npos)
        << wrong.stderrText;

    const ReplayResult late = RunReplay("tool-late-adapter", "idle\nadapter cga\n");
    EXPECT_EQ(late.exitCode, 2);
    EXPECT_NE(late.stderrText.find(":2: adapter must be the first command"), std::string::npos)
        << late.stderrText;
}

TEST(ReplayTool, MissingScriptExitsWithTwo) {
    const std::string command = std::string("'") + RESONANZ_REPLAY_TOOL + "' '" +
                                OutputPath("no-such-script.replay") + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// What the tool is given as a script must be a readable regular file of at
// most 16 MiB; an endless input must neither run as a script nor fill the
// memory.
TEST(ReplayTool, ScriptsThatCannotBeReadAsAScriptExitWithTwo) {
    const std::string big = OutputPath("tool-big.replay");
    { std::ofstream create(big, std::ios::trunc); }
    std::filesystem::resize_file(big, (size_t{16} << 20) + 1);  // sparse: no disk used
    struct Case {
        std::string path;
        std::string message;
    };
    const Case cases[] = {
        {RESONANZ_TEST_OUTPUT_DIR, ": cannot read the script: not a regular file"},
        {"/dev/zero", ": cannot read the script: not a regular file"},
        {big, ": script too long (more than 16 MiB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string err = OutputPath("tool-unreadable.stderr");
        const std::string command = std::string(kMemoryLimit) + "'" + RESONANZ_REPLAY_TOOL +
                                    "' '" + c.path + "' 2>'" + err + "'";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        EXPECT_EQ(ReadText(err), c.path + c.message + "\n");
    }
}

TEST(ReplayTool, SnapshotOfTheFirstScreen) {
    std::filesystem::remove(OutputPath("tool-first.png"));
    const ReplayResult run =
        RunReplay("tool-first", "# the first choice list\nidle\nsnapshot tool-first.png\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("tool-first.png"), png));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    EXPECT_EQ(png.palette.size(), 16u);
    const std::set<uint8_t> used(png.indices.begin(), png.indices.end());
    EXPECT_GE(used.size(), 2u) << "the choice list should be on the screen";
    for (uint8_t index : used) EXPECT_LT(index, 16);
}

TEST(ReplayTool, AdapterReachesTheProgram) {
    std::filesystem::remove(OutputPath("tool-hercules.png"));
    const ReplayResult run =
        RunReplay("tool-hercules", "adapter hercules\nidle\nsnapshot tool-hercules.png\n");
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("tool-hercules.png"), png));
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 348);
    EXPECT_EQ(png.palette.size(), 2u);
}

TEST(ReplayTool, UnreachableRunCommandExitsWithThree) {
    // The first screen is a modal list: no menu poll ever comes.
    const ReplayResult run = RunReplay("tool-bound", "idle\npolls 5\nsnapshot tool-never.png\n");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_NE(run.stderrText.find("tool-bound.replay:2:"), std::string::npos) << run.stderrText;
    EXPECT_FALSE(std::filesystem::exists(OutputPath("tool-never.png")));
}

// A click that answers a prompt is followed by `idle` as a key is: the
// title screen's click leads to the line input of D, which reads no buttons
// and so never reads the click's release; it waits all the same.
TEST(ReplayTool, IdleAfterAClickThatAnswersAPrompt) {
    const std::string title = std::string(kVgaColourStart) + "idle\n";
    const ReplayResult run =
        RunReplay("tool-click-idle", title + "click 300 300\nidle\nsnapshot tool-click-d.png\n"
                                     "type 2\nkey Enter\nidle\nsnapshot tool-click-m.png\n");
    ASSERT_EQ(run.exitCode, 0) << run.stderrText;
    IndexedPng d, m;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("tool-click-d.png"), d));
    ASSERT_TRUE(ReadIndexedPng(OutputPath("tool-click-m.png"), m));
    EXPECT_TRUE(ShowsTextSomewhere(d, 16, "Rückstellkonstante D < N/m > ", 15, 3));
    EXPECT_FALSE(FindText(d, 16, "Masse              m <  kg > ", 15, 3).found);
    EXPECT_TRUE(ShowsTextSomewhere(m, 16, "Rückstellkonstante D < N/m > 2", 15, 3));
    EXPECT_TRUE(ShowsTextSomewhere(m, 16, "Masse              m <  kg > ", 15, 3));
}

// With the middle button held every prompt ends at once and nothing pauses,
// so virtual time stands still: `ticks` cannot be reached, and the message
// says why instead of leaving the reader to guess. The left button pauses at
// every plot step, so its ticks pass.
TEST(ReplayTool, TicksThatCannotPassSayWhy) {
    // At the first sweep's prompt: a held button that changes no frequency
    // (the middle one, or the left one that answered the prompt) lets the
    // sweeps follow one another without a pause.
    const std::string start = StartWithDefaults(kVgaColourStart) + "idle\n";
    for (const char* button : {"middle", "left"}) {
        SCOPED_TRACE(button);
        const ReplayResult held = RunReplay(std::string("tool-ticks-") + button,
                                            start + "press " + button + "\nticks 10\n");
        EXPECT_EQ(held.exitCode, 3);
        EXPECT_NE(held.stderrText.find("no virtual time passed"), std::string::npos)
            << held.stderrText;
    }
    // Pressed during a sweep, the left button pauses at every plot step.
    const ReplayResult left =
        RunReplay("tool-ticks-left-in-sweep", start + "key Space\npolls 5\npress left\nticks 10\n");
    EXPECT_EQ(left.exitCode, 0) << left.stderrText;
}

TEST(ReplayTool, UnwritableSnapshotExitsWithTwo) {
    const ReplayResult run = RunReplay("tool-unwritable", "idle\nsnapshot no-such-dir/x.png\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("tool-unwritable.replay:2: cannot write 'no-such-dir/x.png'"),
              std::string::npos)
        << run.stderrText;
}

// A hardcopy of a small region from the first sweep: a few hundred bytes.
std::string SmallHardcopy() {
    return StartWithDefaults(kVgaColourStart) + "polls 300\n" + OpenHardcopy('8', 2) +
           DragRegion(30, 100, 40, 110) + EndRegionWhilePrinterBusy() + "idle\n";
}

// A printout of a few hundred bytes stays below every stream buffer: the
// write error shows only when the file is flushed and closed.
TEST(ReplayTool, PrinterFilesThatCannotTakeTheBytesExitWithTwo) {
    const std::string printout = SmallHardcopy();
    for (const char* command : {"printer", "printout"}) {
        SCOPED_TRACE(command);
        const std::string name = std::string("tool-full-") + command;
        const ReplayResult run =
            RunReplay(name, printout + command + " /dev/full\nsnapshot " + name + ".png\n");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.stderrText.find("cannot write '/dev/full'"), std::string::npos)
            << run.stderrText;
    }
    // The same printout is written where there is room, so the bytes were there.
    const ReplayResult saved = RunReplay("tool-full-saved", printout + "printer tool-full.bin\n");
    EXPECT_EQ(saved.exitCode, 0) << saved.stderrText;
    const size_t size = ReadBytes(OutputPath("tool-full.bin")).size();
    EXPECT_GT(size, 100u);
    EXPECT_LT(size, 4096u);
}

// The data of a sweep that has not begun are a few hundred bytes too: the
// file must be checked after it is closed, or a full disk goes unnoticed.
TEST(ReplayTool, DataFileThatCannotTakeTheBytesExitsWithTwo) {
    const std::string start = "idle\nkey v\nidle\n";
    const ReplayResult run = RunReplay("tool-full-data", start + "data /dev/full\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.stderrText.find("tool-full-data.replay:4: cannot write '/dev/full'"),
              std::string::npos)
        << run.stderrText;
    const ReplayResult saved = RunReplay("tool-full-data-saved", start + "data tool-data.csv\n");
    EXPECT_EQ(saved.exitCode, 0) << saved.stderrText;
    EXPECT_GT(ReadBytes(OutputPath("tool-data.csv")).size(), 100u);
}

// The printer setting of the window program means nothing to the tool: the
// bytes stay in the tool, nothing is written where the setting points.
TEST(ReplayTool, PrinterSettingIsNotUsed) {
    const std::filesystem::path dir = OutputPath("tool-printer-dir");
    const std::filesystem::path raw = OutputPath("tool-printer.raw");
    std::filesystem::remove_all(dir);
    std::filesystem::remove(raw);
    std::filesystem::create_directory(dir);
    for (const std::filesystem::path& setting : {dir, raw}) {
        SCOPED_TRACE(setting.string());
        setenv("RESONANZ_PRINTER", setting.c_str(), 1);
        const ReplayResult run =
            RunReplay("tool-printer-setting", SmallHardcopy() + "printer tool-printer-kept.bin\n");
        unsetenv("RESONANZ_PRINTER");
        EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        EXPECT_GT(ReadBytes(OutputPath("tool-printer-kept.bin")).size(), 100u);
        EXPECT_TRUE(std::filesystem::is_empty(dir));
        EXPECT_FALSE(std::filesystem::exists(raw));
    }
}

TEST(ReplayTool, ProgramEndingBeforeTheScriptNamesTheLine) {
    const std::string script = StartThenQuit() + "idle\nsnapshot tool-after-quit.png\n";
    const int idleLine = 4 + 2 * 8 + 10 + 1;  // the idle after the last key
    std::filesystem::remove(OutputPath("tool-after-quit.png"));
    const ReplayResult run = RunReplay("tool-quit-early", script);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.stderrText.find("tool-quit-early.replay: program ended at line " +
                                  std::to_string(idleLine) + " with exit code 0"),
              std::string::npos)
        << run.stderrText;
    EXPECT_FALSE(std::filesystem::exists(OutputPath("tool-after-quit.png")));
}

TEST(ReplayTool, ProgramEndingWithTheScriptIsQuiet) {
    const ReplayResult run = RunReplay("tool-quit", StartThenQuit() + "idle\n");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.stderrText, "");
}

}  // namespace
