// Lines, boxes, fill patterns, clipping and pixel reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "ScreenProbe.h"
#include "platform/core/RasterState.h"
#include "support/HeadlessPlatform.h"

namespace {

class RasterTest : public HeadlessPlatform {
protected:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        SetColours(1, 0);
        SetFillPattern(8);
    }
};

// The thin line by its definition, evaluated column by column (or row by row
// for steep lines) inside an absolute clip rectangle: at step i from the end
// with the smaller major coordinate the minor offset is i * dMinor / dMajor
// rounded, halves up.
PixelSet ReferenceLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, int64_t cx1, int64_t cy1,
                       int64_t cx2, int64_t cy2) {
    __extension__ typedef __int128 Wide;
    bool steep = std::llabs(y2 - y1) > std::llabs(x2 - x1);
    if (steep) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(cx1, cy1);
        std::swap(cx2, cy2);
    }
    if (x2 < x1) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    int64_t du = x2 - x1, dv = std::llabs(y2 - y1), step = y2 >= y1 ? 1 : -1;
    PixelSet pixels;
    for (int64_t u = std::max(x1, cx1); u <= std::min(x2, cx2); ++u) {
        int64_t i = u - x1;
        int64_t k = du == 0 ? 0 : int64_t((Wide(2) * i * dv + du) / (Wide(2) * du));
        int64_t v = y1 + step * k;
        if (v < cy1 || v > cy2) continue;
        if (steep) pixels.insert({int(v), int(u)});
        else pixels.insert({int(u), int(v)});
    }
    return pixels;
}

