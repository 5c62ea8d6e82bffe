// The sharp scaler; see PictureScaler.h.
#include "platform/picture/PictureScaler.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int kWhole = 256;  // the weights' unit
constexpr uint32_t kEvenBytes = 0x00FF00FFu;
constexpr uint32_t kHalfUnit = 0x00800080u;  // rounding, in both lanes

// One axis: output pixel p covers screen positions [p * S / n, (p + 1) * S / n)
// (S screen pixels shown as n); in units of 1/n screen pixel that is
// [p * S, p * S + S) against screen pixel i's [i * n, i * n + n). The weights
// are the rounded running coverage, so they add up to exactly kWhole and a
// pixel wholly inside one screen pixel gets kWhole.
void MakeAxis(int screenSize, int size, std::vector<ScaleTaps>& taps,
              std::vector<uint16_t>& weights) {
    taps.assign(size_t(size), ScaleTaps{});
    const int64_t n = size, span = screenSize;
    for (int p = 0; p < size; ++p) {
        const int64_t from = p * span, to = from + span;
        const int first = int(from / n), last = int((to - 1) / n);
        ScaleTaps& tap = taps[size_t(p)];
        tap.weightsAt = int(weights.size());
        int64_t covered = 0;
        int given = 0;
        for (int i = first; i <= last; ++i) {
            covered += std::min(to, (i + 1) * n) - std::max(from, i * n);
            const int upTo = int((covered * kWhole * 2 + span) / (span * 2));
            const int weight = upTo - given;
            given = upTo;
            // A sliver too thin to weigh anything is left out at either end.
            if (weight == 0 && tap.count == 0) continue;
            if (tap.count == 0) tap.first = i;
            weights.push_back(uint16_t(weight));
            ++tap.count;
        }
        while (tap.count > 1 && weights.back() == 0) {
            weights.pop_back();
            --tap.count;
        }
    }
}

// a * w + b * (kWhole - w), rounded, channel by channel (two channels per
// 32-bit lane pair: 255 * 256 + 128 stays below 2^16).
inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    const uint32_t v = kWhole - w;
    const uint32_t even = ((a & kEvenBytes) * w + (b & kEvenBytes) * v + kHalfUnit) >> 8;
    const uint32_t odd = ((a >> 8) & kEvenBytes) * w + ((b >> 8) & kEvenBytes) * v + kHalfUnit;
    return (even & kEvenBytes) | (odd & ~kEvenBytes);
}

// The weighted sum of several pixels (weights adding up to kWhole).
struct Sum {
    uint32_t even = kHalfUnit, odd = kHalfUnit;

    void Add(uint32_t c, uint32_t w) {
        even += (c & kEvenBytes) * w;
        odd += ((c >> 8) & kEvenBytes) * w;
    }
    uint32_t Value() const { return ((even >> 8) & kEvenBytes) | (odd & ~kEvenBytes); }
};

// One screen row scaled across, output columns x1..x2 into out[0..].
void ScaleRow(const PictureScale& scale, const uint8_t* row, const std::array<uint32_t, 256>& colours,
              int x1, int x2, uint32_t* out) {
    const ScaleTaps* taps = scale.columns.data();
    const uint16_t* weights = scale.weights.data();
    for (int x = x1; x <= x2; ++x, ++out) {
        const ScaleTaps& t = taps[x];
        if (t.count == 1) {
            *out = colours[row[t.first]];
        } else if (t.count == 2) {
            *out = Mix(colours[row[t.first]], colours[row[t.first + 1]], weights[t.weightsAt]);
        } else {
            Sum sum;
            for (int k = 0; k < t.count; ++k)
                sum.Add(colours[row[t.first + k]], weights[t.weightsAt + k]);
            *out = sum.Value();
        }
    }
}

// Screen rows scaled across, kept while the rows of the part go down: a row
// mixed from two screen rows needs both, and the next row mostly the same.
class ScaledRows {
public:
    ScaledRows(const PictureScale& scale, const uint8_t* screen,
               const std::array<uint32_t, 256>& colours, int x1, int x2, int slots)
        : scale_(scale), screen_(screen), colours_(colours), x1_(x1), x2_(x2),
          length_(size_t(x2 - x1 + 1)), rows_(size_t(slots), -1),
          pixels_(size_t(slots) * length_) {}

