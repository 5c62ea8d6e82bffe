// Video modes, colour masking, what colour numbers look like, and the BIOS
// video service.
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "support/HeadlessPlatform.h"

namespace {

class VideoTest : public HeadlessPlatform {};

// The colours field has to be a power of two, because the mode test uses colours - 1 as a bit
// mask.
struct ModeCase {
    int mode, width, height, charHeight, colours, textColumns;
};

constexpr ModeCase kModeCases[] = {
    {kModeCga320, 320, 200, 8, 4, 40},    {kModeCga640, 640, 200, 8, 2, 80},
    {kModeEga, 640, 350, 14, 16, 80},     {kModeVga, 640, 480, 16, 16, 80},
    {kModeVga256, 320, 200, 8, 256, 40},  {kModeHercules, 720, 348, 8, 2, 80},
};

TEST_F(VideoTest, EachModeHasItsSizeCellHeightColoursAndBiosAnswer) {
    for (const ModeCase& m : kModeCases) {
        SCOPED_TRACE(m.mode);
        SetVideoMode(m.mode);
        EXPECT_EQ(CurrentVideoMode(), m.mode);
        EXPECT_EQ(ScreenPixelWidth(), m.width);
        EXPECT_EQ(ScreenPixelHeight(), m.height);
        EXPECT_EQ(CharHeight(), m.charHeight);
        // The device must be showing the very Screen object that PlatformScreen() returns after
        // each switch; an ASSERT here ends the whole test, so later modes are not tried.
        ASSERT_EQ(device.AttachedScreen(), &PlatformScreen());
        EXPECT_EQ(PlatformScreen().pixels.size(), size_t(m.width * m.height));

        // Colour numbers are masked to the mode's range when drawn.
        for (int colour : {1, 3, 7, 15, 255, 300}) {
            SetColours(colour, 0);
            SetFillPattern(8);
            FillBox(0, 0, 0, 0);
            // With 16 colours 300 & 15 gives 12, with 256 it gives 44, and with 4 or 2 it gives 0.
            // Pattern 8 fills with plain foreground, so the pixel read back is the masked number
            // itself.
            EXPECT_EQ(GetPixel(0, 0), colour & (m.colours - 1)) << "colour " << colour;
        }

        VideoRegisters regs;
        regs.ah = 0x0F;
        // Set to a wrong value beforehand, so that the 0 expected below shows the call really
        // wrote the page number.
        regs.bh = 7;
        BiosVideoCall(regs);
        EXPECT_EQ(regs.al, m.mode);
        EXPECT_EQ(regs.ah, m.textColumns);
        EXPECT_EQ(regs.bh, 0);
    }
}

// The mask keeps one bit in the first mode (7 & 1 = 1) and two in the second (7 & 3 = 3).
TEST_F(VideoTest, ColourSevenIsOneInTwoColourAndThreeInFourColourModes) {
    SetVideoMode(kModeCga640);
    SetColours(7, 0);
    DrawLine(5, 5, 5, 5);
    EXPECT_EQ(ScreenAt(5, 5), 1);
    SetVideoMode(kModeCga320);
    SetColours(7, 0);
    DrawLine(5, 5, 5, 5);
    EXPECT_EQ(ScreenAt(5, 5), 3);
}

// Every setting is first moved away from its default, so a value that survives the mode change is
// noticed.
TEST_F(VideoTest, ModeChangeStartsFromAClearScreenAndDefaultState) {
    SetColours(4, 2);
    SetFillPattern(3);
    SetLineWidth(3);
    FillBox(0, 0, 639, 479);
    OpenWindow(1, 100, 100, 50, 50);
    SetVideoMode(kModeEga);
    EXPECT_EQ(PixelsOfColour(0).size(), size_t(640 * 350));
    EXPECT_EQ(CurrentWindow(), 0);
    EXPECT_EQ(WorkAreaOriginX(), 0);
    EXPECT_EQ(WorkAreaOriginY(), 0);
    EXPECT_EQ(ForegroundColour(), 15);
    EXPECT_EQ(BackgroundColour(), 0);
    EXPECT_EQ(FillPattern(), 8);
    EXPECT_EQ(TextCursorRow(), 1);
    EXPECT_EQ(TextCursorColumn(), 1);
    // Clip is the whole screen, window 1 is gone, lines are thin again.
    EXPECT_EQ(GetPixel(639, 349), 0);
    // Selecting a window that no longer exists must leave window 0 current.
    SelectWindow(1);
    EXPECT_EQ(CurrentWindow(), 0);
    DrawLine(10, 10, 20, 10);
    // A line still three pixels wide would cover rows 9 to 11 and colour this pixel.
    EXPECT_EQ(ScreenAt(15, 9), 0);
    EXPECT_EQ(ScreenAt(15, 10), 15);
}

TEST_F(VideoTest, UnknownModeKeepsTheCurrentOne) {
    SetVideoMode(0x03);
    EXPECT_EQ(CurrentVideoMode(), kModeVga);
    EXPECT_EQ(ScreenPixelHeight(), 480);
}

struct ColourCase {
    int colour;
    Rgb rgb;
};

// Compares channel by channel, so a failure names the colour number and shows which of red, green
// or blue is off.
void ExpectColours(const std::vector<ColourCase>& cases) {
    for (const ColourCase& c : cases) {
        Rgb got = PlatformScreen().ColourOf(c.colour);
        EXPECT_EQ(got.r, c.rgb.r) << "colour " << c.colour;
        EXPECT_EQ(got.g, c.rgb.g) << "colour " << c.colour;
        EXPECT_EQ(got.b, c.rgb.b) << "colour " << c.colour;
    }
}

// Colour 19 looks like 3, since 19 & 15 = 3. DAC levels run from 0 to 63 and are widened to 8 bits
// as v * 4 + v / 16 in whole numbers: 40 becomes 160 + 2 = 162, and 52 becomes 208 + 3 = 211.
TEST_F(VideoTest, SixteenColourModesGoThroughAttributeAndDac) {
    for (int mode : {kModeVga, kModeEga}) {
        SCOPED_TRACE(mode);
        // The mode change must also reload the default DAC: the second pass expects the original
        // colours 3 and 5 although the first pass overwrote them.
        SetVideoMode(mode);
        ExpectColours({{0, {0, 0, 0}},       {1, {0, 0, 170}},      {3, {0, 170, 170}},
                       {5, {170, 0, 170}},   {6, {170, 85, 0}},     {7, {170, 170, 170}},
                       {8, {85, 85, 85}},    {12, {255, 85, 85}},   {14, {255, 255, 85}},
                       {15, {255, 255, 255}}, {19, {0, 170, 170}}});
        // The light blue and pink magenta the program programs.
        SetDacRegister(3, 5, 40, 53);
        SetDacRegister(5, 63, 10, 52);
        ExpectColours({{3, {20, 162, 215}}, {5, {255, 40, 211}}, {4, {170, 0, 0}}});
    }
}

TEST_F(VideoTest, FourColourModeShowsBackgroundAndCgaPalette) {
    SetVideoMode(kModeCga320);
    // Palette 1 by default: cyan, magenta, light grey on black.
    ExpectColours({{0, {0, 0, 0}}, {1, {0, 170, 170}}, {2, {170, 0, 170}}, {3, {170, 170, 170}}});
    // The pixel values reach the DAC through the palette: in palette 1, value 1 shows register 3
    // and value 2 shows register 5, while value 3 keeps its grey.
    SetDacRegister(3, 5, 40, 53);
    SetDacRegister(5, 63, 10, 52);
    ExpectColours({{1, {20, 162, 215}}, {2, {255, 40, 211}}, {3, {170, 170, 170}}});

    VideoRegisters regs;
    regs.ah = 0x0B;
    regs.bh = 1;
    regs.bl = 2;  // bit 0 clear: palette 0
    BiosVideoCall(regs);
    EXPECT_EQ(PlatformScreen().cgaPalette, 0);
    ExpectColours({{1, {0, 170, 0}}, {2, {170, 0, 0}}, {3, {170, 170, 0}}});
    // 5 has bit 0 set, which selects palette 1 again. Only bl is assigned, so the call must have
    // left ah and bh as they were.
    regs.bl = 5;
    BiosVideoCall(regs);
    EXPECT_EQ(PlatformScreen().cgaPalette, 1);

    regs.bh = 0;
    regs.bl = 0x11;  // background colour 1, upper bits ignored
    BiosVideoCall(regs);
    EXPECT_EQ(PlatformScreen().cgaBackground, 1);
    // Colour 1 still shows the reprogrammed register 3: switching palettes back and forth does not
    // reset the DAC.
    ExpectColours({{0, {0, 0, 170}}, {1, {20, 162, 215}}});
}

// Only bit 0 counts, so 2 is black and 15 is white.
TEST_F(VideoTest, TwoColourModesAreBlackAndWhite) {
    for (int mode : {kModeCga640, kModeHercules}) {
        SetVideoMode(mode);
        ExpectColours({{0, {0, 0, 0}}, {1, {255, 255, 255}}, {2, {0, 0, 0}}, {15, {255, 255, 255}}});
    }
}

TEST_F(VideoTest, TwoHundredFiftySixColourModeUsesTheDacDirectly) {
    SetVideoMode(kModeVga256);
    ExpectColours({{6, {170, 85, 0}}, {8, {85, 85, 85}}, {15, {255, 255, 255}}, {31, {255, 255, 255}}});
    Rgb a = PlatformScreen().ColourOf(100), b = PlatformScreen().ColourOf(101);
    // Asks only that two neighbouring entries above 15 differ in some channel, without fixing
    // their exact colours.
    EXPECT_FALSE(a.r == b.r && a.g == b.g && a.b == b.b);
    SetDacRegister(3, 5, 40, 53);
    SetDacRegister(200, 63, 0, 0);
    ExpectColours({{3, {20, 162, 215}}, {200, {255, 0, 0}}});
}

// A DAC write changes no pixel, yet the counter must rise, because the picture looks different
// afterwards.
TEST_F(VideoTest, PaletteChangesCountAsDrawing) {
    uint64_t before = PlatformScreen().drawCounter;
    SetDacRegister(3, 1, 2, 3);
    EXPECT_GT(PlatformScreen().drawCounter, before);
    // Out-of-range registers are ignored.
    SetDacRegister(256, 63, 63, 63);
    SetDacRegister(-1, 63, 63, 63);
    // Cut to eight bits, 256 would be register 0, so a white colour 0 here would reveal a wrapped
    // index.
    ExpectColours({{0, {0, 0, 0}}});
}

}  // namespace
