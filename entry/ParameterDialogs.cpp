// One-line dialogs for single parameters, the coupling choice and the time
// step. Every change restarts the motion from x0 and v0.
#include "entry/ParameterDialogs.h"

#include <string>

#include "display/Popup.h"
#include "entry/ValueChecks.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/LessonModel.h"
#include "graphs/Readouts.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

namespace {

struct DialogRow {
    TextId prompt;
    double fixedDefault;  // unused where the current value is offered
};

DialogRow RowOf(Parameter which) {
    switch (which) {
        case Parameter::D: return {TextId::PromptD, 1};
        case Parameter::m: return {TextId::PromptM, 1};
        case Parameter::k: return {TextId::PromptK, 0.1};
        case Parameter::f_err: return {TextId::PromptFErr, 0.12};
        case Parameter::A: return {TextId::PromptA, 10};
        case Parameter::F0: return {TextId::PromptF0, 10};
        case Parameter::I0: return {TextId::PromptI0, 10};
        case Parameter::a0: return {TextId::PromptA0, 0};
        case Parameter::x0: return {TextId::PromptX0, 0};
        case Parameter::v0: return {TextId::PromptV0, 0};
        case Parameter::dt: return {TextId::PromptDt, 0};
    }
    return {TextId::PromptDt, 0};
}

double DefaultOf(Parameter which) {
    if (which == Parameter::a0) return gModel.params.a0;
    if (which == Parameter::dt) return gModel.params.dt_base;
    return RowOf(which).fixedDefault;
}

ValueRule RuleOf(Parameter which) {
    switch (which) {
        case Parameter::D: return ValueRule::SpringConstant;
        case Parameter::m: return ValueRule::Mass;
        case Parameter::dt: return ValueRule::TimeStep;
        case Parameter::f_err: return ValueRule::ExciterFrequency;
        default: return ValueRule::AnyFinite;
    }
}

// The value the rule compares with: m for D, D for m, the time factor that
// multiplies the time step.
double OtherOf(Parameter which) {
    if (which == Parameter::D) return gModel.params.m;
    if (which == Parameter::m) return gModel.params.D;
    if (which == Parameter::dt) return gModel.params.timeFactor;
    return 0;
}

// Where the model takes the value; a0 is only shown, and the time step is
// the base step.
ParameterField ModelFieldOf(Parameter which) {
    switch (which) {
        case Parameter::D: return &OscillatorParams::D;
        case Parameter::m: return &OscillatorParams::m;
        case Parameter::k: return &OscillatorParams::k;
        case Parameter::f_err: return &OscillatorParams::f_err;
        case Parameter::A: return &OscillatorParams::A;
        case Parameter::F0: return &OscillatorParams::F0;
        case Parameter::I0: return &OscillatorParams::I0;
        case Parameter::a0: return nullptr;
        case Parameter::x0: return &OscillatorParams::x0;
        case Parameter::v0: return &OscillatorParams::v0;
        case Parameter::dt: return &OscillatorParams::dt_base;
    }
    return nullptr;
}

double* FieldOf(Parameter which) {
    switch (which) {
        case Parameter::D:
            return &gModel.params.D;
        case Parameter::m:
            return &gModel.params.m;
        case Parameter::k:
            return &gModel.params.k;
        case Parameter::f_err:
            return &gModel.params.f_err;
        case Parameter::A:
            return &gModel.params.A;
        case Parameter::F0:
            return &gModel.params.F0;
        case Parameter::I0:
            return &gModel.params.I0;
        case Parameter::a0:
            return &gModel.params.a0;
        case Parameter::x0:
            return &gModel.params.x0;
        case Parameter::v0:
            return &gModel.params.v0;
        case Parameter::dt: return nullptr;
    }
    return nullptr;
}

}  // namespace

double DialogDefault(Parameter which) { return DefaultOf(which); }

void ParameterDialog(Parameter which) {
    OpenPopupWindow();
    HideReadoutsBelowWindow();
    if (which == Parameter::f_err) {
        // Meant as a subscript under the f of the prompt; the entry window
        // has one row, so it lands on that row and the prompt covers it.
        SetTextCursor(2, 1);
        PrintText(Text(TextId::ExciterSubscript));
    }
    const double value = CheckedNumberEntry(1, 1, std::string(Text(RowOf(which).prompt)),
                                            DefaultOf(which), RuleOf(which), OtherOf(which),
                                            ModelFieldOf(which));

    if (which == Parameter::D || which == Parameter::m) {
        *FieldOf(which) = value;
        // The readouts are drawn on the restored screen, not into the window.
        ClosePopupWindow();
        if (which == Parameter::D) {
            ResetMotion(gModel.params, gModel.motion);
            gModel.eigenfrequency = Eigenfrequency(gModel.params);
        } else {
            gModel.eigenfrequency = Eigenfrequency(gModel.params);
            ResetMotion(gModel.params, gModel.motion);
        }
        UpdateFrequencyReadouts(gModel.readouts, gModel.params.f_err, gModel.eigenfrequency);
        DrawReadouts();
        return;
    }

    if (which == Parameter::f_err) {
        // The readout is drawn on the restored screen, not into the window.
        ClosePopupWindow();
        SetExciterFrequency(value);
        ResetMotion(gModel.params, gModel.motion);
        return;
    }
    if (which == Parameter::dt) {
        SetTimeStep(value);
    } else {
        *FieldOf(which) = value;
        ResetMotion(gModel.params, gModel.motion);
    }
    ClosePopupWindow();
}

void ChooseCoupling() {
    switch (ChoiceList(Text(TextId::CouplingList))) {
        case 1:
            gModel.params.coupling = CouplingKind::Force;
            ParameterDialog(Parameter::F0);
            break;
        case 2:
            gModel.params.coupling = CouplingKind::Suspension;
            ParameterDialog(Parameter::A);
            break;
        case 3: {
            OscillatorParams candidate = gModel.params;
            candidate.coupling = CouplingKind::Acceleration;
            if (!MotionStaysFinite(candidate)) {
                ShowAlert(Text(TextId::CouplingTooLarge));
                break;
            }
            gModel.params.coupling = CouplingKind::Acceleration;
            ParameterDialog(Parameter::a0);
            break;
        }
        case 4:
            gModel.params.coupling = CouplingKind::Current;
            ParameterDialog(Parameter::I0);
            break;
        default:
            // Nothing chosen: the coupling and all amplitudes stay.
            break;
    }
}

void SetTimeStep(double value) {
    gModel.params.dt_base = value;
    gModel.sweep.columnStep = 10 * value;
    gModel.params.dt = gModel.params.dt_base * gModel.params.timeFactor;
    ResetMotion(gModel.params, gModel.motion);
}
