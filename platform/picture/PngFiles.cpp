// PNG files of whole images and of the screen, on top of the row writer
// (PngWriter.h): libpng's in the native build, the browser's encoder in the
// web build.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/picture/PngWriter.h"

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Whether `bytes` palette indices make up a whole image of that size.
bool HoldsImage(int width, int height, size_t bytes) {
    if (width <= 0 || height <= 0) return false;
    return bytes >= static_cast<size_t>(width) * static_cast<size_t>(height);
}

// The image into an open file (left open).
bool WriteIndexedPngTo(std::FILE* file, int width, int height, const std::vector<uint8_t>& indices,
                       const std::vector<Rgb>& palette) {
    if (!HoldsImage(width, height, indices.size())) return false;
    const size_t rowBytes = static_cast<size_t>(width);
    return WriteIndexedPngRows(file, width, height, palette, [&](int y, uint8_t* row) {
        const uint8_t* from = indices.data() + static_cast<size_t>(y) * rowBytes;
        std::copy(from, from + rowBytes, row);
    });
}

std::vector<Rgb> ScreenPalette(const Screen& screen) {
    const int colours =
        screen.colourCount > 0 && screen.colourCount <= 256 ? screen.colourCount : 256;
    std::vector<Rgb> palette(static_cast<size_t>(colours));
    for (int c = 0; c < colours; ++c) palette[static_cast<size_t>(c)] = screen.ColourOf(c);
    return palette;
}

}  // namespace

bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<Rgb>& palette) {
    // An image of the wrong size is refused before a file is created.
    if (!HoldsImage(width, height, indices.size())) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    if (!WriteIndexedPngTo(file.get(), width, height, indices, palette)) return false;
    return std::fclose(file.release()) == 0;
}

bool WriteScreenPng(const std::string& path, const Screen& screen) {
    return WriteIndexedPng(path, screen.width, screen.height, screen.pixels, ScreenPalette(screen));
}

bool WriteScreenPngTo(std::FILE* file, const Screen& screen) {
    return WriteIndexedPngTo(file, screen.width, screen.height, screen.pixels,
                             ScreenPalette(screen));
}

bool WriteAndClose(std::FILE* file, const std::function<bool(std::FILE*)>& write) {
    bool written = false;
    try {
        written = write(file);
    } catch (const std::bad_alloc&) {
        written = false;
    }
    return std::fclose(file) == 0 && written;
}

std::vector<uint8_t> PngBytes(const std::function<bool(std::FILE*)>& write) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* memory = open_memstream(&buffer, &size);
    if (memory == nullptr) return {};
    const bool written = WriteAndClose(memory, write);
    std::vector<uint8_t> png;
    if (written && buffer != nullptr) png.assign(buffer, buffer + size);
    std::free(buffer);
    return png;
}
