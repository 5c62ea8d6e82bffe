// The title screen, the information window and the author box, looked at
// while they wait for the user.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/LessonStart.h"
#include "app/MenuCommands.h"
#include "app/TitleScreen.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "model/GraphKind.h"
#include "platform/Platform.h"
#include "support/StagedEvents.h"
#include "support/TestScreen.h"

namespace {

class InformationScreens : public ::testing::Test {
protected:
    void SetUp() override { StartPlatform(device); }
    Lesson lesson;
    void TearDown() override {
        MenuBarRemove();
        StopPlatform();
    }
    // At the next wait: keep the screen as it is shown, then press a key.
    void LookThenPress(const std::string& key) {
        device.Then([this, key](StagedEvents& d) {
            shown = d.AttachedScreen()->pixels;
            paletteShown = d.AttachedScreen()->cgaPalette;
            d.QueueKey(key);
        });
    }
    int Shown(int x, int y) const { return shown.at(static_cast<size_t>(y) * ScreenPixelWidth() + x); }
    int CountShown(int x1, int y1, int x2, int y2, int colour) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Shown(x, y) == colour;
        return n;
    }

    StagedEvents device;
    std::vector<uint8_t> shown;
    int paletteShown = -1;
};

// The Hercules screen is 720 pixels wide: the right box is framed up to its
// edge, in black on the white of the two-colour title.
TEST_F(InformationScreens, TitleBoxReachesTheHerculesScreensEdge) {
    UseTestScreen(lesson.records, kHercules);
    LookThenPress(" ");
    ShowTitleScreen(lesson.records.display);
    const int ink = 0;
    for (int y = 0; y <= lesson.records.display.ScreenBottom; ++y)
        ASSERT_EQ(Shown(719, y), ink) << "y " << y;
    for (int x = 325; x <= 719; ++x) {
        ASSERT_EQ(Shown(x, 0), ink) << "x " << x;
        ASSERT_EQ(Shown(x, lesson.records.display.ScreenBottom), ink) << "x " << x;
    }
    EXPECT_EQ(Shown(700, 100), 1);  // inside the box: the white paper
}

TEST_F(InformationScreens, TitleScreenOnWideScreens) {
    // The 16-colour screens: on two-colour screens 15 and 1 are one colour.
    for (const TestScreen* screen : {&kVgaColour, &kEgaColour, &kEgaMono}) {
        UseTestScreen(lesson.records, *screen);
        LookThenPress(" ");
        ShowTitleScreen(lesson.records.display);
        const int ink = 15;
        const int paper = 1;
        const int bottom = lesson.records.display.ScreenBottom;
        // Both boxes stand whole: no text ran over their frames.
        for (int y = 0; y <= bottom; ++y) {
            ASSERT_EQ(Shown(0, y), ink) << screen->name << " y " << y;
            ASSERT_EQ(Shown(319, y), ink) << screen->name << " y " << y;
            ASSERT_EQ(Shown(325, y), ink) << screen->name << " y " << y;
            ASSERT_EQ(Shown(639, y), ink) << screen->name << " y " << y;
        }
        EXPECT_EQ(Shown(322, 50), paper) << screen->name;  // the desktop between the boxes
        // The title lines and the author area carry text.
        for (int16_t line : {40, 90, 140, 175})
            EXPECT_GT(CountShown(65, sy(lesson.records.display, line) - 7, 318,
                                 sy(lesson.records.display, line), ink),
                      20)
                << screen->name << " " << line;
        EXPECT_GT(CountShown(326, 1, 638, bottom - 1, ink), 100) << screen->name;
        // Afterwards the screen is empty and colour role 2 is in force.
        EXPECT_EQ(std::count(device.AttachedScreen()->pixels.begin(), device.AttachedScreen()->pixels.end(),
                             paper),
                  static_cast<long>(device.AttachedScreen()->pixels.size()))
            << screen->name;
        const int fg = ForegroundColour(), bg = BackgroundColour();
        ApplyColourScheme(lesson.records.display, ColourRole::Frame);
        EXPECT_EQ(ForegroundColour(), fg);
        EXPECT_EQ(BackgroundColour(), bg);
    }
}

TEST_F(InformationScreens, TitleScreenOnTheNarrowScreenHasNoAuthorArea) {
    UseTestScreen(lesson.records, kCga320);
    LookThenPress(" ");
    ShowTitleScreen(lesson.records.display);
    const int ink = 7 % 4, paper = 2;
    for (int y = 0; y <= 199; ++y) ASSERT_EQ(Shown(319, y), ink) << "y " << y;
    // The author texts would be clamped into the last columns of the box.
    EXPECT_EQ(CountShown(300, 1, 318, 100, ink), 0);
    EXPECT_GT(CountShown(100, sy(lesson.records.display, 90) - 7, 318,
                         sy(lesson.records.display, 90), ink),
              20);
    EXPECT_EQ(Shown(1, 1), paper);
}

TEST_F(InformationScreens, InfoWindowShowsTheTextAndRedrawsTheFrame) {
    UseTestScreen(lesson.records, kVgaColour);
    lesson.records.model.graphKind = GraphKind::DisplacementForceVelocity;
    BuildMenuBar(lesson);
    ReadInfoText(lesson.infoText);
    // A stray curve in the drawing area.
    SetColours(14, 14);
    SetFillPattern(8);
    FillBox(400, 300, 420, 320);
    SetFillPattern(0);
    SetColours(9, 3);  // the window frame takes the colour in force
    LookThenPress(" ");
    ShowInfoWindow(lesson.records, lesson.infoText, lesson.sweep);

    const int windowTop = sy(lesson.records.display, 20);  // window positions are screen pixels
    // The frame of window 3 at x 1..317, and inside it the text in role 4
    // (15 on 5).
    EXPECT_EQ(Shown(1, windowTop + 50), 9);
    EXPECT_EQ(Shown(317, windowTop + 50), 9);
    EXPECT_EQ(Shown(2, windowTop + 8), 5);
    const int rowTop = windowTop + 1 + 16;  // text row 2: " Das Programm ..."
    EXPECT_GT(CountShown(2, rowTop, 316, rowTop + 15, 15), 200);
    EXPECT_EQ(CountShown(2, windowTop + 1, 316, windowTop + 16, 15), 0);  // row 1 is empty
    // The prompt lands on the last full row of the window, row 25.
    const int promptTop = windowTop + 1 + 24 * 16;
    EXPECT_GT(CountShown(2 + 28 * 8, promptTop, 2 + 37 * 8, promptTop + 15, 15), 30);

    EXPECT_EQ(CurrentWindow(), 0);
    EXPECT_EQ(std::count(device.AttachedScreen()->pixels.begin(), device.AttachedScreen()->pixels.end(), 14),
              0);
}

TEST_F(InformationScreens, CgaPaletteZeroWhileTheInfoWindowAndAuthorBoxWait) {
    UseTestScreen(lesson.records, kCga320);
    BuildMenuBar(lesson);
    ReadInfoText(lesson.infoText);
    LookThenPress(" ");
    ShowInfoWindow(lesson.records, lesson.infoText, lesson.sweep);
    EXPECT_EQ(paletteShown, 0);
    EXPECT_EQ(device.AttachedScreen()->cgaPalette, 1);

    LookThenPress(kKeyEnter);
    ShowAuthorBox(lesson.records.display);
    EXPECT_EQ(paletteShown, 0);
    EXPECT_EQ(device.AttachedScreen()->cgaPalette, 1);
    EXPECT_EQ(device.StagesLeft(), 0u);
}

}  // namespace