    const uint32_t* Row(int screenRow) {
        size_t oldest = 0;
        for (size_t s = 0; s < rows_.size(); ++s) {
            if (rows_[s] == screenRow) return &pixels_[s * length_];
            if (rows_[s] < rows_[oldest]) oldest = s;
        }
        rows_[oldest] = screenRow;
        uint32_t* out = &pixels_[oldest * length_];
        ScaleRow(scale_, screen_ + size_t(screenRow) * size_t(scale_.screenWidth), colours_, x1_, x2_,
                 out);
        return out;
    }

private:
    const PictureScale& scale_;
    const uint8_t* screen_;
    const std::array<uint32_t, 256>& colours_;
    int x1_, x2_;
    size_t length_;
    std::vector<int> rows_;
    std::vector<uint32_t> pixels_;
};

}  // namespace

PictureScale MakePictureScale(int screenWidth, int screenHeight, int width, int height) {
    PictureScale scale;
    if (screenWidth <= 0 || screenHeight <= 0 || width <= 0 || height <= 0) return scale;
    scale.screenWidth = screenWidth;
    scale.screenHeight = screenHeight;
    scale.width = width;
    scale.height = height;
    MakeAxis(screenWidth, width, scale.columns, scale.weights);
    MakeAxis(screenHeight, height, scale.rows, scale.weights);
    return scale;
}

DirtyRect ScaledRect(const PictureScale& scale, const DirtyRect& r) {
    if (scale.width <= 0 || r.Empty()) return DirtyRect{};
    // Output pixel p covers [p * S, p * S + S) in units of 1/n screen pixel;
    // it shows something of screen pixels a..b when that meets [a * n, b * n + n).
    auto first = [](int a, int64_t screenSize, int64_t n) {
        return int(std::max<int64_t>(0, a) * n / screenSize);
    };
    auto last = [](int b, int64_t screenSize, int64_t n) {
        return int(((int64_t(b) + 1) * n + screenSize - 1) / screenSize) - 1;
    };
    DirtyRect out{first(r.x1, scale.screenWidth, scale.width),
                  first(r.y1, scale.screenHeight, scale.height),
                  last(r.x2, scale.screenWidth, scale.width),
                  last(r.y2, scale.screenHeight, scale.height)};
    out.x2 = std::min(out.x2, scale.width - 1);
    out.y2 = std::min(out.y2, scale.height - 1);
    return out;
}

void ScalePicture(const PictureScale& scale, const uint8_t* screenPixels,
                  const std::array<uint32_t, 256>& colours, const DirtyRect& part, uint32_t* out) {
    const DirtyRect cut = CutDirtyRect(part, scale.width, scale.height);
    if (cut.Empty()) return;
    int slots = 2;
    for (int y = cut.y1; y <= cut.y2; ++y) slots = std::max(slots, scale.rows[size_t(y)].count);
    ScaledRows rows(scale, screenPixels, colours, cut.x1, cut.x2, slots);
    const size_t length = size_t(cut.x2 - cut.x1 + 1);
    const uint16_t* weights = scale.weights.data();
    for (int y = cut.y1; y <= cut.y2; ++y) {
        uint32_t* target = out + size_t(y) * size_t(scale.width) + size_t(cut.x1);
        const ScaleTaps& t = scale.rows[size_t(y)];
        if (t.count == 1) {
            std::memcpy(target, rows.Row(t.first), length * sizeof(uint32_t));
        } else if (t.count == 2) {
            const uint32_t* a = rows.Row(t.first);
            const uint32_t* b = rows.Row(t.first + 1);
            const uint32_t w = weights[t.weightsAt];
            for (size_t x = 0; x < length; ++x) target[x] = Mix(a[x], b[x], w);
        } else {
            std::vector<Sum> sums(length);
            for (int k = 0; k < t.count; ++k) {
                const uint32_t* row = rows.Row(t.first + k);
                const uint32_t w = weights[t.weightsAt + k];
                for (size_t x = 0; x < length; ++x) sums[x].Add(row[x], w);
            }
            for (size_t x = 0; x < length; ++x) target[x] = sums[x].Value();
        }
    }
}
