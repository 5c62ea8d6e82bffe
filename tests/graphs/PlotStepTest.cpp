// Placement, clipping and joining of the curves of one plot step.
#include <cmath>
#include <limits>

#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "support/PlotFixture.h"

namespace {

using PlotStepTest = PlotTest;

// VGA colour numbers of the three curve schemes' foregrounds.
constexpr int kForceColour = 15;     // scheme 2
constexpr int kVelocityColour = 1;   // scheme 1
constexpr int kPowerColour = 4;      // scheme 8
constexpr int kBackground = 0;       // the fresh screen

TEST_F(PlotStepTest, RowsAreCutToWholeReferenceUnitsBeforeScaling) {
    struct Case {
        const char* what;
        GraphKind kind;
        double forcePerMass, v, x, vMid;
        int16_t PlotMemory::*field;
        int16_t expected;
    };
    // 640x480: sy(1) = 2, sy(2) = 4, sy(3) = 7; sy(145) = 348, sy(70) = 168,
    // sy(50) = 120, sy(90) = 216, sy(170) = 408; sx(240) = 480.
    const Case cases[] = {
        {"v: 0.35 v = 1.05", GraphKind::DisplacementForceVelocity, 0, 3, 0, 0,
         &PlotMemory::previousVelocityRow, 350},
        {"v: 0.35 v = 2.9", GraphKind::DisplacementForceVelocity, 0, 2.9 / 0.35, 0, 0,
         &PlotMemory::previousVelocityRow, 352},
        {"v: 0.35 v = 3.5", GraphKind::DisplacementForceVelocity, 0, 10, 0, 0,
         &PlotMemory::previousVelocityRow, 355},
        {"v: 0.35 v = -3.5", GraphKind::DisplacementForceVelocity, 0, -10, 0, 0,
         &PlotMemory::previousVelocityRow, 341},
        {"F: 0.5 F = 1.95", GraphKind::DisplacementForceVelocity, 3.9, 0, 0, 0,
         &PlotMemory::previousForceRow, 350},
        {"x: 0.35 x = 3.5", GraphKind::DisplacementForceVelocity, 0, 0, 10, 0,
         &PlotMemory::previousDisplacementRow, 127},
        {"x: 0.35 x = -0.7", GraphKind::DisplacementForceVelocity, 0, 0, -2, 0,
         &PlotMemory::previousDisplacementRow, 120},
        // P/m = 20 * 20 = 400: 0.065 P = 26, sy(26) = 62 above the line.
        {"P upward", GraphKind::PowerForceVelocity, 20, 20, 0, 0, &PlotMemory::previousPowerRow,
         168 - 62},
        {"P < 0 downward", GraphKind::PowerForceVelocity, -20, 20, 0, 0,
         &PlotMemory::previousPowerRow, 168 + 62},
        // The right-hand velocity of kind 3 hangs on its own zero line.
        {"right v", GraphKind::PowerAndDisplacement, 0, 10, 0, 0,
         &PlotMemory::previousRightVelocityRow, 355},
        // Kind 3's right-hand x uses the zero line at 50.
        {"right x", GraphKind::PowerAndDisplacement, 0, 0, 10, 0,
         &PlotMemory::previousDisplacementRow, 127},
        // Phase point: column 480 + sx(7) = 494, row 216 + sy(-7) = 200.
        {"phase column", GraphKind::PhaseDiagram, 0, 0, 10, -10,
         &PlotMemory::previousDisplacementRow, 494},
        {"phase row", GraphKind::PhaseDiagram, 0, 0, 10, -10, &PlotMemory::previousRightVelocityRow,
         200},
        // Resonance display: x at one reference unit per unit.
        {"kind 5 x", GraphKind::ResonanceCurve, 0, 0, 10, 0, &PlotMemory::previousDisplacementRow,
         432},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        records.model.graphKind = c.kind;
        records.graphs.layout.upperAxisRow =
            c.kind == GraphKind::PowerForceVelocity ? sy(records.display, 70)
            : c.kind == GraphKind::ResonanceCurve   ? sy(records.display, 170)
                                                    : sy(records.display, 50);
        records.graphs.plot = PlotMemory{};
        SetQuantities(c.forcePerMass, c.v, c.x, c.vMid);
        PlotAt(100);
        EXPECT_EQ(records.graphs.plot.*c.field, c.expected);
    }
}

TEST_F(PlotStepTest, ForceRowOnA200LineScreen) {
    UseScreen(kCga640);  // sy(n) = n
    ASSERT_EQ(records.graphs.layout.forceAxisRow, 145);
    const struct {
        double forcePerMass;
        int16_t row;
    } cases[] = {{3.9, 146}, {-3.9, 144}, {1.9, 145}, {4.0, 147}};
    for (const auto& c : cases) {
        SetQuantities(c.forcePerMass, 0, 0);
        PlotAt(50);
        EXPECT_EQ(records.graphs.plot.previousForceRow, c.row) << c.forcePerMass;
    }
}

TEST_F(PlotStepTest, SplitLayoutsSetTheUpperZeroLineOfTheLastPanelDrawn) {
    SetQuantities(0, 0, 0);
    records.model.graphKind = GraphKind::PowerAndDisplacement;
    PlotAt(100);
    EXPECT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 50));
    // The power curve of the left half was drawn on the line at 70.
    EXPECT_EQ(records.graphs.plot.previousPowerRow, sy(records.display, 70));
    records.model.graphKind = GraphKind::PhaseDiagram;
    PlotAt(101);
    EXPECT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 90));
    EXPECT_EQ(records.graphs.plot.previousPowerRow, sy(records.display, 70));
}

