// The window's picture on top of the scaler: its cursor at a size of its
// own, and a picture kept up to date part by part equal to the whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/sdl/SdlPicture.h"

namespace {

struct Size {
    int width, height;
};

std::string Name(Size output, Size mode) {
    return std::to_string(mode.width) + "x" + std::to_string(mode.height) + " in " +
           std::to_string(output.width) + "x" + std::to_string(output.height);
}

PicturePlace Place(Size output, Size mode) {
    return PlacePicture(output.width, output.height, mode.width, mode.height, PictureScaling::Sharp);
}

// The window's picture: the cursor drawn in picture pixels, its arrow of
// 11x17 cells one picture pixel each up to 959 rows (whatever the screen's
// rows), two at 1080; and after screen changes and cursor moves the picture
// kept up to date equals the picture drawn in full.
TEST(WindowPicture, TheCursorHasASizeOfItsOwnAndPartsEqualTheWhole) {
    struct Case {
        Size output, mode;
        int cell;
    };
    for (const Case c : {Case{{640, 480}, {640, 200}, 1}, Case{{1366, 768}, {320, 200}, 1},
                         Case{{1920, 1080}, {640, 480}, 2}, Case{{3840, 2160}, {720, 348}, 4}}) {
        const PicturePlace place = Place(c.output, c.mode);
        Screen screen;
        screen.width = c.mode.width;
        screen.height = c.mode.height;
        screen.colourCount = 16;
        screen.pixels.assign(size_t(screen.width) * size_t(screen.height), 0);
        PictureCursor cursor{true, 100, 50};
        const std::vector<uint32_t> shown = FullPicture(screen, cursor, place.width, place.height);
        int x1 = place.width, y1 = place.height, x2 = -1, y2 = -1;
        for (int y = 0; y < place.height; ++y)
            for (int x = 0; x < place.width; ++x)
                if (shown[size_t(y) * size_t(place.width) + size_t(x)] != 0) {
                    x1 = std::min(x1, x);
                    y1 = std::min(y1, y);
                    x2 = std::max(x2, x);
                    y2 = std::max(y2, y);
                }
        SCOPED_TRACE(Name(c.output, c.mode));
        EXPECT_EQ(CursorScale(place.height), c.cell);
        // The white inside of the arrow: columns 1-8 and rows 2-15 of its cells.
        EXPECT_EQ(x2 - x1 + 1, 8 * c.cell);
        EXPECT_EQ(y2 - y1 + 1, 14 * c.cell);
        const DirtyRect arrow = CursorPictureRect(cursor, screen.width, screen.height, place.width, place.height);
        EXPECT_EQ(arrow.x1 + c.cell, x1);
        EXPECT_EQ(arrow.y1 + 2 * c.cell, y1);

        std::mt19937 random(22);
        WindowPicture picture;
        UpdatePicture(picture, screen, DirtyRegion{}, cursor, place.width, place.height);
        for (int step = 0; step < 40; ++step) {
            DirtyRegion changed;
            if (step % 3 != 2) {
                const int x = int(random() % unsigned(screen.width)), y = int(random() % unsigned(screen.height));
                const DirtyRect r{x, y, std::min(screen.width - 1, x + 4), std::min(screen.height - 1, y + 4)};
                for (int yy = r.y1; yy <= r.y2; ++yy)
                    for (int xx = r.x1; xx <= r.x2; ++xx)
                        screen.pixels[size_t(yy) * size_t(screen.width) + size_t(xx)] = uint8_t(random() % 16);
                AddDirtyRect(changed, r);
            } else {
                cursor = PictureCursor{random() % 4 != 0, int(random() % unsigned(screen.width)),
                                       int(random() % unsigned(screen.height))};
            }
            UpdatePicture(picture, screen, changed, cursor, place.width, place.height);
        }
        EXPECT_TRUE(picture.pixels == FullPicture(screen, cursor, place.width, place.height));
    }
}

}  // namespace
