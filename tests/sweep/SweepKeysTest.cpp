// The keys that stand in for the buttons during a sweep: each press holds
// its buttons for a plot step of its own, a held key's repeats add none.
#include "SimulationFixture.h"
#include "graphs/LessonRecords.h"

namespace {

using SweepKeysTest = SimulationTest;

DeviceEvent Key(std::string key, bool repeat) {
    DeviceEvent event;
    event.type = DeviceEvent::Type::Key;
    event.key = std::move(key);
    event.repeat = repeat;
    return event;
}

// A poll between two sweeps (the main loop's, the one after the prompt) or
// the sweep's own; no menu bar here, so the sweep's polls take no key.
void PollBetweenSweeps(SweepControl& control) {
    HoldSweepKey(control, PollKey());
}

TEST_F(SweepKeysTest, EachPressHasAPlotStepOfItsOwnARepeatNone) {
    UseScreen(kVgaColour);
    records.model.params.f_err = 0.12;
    ResetMotion(records.model.params, records.model.motion);
    device.PushEvent(Key("+", false));
    PollBetweenSweeps(control);  // held for the next plot step
    // Taken by the next poll between sweeps, while that press still waits
    // for its step: the key still down, and pressed anew.
    device.PushEvent(Key("+", true));
    device.PushEvent(Key("+", false));
    PollBetweenSweeps(control);
    PollBetweenSweeps(control);
    HandleSweepMouse(control, records);
    EXPECT_NEAR(records.model.params.f_err, 0.121, 1e-12);
    // The new press was put back for the poll after the step.
    PollBetweenSweeps(control);
    HandleSweepMouse(control, records);
    EXPECT_NEAR(records.model.params.f_err, 0.122, 1e-12);
    EXPECT_EQ(PollKey(), "") << "nothing more queued";
    HandleSweepMouse(control, records);
    EXPECT_NEAR(records.model.params.f_err, 0.122, 1e-12) << "nothing more held";
}

// Held down, a key raises the frequency once per plot step as its repeats
// come; let go as the readout shows a value, that value is kept, whatever
// repeats came between the last step and the release.
TEST_F(SweepKeysTest, LetGoTheKeyKeepsTheValueShown) {
    UseScreen(kVgaColour);
    records.model.params.f_err = 0.12;
    ResetMotion(records.model.params, records.model.motion);
    device.PushEvent(Key(kKeyUp, false));
    PollBetweenSweeps(control);
    HandleSweepMouse(control, records);
    device.PushEvent(Key(kKeyUp, true));
    device.PushEvent(Key(kKeyUp, true));
    PollBetweenSweeps(control);
    HandleSweepMouse(control, records);
    ASSERT_NEAR(records.model.params.f_err, 0.122, 1e-12);
    ASSERT_EQ(records.model.readouts.exciter, "f err = 0.122 Hz");
    // Repeats during the step's pause, then the key goes up.
    device.PushEvent(Key(kKeyUp, true));
    device.PushEvent(Key(kKeyUp, true));
    DeviceEvent up;
    up.type = DeviceEvent::Type::KeyUp;
    device.PushEvent(up);
    PollBetweenSweeps(control);
    HandleSweepMouse(control, records);
    EXPECT_NEAR(records.model.params.f_err, 0.122, 1e-12);
    EXPECT_EQ(records.model.readouts.exciter, "f err = 0.122 Hz");
}

}  // namespace
