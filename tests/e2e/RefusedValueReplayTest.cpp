// Values the model cannot work with, typed into the dialogs and the start-up
// entry screen through the replay tool: each is refused with a message box,
// asked for again, and the program goes on with what is typed next.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Fonts.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"
#include "support/VgaScreen.h"

namespace {

constexpr int kData = 2;
constexpr int kService = 4;

IndexedPng Snapshot(const std::string& file) {
    IndexedPng png;
    EXPECT_TRUE(ReadIndexedPng(OutputPath(file), png)) << file;
    return png;
}

// Whether the displacement curve reaches every column of the first steps of
// a sweep: a model fed a value it cannot use leaves them empty.
::testing::AssertionResult CurveDrawnFromTheLeftEdge(const IndexedPng& png) {
    constexpr int kFirstColumn = 9, kColumns = 25;
    constexpr int kTopRow = 60, kBottomRow = 260;  // below the caption
    for (int c = kFirstColumn; c < kFirstColumn + kColumns; ++c) {
        bool drawn = false;
        for (int y = kTopRow; y <= kBottomRow && !drawn; ++y)
            drawn = png.At(c, y) == vga::kCurveColour;
        if (!drawn) return ::testing::AssertionFailure() << "no curve in column " << c;
    }
    return ::testing::AssertionSuccess();
}

struct RefusalCase {
    const char* name;
    int menu;
    const char* hotKey;
    const char* prompt;
    std::vector<const char*> refused;  // typed one after the other
    const char* offered;               // the default in the field
    const char* message;               // first line of the box
    const char* dataLine;              // the value after Enter takes the default
};
// Names the case in test listings and failure messages.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name << " (prompt \"" << c.prompt << "\", default " << c.offered << ")";
}

