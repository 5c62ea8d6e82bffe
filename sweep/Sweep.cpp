// One sweep of the curves across the plot, and the live frequency control.
//
// A sweep starts at the left edge every time but never restarts the motion:
// each sweep continues the trace of the previous one. The menu is polled
// after every drawn plot step, so a command may change anything in the
// middle of a sweep; the loop re-reads every field after the poll.
#include "sweep/Sweep.h"

#include <string>
#include <utility>
#include <vector>

#include "display/Display.h"
#include "display/Popup.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotStep.h"
#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/MeasuredData.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "sweep/Resonance.h"
#include "sweep/SweepSound.h"

namespace {
// Every curve starts at sx(4); its first segment comes in from sx(3).
constexpr int16_t kFirstColumn = 4;
constexpr int16_t kLeadInColumn = 3;
// The resonance display shows four model steps per plot step.
constexpr int kResonanceStepsPerPlotStep = 4;
constexpr int kContinuePromptRow = 22;

constexpr double kFrequencyStep = 0.001;  // Hz per drawn plot step
constexpr int kFrequencyPauseTicks = 2;
constexpr int kMeasurePauseTicks = 10;

// The keys that stand in for the buttons during a sweep, where the menu poll
// would swallow them: Up and + the left button, Down and - the right one, m
// both. Each press holds its button for one plot step; a key held down
// repeats, and its repeats hold the button as long as it is down.
int KeyButtons(const std::string& key) {
    if (key == kKeyUp || key == "+") return kButtonLeft;
    if (key == kKeyDown || key == "-") return kButtonRight;
    if (key == "m" || key == "M") return kButtonLeft | kButtonRight;
    return 0;
}

// A press of the middle button seen to begin during the sweep measures a
// point like both buttons: one button for a mouse or touchpad that cannot
// hold two (a touchpad's middle-button emulation turns left and right
// together into the middle button). A middle button already down when the
// sweep starts is not a press.
bool MiddlePressBegins(SweepControl& c, int mouse) {
    const bool begins = (mouse & kButtonMiddle) != 0 && c.lastSweepMouse >= 0 &&
                        (c.lastSweepMouse & kButtonMiddle) == 0;
    c.lastSweepMouse = mouse;
    return begins;
}

// Only the left and right buttons count; "exactly the left button" means
// left down and right up. `held` is what keys or a middle press hold for the
// whole plot step.
int SweepButtons(int mouse, int held) { return (mouse | held) & (kButtonLeft | kButtonRight); }

int CountedButtons(SweepControl& c, int mouse) {
    c.promptPressButtons &= mouse;
    return mouse & ~c.promptPressButtons;
}

int ReadCountedMouse(SweepControl& c) {
    c.promptPressButtons &= ButtonsLastRead();
    return ReadMouse().buttons;
}

int ReadSweepMouse(SweepControl& c) {
    const int mouse = ReadCountedMouse(c);
    c.lastSweepMouse = mouse;
    return CountedButtons(c, mouse);
}

// Presses of the sweep's keys that are still waiting for a plot step of
// their own when the sweep ends (a burst of Up presses that outruns the
// last steps): they belong to the next sweep, so the prompt must not take
// one of them as its answer. The first other key stays for the prompt.
std::vector<std::string> TakeWaitingSweepKeys() {
    std::vector<std::string> waiting;
    for (;;) {
        std::string key = PollKey();
        if (key.empty()) break;
        if (KeyButtons(key) == 0) {
            KeepKeyPending(std::move(key));
            break;
        }
        // A repeat only says that a key held is still down.
        if (!LastKeyRepeated()) waiting.push_back(std::move(key));
    }
    return waiting;
}

// " Weiter ?" at the end of a sweep, answered by a key or a button of its
// own; the presses that were waiting before it, then the key the prompt's
// menu poll passed on, hold their buttons from the next sweep's first step.
void SweepEndPrompt(SweepControl& c, const DisplayProfile& d) {
    std::vector<std::string> waiting = TakeWaitingSweepKeys();
    int buttons = 0;
    const std::string passed = ContinuePrompt(d, kContinuePromptRow, &buttons);
    if (c.keyButtons == 0 && !waiting.empty()) {
        c.keyButtons = KeyButtons(waiting.front());
        waiting.erase(waiting.begin());
    }
    PassPromptAnswer(c, passed, buttons);
    // Back in front of the queue, in the order they came.
    for (auto key = waiting.rbegin(); key != waiting.rend(); ++key) KeepKeyPending(*key);
}

}  // namespace

