// One-line dialogs for single parameters, the coupling choice and the time
// step. Every change restarts the motion from x0 and v0.
#include "entry/ParameterDialogs.h"

#include <string>

#include "display/Popup.h"
#include "entry/ParameterTable.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/LessonModel.h"
#include "graphs/Readouts.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

double DialogDefault(Parameter which) {
    const ParameterRow& row = RowOf(which);
    switch (row.offer) {
        case DialogOffer::StartValue:
            return StartValue(which);
        case DialogOffer::Current:
            return gModel.params.*row.field;
        case DialogOffer::Ten:
            return 10;
    }
    return 0;
}

void ParameterDialog(PopupRecords& popup, GraphsRecords& graphs, Parameter which) {
    OpenPopupWindow(popup);
    HideReadoutsBelowWindow();
    if (which == Parameter::f_err) {
        // Meant as a subscript under the f of the prompt; the entry window
        // has one row, so it lands on that row and the prompt covers it.
        SetTextCursor(2, 1);
        PrintText(Text(TextId::ExciterSubscript));
    }
    const ParameterRow& row = RowOf(which);
    const double value = CheckedNumberEntry(1, 1, TextString(row.dialogPrompt),
                                            DialogDefault(which), which, gModel.params);

    if (which == Parameter::D || which == Parameter::m) {
        gModel.params.*row.field = value;
        // The readouts are drawn on the restored screen, not into the window.
        ClosePopupWindow(popup);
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
        ClosePopupWindow(popup);
        SetExciterFrequency(graphs, value);
        ResetMotion(gModel.params, gModel.motion);
        return;
    }
    if (which == Parameter::dt) {
        SetTimeStep(value);
    } else {
        gModel.params.*row.field = value;
        ResetMotion(gModel.params, gModel.motion);
    }
    ClosePopupWindow(popup);
}

void ChooseCoupling(PopupRecords& popup, GraphsRecords& graphs) {
    switch (ChoiceList(Text(TextId::CouplingList))) {
        case 1:
            gModel.params.coupling = CouplingKind::Force;
            ParameterDialog(popup, graphs, Parameter::F0);
            break;
        case 2:
            gModel.params.coupling = CouplingKind::Suspension;
            ParameterDialog(popup, graphs, Parameter::A);
            break;
        case 3: {
            OscillatorParams candidate = gModel.params;
            candidate.coupling = CouplingKind::Acceleration;
            if (!MotionStaysFinite(candidate)) {
                ShowAlert(Text(TextId::CouplingTooLarge));
                break;
            }
            gModel.params.coupling = CouplingKind::Acceleration;
            ParameterDialog(popup, graphs, Parameter::a0);
            break;
        }
        case 4:
            gModel.params.coupling = CouplingKind::Current;
            ParameterDialog(popup, graphs, Parameter::I0);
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
