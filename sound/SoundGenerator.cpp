/*
 * Turns each plot step into a run of samples by mixing a sine tone with a decaying tick.
 * AddPlotStepSound takes its target loudness from ToneLoudness and passes each mixed value through
 * ToSample. Phases, loudness and a running tick carry over in the SoundGenerator, so one generator
 * needs its steps in order.
 */
#include "sound/SoundGenerator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTau = 6.283185307179586;  // the true 2 pi: this is audio, not the model

int16_t ToSample(double value) {
    const double clipped = std::clamp(value, -1.0, 1.0);
    return static_cast<int16_t>(std::lround(clipped * 32767.0));
}

}  // namespace

double ToneLoudness(const SoundSettings& settings, double displacement) {
    // The negated test also catches a full scale that is not a number.
    if (!(settings.fullScaleDisplacement > 0) || !std::isfinite(displacement)) return 0;
    return std::min(1.0, std::fabs(displacement) / settings.fullScaleDisplacement);
}

void AddPlotStepSound(SoundGenerator& g, const SoundSettings& settings, double displacement,
                      double exciterCycles, std::vector<int16_t>& out) {
    const double loudness = ToneLoudness(settings, displacement);
    // Reusing the previous phase starts no tick and keeps the stored phase finite.
    if (!std::isfinite(exciterCycles)) exciterCycles = g.exciterCycles;
    // The first step neither glides up from silence nor ticks.
    if (!g.started) {
        g.started = true;
        g.loudness = loudness;
        g.exciterCycles = exciterCycles;
    }
    // With the defaults a step is about 141.35 samples: 141 are written and 0.35 is carried, so
    // every third step or so writes 142.
    const double exact = settings.secondsPerPlotStep * settings.sampleRate + g.samplesOwed;
    const long count = static_cast<long>(exact);
    g.samplesOwed = exact - static_cast<double>(count);

    // Where in this step a whole period of the exciter is passed, if one is.
    long tickAt = -1;
    const double previous = g.exciterCycles;
    if (exciterCycles > previous && std::floor(exciterCycles) > std::floor(previous)) {
        const double crossing = std::floor(exciterCycles);
        const double fraction = (crossing - previous) / (exciterCycles - previous);
        // From 2.75 to 3.25 the fraction is 0.5, sample 70 of 141; a crossing right at the step's
        // end would give 141, hence the clamp.
        tickAt = std::clamp(static_cast<long>(fraction * static_cast<double>(count)), 0L,
                            std::max(0L, count - 1));
    }
    const long tickLength = static_cast<long>(settings.tickSeconds * settings.sampleRate);
    const double toneStep = settings.toneHz / settings.sampleRate;
    const double tickStep = settings.tickHz / settings.sampleRate;
    for (long i = 0; i < count; ++i) {
        // Counting from i + 1 lets the last sample reach the new loudness exactly.
        const double along = static_cast<double>(i + 1) / static_cast<double>(count);
        const double level = g.loudness + (loudness - g.loudness) * along;
        double value = settings.toneLevel * level * std::sin(kTau * g.tonePhase);
        g.tonePhase += toneStep;
        g.tonePhase -= std::floor(g.tonePhase);
        // A tick still running starts over.
        if (i == tickAt) g.tickSample = 0;
        if (g.tickSample >= 0) {
            const double decay = 1.0 - static_cast<double>(g.tickSample) / static_cast<double>(tickLength);
            value += settings.tickLevel * decay * std::sin(kTau * tickStep * static_cast<double>(g.tickSample));
            if (++g.tickSample >= tickLength) g.tickSample = -1;
        }
        out.push_back(ToSample(value));
    }
    g.loudness = loudness;
    g.exciterCycles = exciterCycles;
}
