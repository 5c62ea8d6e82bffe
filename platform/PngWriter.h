// PNG files through libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Screen.h"

// 8-bit indexed PNG: one PNG pixel per value, palette of `palette.size()`
// entries (at most 256). Returns false if the file could not be written.
bool WriteIndexedPng(const std::string& path, int width, int height,
                     const std::vector<uint8_t>& indices, const std::vector<Rgb>& palette);

// The screen as shown: index = colour number, palette = the colours the
// screen shows for each colour number.
bool WriteScreenPng(const std::string& path, const Screen& screen);
