// The oscillation as sound: a steady tone whose loudness follows the
// displacement as the plot shows it, and a short tick at each period of the
// exciter. Plain numbers in, 16-bit samples out; it knows no device and no
// clock: each plot step adds the samples of its share of time.
#pragma once

#include <cstdint>
#include <vector>

struct SoundSettings {
    int sampleRate = 22050;
    // The time one plot step lasts as heard: the window's pace, four seconds
    // for the 624 plot steps of a full-width sweep.
    double secondsPerPlotStep = 4.0 / 624.0;
    double toneHz = 440;
    // The displacement at which the tone is at its loudest: where the curve
    // reaches the edge of its panel. Beyond it the tone stays at full
    // loudness, as the curve stays at the edge.
    double fullScaleDisplacement = 1;
    double toneLevel = 0.45;   // of the full 16-bit range
    double tickHz = 1760;
    double tickSeconds = 0.012;
    double tickLevel = 0.35;
};

// What the generator carries from one plot step to the next.
struct SoundGenerator {
    bool started = false;
    double tonePhase = 0;        // cycles of the tone, 0 to 1
    double loudness = 0;         // at the end of the previous plot step, 0 to 1
    double exciterCycles = 0;    // periods of the exciter at the previous step
    double samplesOwed = 0;      // the fraction of a sample carried over
    long tickSample = -1;        // samples into the running tick, -1: none
};

// The loudness of the tone for a displacement: |x| / full scale, at most 1.
double ToneLoudness(const SoundSettings& settings, double displacement);

// The samples of one plot step, appended to `out`. `displacement` is x after
// the step, `exciterCycles` the exciter's phase in periods (omega t / 2 pi):
// each whole period it passes starts a tick, at the sample where it passes.
// The loudness glides from the previous step's to this one's, so that the
// tone does not click. A phase that went back (the motion restarted) starts
// no tick.
void AddPlotStepSound(SoundGenerator& generator, const SoundSettings& settings,
                      double displacement, double exciterCycles, std::vector<int16_t>& out);
