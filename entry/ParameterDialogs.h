// One-line dialogs for single parameters, the coupling choice and the time step.
#pragma once

#include "display/Popup.h"
#include "entry/ParameterTable.h"
#include "graphs/GraphsRecords.h"

void ParameterDialog(PopupRecords& popup, GraphsRecords& graphs, Parameter which);
// What the parameter's dialog offers when it opens.
double DialogDefault(Parameter which);
void ChooseCoupling(PopupRecords& popup, GraphsRecords& graphs);
// The only writer of dt_base and columnStep.
void SetTimeStep(double value);
