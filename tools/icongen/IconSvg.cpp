// The scalable icon: the snapshot's palette picture turned back into the
// lines and the curve it was drawn from. The snapshot has no anti-aliasing,
// so every pixel belongs to exactly one colour; straight lines are the
// columns (or rows) a colour fills at least half of, the curve is what is
// left: its middle line, stroked as thick as it was drawn, gives back the
// same pixels at the snapshot's own size and a smooth curve at any other.
#include "IconSvg.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

using Rgb = unsigned;  // 0xRRGGBB

struct Square {
    const Picture& picture;
    int x0, y0, side;
    Rgb At(int x, int y) const {
        const unsigned char* p =
            &picture.rgb[(static_cast<size_t>(y0 + y) * picture.width + x0 + x) * 3];
        return (Rgb{p[0]} << 16) | (Rgb{p[1]} << 8) | p[2];
    }
};

// A straight line: columns (or rows) [first, last] from `from` to `to`.
struct Line {
    bool vertical;
    int first, last, from, to;
};

struct Point {
    double x, y;
};

std::string Hex(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", colour);
    return text;
}

// Neighbouring columns (or rows) the colour mostly fills, merged into lines.
std::vector<Line> FindLines(const Square& s, Rgb colour, bool vertical, std::vector<bool>& taken) {
    std::vector<Line> lines;
    for (int i = 0; i < s.side; ++i) {
        int count = 0, from = s.side, to = -1;
        for (int j = 0; j < s.side; ++j) {
            if ((vertical ? s.At(i, j) : s.At(j, i)) != colour) continue;
            ++count;
            from = std::min(from, j);
            to = std::max(to, j);
        }
        if (2 * count < s.side) continue;
        for (int j = from; j <= to; ++j)
            if ((vertical ? s.At(i, j) : s.At(j, i)) == colour)
                taken[vertical ? static_cast<size_t>(j) * s.side + i
                               : static_cast<size_t>(i) * s.side + j] = true;
        if (!lines.empty() && lines.back().last == i - 1 && lines.back().from == from &&
            lines.back().to == to)
            lines.back().last = i;
        else
            lines.push_back({vertical, i, i, from, to});
    }
    return lines;
}

// How thick the colour's strokes are: its thinnest run down a column, lines
// left out.
int Thickness(const Square& s, Rgb colour, const std::vector<bool>& taken) {
    int thickness = 0;
    for (int x = 0; x < s.side; ++x) {
        int run = 0;
        for (int y = 0; y <= s.side; ++y) {
            if (y < s.side && s.At(x, y) == colour && !taken[static_cast<size_t>(y) * s.side + x]) {
                ++run;
            } else if (run > 0) {
                // Runs cut by the square's edge say nothing.
                if (y - run > 0 && y < s.side && (thickness == 0 || run < thickness))
                    thickness = run;
                run = 0;
            }
        }
    }
    return thickness;
}

// The middle of a stroke drawn with a square pen: the pixels whose whole
// pen-sized neighbourhood has the colour. The snapshot around the square
// counts too, so a curve leaving the square keeps its middle to the edge.
bool IsMiddle(const Square& s, Rgb colour, int thickness, int x, int y) {
    const int before = (thickness - 1) / 2, after = thickness / 2;
    for (int dy = -before; dy <= after; ++dy)
        for (int dx = -before; dx <= after; ++dx) {
            const int px = s.x0 + x + dx, py = s.y0 + y + dy;
            if (px < 0 || py < 0 || px >= s.picture.width || py >= s.picture.height) return false;
            if (s.At(x + dx, y + dy) != colour) return false;
        }
    return true;
}

