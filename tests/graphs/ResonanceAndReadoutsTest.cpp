/*
 * Draws frames and readouts on emulated screens and compares the resulting pixels with expected
 * positions, colours and texts. A case selects the screen, sets the graph kind, draws the frame
 * and, for the readout tests, calls DrawReadouts on top of it. That order matters, since the frame
 * is laid out from the screen's records and redrawing it covers what stood there before. The first
 * tests deal with the eigenfrequency marker and the displacement panel of the resonance display,
 * the later ones with the two frequency texts.
 */
#include <cmath>
#include <string>

#include "FrameFixture.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "graphs/Readouts.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"

namespace {

using ResonanceFrameTest = FrameFixture;

// The marker column is the right panel's left edge plus f0 times hzScale, cut to a whole number:
// 324 + 0.31 * 1000 = 634. That is past the panel's edge at 632 but still on a 640-column screen,
// so it shows.
TEST_F(ResonanceFrameTest, EigenfrequencyMarkerStandsAtItsFrequency) {
    UseTestScreen(records, kVgaColour);
    const int marker = Scheme(1).foreground;
    const int top = sy(records.display, 6);
    const int axis = sy(records.display, 170);
    struct Case {
        double f0;
        int column;  // -1: off the screen
    };
    const Case cases[] = {
        {1 / 6.28, 483},     // 324 + 159.24, truncated
        {0.1597, 483},       // 483.7: truncated, not rounded
        {0.0, 324},          // on the panel's left edge
        {0.31, 634},         // right of the panel, still drawn
        {0.35, -1},          // 674: off the screen
        {1e300, -1},         // beyond the 16-bit range
        {-1e300, -1},        // far left
        {std::nan(""), -1},  // sent below / right of the screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.f0);
        records.model.eigenfrequency = c.f0;
        records.model.graphKind = GraphKind::ResonanceCurve;
        // The screen is not selected anew between cases, so the redrawn frame must also remove the
        // previous marker. The one at 634 stands outside the panel, and the case after it expects
        // no marker at all.
        DrawGraphFrame(records);
        const Screen& s = Shown();
        for (int x = 0; x < s.width; ++x) {
            for (int y = 0; y < s.height; ++y) {
                // Both end rows belong to the marker, 14 to 408 on VGA. A column of -1 equals no
                // x, so the marker colour must then be absent from the whole screen.
                const bool onMarker = x == c.column && y >= top && y <= axis;
                // FAIL returns from the test, so a misplaced marker reports its first wrong pixel
                // instead of thousands.
                if ((Pixel(x, y) == marker) != onMarker)
                    FAIL() << "pixel " << x << "," << y << " is " << Pixel(x, y);
            }
        }
    }
}

// On the checkerboard panels the marker is three solid columns; a single
// black column would hardly show among the black pixels of the pattern.
TEST_F(ResonanceFrameTest, MarkerIsSolidAndThreeWideOnCheckerboards) {
    struct Case {
        TestScreen screen;
        int width;
    };
    const Case cases[] = {{kVgaColour, 1}, {kVgaMono, 3}, {kEgaMono, 3}, {kCga640, 3}, {kHercules, 3}};
    records.model.eigenfrequency = 1 / 6.28;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        UseTestScreen(records, c.screen);
        records.model.graphKind = GraphKind::ResonanceCurve;
        DrawGraphFrame(records);
        const int marker = Scheme(1).foreground;
        // Same formula as the marker's own column, taken from the layout in force: 324 + 159.24
        // gives 483 on VGA, 364 + 179.14 gives 543 on Hercules.
        const int column =
            static_cast<int>(records.graphs.layout.rightPanelLeft +
                             records.model.eigenfrequency * records.graphs.layout.hzScale);
        // Leaves out the two end rows, so outline and axis pixels there cannot affect the result.
        auto solid = [&](int x) {
            for (int y = sy(records.display, 6) + 1; y < sy(records.display, 170); ++y)
                if (Pixel(x, y) != marker) return false;
            return true;
        };
        // Integer division: width 3 gives 1 column on either side, width 1 gives 0. The columns
        // just beyond may hold some pixels of the marker colour from the checkerboard, but must
        // not be solid.
        const int half = c.width / 2;
        for (int x = column - half; x <= column + half; ++x) EXPECT_TRUE(solid(x)) << "column " << x;
        EXPECT_FALSE(solid(column - half - 1));
        EXPECT_FALSE(solid(column + half + 1));
    }
}

