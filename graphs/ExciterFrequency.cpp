// f err and what follows from it, changed in one place.
#include "graphs/ExciterFrequency.h"

#include <string>

#include "graphs/LessonRecords.h"
#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

void SetExciterFrequency(LessonRecords& records, double hz, ReadoutOnScreen shown) {
    ModelRecords& model = records.model;
    model.params.f_err = hz;
    model.motion.omega = kTwoPi * model.params.f_err;
    // The text is stored before the return below and before ShowLessonTitle, which compares it
    // with the remembered title.
    model.readouts.exciter = ExciterReadoutText(ToThousandths(model.params.f_err));
    if (shown == ReadoutOnScreen::No) return;
    DrawReadouts(records);
    ShowLessonTitle(records, false);
}

void ShowLessonTitle(LessonRecords& records, bool always) {
    ModelRecords& model = records.model;
    ShownTitle& shown = records.graphs.title;
    // The comparison uses the rounded text, not the frequency: going from 0.1231 to 0.1234 changes
    // omega, yet both round to 0.123 and the title stays.
    if (!always && model.graphKind == shown.kind && model.readouts.exciter == shown.readout) return;
    // Recorded on forced calls too, so the next unforced call compares with the title set here.
    shown.kind = model.graphKind;
    shown.readout = model.readouts.exciter;
    SetStatusLine(std::string(GraphKindTitle(model.graphKind)) + " \u2013 " +
                  model.readouts.exciter);
}
