// The virtual dot-matrix printer: an ESC/P interpreter that puts the dots of
// a printout on a 360 dpi page, and the PNG of that page.
//
// Positions are kept exactly in 1/720 inch across (every density divides
// it) and 1/1080 inch down (1/216, 1/180, 1/72 and 1/60 inch all divide it).
// Each dot fills its cell of the dot pitch, so dots touch without gaps or
// overlaps and one pixel of a hardcopy becomes one solid block of ink.
#include "platform/printerport/VirtualPrinter.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/picture/PngWriter.h"
#include "platform/printerport/PrintedPage.h"

namespace {

constexpr int64_t kAcrossPerInch = 720;
constexpr int64_t kDownPerInch = 1080;
constexpr int64_t kAcrossPerPixel = kAcrossPerInch / PrintedPage::kDotsPerInch;
constexpr int64_t kDownPerPixel = kDownPerInch / PrintedPage::kDotsPerInch;

// Letter width; a longer line widens the page up to a wide carriage.
constexpr int kPageWidth = 8 * PrintedPage::kDotsPerInch + PrintedPage::kDotsPerInch / 2;
constexpr int kMaxPageWidth = 14 * PrintedPage::kDotsPerInch;
// Paper beyond this is not kept: random bytes must not fill the memory.
constexpr int kMaxPageHeight = 100 * PrintedPage::kDotsPerInch;
constexpr int kMargin = PrintedPage::kDotsPerInch / 4;

constexpr int64_t kSixthInch = kDownPerInch / 6;
constexpr int64_t kEighthInch = kDownPerInch / 8;

constexpr uint8_t kLf = 0x0A;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kEsc = 0x1B;

struct BitImageMode {
    int dotsPerColumn;  // 8 or 24; 0: not a mode this printer knows
    int64_t pitch;      // column pitch in 1/720 inch
};

BitImageMode ModeOf(int m) {
    switch (m) {
    case 0: return {8, 12};   // 60 dpi
    case 1: return {8, 6};    // 120 dpi
    case 2: return {8, 6};    // 120 dpi
    case 3: return {8, 3};    // 240 dpi
    case 4: return {8, 9};    // 80 dpi
    case 6: return {8, 8};    // 90 dpi
    case 32: return {24, 12}; // 60 dpi
    case 33: return {24, 6};  // 120 dpi
    case 38: return {24, 8};  // 90 dpi
    case 39: return {24, 4};  // 180 dpi
    case 40: return {24, 2};  // 360 dpi
    default: return {0, 0};
    }
}

// One run over the stream; the first run only finds the printer model.
class Interpreter {
public:
    Interpreter(PrintedPage& page, bool detectOnly) : page_(page), detectOnly_(detectOnly) {}

    void Run(const std::vector<uint8_t>& bytes) {
        const size_t size = bytes.size();
        size_t i = 0;
        while (i < size) {
            uint8_t b = bytes[i++];
            if (b == kCr) {
                x_ = 0;
            } else if (b == kLf) {
                x_ = 0;
                Feed(lineSpacing_);
            } else if (b == kEsc) {
                if (i >= size) return;
                uint8_t command = bytes[i++];
                i = Escape(command, bytes, i);
            }
            // Text and other control codes are not printed.
        }
    }

    int64_t HeadDown() const { return y_; }

private:
    bool TwentyFourPin() const { return page_.pins == 24; }

    void Feed(int64_t amount) { y_ = std::min<int64_t>(y_ + amount, kLimitDown); }

    // Returns the index behind the sequence; a cut-off sequence ends the run.
    size_t Escape(uint8_t command, const std::vector<uint8_t>& bytes, size_t i) {
        const size_t size = bytes.size();
        switch (command) {
        case '@':
            lineSpacing_ = kSixthInch;
            x_ = 0;
            return i;
        case '0':
            lineSpacing_ = kEighthInch;
            return i;
        case '2':
            lineSpacing_ = kSixthInch;
            return i;
        case '3':
            if (i >= size) return size;
            lineSpacing_ = bytes[i] * (TwentyFourPin() ? 6 : 5);
            return i + 1;
        case 'A':
            if (i >= size) return size;
            lineSpacing_ = bytes[i] * (TwentyFourPin() ? 18 : 15);
            return i + 1;
        case 'J':
            if (i >= size) return size;
            Feed(bytes[i] * (TwentyFourPin() ? 6 : 5));
            return i + 1;
        case 'K': return BitImage(0, bytes, i);
        case 'L': return BitImage(1, bytes, i);
        case 'Y': return BitImage(2, bytes, i);
        case 'Z': return BitImage(3, bytes, i);
        case '*':
            if (i >= size) return size;
            if (ModeOf(bytes[i]).dotsPerColumn == 0) return i;  // unknown: skip ESC *
            return BitImage(bytes[i], bytes, i + 1);
        default:
            return i;
        }
    }