TEST_F(ResonanceFrameTest, DisplacementPanelUsesTheColoursInForce) {
    UseTestScreen(records, kVgaMono);
    records.model.eigenfrequency = 1 / 6.28;
    records.model.graphKind = GraphKind::ResonanceCurve;
    DrawGraphFrame(records);
    // After a run the plotting leaves pattern 0: the redrawn panel is plain.
    SetFillPattern(0);
    ApplyColourScheme(records.display, ColourRole::Frame);
    // Cleared so that the expectations below prove DrawDisplacementPanel sets both values itself
    // and does not rely on those left by DrawGraphFrame.
    records.graphs.layout.leftPanelRight = 0;
    records.graphs.layout.upperAxisRow = 0;
    DrawDisplacementPanel(records);
    EXPECT_EQ(records.graphs.layout.leftPanelRight, 314);
    EXPECT_EQ(records.graphs.layout.upperAxisRow, sy(records.display, 170));
    const ColourPair frame = Scheme(2);
    // Four neighbouring pixels in the background colour rule out a checkerboard, which would
    // change colour from one pixel to the next.
    for (int dx = 0; dx < 4; ++dx)
        EXPECT_EQ(Pixel(sx(records.display, 20) + dx, sy(records.display, 30)), frame.background);
    // The resonance panel keeps its checkerboard.
    EXPECT_NE(Pixel(sx(records.display, 190), sy(records.display, 30)),
              Pixel(sx(records.display, 190) + 1, sy(records.display, 30)));
    EXPECT_TRUE(HoldsText(sx(records.display, 5), sy(records.display, 16), "Auslenkung x ", 8));
    // HoldsCellText is given no scheme number, unlike HoldsText, so the frame's colours are put in
    // force first.
    ApplyColourScheme(records.display, ColourRole::Frame);
    EXPECT_TRUE(HoldsCellText(24, 35, "Zeit"));
}

using ReadoutsTest = FrameFixture;

constexpr const char* kExciter = "f err = 0.12 Hz";
constexpr const char* kEigen = "f = 0.159 Hz";

TEST_F(ReadoutsTest, GraphicReadoutsOnWideScreens) {
    struct Case {
        TestScreen screen;
        GraphKind kind;
        int exciterX, eigenX, y;
        int scheme;
    };
    // Positions are pixels scaled from 20, 420 and row 103 of a 640x200 screen; on Hercules 420 *
    // 720 / 640 = 472.5 is cut to 472. For the phase diagram and the resonance curve the
    // eigenfrequency text moves to 170, inside the left half.
    const Case cases[] = {
        {kVgaColour, GraphKind::PowerForceVelocity, 20, 420, 247, 4},
        {kVgaColour, GraphKind::DisplacementForceVelocity, 20, 420, 247, 4},
        {kVgaColour, GraphKind::PowerAndDisplacement, 20, 420, 247, 4},
        {kVgaColour, GraphKind::PhaseDiagram, 20, 170, 247, 4},
        {kVgaColour, GraphKind::ResonanceCurve, 20, 170, 247, 2},
        {kEgaMono, GraphKind::PowerForceVelocity, 20, 420, 180, 4},
        {kCga640, GraphKind::ResonanceCurve, 20, 170, 103, 2},
        {kHercules, GraphKind::PowerForceVelocity, 22, 472, 179, 4},
    };
    // The texts are stored ready-made; the eigenfrequency set below is a separate number that
    // places the marker.
    records.model.readouts.exciter = kExciter;
    records.model.readouts.eigen = kEigen;
    records.model.eigenfrequency = 1 / 6.28;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen.name << ", kind " << static_cast<int>(c.kind));
        UseTestScreen(records, c.screen);
        records.model.graphKind = c.kind;
        DrawGraphFrame(records);
        SetClip(0, 0, 1, 1);  // the readouts set their own clip
        DrawReadouts(records);
        EXPECT_TRUE(HoldsText(c.exciterX, c.y, kExciter, c.scheme));
        EXPECT_TRUE(HoldsText(c.eigenX, c.y, kEigen, c.scheme));
    }
}

