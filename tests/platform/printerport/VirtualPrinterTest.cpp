#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "support/PngRead.h"
#include "support/ReplayRun.h"
#include "platform/printerport/PrintedPage.h"
#include "platform/printerport/VirtualPrinter.h"

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint8_t kEsc = 0x1B;

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// One column of an 8-dot image with the given pattern, in mode m.
Bytes EightDotColumn(uint8_t m, uint8_t pattern) { return {kEsc, '*', m, 1, 0, pattern}; }
Bytes TwentyFourDotColumn(uint8_t m, uint8_t a, uint8_t b, uint8_t c) {
    return {kEsc, '*', m, 1, 0, a, b, c};
}

// The first pixel row with ink in pixel column x, -1 if none.
int FirstInkRow(const PrintedPage& page, int x, int from = 0) {
    for (int y = from; y < page.height; ++y)
        if (page.InkAt(x, y)) return y;
    return -1;
}

struct ModeCase {
    uint8_t m;
    int pins;          // dots a column
    int pitch720;      // column pitch in 1/720 inch
};

// Every bit-image mode of the hardcopy: the column pitch follows the density
// and the dots are 1/72 inch apart on an 8-pin, 1/180 inch on a 24-pin head.
TEST(VirtualPrinter, BitImageModesPlaceEachDotAtItsPhysicalPosition) {
    const ModeCase cases[] = {
        {0, 8, 12}, {1, 8, 6},   {2, 8, 6},  {3, 8, 3},  {4, 8, 9},   {6, 8, 8},
        {32, 24, 12}, {33, 24, 6}, {38, 24, 8}, {39, 24, 4}, {40, 24, 2},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.m));
        // Two columns: the top dot only, then the bottom dot only.
        Bytes bytes = c.pins == 8 ? Bytes{kEsc, '*', c.m, 2, 0, 0x80, 0x01}
                                  : Bytes{kEsc, '*', c.m, 2, 0, 0x80, 0, 0, 0, 0, 0x01};
        PrintedPage page = PrintOnPage(bytes);
        EXPECT_EQ(page.pins, c.pins);
        const int pinPitch1080 = c.pins == 8 ? 15 : 6;
        const int dotHeight = pinPitch1080 / 3;  // pixels at 360 dpi
        const int col0Right = c.pitch720 / 2;
        const int col1Right = 2 * c.pitch720 / 2;
        const int bottomTop = (c.pins - 1) * pinPitch1080 / 3;

        EXPECT_TRUE(page.InkAt(0, 0));
        EXPECT_TRUE(page.InkAt(col0Right - 1, dotHeight - 1));
        EXPECT_FALSE(page.InkAt(col0Right - 1, dotHeight));
        EXPECT_FALSE(page.InkAt(col0Right, 0));
        EXPECT_EQ(FirstInkRow(page, col0Right), bottomTop);
        EXPECT_TRUE(page.InkAt(col1Right - 1, bottomTop + dotHeight - 1));
        EXPECT_FALSE(page.InkAt(col1Right, bottomTop));
        EXPECT_EQ(page.InkCount(), long(col1Right) * dotHeight);
    }
}

struct FeedCase {
    const char* name;
    Bytes between;   // sent between two dots
    bool twentyFour; // the dots are 24-dot columns
    int rowOfSecond; // pixel row of the second dot (the first is at row 0)
};

TEST(VirtualPrinter, LineSpacingAndPaperFeed) {
    const FeedCase cases[] = {
        {"LF at the default 1/6 inch", {0x0D, 0x0A}, false, 60},
        {"ESC J 24 on 8 pins: 24/216 inch", {0x0D, kEsc, 'J', 24}, false, 40},
        {"ESC J 24 on 24 pins: 24/180 inch", {0x0D, kEsc, 'J', 24}, true, 48},
        {"ESC 3 36 on 8 pins: 36/216 inch", {kEsc, '3', 36, 0x0D, 0x0A}, false, 60},
        {"ESC 3 36 on 24 pins: 36/180 inch", {kEsc, '3', 36, 0x0D, 0x0A}, true, 72},
        {"ESC 0: 1/8 inch", {kEsc, '0', 0x0D, 0x0A}, false, 45},
        {"ESC 3 then ESC 2: back to 1/6 inch", {kEsc, '3', 10, kEsc, '2', 0x0D, 0x0A}, true, 60},
        {"ESC A 12: 12/72 inch", {kEsc, 'A', 12, 0x0D, 0x0A}, false, 60},
        {"LF alone returns the carriage", {0x0A}, false, 60},
        {"two feeds add", {0x0D, kEsc, 'J', 24, kEsc, 'J', 24}, false, 80},
    };
    for (const FeedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes dot = c.twentyFour ? TwentyFourDotColumn(39, 0x80, 0, 0) : EightDotColumn(0, 0x80);
        PrintedPage page = PrintOnPage(Join({dot, c.between, dot}));
        EXPECT_EQ(FirstInkRow(page, 0), 0);
        EXPECT_EQ(FirstInkRow(page, 0, 6), c.rowOfSecond);
    }
}

