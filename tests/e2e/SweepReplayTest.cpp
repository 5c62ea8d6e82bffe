// The first sweep after a start with the default values, checked in the
// snapshot against the model itself, and the live frequency control.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/ModelRecords.h"
#include "model/Oscillator.h"
#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "support/ReplayScripts.h"
#include "support/ScreenText.h"

namespace {

struct Screen640 {
    static constexpr int kHeight = 480;
    static constexpr int kBar = 20;  // menu bar: 16-pixel font + 4
};

TEST(SweepReplay, DisplacementCurveLiesWhereTheModelPutsIt) {
    ModelRecords model;
    const std::string script = StartWithDefaults("adapter ega-vga\nidle\nkey v\nidle\nkey c\n") +
                               "idle\nsnapshot sweep_vga.png\n";
    const ReplayResult r = RunReplay("sweep_vga", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("sweep_vga.png"), png));
    ASSERT_EQ(png.width, 640);

    // The same motion as the program's: defaults, dt = 0.1, one model step
    // per plot step, columns 9 to 632.
    ResetOscillatorRecords(model);
    model.params.dt_base = 0.1;
    model.params.dt = 0.1;
    ResetMotion(model.params, model.motion);
    const int upperAxisRow = 50 * Screen640::kHeight / 200;  // sy(50)
    int checked = 0;
    for (int c = 9; c <= 632; ++c) {
        StepMotion(model.params, model.motion);
        const int reference = static_cast<int>(0.35 * model.motion.x);
        const int row = upperAxisRow + reference * Screen640::kHeight / 200;
        // Scheme 8 on a VGA colour screen draws in colour 4.
        ASSERT_EQ(png.At(c, row + Screen640::kBar), 4) << "column " << c << " row " << row;
        ++checked;
    }
    EXPECT_EQ(checked, 624);

    // Readouts in scheme 4 (15 on 5) at (20, 247) and (420, 247).
    EXPECT_TRUE(ShowsText(png, 20, 247 + Screen640::kBar, 16, "f err = 0.12 Hz", 15, 5));
    EXPECT_TRUE(ShowsText(png, 420, 247 + Screen640::kBar, 16, "f = 0.159 Hz", 15, 5));
}

TEST(SweepReplay, DisplacementCurveOnThe320Screen) {
    ModelRecords model;
    const std::string script = StartWithDefaults("adapter cga\nidle\nkey 3\n") +
                               "idle\nsnapshot sweep_cga320.png\n";
    const ReplayResult r = RunReplay("sweep_cga320", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("sweep_cga320.png"), png));
    ASSERT_EQ(png.width, 320);

    // dt = 0.2 on the narrow screen; the column advances 2 per plot step.
    ResetOscillatorRecords(model);
    model.params.dt_base = 0.2;
    model.params.dt = 0.2;
    ResetMotion(model.params, model.motion);
    const int bar = 12;
    for (int c = 6; c <= 316; c += 2) {
        StepMotion(model.params, model.motion);
        const int row = 50 + static_cast<int>(0.35 * model.motion.x);
        // Scheme 8 on the four-colour screen draws in colour 1.
        ASSERT_EQ(png.At(c, row + bar), 1) << "column " << c << " row " << row;
    }
    // Narrow screens print the readouts in text cells: row 13, columns 2 and 27.
    EXPECT_TRUE(ShowsText(png, 8, 12 * 8 + 7 + bar, 8, "f err = 0.12 Hz", 0, 2));
    EXPECT_TRUE(ShowsText(png, 26 * 8, 12 * 8 + 7 + bar, 8, "f = 0.159 Hz", 0, 2));
}

TEST(SweepReplay, HoldingTheLeftButtonRaisesTheExciterFrequency) {
    const std::string script = StartWithDefaults("adapter ega-vga\nidle\nkey v\nidle\nkey c\n") +
                               "move 320 300\npolls 20\npress left\npolls 10\nrelease left\n"
                               "polls 5\nsnapshot live_up.png\n"
                               "move 320 300\npress right\npolls 30\nrelease right\n"
                               "polls 5\nsnapshot live_down.png\n";
    const ReplayResult r = RunReplay("live_control", script);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    IndexedPng up, down;
    ASSERT_TRUE(ReadIndexedPng(OutputPath("live_up.png"), up));
    ASSERT_TRUE(ReadIndexedPng(OutputPath("live_down.png"), down));
    EXPECT_TRUE(ShowsText(up, 20, 247 + Screen640::kBar, 16, "f err = 0.13 Hz", 15, 5));
    // 0.13 - 0.030 = 0.1; the readout overwrites, so its tail stays from before.
    EXPECT_TRUE(ShowsText(down, 20, 247 + Screen640::kBar, 16, "f err = 0.1 Hz", 15, 5));
}

}  // namespace