TEST_F(PlotStepTest, FirstSweepComesInFromRowZeroAtTheLeadInColumn) {
    // Nothing drawn yet: every remembered row is 0. The first segment runs
    // from (sx(3), 0) to the new point; only its part from sx(4) on and
    // inside the clip rectangles shows.
    SetQuantities(0, 0, 0);
    records.model.sweep.previousColumn = sx(records.display, 3);
    records.model.sweep.column = sx(records.display, 4) + 1;
    PlotStep(records);
    const int axis = static_cast<int>(records.graphs.layout.forceAxisRow);  // 348
    const int bandTop = axis - sy(records.display, 38) - 1 + ClipShift();
    int inBand = 0;
    for (int y = 0; y < 480 - WorkAreaOriginY(); ++y) {
        EXPECT_EQ(PixelAt(sx(records.display, 3), y), kBackground) << y;
        EXPECT_EQ(PixelAt(sx(records.display, 3) + 1, y), kBackground) << y;
        for (int x = sx(records.display, 4); x <= sx(records.display, 4) + 1; ++x) {
            // The velocity line, drawn over the force line on the same path.
            if (PixelAt(x, y) != kVelocityColour) continue;
            EXPECT_GE(y, bandTop);
            EXPECT_LE(y, axis);
            ++inBand;
        }
    }
    EXPECT_GT(inBand, 10) << "the steep stroke shows in the lower band";
    // The displacement line also comes in from row 0, clipped at the top
    // of the upper panel.
    for (int y = 0; y < sy(records.display, 7) + ClipShift(); ++y)
        EXPECT_EQ(PixelAt(sx(records.display, 4), y), kBackground) << y;
    EXPECT_EQ(PixelAt(sx(records.display, 4) + 1, records.graphs.plot.previousDisplacementRow),
              kPowerColour);
}

