// The oscillator model: the difference scheme, its start, the couplings and
// the frequency readouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "model/ModelRecords.h"
#include "model/MotionRun.h"
#include "model/Oscillator.h"

namespace {

class OscillatorTest : public ::testing::Test {
protected:
    ModelRecords model;
};

// The difference scheme written out the other way round: x(n) = x(n-1) +
// D(n-1), D(n) = D(n-1) + dt^2 (-(D/m) x(n) - (k/m) v(n-1) + F(t(n))/m), with
// v(j) = (D(j-1) + D(j)) / 2dt and F(t) = -C sin(omega t).
struct ReferenceMotion {
    double x, increment, velocity, t;
};

double ForceAmplitude(const OscillatorParams& p) {
    const double omega = kTwoPi * p.f_err;
    switch (p.coupling) {
    case CouplingKind::Force: return p.F0;
    case CouplingKind::Suspension: return p.D * p.A;
    case CouplingKind::Acceleration: return p.m * p.A * omega * omega;
    case CouplingKind::Current: return p.I0 * omega;
    }
    return 0;
}

ReferenceMotion ReferenceStart(const OscillatorParams& p) {
    const double a = -(p.D / p.m) * p.x0 - (p.k / p.m) * p.v0;
    return {p.x0, p.v0 * p.dt + 0.5 * a * p.dt * p.dt, p.v0, p.dt};
}

void ReferenceStep(const OscillatorParams& p, ReferenceMotion& r) {
    const double force = -ForceAmplitude(p) * std::sin(kTwoPi * p.f_err * r.t);
    r.x += r.increment;
    const double acceleration = -(p.D / p.m) * r.x - (p.k / p.m) * r.velocity + force / p.m;
    const double next = r.increment + p.dt * p.dt * acceleration;
    r.velocity = (r.increment + next) / (2 * p.dt);
    r.increment = next;
    r.t += p.dt;
}

TEST_F(OscillatorTest, FirstTwoStepsOfTheStartExample) {
    // Start values: D = 1, m = 1, k = 0.1, f_err = 0.12, A = 10, suspension,
    // x0 = v0 = 0, dt = 0.1.
    ResetMotion(model.params, model.motion);
    EXPECT_EQ(model.motion.x, 0);
    EXPECT_EQ(model.motion.dx, 0);
    EXPECT_DOUBLE_EQ(model.motion.t, 0.1);

    StepMotion(model.params, model.motion);
    EXPECT_EQ(model.motion.x, 0);
    EXPECT_NEAR(model.motion.driveTerm, 0.1 * std::sin(0.07536), 1e-15);
    EXPECT_NEAR(model.motion.driveTerm, 0.0075289, 1e-7);
    EXPECT_NEAR(model.motion.dx, -0.0075289, 1e-7);
    EXPECT_DOUBLE_EQ(model.motion.t, 0.2);

    StepMotion(model.params, model.motion);
    EXPECT_NEAR(model.motion.x, -0.0075289, 1e-7);
    EXPECT_NEAR(model.motion.dx, -0.0224309, 1e-7);
    // Half the sum of the last two increments.
    EXPECT_NEAR(model.motion.vdt, (-0.0075289 - 0.0224309) / 2, 1e-7);
}

TEST_F(OscillatorTest, StartFromDisplacementAndVelocityUsesTheTaylorStep) {
    model.params.x0 = 1;
    model.params.v0 = 2;
    ResetMotion(model.params, model.motion);
    // a = -(D/m) dt^2 x0 - (k/m) dt v0 dt = -0.01 - 0.002; dx = a/2 + v0 dt.
    EXPECT_DOUBLE_EQ(model.motion.x, 1);
    EXPECT_NEAR(model.motion.vdt, 0.2, 1e-15);
    EXPECT_NEAR(model.motion.dx, -0.006 + 0.2, 1e-15);
    EXPECT_NEAR(model.motion.invDt, 10, 1e-12);
    EXPECT_NEAR(model.motion.invDt2, 100, 1e-10);
}

TEST_F(OscillatorTest, FollowsTheDifferenceEquationForEveryCoupling) {
    struct Case {
        CouplingKind coupling;
        double x0, v0, k, dt;
    };
    const Case cases[] = {
        {CouplingKind::Force, 0.5, 0, 0.1, 0.1},
        {CouplingKind::Suspension, 0, 1, 0.3, 0.05},
        {CouplingKind::Acceleration, -2, 0.5, 0, 0.2},
        {CouplingKind::Current, 1, -1, 0.05, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.coupling));
        ResetOscillatorRecords(model);
        model.params.D = 2.5;
        model.params.m = 0.8;
        model.params.k = c.k;
        model.params.f_err = 0.3;
        model.params.A = 4;
        model.params.F0 = 3;
        model.params.I0 = 2;
        model.params.x0 = c.x0;
        model.params.v0 = c.v0;
        model.params.dt = c.dt;
        model.params.coupling = c.coupling;
        ResetMotion(model.params, model.motion);
        ReferenceMotion r = ReferenceStart(model.params);
        for (int n = 0; n < 500; ++n) {
            StepMotion(model.params, model.motion);
            ReferenceStep(model.params, r);
            ASSERT_NEAR(model.motion.x, r.x, 1e-9) << "step " << n;
            ASSERT_NEAR(model.motion.dx, r.increment, 1e-9) << "step " << n;
            ASSERT_NEAR(model.motion.vdt * model.motion.invDt, r.velocity, 1e-8) << "step " << n;
            ASSERT_NEAR(model.motion.t, r.t, 1e-9);
        }
    }
}

