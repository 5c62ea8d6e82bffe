// The resonance-curve command and the measurement of single points.
#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotGeometry.h"
#include "model/MeasuredData.h"

namespace {

class ResonanceTest : public SimulationTest {
protected:
    // GRAFIK item 5 as the menu runs it.
    void ChooseResonanceCurve() {
        const GraphKind before = records.model.graphKind;
        records.model.params.f_err = 0.01;
        StartResonanceCurve(control.resonance, records);
        GrafikAfterSteps(records, before);
    }
    // Amplitude that a row stands for: rows count upward from sy(170) in
    // steps of whole reference units.
    int ReferenceUnitsAboveAxis(int16_t row) const {
        for (int16_t n = 0; n < 200; ++n)
            if (sy(records.display, 170) - sy(records.display, n) == row) return n;
        return -1;
    }
};

TEST_F(ResonanceTest, NewlyChosenCurveRunsWithTimeFactorOne) {
    records.model.params.x0 = 1;
    ChooseResonanceCurve();
    EXPECT_EQ(records.model.graphKind, GraphKind::ResonanceCurve);
    EXPECT_EQ(records.model.params.f_err, 0.01);
    EXPECT_EQ(records.model.params.dt_base, 0.05);
    EXPECT_EQ(records.model.sweep.columnStep, 0.5);
    EXPECT_EQ(records.model.params.timeFactor, 1.0);
    EXPECT_EQ(records.model.params.dt, 0.05);
    EXPECT_EQ(records.model.motion.t, 0);
    EXPECT_EQ(records.model.sweep.sweepEndColumn, records.graphs.layout.leftPanelRight);
    EXPECT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 170));

    // Chosen again while shown: time factor 2 and dt 0.1 stay.
    control.resonance.previousResonanceRow = 55;
    ChooseResonanceCurve();
    EXPECT_EQ(records.model.params.timeFactor, 2.0);
    EXPECT_DOUBLE_EQ(records.model.params.dt, 0.1);
    EXPECT_DOUBLE_EQ(records.model.motion.t, 0.1) << "motion restarted, no sweep reset";
    EXPECT_EQ(control.resonance.previousResonanceRow, 0);
}

TEST_F(ResonanceTest, PointsAtLowFrequencyAndNearResonance) {
    ChooseResonanceCurve();
    // Start values: D = 1, m = 1, k = 0.1, A = 10, suspension; dt = 0.05.
    MeasureResonancePoint(control.resonance, records);
    EXPECT_NEAR(control.resonance.previousResonanceColumn, 334, 1e-9);
    const int low = ReferenceUnitsAboveAxis(control.resonance.previousResonanceRow);
    EXPECT_GE(low, 9);   // close to the stroke A itself
    EXPECT_LE(low, 11);
    EXPECT_NEAR(records.model.params.f_err, 0.012, 1e-12);
    EXPECT_EQ(control.resonance.resonanceAmplitude, 0);
    EXPECT_DOUBLE_EQ(records.model.motion.t, records.model.params.dt)
        << "the next point starts from rest";

    MeasureResonancePoint(control.resonance, records);
    EXPECT_NEAR(control.resonance.previousResonanceColumn, 336, 1e-9);

    records.model.params.f_err = 0.16;
    ResetMotion(records.model.params, records.model.motion);
    MeasureResonancePoint(control.resonance, records);
    const int peak = ReferenceUnitsAboveAxis(control.resonance.previousResonanceRow);
    EXPECT_GE(peak, 95);  // about D*A/k = 100
    EXPECT_LE(peak, 101);
}

TEST_F(ResonanceTest, PointsAreJoinedByAThickLine) {
    ChooseResonanceCurve();
    const auto frame = Pixels();
    const int L = records.graphs.layout.rightPanelLeft;
    // After program start the first point is joined to (0, 0); only the part
    // inside the resonance panel shows.
    MeasureResonancePoint(control.resonance, records);
    EXPECT_GT(ChangedPixels(frame, L, 0, 334 + 1, 459), 0);
    EXPECT_EQ(ChangedPixels(frame, 0, 0, L - 1, 459), 0) << "clipped to the panel";
    const int16_t row = control.resonance.previousResonanceRow;
    EXPECT_EQ(PixelAt(334, row), 1) << "scheme 1, solid fill";

    // The second point lies two columns further right.
    MeasureResonancePoint(control.resonance, records);
    EXPECT_EQ(PixelAt(335, control.resonance.previousResonanceRow), 1);
    EXPECT_EQ(PixelAt(335, control.resonance.previousResonanceRow - 1), 1) << "three pixels wide";
}

