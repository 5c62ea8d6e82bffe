// One sweep of the curves across the plot, and the live frequency control.
//
// A sweep starts at the left edge every time but never restarts the motion:
// each sweep continues the trace of the previous one. The menu is polled
// after every drawn plot step, so a command may change anything in the
// middle of a sweep; the loop re-reads every field after the poll.
#include "sweep/Sweep.h"

#include <string>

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

// Only the left and right buttons count; "exactly the left button" means
// left down and right up.
int SweepButtons() { return ReadMouse().buttons & (kButtonLeft | kButtonRight); }

bool QuitChosen() { return QuitMarker == "*"; }

// What is shown and at which exciter frequency, for the window title: large
// enough to read off a projector where the readout in the plot is not. A menu
// command may change either in the middle of a sweep, so it is looked at after
// every poll; between the start of a sweep and its end the text is only built
// anew when one of them has changed.
GraphKind gShownKind = 0;
std::string gShownReadout;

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
            HandleSweepMouse();
            if (QuitChosen()) break;
        }
        gSweep.previousColumn = gSweep.column;
        gSweep.previousRightColumn = gSweep.rightColumn;
    }
    if (gGraphKind >= PowerForceVelocity && gGraphKind <= PhaseDiagram) {
        ContinuePrompt(kContinuePromptRow);
        DrawGraphFrame();
    } else if (gGraphKind == ResonanceCurve) {
        MeasureResonancePoint();
        ContinuePrompt(kContinuePromptRow);
        DrawDisplacementPanel();
    }
    gResonance.resonanceAmplitude = 0;
    DrawReadouts();
}

void HandleSweepMouse() {
    if (SweepButtons() == kButtonLeft) {
        gParams.f_err = gParams.f_err + kFrequencyStep;
        gSweep.frequencyChangeFlag = kFrequencyChanged;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons() == kButtonRight) {
        gParams.f_err = gParams.f_err - kFrequencyStep;
        gSweep.frequencyChangeFlag = kFrequencyChanged;
        Pause(kFrequencyPauseTicks);
    }
    if (SweepButtons() == (kButtonLeft | kButtonRight)) {
        gSweep.frequencyChangeFlag = kBothButtons;
        Pause(kMeasurePauseTicks);
        MeasureResonancePoint();
    }
    MenuBarPoll();
    if (gSweep.frequencyChangeFlag == kFrequencyChanged) {
        // The frequency itself is kept in thousandths, not only its readout.
        gParams.f_err = ToThousandths(gParams.f_err);
        exciterReadout = ExciterReadoutText(gParams.f_err);
        DrawReadouts();
        gMotion.omega = kTwoPi * gParams.f_err;
        gSweep.frequencyChangeFlag = 0;
    }
    ShowSweepStatus(false);
}

void ResetSweep() {
    gMotion.t = 0;  // the motion itself goes on
    gSweep.previousColumn = sx(kLeadInColumn);
    gSweep.column = sx(kFirstColumn);
    gPlot.previousDisplacementRow = 0;  // the phase trace starts unjoined
    DrawGraphFrame();
}
