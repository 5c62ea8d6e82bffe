// The driven oscillator and its two-step difference scheme.
//
// The state carries the displacement x and the increment dx of the coming
// step; the velocity is never stored. All divisions happen in ResetMotion,
// so a step costs one sine and a handful of multiplications. The order of the
// operations below is part of the result: the curves must come out the same
// to the last bit on every run, so nothing here is regrouped.
#include "model/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

#include "model/FrequencyText.h"
#include "numbers/DecimalDigits.h"
#include "numbers/NumberText.h"
#include "texts/Texts.h"

namespace {
// The readouts show at most five characters of the number: "12.346" is cut
// to "12.34", "-0.001" to "-0.00".
constexpr std::size_t kReadoutDigits = 5;

// A number whose whole part does not fit the five characters would be cut
// to another magnitude ("55949710.65" to "55949", "1.0E+020" to "1.0E+"):
// it is shown as its first digits, cut as the others are, and its exponent,
// "5.5E7" or "1E20".
std::string ShortExponentForm(double value) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const Decimal d = SplitScientific(buffer);
    const std::string sign = value < 0 ? "-" : "";
    const std::string exponent = "E" + std::to_string(d.exponent);
    std::string text = sign + d.digits.substr(0, 1);
    const size_t used = text.size() + exponent.size();
    if (used + 2 <= kReadoutDigits) {
        std::string fraction = d.digits.substr(1, kReadoutDigits - used - 1);
        while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
        if (!fraction.empty()) text += "." + fraction;
    }
    return text + exponent;
}

std::string ReadoutNumber(double value) {
    const std::string text = StandardNumberText(value);
    const size_t whole = std::min(text.find('.'), text.size());
    if (text.find('E') == std::string::npos && whole <= kReadoutDigits)
        return text.substr(0, kReadoutDigits);
    return ShortExponentForm(value);
}

}  // namespace

void ResetMotion(const OscillatorParams& p, OscillatorState& s) {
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
    s.runOmega = s.omega;
    s.runSteps = 0;
    s.t = dt;
    s.invDt = 1 / dt;
    s.invDt2 = 1 / (dt * dt);
    s.x = p.x0;
    s.vdt = p.v0 * dt;
    // Taylor start: x(1) - x(0) = v0*dt + a(0)*dt^2/2.
    s.dx = 0.5 * a + s.vdt;
}

double Eigenfrequency(const OscillatorParams& p) {
    return std::sqrt(p.D / p.m) / kTwoPi;
}

namespace {

bool AllFinite(std::initializer_list<double> values) {
    for (const double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

// The candidate is tried with the very steps the program takes.
bool MotionStaysFinite(const OscillatorParams& candidate) {
    OscillatorState s;
    const double f0 = Eigenfrequency(candidate);
    ResetMotion(candidate, s);
    bool finite = AllFinite({f0, s.posCoeff, s.dt2OverM, s.suspensionCoeff, s.forceCoeff,
                             s.currentCoeff, s.dampCoeff, s.omega, s.invDt, s.invDt2, s.x, s.dx,
                             s.vdt});
    if (finite) {
        StepMotion(candidate, s);
        const double v = StepVelocity(s);
        const double force = ExciterForcePerMass(s);
        finite = AllFinite({s.x, s.dx, s.vdt, s.ddx, s.driveCoeff, s.driveTerm, v, force,
                            force * candidate.m * v});
    }
    return finite;
}

std::string ExciterReadoutText(double fErr) {
    return std::string(Text(TextId::ExciterReadout)) + ReadoutNumber(fErr) + " Hz";
}

std::string EigenReadoutText(double f0) {
    return std::string(Text(TextId::EigenReadout)) + ReadoutNumber(f0) + " Hz";
}

// Neither rounded value goes back into the parameters.
void UpdateFrequencyReadouts(FrequencyReadouts& readouts, double fErr, double f0) {
    readouts.exciter = ExciterReadoutText(ToThousandths(fErr));
    readouts.eigen = EigenReadoutText(ToThousandths(f0));
}

double ToThousandths(double v) {
    return std::floor(v * 1000 + 0.5) / 1000;
}
