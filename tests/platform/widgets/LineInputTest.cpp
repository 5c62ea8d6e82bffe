#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ModalTestSupport.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"

namespace {

constexpr int kRow = 5;
constexpr int kColumn = 10;
const std::string kOldText = "ABCDEFGHIJ";

// The entry window of the program: window 2 with its text in colours 14 on
// 1 over a screen that already shows a line of text.
void PrepareField() {
    OpenWindow(2, 6, 100, 316, 120);
    SetColours(14, 1);
    SetFillPattern(8);
    SetColours(1, 1);
    ClearWindow(2);
    SetColours(14, 1);
    SetTextCursor(kRow, kColumn);
    PrintText(kOldText);
    SetTextCursor(kRow, kColumn);
}

// What the screen shows with `text` printed over the field; the field is
// put back as PrepareField left it.
std::vector<uint8_t> ScreenWithPrinted(HeadlessDevice& device, const std::string& text) {
    SetTextCursor(kRow, kColumn);
    PrintText(text);
    std::vector<uint8_t> printed = Framebuffer(device);
    SetTextCursor(kRow, kColumn);
    PrintText(kOldText);
    SetTextCursor(kRow, kColumn);
    return printed;
}

// A window whose work area is 78 pixels wide, nine full cells, white on
// black.
void PrepareNineCellField() {
    OpenWindow(1, 100, 100, 80, 40);
    SetColours(15, 0);
    SetFillPattern(0);
    ClearWindow(1);
}

// Prints `text` into the nine cells and puts the cursor back at the start.
void PrintNineCells(const std::string& text) {
    SetTextCursor(1, 1);
    PrintText(text);
    SetTextCursor(1, 1);
}

// Keys typed into the nine cells, what the input returns, and what the
// cells show afterwards.
struct FieldCase {
    const char* name;
    std::string keys;
    std::string result;
    std::string shown;
};

// Each case typed into the nine cells as they show `start`, with the
// default where InputLine(defaultFrom, defaultCells) takes it.
void ExpectFieldCases(HeadlessDevice& device, const std::vector<FieldCase>& cases,
                      const std::string& start, int defaultFrom = 0, int defaultCells = 0) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrintNineCells(c.shown);
        const std::vector<uint8_t> expected = Framebuffer(device);
        PrintNineCells(start);
        device.QueueText(c.keys);
        EXPECT_EQ(InputLine(defaultFrom, defaultCells), c.result);
        EXPECT_TRUE(Framebuffer(device) == expected) << "the field does not show " << c.shown;
    }
}

struct LineCase {
    const char* name;
    std::vector<std::string> keys;
    std::string result;  // code page 437
    std::string shown;   // the field afterwards, UTF-8
};

class LineInput : public HeadlessPlatform {};

TEST_F(LineInput, EditingKeysAndWhatStaysOnScreen) {
    const std::vector<LineCase> cases = {
        {"typed text covers the old text", {"2", ".", "5", kKeyEnter}, "2.5", "2.5DEFGHIJ"},
        {"Enter alone", {kKeyEnter}, "", kOldText},
        {"Backspace shows the old cell again",
         {"a", "b", "c", kKeyBackspace, kKeyBackspace, "d", kKeyEnter},
         "ad",
         "adCDEFGHIJ"},
        {"Backspace with nothing typed",
         {kKeyBackspace, kKeyBackspace, "x", kKeyEnter},
         "x",
         "xBCDEFGHIJ"},
        {"Esc clears what was typed", {"1", "2", "3", kKeyEsc, kKeyEnter}, "", kOldText},
        {"typing goes on after Esc", {"1", "2", kKeyEsc, "7", kKeyEnter}, "7", "7BCDEFGHIJ"},
        {"special and control keys are ignored",
         {"a", kKeyLeft, kKeyF1, kKeyDelete, "\t", "b", kKeyEnter},
         "ab",
         "abCDEFGHIJ"},
        {"umlauts as code page 437", {"\x84", "\xE1", kKeyEnter}, "\x84\xE1", "äßCDEFGHIJ"},
        {"blanks and commas are characters", {" ", "0", ",", "5", kKeyEnter}, " 0,5", " 0,5EFGHIJ"},
    };
    PrepareField();
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> expected = ScreenWithPrinted(device, c.shown);
        for (const std::string& k : c.keys) device.QueueKey(k);
        EXPECT_EQ(InputLine(), c.result);
        EXPECT_TRUE(Framebuffer(device) == expected) << "the field does not show " << c.shown;
        ScreenWithPrinted(device, kOldText);
    }
}

