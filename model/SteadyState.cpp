// The settled amplitude of the driven oscillator: plain arithmetic on the
// parameters, with the program's own 6.28 for 2*pi so that it describes the
// same exciter the model steps.
#include "model/SteadyState.h"

#include <cmath>
#include <limits>

double ExciterAmplitude(const OscillatorParams& p, double omega) {
    return CouplingDrive(p.coupling, p.F0, p.A, p.I0, p.m, p.D, omega);
}

double SteadyStateAmplitude(const OscillatorParams& p, double f) {
    const double omega = kTwoPi * f;
    const double drive = std::fabs(ExciterAmplitude(p, omega));
    const double stiffness = p.D - p.m * omega * omega;  // spring against inertia
    const double friction = p.k * omega;
    const double impedance = std::hypot(stiffness, friction);
    if (drive == 0) return 0;
    if (impedance == 0) return std::numeric_limits<double>::infinity();
    return drive / impedance;
}
