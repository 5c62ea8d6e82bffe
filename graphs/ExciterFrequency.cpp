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
    records.model.params.f_err = hz;
    records.model.motion.omega = kTwoPi * records.model.params.f_err;
    records.model.readouts.exciter = ExciterReadoutText(ToThousandths(records.model.params.f_err));
    if (shown == ReadoutOnScreen::No) return;
    DrawReadouts(records);
    ShowLessonTitle(records, false);
}

void ShowLessonTitle(LessonRecords& records, bool always) {
    ShownTitle& shown = records.graphs.title;
    if (!always && records.model.graphKind == shown.kind && records.model.readouts.exciter == shown.readout)
        return;
    shown.kind = records.model.graphKind;
    shown.readout = records.model.readouts.exciter;
    SetStatusLine(std::string(GraphKindTitle(records.model.graphKind)) + " \u2013 " +
                  records.model.readouts.exciter);
}
