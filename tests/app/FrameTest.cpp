// The whole program on a headless device: start-up, main loop, shutdown.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/Frame.h"
#include "app/LessonStart.h"
#include "app/TitleScreen.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "support/StagedEvents.h"
#include "sweep/Sweep.h"

namespace {

// The platform was released: nothing can reach the device any more.
bool PlatformStopped() {
    try {
        GetAdapterClass();
    } catch (const std::logic_error&) {
        return true;
    }
    return false;
}

// Answers every prompt of the start-up entry screen with Enter, then its
// continue prompt.
void AnswerEntryScreen(StagedEvents& device) {
    for (int i = 0; i < 8; ++i) device.ThenKeys({kKeyEnter});
    device.ThenKeys({" "});
}

TEST(Frame, MonochromeTextAdapterEndsAtOnceWithAMessage) {
    StagedEvents device(AdapterClass::MonochromeText);
    testing::internal::CaptureStderr();
    Lesson lesson;
    const int code = RunResonanz(lesson, device);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1);
    EXPECT_EQ(err, "Resonanz benötigt eine Grafikkarte (EGA, VGA, CGA oder Hercules).\n");
    EXPECT_TRUE(device.modes.empty());  // no mode was ever set
    EXPECT_TRUE(PlatformStopped());
}

TEST(Frame, QuitFromTheMenuEndsAfterTheNextSweepAndRestoresTheStartMode) {
    StagedEvents device;
    device.ThenKeys({"e"});  // EGA
    device.ThenKeys({"c"});
    device.ThenKeys({kKeyEnter});  // title screen
    AnswerEntryScreen(device);
    // The information window's prompt; its menu poll opens DESK and quits.
    device.ThenKeys({" ", kKeyF1, "q"});
    // The sweep after the Quit still ends with its prompt.
    device.ThenKeys({" "});

    Lesson lesson;
    EXPECT_EQ(RunResonanz(lesson, device), 0);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_TRUE(lesson.sweep.quitChosen);
    EXPECT_EQ(lesson.startVideoMode, kModeVga);
    ASSERT_FALSE(device.modes.empty());
    EXPECT_EQ(device.modes.front(), kModeVga);
    EXPECT_EQ(device.modes.back(), kModeVga);
    EXPECT_NE(std::find(device.modes.begin(), device.modes.end(), kModeEga), device.modes.end());
    EXPECT_TRUE(PlatformStopped());

    // The values the start-up gave on the 640x350 screen.
    EXPECT_EQ(lesson.records.display.displayKind, DisplayKind::Ega);
    EXPECT_EQ(lesson.records.display.ScreenBottom, 348);
    EXPECT_EQ(lesson.records.display.WorkAreaTop, 19);
    EXPECT_EQ(lesson.records.display.EntryWindowWidth, 316);
    EXPECT_EQ(lesson.records.display.InfoWindowWidth, 317);
    EXPECT_DOUBLE_EQ(lesson.records.model.params.dt_base, 0.1);
    EXPECT_EQ(lesson.records.model.params.timeFactor, 1.0);
    EXPECT_EQ(lesson.records.model.params.coupling, CouplingKind::Suspension);
    EXPECT_EQ(lesson.records.model.graphKind, GraphKind::DisplacementForceVelocity);
    EXPECT_EQ(lesson.records.model.sweep.sweepEndColumn, 632);
    EXPECT_EQ(lesson.infoText.size(), 19u);
    // The sweep after the Quit made its first step only (the motion starts
    // at t = dt).
    EXPECT_DOUBLE_EQ(lesson.records.model.motion.t, 2 * lesson.records.model.params.dt);
}

TEST(Frame, NarrowScreenStartValues) {
    StagedEvents device(AdapterClass::Cga);
    device.ThenKeys({"3"});  // 320x200
    device.ThenKeys({kKeyEnter});
    AnswerEntryScreen(device);
    device.ThenKeys({" ", kKeyF1, "q"});
    device.ThenKeys({" "});

    Lesson lesson;
    EXPECT_EQ(RunResonanz(lesson, device), 0);
    EXPECT_EQ(device.StagesLeft(), 0u);
    EXPECT_EQ(lesson.records.display.displayKind, DisplayKind::FourColour);
    EXPECT_EQ(lesson.records.display.EntryWindowWidth, 158);
    EXPECT_EQ(lesson.records.display.InfoWindowWidth, 317);  // never below 317
    EXPECT_DOUBLE_EQ(lesson.records.model.params.dt_base, 0.2);
    EXPECT_EQ(lesson.records.model.sweep.sweepEndColumn, 316);
    // The mode in force after the first switch comes back at the end.
    EXPECT_EQ(device.modes.back(), kModeVga);
}

TEST(Frame, ClosingTheWindowShutsDownCleanly) {
    const struct {
        const char* name;
        int stagesBefore;  // answered prompts before the window is closed
    } cases[] = {{"at the adapter list", 0}, {"at the title screen", 2}, {"in the entry screen", 5}};
    for (const auto& c : cases) {
        StagedEvents device;
        const std::vector<std::string> answers{"v", "c", kKeyEnter, kKeyEnter, kKeyEnter};
        for (int i = 0; i < c.stagesBefore; ++i) device.ThenKeys({answers[static_cast<size_t>(i)]});
        device.ThenWindowClosed();
        Lesson lesson;
        EXPECT_EQ(RunResonanz(lesson, device), 0) << c.name;
        EXPECT_EQ(device.StagesLeft(), 0u) << c.name;
        EXPECT_EQ(device.modes.back(), kModeVga) << c.name;
        EXPECT_TRUE(PlatformStopped()) << c.name;
    }
}

TEST(Frame, TestDeviceEndingTheRunPassesThroughAndStopsThePlatform) {
    StagedEvents device;
    device.ThenKeys({"v"});
    Lesson lesson;
    EXPECT_THROW(RunResonanz(lesson, device), InputExhausted);
    EXPECT_TRUE(PlatformStopped());
}

}  // namespace
