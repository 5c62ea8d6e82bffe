// One-line dialogs for single parameters, the coupling choice and the time
// step. Every change restarts the motion from x0 and v0.
#include "entry/ParameterDialogs.h"

#include <string>

#include "display/Popup.h"
#include "entry/ParameterTable.h"
#include "graphs/ExciterFrequency.h"
#include "graphs/LessonRecords.h"
#include "graphs/Readouts.h"
#include "model/Oscillator.h"
#include "model/SweepState.h"
#include "platform/Platform.h"
#include "texts/Texts.h"

double DialogDefault(const OscillatorParams& p, Parameter which) {
    const ParameterRow& row = RowOf(which);
    switch (row.offer) {
        case DialogOffer::StartValue:
            return StartValue(which);
        case DialogOffer::Current:
            return p.*row.field;
        case DialogOffer::Ten:
            return 10;
    }
    return 0;
}

void ParameterDialog(PopupRecords& popup, LessonRecords& records, Parameter which) {
    const DisplayProfile& display = records.display;
    ModelRecords& model = records.model;
    OpenPopupWindow(display, popup);
    HideReadoutsBelowWindow(records);
    if (which == Parameter::f_err) {
        // Meant as a subscript under the f of the prompt; the entry window
        // has one row, so it lands on that row and the prompt covers it.
        SetTextCursor(2, 1);
        PrintText(Text(TextId::ExciterSubscript));
    }
    const ParameterRow& row = RowOf(which);
    const double value =
        CheckedNumberEntry(1, 1, TextString(row.dialogPrompt), DialogDefault(model.params, which),
                           which, model.params);

    if (which == Parameter::D || which == Parameter::m) {
        model.params.*row.field = value;
        // The readouts are drawn on the restored screen, not into the window.
        ClosePopupWindow(display, popup);
        ResetMotion(model.params, model.motion);
        model.eigenfrequency = Eigenfrequency(model.params);
        UpdateFrequencyReadouts(model.readouts, model.params.f_err, model.eigenfrequency);
        DrawReadouts(records);
        return;
    }
    if (which == Parameter::f_err) {
        // The readout is drawn on the restored screen, not into the window.
        ClosePopupWindow(display, popup);
        SetExciterFrequency(records, value);
        ResetMotion(model.params, model.motion);
        return;
    }
    if (which == Parameter::dt) {
        SetTimeStep(model, value);
    } else {
        model.params.*row.field = value;
        ResetMotion(model.params, model.motion);
    }
    ClosePopupWindow(display, popup);
}

Parameter AmplitudeOf(CouplingKind coupling) {
    switch (coupling) {
        case CouplingKind::Force:
            return Parameter::F0;
        case CouplingKind::Acceleration:
            return Parameter::a0;
        case CouplingKind::Current:
            return Parameter::I0;
        case CouplingKind::Suspension:
            break;
    }
    return Parameter::A;
}

void ChooseCoupling(PopupRecords& popup, LessonRecords& records) {
    // The list's items, from 1.
    static constexpr CouplingKind kByItem[] = {CouplingKind::Force, CouplingKind::Suspension,
                                               CouplingKind::Acceleration, CouplingKind::Current};
    ModelRecords& model = records.model;
    const int item = ChoiceList(Text(TextId::CouplingList));
    // Nothing chosen: the coupling and all amplitudes stay.
    if (item < 1 || item > 4) return;
    const CouplingKind coupling = kByItem[item - 1];
    if (coupling == CouplingKind::Acceleration) {
        OscillatorParams candidate = model.params;
        candidate.coupling = coupling;
        if (!MotionStaysFinite(candidate)) {
            ShowAlert(Text(TextId::CouplingTooLarge));
            return;
        }
    }
    model.params.coupling = coupling;
    ParameterDialog(popup, records, AmplitudeOf(coupling));
}

void SetTimeStep(ModelRecords& model, double value) {
    model.params.dt_base = value;
    model.sweep.columnStep = 10 * value;
    model.params.dt = model.params.dt_base * model.params.timeFactor;
    ResetMotion(model.params, model.motion);
}
