// The resonance curve, measured point by point.
#pragma once

#include <cstdint>

struct ResonanceMemory {
    double resonanceAmplitude = 0;
    double previousResonanceColumn = 0;
    int16_t previousResonanceRow = 0;
};

extern ResonanceMemory gResonance;

void StartResonanceCurve();
void MeasureResonancePoint();
