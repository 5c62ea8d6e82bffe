// Saving screen rectangles and drawing them back.
#include <gtest/gtest.h>

#include <climits>

#include "ScreenProbe.h"
#include "support/HeadlessPlatform.h"

namespace {

class SaveRestoreTest : public HeadlessPlatform {};

TEST_F(SaveRestoreTest, RoundTripRestoresEveryPixel) {
    // Steps of 7 across and 3 down, modulo 16, make every pixel differ from its direct neighbours,
    // so an image shifted by one column or row is noticed.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) PlatformScreen().pixels[size_t(y * 640 + x)] = uint8_t((x * 7 + y * 3) & 15);
    // Copied before the window opens, because its frame overwrites pixels.
    const std::vector<uint8_t> before = PlatformScreen().pixels;
    OpenWindow(1, 50, 40, 300, 200);  // origin (51, 41)
    SavedImage part = SaveArea(120, 90, 10, 5);  // corners in any order
    // Both corners count: 10 to 120 is 111 columns and 5 to 90 is 86 rows. The first pixel is
    // absolute (51 + 10, 41 + 5) = (61, 46).
    EXPECT_EQ(part.width, 111);
    EXPECT_EQ(part.height, 86);
    EXPECT_EQ(part.pixels[0], ScreenAt(61, 46));
    EXPECT_EQ(part.pixels[size_t(85 * 111 + 110)], ScreenAt(171, 131));

    SavedImage image = SaveArea(297, 197, 0, 0);
    ASSERT_EQ(image.width, 298);
    ASSERT_EQ(image.height, 198);
    SetColours(0, 0);
    SetFillPattern(8);
    // Wipes the whole 298 x 198 work area, so matching pixels below must come from the restore.
    FillBox(0, 0, 297, 197);
    RestoreArea(image, 0, 0);
    CloseWindow(1);
    // Everything but the window frame is as before.
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool frame = (x == 50 || x == 349) && y >= 40 && y <= 239;
            frame = frame || ((y == 40 || y == 239) && x >= 50 && x <= 349);
            if (frame) continue;
            ASSERT_EQ(ScreenAt(x, y), before[size_t(y * 640 + x)]) << x << "," << y;
        }
}

TEST_F(SaveRestoreTest, OutsideTheScreenSavesZeroAndRestoreIsClipped) {
    SetColours(7, 0);
    SetFillPattern(8);
    FillBox(0, 0, 639, 479);
    SavedImage image = SaveArea(-2, -3, 1, 0);  // 4 x 4, only (0..1, 0) on screen
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.pixels[size_t(y * 4 + x)], (y == 3 && x >= 2) ? 7 : 0) << x << "," << y;

    SetClip(100, 100, 2, 2);
    // Image pixel (1, 1) lands on (100, 100). The four pixels inside the clip were all saved from
    // off screen and hold 0, while the saved 7s fall on row 102, outside it.
    RestoreArea(image, 99, 99);  // only (100..101, 100..101) may change
    EXPECT_EQ(ScreenAt(99, 99), 7);
    EXPECT_EQ(ScreenAt(100, 100), 0);
    EXPECT_EQ(ScreenAt(101, 101), 0);
    EXPECT_EQ(ScreenAt(102, 100), 7);
    EXPECT_EQ(ScreenAt(100, 102), 7);
    EXPECT_EQ(PixelsOfColour(0).size(), 4u);

    // Wild coordinates neither fault nor allocate without bound.
    SavedImage huge = SaveArea(-32768, -32768, 32767, 32767);
    // The request spans 65536 x 65536 pixels, so the size has to be capped.
    EXPECT_LE(huge.pixels.size(), size_t(4096) * 4096);
    RestoreArea(huge, INT_MIN, INT_MAX);
    // An image without pixels must be accepted too.
    RestoreArea(SavedImage{}, 0, 0);
}

}  // namespace
