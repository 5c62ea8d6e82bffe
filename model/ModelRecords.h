// The model's records of one lesson, side by side.
#pragma once

#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"

struct ModelRecords {
    OscillatorParams params;
    OscillatorState motion;
    double eigenfrequency = 0;  // f0 (Hz), recomputed where D or m is entered
    FrequencyReadouts readouts;
    SweepState sweep;
    GraphKind graphKind = GraphKind::DisplacementForceVelocity;
    MeasuredData measured;
};

// The oscillator's parameters, motion, eigenfrequency and readouts back at
// their start values (the sweep, the graph kind and the data stay).
inline void ResetOscillatorRecords(ModelRecords& m) {
    m.params = OscillatorParams{};
    m.motion = OscillatorState{};
    m.eigenfrequency = 0;
    m.readouts = FrequencyReadouts{};
}