TEST_F(ReadoutsTest, TextCellReadoutsOnTheNarrowScreen) {
    struct Case {
        GraphKind kind;
        int eigenRow, eigenColumn;
    };
    // Rows and columns here are character cells, not pixels. The 12 characters of kEigen starting
    // at column 28 end at column 39, within the 40 columns of this screen.
    const Case cases[] = {{GraphKind::PowerForceVelocity, 13, 27},
                          {GraphKind::DisplacementForceVelocity, 13, 27},
                          {GraphKind::PowerAndDisplacement, 13, 27},
                          {GraphKind::PhaseDiagram, 23, 28},    // below the prompt's row
                          {GraphKind::ResonanceCurve, 14, 2}};  // in the displacement panel
    records.model.readouts.exciter = kExciter;
    records.model.readouts.eigen = kEigen;
    records.model.eigenfrequency = 1 / 6.28;
    UseTestScreen(records, kCga320);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        records.model.graphKind = c.kind;
        DrawGraphFrame(records);
        DrawReadouts(records);
        ApplyColourScheme(records.display, ColourRole::Frame);
        EXPECT_TRUE(HoldsCellText(13, 2, kExciter));
        EXPECT_TRUE(HoldsCellText(c.eigenRow, c.eigenColumn, kEigen));
    }
}

// Each readout is drawn as long as its longest form: a shorter number after
// a longer one leaves blanks, not the old tail ("f err = 0.13 Hzz").
TEST_F(ReadoutsTest, AShorterReadoutCoversTheLongerOne) {
    struct Case {
        TestScreen screen;
        GraphKind kind;
    };
    const Case cases[] = {{kVgaColour, GraphKind::DisplacementForceVelocity},
                          {kEgaMono, GraphKind::ResonanceCurve},
                          {kCga320, GraphKind::PowerForceVelocity},
                          {kCga320, GraphKind::PhaseDiagram}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen.name << ", kind " << static_cast<int>(c.kind));
        UseTestScreen(records, c.screen);
        records.model.graphKind = c.kind;
        DrawGraphFrame(records);
        records.model.readouts.exciter = "f err = 0.129 Hz";
        records.model.readouts.eigen = "f = 0.159 Hz";
        DrawReadouts(records);
        const std::vector<uint8_t> before = Region(0, 0, Shown().width, Shown().height);
        // Four characters shorter than the text before it, and the eigenfrequency text below is
        // two shorter, so leftover tails would show.
        records.model.readouts.exciter = "f err = 0 Hz";
        records.model.readouts.eigen = "f = 0.2 Hz";
        DrawReadouts(records);
        const std::vector<uint8_t> shorter = Region(0, 0, Shown().width, Shown().height);
        // Makes sure the second drawing had a visible effect; otherwise the comparison with a
        // fresh frame could pass without testing the overwriting.
        EXPECT_NE(shorter, before);
        // The same as the shorter texts on a fresh frame.
        DrawGraphFrame(records);
        DrawReadouts(records);
        EXPECT_EQ(Region(0, 0, Shown().width, Shown().height), shorter);
    }
}

}  // namespace
