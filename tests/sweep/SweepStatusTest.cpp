// The status line a sweep hands to the device: the graph kind and the exciter
// frequency, kept current while the mouse changes the frequency.
#include <string>

#include "SimulationFixture.h"
#include "display/Display.h"
#include "graphs/LessonRecords.h"

namespace {

class SweepStatusTest : public SimulationTest {
protected:
    // A sweep of exactly `steps` plot steps with column step 1.
    void ShortSweep(int steps) {
        records.model.sweep.sweepEndColumn = static_cast<int16_t>(sx(records.display, 4) + steps);
    }
    // Holds buttons down inside the plot; a held button also answers the
    // continue prompt at the end of the sweep.
    void HoldButtons(int buttons) {
        device.QueueMove(400, 300);
        device.QueueButtons(buttons);
    }
    void ReleaseButtons() {
        device.QueueButtons(0);
        ReadMouse();
    }
};

TEST_F(SweepStatusTest, NamesTheGraphKindAndTheExciterFrequency) {
    struct Case {
        GraphKind kind;
        const char* status;
    };
    const Case cases[] = {
        {GraphKind::PowerForceVelocity, "P-F-v-t \u2013 f err = 0.12 Hz"},
        {GraphKind::DisplacementForceVelocity, "x-F-v-t \u2013 f err = 0.12 Hz"},
        {GraphKind::PowerAndDisplacement, "P-F-v-t/x-v-t \u2013 f err = 0.12 Hz"},
        {GraphKind::PhaseDiagram, "Phasendiagramm \u2013 f err = 0.12 Hz"},
        // The resonance curve starts its measurement at the lowest frequency.
        {GraphKind::ResonanceCurve, "Resonanzkurve \u2013 f err = 0.01 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        UseScreen(kVgaColour);
        const GraphKind before = records.model.graphKind;
        if (c.kind == GraphKind::ResonanceCurve)
            StartResonanceCurve(control.resonance, records);
        else
            SelectGraphKind(records, c.kind);
        GrafikAfterSteps(records, before);
        ShortSweep(4);
        // The middle button changes no frequency and ends the prompt.
        HoldButtons(kButtonMiddle);
        const long pollsBefore = device.MenuPolls();
        RunSweep(control, records);
        ASSERT_GT(device.MenuPolls(), pollsBefore) << "the sweep drew plot steps";
        EXPECT_EQ(device.StatusLine(), c.status);
        ReleaseButtons();
    }
}

TEST_F(SweepStatusTest, FollowsEveryFrequencyStepOfTheMouse) {
    struct Case {
        const char* what;
        int buttons;
        const char* status;
    };
    const Case cases[] = {
        {"left raises", kButtonLeft, "x-F-v-t \u2013 f err = 0.13 Hz"},
        {"right lowers", kButtonRight, "x-F-v-t \u2013 f err = 0.11 Hz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseScreen(kVgaColour);
        records.model.params.f_err = 0.12;
        ResetMotion(records.model.params, records.model.motion);
        ShortSweep(10);
        const long changesBefore = device.StatusLineChanges();
        HoldButtons(c.buttons);
        RunSweep(control, records);
        EXPECT_EQ(device.StatusLine(), c.status);
        // The start of the sweep, then one new text per plot step.
        EXPECT_EQ(device.StatusLineChanges() - changesBefore, 11);
        ReleaseButtons();
    }
}

TEST_F(SweepStatusTest, StaysAsItIsWhileNothingChanges) {
    ShortSweep(20);
    HoldButtons(kButtonMiddle);
    RunSweep(control, records);
    EXPECT_EQ(device.StatusLine(), "x-F-v-t \u2013 f err = 0.12 Hz");
    EXPECT_EQ(device.StatusLineChanges(), 1);
    ReleaseButtons();
    // The next sweep shows it again, unchanged.
    HoldButtons(kButtonMiddle);
    RunSweep(control, records);
    EXPECT_EQ(device.StatusLineChanges(), 1);
}

TEST_F(SweepStatusTest, AFrequencyTypedInBetweenShowsAtTheNextSweep) {
    ShortSweep(3);
    HoldButtons(kButtonMiddle);
    RunSweep(control, records);
    ReleaseButtons();
    records.model.params.f_err = 0.159;
    ResetMotion(records.model.params, records.model.motion);
    HoldButtons(kButtonMiddle);
    RunSweep(control, records);
    EXPECT_EQ(device.StatusLine(), "x-F-v-t \u2013 f err = 0.159 Hz");
}

}  // namespace
