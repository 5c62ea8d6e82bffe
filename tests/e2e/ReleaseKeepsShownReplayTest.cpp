// Letting go of a held button keeps the exciter frequency the readout shows
// at that moment: the readout is drawn with each step, before the pause that
// follows it, and a button let go during that pause takes no further step.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScriptedLesson.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"
#include "support/VgaScreen.h"

namespace {

struct ReleaseCase {
    const char* name;
    const char* button;
    int ticksHeld;
    const char* kept;  // the readout at the release and the frequency kept
};
void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseKeepsShown : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseKeepsShown, TheValueKeptIsTheValueShown) {
    const ReleaseCase& c = GetParam();
    const std::string shot = std::string("release_") + c.name + ".png";
    // The prompt answered by a key, a few plot steps into the sweep the
    // button goes down; the snapshot is what the screen shows as it is let go.
    const std::string script = StartWithDefaults(kVgaColourStart) + "idle\nkey Space\npolls 20\n" +
                               "press " + c.button + "\nticks " + std::to_string(c.ticksHeld) +
                               "\nrelease " + c.button + "\nsnapshot " + OutputPath(shot) +
                               "\nidle\n";
    ReplayScript replay(ParseReplayScript(script));
    HeadlessDevice device(replay.Adapter());
    ASSERT_TRUE(RunToScriptEnd(device, replay)) << "the script ran to its end";
    EXPECT_EQ(device.StatusLine(), std::string("x-F-v-t \u2013 f err = ") + c.kept + " Hz");

    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(shot), png));
    EXPECT_TRUE(ShowsText(png, vga::kReadoutX, vga::kReadoutBottom, vga::kCharHeight,
                          std::string("f err = ") + c.kept + " Hz ", vga::kReadoutInk,
                          vga::kReadoutPaper))
        << "the readout at the release";
}

// Each plot step with a button held pauses two ticks.
INSTANTIATE_TEST_SUITE_P(
    HeldDuringASweep, ReleaseKeepsShown,
    ::testing::Values(ReleaseCase{"left_one_step", "left", 1, "0.121"},
                      ReleaseCase{"left_five_steps", "left", 9, "0.125"},
                      ReleaseCase{"left_five_steps_at_the_pause_end", "left", 10, "0.125"},
                      ReleaseCase{"right_three_steps", "right", 5, "0.117"}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

}  // namespace
