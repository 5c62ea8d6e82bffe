// An exciter frequency typed in DATEN during a sweep drives the model at
// once, and the readout in the plot and the window title say so at once:
// for the rest of that sweep and at its " Weiter ?", not only from the next
// sweep on.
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

// DATEN is the second menu; e opens Erreger-Frequenz.
const std::string kTypeFrequencyDuringSweep = "polls 100\nkey F1\nidle\nkey Right\nidle\n"
                                              "key e\nidle\ntype 0.2\nidle\nkey Enter\n";

struct EndCase {
    const char* name;
    std::string afterDialog;  // where the script ends
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class TypedFrequency : public ::testing::TestWithParam<EndCase> {};

TEST_P(TypedFrequency, ShowsInTheReadoutAndTheTitleAtOnce) {
    const EndCase& c = GetParam();
    const std::string shot = std::string("typed_frequency_") + c.name + ".png";
    const std::string script = StartWithDefaults(kVgaColourStart) + kTypeFrequencyDuringSweep +
                               c.afterDialog + "snapshot " + OutputPath(shot) + "\n";
    ReplayScript replay(ParseReplayScript(script));
    HeadlessDevice device(replay.Adapter());
    ASSERT_TRUE(RunToScriptEnd(device, replay)) << "the script ran to its end";
    EXPECT_EQ(device.StatusLine(), "x-F-v-t \u2013 f err = 0.2 Hz");

    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(shot), png));
    EXPECT_TRUE(ShowsText(png, vga::kReadoutX, vga::kReadoutBottom, vga::kCharHeight,
                          "f err = 0.2 Hz ", vga::kReadoutInk, vga::kReadoutPaper));
}

INSTANTIATE_TEST_SUITE_P(
    DuringASweep, TypedFrequency,
    ::testing::Values(EndCase{"a_few_plot_steps_on", "polls 5\n"},
                      // idle waits until the program waits for a key: the
                      // sweep has ended at its prompt.
                      EndCase{"at_the_prompt", "idle\n"}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

}  // namespace
