// One-line dialogs for single parameters, the coupling choice and the time step.
#pragma once

#include "entry/ParameterTable.h"

void ParameterDialog(Parameter which);
// What the parameter's dialog offers when it opens.
double DialogDefault(Parameter which);
void ChooseCoupling();
// The only writer of dt_base and columnStep.
void SetTimeStep(double value);
