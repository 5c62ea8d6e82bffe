// The driven oscillator and its two-step difference scheme.
//
// The state carries the displacement x and the increment dx of the coming
// step; the velocity is never stored. All divisions happen in ResetMotion,
// so a step costs one sine and a handful of multiplications. The order of the
// operations below is part of the result: the curves must come out the same
// to the last bit on every run, so nothing here is regrouped.
#include "simulation/Oscillator.h"

#include <cmath>

#include "platform/NumberText.h"
#include "simulation/FrequencyText.h"

OscillatorParams gParams;
OscillatorState gMotion;
double gEigenfrequency = 0;
std::string exciterReadout;
std::string eigenReadout;

namespace {
// The readouts show at most five characters of the number: "12.346" is cut
// to "12.34", "-0.001" to "-0.00".
constexpr std::size_t kReadoutDigits = 5;

std::string ReadoutNumber(double value) {
    return StandardNumberText(value).substr(0, kReadoutDigits);
}

// C*dt^2/m of the coupling in force, taken with the current omega so that a
// frequency change between steps acts at once.
double DriveCoefficient() {
    const double omega = gMotion.omega;
    switch (gParams.coupling) {
    case CouplingKind::Force:
        return gMotion.forceCoeff;
    case CouplingKind::Suspension:
        return gMotion.suspensionCoeff * gParams.D;
    case CouplingKind::Acceleration:
        return gParams.m * gMotion.suspensionCoeff * omega * omega;
    case CouplingKind::Current:
        return gMotion.currentCoeff * omega;
    }
    return 0;
}
}  // namespace

void ResetOscillatorRecords() {
    gParams = OscillatorParams{};
    gMotion = OscillatorState{};
    gEigenfrequency = 0;
    exciterReadout.clear();
    eigenReadout.clear();
}

void ResetMotion() {
    const OscillatorParams& p = gParams;
    OscillatorState& s = gMotion;
    const double dt = p.dt;
    s.posCoeff = (-p.D / p.m) * (dt * dt);
    s.dt2OverM = (1 / p.m) * (dt * dt);
    s.suspensionCoeff = p.A * s.dt2OverM;
    s.forceCoeff = p.F0 * s.dt2OverM;
    s.currentCoeff = p.I0 * s.dt2OverM;
    s.dampCoeff = (p.k / p.m) * dt;
    // dt^2 times the acceleration at the start, without the exciter.
    const double a = s.posCoeff * p.x0 - s.dampCoeff * (p.v0 * dt);
    s.omega = p.f_err * kTwoPi;
    s.t = dt;
    s.invDt = 1 / dt;
    s.invDt2 = 1 / (dt * dt);
    s.x = p.x0;
    s.vdt = p.v0 * dt;
    // Taylor start: x(1) - x(0) = v0*dt + a(0)*dt^2/2.
    s.dx = 0.5 * a + s.vdt;
}

double SecondDifference(double x, double vdt) {
    OscillatorState& s = gMotion;
    s.driveCoeff = DriveCoefficient();
    s.driveTerm = std::sin(s.omega * s.t) * s.driveCoeff;
    // The damping uses the velocity one step behind the position.
    return s.posCoeff * x - s.driveTerm - s.dampCoeff * vdt;
}

void StepMotion() {
    OscillatorState& s = gMotion;
    s.x = s.x + s.dx;
    s.ddx = SecondDifference(s.x, s.vdt);
    const double increment = s.dx + s.ddx;
    s.t = s.t + gParams.dt;
    s.vdt = (s.dx + increment) * 0.5;
    s.dx = increment;
}

double Eigenfrequency() {
    return std::sqrt(gParams.D / gParams.m) / kTwoPi;
}

std::string ExciterReadoutText(double fErr) {
    return "f err = " + ReadoutNumber(fErr) + " Hz";
}

std::string EigenReadoutText(double f0) {
    return "f = " + ReadoutNumber(f0) + " Hz";
}

// Neither rounded value goes back into the parameters.
void UpdateFrequencyReadouts() {
    exciterReadout = ExciterReadoutText(ToThousandths(gParams.f_err));
    eigenReadout = EigenReadoutText(ToThousandths(gEigenfrequency));
}

double ToThousandths(double v) {
    return std::floor(v * 1000 + 0.5) / 1000;
}
