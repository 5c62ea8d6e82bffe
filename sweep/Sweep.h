// One sweep of the curves across the plot, with the live frequency control.
#pragma once

#include <string>

#include "graphs/LessonRecords.h"
#include "model/SweepState.h"
#include "sweep/SweepControl.h"

void RunSweep(SweepControl& c, LessonRecords& records);
void HandleSweepMouse(SweepControl& c, LessonRecords& records);
// The key a menu poll passed on: Up or +, Down or -, m hold the left, the
// right or both buttons for the next plot step, also when the poll came
// between two sweeps (the main loop's, the one after " Weiter ?"). Other
// keys are dropped. Takes the key as the last one polled (its auto-repeat
// flag).
void HoldSweepKey(SweepControl& c, const std::string& key);
// The continue prompt before a sweep was answered: `key` is what its menu
// poll passed on, `buttons` the press that ended it. That press holds
// nothing; its buttons count again once let go and pressed anew.
void PassPromptAnswer(SweepControl& c, const std::string& key, int buttons);
void ResetSweep(LessonRecords& records);
