// Where the sweep stands across the plot: plain data, read by the plotting
// and written by the time step, the sweep and the graph commands.
#pragma once

#include <cstdint>

struct SweepState {
    double column = 0;
    double previousColumn = 0;
    double columnStep = 1;  // always 10 * dt_base; written only by SetTimeStep
    int16_t sweepEndColumn = 0;
    double rightColumn = 0;
    double previousRightColumn = 0;
};
