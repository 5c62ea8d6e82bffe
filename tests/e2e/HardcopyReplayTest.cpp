// A hardcopy through the whole program: a sweep is drawn, SERVICE Hardcopy
// marks a region of it with the mouse, and the virtual printer's page must
// show exactly the region's pixels that are not paper-coloured on the screen,
// one solid block of ink per pixel, the frame of the selection included.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support/HardcopySteps.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"

namespace {

// The printout page: 360 dots per inch. An 8-pin head puts its rows 1/72
// inch apart, a 24-pin head 1/180 inch; a 24-pin head prints 8-dot images
// with every third pin, 1/60 inch apart.
constexpr int kPageDpi = 360;
constexpr int kEightPinRowPixels = kPageDpi / 72;
constexpr int kTwentyFourPinRowPixels = kPageDpi / 180;
constexpr int kEightDotsOnTwentyFourPinRowPixels = kPageDpi / 60;

struct HardcopyCase {
    const char* name;
    std::string start;      // adapter and display choice
    int bar;                // menu bar height: the window's work area starts below it
    int paper0, paper1;     // colours that print blank
    int frameColour;        // the selection frame's colour 7 as the mode stores it
    char printerKey;        // "8" or "2"
    int densityItem;
    int m, d;               // what that item means
    int x1, y1, x2, y2;     // the corners, absolute screen pixels
    int polls;              // plot steps drawn before: the sweep is then right of the region
};

struct Geometry {
    int P, K, start, firstPass, lastPass;
    int top0, lastPrintedRow;  // in window rows
};

Geometry Derive(const HardcopyCase& c, int wx1, int wy1, int wx2, int wy2) {
    Geometry g{};
    g.P = c.m < 32 ? 8 : 24;
    g.K = g.P / 8;
    const int L = 8 * c.d - 1;
    g.start = ((L - (wx2 - wx1)) / 2) * g.K + 1;
    if (g.start < 1) g.start = 1;
    g.firstPass = wy1 / g.P;
    g.lastPass = (g.P / 2 + wy2) / g.P;
    g.top0 = g.firstPass * g.P;
    const int lastTop = g.lastPass * g.P;
    g.lastPrintedRow = lastTop + (lastTop <= wy2 ? g.P - 1 : wy2 % g.P);
    return g;
}

void PrintTo(const HardcopyCase& c, std::ostream* os) { *os << c.name; }

class HardcopyRoundTrip : public ::testing::TestWithParam<HardcopyCase> {};

TEST_P(HardcopyRoundTrip, PageShowsExactlyTheRegionsInkedPixels) {
    const HardcopyCase& c = GetParam();
    const std::string base = std::string("hardcopy_") + c.name;
    // The sweep is well right of the region when the printout is made, so
    // nothing draws over the region before the snapshot.
    const std::string script = StartWithDefaults(c.start) + "polls " + std::to_string(c.polls) + "\n" +
                               OpenHardcopy(c.printerKey, c.densityItem) +
                               DragRegion(c.x1, c.y1, c.x2, c.y2) + EndRegionWhilePrinterBusy() +
                               "idle\nsnapshot " + base + ".png\nprinter " + base +
                               ".bin\nprintout " + base + "_page.png\n";
    const ReplayResult r = RunReplay(base, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    IndexedPng screen, page;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + ".png"), screen));
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + "_page.png"), page));
    ASSERT_GE(page.palette.size(), 2u);
    EXPECT_EQ(page.palette[0].r + page.palette[0].g + page.palette[0].b, 3 * 255) << "paper";
    EXPECT_EQ(page.palette[1].r + page.palette[1].g + page.palette[1].b, 0) << "ink";

    // The region in the coordinates of window 0, below the menu bar.
    const int wx1 = c.x1, wy1 = c.y1 - c.bar, wx2 = c.x2, wy2 = c.y2 - c.bar;
    const Geometry g = Derive(c, wx1, wy1, wx2, wy2);

    const std::vector<uint8_t> bytes = ReadBytes(OutputPath(base + ".bin"));
    ASSERT_GE(bytes.size(), 9u);
    EXPECT_EQ(bytes[0], 0x0D);
    EXPECT_EQ(bytes[4], 0x1B);
    EXPECT_EQ(bytes[5], '*');
    EXPECT_EQ(bytes[6], c.m) << "bit-image mode of the chosen density";

    // Where each pixel lands: the left margin is start - 1 bytes of blank
    // columns; the paper was moved on by one pass before the first one.
    const int pitch = kPageDpi / c.d;
    const int rowPixels = g.P == 24            ? kTwentyFourPinRowPixels
                          : c.printerKey == '2' ? kEightDotsOnTwentyFourPinRowPixels
                                                : kEightPinRowPixels;
    const int originX = (g.start - 1) / g.K * pitch;
    const int originY = g.P * rowPixels;

    std::vector<uint8_t> expected(static_cast<size_t>(page.width) * page.height, 0);
    long inked = 0, blank = 0, frameInked = 0;
    for (int row = g.top0; row <= g.lastPrintedRow; ++row) {
        for (int x = wx1; x <= wx2; ++x) {
            const int screenRow = row + c.bar;
            const int colour = screenRow < screen.height ? screen.At(x, screenRow) : -1;
            const bool ink = colour >= 0 && colour != c.paper0 && colour != c.paper1;
            if (!ink) {
                ++blank;
                continue;
            }
            ++inked;
            if (colour == c.frameColour) ++frameInked;
            const int left = originX + (x - wx1) * pitch;
            const int top = originY + (row - g.top0) * rowPixels;
            ASSERT_LE(left + pitch, page.width);
            ASSERT_LE(top + rowPixels, page.height);
            for (int py = top; py < top + rowPixels; ++py)
                for (int px = left; px < left + pitch; ++px)
                    expected[static_cast<size_t>(py) * page.width + px] = 1;
        }
    }
    // The region holds curves, grid, text or frame as well as paper.
    EXPECT_GT(inked, 100);
    EXPECT_GT(blank, 100);
    EXPECT_GT(frameInked, 0) << "the selection frame stays on the screen and prints";
    EXPECT_EQ(screen.At(c.x1, c.y1), c.frameColour) << "frame corner at the first press";

    long wrong = 0;
    std::string first;
    for (int py = 0; py < page.height; ++py)
        for (int px = 0; px < page.width; ++px) {
            const bool want = expected[static_cast<size_t>(py) * page.width + px] != 0;
            const bool got = page.At(px, py) != 0;
            if (want == got) continue;
            if (wrong++ == 0)
                first = "page (" + std::to_string(px) + ", " + std::to_string(py) + "): screen x " +
                        std::to_string(px >= originX ? wx1 + (px - originX) / pitch : -1) +
                        ", window row " +
                        std::to_string(py >= originY ? g.top0 + (py - originY) / rowPixels : -1) +
                        (got ? " has ink, expected none" : " has no ink, expected ink");
        }
    EXPECT_EQ(wrong, 0) << "first difference at " << first;
}

