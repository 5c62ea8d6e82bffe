// Where the notice of a saved file stands over the full-screen picture.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/picture/PicturePlacement.h"
#include "platform/sdl/SdlNotice.h"

namespace {

// "Messdaten gespeichert: messdaten-001.csv", the longest notice that
// names a file.
constexpr int kCharacters = 40;

TEST(SdlNotice, StandsInTheTopRowAtThePicturesTextSize) {
    const struct {
        const char* what;
        int outputWidth, outputHeight, screenWidth, screenHeight, glyphHeight;
    } kCases[] = {
        {"VGA on 1366x768", 1366, 768, 640, 480, 16},
        {"VGA on 1920x1080", 1920, 1080, 640, 480, 16},
        {"EGA on 1024x768", 1024, 768, 640, 350, 14},
        {"CGA 640 on 1920x1080", 1920, 1080, 640, 200, 8},
        {"Hercules on 1366x768", 1366, 768, 720, 348, 8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const PicturePlace picture = PlacePicture(c.outputWidth, c.outputHeight, c.screenWidth,
                                                  c.screenHeight, PictureScaling::Sharp);
        const NoticePlace place =
            PlaceNotice(kCharacters, picture, c.screenWidth, c.screenHeight, c.glyphHeight);
        const double across = double(picture.width) / c.screenWidth;
        const double down = double(picture.height) / c.screenHeight;
        // The picture's own text size: a character 8 screen pixels wide, the
        // row as high as the menu bar (the font and 4 pixels).
        EXPECT_NEAR(place.width, (kCharacters * 8 + 4) * across, 1.0);
        EXPECT_NEAR(place.height, (c.glyphHeight + 4) * down, 1.0);
        // In the top row, inside the picture, one cell from its right edge.
        EXPECT_EQ(place.y, picture.y);
        EXPECT_GE(place.x, picture.x);
        EXPECT_NEAR(picture.x + picture.width - (place.x + place.width), 8 * across, 1.0);
    }
}

// On the 40-column screen a notice of 40 characters and its frame are wider
// than the picture: it is narrowed to the picture's width, and as much lower.
TEST(SdlNotice, ALongNoticeIsNarrowedToThePicture) {
    const PicturePlace picture = PlacePicture(1366, 768, 320, 200, PictureScaling::Sharp);
    const NoticePlace place = PlaceNotice(kCharacters + 2, picture, 320, 200, 8);
    EXPECT_EQ(place.x, picture.x);
    EXPECT_EQ(place.width, picture.width);
    EXPECT_EQ(place.y, picture.y);
    const double across = double(picture.width) / 320, down = double(picture.height) / 200;
    const double naturalWidth = ((kCharacters + 2) * 8 + 4) * across;
    const double naturalHeight = (8 + 4) * down;
    EXPECT_NEAR(place.height, naturalHeight * picture.width / naturalWidth, 1.0);
}

TEST(SdlNotice, TheImageIsTheTextInTheScreensFont) {
    const NoticeImage image = MakeNoticeImage("ab", 14);
    EXPECT_EQ(image.width, 2 * 8 + 4);
    EXPECT_EQ(image.height, 14 + 4);
    EXPECT_EQ(image.pixels.front(), 0xFF909090u);  // the frame
    EXPECT_EQ(image.pixels[size_t(image.width) + 1], 0xFF202020u);  // the blank inside it
    int ink = 0;
    for (uint32_t p : image.pixels) ink += p == 0xFFFFFFFFu;
    EXPECT_GT(ink, 10);
    EXPECT_TRUE(MakeNoticeImage("", 16).pixels.empty());
}

}  // namespace
