// The platform on a headless VGA screen with the program's records at their
// start values, and a look at the text cells of the current window.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/Popup.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"
#include "platform/core/Screen.h"
#include "support/HeadlessPlatform.h"
#include "support/TestScreen.h"

// Text cells a UTF-8 text takes: one per character.
inline int CellCount(std::string_view utf8) {
    int n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class EntryFixture : public HeadlessPlatform {
public:
    void SetUp() override {
        HeadlessPlatform::SetUp();
        UseScreen(kVgaColour);
    }

    void UseScreen(const TestScreen& screen) {
        UseTestScreen(records, screen);
        ResetOscillatorRecords(records.model);
        records.model.sweep = SweepState{};
        records.model.graphKind = GraphKind::DisplacementForceVelocity;
        records.model.eigenfrequency = Eigenfrequency(records.model.params);
        UpdateFrequencyReadouts(records.model.readouts, records.model.params.f_err,
                                records.model.eigenfrequency);
    }

    // The lesson's records that the dialogs and the start-up screen work on.
    PopupRecords popup;
    LessonRecords records;

    const Screen& Shown() const { return *device.AttachedScreen(); }
    std::vector<uint8_t> ScreenPixels() const { return Shown().pixels; }

    int Pixel(int x, int y) const { return Region(x, y, 1, 1)[0]; }

    // Absolute pixels of a rectangle.
    std::vector<uint8_t> Region(int x, int y, int width, int height) const {
        const Screen& s = Shown();
        std::vector<uint8_t> out;
        for (int row = y; row < y + height; ++row)
            for (int col = x; col < x + width; ++col)
                out.push_back(s.pixels[static_cast<size_t>(row) * static_cast<size_t>(s.width) +
                                       static_cast<size_t>(col)]);
        return out;
    }

    // Whether the text stands in the cells from (row, column) of the current
    // window in the current colours: printing it again over itself changes
    // nothing only if it is already there.
    ::testing::AssertionResult HoldsCellText(int row, int column, std::string_view text) {
        const int x = WorkAreaOriginX() + (column - 1) * 8;
        const int y = WorkAreaOriginY() + (row - 1) * CharHeight();
        const int width = CellCount(text) * 8;
        const auto before = Region(x, y, width, CharHeight());
        SetTextCursor(row, column);
        PrintText(text);
        if (Region(x, y, width, CharHeight()) == before) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "\"" << text << "\" not at row " << row << ", column " << column;
    }
};
