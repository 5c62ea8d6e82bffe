// The keys and the one-button ways that stand in for the mouse, each run
// against the mouse's script of the same action from the same start: the
// screen afterwards and the printer's bytes must be the same, and the action
// must have done something (the screen differs from a run without it).
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/MenuCommands.h"
#include "platform/Platform.h"
#include "support/HardcopySteps.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenPlaces.h"

namespace {

constexpr int kServiceMenu = 4;

std::string Repeat(const std::string& line, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += line + "\n";
    return s;
}

// From a running sweep: SERVICE opened with the keys, item by hot key.
std::string ServiceItem(char hotKey) {
    return "key F1\nidle\n" + Repeat("key Right\nidle", kServiceMenu - 1) + "key " + hotKey +
           "\nidle\n";
}

// The end of every run: the screen once the program waits again, and what
// the printer got.
std::string Finish(const std::string& base) {
    return "idle\nsnapshot " + base + ".png\nprinter " + base + ".bin\n";
}

struct Outcome {
    std::vector<uint8_t> screen, printer;
};

Outcome RunAndRead(const std::string& base, const std::string& script) {
    const ReplayResult r = RunReplay(base, script + Finish(base));
    EXPECT_EQ(r.exitCode, 0) << base << ": " << r.stderrText;
    return Outcome{ReadBytes(OutputPath(base + ".png")), ReadBytes(OutputPath(base + ".bin"))};
}

struct PairCase {
    const char* name;
    std::string start;   // from the program's start to the action
    std::string mouse;   // the action with the mouse
    std::string other;   // the same action with keys or one button
    std::string none;    // instead of the action: something that does not do it
    bool prints;         // the action ends in a printout
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class KeysAlone : public ::testing::TestWithParam<PairCase> {};

TEST_P(KeysAlone, DoWhatTheMouseDoes) {
    const PairCase& c = GetParam();
    const std::string base = std::string("keys_") + c.name;
    const Outcome mouse = RunAndRead(base + "_mouse", c.start + c.mouse);
    const Outcome other = RunAndRead(base + "_keys", c.start + c.other);
    const Outcome none = RunAndRead(base + "_none", c.start + c.none);
    ASSERT_FALSE(mouse.screen.empty());
    EXPECT_TRUE(other.screen == mouse.screen) << "the screens differ";
    EXPECT_TRUE(other.printer == mouse.printer) << "the printer's bytes differ";
    EXPECT_FALSE(none.screen == mouse.screen) << "the action changes nothing to be compared";
    if (c.prints) {
        EXPECT_GT(mouse.printer.size(), 100u);
        EXPECT_TRUE(none.printer.empty());
    }
}

const std::string kSweeping = StartWithDefaults(kVgaColourStart) + "move 100 100\npolls 20\n";

// The hardcopy on a VGA screen, after the sweep has passed the region.
const std::string kHardcopyStart =
    StartWithDefaults(kVgaColourStart) + "move 100 100\npolls 300\n" + OpenHardcopy('8', 4);
// From (100, 100) to (40, 120), fixed, then to (240, 160), fixed: across
// the displacement curve.
const std::string kRegionByKeys = Repeat("key Left", 7) + Repeat("key Shift+Left", 4) +
                                  Repeat("key Down", 2) + Repeat("key Shift+Down", 4) +
                                  "key Enter\nticks 3\n" + Repeat("key Right", 25) +
                                  Repeat("key Down", 5) + "ticks 3\nkey Space\n";
const std::string kRegionByMouse =
    DragRegion(40, 120, 240, 160) + "press left+right\nidle\nrelease left+right\n";

INSTANTIATE_TEST_SUITE_P(
    Actions, KeysAlone,
    ::testing::Values(
        // Ten plot steps with the left button, and ten key presses.
        PairCase{"f_err_up", kSweeping, "press left\npolls 10\nrelease left\npolls 30\n",
                 Repeat("key Up", 5) + Repeat("key +", 5) + "polls 40\n", "polls 40\n", false},
        PairCase{"f_err_down", kSweeping, "press right\npolls 7\nrelease right\npolls 30\n",
                 Repeat("key -", 4) + Repeat("key Down", 3) + "polls 37\n", "polls 37\n", false},
        // One resonance point: the sweep ends at the prompt.
        PairCase{"measure", kSweeping, "press left+right\npolls 1\nrelease left+right\n", "key m\n",
                 "polls 1\n", false},
        PairCase{"measure_middle", kSweeping, "press left+right\npolls 1\nrelease left+right\n",
                 "press middle\npolls 1\nrelease middle\n", "polls 1\n", false},
        // Time window at column 316: half the time.
        PairCase{"time_window", kSweeping + ServiceItem('z'), "click 316 100\npolls 50\n",
                 Repeat("key Right", 26) + Repeat("key Shift+Right", 8) + "key Enter\npolls 50\n",
                 "key Esc\npolls 50\n", false},
        // The lower zero line at screen row 177.
        PairCase{"axis_row", kSweeping + ServiceItem('a'), "click 100 177\npolls 50\n",
                 Repeat("key Down", 10) + Repeat("key Shift+Up", 3) + "key Space\npolls 50\n",
                 "key Esc\npolls 50\n", false},
        PairCase{"hardcopy_region", kHardcopyStart, kRegionByMouse, kRegionByKeys,
                 "key Esc\n", true},
        // One button at a time: the first corner clicked, the second one
        // pressed alone.
        PairCase{"hardcopy_one_button", kHardcopyStart, kRegionByMouse,
                 DragRegion(40, 120, 240, 160) + "press left\nidle\nrelease left\n", "key Esc\n",
                 true}),
    [](const ::testing::TestParamInfo<PairCase>& info) { return std::string(info.param.name); });

// F1 at the sweep's " Weiter ?" opens the menu with the curves on the
// screen, as a press on the menu bar there does: a hardcopy chosen from it
// prints the curves, not the empty frame that a new sweep begins with.
TEST(KeysAloneAtThePrompt, F1OpensTheMenuWithTheCurvesKept) {
    const std::string atPrompt = StartWithDefaults(kVgaColourStart) + "move 100 100\nidle\n";
    const ModalRect service = MenuTitleOnScreen(kModeVga, ReadMenuSet(false), kServiceMenu);
    // SERVICE is open: Hardcopy, the 8-pin printer, the density, the hint;
    // then the region by keys from (100, 100).
    const std::string fromService = "key h\nidle\nkey 8\nidle\n" + Repeat("key Down", 4) +
                                    "idle\nkey Enter\nidle\nkey Enter\nidle\nmove 100 100\n" +
                                    kRegionByKeys;
    const std::string serviceByKeys = "key F1\nidle\n" + Repeat("key Right\nidle", kServiceMenu - 1);
    const Outcome mouse = RunAndRead("keys_prompt_mouse", atPrompt + MoveTo(service) +
                                                       "press left\nidle\nrelease left\nidle\n" +
                                                       fromService);
    const Outcome f1 = RunAndRead("keys_prompt_f1", atPrompt + serviceByKeys + fromService);
    // The prompt answered first: the menu opens on the next sweep's fresh frame.
    const Outcome after =
        RunAndRead("keys_prompt_after", atPrompt + "key Space\npolls 2\n" + serviceByKeys + fromService);
    ASSERT_GT(mouse.printer.size(), 100u);
    EXPECT_TRUE(f1.printer == mouse.printer) << "the printouts differ";
    EXPECT_TRUE(f1.screen == mouse.screen) << "the screens differ";
    EXPECT_FALSE(after.printer == mouse.printer) << "the curves printed either way";
}

}  // namespace
