// The recorder of the sweep's rows and of the resonance points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "model/SteadyState.h"

namespace {

class MeasuredDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetOscillatorRecords();
        ResetMeasuredData();
        gGraphKind = DisplacementForceVelocity;
        ResetMotion();
    }
    void TearDown() override { ResetMeasuredData(); }
};

TEST_F(MeasuredDataTest, RowIsTheStateAfterTheStep) {
    // Suspension coupling, D = 1, A = 10, f = 0.12 Hz, dt = 0.1.
    for (int n = 1; n <= 30; ++n) {
        StepMotion();
        RecordSweepRow(8 + n);
        const SweepRow& row = gMeasured.sweepRows.back();
        EXPECT_NEAR(row.t, n * 0.1, 1e-12) << "the time the exciter acted at";
        EXPECT_EQ(row.x, gMotion.x);
        EXPECT_DOUBLE_EQ(row.v, gMotion.dx / 0.1);
        EXPECT_NEAR(row.F, -1 * 10 * std::sin(6.28 * 0.12 * row.t), 1e-12);
        EXPECT_EQ(row.P, row.F * row.v);
        EXPECT_EQ(row.f_err, 0.12);
        EXPECT_EQ(row.kind, DisplacementForceVelocity);
    }
    // F is the force, not the force per mass.
    gParams.m = 4;
    ResetMotion();
    StepMotion();
    RecordSweepRow(100);
    EXPECT_NEAR(gMeasured.sweepRows.back().F, -10 * std::sin(6.28 * 0.12 * 0.1), 1e-12);
}

TEST_F(MeasuredDataTest, ColumnBackAtTheLeftBeginsANewSweep) {
    const struct {
        std::vector<double> columns;
        size_t rows;
    } kCases[] = {
        {{8, 9, 10, 11}, 4},
        {{8, 9, 10, 8, 9}, 2},        // the next sweep
        {{8, 8.5, 9, 4}, 1},          // a reset mid-sweep
        {{8, 9, 2258, 2259}, 4},      // a point measured mid-sweep jumps right
        {{8, 9, 9}, 1},               // a column that did not move on
    };
    for (const auto& c : kCases) {
        ResetMeasuredData();
        for (double column : c.columns) RecordSweepRow(column);
        EXPECT_EQ(gMeasured.sweepRows.size(), c.rows) << "after column " << c.columns.back();
    }
}

TEST_F(MeasuredDataTest, RowsBeyondTheBoundAreCountedNotKept) {
    for (size_t i = 0; i < kMaxSweepRows + 3; ++i) RecordSweepRow(static_cast<double>(i + 1));
    EXPECT_EQ(gMeasured.sweepRows.size(), kMaxSweepRows);
    EXPECT_EQ(gMeasured.sweepRowsLeftOut, 3u);
    RecordSweepRow(1);  // the next sweep starts empty
    EXPECT_EQ(gMeasured.sweepRows.size(), 1u);
    EXPECT_EQ(gMeasured.sweepRowsLeftOut, 0u);

    for (size_t i = 0; i < kMaxResonancePoints + 2; ++i) RecordResonancePoint(1, MeasuredAt::SweepEnd, 0);
    EXPECT_EQ(gMeasured.resonancePoints.size(), kMaxResonancePoints);
    EXPECT_EQ(gMeasured.resonancePointsLeftOut, 2u);
    ClearResonancePoints();
    EXPECT_TRUE(gMeasured.resonancePoints.empty());
    EXPECT_EQ(gMeasured.resonancePointsLeftOut, 0u);
}

// The page asks before it is left while the latest point is in no saved
// file: a point measured after a save must never carry the number of the
// point that was saved, not even on a new curve with as many points.
TEST_F(MeasuredDataTest, LatestPointIsNewAfterEveryMeasurement) {
    EXPECT_EQ(LatestResonancePoint(gMeasured), 0u) << "no point yet";
    RecordResonancePoint(1, MeasuredAt::SweepEnd, 0);
    RecordResonancePoint(2, MeasuredAt::SweepEnd, 0);
    const size_t saved = LatestResonancePoint(gMeasured);
    EXPECT_NE(saved, 0u);
    ClearResonancePoints();
    EXPECT_EQ(LatestResonancePoint(gMeasured), 0u) << "a new curve has no point";
    RecordResonancePoint(1, MeasuredAt::SweepEnd, 0);
    RecordResonancePoint(2, MeasuredAt::SweepEnd, 0);
    EXPECT_NE(LatestResonancePoint(gMeasured), saved) << "two new points, as many as were saved";
    EXPECT_NE(LatestResonancePoint(gMeasured), 0u);
}

TEST_F(MeasuredDataTest, ResonancePointCarriesItsTheoryAndHowItWasMeasured) {
    gParams.coupling = CouplingKind::Current;
    gParams.I0 = 2;
    gParams.f_err = 0.15;
    gParams.m = 2;
    gParams.k = 0.5;  // decay time 2m/k = 8 s
    RecordResonancePoint(7.5, MeasuredAt::DuringSweep, 20);
    ASSERT_EQ(gMeasured.resonancePoints.size(), 1u);
    const ResonancePoint& p = gMeasured.resonancePoints[0];
    EXPECT_EQ(p.f_err, 0.15);
    EXPECT_EQ(p.measured, 7.5);
    EXPECT_EQ(p.theoretical, SteadyStateAmplitude(gParams, 0.15));
    EXPECT_GT(p.theoretical, 0);
    EXPECT_EQ(p.when, MeasuredAt::DuringSweep);
    EXPECT_EQ(p.runTime, 20);
    EXPECT_EQ(p.decayTimes, 2.5);

    // Without damping nothing decays: 0 decay times, not a division by 0.
    gParams.k = 0;
    RecordResonancePoint(7.5, MeasuredAt::SweepEnd, 20);
    EXPECT_EQ(gMeasured.resonancePoints.back().decayTimes, 0);
}

}  // namespace
