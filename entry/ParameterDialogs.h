// One-line dialogs for single parameters, the coupling choice and the time step.
#pragma once

#include "display/Popup.h"
#include "entry/ParameterTable.h"
#include "graphs/LessonRecords.h"

void ParameterDialog(PopupRecords& popup, LessonRecords& records, Parameter which);
// What the parameter's dialog offers when it opens.
double DialogDefault(const OscillatorParams& p, Parameter which);
// The amplitude a coupling is given with, as its dialog after the coupling
// list asks for it.
Parameter AmplitudeOf(CouplingKind coupling);
void ChooseCoupling(PopupRecords& popup, LessonRecords& records);
// The only writer of dt_base and columnStep.
void SetTimeStep(ModelRecords& model, double value);
