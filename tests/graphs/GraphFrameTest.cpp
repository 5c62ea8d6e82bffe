#include <algorithm>
#include <vector>

#include "FrameFixture.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"

namespace {

using GraphFrameTest = FrameFixture;

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// On a row that crosses only outlines and grid lines, the frame colour must
// stand exactly at the panel edges and the grid columns.
TEST_F(GraphFrameTest, GridLinesStandAtTheirColumns) {
    const std::vector<int> full640{84, 162, 240, 318, 396, 474, 552};
    const std::vector<int> left640{44, 82, 120, 158, 196, 234, 272};
    const std::vector<int> right640{362, 400, 438, 476, 514, 552, 590};
    struct Case {
        TestScreen screen;
        GraphKind kind;
        int16_t referenceRow;
        std::vector<int> columns;
    };
    const Case cases[] = {
        {kVgaColour, GraphKind::DisplacementForceVelocity, 30, Concat({{6}, full640, {632}})},
        {kVgaColour, GraphKind::PowerForceVelocity, 170, Concat({{6}, full640, {632}})},
        {kVgaColour, GraphKind::PowerAndDisplacement, 30,
         Concat({{6}, left640, {314, 324}, right640, {632}})},
        {kVgaColour, GraphKind::PowerAndDisplacement, 170,
         Concat({{6}, left640, {314, 324}, right640, {632}})},
        // The phase panel has no grid: only its edges and the v axis.
        {kVgaColour, GraphKind::PhaseDiagram, 30, Concat({{6}, left640, {314, 324, 480, 632}})},
        {kEgaColour, GraphKind::PowerAndDisplacement, 30,
         Concat({{6}, left640, {314, 324}, right640, {632}})},
        {kVgaColour, GraphKind::ResonanceCurve, 100,
         Concat({{6}, left640, {314, 324}, right640, {632}})},
        {kCga320,
         GraphKind::DisplacementForceVelocity,
         30,
         {3, 42, 81, 120, 159, 198, 237, 276, 316}},
    };
    records.model.eigenfrequency = 1 / 6.28;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.name << ", kind " << static_cast<int>(c.kind)
                                          << ", row " << c.referenceRow);
        UseTestScreen(records, c.screen);
        records.model.graphKind = c.kind;
        DrawGraphFrame(records);
        EXPECT_EQ(ColumnsOfColour(sy(records.display, c.referenceRow), Scheme(2).foreground),
                  c.columns);
    }
}

// Grid lines run over the whole height of their panel and no further.
TEST_F(GraphFrameTest, GridLinesSpanTheirPanels) {
    UseTestScreen(records, kVgaColour);
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    DrawGraphFrame(records);
    const int frame = Scheme(2).foreground;
    for (int y = sy(records.display, 6); y <= sy(records.display, 88); ++y)
        ASSERT_EQ(Pixel(162, y), frame) << y;
    for (int y = sy(records.display, 106); y <= sy(records.display, 184); ++y)
        ASSERT_EQ(Pixel(162, y), frame) << y;
    EXPECT_NE(Pixel(162, sy(records.display, 6) - 1), frame);
    EXPECT_NE(Pixel(162, sy(records.display, 88) + 1), frame);
    EXPECT_NE(Pixel(162, sy(records.display, 106) - 1), frame);
    EXPECT_NE(Pixel(162, sy(records.display, 184) + 1), frame);
}

TEST_F(GraphFrameTest, TimeLabelsStandInTheirCells) {
    struct Row {
        TestScreen screen;
        int fullColumn, leftColumn, rightColumn;
        int row11, row9, row10, row8, row20;
        int runColumn;  // "Zeit" of the resonance frame
    };
    const Row rows[] = {
        {kVgaColour, 71, 31, 71, 13, 10, 12, 9, 24, 35},
        {kEgaColour, 71, 31, 71, 11, 9, 10, 8, 20, 35},
        {kCga640, 71, 31, 71, 11, 9, 10, 8, 20, 35},
        {kCga320, 34, 14, 34, 11, 9, 10, 8, 20, 16},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen.name);
        UseTestScreen(records, r.screen);
        records.model.graphKind = GraphKind::PowerForceVelocity;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsCellText(r.row11, r.fullColumn, "Zeit t"));
        EXPECT_TRUE(HoldsCellText(r.row20, r.fullColumn, "Zeit t"));

        records.model.graphKind = GraphKind::DisplacementForceVelocity;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsCellText(r.row9, r.fullColumn, "Zeit t"));
        EXPECT_TRUE(HoldsCellText(r.row20, r.fullColumn, "Zeit t"));

        records.model.graphKind = GraphKind::PowerAndDisplacement;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsCellText(r.row10, r.leftColumn, "Zeit t"));
        EXPECT_TRUE(HoldsCellText(r.row20, r.leftColumn, "Zeit t"));
        EXPECT_TRUE(HoldsCellText(r.row8, r.rightColumn, "Zeit t"));
        EXPECT_TRUE(HoldsCellText(r.row20, r.rightColumn, "Zeit t"));

        records.model.graphKind = GraphKind::ResonanceCurve;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsCellText(r.row20, r.runColumn, "Zeit"));
    }
}