    size_t BitImage(int m, const std::vector<uint8_t>& bytes, size_t i) {
        const size_t size = bytes.size();
        if (size - i < 2) return size;
        const BitImageMode mode = ModeOf(m);
        const size_t columns = bytes[i] + 256u * bytes[i + 1];
        i += 2;
        const size_t bytesPerColumn = static_cast<size_t>(mode.dotsPerColumn / 8);
        const size_t dataSize = columns * bytesPerColumn;
        if (size - i < dataSize) return size;
        if (mode.dotsPerColumn == 24) page_.pins = 24;
        if (!detectOnly_) {
            // 8-dot images on a 24-pin head use every third pin: 1/60 inch.
            const int64_t pinPitch = mode.dotsPerColumn == 24 ? 6 : (TwentyFourPin() ? 18 : 15);
            for (size_t c = 0; c < columns; ++c) {
                const int64_t left = x_ + static_cast<int64_t>(c) * mode.pitch;
                for (size_t k = 0; k < bytesPerColumn; ++k) {
                    uint8_t data = bytes[i + c * bytesPerColumn + k];
                    for (int bit = 0; bit < 8 && data != 0; ++bit) {
                        if ((data & (0x80 >> bit)) == 0) continue;
                        const int64_t pin = static_cast<int64_t>(k) * 8 + bit;
                        Ink(left, y_ + pin * pinPitch, mode.pitch, pinPitch);
                    }
                }
            }
        }
        x_ = std::min<int64_t>(x_ + static_cast<int64_t>(columns) * mode.pitch, kLimitAcross);
        return i + dataSize;
    }

    // Fills the cell [left, left + across) x [top, top + down).
    void Ink(int64_t left, int64_t top, int64_t across, int64_t down) {
        const int64_t x0 = left / kAcrossPerPixel;
        const int64_t x1 = std::min<int64_t>((left + across) / kAcrossPerPixel, kMaxPageWidth);
        const int64_t y0 = top / kDownPerPixel;
        const int64_t y1 = std::min<int64_t>((top + down) / kDownPerPixel, kMaxPageHeight);
        if (x0 >= x1 || y0 >= y1) return;
        const size_t rows = static_cast<size_t>(y1);
        if (page_.bits.size() < rows * page_.stride) page_.bits.resize(rows * page_.stride, 0);
        for (int64_t y = y0; y < y1; ++y) {
            uint8_t* row = &page_.bits[static_cast<size_t>(y) * page_.stride];
            for (int64_t x = x0; x < x1; ++x) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        inkRight_ = std::max(inkRight_, x1);
        page_.width = std::max<int>(page_.width, static_cast<int>(inkRight_));
        page_.height = std::max<int>(page_.height, static_cast<int>(y1));
    }

    static constexpr int64_t kLimitAcross = int64_t{kMaxPageWidth} * kAcrossPerPixel;
    static constexpr int64_t kLimitDown = int64_t{kMaxPageHeight} * kDownPerPixel;

    PrintedPage& page_;
    bool detectOnly_;
    int64_t x_ = 0;
    int64_t y_ = 0;
    int64_t lineSpacing_ = kSixthInch;
    int64_t inkRight_ = 0;
};

}  // namespace

long PrintedPage::InkCount() const {
    long count = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) count += InkAt(x, y) ? 1 : 0;
    return count;
}

PrintedPage PrintOnPage(const std::vector<uint8_t>& bytes, int pins) {
    PrintedPage page;
    page.stride = (kMaxPageWidth + 7) / 8;
    if (pins == 24) page.pins = 24;
    Interpreter(page, true).Run(bytes);

    Interpreter printer(page, false);
    printer.Run(bytes);
    const int headRow = static_cast<int>(printer.HeadDown() / kDownPerPixel);
    page.width = std::clamp(page.width + kMargin, kPageWidth, kMaxPageWidth);
    page.height = std::min(std::max(page.height, headRow) + kMargin, kMaxPageHeight);
    page.bits.resize(static_cast<size_t>(page.height) * page.stride, 0);
    return page;
}

bool WritePagePng(const PrintedPage& page, std::FILE* file) {
    // One 8-bit palette index per pixel, the form every tool reads.
    const std::vector<Rgb> palette = {{255, 255, 255}, {0, 0, 0}};  // 0 paper, 1 ink
    return WriteIndexedPngRows(file, page.width, page.height, palette, [&](int y, uint8_t* row) {
        for (int x = 0; x < page.width; ++x) row[x] = page.InkAt(x, y) ? 1 : 0;
    });
}

bool RenderPrintout(const std::vector<uint8_t>& bytes, const std::string& pngPath, int pins) {
    std::FILE* file = std::fopen(pngPath.c_str(), "wb");
    if (file == nullptr) return false;
    bool ok = WritePagePng(PrintOnPage(bytes, pins), file);
    ok = std::fclose(file) == 0 && ok;
    return ok;
}
