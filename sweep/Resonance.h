// The resonance curve, measured point by point.
#pragma once

#include "sweep/SweepControl.h"

void StartResonanceCurve(ResonanceMemory& r);
void MeasureResonancePoint(ResonanceMemory& r);
