// Build tool: cuts a square out of a screen snapshot and writes it at the icon
// sizes, so that the program's icon is a picture the program drew itself.
//
//   icongen SNAPSHOT X Y SIDE OUT PIXELS [OUT PIXELS ...]
//
// An OUT ending in .svg is the scalable icon, traced from the same square
// (IconSvg.h); PIXELS is then its nominal size.
//
// (X, Y) is the top left corner of the square, SIDE its edge in screen pixels.
// Each output pixel is the average of the screen area it covers (weighted by
// how much of each screen pixel falls inside), so that one-pixel lines of the
// snapshot survive the reduction as fainter lines instead of vanishing.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "IconSvg.h"
#include "Picture.h"

namespace {

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool ReadRgb(const char* path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path) == 0) return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return false;
    }
    return true;
}

bool WriteRgb(const std::string& path, const Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
}

// How much of the unit source interval [i, i + 1) lies inside [from, to).
double Overlap(int i, double from, double to) {
    const double lo = i > from ? i : from;
    const double hi = i + 1 < to ? i + 1 : to;
    return hi > lo ? hi - lo : 0;
}

Picture Reduce(const Picture& source, int x0, int y0, int side, int pixels) {
    Picture out;
    out.width = out.height = pixels;
    out.rgb.assign(static_cast<size_t>(pixels) * pixels * 3, 0);
    const double scale = static_cast<double>(side) / pixels;
    for (int oy = 0; oy < pixels; ++oy) {
        const double top = y0 + oy * scale, bottom = top + scale;
        for (int ox = 0; ox < pixels; ++ox) {
            const double left = x0 + ox * scale, right = left + scale;
            double sum[3] = {0, 0, 0}, weight = 0;
            for (int sy = static_cast<int>(top); sy < bottom; ++sy) {
                const double wy = Overlap(sy, top, bottom);
                for (int sx = static_cast<int>(left); sx < right; ++sx) {
                    const double w = wy * Overlap(sx, left, right);
                    if (w <= 0) continue;
                    const unsigned char* p =
                        &source.rgb[(static_cast<size_t>(sy) * source.width + sx) * 3];
                    for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
                    weight += w;
                }
            }
            unsigned char* q = &out.rgb[(static_cast<size_t>(oy) * pixels + ox) * 3];
            for (int c = 0; c < 3; ++c)
                q[c] = static_cast<unsigned char>(sum[c] / weight + 0.5);  // rounded
        }
    }
    return out;
}

int Usage() {
    std::fprintf(stderr, "usage: icongen SNAPSHOT X Y SIDE OUT PIXELS [OUT PIXELS ...]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 7 || (argc - 5) % 2 != 0) return Usage();
    Picture snapshot;
    if (!ReadRgb(argv[1], snapshot)) {
        std::fprintf(stderr, "icongen: cannot read %s\n", argv[1]);
        return 1;
    }
    const int x = std::atoi(argv[2]), y = std::atoi(argv[3]), side = std::atoi(argv[4]);
    if (x < 0 || y < 0 || side <= 0 || x + side > snapshot.width || y + side > snapshot.height) {
        std::fprintf(stderr, "icongen: the square %d,%d side %d is not inside the %dx%d snapshot\n",
                     x, y, side, snapshot.width, snapshot.height);
        return 1;
    }
    for (int i = 5; i + 1 < argc; i += 2) {
        const int pixels = std::atoi(argv[i + 1]);
        if (pixels <= 0 || pixels > side) return Usage();
        const bool written = EndsWith(argv[i], ".svg")
                                 ? WriteTracedSvg(argv[i], snapshot, x, y, side, pixels)
                                 : WriteRgb(argv[i], Reduce(snapshot, x, y, side, pixels));
        if (!written) {
            std::fprintf(stderr, "icongen: cannot write %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
