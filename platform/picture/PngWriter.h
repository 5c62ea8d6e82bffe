// PNG files through libpng.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Screen.h"

// Fills one row of palette indices (`width` bytes) for row y.
using PngRowSource = std::function<void(int y, uint8_t* row)>;

// 8-bit indexed PNG written row by row to an open file, so that a large
// image (a printed page) never has to stand in memory as bytes. Palette of
// at most 256 entries. Returns false if the image could not be written.
bool WriteIndexedPngRows(std::FILE* file, int width, int height, const std::vector<Rgb>& palette,
                         const PngRowSource& rowSource);

// 8-bit indexed PNG: one PNG pixel per value, palette of `palette.size()`
// entries (at most 256). Returns false if the file could not be written.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<Rgb>& palette);

// The screen as shown: index = colour number, palette = the colours the
// screen shows for each colour number.
bool WriteScreenPng(const std::string& path, const Screen& screen);
// The same picture, byte for byte, into an open file (left open).
bool WriteScreenPngTo(std::FILE* file, const Screen& screen);

// Lets `write` fill an open file, then closes it: true when everything was
// written and the file closed well. Memory running out while writing counts
// as not written.
bool WriteAndClose(std::FILE* file, const std::function<bool(std::FILE*)>& write);

// What `write` puts into a file, as bytes in memory (a download has no file);
// empty if it could not be written or memory ran out.
std::vector<uint8_t> PngBytes(const std::function<bool(std::FILE*)>& write);
