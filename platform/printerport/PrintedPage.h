// The page a dot-matrix printer makes of an ESC/P byte stream, at 360 dots
// per inch: the interpreter behind the virtual printer.
//
// Understood: CR, LF, ESC 2 / ESC 0 / ESC 3 n (line spacing), ESC J n (paper
// feed), ESC @ (reset), ESC * m n1 n2 in the modes 0, 1, 2, 3, 4, 6 (8 dots a
// column) and 32, 33, 38, 39, 40 (24 dots a column), and ESC K / L / Y / Z.
// Everything else is skipped; a sequence cut off at the end is ignored.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// A printout's paper: one bit per 1/360 inch square, 1 = ink.
struct PrintedPage {
    static constexpr int kDotsPerInch = 360;

    int pins = 8;      // the printer model that printed the page: 8 or 24
    int width = 0;     // pixels
    int height = 0;    // pixels
    int stride = 0;    // bytes per row
    std::vector<uint8_t> bits;  // rows of `stride` bytes, leftmost pixel = bit 7

    bool InkAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return false;
        return (bits[static_cast<size_t>(y) * stride + x / 8] & (0x80 >> (x % 8))) != 0;
    }
    long InkCount() const;
};

// Puts the byte stream on paper as the printer model `pins` (8 or 24) prints
// it; 0 for a model not known, which counts as an 8-pin one. Either way the
// printer counts as a 24-pin one when the stream uses a 24-dot bit-image
// mode anywhere.
PrintedPage PrintOnPage(const std::vector<uint8_t>& bytes, int pins = 0);

// Writes the page as a two-colour PNG to an open file; false on failure.
bool WritePagePng(const PrintedPage& page, std::FILE* file);
