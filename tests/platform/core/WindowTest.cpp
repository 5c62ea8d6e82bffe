// Numbered windows: frames, work areas, clip, clearing and the desktop.
#include <gtest/gtest.h>

#include "ScreenProbe.h"
#include "support/HeadlessPlatform.h"

namespace {

class WindowTest : public HeadlessPlatform {};

TEST_F(WindowTest, OpenedWindowHasAFrameAndItsWorkAreaInside) {
    SetColours(4, 0);
    OpenWindow(1, 100, 50, 200, 100);
    EXPECT_EQ(CurrentWindow(), 1);
    EXPECT_EQ(WorkAreaOriginX(), 101);
    EXPECT_EQ(WorkAreaOriginY(), 51);
    EXPECT_EQ(WorkAreaWidth(), 198);
    EXPECT_EQ(WorkAreaHeight(), 98);

    PixelSet frame;
    for (int x = 100; x <= 299; ++x) frame.insert({x, 50}), frame.insert({x, 149});
    for (int y = 50; y <= 149; ++y) frame.insert({100, y}), frame.insert({299, y});
    EXPECT_EQ(PixelsOfColour(4), frame);

    // The clip is the work area.
    EXPECT_EQ(GetPixel(0, 0), 0);
    EXPECT_EQ(GetPixel(197, 97), 0);
    EXPECT_EQ(GetPixel(-1, 0), -1);
    EXPECT_EQ(GetPixel(198, 0), -1);
    EXPECT_EQ(GetPixel(0, 98), -1);
}

TEST_F(WindowTest, WorkAreaPartlyOffScreenIsClippedToTheScreen) {
    OpenWindow(2, 600, 400, 100, 100);  // work area 601..698 x 401..498
    EXPECT_EQ(WorkAreaWidth(), 98);
    EXPECT_EQ(GetPixel(38, 78), 0);     // absolute (639, 479)
    EXPECT_EQ(GetPixel(39, 0), -1);
    EXPECT_EQ(GetPixel(0, 79), -1);
    SetColours(6, 0);
    FillBox(0, 0, 97, 97);
    EXPECT_EQ(PixelsOfColour(6).size(), size_t(39 * 79));

    OpenWindow(3, 700, 10, 50, 50);  // entirely off screen: nothing is drawn
    SetFillPattern(8);
    FillBox(0, 0, 47, 47);
    EXPECT_EQ(GetPixel(0, 0), -1);
    EXPECT_EQ(PixelsOfColour(6).size(), size_t(39 * 79));
}

TEST_F(WindowTest, CloseAndSelectSwitchTheCurrentWindow) {
    OpenWindow(1, 10, 10, 100, 100);
    OpenWindow(2, 200, 200, 50, 50);
    EXPECT_EQ(CurrentWindow(), 2);
    SelectWindow(1);
    EXPECT_EQ(CurrentWindow(), 1);
    EXPECT_EQ(WorkAreaOriginX(), 11);
    EXPECT_EQ(GetPixel(98, 98), -1);  // outside window 1's work area (it ends at 97)

    SelectWindow(4);  // not open: ignored
    EXPECT_EQ(CurrentWindow(), 1);
    CloseWindow(3);   // not open: ignored
    EXPECT_EQ(CurrentWindow(), 1);

    CloseWindow(2);   // not current: window 1 stays
    EXPECT_EQ(CurrentWindow(), 1);
    SelectWindow(2);
    EXPECT_EQ(CurrentWindow(), 1);

    uint64_t before = PlatformScreen().drawCounter;
    PixelSet frames = PixelsOfColour(15);
    CloseWindow(1);   // current: window 0 takes over, nothing is drawn
    EXPECT_EQ(CurrentWindow(), 0);
    EXPECT_EQ(WorkAreaOriginX(), 0);
    EXPECT_EQ(GetPixel(639, 479), 0);
    EXPECT_EQ(PixelsOfColour(15), frames);
    EXPECT_EQ(PlatformScreen().drawCounter, before);
}

TEST_F(WindowTest, WindowZeroStartsBelowTheMenuBar) {
    SetWindowZeroTop(20);
    EXPECT_EQ(WorkAreaOriginY(), 20);
    EXPECT_EQ(WorkAreaHeight(), 460);
    EXPECT_EQ(GetPixel(0, -1), -1);
    EXPECT_EQ(GetPixel(0, 459), 0);
    SetColours(2, 0);
    DrawLine(0, 0, 10, 0);
    EXPECT_EQ(ScreenAt(5, 20), 2);

    // Closing window 0 opens the whole screen to drawing, bar row included;
    // the origin stays below the bar.
    OpenWindow(1, 100, 100, 50, 50);
    CloseWindow(0);
    EXPECT_EQ(CurrentWindow(), 0);
    EXPECT_EQ(WorkAreaOriginY(), 20);
    EXPECT_EQ(GetPixel(0, -20), 0);
    SelectWindow(1);  // window 1 is still open
    EXPECT_EQ(CurrentWindow(), 1);

    SelectWindow(0);
    EXPECT_EQ(GetPixel(0, -1), -1);
    SetWindowZeroTop(0);
    EXPECT_EQ(GetPixel(0, 0), 0);
    EXPECT_EQ(WorkAreaHeight(), 480);
}

TEST_F(WindowTest, ClearingUsesDesktopColoursForWindowZeroAndThePatternForOthers) {
    SetWindowZeroTop(20);
    SetColours(7, 7);
    FillBox(0, -20, 639, 459);  // clipped to the work area: the bar row keeps 0
    SetDesktopColours(3, 5);
    SetColours(1, 2);
    ClearWindow(0);
    EXPECT_EQ(PixelsOfColour(5).size(), size_t(640 * 460));
    EXPECT_EQ(PixelsOfColour(0).size(), size_t(640 * 20));

    OpenWindow(1, 10, 30, 40, 40);  // frame in colour 1, work area 11..48 x 31..68
    SetFillPattern(4);
    SetTextCursor(2, 3);
    ASSERT_EQ(TextCursorRow(), 2);
    ClearWindow(1);
    for (int y = 31; y <= 68; ++y)
        for (int x = 11; x <= 48; ++x) EXPECT_EQ(ScreenAt(x, y), (x + y) % 2 == 0 ? 1 : 2);
    EXPECT_EQ(ScreenAt(10, 30), 1);  // the frame stays
    EXPECT_EQ(ScreenAt(49, 69), 1);
    EXPECT_EQ(TextCursorRow(), 1);
    EXPECT_EQ(TextCursorColumn(), 1);

    // The clip does not limit a clear.
    SetClip(0, 0, 1, 1);
    SetFillPattern(8);
    SetColours(9, 0);
    ClearWindow(1);
    EXPECT_EQ(ScreenAt(48, 68), 9);
}

TEST_F(WindowTest, EachWindowKeepsItsOwnTextCursor) {
    OpenWindow(1, 0, 100, 300, 200);
    EXPECT_EQ(TextCursorRow(), 1);
    SetTextCursor(2, 3);
    OpenWindow(2, 320, 100, 300, 200);
    EXPECT_EQ(TextCursorRow(), 1);
    EXPECT_EQ(TextCursorColumn(), 1);
    SetTextCursor(5, 7);
    SelectWindow(1);
    EXPECT_EQ(TextCursorRow(), 2);
    EXPECT_EQ(TextCursorColumn(), 3);
    SelectWindow(2);
    EXPECT_EQ(TextCursorRow(), 5);
    EXPECT_EQ(TextCursorColumn(), 7);
    // Reopening a window homes its cursor.
    OpenWindow(1, 0, 100, 300, 200);
    EXPECT_EQ(TextCursorRow(), 1);
}

}  // namespace
