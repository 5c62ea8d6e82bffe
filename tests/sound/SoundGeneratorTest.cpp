#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "sound/SoundGenerator.h"

namespace {

SoundSettings TestSettings() {
    SoundSettings s;
    s.fullScaleDisplacement = 100;
    return s;
}

TEST(ToneLoudness, FollowsTheDisplacementUpToFullScale) {
    const SoundSettings s = TestSettings();
    struct Case {
        double x, loudness;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{0, 0}, Case{25, 0.25}, Case{-25, 0.25}, Case{100, 1}, Case{-400, 1},
                          Case{nan, 0}, Case{std::numeric_limits<double>::infinity(), 0}}) {
        EXPECT_DOUBLE_EQ(ToneLoudness(s, c.x), c.loudness) << c.x;
    }
}

// The steps' fractions of a sample add up: a sweep of 624 steps lasts four
// seconds to the sample, however the samples fall on the steps.
TEST(PlotStepSound, StepsAddUpToTheSweepsDuration) {
    const SoundSettings s = TestSettings();
    SoundGenerator g;
    std::vector<int16_t> out;
    for (int step = 0; step < 624; ++step) AddPlotStepSound(g, s, 50, 0, out);
    EXPECT_NEAR(static_cast<double>(out.size()), 4.0 * s.sampleRate, 1.0);
}

// The loudness glides from one step to the next: a jump from silence to full
// loudness gives no sample-to-sample step larger than the tone itself makes.
TEST(PlotStepSound, LoudnessGlidesWithoutAClick) {
    const SoundSettings s = TestSettings();
    SoundGenerator g;
    std::vector<int16_t> out;
    AddPlotStepSound(g, s, 0, 0, out);
    AddPlotStepSound(g, s, 100, 0, out);
    const double toneSlope = s.toneLevel * 32767 * 2 * 3.14159265 * s.toneHz / s.sampleRate;
    for (size_t i = 1; i < out.size(); ++i)
        EXPECT_LE(std::abs(out[i] - out[i - 1]), toneSlope * 1.1 + 1) << i;
}

// A tick only where the exciter's phase passes a whole period forward; a
// phase that goes back (the motion restarted at t = 0) starts none.
TEST(PlotStepSound, TicksAtWholePeriodsOnly) {
    const SoundSettings s = TestSettings();
    struct Case {
        const char* what;
        std::vector<double> phases;
        int ticks;
    };
    const Case cases[] = {
        {"within one period", {0.1, 0.5, 0.9}, 0},
        {"across one period", {0.8, 1.1}, 1},
        {"across two in one step", {0.8, 2.5}, 1},
        {"back to the start", {3.9, 0.0, 0.5}, 0},
        {"back, then forward across", {3.9, 0.0, 0.9, 1.2}, 1},
    };
    for (const Case& c : cases) {
        SoundGenerator g;
        std::vector<int16_t> out;
        // Silent tone: every sample heard is a tick's.
        int ticks = 0;
        for (double phase : c.phases) {
            std::vector<int16_t> step;
            AddPlotStepSound(g, s, 0, phase, step);
            bool loud = false;
            for (int16_t v : step) loud = loud || v != 0;
            // A tick lasts less than two steps; count the steps where one begins.
            if (loud && (out.empty() || out.back() == 0)) ++ticks;
            out.insert(out.end(), step.begin(), step.end());
        }
        EXPECT_EQ(ticks, c.ticks) << c.what;
    }
}

}  // namespace
