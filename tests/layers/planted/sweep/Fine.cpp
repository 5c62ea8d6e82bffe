// A sweep file that includes only layers below it: no finding.
#include "sweep/Sweep.h"
#include "model/Oscillator.h"
