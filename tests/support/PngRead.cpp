/*
 * Decodes a palette PNG with libpng into one index byte per pixel plus its colours. ReadIndexedPng
 * owns the file handle and ReadPng owns the libpng structures, so each frees its own on failure
 * too.
 */
#include "support/PngRead.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace {

bool ReadPng(std::FILE* file, IndexedPng& image) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    // With no error handlers given, libpng reports a broken file by jumping back here, so this
    // must be set before the first read. A jump during the rows leaves the image partly filled.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Checked before the image is touched; the row reads below rely on one byte per pixel.
    if (png_get_color_type(png, info) != PNG_COLOR_TYPE_PALETTE ||
        png_get_bit_depth(png, info) != 8) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    image.palette.clear();
    for (int i = 0; i < count; ++i)
        image.palette.push_back(Rgb{colours[i].red, colours[i].green, colours[i].blue});
    image.indices.assign(static_cast<size_t>(image.width) * static_cast<size_t>(image.height), 0);
    for (int y = 0; y < image.height; ++y)
        png_read_row(
            png, image.indices.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width),
            nullptr);
    // Reads the chunks after the pixels too, so damage there can still make the read fail.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

}  // namespace

bool ReadIndexedPng(const std::string& path, IndexedPng& image) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    const bool ok = ReadPng(file, image);
    std::fclose(file);
    return ok;
}
