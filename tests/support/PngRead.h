// Reading back the PNG files the program writes, for tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Screen.h"

struct IndexedPng {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;  // row by row, one per pixel
    std::vector<Rgb> palette;

    uint8_t At(int x, int y) const {
        return indices[static_cast<size_t>(y) * static_cast<size_t>(width) +
                       static_cast<size_t>(x)];
    }
};

// Reads an 8-bit palette PNG; false if the file is missing, broken, or not
// an 8-bit palette image.
bool ReadIndexedPng(const std::string& path, IndexedPng& image);