TEST_F(PlotStepTest, PowerStrokesStartOneRowAboveTheZeroLine) {
    records.model.graphKind = GraphKind::PowerForceVelocity;
    records.graphs.layout.upperAxisRow = sy(records.display, 70);  // 168
    const int c = 100;
    const struct {
        const char* what;
        double forcePerMass, v;
        bool stroke;
    } cases[] = {
        {"P > 0: energy taken up", 20, 20, true},
        {"P < 0: energy given back", -20, 20, false},
        {"P = 0", 20, 0, false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetVideoMode(kModeVga);
        MenuBarBuild({" DESK ", "  Quit", "", ""});
        SelectWindow(0);
        SetQuantities(k.forcePerMass, k.v, 0);
        const int16_t powerRow = static_cast<int16_t>(
            168 - sy(records.display, static_cast<int16_t>(0.065 * k.forcePerMass * k.v)));
        records.graphs.plot.previousPowerRow = powerRow;  // a flat power curve
        PlotAt(c);
        EXPECT_EQ(records.graphs.plot.previousPowerRow, powerRow);
        if (powerRow != 168) {
            EXPECT_EQ(PixelAt(c, 168), kBackground) << "the zero line row stays free";
        }
        if (k.stroke) {
            EXPECT_EQ(PixelAt(c, powerRow), kPowerColour) << "the curve ends the stroke";
            for (int y = powerRow + 1; y <= 167; ++y) EXPECT_EQ(PixelAt(c, y), kVelocityColour) << y;
            EXPECT_EQ(PixelAt(c - 1, 150), kBackground) << "one stroke per column";
        } else {
            for (int y = sy(records.display, 7); y < powerRow && y <= 167; ++y)
                EXPECT_EQ(PixelAt(c, y), kBackground) << y;
            for (int y = 169; y < powerRow; ++y) EXPECT_EQ(PixelAt(c, y), kBackground) << y;
        }
    }
}

TEST_F(PlotStepTest, RightHandGraphsOfKind3AreNotJoinedAcrossANewSweep) {
    records.model.graphKind = GraphKind::PowerAndDisplacement;
    const int L = records.graphs.layout.rightPanelLeft, E = records.graphs.layout.rightEdge;
    SetQuantities(0, 30, 30);

    // First plot step of a sweep: the previous right column is that of the
    // last step of the sweep before, further right.
    records.model.sweep.previousRightColumn =
        L + records.graphs.layout.leftPanelRight - sx(records.display, 4);
    auto before = Pixels();
    PlotAt(sx(records.display, 4) + 1);
    EXPECT_EQ(records.model.sweep.rightColumn, L + 1);
    EXPECT_EQ(ChangedPixels(before, L, 0, E, sy(records.display, 184)), 0);

    // The next step is joined.
    records.model.sweep.previousRightColumn = records.model.sweep.rightColumn;
    SetQuantities(0, -30, -30);
    before = Pixels();
    PlotAt(sx(records.display, 4) + 2);
    EXPECT_GT(ChangedPixels(before, L, 0, E, sy(records.display, 88)), 0) << "x curve";
    EXPECT_GT(ChangedPixels(before, L, sy(records.display, 106), E, sy(records.display, 184)), 0)
        << "v curve";

    // At program start the previous right column is 0, left of the panel.
    records.model.sweep.previousRightColumn = 0;
    before = Pixels();
    PlotAt(sx(records.display, 4) + 3);
    EXPECT_EQ(ChangedPixels(before, L, 0, E, sy(records.display, 184)), 0);
}

TEST_F(PlotStepTest, CurvesStayInsideTheirClipRectangles) {
    // Large values run every curve far out of its panel.
    const int L = records.graphs.layout.leftPanelRight;
    for (GraphKind kind : {GraphKind::PowerForceVelocity, GraphKind::PowerAndDisplacement,
                           GraphKind::PhaseDiagram, GraphKind::ResonanceCurve}) {
        SCOPED_TRACE(static_cast<int>(kind));
        SetVideoMode(kModeVga);
        MenuBarBuild({" DESK ", "  Quit", "", ""});
        SelectWindow(0);
        records.model.graphKind = kind;
        records.graphs.layout.upperAxisRow =
            kind == GraphKind::ResonanceCurve ? sy(records.display, 170) : sy(records.display, 70);
        records.graphs.plot = PlotMemory{};
        SetQuantities(500, -500, 500, 500);
        PlotAt(200);
        SetQuantities(-500, 500, -500, -500);
        PlotAt(201);
        const auto blank = std::vector<uint8_t>(Pixels().size(), 0);
        // Left of the curves, above every panel and between the halves.
        EXPECT_EQ(ChangedPixels(blank, 0, 0, sx(records.display, 4) - 1, 479 - WorkAreaOriginY()),
                  0);
        EXPECT_EQ(ChangedPixels(blank, 0, 0, 639, sy(records.display, 7) + ClipShift() - 1), 0);
        if (kind != GraphKind::PowerForceVelocity) {
            EXPECT_EQ(ChangedPixels(blank, L, 0, records.graphs.layout.rightPanelLeft - 1,
                                    479 - WorkAreaOriginY()),
                      0);
        }
    }
}

TEST_F(PlotStepTest, ValuesBeyondTheScreenRangeAreClamped) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double driveTerm, dx, x, vdt, invDt, invDt2;
    };
    const Case cases[] = {
        {"huge", 1e300, -1e300, 1e300, -1e300, 1e10, 1e10},
        {"infinite", inf, -inf, -inf, inf, 1, 1},
        {"not a number", nan, nan, nan, nan, nan, nan},
        {"mixed", -inf, 0, nan, 1e308, 1e308, 1e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (GraphKind kind : {GraphKind::PowerForceVelocity, GraphKind::DisplacementForceVelocity,
                               GraphKind::PowerAndDisplacement, GraphKind::PhaseDiagram,
                               GraphKind::ResonanceCurve}) {
            records.model.graphKind = kind;
            records.model.motion.driveTerm = c.driveTerm;
            records.model.motion.dx = c.dx;
            records.model.motion.x = c.x;
            records.model.motion.vdt = c.vdt;
            records.model.motion.invDt = c.invDt;
            records.model.motion.invDt2 = c.invDt2;
            records.model.sweep.previousRightColumn = records.graphs.layout.rightPanelLeft + 10;
            PlotAt(300);
            PlotAt(301);
        }
    }
    // F/m = -1e300 * 1e10 and so on: rows at the ends of the 16-bit range.
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    SetQuantities(-1e300, 1e300, nan);
    PlotAt(302);
    EXPECT_EQ(records.graphs.plot.previousForceRow, INT16_MIN);
    EXPECT_EQ(records.graphs.plot.previousVelocityRow, INT16_MAX);
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, INT16_MAX);
}

TEST_F(PlotStepTest, RunawayMotionKeepsPlotting) {
    // Negative damping: the motion grows until the reals overflow.
    records.model.params.k = -5;
    ResetMotion(records.model.params, records.model.motion);
    for (int n = 0; n < 4000; ++n) {
        records.model.graphKind = static_cast<GraphKind>(1 + n % 5);
        StepMotion(records.model.params, records.model.motion);
        PlotAt(8 + n % 300);
    }
    EXPECT_FALSE(std::isfinite(records.model.motion.x));
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    PlotAt(100);
    EXPECT_EQ(records.graphs.plot.previousDisplacementRow, INT16_MAX);  // NaN: below the screen
}

}  // namespace
