// The program from its first screen to the running sweep, through the
// replay tool, on every adapter class and display choice.
#include <ostream>
#include <gtest/gtest.h>

#include <string>

#include "support/PngRead.h"
#include "support/ReplayRun.h"

namespace {

// Answers the start-up entry screen with Enter at each of its eight prompts.
std::string EnterAtEveryPrompt() {
    std::string s;
    for (int i = 0; i < 8; ++i) s += "idle\nkey Enter\n";
    return s;
}

TEST(StartupReplay, FirstScreenIsTheAdapterChoice) {
    const ReplayResult r = RunReplay("first_screen", "idle\nsnapshot first_screen.png\n");
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("first_screen.png"), png));
    EXPECT_EQ(png.width, 640);
    EXPECT_EQ(png.height, 480);
    // The list box stands in the middle of an otherwise empty screen.
    int drawn = 0;
    for (int y = 180; y < 300; ++y)
        for (int x = 220; x < 420; ++x) drawn += png.At(x, y) != 0;
    EXPECT_GT(drawn, 100);
    EXPECT_EQ(png.At(5, 5), 0);
}

struct ProfileCase {
    const char* name;
    const char* adapterLine;
    const char* answers;  // keys for the display lists, each followed by idle
    int width, height;
};
// Names the case in test listings and failure messages.
void PrintTo(const ProfileCase& c, std::ostream* os) {
    *os << c.name << " (" << c.width << "x" << c.height << ")";
}

class ProfileWalk : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileWalk, ReachesTheEntryScreenAndTheSweep) {
    const ProfileCase& c = GetParam();
    std::string script = std::string(c.adapterLine) + "\nidle\n" + c.answers;
    // Title screen prompt.
    script += "idle\nsnapshot " + std::string(c.name) + "_title.png\nkey Enter\n";
    script += EnterAtEveryPrompt();
    // The entry screen's prompt, then the information window's prompt.
    script += "idle\nsnapshot " + std::string(c.name) + "_entry.png\nkey Space\n";
    script += "idle\nsnapshot " + std::string(c.name) + "_info.png\nkey Space\n";
    // The first sweep runs to its prompt.
    script += "idle\nsnapshot " + std::string(c.name) + "_sweep.png\n";
    const ReplayResult r = RunReplay(std::string("walk_") + c.name, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    for (const char* shot : {"_title.png", "_entry.png", "_info.png", "_sweep.png"}) {
        IndexedPng png;
        ASSERT_TRUE(ReadIndexedPng(OutputPath(std::string(c.name) + shot), png)) << shot;
        EXPECT_EQ(png.width, c.width) << shot;
        EXPECT_EQ(png.height, c.height) << shot;
    }
}

INSTANTIATE_TEST_SUITE_P(
    AllProfiles, ProfileWalk,
    ::testing::Values(ProfileCase{"vga_colour", "adapter ega-vga", "key v\nidle\nkey c\n", 640, 480},
                      ProfileCase{"vga_mono", "adapter ega-vga", "key v\nidle\nkey m\n", 640, 480},
                      ProfileCase{"ega_colour", "adapter ega-vga", "key e\nidle\nkey c\n", 640, 350},
                      ProfileCase{"ega_mono", "adapter ega-vga", "key e\nidle\nkey m\n", 640, 350},
                      ProfileCase{"cga640", "adapter cga", "key 6\n", 640, 200},
                      ProfileCase{"cga320", "adapter cga", "key 3\n", 320, 200},
                      ProfileCase{"cga320_via_vga", "adapter ega-vga",
                                  "key c\nidle\nkey 3\nidle\nkey c\n", 320, 200},
                      ProfileCase{"hercules", "adapter hercules", "", 720, 348}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StartupReplay, MonochromeTextAdapterEndsWithAMessage) {
    const ReplayResult r = RunReplay("mono_text", "adapter mono-text\nidle\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.stderrText.find("Resonanz benötigt eine Grafikkarte (EGA, VGA, CGA oder Hercules)."),
              std::string::npos)
        << r.stderrText;
}

}  // namespace
