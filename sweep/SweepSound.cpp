#include "sweep/SweepSound.h"

#include <vector>

#include "graphs/PlotGeometry.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

namespace {

// The displacement panel of x-F-v-t spans rows sy(7) to sy(88): a curve
// reaches its edge 40.5 reference units from the zero line, at 0.35 units
// per unit of x.
constexpr double kPanelHalfHeight = (88 - 7) / 2.0;
constexpr double kTrueTwoPi = 6.283185307179586;  // the exciter's sine has its period at 2 pi

SoundSettings Settings() {
    SoundSettings settings;
    settings.sampleRate = kSoundSampleRate;
    settings.fullScaleDisplacement = kPanelHalfHeight / kDisplacementScale;
    return settings;
}

}  // namespace

void SetSoundOn(SweepSound& sound, bool on) {
    sound.on = on;
    sound.generator = SoundGenerator{};
}

void SoundForPlotStep(SweepSound& sound, const ModelRecords& model) {
    if (!sound.on) return;
    const SoundSettings settings = Settings();
    std::vector<int16_t>& samples = sound.samples;
    samples.clear();
    // The step has moved t on already; its force acted at the time before.
    const double exciterTime = model.motion.t - model.params.dt;
    AddPlotStepSound(sound.generator, settings, model.motion.x,
                     model.motion.omega * exciterTime / kTrueTwoPi, samples);
    PlaySound(samples);
}
