// Graphic text, the text cursor and printing at it.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "ScreenProbe.h"
#include "numbers/NumberText.h"
#include "platform/core/Fonts.h"
#include "support/HeadlessPlatform.h"

namespace {

class TextTest : public HeadlessPlatform {
protected:
    // Paints the screen in a colour that text never uses, so untouched
    // pixels can be told from background pixels.
    void Paint(int colour) {
        SetColours(colour, colour);
        SetFillPattern(8);
        FillBox(-1000, -1000, 1000, 1000);
    }

    // Whether the cell with its top left at absolute (x, top) shows the
    // code page 437 character in foreground fg on background bg.
    ::testing::AssertionResult CellShows(int x, int top, uint8_t code, int fg, int bg) {
        const int h = CharHeight();
        const uint8_t* rows = GlyphRows(h, code);
        for (int r = 0; r < h; ++r)
            for (int px = 0; px < 8; ++px) {
                int expected = (rows[r] >> (7 - px) & 1) ? fg : bg;
                if (ScreenAt(x + px, top + r) != expected)
                    return ::testing::AssertionFailure() << "pixel " << x + px << "," << top + r;
            }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(TextTest, DrawTextPutsTheCellsBottomRowAtY) {
    for (int mode : {kModeVga, kModeEga, kModeVga256}) {
        SCOPED_TRACE(mode);
        SetVideoMode(mode);
        const int h = CharHeight();
        Paint(9);
        SetColours(1, 2);
        DrawText(10, 40, "A\xC2\xB7");  // "A·"
        const int top = 40 - h + 1;
        EXPECT_TRUE(CellShows(10, top, 'A', 1, 2));
        EXPECT_TRUE(CellShows(18, top, 0xFA, 1, 2));
        for (int x = 9; x <= 26; ++x) {
            EXPECT_EQ(ScreenAt(x, top - 1), 9) << x;
            EXPECT_EQ(ScreenAt(x, 41), 9) << x;
        }
        EXPECT_EQ(ScreenAt(9, 40), 9);
        EXPECT_EQ(ScreenAt(26, 40), 9);
    }
}

TEST_F(TextTest, DrawTextIsClippedAndRelativeToTheWindow) {
    Paint(9);
    SetColours(15, 9);
    OpenWindow(1, 100, 100, 30, 30);  // work area 101..128 x 101..128
    SetColours(1, 2);
    DrawText(-4, 10, "WWWWWWWW");  // from x = 97: the first cell half outside
    for (int y = 100; y <= 111; ++y) {
        EXPECT_EQ(ScreenAt(100, y), 15) << y;  // the frame on the left
        EXPECT_EQ(ScreenAt(129, y), 15) << y;  // and on the right
    }
    EXPECT_EQ(ScreenAt(110, 100), 15);  // the top of the frame
    EXPECT_NE(ScreenAt(110, 101), 9);   // text inside the work area
    // Far off: nothing, no fault.
    DrawText(INT_MAX - 3, INT_MIN, "far");
    DrawText(-2000000000, 10, std::string(300, 'x'));
}

TEST_F(TextTest, CursorIsHeldToTheLastFullRowAndColumn) {
    // 98 x 16 work area: one text row of 12 columns at 16-pixel cells.
    OpenWindow(1, 0, 100, 100, 18);
    struct Case {
        int row, column, wantRow, wantColumn;
    };
    const Case cases[] = {{2, 1, 1, 1}, {1, 50, 1, 12}, {0, 0, 1, 1}, {-5, 12, 1, 12}, {1, 11, 1, 11}};
    for (const Case& c : cases) {
        SetTextCursor(c.row, c.column);
        EXPECT_EQ(TextCursorRow(), c.wantRow) << c.row << "," << c.column;
        EXPECT_EQ(TextCursorColumn(), c.wantColumn) << c.row << "," << c.column;
    }
    SelectWindow(0);
    SetTextCursor(31, 81);
    EXPECT_EQ(TextCursorRow(), 30);
    EXPECT_EQ(TextCursorColumn(), 80);
}

TEST_F(TextTest, PrintTextWritesCellsAtTheCursorAndAdvances) {
    Paint(9);
    SetColours(1, 2);
    SetTextCursor(2, 3);
    PrintText("Zeit t");
    EXPECT_EQ(TextCursorRow(), 2);
    EXPECT_EQ(TextCursorColumn(), 9);
    const char* text = "Zeit t";
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(CellShows(16 + 8 * i, 16, uint8_t(text[i]), 1, 2)) << i;
    EXPECT_EQ(ScreenAt(15, 16), 9);
    EXPECT_EQ(ScreenAt(64, 16), 9);

    PrintNewline();
    EXPECT_EQ(TextCursorRow(), 3);
    EXPECT_EQ(TextCursorColumn(), 1);
    SetTextCursor(30, 5);
    PrintNewline();  // no scrolling: held at the last row
    EXPECT_EQ(TextCursorRow(), 30);
    EXPECT_EQ(TextCursorColumn(), 1);
}

TEST_F(TextTest, CharactersBeyondTheLastColumnAreNotDrawn) {
    Paint(9);
    OpenWindow(1, 0, 100, 100, 40);  // work area 1..98: 12 columns, the 13th partly visible
    SetColours(1, 2);
    SetTextCursor(1, 11);
    PrintText("ABC");
    EXPECT_TRUE(CellShows(1 + 80, 101, 'A', 1, 2));
    EXPECT_TRUE(CellShows(1 + 88, 101, 'B', 1, 2));
    for (int y = 101; y < 117; ++y) {
        EXPECT_EQ(ScreenAt(97, y), 9);
        EXPECT_EQ(ScreenAt(98, y), 9);
    }
    EXPECT_EQ(TextCursorColumn(), 12);
}

TEST_F(TextTest, NumbersArePrintedInTheirStandardTextAndFormat) {
    SetColours(1, 0);
    PrintNumber(2.5);
    EXPECT_EQ(TextCursorColumn(), 1 + int(StandardNumberText(2.5).size()));
    PrintFormatted(12.3456, "#.###");
    EXPECT_EQ(TextCursorColumn(), 1 + int(StandardNumberText(2.5).size() + FormatNumber(12.3456, "#.###").size()));
    std::string shown = StandardNumberText(2.5) + FormatNumber(12.3456, "#.###");
    for (size_t i = 0; i < shown.size(); ++i)
        EXPECT_TRUE(CellShows(int(8 * i), 0, uint8_t(shown[i]), 1, 0)) << i;
}

}  // namespace
