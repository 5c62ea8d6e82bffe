// f err and what follows from it, changed in one place.
#include "graphs/ExciterFrequency.h"

#include <string>

#include "graphs/Readouts.h"
#include "model/FrequencyText.h"
#include "model/GraphKind.h"
#include "model/Oscillator.h"
#include "platform/Platform.h"

namespace {
// What the title shows now, so that an unchanged title is not handed to the
// device again at every plot step.
GraphKind gShownKind = 0;
std::string gShownReadout;
}  // namespace

void SetExciterFrequency(double hz, ReadoutOnScreen shown) {
    gParams.f_err = hz;
    gMotion.omega = kTwoPi * gParams.f_err;
    exciterReadout = ExciterReadoutText(ToThousandths(gParams.f_err));
    if (shown == ReadoutOnScreen::No) return;
    DrawReadouts();
    ShowLessonTitle(false);
}

void ShowLessonTitle(bool always) {
    if (!always && gGraphKind == gShownKind && exciterReadout == gShownReadout) return;
    gShownKind = gGraphKind;
    gShownReadout = exciterReadout;
    SetStatusLine(std::string(GraphKindTitle(gGraphKind)) + " \u2013 " + exciterReadout);
}
