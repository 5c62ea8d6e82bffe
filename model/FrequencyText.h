// The texts of the two frequency readouts, shared by the model and the sweep.
#pragma once

#include <string>

// "f err = " + the first five characters of the number text + " Hz"; the
// value is shown as given (callers round it to thousandths first).
std::string ExciterReadoutText(double fErr);
// "f = " + the first five characters of the number text + " Hz".
std::string EigenReadoutText(double f0);

// The two readouts' texts as they stand on the screen.
struct FrequencyReadouts {
    std::string exciter;  // "f err = 0.12 Hz"
    std::string eigen;    // "f = 0.159 Hz"
};

// Both texts anew from f err and the eigenfrequency f0, each rounded to
// thousandths for the readout only.
void UpdateFrequencyReadouts(FrequencyReadouts& readouts, double fErr, double f0);
