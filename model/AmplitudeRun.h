// The measuring run of one resonance point: pure model arithmetic.
#pragma once

#include "model/Oscillator.h"

struct AmplitudeRun {
    double amplitude = 0;
    // How long the motion had run at its frequency when the measuring run
    // began, the settling run included (s).
    double runTime = 0;
};

// Lets the motion settle for 250 steps, then takes the largest positive
// displacement of the next 2000 steps as the amplitude. Every model step also
// moves the sweep's column on by `columnStep`; `column` is updated in place.
AmplitudeRun MeasureAmplitude(const OscillatorParams& p, OscillatorState& s, double& column,
                              double columnStep);
