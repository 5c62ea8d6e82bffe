// The sharp scaler on synthetic screens at every size of the placement
// table: interior pixels exact, edges mixed by coverage in one output pixel,
// strokes of even width, a part redrawn alone equal to the whole picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/picture/PictureScaler.h"

#include "PictureSizes.h"

namespace {

// Sixteen colours whose channels all differ, alpha in the top byte as the
// page has it, so that every byte of a pixel is mixed.
std::array<uint32_t, 256> TestColours() {
    std::array<uint32_t, 256> colours{};
    for (int c = 0; c < 256; ++c) {
        const uint32_t k = uint32_t(c % 16);
        colours[size_t(c)] = 0xFF000000u | (k * 17) << 16 | ((15 - k) * 17) << 8 | ((k * 7) % 16) * 17;
    }
    return colours;
}

struct TestScreen {
    int width, height;
    std::vector<uint8_t> pixels;
    uint8_t& At(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
};

TestScreen RandomScreen(Size mode, std::mt19937& random) {
    TestScreen s{mode.width, mode.height, std::vector<uint8_t>(size_t(mode.width) * size_t(mode.height))};
    for (uint8_t& p : s.pixels) p = uint8_t(random() % 16);
    return s;
}

std::vector<uint32_t> Scaled(const PictureScale& scale, const TestScreen& screen) {
    std::vector<uint32_t> out(size_t(scale.width) * size_t(scale.height));
    ScalePicture(scale, screen.pixels.data(), TestColours(),
                 DirtyRect{0, 0, scale.width - 1, scale.height - 1}, out.data());
    return out;
}

// Which screen pixels output pixel p of `size` covers, and how much of it
// each: exact fractions as doubles.
struct Cover {
    int pixel;
    double share;
};
std::vector<std::vector<Cover>> Covers(int screenSize, int size) {
    std::vector<std::vector<Cover>> covers{size_t(size)};
    for (int p = 0; p < size; ++p) {
        const double from = double(p) * screenSize / size, to = double(p + 1) * screenSize / size;
        for (int i = int(std::floor(from)); i < screenSize && i < to; ++i) {
            const double part = std::min(to, double(i + 1)) - std::max(from, double(i));
            if (part > 1e-12) covers[size_t(p)].push_back({i, part * size / screenSize});
        }
    }
    return covers;
}

int Channel(uint32_t pixel, int k) { return int(pixel >> (8 * k) & 0xFF); }

PicturePlace Place(Size output, Size mode) {
    return PlacePicture(output.width, output.height, mode.width, mode.height, PictureScaling::Sharp);
}

// Every output pixel, against the coverage worked out here in floating
// point: inside one screen pixel it is that pixel's colour exactly, and
// otherwise each channel is the coverage-weighted mean of the screen pixels
// it covers, to within the rounding (one step per direction).
TEST(PictureScaler, EveryPixelIsTheScreenByCoverageAndInteriorPixelsAreExact) {
    std::mt19937 random(20);
    const std::array<uint32_t, 256> colours = TestColours();
    for (const Size output : kOutputs) {
        for (const Size mode : kModes) {
            const PicturePlace place = Place(output, mode);
            const PictureScale scale = MakePictureScale(mode.width, mode.height, place.width, place.height);
            const TestScreen screen = RandomScreen(mode, random);
            const std::vector<uint32_t> out = Scaled(scale, screen);
            const auto across = Covers(mode.width, place.width), down = Covers(mode.height, place.height);
            int mixed = 0;
            for (int y = 0; y < place.height; ++y)
                for (int x = 0; x < place.width; ++x) {
                    const uint32_t got = out[size_t(y) * size_t(place.width) + size_t(x)];
                    const auto& cx = across[size_t(x)];
                    const auto& cy = down[size_t(y)];
                    if (cx.size() == 1 && cy.size() == 1) {
                        ASSERT_EQ(got, colours[screen.pixels[size_t(cy[0].pixel) * size_t(mode.width) +
                                                             size_t(cx[0].pixel)]])
                            << "interior pixel " << x << "," << y << ", " << Name(output, mode);
                        continue;
                    }
                    ++mixed;
                    for (int k = 0; k < 4; ++k) {
                        double want = 0;
                        int lowest = 255, highest = 0;
                        for (const Cover& a : cy)
                            for (const Cover& b : cx) {
                                const int c = Channel(colours[screen.pixels[size_t(a.pixel) * size_t(mode.width) +
                                                                            size_t(b.pixel)]], k);
                                want += a.share * b.share * c;
                                lowest = std::min(lowest, c);
                                highest = std::max(highest, c);
                            }
                        ASSERT_GE(Channel(got, k), lowest) << "pixel " << x << "," << y << ", " << Name(output, mode);
                        ASSERT_LE(Channel(got, k), highest) << "pixel " << x << "," << y << ", " << Name(output, mode);
                        // Weights in 256ths, rounded once across and once down.
                        ASSERT_LE(std::abs(Channel(got, k) - want), 2.0)
                            << "mixed pixel " << x << "," << y << " channel " << k << ", "
                            << Name(output, mode);
                    }
                }
            // Whole factors both ways mix nothing.
            if (place.width % mode.width == 0 && place.height % mode.height == 0) {
                EXPECT_EQ(mixed, 0) << Name(output, mode);
            }
        }
    }
}

// A one-pixel grid and a checkerboard: scaled up, each edge between two
// screen pixels has at most one output pixel that is neither of them (so no
// more mixed pixels along a line than edges, and no two side by side once a
// screen pixel is two output pixels or more), a
// one-pixel line comes out as wide everywhere to within one output pixel,
// and the checkerboard's squares too: the 200-line screens show no stripes.
TEST(PictureScaler, EdgesMixAtMostOnePixelAndStrokesKeepTheirWidth) {
    const std::array<uint32_t, 256> colours = TestColours();
    for (const Size output : kOutputs) {
        for (const Size mode : kModes) {
            const PicturePlace place = Place(output, mode);
            if (place.width < mode.width || place.height < mode.height) continue;  // scaled down
            const PictureScale scale = MakePictureScale(mode.width, mode.height, place.width, place.height);
            for (const bool checkerboard : {false, true}) {
                TestScreen screen{mode.width, mode.height,
                                  std::vector<uint8_t>(size_t(mode.width) * size_t(mode.height))};
                for (int y = 0; y < mode.height; ++y)
                    for (int x = 0; x < mode.width; ++x)
                        screen.At(x, y) = checkerboard ? uint8_t((x + y) % 2 ? 15 : 0)
                                                       : uint8_t(x % 2 == 0 || y % 2 == 0 ? 15 : 0);
                const std::vector<uint32_t> out = Scaled(scale, screen);
                const std::string what = std::string(checkerboard ? "checkerboard" : "grid") + ", " +
                                         Name(output, mode);
                auto pixel = [&](int x, int y) { return out[size_t(y) * size_t(place.width) + size_t(x)]; };
                // Runs along a line of output pixels: lengths of the pure
                // runs (at least half light or dark) and of the mixed ones.
                auto check = [&](auto at, int length, int screenLength, const std::string& line) {
                    int run = 0, shortest = length, longest = 0, mixedRun = 0, mixed = 0;
                    bool light = Channel(at(0), 2) >= 128;
                    for (int i = 0; i < length; ++i) {
                        const uint32_t c = at(i);
                        const bool pure = c == colours[0] || c == colours[15];
                        mixedRun = pure ? 0 : mixedRun + 1;
                        mixed += pure ? 0 : 1;
                        if (length >= 2 * screenLength) {
                            ASSERT_LE(mixedRun, 1) << "two mixed pixels side by side at " << i << " of " << line
                                                   << ", " << what;
                        }
                        const bool l = Channel(c, 2) >= 128;
                        if (l == light) {
                            ++run;
                            continue;
                        }
                        if (i - run > 0) {  // not the first run, cut by the edge
                            shortest = std::min(shortest, run);
                            longest = std::max(longest, run);
                        }
                        light = l;
                        run = 1;
                    }
                    ASSERT_LE(mixed, screenLength - 1) << line << ", " << what;
                    if (longest > 0) {
                        ASSERT_LE(longest - shortest, 1) << "strokes of " << shortest << " and " << longest
                                                         << " pixels in " << line << ", " << what;
                    }
                };
                // Output rows and columns inside one screen row or column, across
                // the grid lines (or the squares).
                for (int y = 0; y < place.height; y += std::max(1, place.height / 7)) {
                    while (y < place.height && scale.rows[size_t(y)].count != 1) ++y;
                    if (y < place.height)
                        check([&](int i) { return pixel(i, y); }, place.width, mode.width, "row " + std::to_string(y));
                }
                for (int x = 0; x < place.width; x += std::max(1, place.width / 7)) {
                    while (x < place.width && scale.columns[size_t(x)].count != 1) ++x;
                    if (x < place.width)
                        check([&](int i) { return pixel(x, i); }, place.height, mode.height, "column " + std::to_string(x));
                }
                if (HasFatalFailure()) return;
            }
        }
    }
}

// Parts of the screen changed and redrawn alone, through the part of the
// picture that ScaledRect names, leave the picture equal to one drawn in
// full from the changed screen.
TEST(PictureScaler, APartRedrawnAloneEqualsTheWholePicture) {
    std::mt19937 random(21);
    for (const Size output : kOutputs) {
        for (const Size mode : kModes) {
            const PicturePlace place = Place(output, mode);
            const PictureScale scale = MakePictureScale(mode.width, mode.height, place.width, place.height);
            TestScreen screen = RandomScreen(mode, random);
            std::vector<uint32_t> picture = Scaled(scale, screen);
            for (int step = 0; step < 12; ++step) {
                const int x1 = int(random() % unsigned(mode.width)), y1 = int(random() % unsigned(mode.height));
                // Mostly a plot step's few pixels, sometimes a larger box.
                const int reach = step % 4 == 0 ? 200 : 3;
                const DirtyRect r{x1, y1, std::min(mode.width - 1, x1 + int(random() % unsigned(reach))),
                                  std::min(mode.height - 1, y1 + int(random() % unsigned(reach)))};
                for (int y = r.y1; y <= r.y2; ++y)
                    for (int x = r.x1; x <= r.x2; ++x) screen.At(x, y) = uint8_t(random() % 16);
                ScalePicture(scale, screen.pixels.data(), TestColours(), ScaledRect(scale, r), picture.data());
            }
            ASSERT_TRUE(picture == Scaled(scale, screen)) << Name(output, mode);
        }
    }
}

}  // namespace