TEST_F(LineInput, KeepsCursorWindowAndColours) {
    PrepareField();
    device.QueueText("42\r");
    EXPECT_EQ(InputLine(), "42");
    EXPECT_EQ(CurrentWindow(), 2);
    EXPECT_EQ(ForegroundColour(), 14);
    EXPECT_EQ(BackgroundColour(), 1);
    EXPECT_EQ(TextCursorRow(), kRow);
    EXPECT_EQ(TextCursorColumn(), kColumn);
}

TEST_F(LineInput, AtMost255Characters) {
    PrepareField();
    device.QueueText(std::string(300, '7'));
    device.QueueKey(kKeyBackspace);
    device.QueueText("8\r");
    EXPECT_EQ(InputLine(), std::string(254, '7') + "8");
}

// A work area 78 pixels wide holds nine full cells. A longer text moves left
// so that its last eight characters and the cursor cell stay in view.
TEST_F(LineInput, ALongTextScrollsInsideTheField) {
    const std::vector<FieldCase> cases = {
        {"eight characters fit without moving", "abcdefgh\r", "abcdefgh", "abcdefghI"},
        {"a longer text shows its end", "abcdefghijkl\r", "abcdefghijkl", "efghijklI"},
        {"Backspace moves it back", "abcdefghijkl\b\b\b\b\b\r", "abcdefg", "abcdefgHI"},
        {"Esc shows the old cells", "abcdefghijkl\x1b\r", "", "ABCDEFGHI"},
    };
    PrepareNineCellField();
    ExpectFieldCases(device, cases, "ABCDEFGHI");
    // Nothing is drawn outside the nine cells, however long the text.
    PrintNineCells("ABCDEFGHI");
    const std::vector<uint8_t> before = Framebuffer(device);
    device.QueueText(std::string(40, 'x') + "\r");
    InputLine();
    const std::vector<uint8_t> after = Framebuffer(device);
    const int width = ScreenPixelWidth();
    for (int y = 0; y < ScreenPixelHeight(); ++y) {
        for (int x = 0; x < width; ++x) {
            const size_t i = static_cast<size_t>(y) * width + x;
            const bool inside = x >= WorkAreaOriginX() && x < WorkAreaOriginX() + 9 * 8 &&
                                y >= WorkAreaOriginY() && y < WorkAreaOriginY() + CharHeight();
            if (!inside) {
                ASSERT_EQ(after[i], before[i]) << "pixel " << x << "," << y << " outside the nine cells";
            }
        }
    }
}

// A default four cells behind the cursor, as the number entry shows it: a
// text that reaches it shows alone, with nothing of the default after it
// (typing 1e-12 over "    0.1" must not read "1e-12.1"); a shorter one, or
// deleting back to it, leaves the default as it stands.
TEST_F(LineInput, TypedTextReachingTheDefaultShowsAlone) {
    const std::vector<FieldCase> cases = {
        {"a short text leaves the default", "12\r", "12", "12  0.1  "},
        {"four characters still leave it", "1234\r", "1234", "12340.1  "},
        {"five cover it", "1e-12\r", "1e-12", "1e-12    "},
        {"six cover it", "0.0009\r", "0.0009", "0.0009   "},
        {"deleting back shows it again", "1e-12\b\r", "1e-1", "1e-10.1  "},
        {"Esc shows it again", "1e-12\x1b\r", "", "    0.1  "},
    };
    PrepareNineCellField();
    ExpectFieldCases(device, cases, "    0.1  ", 4, 3);
}

class LineInputLook : public PeekingPlatform {};

TEST_F(LineInputLook, CursorUnderlineFollowsTheText) {
    OpenWindow(2, 6, 100, 316, 40);
    SetColours(15, 0);
    SetTextCursor(1, 1);
    const int left = WorkAreaOriginX();
    const int bottom = WorkAreaOriginY() + CharHeight() - 1;
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey("a"); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyBackspace); });
    device.steps.push_back([](PeekingDevice& d) { d.QueueKey(kKeyEnter); });
    EXPECT_EQ(InputLine(), "");
    ASSERT_GE(device.peeks.size(), 3u);
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(PeekPixel(0, left + x, bottom), 15) << "cursor in the first cell";
        EXPECT_EQ(PeekPixel(1, left + 8 + x, bottom), 15) << "cursor after the typed a";
        EXPECT_EQ(PeekPixel(2, left + x, bottom), 15) << "cursor back in the first cell";
        EXPECT_EQ(PeekPixel(2, left + 8 + x, bottom), 0) << "second cell cleared again";
    }
    EXPECT_EQ(GetPixel(0, CharHeight() - 1), 0) << "cursor removed at the end";
}

}  // namespace
