// Reading the framebuffer after a frame has been drawn: pixels, runs of a
// colour, and whether a text stands at a place (checked by drawing the same
// text again over it: opaque text cells change nothing only when the same
// text in the same colours is already there).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/Display.h"
#include "platform/Platform.h"
#include "platform/core/Screen.h"
#include "support/HeadlessPlatform.h"
#include "support/TestScreen.h"

class FrameFixture : public HeadlessPlatform {
protected:
    LessonRecords records;  // the plot's layout, as the frames leave it

    const Screen& Shown() const { return *device.AttachedScreen(); }

    int Pixel(int x, int y) const {
        const Screen& s = Shown();
        return s.pixels[static_cast<size_t>(y) * s.width + x];
    }

    // The colours a scheme gives after the desk scheme (schemes that keep the
    // background on two-colour screens then keep the desk's).
    ColourPair Scheme(int n) {
        ApplyColourScheme(records.display, ColourRole::Desk);
        ApplyColourScheme(records.display, static_cast<ColourRole>(n));
        return {ForegroundColour(), BackgroundColour()};
    }

    // Every column of screen row y that has the given colour.
    std::vector<int> ColumnsOfColour(int y, int colour) const {
        std::vector<int> columns;
        for (int x = 0; x < Shown().width; ++x)
            if (Pixel(x, y) == colour) columns.push_back(x);
        return columns;
    }

    std::vector<uint8_t> Region(int x, int y, int width, int height) const {
        std::vector<uint8_t> out;
        for (int row = y; row < y + height; ++row)
            for (int col = x; col < x + width; ++col)
                out.push_back(static_cast<uint8_t>(Pixel(col, row)));
        return out;
    }

    static int GlyphCount(std::string_view utf8) {
        int n = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++n;
        return n;
    }

    // A graphic text with its bottom pixel row at y (window 0 without a bar).
    ::testing::AssertionResult HoldsText(int x, int y, std::string_view text, int scheme) {
        ApplyColourScheme(records.display, static_cast<ColourRole>(scheme));
        return HoldsTextIn(x, y, text, ForegroundColour(), BackgroundColour());
    }

    // The same in given colours.
    ::testing::AssertionResult HoldsTextIn(int x, int y, std::string_view text, int fg, int bg) {
        const int w = GlyphCount(text) * 8;
        const int top = y - CharHeight() + 1;
        const auto before = Region(x, top, w, CharHeight());
        SetColours(fg, bg);
        DrawText(x, y, text);
        if (Region(x, top, w, CharHeight()) == before) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "\"" << text << "\" not at (" << x << ", " << y << ") in " << fg << " on " << bg;
    }

    // A text printed at the text cursor in the colours currently selected.
    // Grid lines drawn across the label afterwards are allowed: a pixel
    // column that is foreground over the whole cell height is no glyph.
    ::testing::AssertionResult HoldsCellText(int row, int column, std::string_view text) {
        const int w = GlyphCount(text) * 8;
        const int h = CharHeight();
        const int x = (column - 1) * 8;
        const int y = (row - 1) * h;
        const auto before = Region(x, y, w, h);
        SetTextCursor(row, column);
        PrintText(text);
        const auto after = Region(x, y, w, h);
        for (int col = 0; col < w; ++col) {
            bool crossed = true;
            for (int r = 0; r < h; ++r)
                crossed = crossed && before[r * w + col] == ForegroundColour();
            if (crossed) continue;
            for (int r = 0; r < h; ++r)
                if (before[r * w + col] != after[r * w + col])
                    return ::testing::AssertionFailure()
                           << "\"" << text << "\" not at row " << row << ", column " << column;
        }
        return ::testing::AssertionSuccess();
    }
};
