// The recorder of the sweep's rows and of the resonance points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/ModelRecords.h"
#include "model/Oscillator.h"
#include "model/SteadyState.h"

namespace {

class MeasuredDataTest : public ::testing::Test {
protected:
    void SetUp() override { ResetMotion(model.params, model.motion); }
    void Record(double column) {
        RecordSweepRow(model.measured, column, model.params, model.motion, model.graphKind);
    }
    ModelRecords model;
};

TEST_F(MeasuredDataTest, RowIsTheStateAfterTheStep) {
    // Suspension coupling, D = 1, A = 10, f = 0.12 Hz, dt = 0.1.
    for (int n = 1; n <= 30; ++n) {
        StepMotion(model.params, model.motion);
        Record(8 + n);
        const SweepRow& row = model.measured.sweepRows.back();
        EXPECT_NEAR(row.t, n * 0.1, 1e-12) << "the time the exciter acted at";
        EXPECT_EQ(row.x, model.motion.x);
        EXPECT_DOUBLE_EQ(row.v, model.motion.dx / 0.1);
        EXPECT_NEAR(row.F, -1 * 10 * std::sin(6.28 * 0.12 * row.t), 1e-12);
        EXPECT_EQ(row.P, row.F * row.v);
        EXPECT_EQ(row.f_err, 0.12);
        EXPECT_EQ(row.kind, GraphKind::DisplacementForceVelocity);
    }
    // F is the force, not the force per mass.
    model.params.m = 4;
    ResetMotion(model.params, model.motion);
    StepMotion(model.params, model.motion);
    Record(100);
    EXPECT_NEAR(model.measured.sweepRows.back().F, -10 * std::sin(6.28 * 0.12 * 0.1), 1e-12);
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
        model.measured = MeasuredData{};
        for (double column : c.columns) Record(column);
        EXPECT_EQ(model.measured.sweepRows.size(), c.rows) << "after column " << c.columns.back();
    }
}

TEST_F(MeasuredDataTest, RowsBeyondTheBoundAreCountedNotKept) {
    for (size_t i = 0; i < kMaxSweepRows + 3; ++i) Record(static_cast<double>(i + 1));
    EXPECT_EQ(model.measured.sweepRows.size(), kMaxSweepRows);
    EXPECT_EQ(model.measured.sweepRowsLeftOut, 3u);
    Record(1);  // the next sweep starts empty
    EXPECT_EQ(model.measured.sweepRows.size(), 1u);
    EXPECT_EQ(model.measured.sweepRowsLeftOut, 0u);

    for (size_t i = 0; i < kMaxResonancePoints + 2; ++i)
        RecordResonancePoint(model.measured, model.params, 1, MeasuredAt::SweepEnd, 0);
    EXPECT_EQ(model.measured.resonancePoints.size(), kMaxResonancePoints);
    EXPECT_EQ(model.measured.resonancePointsLeftOut, 2u);
    ClearResonancePoints(model.measured);
    EXPECT_TRUE(model.measured.resonancePoints.empty());
    EXPECT_EQ(model.measured.resonancePointsLeftOut, 0u);
}

// The page asks before it is left while the latest point is in no saved
// file: a point measured after a save must never carry the number of the
// point that was saved, not even on a new curve with as many points.
TEST_F(MeasuredDataTest, LatestPointIsNewAfterEveryMeasurement) {
    EXPECT_EQ(LatestResonancePoint(model.measured), 0u) << "no point yet";
    RecordResonancePoint(model.measured, model.params, 1, MeasuredAt::SweepEnd, 0);
    RecordResonancePoint(model.measured, model.params, 2, MeasuredAt::SweepEnd, 0);
    const size_t saved = LatestResonancePoint(model.measured);
    EXPECT_NE(saved, 0u);
    ClearResonancePoints(model.measured);
    EXPECT_EQ(LatestResonancePoint(model.measured), 0u) << "a new curve has no point";
    RecordResonancePoint(model.measured, model.params, 1, MeasuredAt::SweepEnd, 0);
    RecordResonancePoint(model.measured, model.params, 2, MeasuredAt::SweepEnd, 0);
    EXPECT_NE(LatestResonancePoint(model.measured), saved) << "two new points, as many as were saved";
    EXPECT_NE(LatestResonancePoint(model.measured), 0u);
}

TEST_F(MeasuredDataTest, ResonancePointCarriesItsTheoryAndHowItWasMeasured) {
    model.params.coupling = CouplingKind::Current;
    model.params.I0 = 2;
    model.params.f_err = 0.15;
    model.params.m = 2;
    model.params.k = 0.5;  // decay time 2m/k = 8 s
    RecordResonancePoint(model.measured, model.params, 7.5, MeasuredAt::DuringSweep, 20);
    ASSERT_EQ(model.measured.resonancePoints.size(), 1u);
    const ResonancePoint& p = model.measured.resonancePoints[0];
    EXPECT_EQ(p.f_err, 0.15);
    EXPECT_EQ(p.measured, 7.5);
    EXPECT_EQ(p.theoretical, SteadyStateAmplitude(model.params, 0.15));
    EXPECT_GT(p.theoretical, 0);
    EXPECT_EQ(p.when, MeasuredAt::DuringSweep);
    EXPECT_EQ(p.runTime, 20);
    EXPECT_EQ(p.decayTimes, 2.5);

    // Without damping nothing decays: 0 decay times, not a division by 0.
    model.params.k = 0;
    RecordResonancePoint(model.measured, model.params, 7.5, MeasuredAt::SweepEnd, 20);
    EXPECT_EQ(model.measured.resonancePoints.back().decayTimes, 0);
}

}  // namespace