// Graph kind 4 keeps the left-hand time panels of kind 3 but has no
// right-hand time labels: those cells show the phase panel's ground.
TEST_F(GraphFrameTest, PhaseFrameHasNoRightHandTimePanels) {
    UseTestScreen(records, kVgaColour);
    records.model.graphKind = GraphKind::PhaseDiagram;
    DrawGraphFrame(records);
    EXPECT_TRUE(HoldsCellText(12, 31, "Zeit t"));
    EXPECT_TRUE(HoldsCellText(24, 31, "Zeit t"));
    const int ground = Scheme(2).background;
    for (int row : {9, 24}) {
        const int y = (row - 1) * CharHeight() + CharHeight() / 2;
        // Column 71 (pixels 560...) lies right of the v axis at 480.
        for (int x = 560; x < 560 + 48; ++x) ASSERT_EQ(Pixel(x, y), ground) << x << "," << y;
    }
}

// The colours a caption of a scheme shows in. On two-colour screens the
// velocity scheme is black on the black ground; its captions get a white cell.
ColourPair CaptionColours(const DisplayProfile& d, int scheme) {
    ApplyColourScheme(d, ColourRole::Desk);
    ApplyColourScheme(d, static_cast<ColourRole>(scheme));
    if (d.displayKind == DisplayKind::TwoColour && scheme == 1) return ColourPair{0, 1};
    return ColourPair{ForegroundColour(), BackgroundColour()};
}

struct CaptionCase {
    GraphKind kind;
    const char* text;
    int16_t x, y;  // reference units, converted with sx / sy
    int scheme;
    bool xPlain;  // x is a screen pixel, not converted
    bool xFromR;  // x is added to rightPanelLeft
};

TEST_F(GraphFrameTest, CaptionsOfEveryFrame) {
    const CaptionCase cases[] = {
        {GraphKind::PowerForceVelocity, "Leistung P = F·v", 5, 16, 8, false, false},
        {GraphKind::PowerForceVelocity, "Geschw.v/", 5, 122, 1, false, false},
        {GraphKind::PowerForceVelocity, "Kraft F", 82, 122, 2, true, false},
        {GraphKind::DisplacementForceVelocity, "Auslenkung x    ", 5, 16, 8, false, false},
        {GraphKind::DisplacementForceVelocity, "Geschw.v/", 5, 122, 1, false, false},
        {GraphKind::DisplacementForceVelocity, "Kraft F", 82, 122, 2, true, false},
        {GraphKind::PowerAndDisplacement, "Leistung P = F·v", 5, 16, 8, false, false},
        {GraphKind::PowerAndDisplacement, "Geschw.v/", 5, 122, 1, false, false},
        {GraphKind::PowerAndDisplacement, "Kraft F", 82, 122, 2, true, false},
        {GraphKind::PowerAndDisplacement, "Auslenkung x    ", 5, 16, 2, false, true},
        {GraphKind::PowerAndDisplacement, "Geschwindigkeit v", 5, 122, 1, false, true},
        {GraphKind::PhaseDiagram, "Leistung P = F·v", 5, 16, 8, false, false},
        {GraphKind::PhaseDiagram, "Kraft F", 82, 122, 2, true, false},
        {GraphKind::ResonanceCurve, "Auslenkung x ", 5, 16, 8, false, false},
        {GraphKind::ResonanceCurve, "Amplitude A ", 5, 20, 2, false, true},
        {GraphKind::ResonanceCurve, "Err.frequenz ferr", 80, 180, 2, false, true},
    };
    const TestScreen screens[] = {kVgaColour, kVgaMono, kEgaColour, kCga640, kCga320, kHercules};
    // The eigenfrequency marker is drawn after the captions; keep it clear
    // of "Amplitude A " on every screen.
    records.model.eigenfrequency = 0.3;
    for (const TestScreen& screen : screens) {
        UseTestScreen(records, screen);
        for (const CaptionCase& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << screen.name << ", kind " << static_cast<int>(c.kind));
            records.model.graphKind = c.kind;
            DrawGraphFrame(records);
            int x = c.xPlain ? c.x : sx(records.display, c.x);
            if (c.xFromR) x += records.graphs.layout.rightPanelLeft;
            // On the Hercules screen (sx(5) = 11) "Kraft F" at pixel 82
            // covers the last pixel column of the slash.
            std::string_view text = c.text;
            if (text == "Geschw.v/" && x + 9 * 8 > 82) text = "Geschw.v";
            // The narrow screen has no room for the long frequency caption.
            if (text == "Err.frequenz ferr" && screen.mode == kModeCga320) text = "Err.freq.";
            EXPECT_TRUE(HoldsTextIn(x, sy(records.display, c.y), text,
                                    CaptionColours(records.display, c.scheme).foreground,
                                    CaptionColours(records.display, c.scheme).background));
        }
    }
}