const std::string kTwoColourStart = "adapter cga\nidle\nkey 6\n";

INSTANTIATE_TEST_SUITE_P(
    Screens, HardcopyRoundTrip,
    ::testing::Values(
        // Colours 3 and 5 are paper on VGA: the cyan plot and the magenta
        // border stay blank, black, white and the curves print.
        HardcopyCase{"vga_24x180", kVgaColourStart, 20, 3, 5, 7, '2', 11, 39, 180, 40, 70, 240, 190, 400},
        HardcopyCase{"vga_8x90", kVgaColourStart, 20, 3, 5, 7, '8', 4, 6, 90, 30, 100, 290, 205, 400},
        // An 8-dot density chosen for the 24-pin printer.
        HardcopyCase{"vga_24pin_8x120", kVgaColourStart, 20, 3, 5, 7, '2', 5, 1, 120, 30, 100, 290, 205, 400},
        // On the two-colour screen only colour 0 is paper; the one bit a
        // pixel has keeps colour 7 as 1.
        HardcopyCase{"cga640_8x60", kTwoColourStart, 12, 0, 0, 1, '8', 2, 0, 60, 40, 30, 240, 100, 400},
        // The four-colour screen: colour 2 is paper; 2 columns a plot step.
        HardcopyCase{"cga320_24x120", kCga320Start, 12, 2, 2, 3, '2', 10, 33, 120, 20, 30, 150, 100, 120}),
    [](const ::testing::TestParamInfo<HardcopyCase>& info) { return std::string(info.param.name); });

// The hardcopy by touch alone, in both languages: the hint says to tap, the
// first tap shows its corner at once, a second tap on the same spot is
// refused with a box that says why, and two taps apart print the region.
struct TouchCase {
    const char* name;
    std::vector<std::string> settings;
    const char* hint;      // a line of the hint box
    const char* tooSmall;  // the first line of the refusal
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class HardcopyByTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(HardcopyByTouch, HintMarkRefusalAndPrintout) {
    const TouchCase& c = GetParam();
    const std::string base = std::string("touch_") + c.name;
    // A finger answers the first sweep's prompt; the menus by keys.
    std::string script = StartWithDefaults(kVgaColourStart) + "idle\ntap 320 300\npolls 5\n";
    script += OpenHardcopyHint('8', 2);
    script += "snapshot " + base + "_hint.png\nkey Enter\nidle\n";
    script += "tap 100 150\nidle\nsnapshot " + base + "_corner.png\n";
    script += "tap 100 150\nidle\nsnapshot " + base + "_small.png\nkey Enter\nidle\n";
    script += "tap 100 150\nidle\ntap 300 250\nidle\nprinter " + base + ".prn\n";
    const ReplayResult r = RunReplay(base, script, c.settings);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    IndexedPng hint, corner, small;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + "_hint.png"), hint));
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + "_corner.png"), corner));
    ASSERT_TRUE(ReadIndexedPng(OutputPath(base + "_small.png"), small));
    EXPECT_TRUE(ShowsTextSomewhere(hint, 16, c.hint, 0, 15));
    // The corner mark: in the band's colour, right and down from the tap.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(corner.At(100 + i, 150), 7) << i;
        EXPECT_EQ(corner.At(100, 150 + i), 7) << i;
    }
    EXPECT_TRUE(ShowsTextSomewhere(small, 16, c.tooSmall, 0, 15));
    EXPECT_NE(small.At(107, 150), 7) << "the mark stays behind the refusal";
    EXPECT_GT(ReadBytes(OutputPath(base + ".prn")).size(), 1000u);
}

INSTANTIATE_TEST_SUITE_P(
    BothLanguages, HardcopyByTouch,
    ::testing::Values(TouchCase{"de", {}, "Linke obere Ecke antippen,", "Der Ausschnitt ist zu klein"},
                      TouchCase{"en", {"--lang=en"}, "Tap the top left corner,",
                                "The region is too small"}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

// With the mouse the hint names the mouse button, as before.
TEST(HardcopyByMouse, TheHintNamesTheMouseButton) {
    const std::string script = StartWithDefaults(kVgaColourStart) + "idle\nclick 320 300\npolls 5\n" +
                               OpenHardcopyHint('8', 2) + "snapshot mouse_hint.png\n";
    const ReplayResult r = RunReplay("mouse_hint", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng hint;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("mouse_hint.png"), hint));
    EXPECT_TRUE(ShowsTextSomewhere(hint, 16, "Mit Maustaste linke obere Ecke", 0, 15));
}

}  // namespace
