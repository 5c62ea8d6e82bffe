// Compares a screenshot of the window (a binary PPM of the whole display)
// with the picture the scaler makes of the framebuffer the window saved
// (F12's indexed PNG): the picture must stand at the largest 4:3 rectangle,
// equal the scaler's own reference there except for the mouse cursor, and
// be framed in black. With --no-cursor (the page's canvas, which the cursor
// is never drawn into) every pixel must equal the reference. The framebuffer
// may also come as a PPM of one pixel per screen pixel (the page's screen).
//
//   window_picture_check FRAMEBUFFER.png|FRAMEBUFFER.ppm SCREENSHOT.ppm [--no-cursor]
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/picture/PicturePlacement.h"
#include "platform/picture/PictureScaler.h"
#include "support/PngRead.h"

namespace {

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
};

bool ReadPpm(const std::string& path, Shot& shot) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    in >> magic >> shot.width >> shot.height >> maximum;
    in.get();
    if (!in || magic != "P6" || maximum != 255 || shot.width <= 0 || shot.height <= 0) return false;
    std::vector<unsigned char> bytes(size_t(shot.width) * size_t(shot.height) * 3);
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!in) return false;
    shot.pixels.resize(size_t(shot.width) * size_t(shot.height));
    for (size_t i = 0; i < shot.pixels.size(); ++i)
        shot.pixels[i] = uint32_t(bytes[i * 3]) << 16 | uint32_t(bytes[i * 3 + 1]) << 8 | bytes[i * 3 + 2];
    return true;
}

// A screen of at most 256 colours as colour numbers and a palette.
bool IndexPicture(const Shot& shot, IndexedPng& screen) {
    screen.width = shot.width;
    screen.height = shot.height;
    screen.indices.clear();
    screen.palette.clear();
    std::vector<uint32_t> known;
    for (const uint32_t pixel : shot.pixels) {
        auto at = std::find(known.begin(), known.end(), pixel);
        if (at == known.end()) {
            if (known.size() == 256) return false;
            known.push_back(pixel);
            screen.palette.push_back(Rgb{uint8_t(pixel >> 16), uint8_t(pixel >> 8), uint8_t(pixel)});
            at = known.end() - 1;
        }
        screen.indices.push_back(uint8_t(at - known.begin()));
    }
    return true;
}

bool ReadScreen(const std::string& path, IndexedPng& screen) {
    if (path.size() < 4 || path.substr(path.size() - 4) != ".ppm") return ReadIndexedPng(path, screen);
    Shot shot;
    return ReadPpm(path, shot) && IndexPicture(shot, screen);
}

}  // namespace

int main(int argc, char** argv) {
    const bool noCursor = argc == 4 && std::string(argv[3]) == "--no-cursor";
    if (argc != 3 && !noCursor) {
        std::fprintf(stderr, "usage: window_picture_check FRAMEBUFFER.png SCREENSHOT.ppm [--no-cursor]\n");
        return 2;
    }
    IndexedPng screen;
    Shot shot;
    if (!ReadScreen(argv[1], screen) || !ReadPpm(argv[2], shot)) {
        std::fprintf(stderr, "window_picture_check: cannot read %s or %s\n", argv[1], argv[2]);
        return 2;
    }
    std::array<uint32_t, 256> colours{};
    for (size_t c = 0; c < screen.palette.size() && c < colours.size(); ++c)
        colours[c] = uint32_t(screen.palette[c].r) << 16 | uint32_t(screen.palette[c].g) << 8 |
                     screen.palette[c].b;
    const PicturePlace place =
        PlacePicture(shot.width, shot.height, screen.width, screen.height, PictureScaling::Sharp);
    const PictureScale scale = MakePictureScale(screen.width, screen.height, place.width, place.height);
    std::vector<uint32_t> reference(size_t(place.width) * size_t(place.height));
    ScalePicture(scale, screen.indices.data(), colours, DirtyRect{0, 0, place.width - 1, place.height - 1},
                 reference.data());
    // The cursor may stand anywhere: the differences must fit in its box.
    int x1 = shot.width, y1 = shot.height, x2 = -1, y2 = -1, differing = 0, outside = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const uint32_t got = shot.pixels[size_t(y) * size_t(shot.width) + size_t(x)];
            const int px = x - place.x, py = y - place.y;
            if (px < 0 || py < 0 || px >= place.width || py >= place.height) {
                if (got != 0) ++outside;
                continue;
            }
            if (got == reference[size_t(py) * size_t(place.width) + size_t(px)]) continue;
            ++differing;
            x1 = std::min(x1, x);
            y1 = std::min(y1, y);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
    const int cell = std::max(1, place.height / 480);
    std::printf("picture %dx%d at %d,%d in %dx%d: %d pixels differ", place.width, place.height,
                place.x, place.y, shot.width, shot.height, differing);
    if (differing > 0) std::printf(" within %d,%d-%d,%d", x1, y1, x2, y2);
    std::printf(", %d pixels beside it not black\n", outside);
    const bool cursorOnly =
        differing == 0 || (!noCursor && x2 - x1 < 11 * cell && y2 - y1 < 17 * cell);
    return cursorOnly && outside == 0 ? 0 : 1;
}