TEST_F(OscillatorTest, NoDriveLeavesTheOscillatorAtRest) {
    struct Case {
        CouplingKind coupling;
        double f_err, A, F0, I0, a0;
    };
    const Case cases[] = {
        // f_err = 0: omega = 0, so sin(omega t) = 0 whatever the amplitude.
        {CouplingKind::Force, 0, 10, 5, 5, 5},
        {CouplingKind::Suspension, 0, 10, 5, 5, 5},
        {CouplingKind::Acceleration, 0, 10, 5, 5, 5},
        {CouplingKind::Current, 0, 10, 5, 5, 5},
        // Acceleration coupling is driven by A; the typed a0 is only shown.
        {CouplingKind::Acceleration, 0.12, 0, 0, 0, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.coupling));
        ResetOscillatorRecords(model);
        model.params.coupling = c.coupling;
        model.params.f_err = c.f_err;
        model.params.A = c.A;
        model.params.F0 = c.F0;
        model.params.I0 = c.I0;
        model.params.a0 = c.a0;
        ResetMotion(model.params, model.motion);
        for (int n = 0; n < 1000; ++n) {
            StepMotion(model.params, model.motion);
            ASSERT_EQ(model.motion.driveTerm, 0);
            ASSERT_EQ(model.motion.x, 0);
            ASSERT_EQ(model.motion.dx, 0);
        }
    }
}

TEST_F(OscillatorTest, FrequencyChangeBetweenStepsActsAtOnce) {
    model.params.coupling = CouplingKind::Acceleration;
    ResetMotion(model.params, model.motion);
    for (int n = 0; n < 10; ++n) StepMotion(model.params, model.motion);
    const double x = model.motion.x;
    const double dx = model.motion.dx;
    const double t = model.motion.t;

    // The mouse control changes omega without a restart.
    const double omega = kTwoPi * 0.2;
    model.motion.omega = omega;
    StepMotion(model.params, model.motion);
    EXPECT_DOUBLE_EQ(model.motion.x, x + dx);  // the motion goes on
    // The acceleration coupling's amplitude m*A*omega^2 follows the new
    // omega as well as the phase.
    const double coeff = model.params.m * model.params.A * model.params.dt * model.params.dt /
                         model.params.m * omega * omega;
    EXPECT_NEAR(model.motion.driveCoeff, coeff, 1e-15);
    EXPECT_NEAR(model.motion.driveTerm, std::sin(omega * t) * coeff, 1e-15);
}

TEST_F(OscillatorTest, EigenfrequencyUsesSixPointTwoEight) {
    EXPECT_NEAR(Eigenfrequency(model.params), 1 / 6.28, 1e-15);
    EXPECT_NEAR(Eigenfrequency(model.params), 0.159235, 1e-6);
    model.params.D = 4;
    model.params.m = 0.25;
    EXPECT_NEAR(Eigenfrequency(model.params), 4 / 6.28, 1e-15);
}