TEST_F(RasterTest, ThinLinesHitExactlyTheirPixels) {
    struct Case {
        int x1, y1, x2, y2;
        PixelSet pixels;
    };
    const Case cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},  // reverse: same pixels
        {2, 0, 0, 5, {{2, 0}, {2, 1}, {1, 2}, {1, 3}, {0, 4}, {0, 5}}},
        {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
        {5, 7, 5, 7, {{5, 7}}},
        {3, 4, 7, 4, {{3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {6, 9, 6, 6, {{6, 6}, {6, 7}, {6, 8}, {6, 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        SetVideoMode(kModeVga);
        SetColours(1, 0);
        DrawLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(PixelsOfColour(1), c.pixels);
    }
}

TEST_F(RasterTest, FarOffLinesDrawOnlyTheirVisiblePartUnchanged) {
    struct Case {
        int x1, y1, x2, y2;
    };
    const Case cases[] = {
        {-32768, -30000, 32767, 20000},   // shallow, crossing the screen
        {-1000, -32768, 900, 32767},      // steep
        {-32768, -32768, 32767, 32767},   // 45 degrees through the corner
        {33000, -32000, -32000, 33000},   // 45 degrees the other way
        {-32768, 240, 32767, 239},        // nearly horizontal
        {-5, 100, 700, 300},              // both ends just off screen
        {INT_MIN, INT_MIN + 7, INT_MAX, INT_MAX - 3},  // no overflow at the int limits
        {100, -32768, 101, 32767},        // crosses only a few columns
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
        SetVideoMode(kModeVga);
        SetColours(1, 0);
        DrawLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(PixelsOfColour(1), ReferenceLine(c.x1, c.y1, c.x2, c.y2, 0, 0, 639, 479));
    }
}

TEST_F(RasterTest, LinesInAWindowAreOffsetAndClippedToItsWorkArea) {
    OpenWindow(1, 101, 61, 202, 102);  // work area 102..301 x 62..161
    PixelSet frame = PixelsOfColour(1);
    SetColours(2, 0);
    DrawLine(-50, 30, 400, 80);
    DrawLine(150, -20000, 10, 20000);
    PixelSet expected = ReferenceLine(102 - 50, 62 + 30, 102 + 400, 62 + 80, 102, 62, 301, 161);
    PixelSet steep = ReferenceLine(102 + 150, 62 - 20000, 102 + 10, 62 + 20000, 102, 62, 301, 161);
    expected.insert(steep.begin(), steep.end());
    EXPECT_EQ(PixelsOfColour(2), expected);
    EXPECT_EQ(PixelsOfColour(1), frame);  // the frame is not overdrawn
}

TEST_F(RasterTest, WideLinesAreThreePixelSquaresInTheFillPattern) {
    SetLineWidth(3);
    DrawLine(10, 10, 14, 12);
    PixelSet thin = {{10, 10}, {11, 11}, {12, 11}, {13, 12}, {14, 12}};
    PixelSet wide;
    for (auto [x, y] : thin)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) wide.insert({x + dx, y + dy});
    EXPECT_EQ(PixelsOfColour(1), wide);

    // A horizontal wide line is a 3-pixel band; pattern 4 colours it as a
    // checkerboard of foreground and background.
    SetColours(2, 3);
    SetFillPattern(4);
    DrawLine(100, 50, 110, 50);
    for (int y = 48; y <= 52; ++y)
        for (int x = 98; x <= 112; ++x) {
            bool inside = y >= 49 && y <= 51 && x >= 99 && x <= 111;
            int expected = !inside ? 0 : ((x + y) % 2 == 0 ? 2 : 3);
            EXPECT_EQ(ScreenAt(x, y), expected) << x << "," << y;
        }

    // Clipped at the screen edge without touching anything outside.
    SetVideoMode(kModeVga);
    SetColours(1, 0);
    SetLineWidth(3);
    DrawLine(-20, -10, 5, 2);
    PixelSet expectedEdge;
    for (auto [x, y] : ReferenceLine(-20, -10, 5, 2, -1, -1, 640, 480))
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (x + dx >= 0 && y + dy >= 0) expectedEdge.insert({x + dx, y + dy});
    EXPECT_EQ(PixelsOfColour(1), expectedEdge);
}

TEST_F(RasterTest, FillPatternsZeroFourAndEight) {
    // An odd window origin: patterns follow absolute screen pixels.
    OpenWindow(1, 10, 20, 40, 30);  // work area from (11, 21)
    SetColours(5, 6);
    for (int pattern : {0, 4, 8}) {
        SCOPED_TRACE(pattern);
        SetFillPattern(pattern);
        FillBox(7, 9, 0, 0);  // corners in any order
        for (int y = 21; y <= 30; ++y)
            for (int x = 11; x <= 18; ++x) {
                int expected = pattern == 0 ? 6 : pattern == 8 ? 5 : ((x + y) % 2 == 0 ? 5 : 6);
                EXPECT_EQ(ScreenAt(x, y), expected) << x << "," << y;
            }
        EXPECT_NE(ScreenAt(19, 21), 5);
        EXPECT_NE(ScreenAt(11, 31), 5);
    }
}

TEST_F(RasterTest, EveryPatternIsDistinctAndPatternsAlignToTheScreen) {
    SetColours(1, 0);
    std::set<std::vector<int>> seen;
    for (int pattern = 0; pattern <= 36; ++pattern) {
        SetFillPattern(pattern);
        FillBox(0, 0, 15, 15);
        std::vector<int> cells;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                cells.push_back(ScreenAt(x, y));
                // The 8x8 tile repeats.
                EXPECT_EQ(ScreenAt(x + 8, y + 8), ScreenAt(x, y)) << pattern;
            }
        EXPECT_TRUE(seen.insert(cells).second) << "pattern " << pattern << " repeats another";
    }
    SetFillPattern(99);
    EXPECT_EQ(FillPattern(), 36);
}

// Rows of every length from one pixel to far more than the pattern's width,
// starting at every place in the pattern: each pixel is its pattern bit,
// and nothing beside the row changes.
TEST_F(RasterTest, PatternRowsOfAnyStartAndLengthFollowThePattern) {
    SetColours(9, 2);
    for (int pattern : {4, 11, 35, 36}) {
        SetFillPattern(pattern);
        for (int y = 0; y < 8; ++y)
            for (int length = 1; length <= 90; ++length) {
                const int x1 = 3 + (length * 5 + y) % 16, x2 = x1 + length - 1;
                SetColours(7, 7);
                SetFillPattern(8);
                FillBox(0, y, 127, y);
                SetColours(9, 2);
                SetFillPattern(pattern);
                FillBox(x1, y, x2, y);
                for (int x = 0; x < 128; ++x) {
                    int expected = 7;
                    if (x >= x1 && x <= x2) expected = (PatternRow(pattern, y) >> (7 - (x & 7)) & 1) ? 9 : 2;
                    ASSERT_EQ(ScreenAt(x, y), expected)
                        << "pattern " << pattern << ", row " << y << " from " << x1 << " to " << x2
                        << ", pixel " << x;
                }
            }
    }
}

TEST_F(RasterTest, BoxOutlineAndClippedFill) {
    DrawBox(30, 20, 10, 10);
    PixelSet outline;
    for (int x = 10; x <= 30; ++x) outline.insert({x, 10}), outline.insert({x, 20});
    for (int y = 10; y <= 20; ++y) outline.insert({10, y}), outline.insert({30, y});
    EXPECT_EQ(PixelsOfColour(1), outline);

    SetClip(100, 100, 20, 10);  // 100..119 x 100..109
    SetColours(2, 0);
    FillBox(-32768, -32768, 32767, 32767);
    PixelSet inside;
    for (int y = 100; y <= 109; ++y)
        for (int x = 100; x <= 119; ++x) inside.insert({x, y});
    EXPECT_EQ(PixelsOfColour(2), inside);

    SetClipCorners(639, 479, 630, 470);
    SetColours(3, 0);
    DrawBox(-5, -5, 700, 500);  // the outline lies outside the clip
    EXPECT_TRUE(PixelsOfColour(3).empty());
}

TEST_F(RasterTest, GetPixelReadsInsideTheClipOnly) {
    SetColours(9, 0);
    FillBox(0, 0, 639, 479);
    SetClip(50, 60, 10, 5);  // 50..59 x 60..64
    EXPECT_EQ(GetPixel(50, 60), 9);
    EXPECT_EQ(GetPixel(59, 64), 9);
    EXPECT_EQ(GetPixel(49, 60), -1);
    EXPECT_EQ(GetPixel(60, 60), -1);
    EXPECT_EQ(GetPixel(55, 65), -1);
    EXPECT_EQ(GetPixel(INT_MAX, INT_MIN), -1);

    SetClip(600, 400, 1000, 1000);  // cut to the screen
    EXPECT_EQ(GetPixel(639, 479), 9);
    EXPECT_EQ(GetPixel(640, 479), -1);
    SetClip(10, 10, 0, 5);  // empty: every point is outside
    EXPECT_EQ(GetPixel(10, 10), -1);
    FillBox(0, 0, 639, 479);
    DrawLine(0, 0, 639, 479);
    EXPECT_EQ(PixelsOfColour(9).size(), size_t(640 * 480));
}

TEST_F(RasterTest, EveryDrawingOperationRaisesTheDrawCounter) {
    const std::function<void()> ops[] = {
        [] { DrawLine(0, 0, 5, 5); },     [] { DrawBox(0, 0, 5, 5); },
        [] { FillBox(0, 0, 5, 5); },      [] { DrawText(0, 20, "x"); },
        [] { PrintText("x"); },           [] { RestoreArea(SaveArea(0, 0, 3, 3), 10, 10); },
        [] { ClearWindow(0); },           [] { OpenWindow(1, 0, 0, 20, 20); },
    };
    for (const auto& op : ops) {
        uint64_t before = PlatformScreen().drawCounter;
        op();
        EXPECT_GT(PlatformScreen().drawCounter, before);
    }
}

}  // namespace
