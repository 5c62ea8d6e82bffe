// f err and what follows from it, changed in one place.
#include "graphs/ExciterFrequency.h"

#include <string>

#include "graphs/LessonModel.h"
#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

void SetExciterFrequency(GraphsRecords& graphs, double hz, ReadoutOnScreen shown) {
    gModel.params.f_err = hz;
    gModel.motion.omega = kTwoPi * gModel.params.f_err;
    gModel.readouts.exciter = ExciterReadoutText(ToThousandths(gModel.params.f_err));
    if (shown == ReadoutOnScreen::No) return;
    DrawReadouts();
    ShowLessonTitle(graphs.title, false);
}

void ShowLessonTitle(ShownTitle& shown, bool always) {
    if (!always && gModel.graphKind == shown.kind && gModel.readouts.exciter == shown.readout)
        return;
    shown.kind = gModel.graphKind;
    shown.readout = gModel.readouts.exciter;
    SetStatusLine(std::string(GraphKindTitle(gModel.graphKind)) + " \u2013 " +
                  gModel.readouts.exciter);
}