TEST(VirtualPrinter, CarriageReturnAndImagesAdvanceTheHead) {
    // Two images side by side, then CR and one more at the left margin.
    Bytes bytes = Join({EightDotColumn(0, 0x80), EightDotColumn(0, 0x80), {0x0D},
                        EightDotColumn(3, 0x01)});
    PrintedPage page = PrintOnPage(bytes);
    EXPECT_TRUE(page.InkAt(6, 0));    // the second 60 dpi column starts at 1/60 inch
    EXPECT_TRUE(page.InkAt(11, 0));
    EXPECT_FALSE(page.InkAt(12, 0));
    EXPECT_TRUE(page.InkAt(0, 35));   // bottom dot of the 240 dpi column after CR
    EXPECT_FALSE(page.InkAt(1, 35));  // ... which is only 1/240 inch wide
    EXPECT_FALSE(page.InkAt(0, 34));
}

TEST(VirtualPrinter, UnknownAndCutOffSequencesAreSkipped) {
    Bytes bytes = Join({
        {'H', 'a', 'l', 'l', 'o', 0x07, 0x0C},  // text and other control codes
        {kEsc, 'x'},                             // unknown command
        {kEsc, '*', 5},                          // unknown mode: only ESC * skipped
        EightDotColumn(0, 0x80),                 // the one dot
        {kEsc, '*', 0, 10, 0, 0xFF, 0xFF},       // data cut off at the end
    });
    PrintedPage page = PrintOnPage(bytes);
    EXPECT_EQ(page.pins, 8);
    EXPECT_EQ(page.InkCount(), 6L * 5L);
    EXPECT_TRUE(page.InkAt(0, 0));
    for (const Bytes& tail : {Bytes{kEsc}, Bytes{kEsc, 'J'}, Bytes{kEsc, '*'}, Bytes{kEsc, '*', 0, 1}})
        EXPECT_EQ(PrintOnPage(Join({EightDotColumn(0, 0x80), tail})).InkCount(), 30L);
}

TEST(VirtualPrinter, TwentyFourDotImageAnywhereMakesTheWholePageTwentyFourPin) {
    // The feed before the first 24-dot image is measured in 1/180 inch too.
    PrintedPage page =
        PrintOnPage(Join({{kEsc, 'J', 180}, TwentyFourDotColumn(32, 0x80, 0, 0)}));
    EXPECT_EQ(page.pins, 24);
    EXPECT_EQ(FirstInkRow(page, 0), 360);
}

// An 8-dot image on a 24-pin printer uses every third pin: its dots are
// 1/60 inch apart, not 1/72 as on an 8-pin printer; the feed is the model's.
TEST(VirtualPrinter, EightDotImagesPrintAsTheChosenModelPrintsThem) {
    struct ModelCase {
        int pins;         // the model chosen; 0 not known
        int bottomRow;    // pixel row of the image's bottom dot
        int dotHeight;    // pixels
        int afterFeed;    // pixel row of a dot after CR ESC J 24
    };
    const ModelCase cases[] = {{0, 35, 5, 40}, {8, 35, 5, 40}, {24, 42, 6, 48}};
    for (const ModelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pins << " pins");
        PrintedPage page = PrintOnPage(
            Join({EightDotColumn(1, 0x81), {0x0D, kEsc, 'J', 24}, EightDotColumn(1, 0x80)}), c.pins);
        EXPECT_EQ(page.pins, c.pins == 24 ? 24 : 8);
        EXPECT_EQ(FirstInkRow(page, 0), 0);
        EXPECT_EQ(FirstInkRow(page, 0, 1 + c.dotHeight), c.bottomRow);
        EXPECT_TRUE(page.InkAt(0, c.bottomRow + c.dotHeight - 1));
        // One pass on: the next image's top dot adjoins the bottom dot.
        EXPECT_EQ(FirstInkRow(page, 0, c.bottomRow + c.dotHeight), c.afterFeed);
        EXPECT_EQ(page.InkCount(), 3L * 3 * c.dotHeight);  // three dots 1/120 inch wide
    }
    // A 24-dot image still makes an 8-pin choice print as 24 pins.
    EXPECT_EQ(PrintOnPage(TwentyFourDotColumn(39, 0x80, 0, 0), 8).pins, 24);
}

