// A model header that reaches up into the sweep: the include check must
// name this file and line, and nothing else.
#pragma once

#include "model/Oscillator.h"
#include "sweep/Sweep.h"
#include "numbers/NumberText.h"
#include <string>
