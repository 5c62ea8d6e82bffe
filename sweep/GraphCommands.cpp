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
#include "graphs/LessonModel.h"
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

void SelectGraphKind(GraphsRecords& graphs, GraphKind kind) {
    const GraphKind before = gModel.graphKind;
    gModel.graphKind = kind;
    SetTimeStep(kTimeGraphStep);
    if (gModel.graphKind != before) DrawGraphFrame(graphs);
}

void GrafikAfterSteps(GraphsRecords& graphs, GraphKind before) {
    if (gModel.graphKind != before) {
        RestoreNormalView(graphs);
        gModel.motion.t = 0;
    }
    if (gModel.graphKind > GraphKind::DisplacementForceVelocity)
        gModel.sweep.sweepEndColumn = graphs.layout.leftPanelRight;
    if (gModel.graphKind < GraphKind::PowerAndDisplacement)
        gModel.sweep.sweepEndColumn = static_cast<int16_t>(sx(kRefRightEdge));
}

void ChooseTimeWindow(GraphsRecords& graphs) {
    const double before = gModel.params.dt;
    // A click at column 0 or left of it would give a time step of 0 or
    // below, which the model cannot use: it is ignored.
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState& m) { return m.x > 0; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double factor = static_cast<double>(click.x) / gModel.sweep.sweepEndColumn;
    // A huge base step stretched further would not be a number any more:
    // the time window and the step stay as they are. (The window never
    // makes a sweep longer: the columns per plot step stay.)
    OscillatorParams candidate = gModel.params;
    candidate.dt = gModel.params.dt_base * factor;
    if (!TimeStepStaysFinite(gModel.params.dt_base, factor) || !MotionStaysFinite(candidate)) {
        AlertBox(1, Text(TextId::TimeWindowTooLarge), 1, Text(TextId::OkButton));
        return;
    }
    gModel.params.timeFactor = factor;
    gModel.params.dt = gModel.params.dt_base * gModel.params.timeFactor;
    ResetMotion(gModel.params, gModel.motion);
    if (gModel.params.dt != before) ResetSweep(graphs);
}

void ChooseAxisRow(GraphsRecords& graphs, SweepControl& c) {
    const std::optional<MouseState> chosen = WaitForClick([](const MouseState&) { return true; });
    if (!chosen) return;
    const MouseState click = *chosen;
    const double row = click.y;
    if (row == c.lastAxisClickRow) return;
    c.lastAxisClickRow = row;
    if (gModel.graphKind >= GraphKind::PowerAndDisplacement &&
        gModel.graphKind <= GraphKind::ResonanceCurve) {
        if (click.x < graphs.layout.leftPanelRight)
            graphs.layout.forceAxisRow = row;
        else
            graphs.layout.rightAxisRow = row;
    } else if (gModel.graphKind == GraphKind::PowerForceVelocity ||
               gModel.graphKind == GraphKind::DisplacementForceVelocity) {
        graphs.layout.forceAxisRow = row;
    }
    ResetSweep(graphs);
}

void RestoreNormalView(GraphsRecords& graphs) {
    gModel.params.timeFactor = 1.0;
    gModel.params.dt = gModel.params.dt_base;
    graphs.layout.forceAxisRow = sy(kRefLowerAxisRow);
    graphs.layout.rightAxisRow = sy(kRefLowerAxisRow);
    ResetMotion(gModel.params, gModel.motion);
    ResetSweep(graphs);
}

void ClearScreen(GraphsRecords& graphs) {
    ClearWindow(CurrentWindow());
    DrawGraphFrame(graphs);
}
