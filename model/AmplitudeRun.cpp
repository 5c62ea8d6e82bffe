/*
 * Measures one resonance amplitude in two back-to-back runs on the caller's own motion, which ends
 * 2250 steps further on.
 */
#include "model/AmplitudeRun.h"

#include "model/MotionRun.h"
#include "model/Oscillator.h"

namespace {
constexpr int kSettlingSteps = 250;
constexpr int kMeasuringSteps = 2000;
}  // namespace

AmplitudeRun MeasureAmplitude(const OscillatorParams& p, OscillatorState& s, double& column,
                              double columnStep) {
    RunMotionSteps(p, s, kSettlingSteps, [&](double) { column = column + columnStep; });
    // Taken between the runs: the measuring run adds its own 2000 steps to the count.
    const double runTime = RunTime(s, p.dt);
    double amplitude = 0;
    RunMotionSteps(p, s, kMeasuringSteps, [&](double x) {
        column = column + columnStep;
        // Starts at 0 and only grows: the largest positive x of the run.
        if (amplitude < x && amplitude >= 0) amplitude = x;
    });
    return {amplitude, runTime};
}