// The middle line of the colour's strokes, column by column: each column's
// run of middle pixels from the end nearer to the path so far to the other
// end. A gap of up to two columns (where a line of the same colour runs) is
// bridged; points on a straight stretch are left out.
std::vector<std::vector<Point>> TraceCurves(const Square& s, Rgb colour,
                                            const std::vector<bool>& taken, int thickness) {
    std::vector<std::vector<Point>> curves;
    const double offset = thickness % 2 == 1 ? 0.5 : 1.0;
    int lastColumn = -10;
    for (int x = 0; x < s.side; ++x) {
        int top = s.side, bottom = -1;
        for (int y = 0; y < s.side; ++y) {
            if (taken[static_cast<size_t>(y) * s.side + x] || !IsMiddle(s, colour, thickness, x, y))
                continue;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        if (bottom < 0) continue;
        if (x - lastColumn > 3) curves.emplace_back();
        lastColumn = x;
        std::vector<Point>& path = curves.back();
        const Point upper{x + offset, top + offset}, lower{x + offset, bottom + offset};
        const bool descending = !path.empty() && path.back().y <= upper.y;
        path.push_back(descending ? upper : lower);
        if (bottom > top) path.push_back(descending ? lower : upper);
    }
    for (auto& curve : curves) {
        std::vector<Point> kept;
        for (const Point& p : curve) {
            if (kept.size() >= 2) {
                const Point& a = kept[kept.size() - 2];
                const Point& b = kept.back();
                if ((b.x - a.x) * (p.y - a.y) == (b.y - a.y) * (p.x - a.x)) kept.pop_back();
            }
            kept.push_back(p);
        }
        curve = kept;
    }
    return curves;
}

}  // namespace

bool WriteTracedSvg(const std::string& path, const Picture& snapshot, int x0, int y0, int side,
                    int pixels) {
    const Square s{snapshot, x0, y0, side};
    std::map<Rgb, long> counts;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) ++counts[s.At(x, y)];
    Rgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts)
        if (count > counts[background]) background = colour;

    std::string lines, curves;
    char buffer[160];
    for (const auto& entry : counts) {
        const Rgb colour = entry.first;
        if (colour == background) continue;
        std::vector<bool> taken(static_cast<size_t>(side) * side, false);
        for (bool vertical : {true, false}) {
            for (const Line& l : FindLines(s, colour, vertical, taken)) {
                const double middle = (l.first + l.last + 1) / 2.0;
                const int width = l.last - l.first + 1;
                if (vertical)
                    std::snprintf(buffer, sizeof buffer,
                                  "  <path d=\"M%g %dV%d\" stroke=\"%s\" stroke-width=\"%d\"/>\n",
                                  middle, l.from, l.to + 1, Hex(colour).c_str(), width);
                else
                    std::snprintf(buffer, sizeof buffer,
                                  "  <path d=\"M%d %gH%d\" stroke=\"%s\" stroke-width=\"%d\"/>\n",
                                  l.from, middle, l.to + 1, Hex(colour).c_str(), width);
                lines += buffer;
            }
        }
        const int thickness = Thickness(s, colour, taken);
        if (thickness == 0) continue;
        for (const auto& curve : TraceCurves(s, colour, taken, thickness)) {
            std::string d;
            for (size_t i = 0; i < curve.size(); ++i) {
                std::snprintf(buffer, sizeof buffer, "%s%g %g", i == 0 ? "M" : "L", curve[i].x,
                              curve[i].y);
                d += buffer;
            }
            curves += "  <path d=\"" + d + "\" stroke=\"" + Hex(colour) +
                      "\" stroke-width=\"" + std::to_string(thickness) + "\"/>\n";
        }
    }

    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    std::fprintf(file,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n"
                 "  <rect width=\"%d\" height=\"%d\" fill=\"%s\"/>\n"
                 "  <g fill=\"none\" stroke-linejoin=\"round\" stroke-linecap=\"square\">\n",
                 pixels, pixels, side, side, side, side, Hex(background).c_str());
    std::fputs(lines.c_str(), file);
    std::fputs(curves.c_str(), file);
    std::fputs("  </g>\n</svg>\n", file);
    return std::fclose(file) == 0;
}
