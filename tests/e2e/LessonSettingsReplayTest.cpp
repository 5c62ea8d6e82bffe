// A lesson started with settings on the replay tool's command line reaches
// the same first sweep as the same answers typed at the lists, the start-up
// screen and the menus; a refused setting is reported and changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"

namespace {

std::string Enters(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "idle\nkey Enter\n";
    return s;
}

// The lesson of the examples: D = 2, k = 0.05, current coupling, starting
// in the resonance curve, on the VGA colour screen.
const std::vector<std::string> kLesson{"--screen=vga-colour", "--D=2", "--k=0.05",
                                       "--coupling=current", "--graph=resonance"};

// The same answers typed: VGA, colour, the title screen, D = 2 and k = 0.05
// among the start values, the two prompts; then DATEN > Kopplungsart >
// Stromkoppl. with Enter at its amplitude, and GRAFIK > Resonanzkurve.
std::string TypedLesson() {
    std::string s = kVgaColourStart;
    s += Enters(1);                           // the title screen
    s += "idle\ntype 2\nkey Enter\n";         // D
    s += Enters(3);                           // m, f err, A
    s += "idle\ntype 0.05\nkey Enter\n";      // k
    s += Enters(3);                           // v0, x0, dt
    s += "idle\nkey Space\nidle\nkey Space\n";  // entry screen, information window
    s += "key F1\nidle\nkey Right\nidle\nkey k\nidle\nkey s\nidle\nkey Enter\n";
    s += "key F1\nidle\nkey Right\nkey Right\nidle\nkey r\n";
    return s;
}

void ExpectSamePicture(const std::string& a, const std::string& b) {
    IndexedPng first, second;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(a), first)) << a;
    ASSERT_TRUE(ReadIndexedPng(OutputPath(b), second)) << b;
    EXPECT_EQ(first.width, second.width);
    EXPECT_EQ(first.height, second.height);
    EXPECT_TRUE(first.indices == second.indices) << a << " and " << b << " differ";
}

TEST(LessonSettingsReplay, SettingsReachTheFirstSweepOfTheTypedAnswers) {
    const ReplayResult typed =
        RunReplay("lesson_typed", TypedLesson() + "idle\nsnapshot lesson_typed.png\n");
    ASSERT_EQ(typed.exitCode, 0) << typed.stderrText;

    // The start values are shown as defaults: Enter at every prompt.
    const std::string confirmed = Enters(1) + Enters(8) + "idle\nkey Space\nidle\nkey Space\n";
    const ReplayResult given = RunReplay(
        "lesson_given", confirmed + "idle\nsnapshot lesson_given.png\n", kLesson);
    ASSERT_EQ(given.exitCode, 0) << given.stderrText;
    EXPECT_EQ(given.stderrText, "");
    ExpectSamePicture("lesson_typed.png", "lesson_given.png");

    // Without the start-up screen: the title screen and the information
    // window only.
    std::vector<std::string> skipped = kLesson;
    skipped.push_back("--startup=skip");
    const ReplayResult skip = RunReplay(
        "lesson_skipped", Enters(1) + "idle\nkey Space\nidle\nsnapshot lesson_skipped.png\n",
        skipped);
    ASSERT_EQ(skip.exitCode, 0) << skip.stderrText;
    ExpectSamePicture("lesson_typed.png", "lesson_skipped.png");
}

TEST(LessonSettingsReplay, TheStartScreenShowsTheGivenValuesAsDefaults) {
    const ReplayResult given =
        RunReplay("lesson_entry_given",
                  Enters(1) + Enters(5) + "idle\nsnapshot lesson_entry_given.png\n", kLesson);
    ASSERT_EQ(given.exitCode, 0) << given.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("lesson_entry_given.png"), png));
    // White on light blue, 16-pixel cells: the prompt, four blanks, the default.
    EXPECT_TRUE(ShowsTextSomewhere(png, 16, "Rückstellkonstante D < N/m >     2", 15, 3));
    EXPECT_TRUE(ShowsTextSomewhere(png, 16, "Masse              m <  kg >     1", 15, 3));
    EXPECT_TRUE(ShowsTextSomewhere(png, 16, "Dämpfungskonst. k < kg/s >     0.05", 15, 3));
    EXPECT_TRUE(ShowsTextSomewhere(png, 16, "= 0.225 Hz", 15, 3));  // sqrt(2) / 6.28
}

