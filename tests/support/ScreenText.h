// Reading texts back from a snapshot, glyph cell by glyph cell, in the
// program's 8-pixel-wide fonts.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/PngRead.h"

// Whether the text cell row with its bottom pixel row at `bottomRow` shows
// `text` (UTF-8) from x on: glyph pixels in `fg`, the others in `bg`.
::testing::AssertionResult ShowsText(const IndexedPng& png, int x, int bottomRow, int charHeight,
                                     const std::string& text, int fg, int bg);

// Where on the screen `text` shows in `fg` on `bg`, searched row by row from
// the top left; found is false when it shows nowhere.
struct TextPlace {
    bool found = false;
    int x = 0;
    int bottomRow = 0;
};
TextPlace FindText(const IndexedPng& png, int charHeight, const std::string& text, int fg, int bg);

// FindText as a gtest assertion that names the text it missed.
::testing::AssertionResult ShowsTextSomewhere(const IndexedPng& png, int charHeight,
                                              const std::string& text, int fg, int bg);
