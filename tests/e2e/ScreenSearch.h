// Looking for text anywhere in a snapshot, for scripted runs whose screens
// are not laid out to the pixel in advance (boxes, prompts after odd input).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Fonts.h"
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

// Where a text stands and in which colours.
struct TextCells {
    bool found = false;
    int x = 0, top = 0;  // top left pixel of its first cell
    int ink = 0, paper = 0;
};

// Where `text` stands as whole character cells: every glyph pixel in one
// colour, every other pixel of its cells (blanks too) in another. With
// `hotKey` >= 0 that character is expected underlined directly under its
// glyph, inside its own cell, with a pixel row of paper below the underline
// that keeps it apart from whatever follows beneath.
inline TextCells FindTextCells(const IndexedPng& png, const std::string& text, int charHeight,
                               int hotKey = -1) {
    const std::string codes = Cp437FromUtf8(text);
    struct Dot {
        int dx, dy;
        bool ink;
    };
    std::vector<Dot> dots;
    for (size_t i = 0; i < codes.size(); ++i) {
        const uint8_t* rows = GlyphRows(charHeight, static_cast<uint8_t>(codes[i]));
        int lowestInk = -1;
        for (int r = 0; r < charHeight; ++r)
            if (rows[r] != 0) lowestInk = r;
        const bool underlined = static_cast<int>(i) == hotKey;
        if (underlined && lowestInk + 1 >= charHeight) return {};  // no room in the cell
        // The paper row under the underline lies below the cell when the
        // glyph fills the cell down to its last row but one.
        const int cellRows = underlined ? std::max(charHeight, lowestInk + 3) : charHeight;
        for (int r = 0; r < cellRows; ++r) {
            for (int b = 0; b < 8; ++b) {
                bool ink = r < charHeight && (rows[r] & (0x80 >> b)) != 0;
                if (underlined && r == lowestInk + 1) ink = true;
                dots.push_back(Dot{static_cast<int>(i) * 8 + b, r, ink});
            }
        }
    }
    // One ink dot and one paper dot first: most places fail on them at once.
    const auto firstInk = std::find_if(dots.begin(), dots.end(), [](const Dot& d) { return d.ink; });
    const auto firstPaper = std::find_if(dots.begin(), dots.end(), [](const Dot& d) { return !d.ink; });
    if (firstInk == dots.end() || firstPaper == dots.end()) return {};
    const int width = static_cast<int>(codes.size()) * 8;
    int height = charHeight;
    for (const Dot& d : dots) height = std::max(height, d.dy + 1);
    for (int top = 0; top + height <= png.height; ++top) {
        for (int left = 0; left + width <= png.width; ++left) {
            const int ink = png.At(left + firstInk->dx, top + firstInk->dy);
            const int paper = png.At(left + firstPaper->dx, top + firstPaper->dy);
            if (ink == paper) continue;
            bool match = true;
            for (size_t k = 0; k < dots.size() && match; ++k)
                match = png.At(left + dots[k].dx, top + dots[k].dy) == (dots[k].ink ? ink : paper);
            if (match) return TextCells{true, left, top, ink, paper};
        }
    }
    return {};
}
