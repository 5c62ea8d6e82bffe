// The driven oscillator: parameters, the running motion and its two-step
// difference scheme for m*x'' = -D*x - k*x' + F(t), F(t) = -C*sin(omega*t).
#pragma once

#include <cmath>
#include <cstdint>

// 6.28 stands for 2*pi on purpose: every frequency of the program uses it.
constexpr double kTwoPi = 6.28;

enum class CouplingKind : int16_t { Force = 1, Suspension = 2, Acceleration = 3, Current = 4 };

// The exciter amplitude C of a coupling at the angular frequency omega:
// F, A*D, m*A*omega^2 or I*omega, from the force amplitude F, the
// suspension's amplitude A and the current amplitude I. Given F0, A and I0
// it is C itself; given them times dt^2/m, as the model's step does, it is
// C*dt^2/m.
inline double CouplingDrive(CouplingKind coupling, double F, double A, double I, double m,
                            double D, double omega) {
    switch (coupling) {
    case CouplingKind::Force:
        return F;
    case CouplingKind::Suspension:
        return A * D;
    case CouplingKind::Acceleration:
        return m * A * omega * omega;
    case CouplingKind::Current:
        return I * omega;
    }
    return 0;
}

struct OscillatorParams {
    double D = 1.0;      // N/m
    double m = 1.0;      // kg
    double k = 0.1;      // kg/s
    double f_err = 0.12; // Hz
    double A = 10;       // cm
    double F0 = 0;       // N
    double a0 = 0;       // cm/s^2, shown only
    double I0 = 0;       // A
    double x0 = 0;       // m
    double v0 = 0;       // m/s
    double dt_base = 0.1;
    double timeFactor = 1.0;
    double dt = 0.1;
    CouplingKind coupling = CouplingKind::Suspension;
};

struct OscillatorState {
    double x = 0;
    double dx = 0;
    double vdt = 0;
    double t = 0;
    double omega = 0;
    double driveTerm = 0;
    double driveCoeff = 0;
    double ddx = 0;
    double posCoeff = 0;
    double dampCoeff = 0;
    double dt2OverM = 0;
    double suspensionCoeff = 0;
    double forceCoeff = 0;
    double currentCoeff = 0;
    double invDt = 0;
    double invDt2 = 0;
    // The steps the motion has taken at `runOmega`, the angular frequency of
    // its steps: since its start or since the last change of omega (dt
    // changes only with a restart). A resonance point says with it how far
    // the free oscillation has died away; nothing in the motion depends on it.
    long long runSteps = 0;
    double runOmega = 0;
};

// C*dt^2/m of the coupling in force, taken with the current omega.
inline double CurrentDriveCoefficient(const OscillatorParams& p, const OscillatorState& s) {
    return CouplingDrive(p.coupling, s.forceCoeff, s.suspensionCoeff, s.currentCoeff, p.m, p.D,
                         s.omega);
}

// How long (s) the motion has run at its current frequency.
inline double RunTime(const OscillatorState& s, double dt) {
    return static_cast<double>(s.runSteps) * dt;
}

// After a step: the velocity of the coming step and the exciter force per
// mass, F/m, as the curves show them and the data export records them.
inline double StepVelocity(const OscillatorState& s) { return s.dx * s.invDt; }
inline double ExciterForcePerMass(const OscillatorState& s) { return -s.driveTerm * s.invDt2; }

// Before a step: a step at another omega than the run's begins a new run.
inline void FollowRunOmega(OscillatorState& s) {
    if (s.omega != s.runOmega) {
        s.runOmega = s.omega;
        s.runSteps = 0;
    }
}

// Starts the motion afresh from x0 and v0 with the parameters as they stand.
void ResetMotion(const OscillatorParams& p, OscillatorState& s);

// One step of the difference scheme (not counted in the run; see
// AdvanceMotion). It stands here, inline, so that the
// sweep's loop compiles to the bare arithmetic around the one sine: called
// out of line it spilled and reloaded the state around the call. Everything
// that does not need the sine is read before it is called; the operations
// and their order are those of the difference equation, so every build gives
// the same motion bit for bit.
inline void StepMotion(const OscillatorParams& p, OscillatorState& s) {
    const double dx = s.dx;
    const double x = s.x + dx;
    const double t = s.t + p.dt;
    const double vdt = s.vdt;
    s.x = x;
    const double restoring = s.posCoeff * x;
    const double damping = s.dampCoeff * vdt;  // the velocity one step behind
    const double driveCoeff = CurrentDriveCoefficient(p, s);
    const double driveTerm = std::sin(s.omega * s.t) * driveCoeff;
    s.driveCoeff = driveCoeff;
    s.driveTerm = driveTerm;
    const double ddx = restoring - driveTerm - damping;
    const double increment = dx + ddx;
    s.ddx = ddx;
    s.t = t;
    s.vdt = (dx + increment) * 0.5;
    s.dx = increment;
}

// `steps` model steps, counted in the motion's run at its frequency: the
// sweep's way of stepping. The count is kept once per call, not per step,
// so that it costs the step nothing; omega does not change within a call.
inline void AdvanceMotion(const OscillatorParams& p, OscillatorState& s, int steps) {
    if (steps <= 0) return;
    FollowRunOmega(s);
    for (int i = 0; i < steps; ++i) StepMotion(p, s);
    s.runSteps += steps;
}
double Eigenfrequency(const OscillatorParams& p);
// Whether the model can work with `candidate`: its eigenfrequency, the
// coefficients of its step and the motion after the first step are all
// numbers (a mass of 1e-320 makes D/m infinite, a start velocity of 1e308
// overflows at once). Tried on a motion of its own.
bool MotionStaysFinite(const OscillatorParams& candidate);
double ToThousandths(double v);