TEST_F(GraphFrameTest, PhaseCaptionsAreShortOnTheNarrowScreen) {
    struct Case {
        TestScreen screen;
        const char* xCaption;
        int xAt;
        const char* vCaption;
        int vAt;
    };
    const Case cases[] = {
        {kVgaColour, "Auslenkung x", 530, "Geschwindigkeit v", 490},
        {kCga640, "Auslenkung x", 530, "Geschwindigkeit v", 490},
        {kCga320, "Ausl.x", 265, "Geschw.v", 245},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        UseTestScreen(records, c.screen);
        records.model.graphKind = GraphKind::PhaseDiagram;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsText(c.xAt, sy(records.display, 85), c.xCaption, 2));
        EXPECT_TRUE(HoldsTextIn(c.vAt, sy(records.display, 20), c.vCaption,
                                CaptionColours(records.display, 1).foreground,
                                CaptionColours(records.display, 1).background));
    }
}

// "Geschw.v/" ends just where "Kraft F" begins on 640-pixel screens: the
// force caption is drawn later, so its first cell is whole.
TEST_F(GraphFrameTest, ForceCaptionStartsAtPixel82OnEveryScreen) {
    for (const TestScreen& screen : {kVgaColour, kEgaMono, kCga640, kCga320, kHercules}) {
        UseTestScreen(records, screen);
        records.model.graphKind = GraphKind::DisplacementForceVelocity;
        DrawGraphFrame(records);
        EXPECT_TRUE(HoldsText(82, sy(records.display, 122), "Kraft F", 2)) << screen.name;
    }
    // On the narrow screen a gap of 5 pixels is left before it (77 to 81,
    // the last of them a grid line).
    UseTestScreen(records, kCga320);
    DrawGraphFrame(records);
    const int y = sy(records.display, 122) - 1;
    for (int x = 77; x <= 80; ++x) EXPECT_EQ(Pixel(x, y), Scheme(2).background) << x;
    EXPECT_EQ(Pixel(81, y), Scheme(2).foreground);
    EXPECT_TRUE(HoldsText(sx(records.display, 5), sy(records.display, 122), "Geschw.v/", 1));
}

// Monochrome displays fill the panels with a checkerboard of the panel
// scheme's two colours; colour displays (also 320x200) with its background.
TEST_F(GraphFrameTest, PanelFillDependsOnMonochrome) {
    struct Case {
        TestScreen screen;
        bool checkerboard;
    };
    const Case cases[] = {{kVgaColour, false}, {kVgaMono, true}, {kEgaColour, false},
                          {kEgaMono, true},    {kCga640, true},  {kCga320, false},
                          {kHercules, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.name);
        UseTestScreen(records, c.screen);
        const ColourPair panel = Scheme(2);
        const int desk = c.checkerboard ? panel.background : Scheme(4).background;
        for (GraphKind kind : {GraphKind::PowerForceVelocity, GraphKind::PowerAndDisplacement,
                               GraphKind::PhaseDiagram, GraphKind::ResonanceCurve}) {
            records.model.graphKind = kind;
            DrawGraphFrame(records);
            // A patch inside the upper-left (or displacement) panel clear of
            // lines and texts, and one of the right-hand panel.
            for (int x0 : {sx(records.display, 30), sx(records.display, 190)}) {
                const int y0 = sy(records.display, 30);
                for (int dy = 0; dy < 4; ++dy)
                    for (int dx = 0; dx < 4; ++dx) {
                        const int p = Pixel(x0 + dx, y0 + dy);
                        if (!c.checkerboard) {
                            ASSERT_EQ(p, panel.background) << static_cast<int>(kind);
                            continue;
                        }
                        ASSERT_TRUE(p == panel.foreground || p == panel.background)
                            << static_cast<int>(kind);
                        ASSERT_NE(p, Pixel(x0 + dx + 1, y0 + dy)) << static_cast<int>(kind);
                        ASSERT_EQ(p, Pixel(x0 + dx + 1, y0 + dy + 1)) << static_cast<int>(kind);
                    }
            }
            // Left of the panels, and between the upper and lower time
            // panels, the desk stays plain.
            EXPECT_EQ(Pixel(sx(records.display, 1), sy(records.display, 97)), desk)
                << static_cast<int>(kind);
            if (kind == GraphKind::PowerForceVelocity || kind == GraphKind::PowerAndDisplacement) {
                EXPECT_EQ(Pixel(sx(records.display, 200), sy(records.display, 97)), desk)
                    << static_cast<int>(kind);
            }
        }
    }
}

