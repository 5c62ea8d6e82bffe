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
    const GraphKind before = records.model.graphKind;
    records.model.graphKind = kind;
    SetTimeStep(records.model, kTimeGraphStep);
    if (records.model.graphKind != before) DrawGraphFrame(records);
}

void GrafikAfterSteps(LessonRecords& records, GraphKind before) {
    if (records.model.graphKind != before) {
        RestoreNormalView(records);
        records.model.motion.t = 0;
    }
    if (records.model.graphKind > GraphKind::DisplacementForceVelocity)
        records.model.sweep.sweepEndColumn = records.graphs.layout.leftPanelRight;
    if (records.model.graphKind < GraphKind::PowerAndDisplacement)
        records.model.sweep.sweepEndColumn = static_cast<int16_t>(sx(records.display, kRefRightEdge));
}

void ChooseTimeWindow(LessonRecords& records) {
    const double before = records.model.params.dt;
    // A click at column 0 or left of it would give a time step of 0 or
    // below, which the model cannot use: it is ignored.
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState& m) { return m.x > 0; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double factor = static_cast<double>(click.x) / records.model.sweep.sweepEndColumn;
    // A huge base step stretched further would not be a number any more:
    // the time window and the step stay as they are. (The window never
    // makes a sweep longer: the columns per plot step stay.)
    OscillatorParams candidate = records.model.params;
    candidate.dt = records.model.params.dt_base * factor;
    if (!TimeStepStaysFinite(records.model.params.dt_base, factor) || !MotionStaysFinite(candidate)) {
        AlertBox(1, Text(TextId::TimeWindowTooLarge), 1, Text(TextId::OkButton));
        return;
    }
    records.model.params.timeFactor = factor;
    records.model.params.dt = records.model.params.dt_base * records.model.params.timeFactor;
    ResetMotion(records.model.params, records.model.motion);
    if (records.model.params.dt != before) ResetSweep(records);
}

void ChooseAxisRow(LessonRecords& records, SweepControl& c) {
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState&) { return true; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double row = click.y;
    if (row == c.lastAxisClickRow) return;
    c.lastAxisClickRow = row;
    if (records.model.graphKind >= GraphKind::PowerAndDisplacement &&
        records.model.graphKind <= GraphKind::ResonanceCurve) {
        if (click.x < records.graphs.layout.leftPanelRight)
            records.graphs.layout.forceAxisRow = row;
        else
            records.graphs.layout.rightAxisRow = row;
    } else if (records.model.graphKind == GraphKind::PowerForceVelocity ||
               records.model.graphKind == GraphKind::DisplacementForceVelocity) {
        records.graphs.layout.forceAxisRow = row;
    }
    ResetSweep(records);
}

void RestoreNormalView(LessonRecords& records) {
    records.model.params.timeFactor = 1.0;
    records.model.params.dt = records.model.params.dt_base;
    records.graphs.layout.forceAxisRow = sy(records.display, kRefLowerAxisRow);
    records.graphs.layout.rightAxisRow = sy(records.display, kRefLowerAxisRow);
    ResetMotion(records.model.params, records.model.motion);
    ResetSweep(records);
}

void ClearScreen(LessonRecords& records) {
    ClearWindow(CurrentWindow());
    DrawGraphFrame(records);
}
