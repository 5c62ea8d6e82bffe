// Nothing the program draws may land on the menu bar, where nothing would
// repair it: not the curves of a zero line moved up to the top of the plot
// or onto the bar itself, not the frame a hardcopy leaves where its first
// corner was pressed. The bar is compared after each command with the bar
// of the first sweep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/VgaScreen.h"

namespace {

constexpr int kGrafik = 3;
constexpr int kService = 4;

std::string Menu(int menu, const std::string& hotKey) {
    std::string s = "key F1\nidle\n";
    for (int m = 1; m < menu; ++m) s += "key Right\nidle\n";
    return s + "key " + hotKey + "\n";
}

// A zero-line row clicked at (x, y), absolute screen pixels.
std::string AxisRowAt(int x, int y) {
    return Menu(kService, "a") + "idle\nclick " + std::to_string(x) + " " + std::to_string(y) +
           "\n";
}

struct Step {
    const char* name;
    std::string lines;  // ends with the program in a sweep, no menu open
};

TEST(MenuBarIntact, AfterEveryCommand) {
    const std::vector<Step> steps = {
        {"axis_near_the_top", AxisRowAt(300, 25) + "polls 300\n"},
        {"next_sweep", "idle\nkey Space\npolls 300\n"},
        {"normal", Menu(kService, "n") + "polls 50\n"},
        {"axis_on_the_bar", AxisRowAt(300, 5) + "polls 300\n"},
        {"screenclear", Menu(kService, "s") + "polls 50\n"},
        {"menu_opened_and_closed", "key F1\nidle\nkey Esc\npolls 20\n"},
        {"split_kind", Menu(kGrafik, "f") + "polls 50\n"},
        {"right_axis_near_the_top", AxisRowAt(500, 22) + "polls 250\n"},
        {"left_axis_on_the_bar", AxisRowAt(100, 2) + "polls 250\n"},
        {"hardcopy_from_the_bar",
         Menu(kService, "h") + "idle\nkey 8\nidle\nkey Down\nkey Down\nidle\nkey Enter\nidle\n"
                               "key Enter\nidle\nmove 100 5\nidle\npress left\nticks 3\n"
                               "release left\nmove 200 60\nticks 5\npress left+right\nticks 3\n"
                               "release left+right\npolls 20\n"},
        {"full_width_kind", Menu(kGrafik, "p") + "polls 50\n"},
    };
    std::string script = StartWithDefaults(kVgaColourStart) + "polls 5\nsnapshot bar_first.png\n";
    for (const Step& s : steps) script += s.lines + "snapshot bar_" + s.name + ".png\n";
    const ReplayResult r = RunReplay("menu_bar_intact", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    IndexedPng first;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("bar_first.png"), first));
    for (const Step& s : steps) {
        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(OutputPath(std::string("bar_") + s.name + ".png"), png));
        int changed = 0;
        for (int y = 0; y < vga::kBar; ++y)
            for (int x = 0; x < png.width; ++x) changed += png.At(x, y) != first.At(x, y);
        EXPECT_EQ(changed, 0) << "menu bar pixels changed after " << s.name;
    }
}

}  // namespace
