// PNG files in the browser: the rows are gathered into RGBA pixels and the
// browser's own encoder makes the file (the page has no PNG library).
#include <cstdio>
#include <vector>

#include "platform/picture/PngWriter.h"
#include "platform/web/WebBridge.h"

bool WriteIndexedPngRows(std::FILE* file, int width, int height, const std::vector<Rgb>& palette,
                         const PngRowSource& rowSource) {
    if (file == nullptr || width <= 0 || height <= 0) return false;
    if (palette.empty() || palette.size() > 256) return false;
    const size_t rowBytes = static_cast<size_t>(width);
    std::vector<uint8_t> row(rowBytes);
    std::vector<uint8_t> rgba(rowBytes * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        rowSource(y, row.data());
        uint8_t* out = &rgba[static_cast<size_t>(y) * rowBytes * 4];
        for (size_t x = 0; x < rowBytes; ++x) {
            // An index beyond the palette shows its first colour.
            const Rgb colour = row[x] < palette.size() ? palette[row[x]] : palette[0];
            out[x * 4 + 0] = colour.r;
            out[x * 4 + 1] = colour.g;
            out[x * 4 + 2] = colour.b;
            out[x * 4 + 3] = 0xFF;
        }
    }
    const std::vector<uint8_t> png = WebEncodePng(rgba.data(), width, height);
    if (png.empty()) return false;
    if (std::fwrite(png.data(), 1, png.size(), file) != png.size()) return false;
    return std::fflush(file) == 0 && std::ferror(file) == 0;
}
