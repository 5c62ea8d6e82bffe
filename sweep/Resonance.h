// The resonance curve, measured point by point.
#pragma once

#include <cstdint>

#include "model/MeasuredData.h"

struct ResonanceMemory {
    double resonanceAmplitude = 0;
    double previousResonanceColumn = 0;
    int16_t previousResonanceRow = 0;
};

extern ResonanceMemory gResonance;

void StartResonanceCurve();
// Measures, draws and records one point and moves on to the next frequency;
// `when` is recorded with the point.
void MeasureResonancePoint(MeasuredAt when = MeasuredAt::SweepEnd);
