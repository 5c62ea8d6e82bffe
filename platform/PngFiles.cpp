// PNG files of whole images and of the screen, on top of the row writer
// (PngWriter.h): libpng's in the native build, the browser's encoder in the
// web build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/PngWriter.h"

namespace {

// Turns indexed pixels into PNG data by handing a row callback to WriteIndexedPngRows, which asks
// for a row by its number y and gets it copied from one contiguous array. The image size and the
// pixel count are checked before that, since the callback itself checks no bounds. Output goes to
// a named file, to a stream the caller owns, or through PngBytes into memory.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<Rgb>& palette) {
    if (width <= 0 || height <= 0) return false;
    const size_t rowBytes = static_cast<size_t>(width);
    // Surplus pixels are accepted, too few are not: 320x200 needs at least 64000.
    if (indices.size() < rowBytes * static_cast<size_t>(height)) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    const bool written =
        WriteIndexedPngRows(file.get(), width, height, palette, [&](int y, uint8_t* row) {
            const uint8_t* from = indices.data() + static_cast<size_t>(y) * rowBytes;
            std::copy(from, from + rowBytes, row);
        });
    if (!written) return false;
    // Released first so that the file is closed just once and the result counts: buffered data may
    // fail to reach the disk only here.
    return std::fclose(file.release()) == 0;
}

namespace {
std::vector<Rgb> ScreenPalette(const Screen& screen) {
    // A count outside 1 to 256 falls back to 256 entries, the most that 8-bit indices can address.
    const int colours =
        screen.colourCount > 0 && screen.colourCount <= 256 ? screen.colourCount : 256;
    std::vector<Rgb> palette(static_cast<size_t>(colours));
    for (int c = 0; c < colours; ++c) palette[static_cast<size_t>(c)] = screen.ColourOf(c);
    return palette;
}
}  // namespace

bool WriteScreenPng(const std::string& path, const Screen& screen) {
    return WriteIndexedPng(path, screen.width, screen.height, screen.pixels, ScreenPalette(screen));
}

// The stream stays open for the caller, so this can serve as the body of a PngBytes callback.
bool WriteScreenPngTo(std::FILE* file, const Screen& screen) {
    const int width = screen.width, height = screen.height;
    if (width <= 0 || height <= 0) return false;
    const size_t rowBytes = static_cast<size_t>(width);
    if (screen.pixels.size() < rowBytes * static_cast<size_t>(height)) return false;
    return WriteIndexedPngRows(file, width, height, ScreenPalette(screen), [&](int y, uint8_t* row) {
        const uint8_t* from = screen.pixels.data() + static_cast<size_t>(y) * rowBytes;
        std::copy(from, from + rowBytes, row);
    });
}

std::vector<uint8_t> PngBytes(const std::function<bool(std::FILE*)>& write) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (memory == nullptr) return {};
    bool written = false;
    try {
        written = write(memory);
    } catch (const std::bad_alloc&) {
        written = false;
    }
    // Closing comes first in the condition so that it happens even after a failed write; buffer
    // and size are final only once the stream is closed.
    written = std::fclose(memory) == 0 && written;
    std::vector<uint8_t> png;
    if (written && buffer != nullptr) png.assign(buffer, buffer + size);
    // The memory stream's buffer comes from malloc and outlives the stream, so it is freed on
    // failure too.
    std::free(buffer);
    return png;
}
