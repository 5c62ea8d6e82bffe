// Looking for text anywhere in a snapshot, for scripted runs whose screens
// are not laid out to the pixel in advance (boxes, prompts after odd input).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "support/PngRead.h"

// Whether `text` stands anywhere on the screen in glyphs of the given height,
// in one colour on another.
inline bool FindsText(const IndexedPng& png, const std::string& text, int charHeight) {
    // Leading blanks match every plain area: the search starts behind them.
    std::string codes = Cp437FromUtf8(text);
    codes.erase(0, codes.find_first_not_of(' '));
    struct Dot {
        int dx, dy;
        bool ink;
    };
    // One ink dot and one paper dot first: a plain area fails on them at once.
    std::vector<Dot> dots, firstInk, firstPaper;
    for (size_t i = 0; i < codes.size(); ++i) {
        const uint8_t* rows = GlyphRows(charHeight, static_cast<uint8_t>(codes[i]));
        for (int r = 0; r < charHeight; ++r)
            for (int b = 0; b < 8; ++b) {
                const Dot dot{static_cast<int>(i) * 8 + b, r, (rows[r] & (0x80 >> b)) != 0};
                std::vector<Dot>& to = dot.ink ? (firstInk.empty() ? firstInk : dots)
                                               : (firstPaper.empty() ? firstPaper : dots);
                to.push_back(dot);
            }
    }
    if (firstInk.empty() || firstPaper.empty()) return false;
    const int width = static_cast<int>(codes.size()) * 8;
    for (int top = 0; top + charHeight <= png.height; ++top) {
        for (int left = 0; left + width <= png.width; ++left) {
            const int fg = png.At(left + firstInk[0].dx, top + firstInk[0].dy);
            const int bg = png.At(left + firstPaper[0].dx, top + firstPaper[0].dy);
            if (fg == bg) continue;
            bool match = true;
            for (size_t k = 0; k < dots.size() && match; ++k)
                match = png.At(left + dots[k].dx, top + dots[k].dy) == (dots[k].ink ? fg : bg);
            if (match) return true;
        }
    }
    return false;
}
