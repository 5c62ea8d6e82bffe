// The sound of the sweep (sound=on): one plot step's share of the tone and
// the ticks, made from the motion after the step and handed to the platform.
#pragma once

#include <cstdint>
#include <vector>

#include "model/ModelRecords.h"
#include "sound/SoundGenerator.h"

// Whether the sweep sounds, and the tone's state from one plot step to the
// next.
struct SweepSound {
    bool on = false;
    SoundGenerator generator;
    // One plot step's samples, kept so that a step allocates nothing.
    std::vector<int16_t> samples;
};

// Switches the sound on or off; the tone starts afresh.
void SetSoundOn(SweepSound& sound, bool on);
// Called after every drawn plot step with the motion after it; does nothing
// while the sound is off.
void SoundForPlotStep(SweepSound& sound, const ModelRecords& model);
