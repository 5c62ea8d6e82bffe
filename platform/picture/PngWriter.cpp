// The PNG row writer through libpng (the web build has its own, WebPng.cpp).
#include "platform/picture/PngWriter.h"

#include <png.h>

#include <csetjmp>
#include <vector>

namespace {

// libpng reports errors by longjmp; nothing with a destructor may live in
// the frame that calls setjmp, so the palette and the row buffer are
// prepared by the caller and handed in as plain pointers.
bool WritePng(std::FILE* file, int width, int height, const png_color* colours, int colourCount,
              const PngRowSource& rowSource, png_bytep row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, colourCount);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        rowSource(y, row);
        png_write_row(png, row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WriteIndexedPngRows(std::FILE* file, int width, int height, const std::vector<Rgb>& palette,
                         const PngRowSource& rowSource) {
    if (file == nullptr || width <= 0 || height <= 0) return false;
    if (palette.empty() || palette.size() > 256) return false;
    std::vector<png_color> colours(palette.size());
    for (size_t i = 0; i < palette.size(); ++i)
        colours[i] = png_color{palette[i].r, palette[i].g, palette[i].b};
    std::vector<png_byte> row(static_cast<size_t>(width));
    if (!WritePng(file, width, height, colours.data(), static_cast<int>(colours.size()), rowSource,
                  row.data()))
        return false;
    return std::fflush(file) == 0 && std::ferror(file) == 0;
}
