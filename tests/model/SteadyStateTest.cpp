// The settled amplitude of the driven oscillator for each coupling: where it
// peaks, its limits, and that the model's own motion settles to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/ModelRecords.h"
#include "model/Oscillator.h"
#include "model/SteadyState.h"

namespace {

OscillatorParams Params(CouplingKind coupling) {
    OscillatorParams p;  // D = 1, m = 1, k = 0.1, A = 10
    p.coupling = coupling;
    p.F0 = 2;
    p.I0 = 3;
    return p;
}

// The frequency of the largest amplitude, found by walking a fine grid.
double PeakFrequency(const OscillatorParams& p) {
    double best = 0, bestAmplitude = -1;
    for (double f = 0.05; f < 0.3; f += 1e-6) {
        const double a = SteadyStateAmplitude(p, f);
        if (a > bestAmplitude) {
            bestAmplitude = a;
            best = f;
        }
    }
    return best;
}

TEST(SteadyState, PeakOfEachCoupling) {
    // With w0^2 = D/m: the force on the mass stays the same for force and
    // suspension coupling, whose peak lies below w0 by the damping; it grows
    // as w for current coupling, which peaks at w0 exactly, and as w^2 for
    // acceleration coupling, which peaks above.
    const double D = 1, m = 1, k = 0.1;
    const struct {
        CouplingKind coupling;
        double omegaSquared;
    } kCases[] = {
        {CouplingKind::Force, D / m - k * k / (2 * m * m)},
        {CouplingKind::Suspension, D / m - k * k / (2 * m * m)},
        {CouplingKind::Current, D / m},
        {CouplingKind::Acceleration, (D / m) / (1 - k * k / (2 * D * m))},
    };
    for (const auto& c : kCases) {
        const double expected = std::sqrt(c.omegaSquared) / 6.28;
        EXPECT_NEAR(PeakFrequency(Params(c.coupling)), expected, 2e-6)
            << "coupling " << static_cast<int>(c.coupling);
    }
    // Lightly damped, the force coupling's peak is the eigenfrequency to
    // within half a thousandth of a hertz.
    const double f0 = std::sqrt(D / m) / 6.28;
    EXPECT_NEAR(PeakFrequency(Params(CouplingKind::Force)), f0, 0.0005);
}

TEST(SteadyState, LimitsAndResonance) {
    const double f0 = 1 / 6.28;
    const double low = 1e-7, high = 1e4;
    const double whigh = 6.28 * high;
    const struct {
        CouplingKind coupling;
        double atLow;   // f -> 0
        double atHigh;  // f -> infinity, to first order
        double atF0;    // C(w0) / (k * w0)
    } kCases[] = {
        {CouplingKind::Force, 2.0, 2 / (whigh * whigh), 2 / 0.1},
        {CouplingKind::Suspension, 10.0, 10 / (whigh * whigh), 10 / 0.1},
        {CouplingKind::Acceleration, 0.0, 10.0, 10 / 0.1},
        {CouplingKind::Current, 0.0, 3 / whigh, 3 / 0.1},
    };
    for (const auto& c : kCases) {
        const OscillatorParams p = Params(c.coupling);
        const int n = static_cast<int>(c.coupling);
        EXPECT_NEAR(SteadyStateAmplitude(p, low), c.atLow, 1e-5) << "coupling " << n;
        EXPECT_NEAR(SteadyStateAmplitude(p, high) / c.atHigh, 1.0, 1e-6) << "coupling " << n;
        EXPECT_NEAR(SteadyStateAmplitude(p, f0), c.atF0, 1e-9 * c.atF0) << "coupling " << n;
        // A frequency lowered below 0 by the mouse drives as hard as its
        // opposite.
        EXPECT_EQ(SteadyStateAmplitude(p, -0.12), SteadyStateAmplitude(p, 0.12)) << n;
    }
}

TEST(SteadyState, NoDriveAndNoDamping) {
    OscillatorParams p = Params(CouplingKind::Force);
    p.F0 = 0;
    EXPECT_EQ(SteadyStateAmplitude(p, 0.12), 0);
    p = Params(CouplingKind::Acceleration);
    p.A = 0;
    p.a0 = 5;  // shown only: it drives nothing
    EXPECT_EQ(SteadyStateAmplitude(p, 0.12), 0);
    p = Params(CouplingKind::Force);
    p.k = 0;
    EXPECT_EQ(SteadyStateAmplitude(p, 1 / 6.28), INFINITY);
    EXPECT_NEAR(SteadyStateAmplitude(p, 0.1), 2 / std::fabs(1 - 0.628 * 0.628), 1e-12);
}

// The model itself, stepped finely for long enough that the motion from the
// start has died away (exp(-k t / 2m) = exp(-10) after 200 s), swings with
// the settled amplitude of every coupling. With dt = 0.005 s the difference
// scheme's one-step-late damping shifts the amplitude by at most
// w*dt/2 = 0.25 % near the peak.
TEST(SteadyState, TheModelSettlesToIt) {
    const double dt = 0.005;
    for (CouplingKind coupling : {CouplingKind::Force, CouplingKind::Suspension,
                                  CouplingKind::Acceleration, CouplingKind::Current}) {
        for (double f : {0.05, 0.15, 0.159, 0.17, 0.3}) {
            ModelRecords model;
            model.params = Params(coupling);
            model.params.f_err = f;
            model.params.dt_base = dt;
            model.params.dt = dt;
            ResetMotion(model.params, model.motion);
            for (int i = 0; i < 40'000; ++i) StepMotion(model.params, model.motion);
            double largest = 0;
            for (int i = 0; i < 8'000; ++i) {  // 40 s, two periods even at 0.05 Hz
                StepMotion(model.params, model.motion);
                largest = std::max(largest, std::fabs(model.motion.x));
            }
            EXPECT_NEAR(largest / SteadyStateAmplitude(model.params, f), 1.0, 0.005)
                << "coupling " << static_cast<int>(coupling) << " at " << f << " Hz";
        }
    }
}

}  // namespace
