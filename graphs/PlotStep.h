// Drawing one step of the curves of the current graph kind.
#pragma once

#include <cstdint>

struct PlotMemory {
    int16_t previousForceRow = 0;
    int16_t previousVelocityRow = 0;
    int16_t previousPowerRow = 0;
    int16_t previousDisplacementRow = 0;   // graph kind 4: last phase column (0: do not join)
    int16_t previousRightVelocityRow = 0;  // graph kind 4: last phase row
};

extern PlotMemory gPlot;

void PlotStep();
