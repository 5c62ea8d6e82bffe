/*
 * Checks the numbers that plots are placed by: the conversion of reals to 16-bit coordinates, the
 * layout computed for a screen, and the choice between monochrome and colour. UseTestScreen fills
 * the records for a screen, so it comes before the expectations that read them. The layout is
 * tested twice, first as stored values and then as pixels after DrawGraphFrame, so a frame that
 * stops following the record fails as well.
 */
#include <cmath>
#include <limits>

#include "FrameFixture.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"

namespace {

TEST(ToScreenCoord, TruncatesAndClampsEveryReal) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int16_t expected;
    };
    // Truncation goes toward zero, so 2.9 gives 2 and -2.9 gives -2. 32766.99 stays at 32766,
    // which separates truncation from the clamp at 32767. NaN has no order, yet it must land on
    // the upper limit too.
    const Case cases[] = {
        {483.24, 483},         {2.9, 2},          {-2.9, -2},         {-0.5, 0},
        {32767.9, 32767},      {32766.99, 32766}, {-32767.5, -32767}, {-32768.5, -32768},
        {1e300, 32767},        {-1e300, -32768},  {inf, 32767},       {-inf, -32768},
        {std::nan(""), 32767},
    };
    for (const Case& c : cases) EXPECT_EQ(ToScreenCoord(c.value), c.expected) << c.value;
}

using PlotLayoutTest = FrameFixture;

// The layout of every screen size, checked in the record and where the
// four-panel frame puts its outlines.
TEST_F(PlotLayoutTest, LayoutValuesOfEveryScreenSize) {
    // Panel columns run left to L and R to E, panel rows top to upperBottom and lowerTop to
    // bottom. The rest scales with the screen: row 145 of 200 becomes 145 * 480 / 200 = 348 on
    // VGA, and hzScale grows from 1000 at 640 columns to 1125 at 720.
    struct Row {
        TestScreen screen;
        int left, L, R, E, top, upperBottom, lowerTop, bottom, lowerAxis, phaseColumn;
        double hzScale;
    };
    const Row rows[] = {
        {kVgaColour, 6, 314, 324, 632, 14, 211, 254, 441, 348, 480, 1000},
        {kEgaColour, 6, 314, 324, 632, 10, 154, 185, 322, 253, 480, 1000},
        {kCga640, 6, 314, 324, 632, 6, 88, 106, 184, 145, 480, 1000},
        {kCga320, 3, 157, 162, 316, 6, 88, 106, 184, 145, 240, 500},
        {kHercules, 6, 353, 364, 711, 10, 153, 184, 320, 252, 540, 1125},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen.name);
        UseTestScreen(records, r.screen);
        EXPECT_EQ(records.graphs.layout.rightEdge, r.E);
        EXPECT_EQ(records.graphs.layout.leftPanelRight, r.L);
        EXPECT_EQ(records.graphs.layout.rightPanelLeft, r.R);
        EXPECT_EQ(records.graphs.layout.forceAxisRow, r.lowerAxis);
        EXPECT_EQ(records.graphs.layout.rightAxisRow, r.lowerAxis);
        EXPECT_EQ(records.graphs.layout.phaseAxisColumn, r.phaseColumn);
        EXPECT_EQ(records.graphs.layout.hzScale, r.hzScale);
        // Read before the frame is drawn, because drawing a panel can move this row:
        // DrawDisplacementPanel sets it to scaled row 170.
        EXPECT_EQ(records.graphs.layout.upperAxisRow, ScaleY(records.display, 50));

        records.model.graphKind = GraphKind::PowerAndDisplacement;
        DrawGraphFrame(records);
        const int frame = Scheme(2).foreground;
        const int desk =
            IsMonochromeDisplay(records.display) ? Scheme(2).background : Scheme(4).background;
        // Rows halfway down the panels, clear of the corners: on VGA (14 + 211) / 2 = 112 and (254
        // + 441) / 2 = 347.
        const int upperMid = (r.top + r.upperBottom) / 2;
        const int lowerMid = (r.lowerTop + r.bottom) / 2;
        // Outline corners of all four panels, and the desk just outside them.
        for (int y : {r.top, r.upperBottom, r.lowerTop, r.bottom})
            for (int x : {r.left, r.L, r.R, r.E}) EXPECT_EQ(Pixel(x, y), frame) << x << "," << y;
        for (int y : {upperMid, lowerMid}) {
            EXPECT_EQ(Pixel(r.left - 1, y), desk);
            EXPECT_EQ(Pixel(r.L + 1, y), desk);
            EXPECT_EQ(Pixel(r.R - 1, y), desk);
            EXPECT_EQ(Pixel(r.E + 1, y), desk);
        }
        // One column inside the left outlines, so these probes meet the horizontal edges and not a
        // corner.
        for (int x : {r.left + 1, r.R + 1}) {
            EXPECT_EQ(Pixel(x, r.top - 1), desk);
            EXPECT_EQ(Pixel(x, r.upperBottom + 1), desk);
            EXPECT_EQ(Pixel(x, r.lowerTop - 1), desk);
            EXPECT_EQ(Pixel(x, r.bottom + 1), desk);
        }
    }
}

TEST_F(PlotLayoutTest, MonochromeMeansTwoColoursOrMonoRendering) {
    struct Case {
        TestScreen screen;
        bool mono;
    };
    // VGA and EGA are listed in both renderings, while the two-colour screens kCga640 and
    // kHercules count as monochrome without a separate mono entry.
    const Case cases[] = {{kVgaColour, false}, {kVgaMono, true}, {kEgaColour, false},
                          {kEgaMono, true},    {kCga640, true},  {kCga320, false},
                          {kHercules, true}};
    for (const Case& c : cases) {
        UseTestScreen(records, c.screen);
        EXPECT_EQ(IsMonochromeDisplay(records.display), c.mono) << c.screen.name;
    }
    // 320x200 reached through the EGA/VGA lists asks for the colour mode too.
    UseTestScreen(records, kCga320);
    records.display.colourMode = ColourMode::Mono;
    EXPECT_TRUE(IsMonochromeDisplay(records.display));
    records.display.colourMode =
        ColourMode::NotAsked;  // so a cancelled colour list leaves it: colour
    EXPECT_FALSE(IsMonochromeDisplay(records.display));
}

}  // namespace