TEST_F(GraphFrameTest, UnknownKindLeavesTheClearedAreaEmpty) {
    for (const TestScreen& screen : {kVgaColour, kCga640}) {
        UseTestScreen(records, screen);
        const int desk =
            IsMonochromeDisplay(records.display) ? Scheme(2).background : Scheme(4).background;
        for (GraphKind kind : {GraphKind{0}, GraphKind{6}, GraphKind{-1}}) {
            records.model.graphKind = GraphKind::PowerAndDisplacement;
            DrawGraphFrame(records);
            records.model.graphKind = kind;
            DrawGraphFrame(records);
            const Screen& s = Shown();
            size_t other = 0;
            for (uint8_t p : s.pixels) other += p != desk;
            EXPECT_EQ(other, 0u) << screen.name << ", kind " << static_cast<int>(kind);
        }
    }
}

// Each frame sets the upper zero line of its kind and leaves scheme 2,
// pattern 0 and the whole screen as clip, whatever was set before.
TEST_F(GraphFrameTest, FrameSetsUpperAxisRowAndLeavesDrawingState) {
    UseTestScreen(records, kVgaMono);
    struct Case {
        GraphKind kind;
        int16_t axis;
    };
    const Case cases[] = {{GraphKind::PowerForceVelocity, 70},
                          {GraphKind::DisplacementForceVelocity, 50},
                          {GraphKind::PowerAndDisplacement, 50},
                          {GraphKind::PhaseDiagram, 90},
                          {GraphKind::ResonanceCurve, 170}};
    const ColourPair frame = Scheme(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        records.graphs.layout.upperAxisRow = 3;
        ApplyColourScheme(records.display, ColourRole::Unused5);
        SetFillPattern(8);
        SetClip(10, 10, 20, 20);
        records.model.graphKind = c.kind;
        DrawGraphFrame(records);
        EXPECT_EQ(records.graphs.layout.upperAxisRow, ScaleY(records.display, c.axis));
        EXPECT_EQ(FillPattern(), 0);
        EXPECT_EQ(ForegroundColour(), frame.foreground);
        EXPECT_EQ(BackgroundColour(), frame.background);
        EXPECT_NE(GetPixel(639, 479), -1);
        EXPECT_NE(GetPixel(0, 0), -1);
    }
    // The zero line of the upper panel runs across it at the new row.
    UseTestScreen(records, kVgaColour);
    records.model.graphKind = GraphKind::PowerForceVelocity;
    DrawGraphFrame(records);
    const std::vector<int> axis = ColumnsOfColour(sy(records.display, 70), Scheme(2).foreground);
    ASSERT_FALSE(axis.empty());
    EXPECT_EQ(axis.front(), 6);
    EXPECT_EQ(axis.back(), 632);
    EXPECT_EQ(axis.size(), 627u);
}

// A lower zero line moved into the upper panel is drawn there, across it.
TEST_F(GraphFrameTest, MovedZeroLinesAreDrawnWhereTheyAre) {
    UseTestScreen(records, kVgaColour);
    records.graphs.layout.forceAxisRow = sy(records.display, 40);
    records.model.graphKind = GraphKind::DisplacementForceVelocity;
    DrawGraphFrame(records);
    EXPECT_EQ(ColumnsOfColour(sy(records.display, 40), Scheme(2).foreground).size(), 627u);

    records.graphs.layout.forceAxisRow = sy(records.display, 145);
    records.graphs.layout.rightAxisRow = sy(records.display, 110);
    records.model.graphKind = GraphKind::PowerAndDisplacement;
    DrawGraphFrame(records);
    const std::vector<int> row = ColumnsOfColour(sy(records.display, 110), Scheme(2).foreground);
    ASSERT_FALSE(row.empty());
    EXPECT_EQ(row.front(), 6);  // the left panel's grid and edges
    EXPECT_EQ(row.back(), 632);
    const int right =
        static_cast<int>(std::count_if(row.begin(), row.end(), [](int x) { return x >= 324; }));
    EXPECT_EQ(right, 632 - 324 + 1);
    records.graphs.layout.rightAxisRow = sy(records.display, 145);
}

}  // namespace