class RefusedInDialog : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedInDialog, ShowsTheBoxAsksAgainAndGoesOn) {
    const RefusalCase& c = GetParam();
    const std::string name = std::string("refused_") + c.name;
    std::string script = StartWithDefaults(kVgaColourStart) + "idle\n" +
                         ContinueAndOpenMenu(c.menu) + "key " + c.hotKey + "\nidle\n";
    for (size_t i = 0; i < c.refused.size(); ++i) {
        const std::string n = std::to_string(i);
        script += std::string("type ") + c.refused[i] + "\nidle\nkey Enter\nidle\n";
        script += "snapshot " + name + "_box" + n + ".png\nkey Enter\nidle\n";
        script += "snapshot " + name + "_again" + n + ".png\n";
    }
    script += "key Enter\nidle\n" + ContinueAndOpenMenu(kData) + "key z\nidle\n";
    script += "snapshot " + name + "_data.png\nkey Enter\nidle\n";
    script += "key Space\npolls 40\nsnapshot " + name + "_sweep.png\n";
    const ReplayResult r = RunReplay(name, script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    for (size_t i = 0; i < c.refused.size(); ++i) {
        const std::string n = std::to_string(i);
        const IndexedPng box = Snapshot(name + "_box" + n + ".png");
        EXPECT_TRUE(
            ShowsTextSomewhere(box, vga::kCharHeight, c.message, vga::kBoxInk, vga::kBoxPaper))
            << c.refused[i];
        EXPECT_TRUE(ShowsTextSomewhere(box, vga::kCharHeight, "OK", vga::kBoxPaper, vga::kBoxInk))
            << c.refused[i];
        const IndexedPng again = Snapshot(name + "_again" + n + ".png");
        EXPECT_FALSE(
            FindText(again, vga::kCharHeight, c.message, vga::kBoxInk, vga::kBoxPaper).found)
            << c.refused[i];
        EXPECT_TRUE(ShowsText(again, vga::kEntryTextX, vga::kEntryTextBottom, vga::kCharHeight,
                              c.prompt, vga::kEntryInk, vga::kEntryPaper))
            << c.refused[i];
        // The field offers the default again, four cells after the prompt.
        const int fieldX =
            vga::kEntryTextX + 8 * (static_cast<int>(Cp437FromUtf8(c.prompt).size()) + 4);
        EXPECT_TRUE(ShowsText(again, fieldX, vga::kEntryTextBottom, vga::kCharHeight,
                              std::string(c.offered) + "  ", vga::kEntryInk, vga::kEntryPaper))
            << c.refused[i];
    }
    const IndexedPng data = Snapshot(name + "_data.png");
    EXPECT_TRUE(
        ShowsTextSomewhere(data, vga::kCharHeight, c.dataLine, vga::kBoxInk, vga::kBoxPaper));
    EXPECT_TRUE(CurveDrawnFromTheLeftEdge(Snapshot(name + "_sweep.png")));
}

INSTANTIATE_TEST_SUITE_P(ValuesTheModelCannotUse, RefusedInDialog,
                         ::testing::Values(RefusalCase{"mass_zero",
                                                       kData,
                                                       "m",
                                                       "Masse m <  kg > ",
                                                       {"0"},
                                                       "1",
                                                       "Masse m = 0 ist nicht möglich.",
                                                       "Masse              m = 1 kg  "},
                                           // m is 1 here, so a negative D has no eigenfrequency.
                                           RefusalCase{"spring_against_mass",
                                                       kData,
                                                       "f",
                                                       "Rückstellkonstante D < N/m > ",
                                                       {"-1"},
                                                       "1",
                                                       "D und m mit verschiedenem",
                                                       "Rückstellkonstante D = 1 N/m "},
                                           // Not 0, but D/m is no number any more.
                                           RefusalCase{"mass_denormal",
                                                       kData,
                                                       "m",
                                                       "Masse m <  kg > ",
                                                       {"1e-320", "4.9e-324"},
                                                       "1",
                                                       "Die Zahl ist zu klein.",
                                                       "Masse              m = 1 kg  "},
                                           // A number, but 6.28 times it is none.
                                           RefusalCase{"exciter_frequency_overflowing",
                                                       kData,
                                                       "e",
                                                       "Erregerfrequenz f =    <Hz>",
                                                       {"1e308"},
                                                       "0.12",
                                                       "Die Zahl ist zu groß.",
                                                       "Erregerfrequenz f =   0.12 Hz "},
                                           RefusalCase{"damping_too_large",
                                                       kData,
                                                       "d",
                                                       "Dämpfungsk. k < kg/s > ",
                                                       {"1e999"},
                                                       "0.1",
                                                       "Die Zahl ist zu groß.",
                                                       "Dämpfungskonst. k  = 0.1 kg/s "},
                                           RefusalCase{"time_step_zero_then_negative",
                                                       kService,
                                                       "t",
                                                       "Zeitschritt dt < s >",
                                                       {"0", "-1"},
                                                       "0.1",
                                                       "Ein Zeitschritt dt <= 0",
                                                       "Zeitschritt dt = 0.1  s "},
                                           // Text with no number at its start is no value,
                                           // not a silent 0 (D = 0 would give f0 = 0 Hz).
                                           RefusalCase{"spring_no_number",
                                                       kData,
                                                       "f",
                                                       "Rückstellkonstante D < N/m > ",
                                                       {"abc", "x3"},
                                                       "1",
                                                       "Das ist keine Zahl.",
                                                       "Rückstellkonstante D = 1 N/m "},
                                           RefusalCase{"amplitude_no_number",
                                                       kData,
                                                       "a",
                                                       "Erregeramplitude A  < cm >",
                                                       {"nan"},
                                                       "10",
                                                       "Das ist keine Zahl.",
                                                       "Erregeramplitude A  = 10 cm  "},
                                           // Steps that would make one sweep last for ages.
                                           RefusalCase{"time_step_too_small",
                                                       kService,
                                                       "t",
                                                       "Zeitschritt dt < s >",
                                                       {"1e-12", "0.0009"},
                                                       "0.1",
                                                       "Ein Zeitschritt dt < 0.001",
                                                       "Zeitschritt dt = 0.1  s "}),
                         [](const auto& info) { return std::string(info.param.name); });

// A mass so close to 0 that D/m is infinite is refused on the start-up
// screen as in the dialog; the eigenfrequency line comes only after a mass
// the model can use.
TEST(RefusedValueReplay, DenormalMassOnTheStartupScreen) {
    std::string script = std::string(kVgaColourStart) + "idle\nkey Enter\n";  // title screen
    script += "idle\nkey Enter\n";                                            // D
    script += "idle\ntype 1e-320\nidle\nkey Enter\nidle\nsnapshot startup_tiny_box.png\n";
    script += "key Enter\nidle\nkey Enter\n";
    for (int i = 0; i < 6; ++i) script += "idle\nkey Enter\n";  // f_err, A, k, v0, x0, dt
    script += "idle\nsnapshot startup_tiny_done.png\nkey Space\nidle\nkey Space\n";
    script += "polls 40\nsnapshot startup_tiny_sweep.png\n";
    const ReplayResult r = RunReplay("startup_mass_tiny", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(ShowsTextSomewhere(Snapshot("startup_tiny_box.png"), vga::kCharHeight,
                                   "Die Zahl ist zu klein.", vga::kBoxInk, vga::kBoxPaper));
    const IndexedPng done = Snapshot("startup_tiny_done.png");
    EXPECT_TRUE(
        ShowsTextSomewhere(done, vga::kCharHeight, "0.159 Hz", vga::kEntryInk, vga::kEntryPaper));
    EXPECT_TRUE(CurveDrawnFromTheLeftEdge(Snapshot("startup_tiny_sweep.png")));
}

// Text with no number at its start typed for D on the start-up screen: the
// box, then D is asked for again; with its default the eigenfrequency is
// 0.159 Hz, not the 0 Hz of a D read as 0.
TEST(RefusedValueReplay, NoNumberOnTheStartupScreen) {
    std::string script = std::string(kVgaColourStart) + "idle\nkey Enter\n";  // title screen
    script += "idle\ntype abc\nidle\nkey Enter\nidle\nsnapshot startup_nonumber_box.png\n";
    script += "key Enter\nidle\nkey Enter\n";                                 // D again: 1
    for (int i = 0; i < 7; ++i) script += "idle\nkey Enter\n";  // m, f_err, A, k, v0, x0, dt
    script += "idle\nsnapshot startup_nonumber_done.png\n";
    const ReplayResult r = RunReplay("startup_no_number", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    EXPECT_TRUE(ShowsTextSomewhere(Snapshot("startup_nonumber_box.png"), vga::kCharHeight,
                                   "Das ist keine Zahl.", vga::kBoxInk, vga::kBoxPaper));
    EXPECT_TRUE(ShowsTextSomewhere(Snapshot("startup_nonumber_done.png"), vga::kCharHeight,
                                   "0.159 Hz", vga::kEntryInk, vga::kEntryPaper));
}

TEST(RefusedValueReplay, MassZeroOnTheStartupScreen) {
    std::string script = std::string(kVgaColourStart) + "idle\nkey Enter\n";  // title screen
    script += "idle\nkey Enter\n";                                            // D
    script += "idle\ntype 0\nidle\nkey Enter\nidle\nsnapshot startup_mass_box.png\n";
    script += "key Enter\nidle\nsnapshot startup_mass_again.png\nkey Enter\n";
    for (int i = 0; i < 6; ++i) script += "idle\nkey Enter\n";  // f_err, A, k, v0, x0, dt
    script += "idle\nsnapshot startup_mass_done.png\nkey Space\nidle\nkey Space\n";
    script += "polls 40\nsnapshot startup_mass_sweep.png\n";
    const ReplayResult r = RunReplay("startup_mass_zero", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;

    const IndexedPng box = Snapshot("startup_mass_box.png");
    EXPECT_TRUE(ShowsTextSomewhere(box, vga::kCharHeight, "Masse m = 0 ist nicht möglich.",
                                   vga::kBoxInk, vga::kBoxPaper));
    const IndexedPng again = Snapshot("startup_mass_again.png");
    EXPECT_FALSE(FindText(again, vga::kCharHeight, "Masse m = 0 ist nicht möglich.", vga::kBoxInk,
                          vga::kBoxPaper)
                     .found);
    // The mass prompt on its row of the entry screen, with the default 1
    // offered four cells after it.
    const std::string massPrompt = "Masse              m <  kg > ";
    const TextPlace prompt =
        FindText(again, vga::kCharHeight, massPrompt, vga::kEntryInk, vga::kEntryPaper);
    ASSERT_TRUE(prompt.found);
    EXPECT_TRUE(ShowsText(again, prompt.x + 8 * (static_cast<int>(massPrompt.size()) + 4),
                          prompt.bottomRow, vga::kCharHeight, "1  ", vga::kEntryInk,
                          vga::kEntryPaper));
    // The entry goes on to the next prompt only after a usable mass: with
    // m = 1 the eigenfrequency line shows.
    const IndexedPng done = Snapshot("startup_mass_done.png");
    EXPECT_TRUE(
        ShowsTextSomewhere(done, vga::kCharHeight, "0.159 Hz", vga::kEntryInk, vga::kEntryPaper));
    EXPECT_TRUE(CurveDrawnFromTheLeftEdge(Snapshot("startup_mass_sweep.png")));
}

}  // namespace
