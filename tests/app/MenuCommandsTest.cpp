// The menu bar built from the text block, and the routing of chosen items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "app/MenuCommands.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "support/HeadlessPlatform.h"
#include "support/TestScreen.h"
#include "sweep/Resonance.h"
#include "sweep/Sweep.h"

namespace {

// Runs the menu bar on a headless device with a fresh lesson for each test. Some tests build the
// bar and inspect the screen, one drives it with queued keys through a poll, and the others hand
// title and item numbers straight to the command routing. Results are read from the lesson's
// records, the quit marker and the device's pixels. A screen has to be set up before the bar is
// built.
class MenuCommands : public HeadlessPlatform {
protected:
    Lesson lesson;
    void SetUp() override {
        HeadlessPlatform::SetUp();
        lesson = Lesson{};
        ResetOscillatorRecords(lesson.records.model);
        lesson.records.model.graphKind = GraphKind::DisplacementForceVelocity;
    }
    void TearDown() override {
        // The bar goes while the platform is still up. This also runs when no bar is left or none
        // was built.
        MenuBarRemove();
        HeadlessPlatform::TearDown();
    }
};

TEST_F(MenuCommands, BarUsesTheSetThatFitsTheScreen) {
    const struct {
        const TestScreen* screen;
        bool shortSet;
        int desktopBackground;
    } cases[] = {{&kVgaColour, false, 5},
                 {&kCga640, false, 0},
                 {&kCga320, true, 1},  // 5 on a four-colour screen
                 {&kHercules, false, 0}};
    for (const auto& c : cases) {
        UseTestScreen(lesson.records, *c.screen);
        // Leaves other colours in force, so that building the bar has to set the desktop colours
        // itself: on the VGA screen a leftover 9 would show where 5 is expected.
        SetColours(9, 9);
        BuildMenuBar(lesson);
        EXPECT_EQ(lesson.menuTexts, ReadMenuSet(c.shortSet)) << c.screen->name;
        EXPECT_TRUE(MenuBarExists());
        EXPECT_EQ(CurrentWindow(), 0);
        // Window 0 was cleared in the desktop colours, below the bar.
        EXPECT_EQ(WorkAreaOriginY(), CharHeight() + 4) << c.screen->name;
        EXPECT_EQ(GetPixel(100, 100), c.desktopBackground) << c.screen->name;
        MenuBarRemove();
    }
}

TEST_F(MenuCommands, QuitChosenWithTheKeyboardSetsTheMarker) {
    UseTestScreen(lesson.records, kVgaColour);
    BuildMenuBar(lesson);
    // Both keys are queued ahead, since the single poll below opens the menu with the first and
    // picks the item with the second.
    device.QueueKey(kKeyF1);
    device.QueueKey("q");
    MenuBarPoll();
    EXPECT_TRUE(lesson.sweep.quitChosen);
}

// Every value checked is first moved off its start, so the command has to reset it. The previous
// column ends up one reference unit behind the current one, at 3 and 4.
TEST_F(MenuCommands, StartPutsTheSweepBackToTheLeftEdge) {
    UseTestScreen(lesson.records, kVgaColour);
    BuildMenuBar(lesson);
    lesson.records.model.sweep.column = 300;
    lesson.records.model.sweep.previousColumn = 299;
    lesson.sweep.resonance.previousResonanceColumn = 150;
    lesson.records.model.motion.t = 12.5;
    OnMenuCommand(lesson, 1, 3);
    EXPECT_EQ(lesson.sweep.resonance.previousResonanceColumn, 0);
    EXPECT_EQ(lesson.records.model.sweep.column, sx(lesson.records.display, 4));
    EXPECT_EQ(lesson.records.model.sweep.previousColumn, sx(lesson.records.display, 3));
    EXPECT_EQ(lesson.records.model.motion.t, 0);
    EXPECT_FALSE(lesson.sweep.quitChosen);
}

TEST_F(MenuCommands, UnlistedItemsDoNothing) {
    UseTestScreen(lesson.records, kVgaColour);
    BuildMenuBar(lesson);
    // A copy, because the device's own pixels would change along with any drawing.
    const std::vector<uint8_t> before = device.AttachedScreen()->pixels;
    // Covers gaps inside a menu, such as item 2 between Quit (1) and Start (3), items 0 and
    // numbers past the listed ones, and titles 0, 6 and -1.
    const struct {
        int title, item;
    } cases[] = {{1, 2}, {1, 0}, {1, 6}, {2, 3}, {2, 0}, {2, 13}, {3, 0}, {3, 6},
                 {4, 0}, {4, 7}, {5, 1}, {5, 2}, {0, 1}, {6, 1}, {-1, 3}};
    for (const auto& c : cases) {
        // A command that drew or waited for input would show here: nothing
        // is queued, so a wait throws.
        EXPECT_NO_THROW(OnMenuCommand(lesson, c.title, c.item)) << c.title << "/" << c.item;
        EXPECT_EQ(device.AttachedScreen()->pixels, before) << c.title << "/" << c.item;
        EXPECT_FALSE(lesson.sweep.quitChosen) << c.title << "/" << c.item;
        EXPECT_EQ(lesson.records.model.graphKind, GraphKind::DisplacementForceVelocity)
            << c.title << "/" << c.item;
        EXPECT_EQ(lesson.records.model.params.f_err, OscillatorParams{}.f_err)
            << c.title << "/" << c.item;
    }
}

TEST_F(MenuCommands, QuitItemSetsOnlyTheMarker) {
    UseTestScreen(lesson.records, kVgaColour);
    const std::vector<uint8_t> before = device.AttachedScreen()->pixels;
    // Called without a bar: the routing needs only the lesson and the two numbers.
    OnMenuCommand(lesson, 1, 1);
    EXPECT_TRUE(lesson.sweep.quitChosen);
    EXPECT_EQ(device.AttachedScreen()->pixels, before);
}

}  // namespace
