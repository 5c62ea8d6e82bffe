// The screen's place in a window, a full screen or a canvas: the largest 4:3
// rectangle, centred, for every mode on the outputs classrooms have; and the
// whole multiples for those who want square pixels only.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/picture/PicturePlacement.h"

#include "PictureSizes.h"

namespace {

TEST(PicturePlacement, TheLargestFourToThreeRectangleCentredForEveryModeAndOutput) {
    for (const Size output : kOutputs)
        for (const Size mode : kModes) {
            const PicturePlace p =
                PlacePicture(output.width, output.height, mode.width, mode.height, PictureScaling::Sharp);
            SCOPED_TRACE(Name(output, mode));
            EXPECT_LE(p.width, output.width);
            EXPECT_LE(p.height, output.height);
            // 4:3 within one pixel of the height, and touching two sides.
            EXPECT_LE(std::abs(p.height * 4 - p.width * 3), 4) << p.width << "x" << p.height;
            EXPECT_TRUE(p.width >= output.width - 1 || p.height >= output.height - 1)
                << p.width << "x" << p.height;
            EXPECT_EQ(p.x, (output.width - p.width) / 2);
            EXPECT_EQ(p.y, (output.height - p.height) / 2);
        }
    // The projectors and the portrait tablet, to the pixel.
    EXPECT_EQ(PlacePicture(1366, 768, 640, 480, PictureScaling::Sharp), (PicturePlace{171, 0, 1024, 768}));
    EXPECT_EQ(PlacePicture(1024, 768, 640, 200, PictureScaling::Sharp), (PicturePlace{0, 0, 1024, 768}));
    EXPECT_EQ(PlacePicture(1920, 1080, 720, 348, PictureScaling::Sharp), (PicturePlace{240, 0, 1440, 1080}));
    EXPECT_EQ(PlacePicture(768, 1024, 320, 200, PictureScaling::Sharp), (PicturePlace{0, 224, 768, 576}));
    EXPECT_EQ(PlacePicture(1000, 500, 640, 480, PictureScaling::Sharp), (PicturePlace{167, 0, 666, 500}));
}

TEST(PicturePlacement, WholeMultiplesAreWholeInBothDirectionsAndNearestToFourToThree) {
    struct Case {
        Size output, mode;
        PicturePlace expected;
    };
    const Case cases[] = {
        {{1920, 1080}, {640, 480}, {320, 60, 1280, 960}},
        {{1366, 768}, {640, 480}, {363, 144, 640, 480}},
        {{1366, 768}, {640, 200}, {363, 184, 640, 400}},   // 2.4 rows rounded to 2
        {{1920, 1080}, {640, 200}, {320, 40, 1280, 1000}},  // 4.8 rounded to 5
        {{1024, 768}, {320, 200}, {32, 84, 960, 600}},     // 3.6 would be 4, 3 fits
        {{1920, 1080}, {720, 348}, {240, 18, 1440, 1044}},
        // Smaller than the screen: no whole multiple, the 4:3 rectangle.
        {{400, 300}, {640, 480}, {0, 0, 400, 300}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlacePicture(c.output.width, c.output.height, c.mode.width, c.mode.height,
                               PictureScaling::WholeMultiples),
                  c.expected)
            << Name(c.output, c.mode);
    EXPECT_EQ(PictureScalingNamed("integer"), PictureScaling::WholeMultiples);
    EXPECT_EQ(PictureScalingNamed(nullptr), PictureScaling::Sharp);
    EXPECT_EQ(PictureScalingNamed("sharp"), PictureScaling::Sharp);
    EXPECT_EQ(PlacePicture(0, 768, 640, 480, PictureScaling::Sharp), PicturePlace{});
}

}  // namespace
