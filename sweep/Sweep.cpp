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
#include "graphs/GraphFrame.h"
#include "graphs/PlotStep.h"
#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "sweep/Resonance.h"
#include "sweep/SweepSound.h"

std::string QuitMarker;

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

constexpr int kFrequencyChanged = 1;
constexpr int kBothButtons = 3;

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

// What the keys hold for the next plot step: the key the last poll passed on.
// It outlives the sweep: a key taken by the sweep's last poll, or by a poll
// between two sweeps, holds its buttons for the first plot step of the next.
int gKeyButtons = 0;

// A press of the middle button seen to begin during the sweep measures a
// point like both buttons: one button for a mouse or touchpad that cannot
// hold two (a touchpad's middle-button emulation turns left and right
// together into the middle button). A middle button already down when the
// sweep starts is not a press. -1: the sweep has not read the mouse yet.
int gLastSweepMouse = -1;

bool MiddlePressBegins(int mouse) {
    const bool begins = (mouse & kButtonMiddle) != 0 && gLastSweepMouse >= 0 &&
                        (gLastSweepMouse & kButtonMiddle) == 0;
    gLastSweepMouse = mouse;
    return begins;
}

// Only the left and right buttons count; "exactly the left button" means
// left down and right up. `held` is what keys or a middle press hold for the
// whole plot step.
int SweepButtons(int mouse, int held) { return (mouse | held) & (kButtonLeft | kButtonRight); }

int ReadSweepMouse() {
    const int mouse = ReadMouse().buttons;
    gLastSweepMouse = mouse;
    return mouse;
}

bool QuitChosen() { return QuitMarker == "*"; }

// What is shown and at which exciter frequency, for the window title: large
// enough to read off a projector where the readout in the plot is not. A menu
// command may change either in the middle of a sweep, so it is looked at after
// every poll; between the start of a sweep and its end the text is only built
// anew when one of them has changed.
GraphKind gShownKind = 0;
std::string gShownReadout;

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
void SweepEndPrompt() {
    std::vector<std::string> waiting = TakeWaitingSweepKeys();
    const std::string passed = ContinuePrompt(kContinuePromptRow);
    if (gKeyButtons == 0 && !waiting.empty()) {
        gKeyButtons = KeyButtons(waiting.front());
        waiting.erase(waiting.begin());
    }
    HoldSweepKey(passed);
    // Back in front of the queue, in the order they came.
    for (auto key = waiting.rbegin(); key != waiting.rend(); ++key) KeepKeyPending(*key);
}

void ShowSweepStatus(bool always) {
    if (!always && gGraphKind == gShownKind && exciterReadout == gShownReadout) return;
    gShownKind = gGraphKind;
    gShownReadout = exciterReadout;
    SetStatusLine(std::string(GraphKindTitle(gGraphKind)) + " \u2013 " + exciterReadout);
}
}  // namespace

void RunSweep() {
    UpdateFrequencyReadouts();
    ShowSweepStatus(true);
    DescribeSweepStart(GraphKindTitle(gGraphKind));
    gLastSweepMouse = -1;
    DrawReadouts();
    gSweep.column = sx(kFirstColumn);
    gSweep.previousColumn = sx(kLeadInColumn);
    // A column step that does not move the column on (0 or below, not a
    // number, or too small to change the column) would never reach the end
    // and never poll the menu: such a sweep draws nothing and goes straight
    // to its end. The step is looked at anew before every plot step, since a
    // command run from the poll may set another.
    while (gSweep.sweepEndColumn > gSweep.column &&
           gSweep.column + gSweep.columnStep > gSweep.column) {
        const int steps = gGraphKind == ResonanceCurve ? kResonanceStepsPerPlotStep : 1;
        for (int i = 0; i < steps; ++i) StepMotion();
        gSweep.column = gSweep.column + gSweep.columnStep;
        if (gSweep.previousColumn < gSweep.column) {
            PlotStep();
            SoundForPlotStep();
            HandleSweepMouse();
            if (QuitChosen()) break;
        }
        gSweep.previousColumn = gSweep.column;
        gSweep.previousRightColumn = gSweep.rightColumn;
    }
    if (gGraphKind >= PowerForceVelocity && gGraphKind <= PhaseDiagram) {
        SweepEndPrompt();
        DrawGraphFrame();
    } else if (gGraphKind == ResonanceCurve) {
        MeasureResonancePoint(MeasuredAt::SweepEnd);
        SweepEndPrompt();
        DrawDisplacementPanel();
    }
    gResonance.resonanceAmplitude = 0;
    DrawReadouts();
}

void HandleSweepMouse() {
    const int mouse = ReadMouse().buttons;
    const int held = gKeyButtons | (MiddlePressBegins(mouse) ? kButtonLeft | kButtonRight : 0);
    gKeyButtons = 0;
    if (SweepButtons(mouse, held) == kButtonLeft) {
        gParams.f_err = gParams.f_err + kFrequencyStep;
        gSweep.frequencyChangeFlag = kFrequencyChanged;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons(ReadSweepMouse(), held) == kButtonRight) {
        gParams.f_err = gParams.f_err - kFrequencyStep;
        gSweep.frequencyChangeFlag = kFrequencyChanged;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons(ReadSweepMouse(), held) == (kButtonLeft | kButtonRight)) {
        gSweep.frequencyChangeFlag = kBothButtons;
        Pause(kMeasurePauseTicks);
        MeasureResonancePoint(MeasuredAt::DuringSweep);
    }
    HoldSweepKey(MenuBarPoll());
    if (gSweep.frequencyChangeFlag == kFrequencyChanged) {
        // The frequency itself is kept in thousandths, not only its readout.
        gParams.f_err = ToThousandths(gParams.f_err);
        exciterReadout = ExciterReadoutText(gParams.f_err);
        DrawReadouts();
        gMotion.omega = kTwoPi * gParams.f_err;
        gSweep.frequencyChangeFlag = 0;
    } else {
        ReadoutsSettled();
    }
    ShowSweepStatus(false);
}

void HoldSweepKey(const std::string& key) {
    const int buttons = KeyButtons(key);
    if (buttons == 0) return;
    if (gKeyButtons != 0) {
        // A press is already held for the next plot step: a new one is the
        // next poll's, so that each press has a plot step of its own. A
        // repeat only says that the key is still down, as the hold has it.
        if (!LastKeyRepeated()) KeepKeyPending(key);
        return;
    }
    gKeyButtons = buttons;
    DropKeyRepeats(key);
}

void ResetSweep() {
    gMotion.t = 0;  // the motion itself goes on
    gSweep.previousColumn = sx(kLeadInColumn);
    gSweep.column = sx(kFirstColumn);
    gPlot.previousDisplacementRow = 0;  // the phase trace starts unjoined
    DrawGraphFrame();
}
