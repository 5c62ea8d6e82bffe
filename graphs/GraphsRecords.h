// The graphs' records of one lesson, side by side.
#pragma once

#include <cstdint>
#include <string>

#include "graphs/PlotLayout.h"
#include "model/GraphKind.h"

// What the window title shows now, so that an unchanged title is not handed
// to the device again at every plot step.
struct ShownTitle {
    GraphKind kind{};
    std::string readout;
};

// Where each curve ended at the previous plot step: its next segment starts
// there. Lives on across sweeps and graph kinds.
struct PlotMemory {
    int16_t previousForceRow = 0;
    int16_t previousVelocityRow = 0;
    int16_t previousPowerRow = 0;
    int16_t previousDisplacementRow = 0;   // graph kind 4: last phase column (0: do not join)
    int16_t previousRightVelocityRow = 0;  // graph kind 4: last phase row
};

struct GraphsRecords {
    PlotLayout layout;  // the panels' edges and zero lines on the screen in use
    PlotMemory plot;
    ShownTitle title;
};
