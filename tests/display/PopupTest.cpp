// The entry window over its saved screen area, and the continue prompt.
#include <ostream>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestMenuBar.h"
#include "display/Display.h"
#include "display/Popup.h"
#include "platform/widgets/ModalLayout.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"
#include "support/StagedEvents.h"
#include "support/TestDisplay.h"

namespace {

struct PopupGeometry {
    const TestScreen* screen;
    int savedRight, savedTop, savedBottom;  // window 0 drawing coordinates, from x 0
    int x, y, width, height;                // the window, screen pixels
};
// Names the case in test listings and failure messages.
void PrintTo(const PopupGeometry& c, std::ostream* os) {
    *os << c.screen->name << ": window at (" << c.x << ", " << c.y << "), " << c.width << "x"
        << c.height;
}

class PopupWindow : public HeadlessPlatform, public ::testing::WithParamInterface<PopupGeometry> {
protected:
    DisplayProfile display;
    void TearDown() override {
        MenuBarRemove();
        HeadlessPlatform::TearDown();
    }
    int Pixel(int x, int y) {
        SelectWindow(0);
        return GetPixel(x, y);
    }
    PopupRecords popup;
};

constexpr int kUnder = 1;    // what stood on the screen before the window opened
constexpr int kChanged = 0;  // drawn while the window was open

// Paints the row or column (x1, y1)-(x2, y2) of window 0 in one colour.
void Paint(int colour, int x1, int y1, int x2, int y2) {
    SelectWindow(0);
    SetColours(colour, colour);
    SetFillPattern(8);
    FillBox(x1, y1, x2, y2);
}

TEST_P(PopupWindow, SavesAndRestoresItsAreaAndOpensWindowTwo) {
    const PopupGeometry& g = GetParam();
    UseTestDisplay(display, *g.screen);
    MenuBarBuild(TestMenuTexts(display.ScreenWidth <= 320));
    Paint(kUnder, 0, 0, ScreenPixelWidth(), ScreenPixelHeight());

    OpenPopupWindow(display, popup);
    EXPECT_EQ(CurrentWindow(), 2);
    // The work area lies inside the one-pixel frame.
    EXPECT_EQ(WorkAreaOriginX() - 1, g.x);
    EXPECT_EQ(WorkAreaOriginY() - 1, g.y);
    EXPECT_EQ(WorkAreaWidth() + 2, g.width);
    EXPECT_EQ(WorkAreaHeight() + 2, g.height);
    // Scheme 2 is in force for the entry.
    const int fg = ForegroundColour(), bg = BackgroundColour();
    ApplyColourScheme(display, ColourRole::Frame);
    EXPECT_EQ(ForegroundColour(), fg);
    EXPECT_EQ(BackgroundColour(), bg);
    const ColourPair desktop = DesktopColours(display);

    // Mark the edges of the saved area and the pixels just outside it.
    Paint(kChanged, 0, g.savedTop - 1, g.savedRight + 1, g.savedTop);
    Paint(kChanged, 0, g.savedBottom, g.savedRight + 1, g.savedBottom + 1);
    Paint(kChanged, g.savedRight, g.savedTop, g.savedRight + 1, g.savedBottom);
    ClosePopupWindow(display, popup);

    EXPECT_EQ(CurrentWindow(), 0);
    for (int x : {0, g.savedRight / 2, g.savedRight}) {
        EXPECT_EQ(Pixel(x, g.savedTop), kUnder) << "top edge, x " << x;
        EXPECT_EQ(Pixel(x, g.savedBottom), kUnder) << "bottom edge, x " << x;
        EXPECT_EQ(Pixel(x, g.savedTop - 1), kChanged) << "above, x " << x;
        EXPECT_EQ(Pixel(x, g.savedBottom + 1), kChanged) << "below, x " << x;
    }
    for (int y : {g.savedTop, (g.savedTop + g.savedBottom) / 2, g.savedBottom}) {
        EXPECT_EQ(Pixel(g.savedRight, y), kUnder) << "right edge, y " << y;
        EXPECT_EQ(Pixel(g.savedRight + 1, y), kChanged) << "right of it, y " << y;
    }
    // The window area (screen pixels) is back to what stood there.
    SetClip(0, 0, ScreenPixelWidth(), ScreenPixelHeight());
    const int top = WorkAreaOriginY();
    EXPECT_EQ(Pixel(g.x, g.y - top), kUnder);
    EXPECT_EQ(Pixel(g.x + g.width - 1, g.y + g.height - 1 - top), kUnder);

    // The entry window set the desktop colours.
    Paint(kUnder, 0, 0, 10, 10);
    ClearWindow(0);
    EXPECT_EQ(Pixel(5, 5), desktop.background % device.AttachedScreen()->colourCount);
}

INSTANTIATE_TEST_SUITE_P(
    UsualScreens, PopupWindow,
    ::testing::Values(PopupGeometry{&kVgaColour, 326, 168, 288, 6, 240, 316, 24},
                      PopupGeometry{&kEgaColour, 326, 122, 210, 6, 175, 316, 17},
                      PopupGeometry{&kCga640, 326, 70, 120, 6, 100, 316, 10},
                      PopupGeometry{&kCga320, 318, 70, 120, 6, 100, 308, 10}),  // across the narrow screen
    [](const auto& info) {
        std::string name = info.param.screen->name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A command chosen at the prompt of the information window opens the entry
// window while window 3 is current: the saved area is still the one in
// window 0 and comes back to the same place.
class PopupOverAWindow : public HeadlessPlatform {
protected:
    DisplayProfile display;
    void TearDown() override {
        MenuBarRemove();
        HeadlessPlatform::TearDown();
    }
    PopupRecords popup;
};

TEST_F(PopupOverAWindow, OpenedFromInsideTheInformationWindowRestoresTheSamePlace) {
    UseTestDisplay(display, kVgaColour);
    MenuBarBuild(TestMenuTexts(false));
    SetFillPattern(8);
    for (int y = 0; y < ScreenPixelHeight(); ++y) Paint(y % 16, 0, y, ScreenPixelWidth() - 1, y);
    SetColours(15, 5);
    OpenWindow(3, 1, sy(display, 20), 317, sy(display, 170));
    ClearWindow(3);
    PrintText(" Das Programm");
    const std::vector<uint8_t> before = device.AttachedScreen()->pixels;

    SelectWindow(3);
    OpenPopupWindow(display, popup);
    ClosePopupWindow(display, popup);
    EXPECT_TRUE(device.AttachedScreen()->pixels == before);
}

class Prompt : public HeadlessPlatform {
protected:
    DisplayProfile display;
    void TearDown() override {
        MenuBarRemove();
        HeadlessPlatform::TearDown();
    }
};

TEST_F(Prompt, RowAndColumnFollowTheScreen) {
    const struct {
        const TestScreen* screen;
        int row, textRow, column;
    } cases[] = {{&kVgaColour, 22, 26, 29}, {&kVgaColour, 24, 28, 29}, {&kEgaColour, 22, 22, 29},
                 {&kCga320, 20, 20, 19},   {&kHercules, 22, 38, 29}};
    for (const auto& c : cases) {
        UseTestDisplay(display, *c.screen);
        // A checkerboard under the prompt, as in the panels of monochrome screens.
        SetColours(1, 0);
        SetFillPattern(4);
        FillBox(0, 0, ScreenPixelWidth(), ScreenPixelHeight());
        SetFillPattern(0);
        const int cellTop = (c.textRow - 1) * CharHeight();
        std::vector<int> before;
        for (int x = (c.column - 1) * 8; x < (c.column + 9) * 8; ++x)
            for (int y = cellTop; y < cellTop + CharHeight(); ++y) before.push_back(GetPixel(x, y));
        device.QueueKey(" ");
        ContinuePrompt(display, c.row);
        EXPECT_EQ(TextCursorRow(), c.textRow) << c.screen->name;
        // The cursor ends behind the prompt's ten cells, as after ten blanks.
        EXPECT_EQ(TextCursorColumn(), c.column + 10) << c.screen->name;
        // What the prompt covered is back: no bar of the background colour.
        size_t i = 0;
        for (int x = (c.column - 1) * 8; x < (c.column + 9) * 8; ++x)
            for (int y = cellTop; y < cellTop + CharHeight(); ++y)
                ASSERT_EQ(GetPixel(x, y), before[i++]) << c.screen->name << " at " << x << "," << y;
    }
}

TEST_F(Prompt, AKeyEndsItAndIsConsumed) {
    UseTestDisplay(display, kVgaColour);
    device.QueueKey("x");
    device.QueueKey("y");
    ContinuePrompt(display, 22);
    // Only the first key was taken (no menu bar: the poll takes nothing).
    EXPECT_EQ(PollKey(), "y");
    EXPECT_EQ(PollKey(), "");
}

TEST_F(Prompt, F1EndsItAndOpensTheMenuAsAPressOnTheBarDoes) {
    UseTestDisplay(display, kVgaColour);
    MenuBarBuild(TestMenuTexts(false));
    int chosenTitle = 0, chosenItem = 0;
    MenuBarSetHandler([&](int title, int item) {
        chosenTitle = title;
        chosenItem = item;
    });
    // The menu opens on its first title with the first item highlighted.
    device.QueueKey(kKeyF1);
    device.QueueKey(kKeyEnter);
    ContinuePrompt(display, 22);
    EXPECT_EQ(chosenTitle, 1);
    EXPECT_EQ(chosenItem, 1);
    EXPECT_FALSE(device.EventsPending());
}

TEST_F(Prompt, WithoutAMenuBarF1OnlyEndsIt) {
    UseTestDisplay(display, kVgaColour);
    device.QueueKey(kKeyF1);
    device.QueueKey("y");
    ContinuePrompt(display, 22);
    EXPECT_EQ(PollKey(), "y");
}

TEST(PromptOnTheBar, AButtonOnTheMenuBarOpensThatMenuAtOnce) {
    DisplayProfile display;
    StagedEvents device;
    StartPlatform(device);
    UseTestDisplay(display, kVgaColour);
    MenuBarBuild(TestMenuTexts(false));
    int chosenTitle = 0, chosenItem = 0;
    MenuBarSetHandler([&](int title, int item) {
        chosenTitle = title;
        chosenItem = item;
    });
    const ModalRect title = MenuTitleRect(3);
    const ModalRect item = MenuItemRect(3, 4);
    device.ThenMouse(title.x + 4, title.y + 4, kButtonLeft);
    device.ThenMouse(item.x + 8, item.y + 4, 0);
    ContinuePrompt(display, 22);
    EXPECT_EQ(chosenTitle, 3);
    EXPECT_EQ(chosenItem, 4);
    EXPECT_EQ(device.StagesLeft(), 0u);
    MenuBarRemove();
    StopPlatform();
}

TEST_F(Prompt, AButtonDownEndsItWithoutWaitingForTheRelease) {
    UseTestDisplay(display, kVgaColour);
    device.QueueMove(300, 300);
    device.QueueButtons(kButtonRight);
    const long pollsBefore = device.MenuPolls();
    ContinuePrompt(display, 22);
    EXPECT_EQ(device.MenuPolls(), pollsBefore + 1);
    EXPECT_EQ(ReadMouse().buttons, kButtonRight);
}

TEST_F(Prompt, WaitsWhileNothingHappens) {
    UseTestDisplay(display, kVgaColour);
    device.QueueMove(100, 100);  // moving the mouse is not enough
    EXPECT_THROW(ContinuePrompt(display, 22), InputExhausted);
}

TEST_F(Prompt, ClampedIntoASmallWindow) {
    UseTestDisplay(display, kVgaColour);
    OpenWindow(3, 1, sy(display, 20), 317, sy(display, 170));
    device.QueueKey(kKeyEnter);
    ContinuePrompt(display, 22);
    // 408 pixels of 16-pixel rows: row 25 is the last full one.
    EXPECT_EQ(TextCursorRow(), 25);
    EXPECT_EQ(CurrentWindow(), 3);
}

}  // namespace
