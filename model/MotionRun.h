// Long runs of model steps without drawing (the resonance measurement).
//
// A run gives exactly the state that the same number of StepMotion calls
// gives, bit for bit: the same operations in the same order. It only keeps
// the state in locals meanwhile, which the sine call would otherwise force
// back into memory at every step.
#pragma once

#include <cmath>

#include "model/Oscillator.h"

// `steps` model steps; afterStep(x) is called after each with the new
// displacement. afterStep must not touch `p` or `s`.
template <typename AfterStep>
void RunMotionSteps(const OscillatorParams& p, OscillatorState& s, int steps, AfterStep afterStep) {
    if (steps <= 0) return;
    // Nothing changes omega or the coefficients during a run.
    const double driveCoeff = CurrentDriveCoefficient(p, s);
    const double omega = s.omega, posCoeff = s.posCoeff, dampCoeff = s.dampCoeff;
    const double step = p.dt;
    FollowRunOmega(s);
    double x = s.x, dx = s.dx, vdt = s.vdt, t = s.t, ddx = 0, driveTerm = 0;
    for (int i = 0; i < steps; ++i) {
        x = x + dx;
        const double restoring = posCoeff * x;
        const double damping = dampCoeff * vdt;
        driveTerm = std::sin(omega * t) * driveCoeff;
        ddx = restoring - driveTerm - damping;
        const double increment = dx + ddx;
        t = t + step;
        vdt = (dx + increment) * 0.5;
        dx = increment;
        afterStep(x);
    }
    s.runSteps += steps;
    s.x = x;
    s.dx = dx;
    s.vdt = vdt;
    s.t = t;
    s.ddx = ddx;
    s.driveTerm = driveTerm;
    s.driveCoeff = driveCoeff;
}