void RunSweep(SweepControl& c, LessonRecords& records) {
    const DisplayProfile& display = records.display;
    ModelRecords& model = records.model;
    UpdateFrequencyReadouts(model.readouts, model.params.f_err, model.eigenfrequency);
    ShowLessonTitle(records, true);
    DescribeSweepStart(GraphKindTitle(model.graphKind));
    c.lastSweepMouse = -1;
    DrawReadouts(records);
    model.sweep.column = sx(display, kFirstColumn);
    model.sweep.previousColumn = sx(display, kLeadInColumn);
    // A column step that does not move the column on (0 or below, not a
    // number, or too small to change the column) would never reach the end
    // and never poll the menu: such a sweep draws nothing and goes straight
    // to its end. The step is looked at anew before every plot step, since a
    // command run from the poll may set another.
    while (model.sweep.sweepEndColumn > model.sweep.column &&
           model.sweep.column + model.sweep.columnStep > model.sweep.column) {
        const int steps =
            model.graphKind == GraphKind::ResonanceCurve ? kResonanceStepsPerPlotStep : 1;
        AdvanceMotion(model.params, model.motion, steps);
        model.sweep.column = model.sweep.column + model.sweep.columnStep;
        if (model.sweep.previousColumn < model.sweep.column) {
            // Each drawn plot step is one row of the data export.
            RecordSweepRow(model.measured, model.sweep.column, model.params, model.motion,
                           model.graphKind);
            PlotStep(records);
            SoundForPlotStep(c.sound, model);
            HandleSweepMouse(c, records);
            if (c.quitChosen) break;
        }
        model.sweep.previousColumn = model.sweep.column;
        model.sweep.previousRightColumn = model.sweep.rightColumn;
    }
    if (model.graphKind >= GraphKind::PowerForceVelocity &&
        model.graphKind <= GraphKind::PhaseDiagram) {
        SweepEndPrompt(c, display);
        DrawGraphFrame(records);
    } else if (model.graphKind == GraphKind::ResonanceCurve) {
        MeasureResonancePoint(c.resonance, records, MeasuredAt::SweepEnd);
        SweepEndPrompt(c, display);
        DrawDisplacementPanel(records);
    }
    c.resonance.resonanceAmplitude = 0;
    DrawReadouts(records);
}

void HandleSweepMouse(SweepControl& c, LessonRecords& records) {
    const int read = ReadCountedMouse(c);
    const int mouse = CountedButtons(c, read);
    const int held = c.keyButtons | (MiddlePressBegins(c, read) ? kButtonLeft | kButtonRight : 0);
    c.keyButtons = 0;
    // The frequency itself is kept in thousandths, not only its readout.
    bool frequencyChanged = false;
    if (SweepButtons(mouse, held) == kButtonLeft) {
        SetExciterFrequency(records, ToThousandths(records.model.params.f_err + kFrequencyStep));
        frequencyChanged = true;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons(ReadSweepMouse(c), held) == kButtonRight) {
        SetExciterFrequency(records, ToThousandths(records.model.params.f_err - kFrequencyStep));
        frequencyChanged = true;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons(ReadSweepMouse(c), held) == (kButtonLeft | kButtonRight)) {
        Pause(kMeasurePauseTicks);
        MeasureResonancePoint(c.resonance, records, MeasuredAt::DuringSweep);
    }
    HoldSweepKey(c, MenuBarPoll());
    // A plot step without a change lets the readouts' description catch up.
    if (!frequencyChanged) ReadoutsSettled();
    // A GRAFIK command from the poll may have changed the graph kind.
    ShowLessonTitle(records, false);
}

void HoldSweepKey(SweepControl& c, const std::string& key) {
    const int buttons = KeyButtons(key);
    if (buttons == 0) return;
    if (c.keyButtons != 0) {
        // A press is already held for the next plot step: a new one is the
        // next poll's, so that each press has a plot step of its own. A
        // repeat only says that the key is still down, as the hold has it.
        if (!LastKeyRepeated()) KeepKeyPending(key);
        return;
    }
    c.keyButtons = buttons;
    DropKeyRepeats(key);
}

void PassPromptAnswer(SweepControl& c, const std::string& key, int buttons) {
    c.promptPressButtons = buttons;
    HoldSweepKey(c, key);
}

void ResetSweep(LessonRecords& records) {
    records.model.motion.t = 0;  // the motion itself goes on
    records.model.sweep.previousColumn = sx(records.display, kLeadInColumn);
    records.model.sweep.column = sx(records.display, kFirstColumn);
    records.graphs.plot.previousDisplacementRow = 0;  // the phase trace starts unjoined
    DrawGraphFrame(records);
}