TEST_F(ResonanceTest, ANewCurveIsNotJoinedToTheOldOne) {
    ChooseResonanceCurve();
    for (int n = 0; n < 3; ++n) MeasureResonancePoint(control.resonance, records);
    // Chosen again: back at 0.01 Hz, left of the last point.
    ChooseResonanceCurve();
    const auto before = Pixels();
    MeasureResonancePoint(control.resonance, records);
    EXPECT_EQ(ChangedPixels(before, 0, 0, 639, 459), 0);
    EXPECT_NEAR(control.resonance.previousResonanceColumn, 334, 1e-9);
}

TEST_F(ResonanceTest, PointsWithoutPositiveDisplacementLieOnTheFrequencyAxis) {
    struct Case {
        const char* what;
        double A, k, x0;
    };
    const Case cases[] = {
        {"no drive", 0, 0.1, 0},
        // Overdamped from below: x creeps up to 0 and never gets positive.
        {"x never positive", 0, 10, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChooseResonanceCurve();
        records.model.params.A = c.A;
        records.model.params.k = c.k;
        records.model.params.x0 = c.x0;
        ResetMotion(records.model.params, records.model.motion);
        MeasureResonancePoint(control.resonance, records);
        EXPECT_EQ(control.resonance.previousResonanceRow, sy(records.display, 170));
    }
}

TEST_F(ResonanceTest, PointRestoresTheDrawingState) {
    ChooseResonanceCurve();
    records.model.params.x0 = 2;
    records.model.params.v0 = 1;
    MeasureResonancePoint(control.resonance, records);
    EXPECT_EQ(records.model.params.x0, 0);
    EXPECT_EQ(records.model.params.v0, 0);
    EXPECT_EQ(FillPattern(), 0);
    ApplyColourScheme(records.display, ColourRole::Frame);
    const int fg = ForegroundColour();
    ApplyColourScheme(records.display, ColourRole::Curve);
    MeasureResonancePoint(control.resonance, records);
    EXPECT_EQ(ForegroundColour(), fg);
}

TEST_F(ResonanceTest, FrequenciesFarBeyondThePanelAreClipped) {
    ChooseResonanceCurve();
    const auto frame = Pixels();
    records.model.params.f_err = 1e9;  // a column far beyond 16 bits
    ResetMotion(records.model.params, records.model.motion);
    MeasureResonancePoint(control.resonance, records);
    MeasureResonancePoint(control.resonance, records);
    EXPECT_GT(control.resonance.previousResonanceColumn, 1e11);
    EXPECT_EQ(ChangedPixels(frame, 0, 0, records.graphs.layout.rightPanelLeft - 1, 459), 0);
}

// What the data export keeps of each point is the amplitude the curve
// plots, at the frequency it was measured at; a new curve starts a new list.
TEST_F(ResonanceTest, RecordedPointsAreThePlottedOnes) {
    records.model.measured.resonancePoints.push_back({0.5, 1, 1});  // from an earlier curve
    ChooseResonanceCurve();
    EXPECT_TRUE(records.model.measured.resonancePoints.empty());
    records.model.params.f_err = 0.15;
    ResetMotion(records.model.params, records.model.motion);
    for (int n = 0; n < 4; ++n) {
        const double f = records.model.params.f_err;
        MeasureResonancePoint(control.resonance, records);
        ASSERT_EQ(records.model.measured.resonancePoints.size(), static_cast<size_t>(n + 1));
        const ResonancePoint& p = records.model.measured.resonancePoints.back();
        EXPECT_EQ(p.f_err, f);
        EXPECT_EQ(RowAbove(records.display, records.graphs.layout.upperAxisRow, p.measured),
                  control.resonance.previousResonanceRow);
        EXPECT_GT(p.measured, 50) << "near the peak";
    }
    records.model.measured = MeasuredData{};
}

}  // namespace
