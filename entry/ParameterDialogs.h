// One-line dialogs for single parameters, the coupling choice and the time step.
#pragma once

enum class Parameter { D, m, k, f_err, A, F0, I0, a0, x0, v0, dt };

void ParameterDialog(Parameter which);
// What the parameter's dialog offers when it opens.
double DialogDefault(Parameter which);
void ChooseCoupling();
// The only writer of dt_base and columnStep.
void SetTimeStep(double value);
