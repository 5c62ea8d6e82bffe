// The amplitude of the settled motion, from the equation of motion itself:
// m*x'' + k*x' + D*x = -C*sin(omega*t), with the exciter amplitude C of the
// coupling. The derivation is in docs/data-export.md.
#pragma once

#include "model/Oscillator.h"

// C of the coupling at the angular frequency omega: F0, D*A, m*A*omega^2 or
// I0*omega, exactly as the model drives the oscillator.
double ExciterAmplitude(const OscillatorParams& p, double omega);

// |C| / sqrt((D - m*omega^2)^2 + (k*omega)^2) with omega = 6.28 * f: the
// amplitude the displacement settles to once the motion that follows from
// the start has died away. Infinite for an undamped oscillator driven at
// its eigenfrequency, 0 when there is no drive at all.
double SteadyStateAmplitude(const OscillatorParams& p, double f);