TEST(VirtualPrinter, PageIsLetterWidthAndGrowsWithTheLineUpToACap) {
    PrintedPage small = PrintOnPage(EightDotColumn(0, 0x80));
    EXPECT_EQ(small.width, 3060);
    EXPECT_GE(small.height, 5);

    // 640 columns at 60 dpi: 10 2/3 inches.
    Bytes wide{kEsc, '*', 0, 0x80, 0x02};
    wide.resize(wide.size() + 640, 0x80);
    PrintedPage widePage = PrintOnPage(wide);
    EXPECT_TRUE(widePage.InkAt(3839, 0));
    EXPECT_GT(widePage.width, 3840);

    Bytes endless{kEsc, '*', 0, 0xFF, 0xFF};
    endless.resize(endless.size() + 65535, 0xFF);
    for (int i = 0; i < 2000; ++i) endless.insert(endless.end(), {kEsc, 'J', 255});
    PrintedPage capped = PrintOnPage(endless);
    EXPECT_EQ(capped.width, 14 * 360);
    EXPECT_EQ(capped.height, 100 * 360);
    EXPECT_EQ(capped.bits.size(), size_t(capped.height) * size_t(capped.stride));
}

TEST(VirtualPrinter, RandomBytesNeverBreakTheInterpreter) {
    std::mt19937 random(20240611);
    // Plain noise, and noise made mostly of the bytes that start sequences.
    const uint8_t likely[] = {kEsc, '*', 'J', '3', 'K', 'Z', 0x0A, 0x0D, 0, 1, 32, 39, 40, 255};
    for (int round = 0; round < 300; ++round) {
        Bytes bytes(1 + random() % 6000);
        for (uint8_t& b : bytes)
            b = round % 2 == 0 ? static_cast<uint8_t>(random())
                               : likely[random() % sizeof likely];
        PrintedPage page = PrintOnPage(bytes);
        ASSERT_GE(page.width, 3060);
        ASSERT_LE(page.width, 14 * 360);
        ASSERT_GE(page.height, 1);
        ASSERT_LE(page.height, 100 * 360);
        ASSERT_EQ(page.bits.size(), size_t(page.height) * size_t(page.stride));
    }
}

TEST(VirtualPrinter, RenderPrintoutWritesThePageAsTwoColourPng) {
    Bytes bytes = Join({{0x0D, kEsc, 'J', 24}, EightDotColumn(0, 0xA5), EightDotColumn(4, 0xFF)});
    const std::string path = OutputPath("virtual-printer-render.png");
    ASSERT_TRUE(RenderPrintout(bytes, path));
    IndexedPng png;
    ASSERT_TRUE(ReadIndexedPng(path, png));
    PrintedPage page = PrintOnPage(bytes);
    ASSERT_EQ(png.width, page.width);
    ASSERT_EQ(png.height, page.height);
    ASSERT_EQ(png.palette.size(), 2u);
    EXPECT_EQ(png.palette[0].r, 255);
    EXPECT_EQ(png.palette[1].r, 0);
    long ink = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            ASSERT_EQ(png.At(x, y) == 1, page.InkAt(x, y)) << x << "," << y;
            ink += png.At(x, y);
        }
    EXPECT_GT(ink, 0);
    EXPECT_FALSE(RenderPrintout(bytes, "/nonexistent-directory/page.png"));
}

}  // namespace