TEST_F(OscillatorTest, ToThousandthsRoundsHalfUp) {
    const struct {
        double in, out;
    } cases[] = {
        {0.159235, 0.159}, {12.3456, 12.346}, {0.0125, 0.013}, {-0.001, -0.001},
        {-0.0015, -0.001}, {-0.0016, -0.002}, {0, 0},          {2.9999, 3},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ToThousandths(c.in), c.out) << c.in;
}

TEST_F(OscillatorTest, ReadoutsShowFiveCharactersOfTheRoundedValue) {
    const struct {
        double f_err;
        const char* text;
    } cases[] = {
        {0.12, "f err = 0.12 Hz"},
        {12.3456, "f err = 12.34 Hz"},   // 12.346 cut to five characters
        {-0.001, "f err = -0.00 Hz"},
        {0.0004, "f err = 0 Hz"},
        {1.0, "f err = 1 Hz"},
        {12345.678, "f err = 12345 Hz"},  // the whole part still fits
        {-1234.5, "f err = -1234 Hz"},
        // A whole part too long for five characters: first digits, cut as
        // the others are, and the exponent; never a number of another size.
        {123456, "f err = 1.2E5 Hz"},
        {-123456, "f err = -1E5 Hz"},
        {55949710.65, "f err = 5.5E7 Hz"},
        {1e20, "f err = 1E20 Hz"},
        {-1e20, "f err = -1E20 Hz"},
        {1.5e12, "f err = 1E12 Hz"},
        {9.99e99, "f err = 9E99 Hz"},
        {1e100, "f err = 1E100 Hz"},
    };
    model.eigenfrequency = Eigenfrequency(model.params);
    for (const auto& c : cases) {
        model.params.f_err = c.f_err;
        UpdateFrequencyReadouts(model.readouts, model.params.f_err, model.eigenfrequency);
        EXPECT_EQ(model.readouts.exciter, c.text);
        EXPECT_EQ(model.readouts.eigen, "f = 0.159 Hz");
        EXPECT_EQ(model.params.f_err, c.f_err) << "the rounded value is not stored back";
    }
}

TEST_F(OscillatorTest, ReadoutUsesTheStoredEigenfrequency) {
    model.eigenfrequency = 0.5;
    model.params.D = 100;  // not yet entered through a dialog: f0 stays as stored
    UpdateFrequencyReadouts(model.readouts, model.params.f_err, model.eigenfrequency);
    EXPECT_EQ(model.readouts.eigen, "f = 0.5 Hz");
}

}  // namespace