// A long start value behind the longest prompt: the box grows to hold it,
// with its right edge beyond the default's last cell, instead of the default
// running over the edge onto the screen behind.
TEST(LessonSettingsReplay, ALongDefaultStandsInsideTheStartScreensBox) {
    const ReplayResult given =
        RunReplay("lesson_long_default", Enters(1) + "idle\nsnapshot lesson_long_default.png\n",
                  {"--screen=vga-colour", "--D=123456.789", "--x0=-1.0E+200"});
    ASSERT_EQ(given.exitCode, 0) << given.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("lesson_long_default.png"), png));
    // (The line input's cursor stands on the first blank behind the prompt.)
    EXPECT_TRUE(ShowsTextSomewhere(png, 16, "Rückstellkonstante D < N/m > ", 15, 3));
    const std::string field = "123456.789";
    const TextPlace place = FindText(png, 16, field, 15, 3);
    ASSERT_TRUE(place.found);
    // Along a row below the prompts: the box's paper from the default's last
    // cell on, then its white edge, then the screen behind it.
    const int fieldEnd = place.x + 8 * static_cast<int>(field.size());
    const int y = 300;
    int x = fieldEnd;
    while (x < png.width && png.At(x, y) == 3) ++x;
    ASSERT_LT(x, png.width);
    EXPECT_GT(x, fieldEnd) << "no paper behind the default";
    EXPECT_EQ(png.At(x, y), 15) << "the box's edge at " << x;
    EXPECT_NE(png.At(x + 1, y), 3);
}

TEST(LessonSettingsReplay, ARefusedSettingIsReportedAndTheDefaultUsed) {
    const std::string defaults = StartWithDefaults(kVgaColourStart);
    const ReplayResult plain =
        RunReplay("lesson_plain", defaults + "idle\nsnapshot lesson_plain.png\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;

    // The box comes after the title screen, before the start-up screen.
    const ReplayResult refused = RunReplay(
        "lesson_refused",
        Enters(1) + "idle\nsnapshot lesson_refused_box.png\nkey Enter\n" + Enters(8) +
            "idle\nkey Space\nidle\nkey Space\nidle\nsnapshot lesson_refused.png\n",
        {"--screen=vga-colour", "--D=-1"});
    ASSERT_EQ(refused.exitCode, 0) << refused.stderrText;
    EXPECT_NE(refused.stderrText.find("resonanz-replay: --D=-1: D und m mit verschiedenem"),
              std::string::npos)
        << refused.stderrText;
    EXPECT_NE(refused.stderrText.find("Es gilt der Startwert des Programms."), std::string::npos);
    ExpectSamePicture("lesson_plain.png", "lesson_refused.png");

    // The box stands in the middle of the screen.
    IndexedPng box, title;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("lesson_refused_box.png"), box));
    ASSERT_TRUE(ReadIndexedPng(OutputPath("lesson_refused.png"), title));
    int changed = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 200; x < 440; ++x) changed += box.At(x, y) != title.At(x, y);
    EXPECT_GT(changed, 1000);
}

