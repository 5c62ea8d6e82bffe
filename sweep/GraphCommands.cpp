// The GRAFIK items and the SERVICE commands for the time window, the lower
// zero lines, the normal view and a clear screen.
#include "sweep/GraphCommands.h"

#include <optional>

#include "display/Display.h"
#include "display/PointerKeys.h"
#include "display/Popup.h"
#include "entry/ParameterDialogs.h"
#include "entry/ValueChecks.h"
#include "graphs/GraphFrame.h"
#include "graphs/LessonRecords.h"
#include "graphs/PlotLayout.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"
#include "sweep/Sweep.h"
#include "texts/Texts.h"

namespace {
constexpr double kTimeGraphStep = 0.1;  // s, base step of graph kinds 1 to 4

// Waits until a button is down and returns that look at the mouse: the
// position read together with the buttons is the one that counts. Every
// press is waited out (released) before anything else happens: a refused
// one so that it is not taken again, the one taken so that the sweep does
// not take it as a frequency change once the command is done. The keys
// stand in for the mouse: the arrows move the pointer, Enter or Space
// clicks where it is, Esc gives up (nothing then).
template <typename Usable>
std::optional<MouseState> WaitForClick(Usable usable) {
    for (;;) {
        MouseState mouse = ReadMouse();
        if (mouse.buttons != 0) {
            WaitForButtonsUp();
            if (usable(mouse)) return mouse;
        }
        const PointerKey key = TakePointerKeys();
        if (key == PointerKey::Cancel) return std::nullopt;
        if (key == PointerKey::Click) {
            mouse = ReadMouse();
            if (usable(mouse)) return mouse;
        }
        if (key == PointerKey::None) WaitForInput();
    }
}
}  // namespace

void SelectGraphKind(LessonRecords& records, GraphKind kind) {
    ModelRecords& model = records.model;
    const GraphKind before = model.graphKind;
    model.graphKind = kind;
    SetTimeStep(model, kTimeGraphStep);
    if (model.graphKind != before) DrawGraphFrame(records);
}

void GrafikAfterSteps(LessonRecords& records, GraphKind before) {
    ModelRecords& model = records.model;
    if (model.graphKind != before) {
        RestoreNormalView(records);
        model.motion.t = 0;
    }
    if (model.graphKind > GraphKind::DisplacementForceVelocity)
        model.sweep.sweepEndColumn = records.graphs.layout.leftPanelRight;
    if (model.graphKind < GraphKind::PowerAndDisplacement)
        model.sweep.sweepEndColumn = static_cast<int16_t>(sx(records.display, kRefRightEdge));
}

void ChooseTimeWindow(LessonRecords& records) {
    ModelRecords& model = records.model;
    const double before = model.params.dt;
    // A click at column 0 or left of it would give a time step of 0 or
    // below, which the model cannot use: it is ignored.
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState& m) { return m.x > 0; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double factor = static_cast<double>(click.x) / model.sweep.sweepEndColumn;
    // A huge base step stretched further would not be a number any more:
    // the time window and the step stay as they are. (The window never
    // makes a sweep longer: the columns per plot step stay.)
    OscillatorParams candidate = model.params;
    candidate.dt = model.params.dt_base * factor;
    if (!TimeStepStaysFinite(model.params.dt_base, factor) || !MotionStaysFinite(candidate)) {
        AlertBox(1, Text(TextId::TimeWindowTooLarge), 1, Text(TextId::OkButton));
        return;
    }
    model.params.timeFactor = factor;
    model.params.dt = model.params.dt_base * model.params.timeFactor;
    ResetMotion(model.params, model.motion);
    if (model.params.dt != before) ResetSweep(records);
}

void ChooseAxisRow(LessonRecords& records, SweepControl& c) {
    GraphsRecords& graphs = records.graphs;
    ModelRecords& model = records.model;
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState&) { return true; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double row = click.y;
    if (row == c.lastAxisClickRow) return;
    c.lastAxisClickRow = row;
    if (model.graphKind >= GraphKind::PowerAndDisplacement &&
        model.graphKind <= GraphKind::ResonanceCurve) {
        if (click.x < graphs.layout.leftPanelRight)
            graphs.layout.forceAxisRow = row;
        else
            graphs.layout.rightAxisRow = row;
    } else if (model.graphKind == GraphKind::PowerForceVelocity ||
               model.graphKind == GraphKind::DisplacementForceVelocity) {
        graphs.layout.forceAxisRow = row;
    }
    ResetSweep(records);
}

void RestoreNormalView(LessonRecords& records) {
    ModelRecords& model = records.model;
    model.params.timeFactor = 1.0;
    model.params.dt = model.params.dt_base;
    records.graphs.layout.forceAxisRow = sy(records.display, kRefLowerAxisRow);
    records.graphs.layout.rightAxisRow = sy(records.display, kRefLowerAxisRow);
    ResetMotion(model.params, model.motion);
    ResetSweep(records);
}

void ClearScreen(LessonRecords& records) {
    ClearWindow(CurrentWindow());
    DrawGraphFrame(records);
}
