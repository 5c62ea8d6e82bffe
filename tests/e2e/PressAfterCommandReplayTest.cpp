// Commands that end on a mouse press (the hardcopy's region selection ends
// with both buttons down, the time window and the zero-line row with a
// click) must not hand that press on to the sweep: held buttons there raise
// the exciter frequency, both together measure a resonance point, which
// draws a thick line, clears the curves, ends the sweep and raises f err by
// 0.002 Hz. Each press here is of ordinary length, let go while the command
// still runs or right after it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/Platform.h"
#include "support/HardcopySteps.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenPlaces.h"
#include "support/ScreenText.h"
#include "support/VgaScreen.h"

namespace {

constexpr const char* kFailureText = "Druckerproblem !|Wiederholen ?";
constexpr const char* kFailureButtons = "JA |NEIN";
// F1 opens the first menu; SERVICE is the fourth.
constexpr int kServiceMenu = 4;

std::string OpenService() {
    std::string s = "key F1\nidle\n";
    for (int m = 1; m < kServiceMenu; ++m) s += "key Right\nidle\n";
    return s;
}

// Buttons held for three ticks (about 160 ms), as a hand presses them.
const std::string kBothButtonsBriefly = "press left+right\nticks 3\nrelease left+right\n";
std::string ClickBriefly(int x, int y) {
    return "move " + std::to_string(x) + " " + std::to_string(y) +
           "\nidle\npress left\nticks 3\nrelease left\n";
}

struct PressCase {
    const char* name;
    std::string command;  // from a running sweep
    bool sweepRestarts;   // the command puts the sweep back to the left edge
    bool answerNo = false;  // the printer fails: NEIN in the failure box ends the command
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressAfterCommand : public ::testing::TestWithParam<PressCase> {};

TEST_P(PressAfterCommand, NeverReachesTheSweep) {
    const PressCase& c = GetParam();
    const std::string base = std::string("press_") + c.name;
    std::string script = StartWithDefaults(kVgaColourStart) + "polls 200\n" + c.command;
    if (c.answerNo)
        script += ClickOn(AlertButtonOnScreen(kModeVga, kFailureText, kFailureButtons, 2)) +
                  "printer-status ok\n";
    // 100 plot steps on, then the next sweep, which writes the readouts anew.
    script += "polls 100\nsnapshot " + base + ".png\nidle\nkey Space\npolls 5\nsnapshot " + base +
              "_next.png\n";
    const ReplayResult r = RunReplay(base, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng png, next;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + ".png"), png));
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + "_next.png"), next));

    EXPECT_TRUE(ShowsText(next, vga::kReadoutX, vga::kReadoutBottom, vga::kCharHeight,
                          "f err = 0.12 Hz", vga::kReadoutInk, vga::kReadoutPaper))
        << "the exciter frequency is as before the command";
    EXPECT_FALSE(FindText(png, vga::kCharHeight, " Weiter ?", 15, 3).found)
        << "the sweep did not end";
    EXPECT_FALSE(FindText(png, vga::kCharHeight, "Druckerproblem !", vga::kBoxInk, vga::kBoxPaper)
                     .found);
    // The curve still runs on from the left: 100 plot steps after the
    // command at least, and no resonance point cleared it.
    int columnsWithCurve = 0;
    for (int x = 9; x < 630; ++x)
        for (int y = vga::kBar + 1; y < vga::kBar + 220; ++y)
            if (png.At(x, y) == vga::kCurveColour) {
                ++columnsWithCurve;
                break;
            }
    EXPECT_GE(columnsWithCurve, c.sweepRestarts ? 95 : 290);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PressAfterCommand,
    ::testing::Values(
        PressCase{"hardcopy_printed",
                  OpenHardcopy('8', 2) + DragRegion(30, 100, 140, 160) + kBothButtonsBriefly,
                  false},
        PressCase{"hardcopy_failed",
                  OpenHardcopy('8', 2) + DragRegion(30, 100, 140, 160) +
                      "printer-fail-after 10\n" + kBothButtonsBriefly + "idle\n",
                  false, true},
        // The time window and the zero-line row, each with a click on the plot.
        PressCase{"time_window", OpenService() + "key z\nidle\n" + ClickBriefly(500, 200), true},
        PressCase{"axis_row", OpenService() + "key a\nidle\n" + ClickBriefly(300, 300), true}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

}  // namespace