// Without the start-up screen nothing would stop a value the model cannot
// work with: it is refused as its prompt would refuse it, said on stderr,
// and the lesson runs with the default, the same picture as without it.
TEST(LessonSettingsReplay, WithoutTheStartScreenARefusedSettingIsReportedAndNotUsed) {
    const std::string toSweep = "idle\nkey Space\npolls 100\n";
    const ReplayResult plain =
        RunReplay("lesson_skip_plain", Enters(1) + toSweep + "snapshot lesson_skip_plain.png\n",
                  {"--screen=vga-colour", "--startup=skip"});
    ASSERT_EQ(plain.exitCode, 0) << plain.stderrText;
    const ReplayResult refused = RunReplay(
        // The title screen, then a box for each refused setting.
        "lesson_skip_refused", Enters(4) + toSweep + "snapshot lesson_skip_refused.png\n",
        {"--screen=vga-colour", "--startup=skip", "--m=1e-320", "--f=1e200", "--dt=1e160"});
    ASSERT_EQ(refused.exitCode, 0) << refused.stderrText;
    for (const char* line : {"resonanz-replay: --m=1e-320: Die Zahl ist zu klein.",
                             "resonanz-replay: --f=1e200: Die Zahl ist zu groß.",
                             "resonanz-replay: --dt=1e160: Die Zahl ist zu groß."})
        EXPECT_NE(refused.stderrText.find(line), std::string::npos) << refused.stderrText;
    ExpectSamePicture("lesson_skip_plain.png", "lesson_skip_refused.png");
}

// Every display by name reaches the same first sweep as its answers at the
// lists, on the card that offers it.
TEST(LessonSettingsReplay, EveryScreenByNameIsTheScreenItsAnswersChoose) {
    const struct {
        const char* screen;
        const char* adapterLine;  // for the settings' run: the card of the script
        const char* typed;        // the card and the answers at its lists
    } kCases[] = {
        {"vga-colour", "", "adapter ega-vga\nidle\nkey v\nidle\nkey c\n"},
        {"vga-mono", "", "adapter ega-vga\nidle\nkey v\nidle\nkey m\n"},
        {"ega-colour", "", "adapter ega-vga\nidle\nkey e\nidle\nkey c\n"},
        {"ega-mono", "", "adapter ega-vga\nidle\nkey e\nidle\nkey m\n"},
        {"cga-640", "", "adapter ega-vga\nidle\nkey c\nidle\nkey 6\n"},
        {"cga-320", "", "adapter ega-vga\nidle\nkey c\nidle\nkey 3\nidle\nkey c\n"},
        {"cga-320", "adapter cga\n", "adapter cga\nidle\nkey 3\n"},
        {"cga-640", "adapter cga\n", "adapter cga\nidle\nkey 6\n"},
        {"hercules", "", "adapter hercules\n"},
    };
    for (const auto& c : kCases) {
        const std::string name = std::string(c.screen) + (c.adapterLine[0] != 0 ? "_on_cga" : "");
        const std::string typed = "screen_typed_" + name;
        const std::string given = "screen_given_" + name;
        const ReplayResult a = RunReplay(
            typed, StartWithDefaults(c.typed) + "idle\nsnapshot " + typed + ".png\n");
        ASSERT_EQ(a.exitCode, 0) << a.stderrText;
        const ReplayResult b = RunReplay(
            given, StartWithDefaults(c.adapterLine) + "idle\nsnapshot " + given + ".png\n",
            {std::string("--screen=") + c.screen});
        ASSERT_EQ(b.exitCode, 0) << name << ": " << b.stderrText;
        EXPECT_EQ(b.stderrText, "") << name;
        ExpectSamePicture(typed + ".png", given + ".png");
    }
}

TEST(LessonSettingsReplay, HelpAndUsage) {
    const ReplayResult none = RunReplay("lesson_usage", "", {"--D=2"});
    EXPECT_EQ(none.exitCode, 0);  // the script is given by RunReplay; it is empty
    const ReplayResult twoScripts = RunReplay("lesson_two_scripts", "", {"other.replay"});
    EXPECT_EQ(twoScripts.exitCode, 2);
    EXPECT_NE(twoScripts.stderrText.find("usage: resonanz-replay [SETTING...] SCRIPT"),
              std::string::npos);
}

}  // namespace
