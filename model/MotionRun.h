// Long runs of model steps without drawing (the resonance measurement).
//
// A run gives exactly the state that the same number of StepMotion calls
// gives, bit for bit: the same operations in the same order. It only keeps
// the state in locals meanwhile, which the sine call would otherwise force
// back into memory at every step.
#pragma once

#include <cmath>

#include "model/Oscillator.h"

// C*dt^2/m of the coupling in force, taken with the current omega.
inline double CurrentDriveCoefficient() {
    const OscillatorState& s = gMotion;
    return CouplingDrive(gParams.coupling, s.forceCoeff, s.suspensionCoeff, s.currentCoeff,
                         gParams.m, gParams.D, s.omega);
}

// `steps` model steps; afterStep(x) is called after each with the new
// displacement. afterStep must not touch the model's records.
template <typename AfterStep>
void RunMotionSteps(int steps, AfterStep afterStep) {
    OscillatorState& s = gMotion;
    if (steps <= 0) return;
    // Nothing changes omega or the coefficients during a run.
    const double driveCoeff = CurrentDriveCoefficient();
    const double omega = s.omega, posCoeff = s.posCoeff, dampCoeff = s.dampCoeff;
    const double step = gParams.dt;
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
