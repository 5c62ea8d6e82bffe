// The display records and the plot layout as the start-up leaves them on a
// given screen, without showing any list.
#pragma once

#include "TestDisplay.h"
#include "graphs/GraphsRecords.h"
#include "graphs/PlotLayout.h"

// UseTestDisplay, then the plot layout of that screen into `graphs`.
inline void UseTestScreen(GraphsRecords& graphs, const TestScreen& s) {
    UseTestDisplay(s);
    InitPlotLayout(graphs.layout);
}
