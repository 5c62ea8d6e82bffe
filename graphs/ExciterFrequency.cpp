// f err and what follows from it, changed in one place.
#include "graphs/ExciterFrequency.h"

#include <string>

#include "graphs/LessonModel.h"
#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

namespace {
// What the title shows now, so that an unchanged title is not handed to the
// device again at every plot step.
GraphKind gShownKind{};
std::string gShownReadout;
}  // namespace

void SetExciterFrequency(double hz, ReadoutOnScreen shown) {
    gModel.params.f_err = hz;
    gModel.motion.omega = kTwoPi * gModel.params.f_err;
    gModel.readouts.exciter = ExciterReadoutText(ToThousandths(gModel.params.f_err));
    if (shown == ReadoutOnScreen::No) return;
    DrawReadouts();
    ShowLessonTitle(false);
}

void ShowLessonTitle(bool always) {
    if (!always && gModel.graphKind == gShownKind && gModel.readouts.exciter == gShownReadout)
        return;
    gShownKind = gModel.graphKind;
    gShownReadout = gModel.readouts.exciter;
    SetStatusLine(std::string(GraphKindTitle(gModel.graphKind)) + " \u2013 " +
                  gModel.readouts.exciter);
}
