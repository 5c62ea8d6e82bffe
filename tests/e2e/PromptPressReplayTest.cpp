// The press or tap that answers " Weiter ?" ends the prompt while it is still
// down, so that the menu poll sees a press on the menu bar. The sweep that
// follows must not take it for a held button: a teacher who taps the board at
// every prompt would otherwise raise f err by 0.001 Hz per tap. Pressed again
// during the sweep, the same button counts as always.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScriptedLesson.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"

namespace {

struct PromptCase {
    const char* name;
    std::string afterFirstPrompt;  // from the first sweep's prompt on
    const char* statusAtNextPrompt;
};
void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

class PromptPress : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptPress, CountsOnlyOncePressedAgain) {
    const PromptCase& c = GetParam();
    // idle waits until the program waits for input: the first sweep is at
    // its prompt; the last idle brings the next sweep to its own.
    const std::string script =
        StartWithDefaults(kVgaColourStart) + "idle\n" + c.afterFirstPrompt + "idle\n";
    ReplayScript replay(ParseReplayScript(script));
    HeadlessDevice device(replay.Adapter());
    ASSERT_TRUE(RunToScriptEnd(device, replay)) << "the script ran to its end";
    EXPECT_EQ(device.StatusLine(), c.statusAtNextPrompt);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheContinuePrompt, PromptPress,
    ::testing::Values(
        // A tap, a short click and a long press, with either button: the
        // frequency stays. Held buttons that change nothing pass no virtual
        // time, so a press lasts a number of the sweep's plot steps.
        PromptCase{"left_tap", "press left\npolls 1\nrelease left\n",
                   "x-F-v-t \u2013 f err = 0.12 Hz"},
        PromptCase{"left_click", "press left\npolls 3\nrelease left\n",
                   "x-F-v-t \u2013 f err = 0.12 Hz"},
        PromptCase{"right_click", "press right\npolls 3\nrelease right\n",
                   "x-F-v-t \u2013 f err = 0.12 Hz"},
        PromptCase{"left_held_long", "press left\npolls 50\nrelease left\n",
                   "x-F-v-t \u2013 f err = 0.12 Hz"},
        // Let go and pressed again during the sweep: it counts at each plot
        // step while held.
        PromptCase{"pressed_again",
                   "press left\npolls 3\nrelease left\npolls 20\npress left\npolls 3\n"
                   "release left\n",
                   "x-F-v-t \u2013 f err = 0.123 Hz"}),
    [](const ::testing::TestParamInfo<PromptCase>& info) { return std::string(info.param.name); });

}  // namespace
