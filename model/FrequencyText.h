// The texts of the two frequency readouts, shared by the model and the sweep.
#pragma once

#include <string>

// "f err = " + the first five characters of the number text + " Hz"; the
// value is shown as given (callers round it to thousandths first).
std::string ExciterReadoutText(double fErr);
// "f = " + the first five characters of the number text + " Hz".
std::string EigenReadoutText(double f0);