namespace {

// The resonance measurement runs its steps in one go; it must land on the
// very same bits as single steps.
TEST_F(OscillatorTest, RunOfStepsEqualsSingleStepsBitForBit) {
    for (CouplingKind coupling : {CouplingKind::Force, CouplingKind::Suspension,
                                  CouplingKind::Acceleration, CouplingKind::Current}) {
        SCOPED_TRACE(static_cast<int>(coupling));
        ResetOscillatorRecords(model);
        model.params.coupling = coupling;
        model.params.F0 = 2;
        model.params.I0 = 3;
        model.params.x0 = 0.3;
        model.params.v0 = -1;
        model.params.f_err = 0.17;
        ResetMotion(model.params, model.motion);
        for (int n = 0; n < 7; ++n) StepMotion(model.params, model.motion);
        const OscillatorState start = model.motion;
        for (int n = 0; n < 1000; ++n) AdvanceMotion(model.params, model.motion, 1);
        const OscillatorState single = model.motion;

        model.motion = start;
        int calls = 0;
        double last = 0;
        RunMotionSteps(model.params, model.motion, 1000, [&](double x) {
            ++calls;
            last = x;
        });
        EXPECT_EQ(calls, 1000);
        EXPECT_EQ(last, single.x);
        EXPECT_EQ(model.motion.x, single.x);
        EXPECT_EQ(model.motion.dx, single.dx);
        EXPECT_EQ(model.motion.vdt, single.vdt);
        EXPECT_EQ(model.motion.t, single.t);
        EXPECT_EQ(model.motion.ddx, single.ddx);
        EXPECT_EQ(model.motion.driveTerm, single.driveTerm);
        EXPECT_EQ(model.motion.driveCoeff, single.driveCoeff);
        EXPECT_EQ(model.motion.runSteps, single.runSteps);
    }
}

// The time the motion has run at its frequency: from the restart, or from
// the step after a change of omega, by single steps and by runs alike.
TEST_F(OscillatorTest, RunTimeCountsFromTheLastRestartOrFrequencyChange) {
    model.params.dt = 0.05;
    ResetMotion(model.params, model.motion);
    EXPECT_EQ(model.motion.runSteps, 0);
    for (int n = 0; n < 40; ++n) AdvanceMotion(model.params, model.motion, 1);
    EXPECT_EQ(RunTime(model.motion, model.params.dt), 2.0);
    AdvanceMotion(model.params, model.motion, 0);
    EXPECT_EQ(RunTime(model.motion, model.params.dt), 2.0) << "no step, no time";
    RunMotionSteps(model.params, model.motion, 60, [](double) {});
    EXPECT_EQ(RunTime(model.motion, model.params.dt), 5.0);

    // A frequency step, as the sweep's buttons make it: the run begins anew
    // with the first step at the new omega, by either way of stepping.
    model.motion.omega = kTwoPi * 0.121;
    AdvanceMotion(model.params, model.motion, 1);
    EXPECT_EQ(model.motion.runSteps, 1);
    model.motion.omega = kTwoPi * 0.122;
    RunMotionSteps(model.params, model.motion, 10, [](double) {});
    EXPECT_EQ(model.motion.runSteps, 10);

    // Setting the same omega again is no change; a restart is.
    model.motion.omega = kTwoPi * 0.122;
    AdvanceMotion(model.params, model.motion, 4);
    EXPECT_EQ(model.motion.runSteps, 14);
    ResetMotion(model.params, model.motion);
    EXPECT_EQ(model.motion.runSteps, 0);
}

}  // namespace

namespace {

// Which parameter sets the model can work with: the eigenfrequency, the
// step's coefficients and the first step must all be numbers.
TEST_F(OscillatorTest, MotionStaysFiniteOnlyWhereEveryDerivedQuantityIsANumber) {
    struct Case {
        const char* what;
        void (*change)(OscillatorParams&);
        bool finite;
    };
    const Case cases[] = {
        {"the start values", [](OscillatorParams&) {}, true},
        {"a mass of 1e-100", [](OscillatorParams& p) { p.m = 1e-100; }, true},
        {"a mass of 1e-300: the first step overflows", [](OscillatorParams& p) { p.m = 1e-300; },
         false},
        {"a denormal mass: D/m is infinite", [](OscillatorParams& p) { p.m = 1e-320; }, false},
        {"the smallest mass there is", [](OscillatorParams& p) { p.m = 4.9e-324; }, false},
        {"f err whose omega overflows", [](OscillatorParams& p) { p.f_err = 1e308; }, false},
        {"f err of 1e300", [](OscillatorParams& p) { p.f_err = 1e300; }, true},
        {"an amplitude times dt^2/m overflowing",
         [](OscillatorParams& p) { p.A = 1e307; p.m = 1e-10; }, false},
        {"damping k/m overflowing", [](OscillatorParams& p) { p.k = 1e300; p.m = 1e-10; }, false},
        {"a start velocity overflowing in the first step",
         [](OscillatorParams& p) { p.v0 = 1e300; p.dt = 1e10; }, false},
        {"a start velocity of 1e300 at the start step", [](OscillatorParams& p) { p.v0 = 1e300; },
         true},
        {"a start place overflowing in the first step",
         [](OscillatorParams& p) { p.x0 = 1e307; p.D = 1e10; p.dt = 10; }, false},
        {"acceleration coupling whose drive overflows",
         [](OscillatorParams& p) {
             p.coupling = CouplingKind::Acceleration;
             p.f_err = 1e160;
         },
         false},
        {"the same frequency with the suspension",
         [](OscillatorParams& p) { p.f_err = 1e160; }, true},
    };
    for (const Case& c : cases) {
        OscillatorParams candidate;
        candidate.x0 = 0.25;
        c.change(candidate);
        EXPECT_EQ(MotionStaysFinite(candidate), c.finite) << c.what;
    }
}

}  // namespace
