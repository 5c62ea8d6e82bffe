// The measuring run of one resonance point: pure model arithmetic.
#pragma once

#include "model/Oscillator.h"

// Lets the motion settle for 250 steps, then takes the largest positive
// displacement of the next 2000 steps as the amplitude. Every model step also
// moves the sweep's column on by `columnStep`; `column` is updated in place.
double MeasureAmplitude(const OscillatorParams& p, OscillatorState& s, double& column,
                        double columnStep);
